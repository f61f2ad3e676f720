#pragma once
// The one door of every between-days purchase, whichever sheet and bridge it comes from: the engine
// operation runs under the host's shared double-tap guard and purchase clock; when it went through the
// record is saved and the achievement sweep pays what it completed. The screen's half is
// `ScreenFlow.purchased(result, redraw)`, which answers with the refusal toast or the coin, confetti
// and trophy toasts.
#include <functional>

#include <QVariantMap>

#include "engine/evening/op_result.hpp"
#include "engine/evening/purchase.hpp"
#include "engine/record/game_save.hpp"

namespace pirel::app {

class Host;

using PurchaseOp = std::function<OpResult(GameSave& save, PurchaseGuard& guard, double nowMs)>;

// { ok, reason (text key of the refusal, empty for a silent one), achievements: [toast text, ...] }.
// Without a record it refuses silently.
QVariantMap purchaseDoor(Host& host, const PurchaseOp& op);

// The answer of an operation that went through or was refused, before the door's own steps.
QVariantMap opAnswer(const OpResult& r);

}  // namespace pirel::app
