#pragma once
// `T` in QML: every visible text by key in the current language, numbers and money as the language
// writes them, and the language list for the pickers.
#include <string>
#include <string_view>

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "app/host/faces.hpp"

class QQmlEngine;
class QJSEngine;

namespace pirel::app {

class Host;

// The text with word joiners where a Japanese or Chinese line must not break (katakana words, an
// amount and its unit); unchanged in every other language.
QString keepWordsWhole(const QString& text, std::string_view code);

class TextsBridge : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(T)
  QML_SINGLETON
  Q_PROPERTY(QString lang READ lang NOTIFY langChanged)
  Q_PROPERTY(QVariantList languages READ languages CONSTANT)
  // The current language's faces: `display` with `displayWeight` where a screen sets its title face,
  // `body` for everything else (it is also the application font).
  Q_PROPERTY(QString display READ display NOTIFY langChanged)
  Q_PROPERTY(int displayWeight READ displayWeight NOTIFY langChanged)
  Q_PROPERTY(QString body READ body NOTIFY langChanged)

 public:
  explicit TextsBridge(Host& host);
  static TextsBridge* create(QQmlEngine*, QJSEngine*);

  QString lang() const;
  QVariantList languages() const;
  QString display() const;
  int displayWeight() const;
  QString body() const;

  // params: a plain object of name to text or number, replaced in the order written.
  Q_INVOKABLE QString t(const QString& key, const QJSValue& params = QJSValue()) const;
  Q_INVOKABLE QString number(double value) const;
  Q_INVOKABLE QString money(double amount) const;
  Q_INVOKABLE QString particle(const QString& word, const QString& afterConsonant, const QString& afterVowel) const;
  // The part of `app.title` after its first colon (":" or "："), trimmed; empty without one.
  Q_INVOKABLE QString subtitle() const;
  // The text as runs of words and emoji ({text, emoji}), for labels that outline only the words.
  Q_INVOKABLE QVariantList emojiRuns(const QString& text) const;
  Q_INVOKABLE bool hasEmoji(const QString& text) const;
  // A text made elsewhere (a bridge's label) with its Japanese and Chinese words kept whole, as t()
  // keeps its own.
  Q_INVOKABLE QString keep(const QString& text) const;
  // The keys that play a game, as its panel says them: "Keys: 1–9", with "Space" in the player's
  // language; empty for a game played by pointer alone.
  Q_INVOKABLE QString keys(const QString& keys) const;

  // Language load: false (and nothing changed) when the table cannot be read. Afterwards the screen
  // layer knows the language too (QLocale, the QML engine's ui language, the faces), so text is
  // shaped and broken into lines as that language does it.
  bool load(const std::string& code);

 signals:
  void langChanged();

 private:
  void tellScreens();
  // The faces are looked up (font database and fontconfig) only when the language changes: every
  // text binding reads them, and a busy day makes figures with texts many times a second.
  const Faces& faces() const;

  Host& host_;
  mutable std::string facesCode_;
  mutable Faces faces_;
  QQmlEngine* engine_ = nullptr;
  QString body_;
};

}  // namespace pirel::app
