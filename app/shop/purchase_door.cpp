#include "app/shop/purchase_door.hpp"

#include "app/bridge/game_bridge.hpp"
#include "app/evening/report_view.hpp"
#include "app/host/host.hpp"
// The day's room state has a field named `slots`, which Qt defines as a keyword macro; this source
// declares no Qt slots.
#undef slots
#include "engine/meta/achievements.hpp"

namespace pirel::app {

QVariantMap opAnswer(const OpResult& r) {
  return {{QStringLiteral("ok"), r.ok}, {QStringLiteral("reason"), QString::fromStdString(r.reason)}};
}

QVariantMap purchaseDoor(Host& host, const PurchaseOp& op) {
  if (!host.app.save) return opAnswer(OpResult::refused(""));
  GameSave& save = *host.app.save;
  const OpResult r = op(save, host.purchaseGuard, host.purchaseClock());
  QVariantMap out = opAnswer(r);
  if (!r) return out;
  // Paid with the purchase, so the saved record already holds what the sweep awarded.
  out[QStringLiteral("achievements")] = achievementToasts(host.texts, sweepAchievements(save));
  host.game().saveGame();
  emit host.game().saveChanged();
  return out;
}

}  // namespace pirel::app
