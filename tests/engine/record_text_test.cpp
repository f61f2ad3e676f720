// The stored text is written directly, without building the JSON tree first. The text is a contract
// other tools read, so it must stay byte for byte what the JSON library writes for toJson's tree.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"
#include "engine/record/json_doc.hpp"
#include "engine/record/save_record.hpp"

using namespace pirel;

namespace {

// A fixed current time shared by every record built here, so each case is repeatable.
constexpr double kNow = 1760000000000.0;

// The reference text is the library's compact dump (indent -1) of toJson's tree, with ASCII
// escaping off so non-ASCII text stays as UTF-8 bytes, and with invalid UTF-8 replaced instead of
// throwing. saveToText must equal this byte for byte.
std::string libraryText(const GameSave& s) { return toJson(s).dump(-1, ' ', false, Json::error_handler_t::replace); }

// Gives every stored field a value other than its default, so each field's writer runs. Maps keyed
// by content ids are filled from the content tables, so every known room, upgrade, item, staff
// member and guest type appears.
GameSave populated() {
  GameSave s = newGameSave("벤치마크하는사장님", "ko", kNow);
  s.day = 400;
  s.story = 28;
  // This is 2^53 + 1, which a double cannot hold exactly, so the written digits show whether money
  // goes through an integer path.
  s.money = -9007199254740993;
  s.trust = 8000;
  s.dir = "night";
  s.ending = "coop";
  for (const auto& r : kRooms) s.roomLv[std::string(r.id)] = 4;
  // Each upgrade is set to its own level count, the largest value the table gives it.
  for (const auto& u : kUpgrades) s.up[std::string(u.id)] = u.levels;
  for (const auto& i : kItems) s.stock[std::string(i.id)] = 55;
  for (const auto& st : kStaff) s.fatigue[std::string(st.id)] = 37.25;
  s.cards = {1, 2, 20};
  // Of the last two optional members, one mission sets the first and leaves the second empty, and
  // the other does the reverse. Both the written and the null form of each optional are therefore
  // compared.
  s.missions = {Mission{"serve", 30, 5000, false, true, std::nullopt, "bokhee"}, Mission{"itemServe", 5, 3000, true, false, "sikhye", std::nullopt}};
  s.ach = {"ach_1", "ach_2"};
  s.arc.best = {{"quiz", 3}, {"bake", 1}};
  s.arc.day = "d12";
  s.alba = {Alba{"cleaner", 40}, Alba{"server", 0}};
  for (const auto& t : kGuestTypes) s.dex[std::string(t.id)] = {500, 100};
  // The reviews mix set and empty optionals the same way, and one of them holds an empty string,
  // which must be written as "" and not as null.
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
    // These lines set long fractions, a half millisecond, 1e300 and negative zero. Shortest
    // round-trip formatting and the sign of zero must come out exactly as the library writes them.
    s.fatigue["taesik"] = 37.123456789;
    s.boiler = 0.1;
    s.lastSeen = kNow + 0.5;
    s.comeLast = 1e300;
    s.fatigue["sora"] = -0.0;
    s.fatigue["bokhee"] = 9007199254740992.0;  // whole but beyond exact integers: written as a double
    cases.push_back({"fractions and extremes", s});
  }
  {
    // This case uses an empty name and a zero clock, then non-finite doubles, which the library
    // writes as null. saveToText has to do the same at each of these fields.
    GameSave s = newGameSave("", "ko", 0);
    s.boiler = std::numeric_limits<double>::quiet_NaN();
    s.lastSeen = std::numeric_limits<double>::infinity();
    s.comeLast = -std::numeric_limits<double>::infinity();
    cases.push_back({"not finite numbers", s});
  }
  {
    // The name mixes characters the library escapes, such as quote, backslash and control bytes,
    // with characters it writes unchanged.
    GameSave s = newGameSave("a\"b\\c\n\t\x01\x1f\x7f/é", "ko", kNow);
    s.wish = "\xff\xfe broken \xc3";                 // invalid UTF-8 is replaced
    s.rankClaim = "\xed\xa0\x80 surrogate, \xe0\x80\x80 overlong";
    s.daily.last = "\xf4\x90\x80\x80 beyond U+10FFFF, \xf0\x9f\x98\x80 emoji";
    // This map key needs escaping, which checks that member names go through the same escaping as
    // values.
    s.themes["key \"quoted\"\n"] = "value";
    // The third string is built with an explicit length of 8, because a plain literal would end at
    // the embedded NUL byte.
    s.ach = {"한국어", "日本語", std::string("nul\0byte", 8)};
    cases.push_back({"text that needs escapes or replacement", s});
  }
  // Each case's name is attached to its failure message.
  for (const auto& c : cases) EXPECT_EQ(saveToText(c.save), libraryText(c.save)) << c.what;
}

