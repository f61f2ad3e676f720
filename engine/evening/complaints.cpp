/*
 * Tallies each guest's noted issue over the five known kinds, then keeps the first kind with the
 * highest nonzero count, since only a strictly larger count replaces it.
 */
#include "engine/evening/complaints.hpp"

#include <array>

namespace pirel {

std::optional<Complaint> mainComplaint(const DaySession& s) {
  constexpr std::array<std::string_view, 5> kIssues{"wait", "slow", "temp", "dirty", "stock"};
  std::array<int, kIssues.size()> counts{};
  for (const Guest& g : s.custs) {
    for (std::size_t i = 0; i < kIssues.size(); ++i) {
      if (g.issue == kIssues[i]) ++counts[i];
    }
  }
  std::optional<Complaint> top;
  for (std::size_t i = 0; i < kIssues.size(); ++i) {
    if (counts[i] > 0 && (!top || counts[i] > top->guests)) top = Complaint{kIssues[i], counts[i]};
  }
  return top;
}

}  // namespace pirel
