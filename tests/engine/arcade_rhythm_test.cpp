/*
 * Checks the two-lane rhythm game: notes appear over time, fall at kFallSpeed, and are graded once
 * the last one has fallen past kGone. A press in a lane hits a falling note of that lane only
 * inside a window around the line; otherwise it plays "bad" and leaves the note falling. Several
 * tests place notes by hand through `appeared` and `notes` to test the window without waiting for
 * them to fall.
 */
#include <gtest/gtest.h>

#include "engine/arcade/rhythm.hpp"

namespace pirel {
namespace {

// 10 ms frames, so each falling note moves only a little between frames and can be pressed while
// still inside the hit window.
constexpr double kFrame = 0.01;

using Note = RhythmGame::Note;
using NoteState = RhythmGame::NoteState;

// Plays a whole game in 10 ms frames, pressing a note's lane the frame it reaches the line until
// `want` notes are hit. Returns the frames played.
int playHitting(RhythmGame& g, int want) {
  // The 5000-frame cap (50 s) keeps the loop finite even if the game never grades.
  int frames = 0;
  while (!g.grade() && frames < 5000) {
    g.frame(kFrame, 0);
    ++frames;
    // Presses come after each frame, on every note that has reached the line. Once `hits` reaches
    // `want`, pressing stops, and every later note is left to be missed.
    for (int k = 0; k < g.appeared && g.hits < want; ++k) {
      const Note& n = g.notes[static_cast<std::size_t>(k)];
      if (n.state == NoteState::Falling && n.y >= RhythmGame::kLine) g.press(n.lane);
    }
  }
  return frames;
}

TEST(ArcadeRhythm, GradesTheNotesHitOfTwenty) {
  // Grades from hits out of twenty: 0–7 give 0, 8–13 give 1, 14–17 give 2, and 18–20 give 3.
  struct Case { int hits, grade; } cases[] = {{0, 0}, {7, 0}, {8, 1}, {13, 1}, {14, 2}, {17, 2}, {18, 3}, {20, 3}};
  for (const Case& c : cases) {
    RhythmGame g(11);
    playHitting(g, c.hits);
    ASSERT_TRUE(g.grade()) << c.hits;
    EXPECT_EQ(g.hits, c.hits);
    EXPECT_EQ(*g.grade(), c.grade) << c.hits;
    EXPECT_EQ(g.appeared, RhythmGame::kNotes);
  }
}

TEST(ArcadeRhythm, NotesComeAtTheirPaceAndTheGameEndsWhenTheLastIsGone) {
  RhythmGame g(5);
  std::vector<double> born;
  int frames = 0;
  while (!g.grade() && frames < 5000) {
    const int before = g.appeared;
    g.frame(kFrame, 0);
    ++frames;
    // The birth time is the frame's end time minus the distance the new note has already fallen (y
    // / kFallSpeed). This removes the 10 ms frame quantization from the measured spacing.
    if (g.appeared > before) born.push_back(frames * kFrame - g.notes[static_cast<std::size_t>(before)].y / RhythmGame::kFallSpeed);
  }
  ASSERT_EQ(born.size(), 20u);
  EXPECT_NEAR(born[0], 0.4, 1e-9);
  int hot = 0;
  for (std::size_t k = 1; k < born.size(); ++k) {
    // Consecutive notes start at least 0.45 s apart and less than 0.85 s apart.
    EXPECT_GE(born[k] - born[k - 1], 0.45 - 1e-9) << k;
    EXPECT_LT(born[k] - born[k - 1], 0.85) << k;
  }
  for (const Note& n : g.notes) {
    EXPECT_EQ(n.state, NoteState::Missed);
    // Both lanes get notes: some, but not all twenty, fall in the Hot lane.
    hot += n.lane == RhythmGame::Hot;
  }
  EXPECT_GT(hot, 0);
  EXPECT_LT(hot, 20);
  // The last note falls from the top to past 1.05 of the lane before the game is graded.
  EXPECT_NEAR(frames * kFrame - born.back(), RhythmGame::kGone / RhythmGame::kFallSpeed, 2 * kFrame);
  EXPECT_EQ(*g.grade(), 0);
}

TEST(ArcadeRhythm, APressHitsOnlyNearTheLineInItsOwnLane) {
  // Hits at 0.765 and 0.935 and misses at 0.755 and 0.945 bracket the window's edges. A press in
  // the other lane, or a press far above the line, misses.
  struct Case { double y; int lane, press; bool hit; } cases[] = {
      {0.85, 0, 0, true},   {0.765, 0, 0, true},  {0.935, 1, 1, true}, {0.755, 0, 0, false},
      {0.945, 1, 1, false}, {0.85, 0, 1, false},  {0.2, 1, 1, false},
  };
  for (const Case& c : cases) {
    RhythmGame g(1);
    g.appeared = 1;
    g.notes[0] = Note{.lane = c.lane, .y = c.y};
    // A miss still returns true and plays "bad" at the pressed lane.
    EXPECT_TRUE(g.press(c.press));
    const auto cues = g.takeCues();
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].at, c.press);
    EXPECT_EQ(cues[0].sound, c.hit ? "coin" : "bad") << c.y;
    EXPECT_EQ(g.hits, c.hit ? 1 : 0) << c.y;
    EXPECT_EQ(g.notes[0].state, c.hit ? NoteState::Hit : NoteState::Falling) << c.y;
    if (c.hit) {
      EXPECT_EQ(cues[0].vibrate, std::vector<int>{8});
    }
  }
  // With untouched notes, lanes outside 0..1 are refused and queue no cue.
  RhythmGame g(1);
  EXPECT_FALSE(g.press(2));
  EXPECT_FALSE(g.input("press", -1));
  EXPECT_TRUE(g.cues().empty());
}

