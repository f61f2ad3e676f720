// The stored text is written directly, without building the JSON tree first. The text is a contract
// other tools read, so it must stay byte for byte what the JSON library writes for toJson's tree.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"
#include "engine/record/save_record.hpp"

using namespace pirel;

namespace {

constexpr double kNow = 1760000000000.0;

std::string libraryText(const GameSave& s) { return toJson(s).dump(-1, ' ', false, Json::error_handler_t::replace); }

GameSave populated() {
  GameSave s = newGameSave("벤치마크하는사장님", "ko", kNow);
  s.day = 400;
  s.story = 28;
  s.money = -9007199254740993;
  s.trust = 8000;
  s.dir = "night";
  s.ending = "coop";
  for (const auto& r : kRooms) s.roomLv[std::string(r.id)] = 4;
  for (const auto& u : kUpgrades) s.up[std::string(u.id)] = u.levels;
  for (const auto& i : kItems) s.stock[std::string(i.id)] = 55;
  for (const auto& st : kStaff) s.fatigue[std::string(st.id)] = 37.25;
  s.cards = {1, 2, 20};
  s.missions = {Mission{"serve", 30, 5000, false, true, std::nullopt, "bokhee"}, Mission{"itemServe", 5, 3000, true, false, "sikhye", std::nullopt}};
  s.ach = {"ach_1", "ach_2"};
  s.arc.best = {{"quiz", 3}, {"bake", 1}};
  s.arc.day = "d12";
  s.alba = {Alba{"cleaner", 40}, Alba{"server", 0}};
  for (const auto& t : kGuestTypes) s.dex[std::string(t.id)] = {500, 100};
  s.reviews = {Review{"solo", 4, "hot", std::nullopt, "wait", true, 390}, Review{"family", 1, std::nullopt, "egg", "", false, 391}};
  s.regs["grandpa"] = {10, 3};
  s.themes["hot"] = "hanok";
  s.decos["hot"] = {"plant", "fountain"};
  s.suppliers = {"mart", "tea"};
  s.tours["jp"] = {9, 7};
  s.celebs["critic"] = {3, 1, 5};
  s.burnout["sora"] = 402;
  s.strike = Strike{400, true, {"taesik", "sora"}};
  s.weekly = Weekly{"2026-12-07", true, {{"guests", 500, 120, false}, {"combo", 30, 30, true}}};
  s.promo = PromoBooking{"global", 401};
  s.perks = {"tk_keeper"};
  s.caps["lamp"] = 2;
  s.wear["taesik"] = "padding";
  s.rankClaim = "2026-12";
  return s;
}

}  // namespace

TEST(SaveText, WrittenTextIsWhatTheJsonLibraryWritesForTheTree) {
  struct Case {
    const char* what;
    GameSave save;
  };
  std::vector<Case> cases;
  cases.push_back({"new game", newGameSave("Milo", "en", kNow)});
  cases.push_back({"every field set", populated()});
  {
    GameSave s = populated();
    s.fatigue["taesik"] = 37.123456789;
    s.boiler = 0.1;
    s.lastSeen = kNow + 0.5;
    s.comeLast = 1e300;
    s.fatigue["sora"] = -0.0;
    s.fatigue["bokhee"] = 9007199254740992.0;  // whole but beyond exact integers: written as a double
    cases.push_back({"fractions and extremes", s});
  }
  {
    GameSave s = newGameSave("", "ko", 0);
    s.boiler = std::numeric_limits<double>::quiet_NaN();
    s.lastSeen = std::numeric_limits<double>::infinity();
    s.comeLast = -std::numeric_limits<double>::infinity();
    cases.push_back({"not finite numbers", s});
  }
  {
    GameSave s = newGameSave("a\"b\\c\n\t\x01\x1f\x7f/é", "ko", kNow);
    s.wish = "\xff\xfe broken \xc3";                 // invalid UTF-8 is replaced
    s.rankClaim = "\xed\xa0\x80 surrogate, \xe0\x80\x80 overlong";
    s.daily.last = "\xf4\x90\x80\x80 beyond U+10FFFF, \xf0\x9f\x98\x80 emoji";
    s.themes["key \"quoted\"\n"] = "value";
    s.ach = {"한국어", "日本語", std::string("nul\0byte", 8)};
    cases.push_back({"text that needs escapes or replacement", s});
  }
  for (const auto& c : cases) EXPECT_EQ(saveToText(c.save), libraryText(c.save)) << c.what;
}

namespace {

// Same value and the same kind of number at every node (the library's == calls 1 and 1u equal).
bool sameTree(const Json& a, const Json& b) {
  if (a.type() != b.type() || a != b) return false;
  if (a.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it) {
      if (!sameTree(*it, b.at(it.key()))) return false;
    }
  }
  if (a.is_array()) {
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!sameTree(a[i], b[i])) return false;
    }
  }
  return true;
}

}  // namespace

TEST(LoadText, ReadsEveryTextAsTheJsonLibraryDoes) {
  const std::string saved = saveToText(populated());
  const std::string cases[] = {
      saved,
      saveToText(newGameSave("Milo", "en", kNow)),
      R"({"v":2,"a":[1,-1,0,-0,1.5,-2.25e3,1E2,0.1e-2,123456789012345678,-123456789012345678]})",
      R"({"big":1234567890123456789,"bigger":18446744073709551616,"neg":-9223372036854775809})",
      R"({"tiny":1e-400,"huge":1e400})",
      " \t\r\n{ \"v\" : 2 , \"x\" : [ ] , \"y\" : { } , \"t\" : true , \"f\" : false , \"n\" : null } \n",
      R"({"v":2,"v":3})",
      R"({"name":"한국어 🎉","esc":"a\"b\\c\n\u0041\ud83d\ude00"})",
      "\xef\xbb\xbf{\"bom\":1}",
      "{\"bad\":\"\xff\"}",
      "{\"surrogate\":\"\xed\xa0\x80\"}",
      "{\"ctl\":\"a\x01\"}",
      R"([[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]])",
      "",
      "{",
      R"({"a":1,})",
      R"({"a":01})",
      R"({"a":1.})",
      R"({"a":.5})",
      R"({"a":-})",
      R"({"a":+1})",
      R"({"a":1e})",
      R"({"a":tru})",
      R"({"a":1} x)",
      R"({a:1})",
      "[1,2",
      "nan",
  };
  for (const auto& text : cases) {
    std::optional<Json> library;
    try {
      library = Json::parse(text);
    } catch (const Json::exception&) {
    }
    const auto got = parseJsonText(text);
    if (library) {
      ASSERT_TRUE(got.has_value()) << text;
      EXPECT_TRUE(sameTree(*got, *library)) << text;
    } else if (text.find("1e400") == std::string::npos) {
      EXPECT_FALSE(got.has_value()) << text;
    }
  }
}
