#pragma once
// `Records` in QML: the hub's sheets of records and goals (the league table, reviews, the guest
// encyclopedia, passport and group album, hygiene, the regulars' notebook, achievements and
// missions), each drawn from the record as plain values and finished texts, and their few
// operations (pest control, claiming a mission). Every change goes through the engine and is saved.
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "engine/record/game_save.hpp"

class QQmlEngine;
class QJSEngine;

namespace pirel::app {

class Host;

class RecordsBridge : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Records)
  QML_SINGLETON

 public:
  explicit RecordsBridge(Host& host, QObject* parent = nullptr);
  static RecordsBridge* create(QQmlEngine*, QJSEngine*);

  // The league card's dialog: { emblem, head, status, rows: [{ rank, name, pts, me, up, down }], rule, how }.
  Q_INVOKABLE QVariantMap league() const;
  // { rating, stars, effect, cards: newest first }.
  Q_INVOKABLE QVariantMap reviews() const;
  // { sub, cells: [{ type, face, name, count, golden, registered }] }.
  Q_INVOKABLE QVariantMap dex() const;
  // { face, name, desc, rows: [{ label, value }], next }; empty for a type not registered.
  Q_INVOKABLE QVariantMap dexEntry(const QString& type) const;
  // { sub, nations: [{ id, flag, name, count, state }], groups: [{ id, icon, name, scope, caption, record, locked }] }.
  Q_INVOKABLE QVariantMap passport() const;
  // { head, pct, stage, stageText, button, allowed }.
  Q_INVOKABLE QVariantMap hygiene() const;
  // Pest control through the purchase door: { ok, reason (a text key), achievements, toast }.
  Q_INVOKABLE QVariantMap pestControl();
  // { entries: [{ id, face, locked, name, desc, pct, line, episodes: [bool × 3], unlockAt }] }.
  Q_INVOKABLE QVariantMap regulars() const;
  // { found, rows: [{ id, title, desc, got, progress, pct, count, reward }] }.
  Q_INVOKABLE QVariantMap achievements() const;
  // { dayLabel, rows: [{ face, who, done, text, reward, claimed, claimable }] }.
  Q_INVOKABLE QVariantMap missions() const;
  // Pays a done mission; the money paid, 0 when refused.
  Q_INVOKABLE double claimMission(int index);

  // A crafted record with something in every sheet, for the scripted tour.
  Q_INVOKABLE void stage();

 private:
  GameSave* save() const;
  QString tx(const std::string& key) const;
  QString money(double amount) const;
  void commit();

  Host& host_;
};

}  // namespace pirel::app
