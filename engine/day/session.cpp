/*
 * Helpers over a running day's session: counters keyed by catalogue id, guest state names,
 * look-ups of guests, rooms and groups, a uniform pick from the day's generator and the record's
 * stock of an item. Each look-up returns nullptr rather than failing, so callers test the result
 * before use.
 */
#include "engine/day/session.hpp"

#include <algorithm>
#include <cmath>

namespace pirel {

// A linear scan in first-counted order, with 0 for an id never counted.
int IdCounts::get(std::string_view id) const {
  for (const auto& [k, n] : entries) {
    if (k == id) return n;
  }
  return 0;
}

// Adds to the existing entry, or else appends a new one at the end, which is what keeps
// first-counted order.
void IdCounts::add(std::string_view id, int n) {
  for (auto& [k, v] : entries) {
    if (k == id) {
      v += n;
      return;
    }
  }
  entries.emplace_back(id, n);
}

std::string_view guestStateName(GuestState s) {
  switch (s) {
    case GuestState::Enter: return "enter";
    case GuestState::Walk: return "walk";
    case GuestState::Wait: return "wait";
    case GuestState::In: return "in";
    case GuestState::Leave: return "leave";
    case GuestState::Gone: return "gone";
  }
  // Reached only for a value outside the enum, which is named like a finished guest.
  return "gone";
}

// Guests are appended with rising ids and only ever removed, so `custs` stays sorted by id.
Guest* findGuest(DaySession& s, Id id) {
  // A binary search by id. The entry found must match exactly, so an id that was pruned or never
  // given yields nullptr.
  const auto it = std::lower_bound(s.custs.begin(), s.custs.end(), id, [](const Guest& g, Id v) { return g.id < v; });
  return (it != s.custs.end() && it->id == id) ? &*it : nullptr;
}

const Guest* findGuest(const DaySession& s, Id id) { return findGuest(const_cast<DaySession&>(s), id); }

RoomState* findRoomState(DaySession& s, std::string_view id) {
  // An empty id means no room, so a guest without a room never matches an open room.
  if (id.empty()) return nullptr;
  // Ids held by the day are views into the room table, so the same pointer finds the room at once.
  for (auto& r : s.rooms) {
    if (r.id.data() == id.data()) return &r;
  }
  // A second pass compares the text, for ids that are not views into the room table.
  for (auto& r : s.rooms) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

const RoomState* findRoomState(const DaySession& s, std::string_view id) {
  return findRoomState(const_cast<DaySession&>(s), id);
}

RoomState* findRoomOf(DaySession& s, Guest& g) {
  RoomState* r = findRoomState(s, g.room);
  // Stores the position for roomOf's fast path. It is -1 when the room is not open, so the next
  // call comes back here.
  g.roomIndex = r ? static_cast<int>(r - s.rooms.data()) : -1;
  return r;
}

Group* findGroup(DaySession& s, Id id) {
  for (auto& g : s.groups) {
    if (g.id == id) return &g;
  }
  return nullptr;
}

std::size_t drawIndex(DaySession& s, std::size_t n) {
  // Takes floor(draw × n) capped at n − 1, so a draw that lands on n still picks the last entry;
  // for example, n = 4 and a draw of 0.6 give 2.
  return std::min(n - 1, static_cast<std::size_t>(std::floor(s.rng() * static_cast<double>(n))));
}

int stockOf(const GameSave& save, std::string_view item) {
  const auto it = save.stock.find(std::string(item));
  return it == save.stock.end() ? 0 : it->second;
}

// Only open rooms get a state in the session, so having one means being open.
bool isOpenRoom(const DaySession& s, std::string_view id) { return findRoomState(s, id) != nullptr; }


}  // namespace pirel
