#pragma once
// `Day` in QML: the running business day. It owns the DaySession from planning until the day is
// handed on, steps it once per frame, drains its events for the screen, and turns every tap into an
// engine operation. The screen binds to what it publishes here; every value is written only when it
// differs from the one last shown.
#include <cstdint>
#include <optional>
#include <string>

#include <QObject>
#include <QQmlPropertyMap>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app/bridge/rows_model.hpp"
#include "app/day/crowd_model.hpp"
#include "app/day/room_model.hpp"
// RoomState has a field named `slots`, which Qt defines as a keyword macro.
#pragma push_macro("slots")
#undef slots
#include "engine/day/session.hpp"
#pragma pop_macro("slots")
#include "engine/record/random.hpp"

class QQmlEngine;
class QJSEngine;

namespace pirel::app {

class Host;

class DayBridge : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Day)
  QML_SINGLETON
  Q_PROPERTY(bool active READ active NOTIFY activeChanged)
  Q_PROPERTY(bool ended READ ended NOTIFY activeChanged)
  // One property per HUD value, each signalled only when it changes: a busy day changes some value
  // nearly every frame, and a map handed over whole woke every HUD binding and was copied into
  // JavaScript each time.
  Q_PROPERTY(QQmlPropertyMap* hud READ hud CONSTANT)
  Q_PROPERTY(QVariantMap flash READ flash NOTIFY flashChanged)
  Q_PROPERTY(QVariantMap look READ look NOTIFY activeChanged)
  Q_PROPERTY(pirel::app::RowsModel* shelf READ shelf CONSTANT)
  Q_PROPERTY(pirel::app::RowsModel* stockRow READ stockRow CONSTANT)
  Q_PROPERTY(pirel::app::RowsModel* haps READ haps CONSTANT)
  Q_PROPERTY(pirel::app::RowsModel* groups READ groups CONSTANT)
  Q_PROPERTY(pirel::app::RowsModel* skills READ skills CONSTANT)
  Q_PROPERTY(pirel::app::RoomModel* rooms READ rooms CONSTANT)
  Q_PROPERTY(pirel::app::CrowdModel* crowd READ crowd CONSTANT)
  Q_PROPERTY(double clock READ clock NOTIFY hudChanged)

 public:
  explicit DayBridge(Host& host, QObject* parent = nullptr);
  static DayBridge* create(QQmlEngine*, QJSEngine*);

  bool active() const { return session_.has_value() && !session_->ended; }
  bool ended() const { return session_.has_value() && session_->ended; }
  QQmlPropertyMap* hud() { return &hud_; }
  QVariantMap flash() const { return flash_; }
  QVariantMap look() const { return look_; }
  RowsModel* shelf() { return &shelf_; }
  RowsModel* stockRow() { return &stockRow_; }
  RowsModel* haps() { return &haps_; }
  RowsModel* groups() { return &groups_; }
  RowsModel* skills() { return &skills_; }
  RoomModel* rooms() { return &rooms_; }
  CrowdModel* crowd() { return &crowd_; }
  double clock() const { return session_ ? session_->t : 0; }

  // Plans the day from the record with the seed the wall clock gives and sets the in-day flag.
  // False without a record. `seed` 0 takes it from the wall clock.
  Q_INVOKABLE bool start(double seed = 0);
  // One frame: steps the day by dt (capped at 0.1 s) and returns the events to show, each a map
  // with its kind `k`. When `step` is false only the figures' presentation timers move.
  Q_INVOKABLE QVariantList frame(double dt, bool step = true);
  // The day is over: the in-day flag is cleared (done at once when the end is seen by frame()).
  // Drops the session.
  Q_INVOKABLE QVariantMap finish();

  // Taps. Each returns whether the engine acted.
  Q_INVOKABLE bool serve(double guestId);
  Q_INVOKABLE bool cleanStain(const QString& room, double spot);
  Q_INVOKABLE bool catchPest(const QString& room, double pest);
  // "ok", "broken" (a heated room out of band with the boiler broken) or "fine" (already right).
  Q_INVOKABLE QString fixTemperature(const QString& room);
  Q_INVOKABLE bool changeSetPoint(const QString& room, int delta);
  Q_INVOKABLE QVariantMap roomInfo(const QString& room) const;
  // "ok", "busy" or "empty".
  Q_INVOKABLE QString startWash();
  // Boiler tap at frame-clock time nowMs: "egg", "ok", "none" or "game".
  Q_INVOKABLE QString boilerTap(double nowMs);
  Q_INVOKABLE int repairBoiler(int hits);
  Q_INVOKABLE bool skillReady(const QString& id) const;
  Q_INVOKABLE int useSkill(const QString& id);
  Q_INVOKABLE bool tapHappening(double id);
  Q_INVOKABLE bool checkInGroup(double id);
  Q_INVOKABLE double dropReward(const QString& kind, int value);
  // The snack sheet: goods rows and the three game buttons.
  Q_INVOKABLE QVariantList snackRows() const;
  Q_INVOKABLE QVariantList gameButtons() const;
  // "ok", "money", "refused".
  Q_INVOKABLE QString buy(const QString& item);
  // A service mini-game starts now: its ready time moves 22 s on.
  Q_INVOKABLE void gameStarted(const QString& game);
  // Adds a game's reward to the stock (egg: eggs, sikhye, towel).
  Q_INVOKABLE void addReward(const QString& item, int n);
  // What a service game's reward of an item really adds, the stock being capped.
  Q_INVOKABLE int stockRoom(const QString& item) const;
  // Close for Today.
  Q_INVOKABLE void closeForToday();
  // Whether closing now caps the day at one star (the pause menu asks first then).
  Q_INVOKABLE bool closingEarly() const;
  Q_INVOKABLE QVariantMap summary() const;

  // Layout the crowd walks on: boxes in the sprite layer's coordinates.
  Q_INVOKABLE void setBox(const QString& name, double x, double y, double w, double h);
  Q_INVOKABLE void setView(double scrollY, double visibleH, double layerW, double windowH);
  // Where the lobby, the room tiles under `floors` and the bottom bar's `buttons` (by box name) lie
  // in the sprite layer `layer`: the boxes the crowd walks to, and the rooms' name rows that speech
  // keeps clear of.
  Q_INVOKABLE void placeBoxes(QQuickItem* layer, QQuickItem* lobby, QQuickItem* floors, const QVariantMap& buttons);
  // Walks a staff figure to a named box (a room id, "lobby", "snack", "wash", "boiler").
  Q_INVOKABLE void sendStaff(const QString& id, const QString& box);

  // The screenshot tour's staged moments: "busy" (the expert bot has played two minutes), "fever",
  // "night", "broken" (the boiler) and "hell" (an extreme day). Not part of play.
  Q_INVOKABLE void stage(const QString& what);

  // For tests and the benchmark: the session itself.
  DaySession* session() { return session_ ? &*session_ : nullptr; }

 signals:
  void activeChanged();
  void hudChanged();
  void flashChanged();

 private:
  GameSave* save() const;
  QString tx(const std::string& key) const;
  void refreshHud(bool force);
  void refreshStock(const GameSave& sv, const DaySession& s);
  void refreshFlash();
  void refreshWidgets();
  void buildLook();
  QVariantMap eventMap(const DayEvent& e) const;
  QVariantMap achievementEvent(std::string_view id) const;

  Host& host_;
  std::optional<DaySession> session_;
  RoomModel rooms_;
  CrowdModel crowd_;
  QQmlPropertyMap hud_;
  QVariantMap flash_, look_;
  RowsModel shelf_, stockRow_, haps_, groups_, skills_;
  QString hudKey_, stockKey_, flashKey_, widgetsKey_;
  double ready_[3] = {0, 0, 0};  // egg, sikhye, towel: day clock from which the game is free again
  std::vector<double> boilerTaps_;
  double dropT_ = 6;
  Mulberry32 fx_{0x5eed};  // presentation draws, never the day's generator
};

}  // namespace pirel::app
