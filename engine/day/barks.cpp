/*
 * Picks a bark text key for a group by filtering its line indices against the boiler state, then
 * choosing one with the caller's draw. barkLines reads line counts from kBarkGroups, barkFacts
 * takes the boiler state from the session, and barkKey combines them with the praise list below.
 */
#include "engine/day/barks.hpp"

#include <algorithm>
#include <vector>

#include "engine/day/upkeep.hpp"

namespace pirel {

namespace {

// Lines that say the boiler is doing well ("Boiler sounds healthy", "The fire's burning nicely").
struct BoilerPraise {
  std::string_view group;
  int line;
};
constexpr std::array<BoilerPraise, 2> kBoilerPraise{{{"taesik", 0}, {"taesik", 3}}};

bool praisesBoiler(std::string_view group, int line) {
  return std::any_of(kBoilerPraise.begin(), kBoilerPraise.end(),
                     [&](const BoilerPraise& p) { return p.group == group && p.line == line; });
}

}  // namespace

int barkLines(std::string_view group) {
  for (const auto& b : kBarkGroups) {
    if (b.id == group) return b.lines;
  }
  return 0;
}

BarkFacts barkFacts(const DaySession& s) { return {.boilerBroken = s.broken, .boilerLow = boilerLow(s)}; }

std::string barkKey(std::string_view group, const BarkFacts& facts, double draw) {
  if (barkLines(group) == 0) return {};
  if (group == "taesik" && facts.boilerBroken) group = "taesikBroken";
  const bool boilerWell = !facts.boilerBroken && !facts.boilerLow;
  std::vector<int> fit;
  for (int i = 0; i < barkLines(group); ++i) {
    if (boilerWell || !praisesBoiler(group, i)) fit.push_back(i);
  }
  if (fit.empty()) return {};
  // The index is draw times the count of fitting lines, clamped to the last one. With three
  // fitting lines, a draw of 0.5 picks fit[1]; a negative draw picks fit[0].
  const auto k = std::min(fit.size() - 1, static_cast<std::size_t>(std::max(0.0, draw) * static_cast<double>(fit.size())));
  return "bark." + std::string(group) + "." + std::to_string(fit[k]);
}

}  // namespace pirel