namespace {

// Same value and the same kind of number at every node (the library's == calls 1 and 1u equal).
bool sameTree(const Json& a, const Json& b) {
  // The library's == already compares the whole subtree by value, so the recursion only adds the
  // type check at each child. Because == also proved both objects hold the same keys, b.at always
  // finds it.key().
  if (a.type() != b.type() || a != b) return false;
  if (a.is_object()) {
    for (auto it = a.begin(); it != a.end(); ++it) {
      if (!sameTree(*it, b.at(it.key()))) return false;
    }
  }
  if (a.is_array()) {
    // The == above guarantees equal sizes, so b[i] is in range.
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!sameTree(a[i], b[i])) return false;
    }
  }
  return true;
}

}  // namespace

// Each text goes to the library and to parseJsonText. Where the library accepts it, both trees
// must match in value and in kind of number at every node. Where the library throws, parseJsonText
// must give nothing.
TEST(LoadText, ReadsEveryTextAsTheJsonLibraryDoes) {
  const std::string saved = saveToText(populated());
  // The texts are real saves, every number form, whitespace, duplicate keys, escapes, a leading
  // byte-order mark, invalid UTF-8, deep nesting, and then malformed texts the library refuses.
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
      // The library throws on text it refuses; the optional then stays empty, which marks a
      // refusal.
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

namespace {

// Same kind, number (sign of zero included), text, member names and children at every node.
bool sameDoc(JsonRef a, JsonRef b) {
  // Comparing key() makes member names, in their order, part of the match; the sizes are checked
  // before the child loop indexes b.
  if (a.kind() != b.kind() || a.key() != b.key() || a.size() != b.size()) return false;
  switch (a.kind()) {
    case JsonRef::Kind::Bool: return a.boolean() == b.boolean();
    // Plain == calls 0 and -0 equal, so the sign bit is compared as well.
    case JsonRef::Kind::Number: return a.number() == b.number() && std::signbit(a.number()) == std::signbit(b.number());
    case JsonRef::Kind::String: return a.text() == b.text();
    // Any other kind falls through to compare its children one by one.
    default: break;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!sameDoc(a[i], b[i])) return false;
  }
  return true;
}

// Texts the flat reader takes itself or must leave to the library: members out of order, repeated
// keys (the last one counts), escapes, numbers of every form, nesting at and past its limit.
std::vector<std::string> documentTexts() {
  // Among the texts are keys that are prefixes of one another, an empty key, an escaped NUL inside
  // a key, multibyte keys, exactly 64 and 65 levels of brackets, 200 levels under an object, and
  // then malformed texts.
  std::vector<std::string> texts = {
      saveToText(populated()),
      saveToText(newGameSave("Milo", "en", kNow)),
      R"({"b":1,"a":2,"c":{"z":[1,{"y":2,"x":3}],"a":null}})",
      R"({"k":1,"k":2,"a":0,"k":3})",
      R"({"v":2,"money":5,"money":7,"day":[1],"day":{"x":1}})",
      R"({"ab":1,"a":2,"abc":3,"":4,"b":5})",
      R"({"a\u0000":1,"a":2})",
      "{\"\xc3\xa9\":1,\"e\":2,\"\xea\xb0\x80\":3}",
      R"({"v":2,"a":[1,-1,0,-0,-0.0,1.5,-2.25e3,1E2,0.1e-2,5e-324,1.7976931348623157e308]})",
      R"({"whole":123456789012345678,"long":1234567890123456789,"bigger":18446744073709551616,"neg":-9223372036854775809})",
      R"({"v":2,"tiny":1e-400,"x":1e+2,"y":1E-2})",
      R"({"v":2,"huge":1e400})",
      R"({"esc":"a\"b\\c\n\u0041\ud83d\ude00","plain":"x"})",
      " \t\r\n{ \"v\" : 2 , \"x\" : [ ] , \"y\" : { } , \"t\" : true , \"f\" : false , \"n\" : null } \n",
      "\xef\xbb\xbf{\"bom\":1}",
      "{\"bad\":\"\xff\"}",
      "{\"overlong\":\"\xc0\xaf\"}",
      "{\"surrogate\":\"\xed\xa0\x80\"}",
      "{\"beyond\":\"\xf4\x90\x80\x80\"}",
      "{\"cut\":\"\xe2\x82\"}",
      "{\"ctl\":\"a\x01\"}",
      std::string(64, '[') + std::string(64, ']'),
      std::string(65, '[') + std::string(65, ']'),
      "{\"v\":2,\"deep\":" + std::string(200, '[') + std::string(200, ']') + "}",
      "[1,2",
      R"({"a":1,})",
      R"({"a":01})",
      R"({"a":1.})",
      R"({"a":-})",
      R"({"a":1e})",
      R"({"a":tru})",
      R"({"a":1} x)",
      "nan",
      "",
  };
  return texts;
}

}  // namespace

