/*
 * Backs the QML Game singleton with the host's app state and store. boot resets the app, picks the
 * language and loads the stored record. The other operations change the record in memory and write
 * it through saveGame. Every store write passes through noteStored, which turns a run of failures
 * into one storageFailed until a write succeeds again. Changes the screens read are announced with
 * saveChanged, and the found-early flag with its own signal.
 */
#include "app/bridge/game_bridge.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include <QDate>
#include <QLocale>

#include "app/bridge/owner_name.hpp"
#include "app/bridge/texts_bridge.hpp"
#include "app/host/host.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/record/save_record.hpp"
#include "engine/story/regulars.hpp"
#include "engine/text/languages.hpp"

namespace pirel::app {

QString trophyText(const TextState& texts, std::string_view id) {
  const Achievement* a = findAchievement(id);
  // An id with no achievement still gets a text, with a reward of 0.
  return QString::fromStdString(lookupText(texts, "ach.unlocked") + " · " + lookupText(texts, "ach." + std::string(id)) + " (+" +
                                moneyText(texts, a ? static_cast<double>(a->reward) : 0) + ")");
}

GameBridge::GameBridge(Host& host) : host_(host) {}

GameBridge* GameBridge::create(QQmlEngine*, QJSEngine*) {
  return hostOwned(Host::current()->game());
}

bool GameBridge::hasSave() const { return host_.app.save.has_value(); }
QString GameBridge::ownerName() const { return hasSave() ? QString::fromStdString(host_.app.save->name) : QString(); }
// Without a record, sound, music and vibe all read as on.
bool GameBridge::sound() const { return hasSave() ? host_.app.save->opts.sound : true; }
bool GameBridge::music() const { return hasSave() ? host_.app.save->opts.music : true; }
bool GameBridge::vibe() const { return hasSave() ? host_.app.save->opts.vibe : true; }
bool GameBridge::inDay() const { return host_.app.inDay; }
bool GameBridge::catFoundEarly() const { return host_.catFoundEarly; }

QStringList GameBridge::eggs() const {
  QStringList out;
  if (hasSave()) {
    for (const auto& id : host_.app.save->ee) out.append(QString::fromStdString(id));
  }
  return out;
}

void GameBridge::setCatFoundEarly(bool on) {
  // No signal when the value is unchanged.
  if (host_.catFoundEarly == on) return;
  host_.catFoundEarly = on;
  emit catFoundEarlyChanged();
}

void GameBridge::boot() {
  // Drops any record and day in memory before loading again, which is what lets boot serve as a
  // restart.
  host_.app = App{};
  setCatFoundEarly(false);

  std::vector<std::string> preferred;
  for (const QString& l : QLocale::system().uiLanguages()) preferred.push_back(l.toStdString());
  std::string lang(detectLanguage(host_.launch.lang, preferred));

  const bool requested = host_.launch.lang.has_value();
  // Without a launch language, a known stored code and then the record's own language override the
  // detected one; with a launch language, neither does.
  if (!requested) {
    // Only a code the game knows, exactly as it stores one: anything else in the file is no choice.
    if (const auto stored = host_.store.read(kLangKey); stored && findLanguage(*stored)) lang = *stored;
  }

  const auto text = host_.store.read(kSaveKey);
  // A record that does not load is left on disk untouched: a new game moves it aside first.
  if (auto record = loadGameSaveText(text.value_or(std::string()), lang, wallClockMs())) {
    host_.app.save = std::move(*record);
    if (!requested) lang = host_.app.save->opts.lang;
  }
  // Unreadable means the key exists, nothing loaded, and the text was not empty. An empty stored
  // text counts as no record, but a failed read of an existing key counts as unreadable.
  unreadable_ = !host_.app.save && host_.store.exists(kSaveKey) && !(text && text->empty());

  // The record takes host_.texts.code after the load rather than lang itself.
  host_.textsBridge().load(lang);
  if (host_.app.save) host_.app.save->opts.lang = host_.texts.code;
  emit saveChanged();
}

bool GameBridge::setLanguage(const QString& code, bool fromTitle) {
  // A language that fails to load changes nothing and saves nothing.
  if (!host_.textsBridge().load(code.toStdString())) return false;
  if (host_.app.save) {
    host_.app.save->opts.lang = host_.texts.code;
    saveGame();
  }
  // The key's write is reported through noteStored, like the record's save.
  if (fromTitle) noteStored(host_.store.write(kLangKey, host_.texts.code));
  emit saveChanged();
  return true;
}

bool GameBridge::toggleOption(const QString& which) {
  if (!host_.app.save) return false;
  Options& o = host_.app.save->opts;
  if (which == QLatin1String("sound")) o.sound = !o.sound;
  else if (which == QLatin1String("music")) o.music = !o.music;
  else if (which == QLatin1String("vibe")) o.vibe = !o.vibe;
  else return false;
  saveGame();
  emit saveChanged();
  return true;
}

QVariantMap GameBridge::newGame(const QString& typedName) {
  QString name = sanitizeOwnerName(typedName);
  // A name that sanitizes to nothing falls back to the default name text.
  if (name.isEmpty()) name = host_.textsBridge().t(QStringLiteral("ui.nameDefault"));
  // An unreadable record is the player's too: it is moved aside to stay beside the new one, and
  // never deleted here, even when it could not be moved.
  if (unreadable_) host_.store.keepAside(kSaveKey, QDate::currentDate());
  else deleteGameSave();
  // The old record has been removed or put aside, so the title no longer reports it as unreadable.
  unreadable_ = false;
  host_.app.save = newGameSave(name.toStdString(), host_.texts.code, wallClockMs());
  // Read before the flag is cleared, so the result still says the cat was found before this game.
  const bool catEarly = host_.catFoundEarly;
  setCatFoundEarly(false);
  emit saveChanged();
  return {{QStringLiteral("name"), name},
          {QStringLiteral("aunt"), isAuntName(name)},
          {QStringLiteral("catEarly"), catEarly}};
}

QVariantMap GameBridge::grantEgg(const QString& id) {
  if (!host_.app.save) return {{QStringLiteral("found"), false}};
  const EasterEggGrant grant = grantEasterEgg(*host_.app.save, id.toStdString());
  if (!grant.found) return {{QStringLiteral("found"), false}};
  saveGame();
  emit saveChanged();
  QStringList trophies;
  for (const std::string_view a : grant.achievements) trophies << trophyText(host_.texts, a);
  // The golden egg's text names the money it adds, written as the program writes money.
  const EasterEgg* egg = findEasterEgg(id.toStdString());
  // The m placeholder gets the egg's money written as money; an unknown egg gives 0.
  const std::string text = lookupText(host_.texts, "ee." + id.toStdString(), {{"m", moneyText(host_.texts, egg ? static_cast<double>(egg->money) : 0)}});
  return {{QStringLiteral("found"), true}, {QStringLiteral("text"), QString::fromStdString(text)}, {QStringLiteral("trophies"), trophies}};
}

QString GameBridge::eggIcon(const QString& id) const {
  const EasterEgg* egg = findEasterEgg(id.toStdString());
  // A known egg with a card gets an empty name; every other id, known or not, gets the lantern.
  return egg && egg->card > 0 ? QString() : QStringLiteral("ee_lantern");
}

bool GameBridge::saveGame() {
  const auto text = saveGameText(host_.app, wallClockMs());
  // When saveGameText gives nothing, this returns false without writing or reporting a storage
  // failure.
  if (!text) return false;
  return noteStored(host_.store.write(kSaveKey, *text));
}

bool GameBridge::noteStored(bool ok) {
  // A success re-arms the report. A failure after a failure stays silent: fail, fail, succeed,
  // fail emits storageFailed twice.
  if (ok) {
    failureShown_ = false;
  } else if (!failureShown_) {
    failureShown_ = true;
    emit storageFailed();
  }
  // Returns ok unchanged, so callers can pass the store's result straight through.
  return ok;
}

void GameBridge::deleteGameSave() { host_.store.remove(kSaveKey); }

}  // namespace pirel::app
