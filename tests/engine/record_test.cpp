/*
 * Pins down how a save record is created, sanitised, rounded and written back as text. Most tests
 * build a JSON object through stored, which adds version 2, and pass it through load, which calls
 * sanitizeGameSave with a fixed clock and boot language. The expectations fix the fallback, clamp,
 * filter and migration rule each field gets, and the rounding helpers those rules use. They also
 * cover the owner-name cleaner and the round trip through saveToText and loadGameSaveText. The
 * last group drives saveGameText on an App to check when a save is written and which lastSeen it
 * carries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/content/goods.hpp"
#include "engine/content/rooms.hpp"
#include "engine/record/owner_name.hpp"
#include "engine/record/save_record.hpp"
#include "engine/record/values.hpp"

using namespace pirel;

namespace {

// Passed as the now argument to every load and new game, so lastSeen and any clock-based field see
// the same value in each test.
constexpr double kNow = 1760000000000.0;

// A stored record: version 2 plus the given fields.
Json stored(Json fields) {
  // The version key goes in first, so a fields object that carries its own "v" would overwrite it
  // in the loop below.
  Json j = {{"v", 2}};
  for (auto& [k, v] : fields.items()) j[k] = v;
  return j;
}

// EXPECT_TRUE rather than ASSERT lets a rejected record fail the test without stopping it.
// value_or then hands back a default GameSave, so the caller's expectations still run instead of
// throwing.
GameSave load(Json fields, std::string_view lang = "ko") {
  auto s = sanitizeGameSave(stored(std::move(fields)), lang, kNow);
  EXPECT_TRUE(s.has_value());
  return s.value_or(GameSave{});
}

}  // namespace

// newGameSave opens three rooms at level 1 and gives stock and roomSet one entry per catalogue
// item and room. An empty stored record opens only hot (see the tests below).
TEST(NewGame, StartsWithTheNewGameValues) {
  const GameSave s = newGameSave("하늘", "en", kNow);
  EXPECT_EQ(s.name, "하늘");
  EXPECT_EQ(s.day, 1);
  EXPECT_EQ(s.money, 30000);
  EXPECT_EQ(s.trust, 10);
  EXPECT_EQ(s.bal, 3);
  EXPECT_EQ(s.stock.size(), kItems.size());
  EXPECT_EQ(s.stock.at("egg"), 12);
  EXPECT_EQ(s.stock.at("sikhye"), 10);
  EXPECT_EQ(s.stock.at("towel"), 14);
  EXPECT_EQ(s.stock.at("soup"), 0);
  EXPECT_EQ(s.roomLv, (std::map<std::string, int>{{"hot", 1}, {"cold", 1}, {"rest", 1}}));
  EXPECT_EQ(s.roomSet.size(), kRooms.size());
  EXPECT_EQ(s.roomSet.at("hwangto"), 60);
  EXPECT_TRUE(s.staffOn.at("taesik"));
  EXPECT_TRUE(s.staffOn.at("bokhee"));
  EXPECT_FALSE(s.staffOn.at("sora"));
  EXPECT_EQ(s.opts.lang, "en");
  EXPECT_EQ(s.outfits, std::vector<std::string>{"basic"});
  EXPECT_EQ(s.wear.at("sora"), "basic");
  EXPECT_EQ(s.exposeLast, -99);
  EXPECT_EQ(s.fumDay, -1);
  EXPECT_DOUBLE_EQ(s.lastSeen, kNow);
  EXPECT_FALSE(s.strike.has_value());
  EXPECT_FALSE(s.weekly.has_value());
}

// Only an object whose v is numerically 2 passes. A string "2" and 2.5 fail while 2.0 passes, so
// the version is compared by value, not by JSON number type.
TEST(Sanitize, RejectsAnythingButAVersion2Object) {
  const Json rejected[] = {nullptr, 2, "text", Json::array({2}), Json::object(), {{"v", 1}}, {{"v", 3}}, {{"v", "2"}}, {{"v", 2.5}}};
  for (const auto& raw : rejected) EXPECT_FALSE(sanitizeGameSave(raw, "ko", kNow).has_value()) << raw.dump();
  EXPECT_TRUE(sanitizeGameSave(Json{{"v", 2}}, "ko", kNow).has_value());
  EXPECT_TRUE(sanitizeGameSave(Json{{"v", 2.0}}, "ko", kNow).has_value());
}

// Comparing through toJson makes every written field count. The empty record takes the boot
// language passed to load ("ja"), an empty name and roomLv reduced to hot.
TEST(Sanitize, AnEmptyRecordIsANewGameWithOnlyTheHotBathOpen) {
  GameSave expected = newGameSave("", "ja", kNow);
  expected.roomLv = {{"hot", 1}};
  const GameSave s = load(Json::object(), "ja");
  EXPECT_EQ(toJson(s), toJson(expected));
}

TEST(Sanitize, ScalarFieldsFallBackOrClamp) {
  struct Case {
    const char* field;
    Json stored;
    double expected;
  };
  // Fractions are cut toward zero for day and money (5.9 to 5, 2.7 to 2) but rounded for hyg (84.5
  // to 85), while boiler keeps 37.25. Wrong types fall back to the new-game value (money true to
  // 30000). Bounds show as clamps: money at -1e9, day at 100000, story at 28, spins at 5, members
  // at 200, exposeLast at -99, fumDay at -1.
  const Case cases[] = {
      {"day", 0, 1},           {"day", 5.9, 5},          {"day", "7", 1},           {"day", 1e9, 100000},
      {"story", 40, 28},       {"money", -5e9, -1e9},    {"money", 2.7, 2},         {"money", true, 30000},
      {"price", "1", 1},       {"price", 1.5, 1},        {"price", 0, 0},           {"price", 2, 2},
      {"price", 3, 1},         {"boiler", 37.25, 37.25}, {"boiler", -1, 0},         {"boiler", nullptr, 55},
      {"hyg", 84.5, 85},       {"hyg", 200, 100},        {"spins", 9, 5},           {"members", 250, 200},
      {"exposeLast", -500, -99}, {"fumDay", -7, -1},     {"closed", 3, 2},          {"grade", 0, 1},
  };
  for (const auto& c : cases) {
    const GameSave s = load({{c.field, c.stored}});
    // Reading the field back through toJson checks what would be saved, not only the struct
    // member.
    const Json back = toJson(s)[c.field];
    EXPECT_DOUBLE_EQ(back.get<double>(), c.expected) << c.field << " stored as " << c.stored.dump();
  }
}

// Day-stamped fields are capped at the sanitised day: partyDay 50, strikeLast 11 and exposeLast 12
// become 10, while hellLast 9 stays. memPrev is capped by memDay instead, so 9 becomes 8.
TEST(Sanitize, DayBoundsFollowTheSanitisedDay) {
  const GameSave s = load({{"day", 10}, {"partyDay", 50}, {"hellLast", 9}, {"memDay", 8}, {"memPrev", 9},
                           {"strikeLast", 11}, {"exposeLast", 12}, {"burnout", {{"taesik", 50}, {"sora", 2.5}}}});
  EXPECT_EQ(s.partyDay, 10);
  EXPECT_EQ(s.hellLast, 9);
  EXPECT_EQ(s.memDay, 8);
  EXPECT_EQ(s.memPrev, 8);
  EXPECT_EQ(s.strikeLast, 10);
  EXPECT_EQ(s.exposeLast, 10);
  // burnout is clamped (50 to 13), cut toward zero (2.5 to 2), and a staff member with no entry
  // gets 0.
  EXPECT_EQ(s.burnout.at("taesik"), 13);
  EXPECT_EQ(s.burnout.at("sora"), 2);
  EXPECT_EQ(s.burnout.at("bokhee"), 0);
}

TEST(Sanitize, MapsKeepCatalogueEntriesOnly) {
  const GameSave s = load({
      {"stock", {{"egg", 1000}, {"towel", -4}, {"ghost", 5}, {"soup", "x"}}},
      {"roomLv", {{"cold", 2.9}, {"salt", 0}, {"ghost", 3}, {"pool", 9}}},
      {"roomSet", {{"hot", 99}, {"ice", -10}, {"cold", 17.5}}},
      {"up", {{"boiler", 7}, {"mop", 1}, {"soup", 0}, {"invest", 60}, {"menu_banana", "yes"}, {"menu_egg", 1}, {"menu_potato", 0}, {"ghost", 1}}},
      {"staffOn", {{"sora", true}, {"taesik", "no"}}},
      {"fatigue", {{"bokhee", 37.5}, {"taesik", 150}}},
      {"themes", {{"hot", "marble"}, {"cold", "gold"}, {"ghost", "neon"}}},
      {"caps", {{"egg", 2}, {"crown", 0}, {"ghost", 4}}},
  });
  // Stock is clamped to 0 through 999. A string value falls to 0, and keys outside the item
  // catalogue are dropped rather than kept.
  EXPECT_EQ(s.stock.at("egg"), 999);
  EXPECT_EQ(s.stock.at("towel"), 0);
  EXPECT_EQ(s.stock.at("soup"), 0);
  EXPECT_EQ(s.stock.count("ghost"), 0u);
  // A stored level of 0 removes the room (salt), 2.9 is cut to 2 and pool 9 is capped at 4. hot
  // stays at 1 although it is absent from the stored map.
  EXPECT_EQ(s.roomLv, (std::map<std::string, int>{{"cold", 2}, {"hot", 1}, {"pool", 4}}));
  // Settings are clamped and rounded: 99 becomes 46, -10 becomes -3 and 17.5 becomes 18.
  EXPECT_EQ(s.roomSet.at("hot"), 46);
  EXPECT_EQ(s.roomSet.at("ice"), -3);
  EXPECT_EQ(s.roomSet.at("cold"), 18);
  // A stored 0 drops the entry instead of keeping it (soup, menu_potato), and the string "yes"
  // reads as 1. boiler 7 is capped at 3 and invest 60 at 50. menu_egg 1 and ghost do not appear in
  // the result.
  EXPECT_EQ(s.up, (std::map<std::string, int>{{"boiler", 3}, {"mop", 1}, {"invest", 50}, {"menu_banana", 1}}));
  EXPECT_TRUE(s.staffOn.at("sora"));
  // A non-boolean leaves the new-game value, which is true for taesik.
  EXPECT_TRUE(s.staffOn.at("taesik"));
  EXPECT_DOUBLE_EQ(s.fatigue.at("bokhee"), 37.5);
  // Fatigue keeps fractions (37.5) and is capped at 100.
  EXPECT_DOUBLE_EQ(s.fatigue.at("taesik"), 100);
  EXPECT_EQ(s.themes, (std::map<std::string, std::string>{{"hot", "marble"}}));
  EXPECT_EQ(s.caps, (std::map<std::string, int>{{"egg", 2}}));
}

// An empty roomLv is treated like a missing one: hot is opened at level 1, so the map does not end
// up empty.
TEST(Sanitize, AnEmptyRoomMapOpensOnlyTheHotBath) {
  const GameSave s = load({{"roomLv", Json::object()}});
  EXPECT_EQ(s.roomLv, (std::map<std::string, int>{{"hot", 1}}));
}

TEST(Sanitize, ListsAreFilteredAndDeduplicated) {
  Json ach = {"first_day", "celebRec", "first_day", "has space", "", std::string(25, 'a'), 7};
  const GameSave s = load({
      {"cards", {3, 3, 0, 21, 2.5, 7, 2.7e79, -1e19}},
      {"ach", ach},
      {"suppliers", {"tea", "mart", "tea", "ghost"}},
      {"outfits", {"idol", "sports", "ghost", "sports"}},
      {"wear", {{"taesik", "idol"}, {"bokhee", "suit"}, {"sora", 3}}},
      {"decos", {{"hot", {"plant", "ghost", "fish", "candle"}}, {"cold", {"ghost"}}, {"rest", "plant"}}},
      {"alba", {{{"role", "cleaner"}, {"xp", 4}}, {{"role", "boss"}}, {{"role", "guide"}, {"xp", -3}}}},
      {"ee", "cat"},
  });
  // Duplicates keep their first occurrence. 0 and 21 fall outside the accepted range, and 2.5 and
  // numbers beyond an int (2.7e79, -1e19) are dropped rather than rounded or clamped.
  EXPECT_EQ(s.cards, (std::vector<int>{3, 7}));
  // The duplicate, an id with a space, the empty string, the 25-character id and the number are
  // all dropped.
  EXPECT_EQ(s.ach, (std::vector<std::string>{"first_day", "celebRec"}));
  EXPECT_EQ(s.suppliers, (std::vector<std::string>{"tea", "mart"}));
  // basic is always present and leads. The order is not the stored order: idol was stored before
  // sports but comes after it.
  EXPECT_EQ(s.outfits, (std::vector<std::string>{"basic", "sports", "idol"}));
  EXPECT_EQ(s.wear.at("taesik"), "idol");
  // A suit that is not among the outfits and a number both fall back to basic.
  EXPECT_EQ(s.wear.at("bokhee"), "basic");
  EXPECT_EQ(s.wear.at("sora"), "basic");
  // Unknown decorations leave a room's list (ghost, candle). A room left with nothing (cold) and a
  // non-list value (rest) disappear from the map.
  EXPECT_EQ(s.decos, (std::map<std::string, std::vector<std::string>>{{"hot", {"plant", "fish"}}}));
  ASSERT_EQ(s.alba.size(), 2u);
  // The boss role is dropped as a whole entry, and a negative xp is raised to 0.
  EXPECT_EQ(s.alba[0], (Alba{"cleaner", 4}));
  EXPECT_EQ(s.alba[1], (Alba{"guide", 0}));
  // A string where a structured value is expected leaves ee empty.
  EXPECT_TRUE(s.ee.empty());
}

TEST(Sanitize, IdentifierListsKeepAtMost200) {
  Json ach = Json::array();
  for (int i = 0; i < 250; ++i) ach.push_back("a" + std::to_string(i));
  // Only the count is checked here, not which 200 ids remain.
  EXPECT_EQ(load({{"ach", ach}}).ach.size(), 200u);
}

TEST(Sanitize, MissionsExamineTheFirstFourEntries) {
  const Json missions = {
      {{"k", "dance"}, {"n", 3}},
      {{"k", "serve"}, {"n", 20.7}, {"reward", 5000}, {"done", true}, {"p", "ghost"}, {"who", "bokhee"}},
      {{"k", "roomVisit"}, {"p", "hwangto"}, {"who", "stranger"}, {"claimed", "yes"}},
      {{"k", "stars"}},
      {{"k", "clean"}},
      {{"k", "combo"}},
  };
  const GameSave s = load({{"missions", missions}});
  // Six entries are stored but only the first four are read. dance drops out among them, so three
  // remain, and clean and combo are never reached.
  ASSERT_EQ(s.missions.size(), 3u);
  // n is cut from 20.7 to 20. An unknown place ("ghost") becomes nullopt while a known helper
  // stays.
  EXPECT_EQ(s.missions[0], (Mission{"serve", 20, 5000, true, false, std::nullopt, "bokhee"}));
  // A missing n becomes 1, a non-boolean claimed reads as false and an unknown who is dropped.
  EXPECT_EQ(s.missions[1], (Mission{"roomVisit", 1, 0, false, false, "hwangto", std::nullopt}));
  EXPECT_EQ(s.missions[2].k, "stars");
}

TEST(Sanitize, ReviewsKeepTheLastTwelveValidOnes) {
  Json reviews = Json::array();
  for (int i = 0; i < 20; ++i) reviews.push_back({{"type", "solo"}, {"stars", 1 + i % 5}, {"day", i}});
  reviews[19] = {{"type", "grandpa"}, {"stars", 9}, {"room", "ghost"}, {"item", "egg"}, {"issue", "noise"}, {"gold", true}};
  const GameSave s = load({{"reviews", reviews}});
  ASSERT_EQ(s.reviews.size(), 12u);
  // Twenty valid reviews leave the last twelve, days 8 to 19.
  EXPECT_EQ(s.reviews.front().day, 8);
  const Review& last = s.reviews.back();
  // stars 9 is capped at 5, an unknown room becomes nullopt and an unknown issue becomes "". A
  // missing day reads as 0.
  EXPECT_EQ(last, (Review{"grandpa", 5, std::nullopt, "egg", "", true, 0}));
  // A review of an unknown type is dropped, not replaced.
  reviews[19]["type"] = "alien";
  // The window of the last twelve stored entries is taken before invalid ones are removed.
  // Dropping one therefore leaves 11, not 12 of the nineteen valid reviews.
  EXPECT_EQ(load({{"reviews", reviews}}).reviews.size(), 11u);
}

TEST(Sanitize, TheStrikeNeverSurvivesIntoAnotherDay) {
  const Json strike = {{"day", 9}, {"hold", true}, {"who", {"sora", "taesik", "ghost"}}};
  // A strike stored for day 9 is discarded when the record's day is 10.
  EXPECT_FALSE(load({{"day", 10}, {"strike", strike}}).strike.has_value());
  const GameSave today = load({{"day", 9}, {"strike", strike}});
  ASSERT_TRUE(today.strike.has_value());
  // who keeps known staff only, and not in stored order: sora, taesik becomes taesik, sora.
  EXPECT_EQ(today.strike->who, (std::vector<std::string>{"taesik", "sora"}));
  EXPECT_TRUE(today.strike->hold);
  // A who that is not a list discards the whole strike rather than leaving it with nobody.
  EXPECT_FALSE(load({{"day", 9}, {"strike", {{"day", 9}, {"who", "taesik"}}}}).strike.has_value());
}

TEST(Sanitize, HygieneFlagsNeedTheirConditions) {
  // hygWarn needs a low hyg: 45 clears it, 29 keeps it, and the number 1 is not taken as true.
  EXPECT_FALSE(load({{"hygWarn", true}, {"hyg", 45}}).hygWarn);
  EXPECT_TRUE(load({{"hygWarn", true}, {"hyg", 29}}).hygWarn);
  EXPECT_FALSE(load({{"hygWarn", 1}, {"hyg", 10}}).hygWarn);
  // hygBadge needs both a streak of at least 5 and hyg of at least 85. Streak 4 with hyg 95 fails,
  // and streak 9 with hyg 84 fails.
  EXPECT_FALSE(load({{"hygBadge", true}, {"hygStreak", 4}, {"hyg", 95}}).hygBadge);
  EXPECT_TRUE(load({{"hygBadge", true}, {"hygStreak", 5}, {"hyg", 85}}).hygBadge);
  EXPECT_FALSE(load({{"hygBadge", true}, {"hygStreak", 9}, {"hyg", 84}}).hygBadge);
}

TEST(Sanitize, BuzzRoundsHalfUpAndFatigueKeepsFractions) {
  const GameSave s = load({{"buzz", {{"pct", -12.5}, {"days", 9}}}, {"fatigue", {{"sora", 37.5}}}});
  // -12.5 rounds half up to -12, not away from zero to -13. days 9 is capped at 7.
  EXPECT_EQ(s.buzz.pct, -12);
  EXPECT_EQ(s.buzz.days, 7);
  EXPECT_DOUBLE_EQ(s.fatigue.at("sora"), 37.5);
}

TEST(Sanitize, BalanceMigrationLiftsTrustToTheOldGrade) {
  struct Case {
    Json bal;
    int trust;
    int expected;
  };
  const Case cases[] = {
      {1, 320, 2600},       // old grade 4
      {nullptr, 320, 2600}, // no revision stored counts as revision 1
      {2, 800, 900},        // old grade 3
      {2, 100, 100},        // grade 1 stays
      {2, 5000, 6000},      // old grade 5
      {3, 320, 320},        // current thresholds: nothing to do
  };
  // Trust is lifted only while bal is below 3, and every case ends with bal 3. A reloaded record
  // therefore takes the last row's path: 320 at bal 3 stays 320, though it became 2600 at bal 1.
  for (const auto& c : cases) {
    Json fields = {{"trust", c.trust}};
    // A null bal leaves the key out entirely, so that row tests a missing revision.
    if (!c.bal.is_null()) fields["bal"] = c.bal;
    const GameSave s = load(fields);
    EXPECT_EQ(s.trust, c.expected) << "bal " << c.bal.dump() << " trust " << c.trust;
    EXPECT_EQ(s.bal, 3);
  }
}

TEST(Sanitize, LeagueFieldsFallToTheirLowerBound) {
  // A league that is not an object becomes a default League.
  EXPECT_EQ(load({{"league", "x"}}).league, League{});
  const GameSave s = load({{"league", {{"tier", "2"}, {"season", 0}, {"day", 9}, {"rivals", {1, 2, 3}}, {"best", 1}, {"last", -1}}}});
  // A string tier falls to 0, season 0 rises to 1, day 9 is capped at 6 and last -1 rises to 0. A
  // rivals list that does not hold six entries becomes all zeros.
  EXPECT_EQ(s.league.tier, 0);
  EXPECT_EQ(s.league.season, 1);
  EXPECT_EQ(s.league.day, 6);
  EXPECT_EQ(s.league.rivals, (std::array<int, 6>{}));
  EXPECT_EQ(s.league.best, 1);
  EXPECT_EQ(s.league.last, 0);
  const GameSave t = load({{"league", {{"tier", 3}, {"best", 1}, {"rivals", {1.5, 2, 3, 4, 5, 2e6}}, {"pts", nullptr}}}});
  // best is raised to at least the tier (1 to 3). Rivals are cut toward zero (1.5 to 1) and capped
  // at 1000000, and a null pts reads as 0.
  EXPECT_EQ(t.league.best, 3);
  EXPECT_EQ(t.league.rivals, (std::array<int, 6>{1, 2, 3, 4, 5, 1000000}));
  EXPECT_EQ(t.league.pts, 0);
}

TEST(Sanitize, PerksNeedTheLevelAndOnePerSlot) {
  // Taesik at xp 12 is level 5; Bokhee at xp 6 is level 3; Sora at 0 is level 1.
  const GameSave s = load({{"staffXp", {{"taesik", 12}, {"bokhee", 6}}},
                           {"perks", {"tk_guard", "tk_keeper", "tk_heat", "tk_iron", "bh_warm", "bh_shop", "sr_clean", "ghost", "tk_guard"}}});
  // Kept ids stay in stored order. The unknown id and the second tk_guard drop out, and the other
  // ids drop because of the level or slot rule the test name states.
  EXPECT_EQ(s.perks, (std::vector<std::string>{"tk_guard", "tk_heat", "bh_warm"}));
}

TEST(Sanitize, NestedRecordsAndTextFields) {
  const GameSave s = load({
      {"name", "가나다라마바사아자차카타파하가나다라"},
      {"dir", "night"},
      {"ending", "sad"},
      {"daily", {{"last", "2026-12-01"}, {"streak", 4.5}}},
      {"wish", "yesterday"},
      {"rankClaim", "2026-1-1"},
      {"opts", {{"sound", false}, {"music", "off"}, {"lang", "zh-TW"}}},
      {"arc", {{"best", {{"peel", 5}, {"X", 2}, {"ab", 2}}}, {"day", "d123"}, {"plays", 120}}},
      {"dex", {{"solo", {{"n", 3}, {"best", 140}}}, {"gold_solo", {{"n", 1}}}, {"gold", 4}, {"Solo", {{"n", 2}}}}},
      {"regs", {{"kimyg", {{"aff", 4}, {"ep", 9}}}, {"jiu", 0}, {"ghost", {{"aff", 1}}}}},
      {"passport", {{"jp", 3}, {"us", nullptr}, {"fr", "x"}}},
      {"tours", {{"soccer", {{"n", 2}, {"ok", 1}}}, {"senior", false}}},
      {"celebs", {{"critic", {{"rec", 1}, {"n", 2}}}}},
      {"promo", {{"id", "global"}, {"day", 12.9}}},
      {"weekly", {{"wk", "2026-12-07"}, {"bonus", 1}, {"g", {{{"k", "guests"}, {"need", 0}, {"got", 5}}, {{"k", "nap"}}, {{"k", "combo"}, {"claimed", true}}, {{"k", "events"}}, {{"k", "revenue"}}}}}},
  });
  // The 18 Hangul syllables are cut to 16, one UTF-16 unit each.
  EXPECT_EQ(s.name, "가나다라마바사아자차카타파하가나");
  EXPECT_EQ(s.dir, "night");
  EXPECT_FALSE(s.ending.has_value());
  // The streak 4.5 is cut to 4.
  EXPECT_EQ(s.daily, (Daily{"2026-12-01", 4}));
  // wish and rankClaim hold no valid form here and become empty; "2026-1-1" is refused though
  // daily.last "2026-12-01" was kept.
  EXPECT_EQ(s.wish, "");
  EXPECT_EQ(s.rankClaim, "");
  EXPECT_FALSE(s.opts.sound);
  // A string "off" is not a boolean, so music keeps its default, true.
  EXPECT_TRUE(s.opts.music);
  EXPECT_EQ(s.opts.lang, "zh-TW");
  // X is dropped, ab is kept and peel 5 is capped at 3. plays 120 is capped at 99.
  EXPECT_EQ(s.arc.best, (std::map<std::string, int>{{"ab", 2}, {"peel", 3}}));
  EXPECT_EQ(s.arc.day, "d123");
  EXPECT_EQ(s.arc.plays, 99);
  // best 140 is capped at 100. The number stored under gold becomes an empty entry {0, 0}, while
  // the capitalised Solo key is dropped.
  EXPECT_EQ(s.dex, (std::map<std::string, DexEntry>{{"gold", {0, 0}}, {"gold_solo", {1, 0}}, {"solo", {3, 100}}}));
  // ep 9 is capped at 3. jiu (a number) and ghost are dropped, unlike the gold entry in dex.
  EXPECT_EQ(s.regs, (std::map<std::string, RegularRecord>{{"kimyg", {4, 3}}}));
  // A null drops a passport entry while the string "x" keeps it at 0.
  EXPECT_EQ(s.passport, (std::map<std::string, int>{{"fr", 0}, {"jp", 3}}));
  EXPECT_EQ(s.tours, (std::map<std::string, TourRecord>{{"soccer", {2, 1}}}));
  // A missing middle field of the celebrity record reads as 0.
  EXPECT_EQ(s.celebs, (std::map<std::string, CelebRecord>{{"critic", {1, 0, 2}}}));
  EXPECT_EQ(s.promo, (PromoBooking{"global", 12}));
  ASSERT_TRUE(s.weekly.has_value());
  // bonus 1 is not a boolean and reads as false.
  EXPECT_FALSE(s.weekly->bonus);
  // Five goals are stored and three kept: nap drops out and revenue does not make it in. need 0
  // rises to 1.
  ASSERT_EQ(s.weekly->g.size(), 3u);
  EXPECT_EQ(s.weekly->g[0], (WeeklyGoal{"guests", 1, 5, false}));
  EXPECT_EQ(s.weekly->g[1], (WeeklyGoal{"combo", 1, 0, true}));
  EXPECT_EQ(s.weekly->g[2].k, "events");
  // A week key that is not a date and an empty goal list remove the weekly record altogether.
  EXPECT_FALSE(load({{"weekly", {{"wk", "monday"}, {"g", Json::array()}}}}).weekly.has_value());
  EXPECT_FALSE(load({{"promo", {{"id", "ghost"}}}}).promo.has_value());
}

TEST(Sanitize, LanguageCodesOutsideTheFormFallBackToTheBootLanguage) {
  const std::pair<Json, std::string> cases[] = {{"de", "de"}, {"xx-YY", "xx-YY"}, {"e", "en"}, {"toolonglang", "en"}, {"de_DE", "en"}, {5, "en"}};
  // Two letters, or two letters plus a region such as xx-YY, are kept even when unknown ("de",
  // "xx-YY"). A single letter, an overlong code, an underscore form or a number falls back to the
  // boot language given to load.
  for (const auto& [lang, expected] : cases) EXPECT_EQ(load({{"opts", {{"lang", lang}}}}, "en").opts.lang, expected) << lang.dump();
}

TEST(Sanitize, NameKeepsSixteenUtf16Units) {
  // An emoji takes two UTF-16 units and is never cut in half.
  EXPECT_EQ(load({{"name", "abcdefghijklmno😀"}}).name, "abcdefghijklmno");
  EXPECT_EQ(load({{"name", "abcdefghijklmn😀"}}).name, "abcdefghijklmn😀");
  EXPECT_EQ(load({{"name", 42}}).name, "");
}

TEST(Rounding, NearestIntegerWithHalvesUpIsExactForEveryDouble) {
  struct Case {
    double x;
    std::int64_t expected;
  };
  const Case cases[] = {
      {0.49999999999999994, 0},                  // the largest double below one half
      {-0.49999999999999994, 0},
      {0.5, 1},
      {-0.5, 0},
      {2.5, 3},                                  // halves go up, not to even
      {-2.5, -2},
      {1.5, 2},
      {-1.5, -1},
      {1234.5, 1235},
      {-1234.5, -1234},
      {2.4999999999999996, 2},                   // the largest double below 2.5
      {-0.3, 0},
      {0, 0},
      {-1, -1},
      {4503599627370495.5, 4503599627370496},    // 2^52 - 0.5: the last half a double can hold
      {4503599627370497.0, 4503599627370497},    // 2^52 + 1: whole numbers from here on stay as they are
      {-4503599627370497.0, -4503599627370497},
      {9007199254740993.0, 9007199254740992},    // 2^53 + 1 is read as 2^53 and stays there
      {9007199254740994.0, 9007199254740994},
      {-9007199254740995.0, -9007199254740996},  // read as the even neighbour, then kept
      {4611686018427387904.0, 4611686018427387904},
  };
  // Both helpers take the same inputs, so the integer and the double form must agree case by case.
  for (const auto& c : cases) {
    EXPECT_EQ(roundToInt(c.x), c.expected) << c.x;
    EXPECT_EQ(roundHalfUp(c.x), static_cast<double>(c.expected)) << c.x;
  }
  // A rounded small negative is zero, never a negative zero that would read "-0".
  EXPECT_FALSE(std::signbit(roundHalfUp(-0.3)));
  // -0.5 rounds half up to zero, and that zero must not carry a sign either.
  EXPECT_FALSE(std::signbit(roundHalfUp(-0.5)));
}

TEST(Rounding, NonFiniteValuesPassThroughOrSaturate) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  // roundHalfUp passes NaN and infinities through, while roundToInt maps NaN to 0 and saturates
  // everything past the int64 range. -2^63 is exact as a double and maps to the minimum itself.
  EXPECT_TRUE(std::isnan(roundHalfUp(std::nan(""))));
  EXPECT_EQ(roundHalfUp(kInf), kInf);
  EXPECT_EQ(roundHalfUp(-kInf), -kInf);
  const std::pair<double, std::int64_t> cases[] = {
      {std::nan(""), 0}, {kInf, kMax}, {-kInf, kMin}, {1e19, kMax}, {-1e19, kMin}, {-9223372036854775808.0, kMin},
  };
  for (const auto& [x, expected] : cases) EXPECT_EQ(roundToInt(x), expected) << x;
}

TEST(Rounding, RoundedLoadRulesUseTheExactRounding) {
  // Adding 0.5 and flooring would give 1 here, since that sum rounds to 1.0 in a double; the
  // loader must give 0.
  EXPECT_EQ(load({{"buzz", {{"pct", 0.49999999999999994}, {"days", 1}}}}).buzz.pct, 0);
  EXPECT_EQ(load({{"buzz", {{"pct", 39.5}, {"days", 1}}}}).buzz.pct, 40);
}

// The entry cuts at 12 UTF-16 units, fewer than the 16 the loader keeps for a stored name. Angle
// brackets and control characters are removed, and Unicode spaces trimmed, before the cut.
TEST(OwnerName, CleanedAsNameEntryCleansIt) {
  struct Case {
    std::string typed;
    std::string expected;
  };
  const Case cases[] = {
      {"하늘", "하늘"},
      {"  Milo  ", "Milo"},
      {"<b>Milo</b>", "bMilo/b"},
      {std::string("Mi\0lo", 5), "Milo"},        // U+0000 too
      {"\tMi\nlo\x1f\r", "Milo"},                // every control character up to U+001F
      {"Mi\x7Flo", "Mi\x7Flo"},                  // DEL is not among them
      {"\u3000\u00A0Milo\u2003\uFEFF", "Milo"},  // ideographic, no-break, em space and BOM trim
      {"Mi lo", "Mi lo"},                        // inner spaces stay
      {" <>\t ", ""},                            // nothing left: the caller's default
      {"", ""},
      {"abcdefghijklmnop", "abcdefghijkl"},      // the first 12
      {"가나다라마바사아자차카타파하", "가나다라마바사아자차카타"},
      {"abcdefghijk😀", "abcdefghijk"},           // an emoji is two units, never cut in half
      {"abcdefghij😀", "abcdefghij😀"},
      {"<<<<<<<<<<<<abc", "abc"},                // removal comes before the cut
      {"          abc", "abc"},                  // and so does trimming
      {"abcdefghijk  xyz", "abcdefghijk "},      // the cut comes last, after trimming
  };
  for (const auto& c : cases) EXPECT_EQ(cleanOwnerName(c.typed), c.expected) << c.typed;
}

TEST(SaveText, RoundTripsAFullyPopulatedRecord) {
  GameSave s = newGameSave("루프", "ko", kNow);
  s.day = 42;
  s.story = 20;
  s.money = -12345;
  s.fatigue["taesik"] = 37.123456789;
  s.boiler = 61.75;
  s.dir = "family";
  s.cards = {1, 5, 9};
  s.missions = {Mission{"itemServe", 5, 3000, false, false, "sikhye", "bokhee"}};
  s.reviews = {Review{"solo", 4, "hot", std::nullopt, "wait", false, 41}};
  s.strike = Strike{42, true, {"taesik", "sora"}};
  s.weekly = Weekly{"2026-12-07", false, {{"guests", 200, 30, false}}};
  s.promo = PromoBooking{"senior", 43};
  s.staffXp["taesik"] = 20;
  s.perks = {"tk_guard", "tk_heat"};
  s.decos["hot"] = {"plant", "fish"};
  s.league.rivals = {1, 2, 3, 4, 5, 6};
  s.lastSeen = kNow + 0.5;
  const auto text = saveToText(s);
  // Loading with "en" and now 0 must still give the saved record, so language and lastSeen come
  // from the text. The fractional lastSeen and fatigue must survive exactly.
  const auto back = loadGameSaveText(text, "en", 0);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, s);
  // Saving the loaded record again must give byte-identical text, so the writer is deterministic
  // for equal records.
  EXPECT_EQ(saveToText(*back), text);
}

TEST(SaveText, UnsetOptionalsAreAbsentOrNull) {
  const Json j = toJson(newGameSave("a", "ko", kNow));
  EXPECT_FALSE(j.contains("dir"));
  EXPECT_FALSE(j.contains("ending"));
  EXPECT_TRUE(j.at("strike").is_null());
  EXPECT_TRUE(j.at("weekly").is_null());
  EXPECT_TRUE(j.at("promo").is_null());
  // Unset dir and ending are left out while strike, weekly and promo are written as null. Setting
  // both adds exactly two keys, 69 to 71.
  EXPECT_EQ(j.size(), 69u);
  GameSave full = newGameSave("a", "ko", kNow);
  full.dir = "local";
  full.ending = "coop";
  EXPECT_EQ(toJson(full).size(), 71u);
}

TEST(SaveText, TheSaveTriggerWritesNothingDuringADay) {
  App app;
  // With no save there is nothing to write.
  EXPECT_FALSE(saveGameText(app, kNow).has_value());
  app.save = newGameSave("a", "ko", 0);
  app.inDay = true;
  EXPECT_FALSE(saveGameText(app, kNow).has_value());
  // A refused save during a day leaves lastSeen untouched.
  EXPECT_DOUBLE_EQ(app.save->lastSeen, 0);
  app.inDay = false;
  ASSERT_TRUE(saveGameText(app, kNow).has_value());
  // Otherwise saving stamps lastSeen with the now passed in.
  EXPECT_DOUBLE_EQ(app.save->lastSeen, kNow);
}

// The comeback gift is reckoned from lastSeen: while it is on screen, a save (the window closed on
// the panel) keeps lastSeen, so the gift is still there at the next start.
TEST(SaveText, APendingComebackGiftKeepsLastSeen) {
  App app;
  app.save = newGameSave("a", "ko", 0);
  app.comebackPending = true;
  const auto text = saveGameText(app, kNow);
  ASSERT_TRUE(text.has_value());
  // The stored text still carries lastSeen 0 though now was kNow. Loading keeps the stored value,
  // not the load-time now.
  EXPECT_DOUBLE_EQ(loadGameSaveText(*text, "ko", kNow)->lastSeen, 0);
  app.comebackPending = false;
  // Once the gift is off screen, saving stamps now again; the returned text is not needed here.
  saveGameText(app, kNow);
  EXPECT_DOUBLE_EQ(app.save->lastSeen, kNow);
}

TEST(LoadText, HostileInputNeverCrashes) {
  EXPECT_FALSE(loadGameSaveText("", "ko", kNow));
  EXPECT_FALSE(loadGameSaveText("{", "ko", kNow));
  EXPECT_FALSE(loadGameSaveText("null", "ko", kNow));
  // Empty text, a truncated object, a bare null and bytes that are not UTF-8 each yield no record.
  EXPECT_FALSE(loadGameSaveText("\xff\xfe{}", "ko", kNow));

  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_FALSE(loadGameSaveText(deep, "ko", kNow));
  const std::string deepField = "{\"v\":2,\"cards\":" + deep + ",\"league\":" + std::string(50000, '{') + "}";
  EXPECT_FALSE(loadGameSaveText(deepField, "ko", kNow));  // unbalanced: invalid JSON
  const std::string deepValid = "{\"v\":2,\"cards\":" + deep + "}";
  // Nesting 100000 levels deep inside a field still loads, so depth alone does not refuse a
  // record.
  ASSERT_TRUE(loadGameSaveText(deepValid, "ko", kNow));

  // Duplicate keys: the last one wins, as the web edition's parser did.
  EXPECT_EQ(loadGameSaveText(R"({"v":2,"money":5,"money":7})", "ko", kNow)->money, 7);
  // A NUL inside a text is just a character.
  EXPECT_EQ(loadGameSaveText(R"({"v":2,"name":"a\u0000b"})", "ko", kNow)->name, std::string("a\0b", 3));

  // A real record is under 10 KB: one padded to most of a megabyte still loads, anything past the
  // cap is refused before it is parsed (10 MB would take gigabytes as a tree).
  const auto padded = [](std::size_t bytes) { return "{\"v\":2,\"junk\":\"" + std::string(bytes, 'x') + "\",\"day\":3}"; };
  EXPECT_EQ(loadGameSaveText(padded(kMaxStoredTextBytes - 100), "ko", kNow)->day, 3);
  // The cap applies to the whole text. At a pad of the cap minus 100 the wrapper still fits, while
  // a pad of exactly the cap pushes the text past it.
  EXPECT_FALSE(loadGameSaveText(padded(kMaxStoredTextBytes), "ko", kNow));
  EXPECT_FALSE(loadGameSaveText(padded(10 * 1024 * 1024), "ko", kNow));
}

TEST(LoadText, NumbersTooLargeForADoubleFallBackInsteadOfLosingTheRecord) {
  const auto s = loadGameSaveText(R"({"v":2,"money":1e400,"day":12,"name":"1e400","stock":{"egg":-1e999}})", "ko", kNow);
  ASSERT_TRUE(s.has_value());
  // Overflowing numbers fall back per field to the new-game value (money 30000, egg 12), and the
  // rest of the record loads. The string "1e400" is left as text.
  EXPECT_EQ(s->money, 30000);
  EXPECT_EQ(s->day, 12);
  EXPECT_EQ(s->name, "1e400");
  EXPECT_EQ(s->stock.at("egg"), 12);
  // An overflowing version is not 2, so that record is refused as a whole.
  EXPECT_FALSE(loadGameSaveText(R"({"v":1e400})", "ko", kNow));
}

TEST(Sanitize, ValuesOnlyATreeCanHoldReadLikeAnyOtherOddValue) {
  // A tree built in code (not parsed from text) can hold NaN, infinities, binary data and the
  // library's discarded value: numbers that are not finite fall back, binary counts as true, the
  // discarded value as false yet not null.
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const Json binary = Json::binary({1, 2, 3});
  const Json discarded(Json::value_t::discarded);
  const GameSave s = load({{"money", std::nan("")},
                           {"boiler", -kInf},
                           {"day", kInf},
                           {"fatigue", {{"taesik", std::nan("")}}},
                           {"passport", {{"jp", discarded}, {"us", binary}, {"vn", nullptr}, {"cn", kInf}}},
                           {"regs", {{"haneul", binary}, {"kimyg", discarded}}},
                           {"tours", {{"soccer", discarded}, {"bunyeo", binary}}},
                           {"hygWarn", binary},
                           {"seenTut", discarded}});
  EXPECT_EQ(s.money, 30000);
  EXPECT_DOUBLE_EQ(s.boiler, 55);
  EXPECT_EQ(s.day, 1);
  EXPECT_DOUBLE_EQ(s.fatigue.at("taesik"), 0);
  // A null drops the passport entry, while a discarded value, binary data and an infinity keep it
  // at 0.
  EXPECT_EQ(s.passport, (std::map<std::string, int>{{"jp", 0}, {"us", 0}, {"cn", 0}}));
  // In regs and tours, binary data keeps the entry with zeros while a discarded value removes it.
  EXPECT_EQ(s.regs, (std::map<std::string, RegularRecord>{{"haneul", {0, 0}}}));
  EXPECT_EQ(s.tours, (std::map<std::string, TourRecord>{{"bunyeo", {0, 0}}}));
  // Binary would count as true, but hygWarn also needs a low hyg and none is stored here.
  EXPECT_FALSE(s.hygWarn);
  EXPECT_FALSE(s.seenTut);
}
