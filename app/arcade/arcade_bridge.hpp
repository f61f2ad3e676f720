#pragma once
// `Arcade` in QML: the Yard Arcade's sheet drawn from the record, the games' heads, their grades
// and what pressing a finished game does (through the one purchase door, so it is saved and the
// achievements it completes are paid).
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "engine/record/game_save.hpp"

class QQmlEngine;
class QJSEngine;

namespace pirel::app {

class Host;

class ArcadeBridge : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Arcade)
  QML_SINGLETON

 public:
  explicit ArcadeBridge(Host& host, QObject* parent = nullptr);
  static ArcadeBridge* create(QQmlEngine*, QJSEngine*);

  // { head, sub, stars, playsLeft, games: [{ id, icon, title, open, best (-1 never played), stars }] }.
  Q_INVOKABLE QVariantMap sheet() const;
  // { id, icon, title, help, service }; empty for an unknown id.
  Q_INVOKABLE QVariantMap game(const QString& id) const;
  // The grade of a service game's result (valve's hits, egg's good eggs, sikhye's score, towel's towels).
  Q_INVOKABLE int grade(const QString& id, double value) const;
  // "★★☆".
  Q_INVOKABLE QString starsText(int grade) const;
  // A finished play: { ok, reason, achievements, reward, toast (empty when nothing was paid) }.
  Q_INVOKABLE QVariantMap press(const QString& id, int grade);

  // Records for the scripted tour: mid-game (some games played, rewards left) and business day 1.
  Q_INVOKABLE void stage(const QString& which);
  // Moves the countdowns' clock on by `ms`, so the tour and tests can end a countdown at once.
  Q_INVOKABLE void advanceClock(double ms);

 private:
  Host& host_;
};

}  // namespace pirel::app
