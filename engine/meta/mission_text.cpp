/*
 * Builds a mission's line from the key mis.<kind>, with n as a number, or as money for fees, plus
 * the room, item or guest-type name looked up from the mission's p.
 */
#include "engine/meta/mission_text.hpp"

namespace pirel {

std::string missionText(const TextState& texts, const Mission& m) {
  const double n = static_cast<double>(m.n);
  TextParams params{{"n", m.k == "fees" ? TextValue(moneyText(texts, n)) : TextValue(n)}};
  const std::string p = m.p.value_or(std::string());
  if (m.k == "roomVisit") params.emplace_back("room", lookupText(texts, "room." + p));
  if (m.k == "itemServe") params.emplace_back("item", lookupText(texts, "item." + p));
  if (m.k == "typeHappy") params.emplace_back("type", lookupText(texts, "cust." + p));
  return lookupText(texts, "mis." + m.k, params);
}

}  // namespace pirel