TEST(ArcadeRhythm, TwoNotesOnTheLineAreHitInTurnAndTheCoinClimbsByEight) {
  RhythmGame g(1);
  g.appeared = 3;
  g.notes[0] = Note{.lane = 1, .y = 0.90};
  g.notes[1] = Note{.lane = 0, .y = 0.86};
  g.notes[2] = Note{.lane = 1, .y = 0.80};
  g.hits = 6;
  // The first press takes notes[0], the second takes notes[2], and the third finds no lane-1 note
  // left in reach, so it plays "bad". notes[1], in lane 0, is never touched.
  g.press(1);
  g.press(1);
  g.press(1);
  EXPECT_EQ(g.notes[0].state, NoteState::Hit);
  EXPECT_EQ(g.notes[1].state, NoteState::Falling);
  EXPECT_EQ(g.notes[2].state, NoteState::Hit);
  const auto cues = g.takeCues();
  ASSERT_EQ(cues.size(), 3u);
  // Starting from 6 hits, the seventh hit's coin is level 7 and the eighth's is level 0, matching
  // hits modulo 8.
  EXPECT_EQ(cues[0].level, 7);
  EXPECT_EQ(cues[1].level, 0);  // the eighth hit starts the scale again
  EXPECT_EQ(cues[2].sound, "bad");
  // Only falling notes are drawn.
  const auto v = g.view();
  ASSERT_EQ(v["notes"].size(), 1u);
  // "i" is the note's index in `notes`, so the one drawn is notes[1].
  EXPECT_EQ(v["notes"][0]["i"], 1);
  EXPECT_EQ(v["hits"], 8);
}

TEST(ArcadeRhythm, TheSameSeedAndPressesPlayTheSameGame) {
  auto play = [](std::uint32_t seed) {
    RhythmGame g(seed);
    for (int k = 0; k < 600; ++k) {
      g.frame(kFrame, 0);
      // Presses every 37 frames, alternating lanes 0 and 1.
      if (k % 37 == 0) g.input("press", (k / 37) % 2);
    }
    return g.view();
  };
  EXPECT_EQ(play(42), play(42));
  EXPECT_NE(play(42), play(43));
}

}  // namespace
}  // namespace pirel
