/*
 * Serves QML the current language's texts, numbers, money and faces from the host's text table.
 * create attaches the QML engine and the emoji image provider, then pushes the language to the
 * screen layer. load swaps the table, pushes again and emits langChanged only when the code really
 * changed. Texts from t and money, and any text passed to keep, go through keepWordsWhole so
 * Japanese and Chinese lines break only where the text allows.
 */
#include "app/bridge/texts_bridge.hpp"

#include <QJSValueIterator>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>

#include "app/bridge/emoji_images.hpp"
#include "app/host/faces.hpp"
#include "app/host/host.hpp"
#include "engine/text/emoji.hpp"
#include "engine/text/languages.hpp"

namespace pirel::app {

namespace {

// The Katakana block U+30A0–U+30FF and the Katakana Phonetic Extensions U+31F0–U+31FF.
bool isKatakana(QChar c) { return (c.unicode() >= 0x30A0 && c.unicode() <= 0x30FF) || (c.unicode() >= 0x31F0 && c.unicode() <= 0x31FF); }
// Only the basic CJK Unified Ideographs block; ideographs in the extension blocks get no joiner.
bool isIdeograph(QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; }

}  // namespace

// Japanese and Chinese may break a line between any two characters, so on a narrow tile a katakana
// word ("プレゼン" / "ト") or an amount and its unit ("1,500" / "元") would be cut in two. A word joiner
// between their characters keeps them whole (it draws nothing); elsewhere lines break as before.
QString keepWordsWhole(const QString& text, std::string_view code) {
  const bool ja = code == "ja";
  // Exact codes only: a bare "zh" passes through unchanged.
  const bool zh = code == "zh-CN" || code == "zh-TW";
  if (!ja && !zh) return text;
  QString out;
  // Room for about one joiner per four characters, so most texts need no regrowth.
  out.reserve(text.size() + text.size() / 4);
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i > 0) {
      const QChar a = text[i - 1], b = text[i];
      // A joiner goes before b only. "プレゼント" gets four, one between each pair, while "1,500元" in
      // Chinese gets one, between "0" and "元".
      const bool join = (ja && isKatakana(b) && (isKatakana(a) || a.isDigit())) || (zh && a.isDigit() && isIdeograph(b));
      if (join) out += QChar(0x2060);
    }
    out += text[i];
  }
  return out;
}

TextsBridge::TextsBridge(Host& host) : host_(host) {}

TextsBridge* TextsBridge::create(QQmlEngine* engine, QJSEngine*) {
  TextsBridge* bridge = hostOwned(Host::current()->textsBridge());
  // Kept so tellScreens can set the engine's ui language, now and on each later load.
  bridge->engine_ = engine;
  engine->addImageProvider(QStringLiteral("emoji"), new EmojiImageProvider);
  bridge->tellScreens();
  return bridge;
}

QString TextsBridge::lang() const { return QString::fromStdString(host_.texts.code); }

QVariantList TextsBridge::languages() const {
  QVariantList out;
  for (const Language& l : kLanguages) {
    out.append(QVariantMap{{QStringLiteral("code"), QString::fromUtf8(l.code.data(), static_cast<qsizetype>(l.code.size()))},
                           {QStringLiteral("name"), QString::fromUtf8(l.name.data(), static_cast<qsizetype>(l.name.size()))}});
  }
  return out;
}

QString TextsBridge::t(const QString& key, const QJSValue& params) const {
  TextParams list;
  // Anything but an object, such as the default undefined, means no replacements. Numbers stay
  // numbers for the engine to format, and every other value is turned into text.
  if (params.isObject()) {
    QJSValueIterator it(params);
    while (it.hasNext()) {
      it.next();
      const QJSValue v = it.value();
      if (v.isNumber()) list.emplace_back(it.name().toStdString(), v.toNumber());
      else list.emplace_back(it.name().toStdString(), v.toString().toStdString());
    }
  }
  // The joiners are added after the parameters are filled in, so the values put into the text are
  // kept whole as well.
  return keepWordsWhole(QString::fromStdString(lookupText(host_.texts, key.toStdString(), list)), host_.texts.code);
}

