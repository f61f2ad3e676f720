#pragma once
// Buying a pack at Oh Bokhee's snack bar while the day runs. Unlike the evening's purchases, the
// day's takings count as money at hand: the pack is paid from the record at once, which may dip
// below zero until the settlement adds the takings.
#include <string_view>

#include "engine/day/session.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

enum class SnackBuy {
  Ok,
  NoMoney,  // the player hears `ui.notEnoughMoney`
  Refused,  // day over, unknown or unavailable item, stock at the cap: nothing to say
};

// Whether a tap on the item's buy button would buy now; changes nothing.
SnackBuy snackBuyCheck(const GameSave& save, const DaySession& s, std::string_view item);
// Checks as above, then takes the pack cost and adds the pack up to the stock cap.
SnackBuy buySnackPack(GameSave& save, const DaySession& s, std::string_view item);

}  // namespace pirel
