#pragma once
// The story around the 28 story days: scene lines, ledger cards, the pure steps of the day start
// and the advance the settlement makes when a story goal is met.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/story_days.hpp"
#include "engine/record/game_save.hpp"
#include "engine/text/texts.hpp"

namespace pirel {

inline constexpr int kFreePlayStory = 28;
inline constexpr int kCardCount = 20;
// Reaching this story puts Sora on duty.
inline constexpr int kSoraJoinStory = 10;

// One scene line: the speaker and the text key; `face` overrides the speaker's portrait, and
// `nameKey` (a text key) or `name` (a literal name) the speaker's display name (the regulars'
// episodes use them).
struct SceneLine {
  std::string who;
  std::string key;
  std::string face;
  std::string nameKey;
  std::string name;
  bool operator==(const SceneLine&) const = default;
};

// The lines of story day s (text keys story.<s>.<i>); none in free play.
std::vector<SceneLine> storyLines(int story);
// The parameters of story day s's scene texts: {n} is the target of that day's goal as it stands
// for the record (storyGoal: eased after failed attempts) as a number text, a revenue as money, so
// the scene of a day played again asks for what its goal card shows. {name} (the owner) is left to
// the caller.
TextParams sceneParams(const TextState& texts, const GameSave& save, int story);
// Portrait of a speaker; empty for the narrator.
std::string_view speakerPortrait(std::string_view who);

struct LedgerCard {
  int n;
  std::string_view image;
  bool hidden;             // the easter-egg cards 17..20
  std::string_view source; // "story", "free" or the easter egg that gives it
};

//                                       n   image          hidden source
inline constexpr std::array<LedgerCard, kCardCount> kLedgerCards{{
    {.n = 1,  .image = "card_1",     .hidden = false, .source = "story"},
    {.n = 2,  .image = "card_2",     .hidden = false, .source = "story"},
    {.n = 3,  .image = "card_3",     .hidden = false, .source = "story"},
    {.n = 4,  .image = "card_4",     .hidden = false, .source = "story"},
    {.n = 5,  .image = "card_5",     .hidden = false, .source = "story"},
    {.n = 6,  .image = "card_6",     .hidden = false, .source = "story"},
    {.n = 7,  .image = "card_7",     .hidden = false, .source = "story"},
    {.n = 8,  .image = "card_8",     .hidden = false, .source = "story"},
    {.n = 9,  .image = "card_9",     .hidden = false, .source = "story"},
    {.n = 10, .image = "card_10",    .hidden = false, .source = "story"},
    {.n = 11, .image = "card_11",    .hidden = false, .source = "story"},
    {.n = 12, .image = "card_12",    .hidden = false, .source = "story"},
    {.n = 13, .image = "card_13",    .hidden = false, .source = "story"},
    {.n = 14, .image = "card_14",    .hidden = false, .source = "story"},
    {.n = 15, .image = "card_15",    .hidden = false, .source = "free"},
    {.n = 16, .image = "card_16",    .hidden = false, .source = "story"},
    {.n = 17, .image = "ee_cat",     .hidden = true,  .source = "cat"},
    {.n = 18, .image = "ee_goldegg", .hidden = true,  .source = "goldegg"},
    {.n = 19, .image = "ee_rainbow", .hidden = true,  .source = "rainbow"},
    {.n = 20, .image = "card_15",    .hidden = true,  .source = "guest1997"},
}};

const LedgerCard* findCard(int n);
bool hasCard(const GameSave& save, int n);
// Adds a card not yet held; false when already held or not a card.
bool addCard(GameSave& save, int n);

// Free play gives card 15 on a three-star day once the lifetime guests exceed this.
inline constexpr int kFreePlayCard = 15;
inline constexpr std::int64_t kFreePlayCardGuests = 1000;

// What a met (or failed) story goal did to the record.
struct StoryAdvance {
  bool storyDay = false;  // the day was a story day
  int newCard = 0;        // card added, 0 when none
  bool soraJoined = false;
  bool leagueUnlocked = false;
  bool membersUnlocked = false;
};

// The story advance of the settlement for the story index s0 the day was played at.
StoryAdvance advanceStory(GameSave& save, int s0, bool goalMet);

// --- Begin day: the pure steps, called by the app in this order. ---

// 1. Opens the rooms the story and direction unlock and takes burnt-out staff off duty.
void beginDayRooms(GameSave& save);
// 2. The bathhouse is closed by order: the closed day replaces the whole day.
bool closedDayDue(const GameSave& save);
// 3. Settles yesterday's missions and deals today's; returns the sum paid automatically.
std::int64_t beginDayMissions(GameSave& save);
// 4.1 The chapter whose cover is due (story 0, 7, 14, 21), unless `lastCoverStory` (the story
// whose cover this run already showed, -1 when none) says it was shown.
std::optional<int> coverDue(const GameSave& save, int lastCoverStory);
// 4.2 The scene of the story day: storyLines(save.story).
// 4.3/4.4 The choice asked before the day: "dir" or "end", when not yet made.
std::optional<std::string_view> choiceDue(const GameSave& save);
inline constexpr std::array<std::string_view, 3> kDirections{"family", "night", "local"};
inline constexpr std::array<std::string_view, 3> kEndings{"solo", "coop", "renew"};
// Stores a choice made ("dir": a direction, which opens its rooms; "end": an ending). False for an
// option that is not one, or a choice already made.
bool applyChoice(GameSave& save, std::string_view choice, std::string_view option);
// 5. The strike scene is due: strikeDue of the record.

}  // namespace pirel
