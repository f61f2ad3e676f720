/*
 * Drops kNotes notes one at a time into two lanes at random gaps. step moves each falling note
 * down and marks it missed past kGone, and press hits the oldest falling note of its lane near the
 * line. The game ends once every note has appeared and none is still falling.
 */
#include "engine/arcade/rhythm.hpp"

#include <cmath>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeRhythmGame(std::uint32_t seed) { return std::make_unique<RhythmGame>(seed); }

bool RhythmGame::press(int lane) {
  if (grade() || (lane != Hot && lane != Cold)) return false;
  // Notes are scanned in order of appearance, so the oldest note in the window is hit first.
  for (int k = 0; k < appeared; ++k) {
    Note& n = notes[static_cast<std::size_t>(k)];
    if (n.state != NoteState::Falling || n.lane != lane || std::abs(n.y - kLine) > kWindow) continue;
    n.state = NoteState::Hit;
    ++hits;
    ArcadeCue& c = cue("coin", hits % 8);
    c.at = lane;
    c.vibrate = {8};
    return true;
  }
  // A press with nothing on the line still counts as taken: it is a miss the player hears.
  cue("bad").at = lane;
  return true;
}

void RhythmGame::step(double dt, double) {
  bool falling = false;
  for (int k = 0; k < appeared; ++k) {
    Note& n = notes[static_cast<std::size_t>(k)];
    if (n.state != NoteState::Falling) continue;
    n.y += kFallSpeed * dt;
    if (n.y > kGone) n.state = NoteState::Missed;
    else falling = true;
  }
  if (appeared < kNotes) {
    nextIn -= dt;
    if (nextIn <= 0) {
      // The note is due a little before this step ended; it has fallen for the overshoot already.
      Note& n = notes[static_cast<std::size_t>(appeared++)];
      n.lane = rng.below(2);
      // If the step overshot the due time by 0.01 s, the note starts at y = 0.01 × kFallSpeed
      // rather than 0.
      n.y = -nextIn * kFallSpeed;
      falling = true;
      if (appeared < kNotes) nextIn += kGapBase + kGapSpread * rng.uniform();
    }
    // Returning here keeps the game from finishing before the last note has appeared.
    return;
  }
  if (!falling) finish(starGrade(hits, *findArcadeGame("rhythm")));
}

bool RhythmGame::onInput(std::string_view what, int i, double, double) { return what == "press" && press(i); }

nlohmann::json RhythmGame::view() const {
  nlohmann::json falling = nlohmann::json::array();
  for (int k = 0; k < appeared; ++k) {
    const Note& n = notes[static_cast<std::size_t>(k)];
    if (n.state == NoteState::Falling) falling.push_back({{"i", k}, {"lane", n.lane}, {"y", n.y}});
  }
  return {{"hits", hits}, {"total", kNotes}, {"appeared", appeared}, {"notes", std::move(falling)}, {"line", kLine}};
}

}  // namespace pirel
