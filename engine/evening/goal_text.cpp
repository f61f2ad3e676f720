/*
 * Writes the day goal in words: goalLabel gives the text key and count, the count fills {n} as
 * number text when asked, and looked-up names joined by "·" fill the label's name parameter.
 */
#include "engine/evening/goal_text.hpp"

#include "engine/day/goal.hpp"

namespace pirel {

std::string goalText(const TextState& texts, const DayGoal& goal) {
  const GoalLabel label = goalLabel(goal);
  const double n = static_cast<double>(label.n);
  TextParams params{{"n", label.numberText ? TextValue(numberText(n, texts.code)) : TextValue(n)}};
  if (!label.nameParam.empty()) {
    std::string names;
    for (const auto& key : label.nameKeys) names += (names.empty() ? "" : "·") + lookupText(texts, key);
    params.emplace_back(label.nameParam, names);
  }
  return lookupText(texts, label.key, params);
}

}  // namespace pirel
