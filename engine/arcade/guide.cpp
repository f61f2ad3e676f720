/*
 * Ten timed turns of sending a guest to a room. startTurn draws a guest, takes one of its first
 * two listed rooms as the answer, and adds two rooms it does not list at all, shuffled into three
 * choices. pick scores or not and starts a pause. step times the turn out after 4.5 s, waits out
 * the pause, and opens the next turn or grades after the tenth.
 */
#include "engine/arcade/guide.hpp"

#include <algorithm>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/rooms.hpp"

namespace pirel {

namespace {

// Returns the position of the room with this id in kRooms, or -1 when no room has it.
int roomIndex(std::string_view id) {
  for (std::size_t k = 0; k < kRooms.size(); ++k) {
    if (kRooms[k].id == id) return static_cast<int>(k);
  }
  return -1;
}

}  // namespace

std::unique_ptr<ArcadeModel> makeGuideGame(std::uint32_t seed) { return std::make_unique<GuideGame>(seed); }

GuideGame::GuideGame(std::uint32_t seed) : ArcadeModel(seed) {
  pool_.reserve(kRooms.size());
  startTurn();
}

void GuideGame::startTurn() {
  guest = rng.below(static_cast<int>(kGuestTypes.size()));
  const GuestType& g = kGuestTypes[static_cast<std::size_t>(guest)];
  const int right = roomIndex(g.rooms[static_cast<std::size_t>(rng.below(2))]);
  // Wrong rooms are ones the guest does not want at all, not merely its third choice.
  pool_.clear();
  for (std::size_t k = 0; k < kRooms.size(); ++k) {
    if (std::find(g.rooms.begin(), g.rooms.end(), kRooms[k].id) == g.rooms.end()) pool_.push_back(static_cast<int>(k));
  }
  rng.shuffle(pool_);
  // Needs at least two catalogue rooms outside the guest's list, since pool_[0] and pool_[1] are
  // read.
  std::vector<int> shown{right, pool_[0], pool_[1]};
  rng.shuffle(shown);
  std::copy(shown.begin(), shown.end(), rooms.begin());
  answer = static_cast<int>(std::find(rooms.begin(), rooms.end(), right) - rooms.begin());
  phase = Phase::Pick;
  picked = -1;
  clock = 0;
}

bool GuideGame::pick(int i) {
  if (grade() || phase != Phase::Pick || i < 0 || i >= kChoices) return false;
  picked = i;
  if (i == answer) {
    ++points;
    ArcadeCue& c = cue("coin", points);
    c.fx = "sparkle";
    c.count = 6;
    c.at = i;
  } else {
    cue("bad").at = i;
  }
  phase = Phase::Pause;
  clock = kPickPause;
  return true;
}

void GuideGame::step(double dt, double) {
  if (phase == Phase::Pick) {
    clock += dt;
    // A late turn gives a bad cue, picked stays -1, and the shorter pause follows.
    if (clock >= kTurnSeconds) {
      cue("bad");
      phase = Phase::Pause;
      clock = kLatePause;
    }
    return;
  }
  clock -= dt;
  if (clock > 0) return;
  // turn counts finished turns. After the tenth it reaches 10 and the game ends without a new
  // turn.
  if (++turn == kTurns) {
    finish(starGrade(points, *findArcadeGame("guide")));
    return;
  }
  startTurn();
}

bool GuideGame::onInput(std::string_view what, int i, double, double) { return what == "press" && pick(i); }

nlohmann::json GuideGame::view() const {
  nlohmann::json ids = nlohmann::json::array();
  for (int r : rooms) ids.push_back(kRooms[static_cast<std::size_t>(r)].id);
  const bool open = phase == Phase::Pick;
  // turn is shown one-based and capped at 10 for the finished game. share at clock 1.8 s is 1 −
  // 1.8 / 4.5 = 0.6.
  return {{"guest", kGuestTypes[static_cast<std::size_t>(guest)].id},
          {"rooms", std::move(ids)},
          {"turn", std::min(turn + 1, kTurns)},
          {"turns", kTurns},
          {"points", points},
          {"open", open},
          // What the bar shows: the share of the turn's time left.
          {"share", open ? std::max(0.0, 1 - clock / kTurnSeconds) : 0.0},
          {"picked", picked},
          // The right room is told only once the turn is closed.
          {"answer", open ? -1 : answer}};
}

}  // namespace pirel
