#pragma once
// `Game` in QML: the record of the run as the title, name entry and settings see it, and the
// operations they call. The screen never writes a record field itself.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <string_view>

#include "engine/text/texts.hpp"

class QQmlEngine;
class QJSEngine;

namespace pirel::app {

class Host;

// A trophy toast's text: "Achievement Unlocked · <title> (+<reward>)".
QString trophyText(const TextState& texts, std::string_view id);

class GameBridge : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Game)
  QML_SINGLETON
  Q_PROPERTY(bool hasSave READ hasSave NOTIFY saveChanged)
  Q_PROPERTY(QString ownerName READ ownerName NOTIFY saveChanged)
  Q_PROPERTY(bool sound READ sound NOTIFY saveChanged)
  Q_PROPERTY(bool music READ music NOTIFY saveChanged)
  Q_PROPERTY(bool vibe READ vibe NOTIFY saveChanged)
  Q_PROPERTY(QStringList eggs READ eggs NOTIFY saveChanged)
  Q_PROPERTY(bool inDay READ inDay NOTIFY saveChanged)
  // A record is stored but cannot be read: the title says so, and a new game keeps the file aside.
  Q_PROPERTY(bool saveUnreadable READ saveUnreadable NOTIFY saveChanged)
  Q_PROPERTY(bool catFoundEarly READ catFoundEarly WRITE setCatFoundEarly NOTIFY catFoundEarlyChanged)
  Q_PROPERTY(QString version READ version CONSTANT)

 public:
  explicit GameBridge(Host& host);
  static GameBridge* create(QQmlEngine*, QJSEngine*);

  bool hasSave() const;
  QString ownerName() const;
  bool sound() const;
  bool music() const;
  bool vibe() const;
  QStringList eggs() const;
  bool inDay() const;
  bool saveUnreadable() const { return unreadable_; }
  bool catFoundEarly() const;
  void setCatFoundEarly(bool on);
  static QString version() { return QStringLiteral("1.0.0"); }

  // The language and the record at start: launch parameter, stored key, record, in that order of
  // strength. Also how "To Title" and a reset restart the game.
  Q_INVOKABLE void boot();

  // Loads the language; with a record its `opts.lang` follows and the record is saved. Only the title
  // screen's picker remembers the choice under "pirel.lang". False when the language cannot be loaded.
  Q_INVOKABLE bool setLanguage(const QString& code, bool fromTitle);

  // Flips "sound", "music" or "vibe" and saves. False without a record or for another name.
  Q_INVOKABLE bool toggleOption(const QString& which);

  // A new record for the typed name, replacing the stored one (not yet saved: the caller grants what
  // the name entry grants, then saves). Returns { name, aunt: bool, catEarly: bool }.
  Q_INVOKABLE QVariantMap newGame(const QString& typedName);

  // Records an easter egg found and saves: { found: false } without a record or when it was found
  // before, else { found: true, text: its toast, trophies: the toast texts of the achievements it
  // unlocked }.
  Q_INVOKABLE QVariantMap grantEgg(const QString& id);
  // The toast icon of an egg's celebration: the lantern for eggs that add no ledger card.
  Q_INVOKABLE QString eggIcon(const QString& id) const;

  // The save trigger; false while a day runs, without a record, or when the store refuses.
  Q_INVOKABLE bool saveGame();
  // Removes the stored record (the record in memory stays until the next boot).
  Q_INVOKABLE void deleteGameSave();

  // Every write to the store reports here: the first failure after a success tells the player
  // (storageFailed), so a full disk is said once, not at every purchase, and again only after it
  // was mended.
  bool noteStored(bool ok);

 signals:
  void saveChanged();
  void catFoundEarlyChanged();
  void storageFailed();

 private:
  Host& host_;
  bool unreadable_ = false;
  bool failureShown_ = false;
};

}  // namespace pirel::app
