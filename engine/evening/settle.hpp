#pragma once
// The end-of-day settlement: folds a finished day into the record in one fixed order and returns
// everything the day report and the evening chain show. Pure: the caller saves the record, plays
// the sounds and shows the dialogs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/day/session.hpp"
#include "engine/day/upkeep.hpp"
#include "engine/evening/costs.hpp"
#include "engine/meta/clock.hpp"
#include "engine/meta/collections.hpp"
#include "engine/meta/league.hpp"
#include "engine/meta/rival.hpp"
#include "engine/record/game_save.hpp"
#include "engine/story/regulars.hpp"
#include "engine/story/story.hpp"

namespace pirel {

inline constexpr int kSpinsMax = 5;
inline constexpr double kBoilerCarry = 18;
inline constexpr std::int64_t kFirstTypeMoney = 5000;
inline constexpr std::int64_t kFirstGoldTypeMoney = 20000;
inline constexpr std::int64_t kFirstNationMoney = 10000;
inline constexpr std::int64_t kHellReward = 300000;      // x grade now, doubled on 3 stars
inline constexpr std::int64_t kExposeFee = 150000;       // x grade now

struct ExposeRecord {
  int trust = 0;    // trust lost
  int members = 0;  // members lost
  std::int64_t fee = 0;
  bool operator==(const ExposeRecord&) const = default;
};

struct DayReport {
  int day = 0;                 // the business day settled
  int storyBefore = 0;
  std::int64_t moneyBefore = 0;
  bool quit = false;
  bool tutorial = false;
  int stars = 0;
  int guests = 0;             // served today
  int left = 0;               // left upset
  std::int64_t revenue = 0;
  double mood = 0;            // average mood of the departed guests, 0 without any
  DayCosts costs;
  std::int64_t profit = 0;
  int trustDelta = 0;
  bool goalMet = false;
  MemberSettlement members;
  bool hellDay = false;
  std::int64_t hellReward = 0;  // 0 when the hell day was not won
  std::optional<LeagueDayResult> league;
  bool newBest = false;
  std::vector<std::string_view> burnouts;
  std::vector<std::string_view> levelUps;
  std::vector<std::string> newRegistrations;  // guest types (gold_<type> for golden ones)
  std::vector<std::string_view> newStamps;    // nations
  std::int64_t collectionMoney = 0;           // paid for new guest types, milestones and stamps
  std::vector<EpisodeUnlock> episodes;
  std::optional<RivalWeekResult> rival;
  StoryAdvance story;
  int newCard = 0;
  std::int64_t freeReward = 0;  // free-play goal reward, 0 when none
  std::optional<HygieneResult> hygiene;
  std::optional<ExposeRecord> expose;
  std::vector<std::string_view> achievements;  // unlocked by the settlement itself
  bool flashAll = false;      // the report row awards `flash_all`
  bool guest1997Due = false;  // the easter egg fires shortly after the report opens
};

// Settles the finished day into the record.
DayReport settleDay(GameSave& save, const DaySession& s, const Clock& clock);

// The grade-up: when the grade of the current trust is above the saved one, the saved grade takes it
// (it never falls) and 20000 x the new grade is paid, once however many grades were jumped. Returns
// the new grade, or nothing when the grade did not rise (so a second call pays nothing).
inline constexpr std::int64_t kGradeUpReward = 20000;  // x the new grade
std::optional<int> payGradeUp(GameSave& save);

// The report's and the evening chain's own record changes, after the dialogs: `flash_all` when the
// report awarded it, the grade-up reward when the grade rose past the announced one, and the
// achievement sweep. Returns what it did.
struct EveningClose {
  std::optional<int> gradeUp;  // the new grade, paid 20000 x grade
  std::vector<std::string_view> achievements;
};
EveningClose closeEvening(GameSave& save, const DayReport& report);

}  // namespace pirel
