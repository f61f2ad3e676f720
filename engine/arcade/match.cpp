/*
 * Runs a memory game on a shuffled table of guest cards. press turns cards up as first and second,
 * and the second card starts a compare countdown. step judges the pair once that countdown lapses,
 * keeping a match or turning both cards down. Presses are refused while a pair waits.
 */
#include "engine/arcade/match.hpp"

#include <vector>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"
#include "engine/content/guests.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeMatchGame(std::uint32_t seed) { return std::make_unique<MatchGame>(seed); }

MatchGame::MatchGame(std::uint32_t seed) : ArcadeModel(seed) {
  std::vector<int> deck;
  deck.reserve(kCards);
  // Deals the types round-robin, so card k gets type k mod the catalogue size, before the shuffle
  // mixes them.
  for (int k = 0; k < kCards; ++k) deck.push_back(k % static_cast<int>(kGuestTypes.size()));
  rng.shuffle(deck);
  for (int k = 0; k < kCards; ++k) cards[static_cast<std::size_t>(k)].type = deck[static_cast<std::size_t>(k)];
}

bool MatchGame::press(int i) {
  if (grade() || i < 0 || i >= kCards || second >= 0) return false;
  Card& c = cards[static_cast<std::size_t>(i)];
  // An up card is refused, which also stops the first card being picked again as its own pair and
  // found cards being pressed.
  if (c.up) return false;
  c.up = true;
  cue("tap").at = i;
  if (first < 0) {
    first = i;
    return true;
  }
  second = i;
  ++attempts;
  compareLeft = kCompareSeconds;
  return true;
}

void MatchGame::judge() {
  Card& a = cards[static_cast<std::size_t>(first)];
  Card& b = cards[static_cast<std::size_t>(second)];
  if (a.type == b.type) {
    a.found = b.found = true;
    ++pairs;
    ArcadeCue& ca = cue("coin", pairs);
    ca.fx = "sparkle";
    ca.count = 6;
    ca.at = first;
    // A second, soundless cue puts the same sparkles on the other card.
    ArcadeCue& cb = cue("");
    cb.fx = "sparkle";
    cb.count = 6;
    cb.at = second;
  } else {
    a.up = b.up = false;
  }
  first = second = -1;
}

void MatchGame::step(double dt, double left) {
  if (second >= 0) {
    compareLeft -= dt;
    // Judging before the end check lets a pair completed in the final frame still count.
    if (compareLeft <= 0) judge();
  }
  // Six pairs end the game although thirteen lie on the table.
  if (pairs >= kMatchPairs || left <= 0) finish(matchGrade(pairs, attempts));
}

bool MatchGame::onInput(std::string_view what, int i, double, double) { return what == "press" && press(i); }

nlohmann::json MatchGame::view() const {
  nlohmann::json list = nlohmann::json::array();
  for (const Card& c : cards) {
    list.push_back({{"type", kGuestTypes[static_cast<std::size_t>(c.type)].id}, {"up", c.up}, {"found", c.found}});
  }
  return {{"cards", std::move(list)}, {"columns", kColumns}, {"pairs", pairs}, {"need", kMatchPairs},
          {"attempts", attempts}, {"busy", second >= 0}};
}

}  // namespace pirel
