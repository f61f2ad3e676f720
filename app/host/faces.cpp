#include "app/host/faces.hpp"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace pirel::app {

namespace {

struct Choice {
  std::string_view code;
  const char* display;
  QFont::Weight weight;
  const char* body;
};

// Korean and English keep the game's own pair. The accented Latin and Cyrillic languages keep Gowun
// Dodum's reading text where it has the letters and take Comfortaa's rounded bold for Jua, which
// has no accents; Russian needs a Cyrillic body too. Chinese and Japanese use the CJK face of their
// own region, so a shared ideograph is drawn the way that language writes it.
constexpr Choice kChoices[] = {
    {"ko", "Jua", QFont::Normal, "Gowun Dodum"},
    {"en", "Jua", QFont::Normal, "Gowun Dodum"},
    {"ja", "Noto Sans CJK JP", QFont::Bold, "Noto Sans CJK JP"},
    {"zh-CN", "Noto Sans CJK SC", QFont::Bold, "Noto Sans CJK SC"},
    {"zh-TW", "Noto Sans CJK TC", QFont::Bold, "Noto Sans CJK TC"},
    {"es", "Comfortaa", QFont::Bold, "Gowun Dodum"},
    {"fr", "Comfortaa", QFont::Bold, "Gowun Dodum"},
    {"de", "Comfortaa", QFont::Bold, "Gowun Dodum"},
    {"pt", "Comfortaa", QFont::Bold, "Gowun Dodum"},
    {"ru", "Comfortaa", QFont::Bold, "Noto Sans"},
    {"vi", "Comfortaa", QFont::Bold, "Gowun Dodum"},
    {"th", "Noto Sans Thai", QFont::Bold, "Noto Sans Thai"},
};

const Faces kKorean{QStringLiteral("Jua"), QFont::Normal, QStringLiteral("Gowun Dodum")};

bool installed(const QString& family) { return QFontDatabase::hasFamily(family); }

}  // namespace

Faces facesFor(std::string_view code) {
  for (const Choice& c : kChoices) {
    if (c.code != code) continue;
    Faces faces{QString::fromLatin1(c.display), c.weight, QString::fromLatin1(c.body)};
    return facesInstalled(faces) ? faces : kKorean;
  }
  return kKorean;
}

bool facesInstalled(const Faces& faces) { return installed(faces.display) && installed(faces.body); }

QString letterFallback(const QString& family) {
  return family == QLatin1String("Noto Sans Thai") ? QStringLiteral("Noto Sans") : QString();
}

namespace {

// The fonts that draw what no face of the game has: symbols, arrows and emoji. Without a list of its
// own, Qt walks fontconfig's whole list (well over a hundred fonts here) for such a character, once
// for every size and weight of text, asking fontconfig about each font on the way: an emoji in a
// size of text not seen before cost 10 ms and more, a hitch on the serve that brought it. Named in
// fontconfig's own order, so a character is drawn by the same font as before.
constexpr const char* kSymbolFonts[] = {"Noto Sans",       "DejaVu Sans",        "DejaVu Sans Mono",  "Noto Sans Mono",
                                        "Noto Sans CJK JP", "Noto Sans Symbols2", "Noto Sans Symbols", kEmojiFace};

}  // namespace

void prepareFaceFallbacks() {
  QStringList families;
  for (const Choice& c : kChoices) families << QString::fromLatin1(c.display) << QString::fromLatin1(c.body);
  families.removeDuplicates();
  for (const QString& family : families) {
    QStringList fallbacks;
    if (const QString letters = letterFallback(family); !letters.isEmpty()) fallbacks << letters;
    for (const char* name : kSymbolFonts) {
      const QString font = QString::fromLatin1(name);
      if (font != family && !fallbacks.contains(font) && installed(font)) fallbacks << font;
    }
    QFont::insertSubstitutions(family, fallbacks);
  }
}

namespace {

// Visual children, not QObject ones: an item made by a component and placed with setParentItem has
// no QObject parent below the window.
void retint(QQuickItem* item, const QString& previous, const QString& now) {
  const QVariant value = item->property("font");
  if (value.typeId() == QMetaType::QFont) {
    QFont font = value.value<QFont>();
    if (font.family() == previous) {
      font.setFamily(now);
      item->setProperty("font", font);
    }
  }
  for (QQuickItem* child : item->childItems()) retint(child, previous, now);
}

}  // namespace

void useBodyFace(const QString& previous, const QString& now) {
  if (previous == now) return;
  QGuiApplication::setFont(QFont(now));
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->contentItem()) retint(quick->contentItem(), previous, now);
  }
}

}  // namespace pirel::app
