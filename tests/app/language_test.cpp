#include "language_test.hpp"

#include <QFontDatabase>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QQmlEngine>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include "app/bridge/texts_bridge.hpp"
#include "app/host/faces.hpp"
#include "app/host/packaged.hpp"
#include "engine/text/emoji.hpp"
#include "engine/text/languages.hpp"
#include "harness.hpp"

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

// The letters, digits and combining marks a face must draw itself. Symbols (★, ♨, arrows) and emoji
// come from their own fonts and do not split a word.
bool mustDraw(char32_t cp) {
  const QChar::Category cat = QChar::category(cp);
  return QChar::isLetterOrNumber(cp) || cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining;
}

// A face with the fallback the game gives it (Thai faces take Latin from Noto Sans).
struct Face {
  QRawFont main;
  QRawFont fallback;
  bool draws(char32_t cp) const {
    return main.supportsCharacter(cp) || (fallback.isValid() && fallback.supportsCharacter(cp));
  }
};

Face faceOf(const QString& family, QFont::Weight weight) {
  QFont font(family);
  font.setWeight(weight);
  font.setPixelSize(20);
  Face face{QRawFont::fromFont(font), {}};
  if (const QString letters = letterFallback(family); !letters.isEmpty()) {
    QFont sub(letters);
    sub.setPixelSize(20);
    face.fallback = QRawFont::fromFont(sub);
  }
  return face;
}

}  // namespace

void LanguageTest::facesDrawEveryLetter_data() {
  QTest::addColumn<QString>("code");
  for (const Language& l : kLanguages) {
    const QString code = QString::fromUtf8(l.code.data(), static_cast<qsizetype>(l.code.size()));
    QTest::newRow(qPrintable(code)) << code;
  }
}

// Every text of the shipped table in both faces of its language, letter by letter: a letter the face
// lacks would be drawn from another font in the middle of a word.
void LanguageTest::facesDrawEveryLetter() {
  QFETCH(QString, code);
  const std::optional<std::string> table = readPackagedTable(code.toStdString());
  QVERIFY2(table, "no packaged table");
  const QJsonObject texts = QJsonDocument::fromJson(QByteArray::fromStdString(*table)).object();
  QVERIFY(!texts.isEmpty());

  const Faces faces = facesFor(code.toStdString());
  QVERIFY2(facesInstalled(faces), qPrintable(faces.display + " / " + faces.body + " not installed"));
  // Korean and English keep the game's own pair; every other script needs faces of its own.
  if (code != QLatin1String("ko") && code != QLatin1String("en")) QVERIFY(faces.display != QLatin1String("Jua"));
  const Face display = faceOf(faces.display, faces.displayWeight);
  const Face body = faceOf(faces.body, QFont::Normal);
  QVERIFY(display.main.isValid() && body.main.isValid());

  QStringList lacking;
  for (auto it = texts.begin(); it != texts.end(); ++it) {
    QString plain;
    for (const auto& run : emojiRuns(it.value().toString().toStdString())) {
      if (!run.emoji) plain += QString::fromStdString(run.text);
    }
    for (const char32_t cp : plain.toUcs4()) {
      if (!mustDraw(cp)) continue;
      if (!display.draws(cp)) lacking << QStringLiteral("%1 (display): %2").arg(it.key(), QString::fromUcs4(&cp, 1));
      if (!body.draws(cp)) lacking << QStringLiteral("%1 (body): %2").arg(it.key(), QString::fromUcs4(&cp, 1));
    }
  }
  lacking.removeDuplicates();
  QVERIFY2(lacking.isEmpty(), qPrintable(lacking.mid(0, 20).join(QLatin1Char('\n'))));
}

// What a face lacks besides letters (symbols, emoji) comes from fonts named for it, all installed,
// rather than from a walk through every font of the system; an emoji is drawn by the emoji font.
void LanguageTest::emojiComeFromTheEmojiFont() {
  const QString emojiFont = QStringLiteral("Noto Color Emoji");
  QVERIFY2(QFontDatabase::hasFamily(emojiFont), "the emoji font is not installed");
  for (const char* code : {"ko", "ja", "ru", "th"}) {
    const Faces faces = facesFor(code);
    for (const QString& family : {faces.display, faces.body}) {
      const QStringList fallbacks = QFont::substitutes(family);
      // Qt keeps the names in lower case.
      QVERIFY2(fallbacks.contains(emojiFont, Qt::CaseInsensitive), qPrintable(family + ": " + fallbacks.join(QLatin1Char(','))));
      for (const QString& f : fallbacks) QVERIFY2(QFontDatabase::hasFamily(f), qPrintable(family + ": " + f));
      QFont font(family);
      font.setPixelSize(23);
      QTextLayout layout(QStringLiteral("1 💢"), font);
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      QStringList drawnBy;
      for (const QGlyphRun& run : layout.glyphRuns()) drawnBy << run.rawFont().familyName();
      QVERIFY2(drawnBy.contains(emojiFont), qPrintable(family + ": " + drawnBy.join(QLatin1Char(','))));
    }
  }
}

