#pragma once
// The screenshot tour's evenings: crafted records and finished days that show the report and the
// chain's dialogs as a player meets them. Not part of play.
#include <optional>
#include <string>
#include <string_view>

#include "app/evening/report_view.hpp"

namespace pirel::app {

struct StagedEvening {
  GameSave save;
  DaySession day;
};

// A finished day of the record with nothing left running: `guests` served (all but two satisfied)
// at an average `mood`, taking `revenue`, and a guest-count goal it meets.
DaySession stagedDay(GameSave& save, int guests, std::int64_t revenue, double mood);

// "story-met", "free", "hell", "grade-up", "rival", "season" or "expose"; nothing for another name.
std::optional<StagedEvening> stagedEvening(std::string_view what, const std::string& lang, double nowMs);

}  // namespace pirel::app
