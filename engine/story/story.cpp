/*
 * Reads the story-day table into scene lines and their parameters, keeps the ledger cards held in
 * the record, and makes the record changes of settlement and day start. advanceStory moves
 * save.story at most one step per met goal, and its Sora, league and members flags fire only on
 * the step that lands on their story index.
 */
#include "engine/story/story.hpp"

#include <algorithm>

#include "engine/content/lookup.hpp"
#include "engine/content/staff.hpp"
#include "engine/day/plan.hpp"
#include "engine/meta/missions.hpp"
#include "engine/record/progression.hpp"

namespace pirel {

namespace {
constexpr int kLeagueUnlockStory = 7;
constexpr int kMembersUnlockStory = 12;
}  // namespace

std::vector<SceneLine> storyLines(int story) {
  std::vector<SceneLine> out;
  const StoryDay* r = storyDayAt(story);
  if (!r) return out;
  for (std::size_t i = 0; i < r->speakers.size(); ++i) {
    // Line i of story s takes text key story.s.i, so the second line of story 3 reads story.3.1;
    // face and names stay empty.
    out.push_back({std::string(r->speakers[i]), "story." + std::to_string(story) + "." + std::to_string(i), {}, {}, {}});
  }
  return out;
}

TextParams sceneParams(const TextState& texts, const GameSave& save, int story) {
  const DayGoal goal = storyGoal(save, story);
  if (goal.t.empty()) return {};
  const double n = static_cast<double>(goal.n);
  // A revenue goal reads as money text, any other goal as a plain number formatted for the text
  // state's language code.
  return {{"n", goal.t == "revenue" ? moneyText(texts, n) : numberText(n, texts.code)}};
}

std::string_view speakerPortrait(std::string_view who) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kPortraits{{
      {"yeonhwa", "ch_yeonhwa"}, {"taesik", "ch_taesik"}, {"bokhee", "ch_bokhee"}, {"jeongim", "ch_jeongim"},
      {"sora", "ch_sora"},       {"milo", "ch_milo"},     {"minjae", "ch_minjae"}, {"player", "ch_player"},
  }};
  for (const auto& [id, img] : kPortraits) {
    if (id == who) return img;
  }
  return {};
}

const LedgerCard* findCard(int n) {
  if (n < 1 || n > kCardCount) return nullptr;
  // Cards are numbered from 1, so card n sits at index n - 1.
  return &kLedgerCards[static_cast<std::size_t>(n - 1)];
}

bool hasCard(const GameSave& save, int n) { return contains(save.cards, n); }

bool addCard(GameSave& save, int n) {
  if (!findCard(n) || hasCard(save, n)) return false;
  save.cards.push_back(n);
  return true;
}

StoryAdvance advanceStory(GameSave& save, int s0, bool goalMet) {
  StoryAdvance a;
  // Free-play days and indices with no story day report storyDay false and leave the record
  // untouched.
  const StoryDay* r = s0 < kFreePlayStory ? storyDayAt(s0) : nullptr;
  if (!r) return a;
  a.storyDay = true;
  // A failed attempt counts up to 999; any success resets the count.
  save.fails = goalMet ? 0 : std::min(999, save.fails + 1);
  if (!goalMet) return a;
  if (r->card > 0 && addCard(save, r->card)) a.newCard = r->card;
  // Capped at kFreePlayStory, so the last story day's success enters free play.
  save.story = std::min(kFreePlayStory, save.story + 1);
  if (save.story == kSoraJoinStory) {
    save.staffOn["sora"] = true;
    a.soraJoined = true;
  }
  a.leagueUnlocked = save.story == kLeagueUnlockStory;
  a.membersUnlocked = save.story == kMembersUnlockStory;
  return a;
}

void beginDayRooms(GameSave& save) {
  openUnlockedRooms(save);
  for (const auto& st : kStaff) {
    if (burntOut(save, st.id)) save.staffOn[std::string(st.id)] = false;
  }
}

bool closedDayDue(const GameSave& save) { return save.closed > 0; }

std::int64_t beginDayMissions(GameSave& save) { return refreshMissions(save, true); }

std::optional<int> coverDue(const GameSave& save, int lastCoverStory) {
  const int s = save.story;
  // Only the first story day of each chapter has a cover.
  if (s != 0 && s != 7 && s != 14 && s != 21) return std::nullopt;
  if (lastCoverStory == s) return std::nullopt;
  return storyDayAt(s)->ch;
}

std::optional<std::string_view> choiceDue(const GameSave& save) {
  const StoryDay* r = save.story < kFreePlayStory ? storyDayAt(save.story) : nullptr;
  if (!r) return std::nullopt;
  if (r->choice == "dir" && !save.dir) return r->choice;
  if (r->choice == "end" && !save.ending) return r->choice;
  return std::nullopt;
}

bool applyChoice(GameSave& save, std::string_view choice, std::string_view option) {
  if (choice == "dir") {
    if (save.dir || !contains(kDirections, option)) return false;
    save.dir = std::string(option);
    // Reopens rooms at once so the chosen direction's rooms are open without waiting for the next
    // day start.
    openUnlockedRooms(save);
    return true;
  }
  if (choice == "end") {
    if (save.ending || !contains(kEndings, option)) return false;
    save.ending = std::string(option);
    return true;
  }
  return false;
}

}  // namespace pirel