// Thai writes no spaces between words; a line may break only where a word ends, never inside one
// (which needs the system's Thai dictionary).
void LanguageTest::thaiBreaksBetweenWords() {
  const QString words[] = {QStringLiteral("ภาษา"), QStringLiteral("ไทย"), QStringLiteral("ง่าย"), QStringLiteral("นิด"),
                           QStringLiteral("เดียว")};
  QString text;
  QList<int> ends;
  for (const QString& w : words) {
    text += w;
    ends << static_cast<int>(text.size());
  }
  QFont font(facesFor("th").body);
  font.setPixelSize(20);
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  int lines = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(40);  // narrower than any two words
    ++lines;
    const int end = line.textStart() + line.textLength();
    QVERIFY2(ends.contains(end), qPrintable(QStringLiteral("a line ends inside a word at %1").arg(end)));
  }
  layout.endLayout();
  QVERIFY(lines >= 3);
}

// A katakana word and an amount with its unit stay on one line; nothing else changes.
void LanguageTest::japaneseAndChineseKeepWordsWhole() {
  const QChar wj(0x2060);
  struct Case {
    const char* code;
    QString text;
    QString expected;
  };
  const Case cases[] = {
      {"ja", QStringLiteral("出店プレゼント"), QStringLiteral("出店プ") + wj + "レ" + wj + "ゼ" + wj + "ン" + wj + "ト"},
      {"ja", QStringLiteral("1,500ウォン"), QStringLiteral("1,500") + wj + "ウ" + wj + "ォ" + wj + "ン"},
      {"ja", QStringLiteral("お客さん"), QStringLiteral("お客さん")},
      {"zh-CN", QStringLiteral("1,500元"), QStringLiteral("1,500") + wj + "元"},
      {"zh-TW", QStringLiteral("今日營業"), QStringLiteral("今日營業")},
      {"ko", QStringLiteral("1,500원"), QStringLiteral("1,500원")},
      {"en", QStringLiteral("1,500 won"), QStringLiteral("1,500 won")},
  };
  for (const Case& c : cases) QCOMPARE(keepWordsWhole(c.text, c.code), c.expected);

  // On a line too narrow for the whole word, it moves down whole instead of breaking inside.
  QFont font(facesFor("ja").body);
  font.setPixelSize(20);
  const QString text = keepWordsWhole(QStringLiteral("出店プレゼント"), "ja");
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QStringList lines;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(110);
    lines << text.mid(line.textStart(), line.textLength()).remove(wj);
  }
  layout.endLayout();
  QCOMPARE(lines, (QStringList{QStringLiteral("出店"), QStringLiteral("プレゼント")}));
}

// The title picker switches to Japanese: the bridge names the Japanese faces, QLocale and the QML
// engine speak Japanese, and a text already on screen in the body face is now in the Japanese one;
// back to Korean, and it returns.
void LanguageTest::pickedLanguageReachesTheScreen() {
  Harness h;
  QVERIFY(h.start());
  TextsBridge& texts = h.host().textsBridge();
  QQuickItem* probe = qobject_cast<QQuickItem*>(h.make("import QtQuick\nText { text: \"1,500\" }"));
  QVERIFY(probe);
  probe->setParentItem(h.window()->contentItem());
  QCOMPARE(probe->property("font").value<QFont>().family(), QStringLiteral("Gowun Dodum"));

  QVERIFY(texts.load("ja"));
  const Faces ja = facesFor("ja");
  QCOMPARE(texts.display(), ja.display);
  QCOMPARE(texts.body(), ja.body);
  QCOMPARE(QLocale().language(), QLocale::Japanese);
  QCOMPARE(qmlEngine(probe)->uiLanguage(), QStringLiteral("ja"));
  QCOMPARE(probe->property("font").value<QFont>().family(), ja.body);
  QCOMPARE(QGuiApplication::font().family(), ja.body);

  QVERIFY(texts.load("ko"));
  QCOMPARE(texts.display(), QStringLiteral("Jua"));
  QCOMPARE(probe->property("font").value<QFont>().family(), QStringLiteral("Gowun Dodum"));
  QCOMPARE(QLocale().language(), QLocale::Korean);
}
