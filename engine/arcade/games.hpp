/*
 * Declares one maker per game and pairs each with its string id in kArcadeMakers, so a game can be
 * built from its id and a seed. The ids are the same strings the games pass to findArcadeGame when
 * grading.
 */
#pragma once
// The makers of the frame games, one per game file (engine/arcade/<id>.cpp), in table order.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/arcade/model.hpp"

namespace pirel {

// Each maker builds its game with the given seed and hands it over as an ArcadeModel. The makers
// shown call make_unique on the game's class.
std::unique_ptr<ArcadeModel> makePeelGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeMatchGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeLockerGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeOrderGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeRhythmGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeCatchGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeWhackGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeSwipeGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeStackGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeIceGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeGuideGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makePressureGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeCharcoalGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeSoupGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeCountGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeScrubGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeBilliardsGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makePongGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeSingGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeRoachGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeTempGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeBakeGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeDodgeGame(std::uint32_t seed);
std::unique_ptr<ArcadeModel> makeQuizGame(std::uint32_t seed);

// An id and a plain function pointer, so the whole table can be a constexpr array.
struct ArcadeMaker {
  std::string_view id;
  std::unique_ptr<ArcadeModel> (*make)(std::uint32_t seed);
};

// The declared size must match the list. With fewer entries, the trailing ones would be
// value-initialised with an empty id and a null make. Adding a game means declaring its maker
// above, adding an entry here and raising the 24.
inline constexpr std::array<ArcadeMaker, 24> kArcadeMakers{{
    {"peel", makePeelGame},     {"match", makeMatchGame}, {"locker", makeLockerGame}, {"order", makeOrderGame},
    {"rhythm", makeRhythmGame}, {"catch", makeCatchGame}, {"whack", makeWhackGame},   {"swipe", makeSwipeGame},
    {"stack", makeStackGame},   {"ice", makeIceGame},     {"guide", makeGuideGame},   {"pressure", makePressureGame},
    {"charcoal", makeCharcoalGame}, {"soup", makeSoupGame},   {"count", makeCountGame},   {"scrub", makeScrubGame},
    {"billiards", makeBilliardsGame}, {"pong", makePongGame},  {"sing", makeSingGame},     {"roach", makeRoachGame},
    {"temp", makeTempGame},         {"bake", makeBakeGame},     {"dodge", makeDodgeGame},   {"quiz", makeQuizGame},
}};

}  // namespace pirel
