#include "share_test.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QUrlQuery>

#include "app/host/faces.hpp"
#include "app/share/share_bridge.hpp"
#include "app/share/share_card.hpp"
#include "app/share/share_cli.hpp"
#include "app/share/share_links.hpp"
#include "engine/record/save_record.hpp"
#include "harness.hpp"

using namespace pirel;
using namespace pirel::app;
using namespace pirel::app::test;

namespace {

constexpr int kPastGuard = 420;

ShareBridge* shareBridge(Harness& h) {
  QObject* holder = h.make("import QtQuick\nimport Pirel\nQtObject { property QtObject share: Share }");
  return holder ? qobject_cast<ShareBridge*>(holder->property("share").value<QObject*>()) : nullptr;
}

// Whether some pixel of the band [top, bottom) is within `tolerance` of `colour` in every channel.
bool bandHolds(const QImage& image, int top, int bottom, const QColor& colour, int tolerance = 12) {
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance &&
          std::abs(c.blue() - colour.blue()) <= tolerance) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void ShareTest::serviceAddresses_data() {
  QTest::addColumn<QString>("service");
  QTest::addColumn<QString>("base");
  // The query as key=value pairs with the value as the service must read it back; "T" stands for
  // the text, "L" for the link.
  QTest::addColumn<QStringList>("expected");
  QTest::addColumn<QString>("text");
  const QList<QPair<const char*, QString>> texts{
      {"plain", QStringLiteral("Day 3 done")},
      {"marks", QStringLiteral("Tea & eggs #1 + 50% = win?")},
      {"korean", QStringLiteral("피렐골목 3일차 ★★☆")},
      {"emoji", QStringLiteral("Steam ♨ 🥚😊")},
  };
  struct Service {
    const char* id;
    const char* base;
    QStringList expected;
  };
  const Service services[] = {
      {"x", "https://x.com/intent/tweet", {"text=T", "url=L"}},
      {"facebook", "https://www.facebook.com/sharer/sharer.php", {"u=L"}},
      {"line", "https://social-plugins.line.me/lineit/share", {"url=L"}},
      {"whatsapp", "https://wa.me/", {"text=T L"}},
      {"telegram", "https://t.me/share/url", {"url=L", "text=T"}},
      {"reddit", "https://www.reddit.com/submit", {"url=L", "title=T"}},
  };
  for (const Service& s : services) {
    for (const auto& [name, text] : texts) {
      QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(s.id), QLatin1String(name))))
          << QString::fromLatin1(s.id) << QString::fromLatin1(s.base) << s.expected << text;
    }
  }
}

// Each service gets its own keys in order, and every value arrives exactly as written: "&", "#",
// "+", "=", "?", Hangul and emoji are percent-encoded, none is taken for a delimiter or a space.
void ShareTest::serviceAddresses() {
  QFETCH(QString, service);
  QFETCH(QString, base);
  QFETCH(QStringList, expected);
  QFETCH(QString, text);
  const QString link = shareLink(QStringLiteral("ko"));
  QVERIFY(link.endsWith(QLatin1String("/ko/")));
  const QUrl url = shareServiceUrl(service, text, link);
  QVERIFY(url.isValid());
  const QString encoded = url.toString(QUrl::FullyEncoded);
  QVERIFY2(encoded.startsWith(base + QLatin1Char('?')), qPrintable(encoded));
  QVERIFY2(!encoded.contains(QLatin1Char(' ')) && !encoded.contains(QLatin1Char('#')) && !encoded.contains(QLatin1Char('+')),
           qPrintable(encoded));

  // Read back the way a server reads a query: split at "&" and "=", then percent-decode.
  const QStringList pairs = encoded.mid(encoded.indexOf(QLatin1Char('?')) + 1).split(QLatin1Char('&'));
  QCOMPARE(pairs.size(), expected.size());
  for (qsizetype i = 0; i < pairs.size(); ++i) {
    const qsizetype eq = expected[i].indexOf(QLatin1Char('='));
    QString want = expected[i].mid(eq + 1);
    want.replace(QLatin1Char('T'), QStringLiteral("\x01")).replace(QLatin1Char('L'), link).replace(QStringLiteral("\x01"), text);
    const QStringList kv = pairs[i].split(QLatin1Char('='));
    QCOMPARE(kv.size(), 2);
    QCOMPARE(kv[0], expected[i].left(eq));
    QCOMPARE(QUrl::fromPercentEncoding(kv[1].toUtf8()), want);
  }
  QVERIFY(!shareServiceUrl(QStringLiteral("myspace"), text, link).isValid());
}

