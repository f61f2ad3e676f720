#include "engine/meta/special_days.hpp"

#include <algorithm>
#include <string>

#include "engine/record/progression.hpp"

namespace pirel {


// Shows the pest card only while hygiene is in play and below 40.
bool pestAlert(const GameSave& save) { return hygieneActive(save) && save.hyg < 40; }

std::vector<StrikeAnswer> strikeOptions(const GameSave& save) {
  std::vector<StrikeAnswer> out;
  // Prices the bonus the same way answerStrike does, so the bonus is offered exactly when it could
  // be paid now.
  if (save.money >= strikeBonusCost(save, tiredStaff(save))) out.push_back(StrikeAnswer::Bonus);
  out.push_back(StrikeAnswer::Rest);
  out.push_back(StrikeAnswer::Hold);
  return out;
}

OpResult answerStrike(GameSave& save, StrikeAnswer answer) {
  // Refuses with an empty reason when no strike is due.
  if (!strikeDue(save)) return OpResult::refused("");
  const std::vector<std::string> strikers = tiredStaff(save);
  const std::int64_t cost = strikeBonusCost(save, strikers);
  // Checks the money again, since the save may have changed after the options were listed.
  if (answer == StrikeAnswer::Bonus && save.money < cost) return OpResult::refused(kNotEnoughMoney);
  save.strikeLast = save.day;
  // Records the strike and its strikers before the answer applies, storing hold as a flag for the
  // day's work.
  save.strike = Strike{save.day, answer == StrikeAnswer::Hold, strikers};
  switch (answer) {
    case StrikeAnswer::Bonus:
      save.money -= cost;
      for (const auto& id : strikers) {
        // A striker missing from the map gets a new entry at zero, and fatigue never drops below
        // zero.
        double& f = save.fatigue[id];
        f = std::max(0.0, f - kStrikeBonusRelief);
      }
      break;
    case StrikeAnswer::Rest:
      for (const auto& id : strikers) save.staffOn[id] = false;
      break;
    // Trust never goes below zero.
    case StrikeAnswer::Hold: save.trust = std::max(0, save.trust - kStrikeHoldTrust); break;
  }
  return OpResult::done();
}

std::string_view hygieneStage(const GameSave& save) {
  // Low hygiene is checked before the badge, so a badge never hides a crisis or pests.
  if (save.hyg < 20) return "crit";
  if (save.hyg < 40) return "pest";
  if (save.hygBadge) return "badge";
  if (save.hyg >= 70) return "good";
  return "ok";
}

// The price grows with grade: grade 2 costs 120000.
std::int64_t pestControlPrice(const GameSave& save) { return 60000LL * gradeOf(save); }

std::string_view pestControlBlocked(const GameSave& save) {
  if (save.fumDay == save.day) return "hyg.fumDone";
  if (save.hyg >= kPestControlBelow) return "hyg.stage.good";
  return {};
}

OpResult pestControl(GameSave& save) {
  // The day and hygiene reasons come before money, so the player sees those first.
  if (const std::string_view why = pestControlBlocked(save); !why.empty()) return OpResult::refused(std::string(why));
  const std::int64_t price = pestControlPrice(save);
  if (save.money < price) return OpResult::refused(kNotEnoughMoney);
  save.money -= price;
  // Example: hygiene 80 becomes 100, not 105.
  save.hyg = std::min(100, save.hyg + kPestControlGain);
  save.fumDay = save.day;
  // Example: hygiene 10 rises to 35, which lifts the warning.
  if (save.hyg >= kHygieneWarnLiftAt) save.hygWarn = false;
  return OpResult::done();
}

}  // namespace pirel
