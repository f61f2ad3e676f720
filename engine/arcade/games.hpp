#pragma once
// The makers of the frame games, one per game file (engine/arcade/<id>.cpp), in table order.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/arcade/model.hpp"

namespace pirel {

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

struct ArcadeMaker {
  std::string_view id;
  std::unique_ptr<ArcadeModel> (*make)(std::uint32_t seed);
};

inline constexpr std::array<ArcadeMaker, 12> kArcadeMakers{{
    {"peel", makePeelGame},     {"match", makeMatchGame}, {"locker", makeLockerGame}, {"order", makeOrderGame},
    {"rhythm", makeRhythmGame}, {"catch", makeCatchGame}, {"whack", makeWhackGame},   {"swipe", makeSwipeGame},
    {"stack", makeStackGame},   {"ice", makeIceGame},     {"guide", makeGuideGame},   {"pressure", makePressureGame},
}};

}  // namespace pirel