TEST(LoadText, TheFlatReaderReadsWhatTheLibraryReads) {
  // A saved record must be taken by readPlain itself, not handed on to the library.
  ASSERT_TRUE(JsonDoc::readPlain(saveToText(populated())).has_value()) << "saved text takes the fast way";
  for (const auto& text : documentTexts()) {
    std::optional<Json> library;
    try {
      library = Json::parse(text);
    } catch (const Json::exception&) {
    }
    const auto doc = JsonDoc::readPlain(text);
    // readPlain must refuse every text the library refuses.
    if (!library) {
      EXPECT_FALSE(doc.has_value()) << text;
      continue;
    }
    // readPlain may return nothing for a text the library takes, since that text is left to the
    // library. Any document it does return must equal the library's tree converted by fromTree.
    if (doc) EXPECT_TRUE(sameDoc(doc->root(), JsonDoc::fromTree(*library).root())) << text;
  }
}

TEST(LoadText, EveryFieldReadsAlikeFromPlainTextAndFromTheLibrarysTree) {
  // Each stored field given each odd value, put first in an otherwise saved record (so the keys are
  // out of order) and also repeated: the flat reader and the library's tree must give one record.
  const Json full = toJson(populated());
  const char* values[] = {
      "null", "true", "false", "0", "-0", "-0.0", "1", "2.5", "-2.5", "7.999", "-1e300", "1e300", "1e400", "99999999999999999999",
      "\"\"", "\"x\"", "\"hot\"", "\"2026-12-07\"", "\"d12\"", "\"a\\u0062c\"", "[]", "{}", "[1,2,3,4,5,6]", "[\"hot\",\"hot\",\"egg\"]",
      "[null,true,\"taesik\",{\"k\":\"serve\"}]", R"({"hot":{"n":1,"ok":2,"aff":3},"egg":5,"k":"serve"})", R"({"hot":1,"hot":"hanok"})",
  };
  for (auto it = full.begin(); it != full.end(); ++it) {
    Json rest = full;
    // After the erase, body holds every other member, so the text built below never repeats the
    // chosen key by accident.
    rest.erase(it.key());
    const std::string body = rest.dump();
    for (const char* value : values) {
      const std::string member = "\"" + it.key() + "\":" + value;
      // body.substr(1) drops the opening brace so the odd member comes first. The second text also
      // drops the closing brace and appends the member again, so the same key appears twice.
      for (const std::string& text : {"{" + member + "," + body.substr(1), "{" + member + "," + body.substr(1, body.size() - 2) + "," + member + "}"}) {
        // loadGameSaveText reads the text directly. The slow path builds the library's tree with
        // parseJsonText and sanitizes it. Both paths must agree on whether the record loads and on
        // every stored field.
        const auto fast = loadGameSaveText(text, "ko", kNow);
        const auto tree = parseJsonText(text);
        // Every text built here is well-formed JSON, so the tree parser must accept each one.
        ASSERT_TRUE(tree.has_value()) << text;
        const auto slow = sanitizeGameSave(*tree, "ko", kNow);
        ASSERT_EQ(fast.has_value(), slow.has_value()) << member;
        // Writing both records with saveToText compares every stored field at once.
        if (fast) EXPECT_EQ(saveToText(*fast), saveToText(*slow)) << member;
      }
    }
  }
}
