#pragma once
// What the figures of a day say: the bark groups with their number of lines (texts
// bark.<group>.<i>), and which of them fit what the day shows, so that the boiler man never praises
// a boiler that has stopped.
#include <array>
#include <string>
#include <string_view>

#include "engine/day/session.hpp"

namespace pirel {

struct BarkGroup {
  std::string_view id;
  int lines;
};

// clang-format off
inline constexpr std::array<BarkGroup, 45> kBarkGroups{{
    {"enter", 6},    {"hot", 4},        {"cold", 4},        {"sauna", 4},    {"ice", 3},      {"diner", 4},
    {"rest", 4},     {"kids", 3},       {"couple", 4},      {"vip", 4},      {"tourist", 4},  {"thanks", 6},
    {"angry", 4},    {"wait", 3},       {"dirty", 3},       {"tooHot", 3},   {"tooCold", 3},  {"bye", 4},
    {"taesik", 4},   {"taesikJob", 3},  {"taesikBroken", 2}, {"bokhee", 4},  {"bokheeJob", 3}, {"foreign", 6},
    {"sora", 4},     {"soraJob", 3},    {"player", 4},      {"playerFever", 2}, {"chat", 8},  {"reply", 6},
    {"local", 6},    {"karaoke", 4},    {"massage", 4},     {"theater", 4},  {"pc", 4},       {"gym", 4},
    {"arcade", 4},   {"game", 4},       {"nail", 3},        {"pool", 3},     {"skyspa", 4},   {"scrub", 3},
    {"alba", 4},     {"albaJob", 3},    {"delivery", 4},
}};
// clang-format on

// The group's number of lines; 0 for a group not in the table.
int barkLines(std::string_view group);

// What the speakers can see of the day when they talk.
struct BarkFacts {
  bool boilerBroken = false;
  bool boilerLow = false;  // running, but low enough that the boiler button shows it
};
BarkFacts barkFacts(const DaySession& s);

// The text key of a line of `group` that fits the facts, chosen by `draw` (uniform in [0, 1))
// among the lines that fit; empty for a group not in the table or when no line fits (then nothing
// is said). While the boiler is broken Taesik's idle talk is his `taesikBroken` lines; his lines
// that praise the boiler are said only while it runs and is not low.
std::string barkKey(std::string_view group, const BarkFacts& facts, double draw);

}  // namespace pirel
