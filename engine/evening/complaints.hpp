#pragma once
// What pulled a day's mood down most, for the report: the trouble the most guests ran into first.
#include <optional>
#include <string_view>

#include "engine/day/session.hpp"

namespace pirel {

struct Complaint {
  std::string_view issue;  // "wait", "slow", "temp", "dirty" or "stock", as a guest notes it
  int guests = 0;          // how many guests met it first
};

// The trouble (waiting in line, a request not served in time, a room at the wrong temperature,
// dirt, an item out of stock) that the most of the day's guests met first; a tie goes to the one
// named first above. Nothing when no guest met any.
std::optional<Complaint> mainComplaint(const DaySession& s);

}  // namespace pirel
