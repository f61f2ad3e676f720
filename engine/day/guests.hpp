#pragma once
// The life of a guest: arrival, room choice, walking, queueing, staying, asking and being served,
// storming out, and going home with everything the visit is worth.
#include <string_view>
#include <vector>

#include "engine/day/session.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

struct SpawnOptions {
  Id grp = 0;                // group member
  std::string_view nat;      // nation of a foreign tour member
};

// A new guest arrives. The reference is valid until the next guest arrives.
Guest& spawnGuest(GameSave& save, DaySession& s, std::string_view type, const SpawnOptions& options = {});
std::vector<std::string_view> chooseDesires(DaySession& s, const GuestType& type, bool inGroup);
// Serves the guest's request; auto is true when staff, a part-timer or a skill serves.
bool serve(GameSave& save, DaySession& s, Id guestId, bool autoAct);
void leaveAngry(DaySession& s, Guest& g);
void moveOn(DaySession& s, Guest& g);
void leaveRoom(DaySession& s, Guest& g);
// The guests' share of the day step: every guest not gone home, in list order.
void updateGuests(GameSave& save, DaySession& s, double dt, double hour);
// The guest leaves the bathhouse: the visit is settled.
void goHome(GameSave& save, DaySession& s, Guest& g);
int reviewStars(double mood);

}  // namespace pirel
