#pragma once
// `Shop` in QML: the sheets that grow the bathhouse between days (facilities, room style and
// decoration slots, snack bar, staff, perks, outfits, capsule machine), each drawn as rows of finished
// texts from the record, and their taps sent to the engine's rules through the one purchase door.
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "engine/record/random.hpp"
#include "engine/text/texts.hpp"

class QQmlEngine;
class QJSEngine;

namespace pirel {
struct GameSave;
struct Offer;
}  // namespace pirel

namespace pirel::app {

class Host;

class ShopBridge : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Shop)
  QML_SINGLETON

 public:
  explicit ShopBridge(Host& host, QObject* parent = nullptr);
  static ShopBridge* create(QQmlEngine*, QJSEngine*);

  // The capsule machine's draw in [0, 1); tests set a fixed one.
  RandomSource draw;

  // What each sheet shows. A row: { id, img or icon, title, caption, tags, and either a button
  // (btn, enabled, variant, order) or a plain note }. An order is what `buy` takes.
  Q_INVOKABLE QVariantMap facilities() const;
  Q_INVOKABLE QVariantMap roomStyle(const QString& room) const;
  Q_INVOKABLE QVariantMap decoSlot(const QString& room, int slot) const;
  Q_INVOKABLE QVariantMap snackBar() const;
  Q_INVOKABLE QVariantMap staffSheet() const;
  Q_INVOKABLE QVariantMap perkChoice(const QString& staff) const;
  Q_INVOKABLE QVariantMap outfits(const QString& staff) const;
  Q_INVOKABLE QVariantMap capsuleMachine() const;

  // Every purchase, a perk pick included: { what, id, room, staff, slot } through the purchase door.
  Q_INVOKABLE QVariantMap buy(const QVariantMap& order);
  // Changes that cost nothing: saved at once, no sweep. { ok, reason }.
  Q_INVOKABLE QVariantMap removeDeco(const QString& room, int slot);
  Q_INVOKABLE QVariantMap wear(const QString& staff, const QString& outfit);
  Q_INVOKABLE QVariantMap dismiss(int index);
  // One capsule: { ok, reason, achievements, id, icon, rarity, isNew, refund, name }.
  Q_INVOKABLE QVariantMap drawCapsule();

  // The screenshot tour's crafted evening (mid-story, money to spend, a pending perk, a themed and
  // decorated room). Replaces the record in memory. Not part of play.
  Q_INVOKABLE bool stage(const QString& what);

 private:
  GameSave* save() const;
  QString tx(const std::string& key, const TextParams& params = {}) const;
  QString albaDescription(std::string_view role) const;
  QString money(double amount) const;
  QString priced(const std::string& key, double price) const;
  QVariantMap offerRow(QVariantMap row, const Offer& offer, const QString& label, const QVariantMap& order) const;
  QString unlockAt(int n) const;
  // A theme or decoration row: the one in use, locked by the story, or offered for money.
  QVariantMap lookRow(QVariantMap row, const Offer& offer, const QString& label, const QVariantMap& ord) const;

  Host& host_;
};

}  // namespace pirel::app