QString TextsBridge::number(double value) const { return QString::fromStdString(numberText(value, host_.texts.code)); }

QString TextsBridge::money(double amount) const {
  return keepWordsWhole(QString::fromStdString(moneyText(host_.texts, amount)), host_.texts.code);
}

QString TextsBridge::particle(const QString& word, const QString& afterConsonant, const QString& afterVowel) const {
  return QString::fromStdString(subjectParticle(word.toStdString(), afterConsonant.toStdString(),
                                                afterVowel.toStdString(), host_.texts.code));
}

QString TextsBridge::subtitle() const {
  const QString title = t(QStringLiteral("app.title"));
  // The first ":" or fullwidth "：" wins: "A: B: C" gives "B: C".
  qsizetype at = -1;
  for (qsizetype i = 0; i < title.size(); ++i) {
    if (title[i] == QLatin1Char(':') || title[i] == QChar(0xFF1A)) {
      at = i;
      break;
    }
  }
  return at < 0 ? QString() : title.mid(at + 1).trimmed();
}

bool TextsBridge::load(const std::string& code) {
  const std::string before = host_.texts.code;
  // Returns before tellScreens, so a failed load leaves the locale, engine and faces as they were.
  if (!loadLanguage(host_.texts, code, host_.readTable)) return false;
  tellScreens();
  // Reloading the same code still refreshes the screen layer but emits nothing.
  if (host_.texts.code != before) emit langChanged();
  return true;
}

void TextsBridge::tellScreens() {
  const QString code = lang();
  // QLocale takes an underscore, so "zh-CN" becomes "zh_CN".
  QLocale::setDefault(QLocale(QString(code).replace(QLatin1Char('-'), QLatin1Char('_'))));
  if (engine_) engine_->setUiLanguage(code);
  const QString now = body();
  // Before the first load the screens show the application font the host set up (the Korean body).
  const QString previous = body_.isEmpty() ? QGuiApplication::font().family() : body_;
  useBodyFace(previous, now);
  body_ = now;
}

const Faces& TextsBridge::faces() const {
  // An empty facesCode_ means the faces were never looked up. They are looked up again whenever
  // the language code differs from the one they were found for.
  if (facesCode_.empty() || facesCode_ != host_.texts.code) {
    faces_ = facesFor(host_.texts.code);
    facesCode_ = host_.texts.code;
  }
  return faces_;
}

QString TextsBridge::display() const { return faces().display; }
int TextsBridge::displayWeight() const { return faces().displayWeight; }
QString TextsBridge::body() const { return faces().body; }

QVariantList TextsBridge::emojiRuns(const QString& text) const {
  QVariantList out;
  for (const auto& r : pirel::emojiRuns(text.toStdString())) {
    out.append(QVariantMap{{"text", QString::fromStdString(r.text)}, {"emoji", r.emoji}});
  }
  return out;
}

bool TextsBridge::hasEmoji(const QString& text) const { return pirel::hasEmoji(text.toStdString()); }

QString TextsBridge::keep(const QString& text) const { return keepWordsWhole(text, host_.texts.code); }

QString TextsBridge::keys(const QString& keys) const {
  // Empty for a game played by pointer alone, rather than a bare "Keys:" label.
  if (keys.isEmpty()) return {};
  // Every "Space" in the list is replaced by its name in the player's language before the list
  // fills the `k` parameter of mg.keys.
  const QString said = QString(keys).replace(QLatin1String("Space"), QString::fromStdString(lookupText(host_.texts, "mg.keySpace")));
  return QString::fromStdString(lookupText(host_.texts, "mg.keys", {{"k", said.toStdString()}}));
}

}  // namespace pirel::app
