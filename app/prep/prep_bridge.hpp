#pragma once
// `Prep` in QML: the morning before a business day. It reads the coming day's plan from the record
// (the same seed the day uses, so what the sheet shows is what the day runs) and turns the sheet's
// taps into the engine's morning operations. Purchases save at once; price and duty toggles wait for
// "Open for Business!".
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace pirel {
struct GameSave;
}

namespace pirel::app {

class Host;

class PrepBridge : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Prep)
  QML_SINGLETON

 public:
  explicit PrepBridge(Host& host, QObject* parent = nullptr);
  static PrepBridge* create(QQmlEngine*, QJSEngine*);

  // Everything the sheet shows, top to bottom; an empty map without a record.
  Q_INVOKABLE QVariantMap sheet() const;
  // The staff list's rows (shared with the staff sheet).
  Q_INVOKABLE QVariantList staffList() const;

  // Restock the low goods: { ok, reason, packs, spent, achievements: [toast text, ...] }. Saves when
  // anything was bought.
  Q_INVOKABLE QVariantMap restock();
  // A flyer tap: { ok, reason, refund } (refund: the tap cancelled today's flyer). Saves when it acted.
  Q_INVOKABLE QVariantMap tapPromotion(const QString& id);
  // Starts or cancels today's member day: { ok, reason, on }. Saves when it acted.
  Q_INVOKABLE QVariantMap toggleMemberDay();
  // Entry-price tier 0..2 (saved with the rest by "Open for Business!").
  Q_INVOKABLE bool setPrice(int tier);
  // A staff member's duty toggle (saved by the sheet that hosts the list).
  Q_INVOKABLE bool toggleDuty(const QString& staff);

  // The screenshot tour's crafted mornings: "new" (story 0), "mid" (groups, a rumour, a theme day,
  // flyers, the member day, low stock) and "hell". Replaces the record in memory. Not part of play.
  Q_INVOKABLE bool stage(const QString& what);

 private:
  GameSave* save() const;
  void changed() const;

  Host& host_;
};

}  // namespace pirel::app