// 1080 x 1350, each line in its colour where the layout puts it, the stars as ★★☆.
void ShareTest::cardIsDrawnAsLaidOut() {
  ShareCardText text{QStringLiteral("Pirel Alley"), QStringLiteral("Chapter 1 · Day 3"), QStringLiteral("Guests Served 42 · 500,000 won"),
                     QStringLiteral("Every guest has a day they want to melt away."), 2};
  const QImage card = drawShareCard(text, facesFor("en"));
  QCOMPARE(card.size(), QSize(kShareCardWidth, kShareCardHeight));
  // Bands above each baseline: the short name, the stars, the big line, the sub line and address.
  QVERIFY(bandHolds(card, 810, 862, QColor(0xFF, 0xD5, 0x8A)));
  QVERIFY(bandHolds(card, 990, 1062, QColor(0xF2, 0xA5, 0x41)));
  QVERIFY(bandHolds(card, 1105, 1152, QColor(0xFF, 0xF4, 0xE0)));
  QVERIFY(bandHolds(card, 1185, 1217, QColor(0xc9, 0xd3, 0xf0)));
  QVERIFY(bandHolds(card, 1260, 1292, QColor(0xc9, 0xd3, 0xf0)));
  // Below the last line the fade is almost the background's navy.
  const QColor bottom = card.pixelColor(20, kShareCardHeight - 4);
  QVERIFY2(bottom.red() < 40 && bottom.green() < 50 && bottom.blue() < 80, qPrintable(bottom.name()));

  const QByteArray png = shareCardPng(card);
  QVERIFY(png.startsWith("\x89PNG"));
  QCOMPARE(QImage::fromData(png, "PNG").size(), card.size());
}

void ShareTest::shareCardArguments_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<bool>("ok");
  const QStringList base{"--share-card", "/tmp/x.png", "--title", "Day 3", "--big", "42", "--sub", "Steam"};
  QTest::newRow("complete") << (base + QStringList{"--stars", "2"}) << true;
  QTest::newRow("with language") << (base + QStringList{"--stars", "0", "--lang", "ja"}) << true;
  QTest::newRow("no stars") << base << false;
  QTest::newRow("four stars") << (base + QStringList{"--stars", "4"}) << false;
  QTest::newRow("stars not a number") << (base + QStringList{"--stars", "two"}) << false;
  QTest::newRow("unknown language") << (base + QStringList{"--stars", "1", "--lang", "xx"}) << false;
  QTest::newRow("value missing") << (base + QStringList{"--stars"}) << false;
  QTest::newRow("unknown option") << (base + QStringList{"--stars", "1", "--colour", "red"}) << false;
  QTest::newRow("no file") << QStringList{"--share-card"} << false;
}

void ShareTest::shareCardArguments() {
  QFETCH(QStringList, args);
  QFETCH(bool, ok);
  QVERIFY(wantsShareCard(args));
  const ShareCardArgs parsed = parseShareCardArgs(args);
  QCOMPARE(parsed.error.isEmpty(), ok);
  if (!ok) QCOMPARE(runShareCard(parsed), 2);
}

// The hub shares its tagline without a picture: the key art as preview, no Save Image; Copy Link
// copies the text, a space and the link; a service opens its address with that text.
void ShareTest::hubSharesTextWithTheKeyArt() {
  Harness h;
  GameSave record = newGameSave("Milo", "ko", 1.7e12);
  record.seenTut = true;
  h.putStored(kSaveKey, QByteArray::fromStdString(saveToText(record)));
  QVERIFY(h.start());
  ShareBridge* share = shareBridge(h);
  QVERIFY(share);
  QList<QUrl> opened;
  share->openUrl = [&](const QUrl& url) {
    opened.append(url);
    return true;
  };

  h.call(h.flow(), "showHub");
  QTRY_VERIFY(h.find(QStringLiteral("btn-share")));
  QTest::qWait(kPastGuard);
  QVERIFY(h.press(QStringLiteral("btn-share")));
  QTRY_VERIFY(h.find(QStringLiteral("share-sheet")));
  QQuickItem* sheet = h.find(QStringLiteral("share-sheet"));
  QVERIFY(tagsOf(sheet).contains(QStringLiteral("text")));
  QVERIFY(tagsOf(h.find(QStringLiteral("share-preview"))).contains(QStringLiteral("keyart")));
  QVERIFY(!h.find(QStringLiteral("share-save")));
  const QString text = sheet->property("text").toString();
  QVERIFY(text.endsWith(QStringLiteral(" ♨")));

  QTest::qWait(kPastGuard);
  QVERIFY(h.press(QStringLiteral("share-copy")));
  QCOMPARE(QGuiApplication::clipboard()->text(), text + QLatin1Char(' ') + share->link());
  QTRY_VERIFY(h.toastTexts().contains(QStringLiteral("ui.copied")));

  QVERIFY(h.press(QStringLiteral("share-telegram")));
  QCOMPARE(opened.size(), 1);
  QCOMPARE(opened.first(), shareServiceUrl(QStringLiteral("telegram"), text, share->link()));
}
