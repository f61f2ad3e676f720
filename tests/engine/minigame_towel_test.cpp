/*
 * Tests the towel folding memory game. showNextSequence shows a sequence of arrows that grows by
 * one each round, beginInput opens input, and tapTowel checks each arrow against the sequence. A
 * wrong arrow ends the game. An eight-arrow secret is noticed in any phase and reported through
 * the out flag.
 */
#include <gtest/gtest.h>

#include "engine/day/minigames/towel.hpp"

using namespace pirel;

namespace {

// A Draw that always returns v, so each shown sequence is fixed.
Draw fixed(double v) {
  return [v] { return v; };
}

// Repeats the shown sequence; returns the last tap's result.
TowelTap repeat(TowelGame& g) {
  // Loops over a copy of g.seq, so a tap that changes the game does not change the arrows being
  // replayed.
  beginInput(g);
  bool secret = false;
  TowelTap last = TowelTap::Ignored;
  for (Arrow a : std::vector<Arrow>(g.seq)) last = tapTowel(g, a, secret);
  return last;
}

}  // namespace

// Sequences of 3, 4, 5 and 6 arrows. Each of the first three ends with SequenceDone and the last
// with AllDone, leaving the End phase, 16 towels and a full fold.
TEST(TowelGame, FlawlessPlayFoldsFourSequencesForSixteenTowels) {
  TowelGame g;
  const std::size_t lengths[] = {3, 4, 5, 6};
  for (int i = 0; i < 4; ++i) {
    showNextSequence(g, fixed(0.3));
    EXPECT_EQ(g.seq.size(), lengths[i]);
    EXPECT_EQ(g.phase, TowelPhase::Show);
    EXPECT_EQ(repeat(g), i < 3 ? TowelTap::SequenceDone : TowelTap::AllDone);
  }
  EXPECT_EQ(g.phase, TowelPhase::End);
  EXPECT_EQ(g.towels(), 16);
  EXPECT_DOUBLE_EQ(g.fold, 1.0);
}

TEST(TowelGame, AWrongArrowEndsTheGame) {
  TowelGame g;
  showNextSequence(g, fixed(0.0));  // up, up, up
  beginInput(g);
  bool secret = false;
  EXPECT_EQ(tapTowel(g, Arrow::Up, secret), TowelTap::Right);
  // After one correct arrow of the first three-arrow sequence, fold stands at a third of a third.
  EXPECT_NEAR(g.fold, (1.0 / 3) / 3, 1e-12);
  // A wrong arrow ends the game at once with no towels, and later taps are Ignored.
  EXPECT_EQ(tapTowel(g, Arrow::Left, secret), TowelTap::Wrong);
  EXPECT_EQ(g.phase, TowelPhase::End);
  EXPECT_EQ(g.towels(), 0);
  EXPECT_EQ(tapTowel(g, Arrow::Up, secret), TowelTap::Ignored);
}

// In the Idle, Show and End phases alike, the eight secret arrows set the out flag exactly once
// and leave g.secret true.
TEST(TowelGame, SecretSequenceWorksInAnyPhase) {
  const Arrow secretArrows[] = {Arrow::Up, Arrow::Up, Arrow::Down, Arrow::Down, Arrow::Left, Arrow::Right, Arrow::Left, Arrow::Right};
  for (TowelPhase phase : {TowelPhase::Idle, TowelPhase::Show, TowelPhase::End}) {
    TowelGame g;
    if (phase != TowelPhase::Idle) showNextSequence(g, fixed(0.0));
    g.phase = phase;
    bool secret = false;
    int found = 0;
    for (Arrow a : secretArrows) {
      tapTowel(g, a, secret);
      found += secret ? 1 : 0;
    }
    EXPECT_EQ(found, 1);
    EXPECT_TRUE(g.secret);
  }
  TowelGame g;
  bool secret = false;
  EXPECT_EQ(tapTowel(g, Arrow::Up, secret), TowelTap::Lit) << "before Start the pad only lights";
}
