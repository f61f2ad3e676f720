#pragma once
// Values derived from the record whenever they are needed. Pure functions; nothing is cached, so a
// change to the record takes effect at once.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/guests.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

inline constexpr std::array<int, 5> kGradeThresholds{0, 200, 900, 2600, 6000};
inline constexpr int kBurnoutDays = 2;
inline constexpr int kStrikeMinStory = 6;
inline constexpr int kStrikeCooldown = 14;
inline constexpr int kPartyEvery = 3;
inline constexpr double kOfflineHoursMax = 8;

int gradeOf(std::int64_t trust);
int gradeOf(const GameSave& save);

int stockCap(const GameSave& save);
// Raises the item's stock by n, never past the cap, and never lowers a stock already above it.
void addStock(GameSave& save, std::string_view item, int n);
// How many more of an item the stock takes before its cap (0 when full or over).
int stockRoom(const GameSave& save, std::string_view item);

int upLevel(const GameSave& save, std::string_view upgrade);
int roomLevel(const GameSave& save, std::string_view room);  // 0 when the room is not open
bool roomOpen(const GameSave& save, std::string_view room);

int decorationCount(const GameSave& save);
int decorScore(const GameSave& save);
double roomDecorBonus(const GameSave& save, std::string_view room);
int roomPlaces(const GameSave& save, std::string_view room);
std::int64_t vendingRate(const GameSave& save);

bool staffJoined(const GameSave& save, std::string_view staff);
int staffLevel(int xp);
int staffLevelOf(const GameSave& save, std::string_view staff);
int albaLevel(int xp);
bool hasAlba(const GameSave& save, std::string_view role);
bool hasPerk(const GameSave& save, std::string_view perk);
int pendingPerkLevel(const GameSave& save, std::string_view staff);
bool staffOnDuty(const GameSave& save, std::string_view staff);
bool burntOut(const GameSave& save, std::string_view staff);
// Joined and on duty: the condition of every "while X works" effect.
bool staffWorks(const GameSave& save, std::string_view staff);
int outfitWearers(const GameSave& save, std::string_view outfit);
double workSpeed(const GameSave& save, std::string_view staff, std::string_view weather);
bool striking(const GameSave& save, std::string_view staff);
double effort(const GameSave& save, std::string_view staff);
std::vector<std::string> tiredStaff(const GameSave& save);
bool strikeDue(const GameSave& save);
std::int64_t strikeBonusCost(const GameSave& save, std::span<const std::string> staff);
bool partyReady(const GameSave& save);
std::int64_t partyCost(const GameSave& save);
double reviewAverage(const GameSave& save);
int passportCount(const GameSave& save);

// End-of-day fatigue for one joined staff member; returns true when they burn out.
bool dayFatigue(GameSave& save, std::string_view staff);

// Hygiene counts from story index 3 on, once the first-day guide has been seen.
bool hygieneActive(const GameSave& save);

// The weekday theme-day row of the record's day, or nullptr before its story.
const ThemeDay* themeDay(const GameSave& save);

// Item availability by the catalogue's rule; `tags` are the day's season tags.
bool itemAvailable(const GameSave& save, std::string_view item, std::span<const std::string> tags);

}  // namespace pirel
