#pragma once
// `Hub` in QML: the evening hub as the screen draws it, rebuilt from the record on every call, its
// own few operations (wish, season gift, weekly claims), the lucky roulette and the gifts that
// greet a returning player. Every change goes through the engine's rules and is saved at once.
#include <functional>
#include <optional>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "engine/evening/roulette.hpp"
#include "engine/meta/clock.hpp"
#include "engine/meta/returns.hpp"
#include "engine/record/game_save.hpp"
#include "engine/record/random.hpp"

class QQmlEngine;
class QJSEngine;

namespace pirel::app {

class Host;

class HubBridge : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Hub)
  QML_SINGLETON

 public:
  explicit HubBridge(Host& host, QObject* parent = nullptr);
  static HubBridge* create(QQmlEngine*, QJSEngine*);

  // The wall clock and the local date; tests set a fixed one.
  std::function<Clock()> clock;
  // The roulette's draw in [0, 1); tests set a fixed one.
  RandomSource draw;

  // Coming back to the hub: missions are dealt when none are held and the week is made current.
  Q_INVOKABLE void enter();
  // Everything the hub shows, as plain values and finished texts.
  Q_INVOKABLE QVariantMap view();

  // The moon: true for the first wish of the local date (trust +1, saved).
  Q_INVOKABLE bool wish();
  // The festival's gift; the money paid, 0 when none is due.
  Q_INVOKABLE double claimSeasonGift();
  // Weekly claims; the money paid, 0 when refused.
  Q_INVOKABLE double claimWeeklyGoal(int index);
  Q_INVOKABLE double claimWeeklyBonus();

  // After Continue: the gifts reckoned once from the record as it was loaded (each claim saves, and
  // a save stamps `lastSeen`). { comeback: {days, money, spins, lines} or null, vending, attendance }.
  Q_INVOKABLE QVariantMap arrivals();
  Q_INVOKABLE bool claimComeback();
  Q_INVOKABLE bool claimVending();
  // The seven cells of the attendance gift and today's state.
  Q_INVOKABLE QVariantMap attendance();
  Q_INVOKABLE bool claimAttendance();
  // The achievement sweep; the toast texts of what it unlocked, in order.
  Q_INVOKABLE QStringList sweepAchievements();

  // The roulette sheet: fixes the prize values for this opening; the eight segments' colour and label.
  Q_INVOKABLE QVariantList openRoulette();
  Q_INVOKABLE int spins() const;
  // Spends a spin and pays the prize: { ok, segment, label, jackpot }.
  Q_INVOKABLE QVariantMap spinRoulette();
  // Crafted records for the scripted tour: "new", "mid" (mid-story with every card) or "grade5".
  Q_INVOKABLE bool stage(const QString& what);

  // The wheel's total rotation that brings the segment under the pin after five full turns.
  Q_INVOKABLE double rouletteTurn(double current, int segment) const { return rouletteRotation(current, segment); }

 private:
  GameSave* save() const;
  QString tx(const std::string& key) const;
  QString money(double amount) const;
  void commit();
  QString segmentLabel(int index) const;

  Host& host_;
  RouletteWheel wheel_;
  std::optional<ComebackGift> comeback_;
  std::int64_t vending_ = 0;
};

}  // namespace pirel::app
