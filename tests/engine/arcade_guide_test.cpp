// Guide the Guest: the rooms offered each turn, picks and running out of time, and the grade.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/arcade/guide.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/rooms.hpp"

namespace pirel {
namespace {

// 10 ms frames while the pause lasts and no grade is out, capped at one second.
void untilNextTurn(GuideGame& g) {
  for (int k = 0; k < 100 && g.phase == GuideGame::Phase::Pause && !g.grade(); ++k) g.frame(0.01, 0);
}

// Steps until time runs out on the turn; the cap only guards against a turn that never closes.
void timeOut(GuideGame& g) {
  for (int k = 0; k < 1000 && g.phase == GuideGame::Phase::Pick; ++k) g.frame(0.05, 0);
}

TEST(ArcadeGuide, OffersOneOfTheTwoFavouritesAndTwoRoomsTheGuestDoesNotWant) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    GuideGame g(seed);
    for (int t = 0; t < GuideGame::kTurns; ++t) {
      const nlohmann::json v = g.view();
      const GuestType& guest = *findGuestType(v["guest"].get<std::string>());
      const auto& shown = v["rooms"];
      std::set<std::string> distinct;
      for (int k = 0; k < 3; ++k) {
        const std::string room = shown[static_cast<std::size_t>(k)];
        distinct.insert(room);
        ASSERT_NE(findRoom(room), nullptr) << room;
        // rank is the room's place in the guest's list, or the list's size when the guest does not
        // list it at all.
        const auto rank = std::find(guest.rooms.begin(), guest.rooms.end(), room) - guest.rooms.begin();
        // The right room must be one of the guest's first two; the other two must be absent from
        // the list.
        if (k == g.answer) {
          EXPECT_LT(rank, 2) << guest.id << " " << room;
        } else {
          EXPECT_EQ(rank, static_cast<long>(guest.rooms.size())) << guest.id << " " << room;
        }
      }
      EXPECT_EQ(distinct.size(), 3u);
      // The view counts turns from 1 while g.turn starts at 0.
      EXPECT_EQ(v["turn"], t + 1);
      EXPECT_EQ(v["answer"], -1) << "the answer is told only once the turn closes";
      // Picking closes the turn so untilNextTurn can reach the next one.
      g.pick(g.answer);
      untilNextTurn(g);
    }
  }
}

TEST(ArcadeGuide, ARightPickSparklesAndAWrongOneBuzzes) {
  GuideGame g(4);
  g.frame(0.05, 0);
  ASSERT_TRUE(g.pick(g.answer));
  EXPECT_FALSE(g.pick(g.answer)) << "one pick a turn";
  auto cues = g.takeCues();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].sound, "coin");
  EXPECT_EQ(cues[0].level, 1);
  EXPECT_EQ(cues[0].fx, "sparkle");
  EXPECT_EQ(cues[0].count, 6);
  EXPECT_EQ(cues[0].at, g.answer);
  EXPECT_EQ(g.view()["picked"], g.answer);
  EXPECT_EQ(g.view()["answer"], g.answer);

  untilNextTurn(g);
  // Adding 1 modulo 3 always lands on one of the other two rooms.
  const int wrong = (g.answer + 1) % 3;
  ASSERT_TRUE(g.pick(wrong));
  cues = g.takeCues();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].sound, "bad");
  EXPECT_EQ(cues[0].at, wrong);
  EXPECT_EQ(g.points, 1);
  // Index 3 is past the three rooms offered.
  EXPECT_FALSE(g.pick(3));
}

// The next guest comes 350 ms after a pick but only 200 ms after time runs out.
TEST(ArcadeGuide, TheTurnBarRunsOutAfterFourAndAHalfSeconds) {
  GuideGame g(15);
  double last = 1.0;
  // share is the part of the turn left and falls every frame: 89 frames are 4.45 s, a 40 ms frame
  // reaches 4.49 s still picking, and 20 ms more passes 4.5 s.
  for (int k = 0; k < 89; ++k) {
    g.frame(0.05, 0);
    const double share = g.view()["share"];
    EXPECT_LT(share, last);
    last = share;
  }
  g.frame(0.04, 0);
  EXPECT_EQ(g.phase, GuideGame::Phase::Pick);
  // Drops earlier cues so only the time-out cue is counted.
  g.takeCues();
  g.frame(0.02, 0);
  EXPECT_EQ(g.phase, GuideGame::Phase::Pause);
  const auto cues = g.takeCues();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].sound, "bad");
  EXPECT_EQ(g.view()["share"], 0.0);
  EXPECT_FALSE(g.pick(g.answer)) << "too late";
  // 19 frames make 0.19 s; 11 ms more passes the 200 ms wait after a time-out.
  for (int k = 0; k < 19; ++k) g.frame(0.01, 0);
  EXPECT_EQ(g.turn, 0);
  g.frame(0.011, 0);
  EXPECT_EQ(g.turn, 1);

  g.pick(0);
  // After a pick the wait is 350 ms: 0.34 s still waits, 0.351 s does not.
  for (int k = 0; k < 34; ++k) g.frame(0.01, 0);
  EXPECT_EQ(g.turn, 1);
  g.frame(0.011, 0);
  EXPECT_EQ(g.turn, 2);
}

TEST(ArcadeGuide, GradesTheRightRoomsOfTen) {
  // Right rooms of ten: 0 to 4 grade 0, 5 to 7 grade 1, 8 or 9 grade 2, 10 grade 3; wrong picks
  // and time-outs both score nothing.
  struct Case { int right, wrong; int grade; } cases[] = {{0, 0, 0}, {4, 6, 0}, {5, 0, 1}, {7, 3, 1}, {8, 2, 2}, {9, 0, 2}, {10, 0, 3}};
  for (const Case& c : cases) {
    GuideGame g(40);
    for (int t = 0; t < GuideGame::kTurns; ++t) {
      EXPECT_FALSE(g.grade());
      if (t < c.right) {
        g.pick(g.answer);
      } else if (t < c.right + c.wrong) {
        // Adding 2 modulo 3 picks a room other than the answer.
        g.pick((g.answer + 2) % 3);
      } else {
        timeOut(g);
      }
      untilNextTurn(g);
    }
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(g.points, c.right);
    EXPECT_EQ(*g.grade(), c.grade) << c.right;
  }
}

TEST(ArcadeGuide, SameSeedAndInputsPlayTheSameGame) {
  auto play = [](std::uint32_t seed) {
    GuideGame g(seed);
    nlohmann::json seen = nlohmann::json::array();
    for (int t = 0; t < GuideGame::kTurns; ++t) {
      seen.push_back(g.view());
      // t % 3 may be right or wrong; both runs just need the same picks.
      g.pick(t % 3);
      untilNextTurn(g);
    }
    return seen;
  };
  EXPECT_EQ(play(9), play(9));
  EXPECT_NE(play(9), play(10));
}

}  // namespace
}  // namespace pirel
