// The language tables are content, but the program addresses every text by key: a missing key shows
// up on screen as "room.skyspa", a missing placeholder as a raw "{n}". These tests hold the tables
// to the key families, to each other, and to every key the code asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"
#include "engine/content/story_days.hpp"
#include "engine/day/barks.hpp"
#include "engine/day/calendar.hpp"
#include "engine/day/happenings.hpp"
#include "engine/day/plan.hpp"
#include "engine/day/staff.hpp"
#include "engine/evening/goal_text.hpp"
#include "engine/meta/rival.hpp"
#include "engine/story/story.hpp"
#include "engine/text/texts.hpp"
#include "day_test_util.hpp"

using namespace pirel;
namespace fs = std::filesystem;

namespace {

const fs::path kRoot{PIREL_SOURCE_DIR};
const fs::path kI18nDir = kRoot / "assets" / "i18n";

// Every family (first key segment) and how many keys it holds, singulars (`<key>.one`) aside. The
// Korean table has all of them; every other table has the same keys except `name.narr`, the
// narrator's empty speaker name.
struct Family {
  std::string_view name;
  int keys;
};

// clang-format off
constexpr std::array<Family, 81> kFamilies{{
    {"app", 3},      {"ui", 61},      {"hud", 7},       {"bar", 7},     {"room", 50},      {"item", 31},
    {"cust", 27},    {"fx", 16},      {"event", 6},     {"boiler", 5},  {"mg", 23},        {"snack", 9},
    {"staff", 11},   {"prep", 17},    {"w", 5},         {"res", 37},    {"eve", 5},        {"up", 41},
    {"ledger", 4},   {"mis", 18},     {"daily", 4},     {"goal", 14},   {"ch", 6},         {"name", 9},
    {"choice", 14},  {"end", 5},      {"story", 46},    {"card", 40},   {"seo", 23},       {"ach", 110},
    {"ee", 11},      {"vend", 2},     {"arc", 89},      {"hap", 97},    {"bark", 177},     {"phase", 3},
    {"season", 14},  {"skill", 3},    {"roul", 4},      {"grade", 8},   {"wash", 5},       {"seasonTag", 5},
    {"alba", 17},    {"dex", 9},      {"rev", 53},      {"rival", 10},  {"reg", 46},       {"theme", 25},
    {"market", 2},   {"shelf", 1},    {"sup", 16},      {"grp", 35},    {"pass", 3},       {"nat", 28},
    {"drop", 4},     {"celeb", 47},   {"lab", 2},       {"mem", 4},     {"unlock", 2},     {"guide", 38},
    {"visit", 1},    {"biz", 1},      {"zevo", 3},      {"lg", 49},     {"fl", 6},         {"party", 7},
    {"lm", 3},       {"hell", 10},    {"rank", 22},     {"promo", 8},   {"perk", 42},      {"cap", 34},
    {"md", 7},       {"burn", 3},     {"strike", 10},   {"of", 16},     {"deco", 16},      {"hyg", 36},
    {"wk", 12},      {"back", 5},     {"trend", 4},
}};
// clang-format on

// Singulars aside. On top of the first 1684 keys: Taesik's two lines for a broken boiler, the
// question before closing early, why a room drifts (two), a full stock in the service games and
// where the money beyond the profit came from (three), and where a saved share picture went or that
// it could not be saved (two), fullscreen and the UI size in the settings, the privacy note (three),
// a record that could not be written or read (two), the keys that play a game (two), what cost a
// day its stars (six), and the day's fines on a report line of their own (one).
constexpr int kKoreanKeys = 1709;

// The placeholder names a text may use; a key has the same ones in every language.
const std::set<std::string> kPlaceholderNames{"n", "m", "room", "r",  "p", "c", "g", "name", "b",
                                              "a", "item", "s",  "t",  "d", "w", "f", "type", "ok",
                                              "e", "h", "q",    "j",  "l", "i", "lv", "names", "k"};

using Table = std::map<std::string, std::string>;

// Read through the program's own parser, so a table it would reject fails here too. Entries that
// are not texts are dropped by the parser and then show up as missing keys.
Table loadTable(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  std::stringstream buf;
  buf << in.rdbuf();
  const std::optional<TextTable> parsed = parseTextTable(buf.str());
  if (!parsed) throw std::runtime_error(path.string() + " is not a JSON object of texts");
  return Table(parsed->begin(), parsed->end());
}

const Table& korean() {
  static const Table table = loadTable(kI18nDir / "ko.json");
  return table;
}

// Every language table other than Korean, wherever it sits under assets/i18n.
std::vector<fs::path> otherLanguageFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(kI18nDir)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json" &&
        entry.path().filename() != "ko.json") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string familyOf(std::string_view key) { return std::string(key.substr(0, key.find('.'))); }

// The singular of a counted text (`goal.fixes.one`), which the lookup takes when n is 1.
bool isSingular(std::string_view key) { return key.ends_with(kSingularSuffix); }
std::string baseOf(std::string_view singular) {
  return std::string(singular.substr(0, singular.size() - kSingularSuffix.size()));
}

bool isFamily(std::string_view name) {
  return std::any_of(kFamilies.begin(), kFamilies.end(), [&](const Family& f) { return f.name == name; });
}

// Dotted path of letters, digits and underscores, at least two segments.
bool isKeySyntax(std::string_view key) {
  if (key.empty() || key.front() == '.' || key.back() == '.') return false;
  bool dot = false;
  char prev = '\0';
  for (char ch : key) {
    const bool word = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
    if (ch == '.') {
      if (prev == '.') return false;
      dot = true;
    } else if (!word) {
      return false;
    }
    prev = ch;
  }
  return dot;
}

std::multiset<std::string> placeholdersOf(std::string_view text) {
  std::multiset<std::string> names;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    const std::string_view inner = text.substr(open + 1, close - open - 1);
    const bool name = !inner.empty() && std::all_of(inner.begin(), inner.end(), [](char ch) {
      return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
    });
    if (name) names.insert(std::string(inner));
  }
  return names;
}

std::set<std::string> distinct(const std::multiset<std::string>& names) { return {names.begin(), names.end()}; }

std::string join(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += "\n  " + item;
  return out;
}

// ---- keys the code asks for -------------------------------------------------------------------

// A string literal of a C++, QML or JavaScript source, and whether code appends to it
// ("room.floor" + n, QStringLiteral("room.floor") + n): then it only starts a key.
struct Literal {
  std::string text;
  bool startsLonger = false;
};

std::size_t skipSpaces(const std::string& src, std::size_t i) {
  while (i < src.size() && src[i] == ' ') ++i;
  return i;
}

// Whether the literal opening at `quote` is the whole argument of a string type's constructor
// (QStringLiteral("room.floor") + n), so that what follows the call still continues the literal.
bool insideStringWrapper(const std::string& src, std::size_t quote) {
  static const std::set<std::string, std::less<>> wrappers{"QStringLiteral", "QString", "QLatin1String",
                                                          "std::string", "std::string_view", "QByteArray"};
  std::size_t i = quote;
  while (i > 0 && src[i - 1] == ' ') --i;
  if (i == 0 || src[i - 1] != '(') return false;
  std::size_t end = --i;
  while (i > 0 && (std::isalnum(static_cast<unsigned char>(src[i - 1])) || src[i - 1] == '_' || src[i - 1] == ':')) --i;
  return wrappers.count(std::string_view(src).substr(i, end - i)) > 0;
}

// The string literals of a source, comments left out.
std::vector<Literal> stringLiterals(const std::string& src) {
  std::vector<Literal> out;
  std::size_t i = 0;
  while (i < src.size()) {
    const char ch = src[i];
    if (ch == '/' && i + 1 < src.size() && src[i + 1] == '/') {
      i = src.find('\n', i);
      if (i == std::string::npos) break;
    } else if (ch == '/' && i + 1 < src.size() && src[i + 1] == '*') {
      i = src.find("*/", i + 2);
      if (i == std::string::npos) break;
      i += 2;
    } else if (ch == '"' || ch == '\'') {
      const bool wrapped = insideStringWrapper(src, i);
      Literal lit;
      ++i;
      while (i < src.size() && src[i] != ch && src[i] != '\n') {
        if (src[i] == '\\' && i + 1 < src.size()) ++i;
        lit.text += src[i++];
      }
      ++i;
      std::size_t next = skipSpaces(src, i);
      if (wrapped && next < src.size() && src[next] == ')') next = skipSpaces(src, next + 1);
      lit.startsLonger = next < src.size() && src[next] == '+';
      out.push_back(std::move(lit));
    } else {
      ++i;
    }
  }
  return out;
}

bool isFileName(std::string_view lit) {
  static const std::set<std::string, std::less<>> ext{"qml", "js", "mjs", "json", "hpp", "cpp", "h",  "svg",
                                                      "png", "webp", "ttf", "txt", "md", "qrc", "wav", "ini"};
  const std::size_t dot = lit.rfind('.');
  return dot != std::string_view::npos && ext.count(lit.substr(dot + 1)) > 0;
}

// Dotted paths of saved-record and day fields whose first segment happens to be a text family;
// code may name them in literals (sanitiser paths, CLI output) without meaning a text.
const std::set<std::string, std::less<>> kRecordPaths{
    "arc.best",   "arc.day",    "arc.plays",   "celeb.at",     "celeb.cid",   "celeb.verdict",
    "daily.last", "daily.streak", "promo.day", "promo.id",     "rival.losses", "rival.mine",
    "rival.theirs", "rival.wins", "strike.day", "strike.who",
};

// A literal that names a whole text key of a known family.
bool isKeyLiteral(const Literal& lit) {
  return !lit.startsLonger && isKeySyntax(lit.text) && isFamily(familyOf(lit.text)) && !isFileName(lit.text) &&
         !kRecordPaths.count(lit.text);
}

// Full text keys written as literals in the program's sources (a literal that only starts a key,
// such as "room." + id, is left to the catalogue-built keys below).
std::map<std::string, std::string> literalKeysInSources() {
  std::map<std::string, std::string> keys;  // key -> first file that names it
  for (const char* dir : {"engine", "app", "tools"}) {
    const fs::path base = kRoot / dir;
    if (!fs::exists(base)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
      if (!entry.is_regular_file()) continue;
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".hpp" && ext != ".h" && ext != ".qml" && ext != ".js" && ext != ".mjs") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream buf;
      buf << in.rdbuf();
      for (const Literal& lit : stringLiterals(buf.str())) {
        if (isKeyLiteral(lit)) keys.emplace(lit.text, fs::relative(entry.path(), kRoot).string());
      }
    }
  }
  return keys;
}

// For every row of a catalogue table, the keys prefix + id + suffix.
template <class Table>
void addRowKeys(std::vector<std::string>& keys, std::string_view prefix, const Table& table,
                std::initializer_list<std::string_view> suffixes) {
  for (const auto& row : table) {
    for (std::string_view suffix : suffixes) {
      keys.push_back(std::string(prefix) + std::string(row.id) + std::string(suffix));
    }
  }
}

// The keys formed from the catalogue tables' ids.
std::vector<std::string> catalogueKeys() {
  std::vector<std::string> keys;
  addRowKeys(keys, "room.", kRooms, {""});
  addRowKeys(keys, "item.", kItems, {""});
  addRowKeys(keys, "cust.", kGuestTypes, {"", ".desc"});
  addRowKeys(keys, "rev.t.", kGuestTypes, {".0", ".1"});
  addRowKeys(keys, "nat.", kNations, {""});
  addRowKeys(keys, "grp.", kTours, {""});
  addRowKeys(keys, "celeb.", kCelebrities, {""});
  for (std::string_view kind : {"arrive.", "hint.", "rec.", "bad.", "head.rec.", "head.ok.", "head.bad."}) {
    addRowKeys(keys, "celeb." + std::string(kind), kCelebrities, {""});
  }
  addRowKeys(keys, "reg.", kRegulars, {"", ".d", ".1.0", ".1.1", ".2.0", ".2.1", ".3.0", ".3.1"});
  addRowKeys(keys, "theme.", kThemes, {"", ".d"});
  addRowKeys(keys, "theme.day.", kThemeDays, {"", ".d"});
  addRowKeys(keys, "deco.", kDecorations, {""});
  addRowKeys(keys, "up.", kUpgrades, {""});
  for (const auto& u : kUpgrades) {
    if (u.kind == UpgradeKind::Research || u.kind == UpgradeKind::Landmark) keys.push_back("up." + std::string(u.id) + ".t");
  }
  addRowKeys(keys, "perk.", kPerks, {"", ".d"});
  addRowKeys(keys, "cap.", kCapsules, {""});
  for (int r = 0; r < 4; ++r) keys.push_back("cap.r" + std::to_string(r));
  addRowKeys(keys, "of.", kOutfits, {"", ".d"});
  addRowKeys(keys, "alba.", kAlbaRoles, {"", ".d"});
  addRowKeys(keys, "sup.", kSuppliers, {"", ".d"});
  addRowKeys(keys, "promo.", kPromotions, {""});
  addRowKeys(keys, "name.", kStaff, {""});
  addRowKeys(keys, "staff.", kStaff, {""});
  for (std::string_view season : {"summer", "autumn", "winter", "seollal", "chuseok"}) {
    keys.push_back("seasonTag." + std::string(season));
  }
  addRowKeys(keys, "season.", kFestivals, {""});
  addRowKeys(keys, "season.", kLunarHolidays, {""});
  addRowKeys(keys, "hell.", kHellKinds, {"", ".d"});
  addRowKeys(keys, "skill.", kSkills, {""});
  for (const auto& h : kHappenings) {
    for (std::string_view suffix : {"", ".btn", ".ok", ".fail"}) keys.push_back("hap." + std::string(h.key) + std::string(suffix));
  }
  for (std::size_t s = 0; s < kStoryTable.size(); ++s) {
    const StoryDay& day = kStoryTable[s];
    for (std::size_t i = 0; i < day.speakers.size(); ++i) {
      keys.push_back("story." + std::to_string(s) + "." + std::to_string(i));
      keys.push_back("name." + std::string(day.speakers[i]));
    }
    keys.push_back("ch." + std::to_string(day.ch));
    keys.push_back("goal." + std::string(day.goal.t));
    if (day.card > 0) {
      keys.push_back("card." + std::to_string(day.card) + ".t");
      keys.push_back("card." + std::to_string(day.card) + ".b");
    }
    if (!day.choice.empty()) keys.push_back("choice." + std::string(day.choice) + ".title");
  }
  return keys;
}

}  // namespace

TEST(LanguageTables, KoreanHoldsEveryFamilyWithItsKeyCount) {
  const Table& ko = korean();
  const auto singulars = std::count_if(ko.begin(), ko.end(), [](const auto& entry) { return isSingular(entry.first); });
  EXPECT_EQ(static_cast<int>(ko.size() - static_cast<std::size_t>(singulars)), kKoreanKeys);

  int sum = 0;
  for (const Family& f : kFamilies) sum += f.keys;
  EXPECT_EQ(sum, kKoreanKeys) << "the family table itself is off";

  std::map<std::string, int> counts;
  std::vector<std::string> strays;
  for (const auto& [key, text] : ko) {
    EXPECT_TRUE(isKeySyntax(key)) << "malformed key " << key;
    if (isSingular(key)) continue;  // held to its base key below
    const std::string family = familyOf(key);
    if (isFamily(family)) {
      ++counts[family];
    } else {
      strays.push_back(key);
    }
  }
  EXPECT_TRUE(strays.empty()) << "keys outside every family:" << join(strays);
  for (const Family& f : kFamilies) {
    EXPECT_EQ(counts[std::string(f.name)], f.keys) << "family " << f.name;
  }

  ASSERT_TRUE(ko.count("name.narr"));
  EXPECT_EQ(ko.at("name.narr"), "") << "the narrator has no speaker name";
}

TEST(LanguageTables, KoreanTextsAreFilledAndUseOnlyKnownPlaceholders) {
  std::vector<std::string> empty, unknown;
  for (const auto& [key, text] : korean()) {
    if (text.empty() && key != "name.narr") empty.push_back(key);
    for (const std::string& name : placeholdersOf(text)) {
      if (!kPlaceholderNames.count(name)) unknown.push_back(key + " {" + name + "}");
    }
  }
  EXPECT_TRUE(empty.empty()) << "empty texts:" << join(empty);
  EXPECT_TRUE(unknown.empty()) << "unknown placeholders:" << join(unknown);
}

// A singular stands beside the counted text it replaces at n = 1. Korean has no plural, so its
// singular is the text itself: editing one without the other would make Korean read differently
// at 1.
TEST(LanguageTables, SingularsBelongToCountedTexts) {
  const Table& ko = korean();
  std::vector<std::string> orphans, uncounted, koreanDiffers;
  int singulars = 0;
  for (const auto& [key, text] : ko) {
    if (!isSingular(key)) continue;
    ++singulars;
    const auto base = ko.find(baseOf(key));
    if (base == ko.end()) {
      orphans.push_back(key);
      continue;
    }
    if (!placeholdersOf(base->second).count("n")) uncounted.push_back(key);
    if (text != base->second) koreanDiffers.push_back(key);
  }
  EXPECT_GT(singulars, 0);
  EXPECT_TRUE(orphans.empty()) << "singulars without their text:" << join(orphans);
  EXPECT_TRUE(uncounted.empty()) << "singulars of texts without {n}:" << join(uncounted);
  EXPECT_TRUE(koreanDiffers.empty()) << "Korean singulars unlike their text:" << join(koreanDiffers);
}

// A family addressed by index (`bark.enter.<i>`, `story.3.<i>`, `rev.plain.<r>`) is read with
// indices 0..count-1, so a gap would show a raw key on screen.
TEST(LanguageTables, IndexedKeysRunFromZeroWithoutGaps) {
  std::map<std::string, std::set<int>> indices;
  for (const auto& [key, text] : korean()) {
    const std::size_t dot = key.rfind('.');
    const std::string last = key.substr(dot + 1);
    if (!last.empty() && std::all_of(last.begin(), last.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
      indices[key.substr(0, dot)].insert(std::stoi(last));
    }
  }
  // Chapters and grades are counted from 1, like the player counts them.
  const std::set<std::string> fromOne{"ch", "grade"};
  for (const auto& [prefix, set] : indices) {
    EXPECT_EQ(*set.begin(), fromOne.count(prefix) ? 1 : 0) << prefix;
    EXPECT_EQ(*set.rbegin() - *set.begin() + 1, static_cast<int>(set.size())) << prefix << " has a gap";
  }
  EXPECT_EQ(indices["story.0"].size(), 4u);
}

TEST(LanguageTables, EveryOtherLanguageHasKoreansKeysAndPlaceholders) {
  const Table& ko = korean();
  const std::vector<fs::path> files = otherLanguageFiles();
  ASSERT_FALSE(files.empty()) << "no language table besides Korean";
  for (const fs::path& path : files) {
    SCOPED_TRACE(path.filename().string());
    const Table other = loadTable(path);
    EXPECT_EQ(other.size(), ko.size() - 1);
    EXPECT_FALSE(other.count("name.narr")) << "name.narr belongs to Korean alone";

    std::vector<std::string> missing, extra, mismatched, empty;
    for (const auto& [key, text] : ko) {
      if (key != "name.narr" && !other.count(key)) missing.push_back(key);
    }
    for (const auto& [key, text] : other) {
      const auto it = ko.find(key);
      if (it == ko.end()) {
        extra.push_back(key);
        continue;
      }
      if (text.empty()) empty.push_back(key);
      if (distinct(placeholdersOf(text)) != distinct(placeholdersOf(it->second))) mismatched.push_back(key);
    }
    EXPECT_TRUE(missing.empty()) << "missing keys:" << join(missing);
    EXPECT_TRUE(extra.empty()) << "keys Korean does not have:" << join(extra);
    EXPECT_TRUE(mismatched.empty()) << "placeholders differ from Korean:" << join(mismatched);
    EXPECT_TRUE(empty.empty()) << "empty texts:" << join(empty);
  }
}

namespace {

// The shipped tables as the game loads them, with `code` current.
TextState shippedTexts(std::string_view code) {
  TextState state;
  const Table& ko = korean();
  state.ko = TextTable(ko.begin(), ko.end());
  const TableReader read = [](std::string_view c) -> std::optional<std::string> {
    std::ifstream in(kI18nDir / (std::string(c) + ".json"), std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
  };
  if (!loadLanguage(state, code, read)) throw std::runtime_error("cannot load " + std::string(code));
  return state;
}

// Words that, right after a count of 1, show a plural the player should not read ("1 Times").
const std::set<std::string> kPluralWords{
    "times", "guests", "stars",  "snacks", "days",  "teams",  "members", "events", "combos", "stains",
    "spots", "items",  "visits", "packs",  "people", "towels", "wins",   "losses", "cups",   "fevers",
    "travelers", "groups", "countries", "souvenirs", "spins", "points", "pts", "hours", "minutes"};

// The plural words within the three words after a standalone "1" of the text (a number or a "/"
// ends the look: "1 / 12 countries" counts the countries by 12).
std::vector<std::string> pluralsAfterOne(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char ch : text + " ") {
    if (ch == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += ch;
    }
  }
  const auto bare = [](std::string w) {
    std::string out;
    for (const char ch : w) {
      if (std::isalpha(static_cast<unsigned char>(ch))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return out;
  };
  std::vector<std::string> found;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    const bool one = w == "1" || w == "+1" || w == "−1" || w == "(1" || w.ends_with(":1");
    if (!one) continue;
    for (std::size_t j = i + 1; j < words.size() && j <= i + 3; ++j) {
      if (std::any_of(words[j].begin(), words[j].end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) || ch == '/'; })) break;
      if (kPluralWords.count(bare(words[j]))) found.push_back(words[j]);
    }
  }
  return found;
}

}  // namespace

// The shipped tables through the real lookup: English has no narrator name, so the Korean empty
// text shows (never the key), and money reads as each language writes it.
TEST(LanguageTables, ShippedTablesWorkThroughTheLookup) {
  TextState state = shippedTexts("ko");
  EXPECT_EQ(moneyText(state, 30000), "30,000원");
  state = shippedTexts("en");
  EXPECT_EQ(lookupText(state, "name.narr"), "");
  EXPECT_EQ(lookupText(state, "app.title"), "Pirel Alley: K-Jjimjilbang");
  EXPECT_EQ(moneyText(state, 1500), "1,500 won");
}

// Counts as the players met them: one of something reads in the singular in English, Korean has
// one text for every count, and the rival's record spaces its numbers and words.
TEST(LanguageTables, CountsOfOneReadRight) {
  const TextState en = shippedTexts("en");
  const TextState ko = shippedTexts("ko");
  struct Case {
    const TextState& texts;
    const char* key;
    double n;
    const char* expected;
  };
  const Case cases[] = {
      {en, "goal.fixes", 1, "Fix the Boiler 1 Time"},
      {en, "goal.fixes", 2, "Fix the Boiler 2 Times"},  // the many case keeps its text
      {en, "goal.leaveMax", 1, "No More Than 1 Angry Guest Leaving"},
      {en, "grp.today", 1, "Today's Group Reservations: 1 team"},
      {en, "grp.today", 0, "Today's Group Reservations: 0 teams"},
      {en, "celeb.days", 1, "1 day"},
      {en, "wk.left", 1, "1 day left"},
      {en, "celeb.score", 58, "Rating: 58/100"},
      {ko, "goal.fixes", 1, "보일러 1번 고치기"},
      {ko, "grp.today", 1, "오늘의 단체 예약: 1팀"},
      {ko, "celeb.score", 58, "평점: 58/100"},
  };
  for (const Case& c : cases) EXPECT_EQ(lookupText(c.texts, c.key, {{"n", c.n}}), c.expected) << c.key << " " << c.n;

  struct Record {
    const TextState& texts;
    int wins, losses;
    const char* expected;
  };
  const Record records[] = {
      {en, 0, 0, "0 Wins 0 Losses"}, {en, 2, 1, "2 Wins 1 Loss"}, {en, 1, 3, "1 Win 3 Losses"}, {ko, 0, 0, "0승 0패"},
      {ko, 2, 1, "2승 1패"},
  };
  for (const Record& r : records) EXPECT_EQ(rivalRecordText(r.texts, r.wins, r.losses), r.expected);
}

// Every English text that counts with {n}, looked up with n = 1 (other placeholders filled), so a
// counted text added without its singular shows up here. Story scenes are held by the test below,
// with the goals they can really name.
TEST(LanguageTables, NoEnglishTextShowsOneWithAPlural) {
  const TextState en = shippedTexts("en");
  std::vector<std::string> wrong;
  for (const auto& [key, text] : en.loaded.at("en")) {
    const auto names = placeholdersOf(text);
    if (isSingular(key) || familyOf(key) == "story" || !names.count("n")) continue;
    TextParams params{{"n", 1.0}};
    for (const std::string& name : distinct(names)) {
      if (name != "n") params.emplace_back(name, std::string("X"));
    }
    const std::string shown = lookupText(en, key, params);
    if (!pluralsAfterOne(shown).empty()) wrong.push_back(key + ": " + shown);
  }
  EXPECT_TRUE(wrong.empty()) << "a count of 1 with a plural:" << join(wrong);
  EXPECT_EQ(pluralsAfterOne("Fix the Boiler 1 Times"), std::vector<std::string>{"Times"});
  EXPECT_TRUE(pluralsAfterOne("Stamped 1 / 12 countries").empty());
}

// A story scene asks for the goal in force: after a missed day the goal is eased and the scene,
// played again, names the eased target that the goal card shows, in both languages.
TEST(LanguageTables, StoryScenesAskForTheGoalInForce) {
  for (const char* code : {"en", "ko"}) {
    SCOPED_TRACE(code);
    const TextState texts = shippedTexts(code);
    int counted = 0;
    for (int story = 0; story < kStoryDays; ++story) {
      for (int fails = 0; fails <= 4; ++fails) {
        GameSave save = test::saveAt(story);
        save.fails = fails;
        const DayGoal goal = goalInForce(save);
        const std::string target = numberText(static_cast<double>(goal.n), texts.code);
        const TextParams params = sceneParams(texts, save, story);
        for (const SceneLine& line : storyLines(story)) {
          const std::string text = lookupText(texts, line.key, params);
          if (!placeholdersOf(korean().at(line.key)).count("n")) continue;
          ++counted;
          EXPECT_NE(text.find(target), std::string::npos) << line.key << " fails " << fails << ": " << text;
          EXPECT_EQ(text.find("{n}"), std::string::npos) << line.key;
          EXPECT_TRUE(pluralsAfterOne(text).empty()) << line.key << ": " << text;
        }
      }
    }
    EXPECT_GT(counted, 0);
  }
  // The festival night missed once: 85 guests eased to 77, on the goal card and in the aunt's words.
  const TextState en = shippedTexts("en");
  GameSave save = test::saveAt(13);
  save.fails = 1;
  EXPECT_EQ(goalText(en, goalInForce(save)), "Welcome 77 Guests");
  const std::string scene = lookupText(en, "story.13.0", sceneParams(en, save, 13));
  EXPECT_NE(scene.find("77 guests"), std::string::npos) << scene;
  // The first week's takings, eased by a tenth, as money.
  save = test::saveAt(6);
  save.fails = 1;
  EXPECT_NE(lookupText(en, "story.6.1", sceneParams(en, save, 6)).find("990,000 won in a day"), std::string::npos);
  // Two stars eased to one after two misses reads in the singular.
  save = test::saveAt(2);
  save.fails = 2;
  EXPECT_NE(lookupText(en, "story.2.1", sceneParams(en, save, 2)).find("aim for 1 star today"), std::string::npos);
}

// Every bark line the crowd can say has its text, and no text is left outside the bark table.
TEST(LanguageTables, BarkTableAndTextsAgree) {
  const Table& ko = korean();
  std::set<std::string> lines;
  for (const BarkGroup& g : kBarkGroups) {
    for (int i = 0; i < g.lines; ++i) lines.insert("bark." + std::string(g.id) + "." + std::to_string(i));
  }
  std::vector<std::string> missing, stray;
  for (const std::string& key : lines) {
    if (!ko.count(key)) missing.push_back(key);
  }
  for (const auto& [key, text] : ko) {
    if (familyOf(key) == "bark" && !lines.count(key)) stray.push_back(key);
  }
  EXPECT_TRUE(missing.empty()) << "bark lines without text:" << join(missing);
  EXPECT_TRUE(stray.empty()) << "bark texts no group says:" << join(stray);
}

TEST(LanguageTables, EveryKeyTheCodeNamesExists) {
  const Table& ko = korean();
  std::vector<std::string> missing;
  for (const auto& [key, file] : literalKeysInSources()) {
    if (!ko.count(key)) missing.push_back(key + "  (" + file + ")");
  }
  for (const std::string& key : catalogueKeys()) {
    if (!ko.count(key)) missing.push_back(key + "  (catalogue)");
  }
  EXPECT_TRUE(missing.empty()) << "keys missing from ko.json:" << join(missing);
}

TEST(LanguageTables, SourceScanFindsKeysAndSkipsCommentsFileNamesAndKeyStarts) {
  const std::string src =
      "// T.t(\"ui.commented\")\n"
      "auto a = T.t(\"ui.continue\"); /* \"ui.blocked\" */\n"
      "Image { source: \"app.qml\" } Text { text: T.t('fx.combo', {n: 3}) }\n"
      "auto b = \"room.\" + id; auto c = \"say \\\"hi\\\"\";\n"
      "text: T.t(\"room.floor\" + n); auto d = QStringLiteral(\"ui.pause\"), e = QString(\"ui.max\") + s;\n"
      "text: T.t(\"ui.buy\") + \" · \" + price\n";
  std::vector<std::string> keys;
  for (const Literal& lit : stringLiterals(src)) {
    if (isKeyLiteral(lit)) keys.push_back(lit.text);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"ui.continue", "fx.combo", "ui.pause", "ui.buy"}));
}

// What a native reader of each table would trip over, checked in every language at once.
namespace {

// A number of four or more digits (grouped or not) written before a word for won: an amount typed
// by hand, which drifts from the program's money text (its grouping, its no-break spaces).
bool handWrittenAmount(const std::string& text) {
  static const std::vector<std::string> currency{"won", "Won", "WON", "원", "ウォン", "韩元", "韓元", "元", "วอน", "вон", "₩"};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
    // The run of digits and group separators (space, point, comma, no-break and narrow no-break spaces).
    std::size_t j = i, digits = 0;
    while (j < text.size()) {
      if (std::isdigit(static_cast<unsigned char>(text[j]))) {
        ++digits;
        ++j;
      } else if (text[j] == ' ' || text[j] == '.' || text[j] == ',') {
        ++j;
      } else if (text.compare(j, 2, "\xc2\xa0") == 0) {
        j += 2;
      } else if (text.compare(j, 3, "\xe2\x80\xaf") == 0) {
        j += 3;
      } else {
        break;
      }
    }
    if (digits >= 4) {
      for (const std::string& c : currency) {
        if (text.compare(j, c.size(), c) == 0) return true;
      }
    }
    i = j;
  }
  return false;
}

}  // namespace

TEST(LanguageTables, TranslationsReadAsTheirOwnLanguage) {
  const Table& ko = korean();
  for (const fs::path& path : otherLanguageFiles()) {
    const std::string code = path.stem().string();
    SCOPED_TRACE(code);
    const Table table = loadTable(path);
    const bool ownWaveDash = code == "ja" || code == "zh-CN" || code == "zh-TW";
    std::vector<std::string> amounts, tildes;
    std::map<std::string, std::string> buttons;  // text -> the first happening button that says it
    std::vector<std::string> sameButtons;
    for (const auto& [key, text] : table) {
      if (code != "en" && handWrittenAmount(text)) amounts.push_back(key);
      // The Korean tone mark "~" is no punctuation of Latin, Cyrillic, Thai or Vietnamese text.
      if (!ownWaveDash && code != "en" && text.find('~') != std::string::npos) tildes.push_back(key);
      if (key.starts_with("hap.") && key.ends_with(".btn")) {
        const auto [it, added] = buttons.emplace(text, key);
        if (!added) sameButtons.push_back(it->second + " = " + key);
      }
    }
    EXPECT_TRUE(amounts.empty()) << "amounts written by hand (use {m}, filled with the money text):" << join(amounts);
    EXPECT_TRUE(tildes.empty()) << "\"~\" in:" << join(tildes);
    EXPECT_TRUE(sameButtons.empty()) << "happening buttons that say the same:" << join(sameButtons);
  }
  // Korean's own happening buttons are distinct, which is what the others follow.
  std::set<std::string> koButtons;
  for (const auto& [key, text] : ko) {
    if (key.starts_with("hap.") && key.ends_with(".btn")) EXPECT_TRUE(koButtons.insert(text).second) << key;
  }
}

// Russian counts change their noun at 1, 2-4 and 5+ (and 21 is like 1), but the game has only a
// text for 1 and one for everything else: the other text must not end its count with a noun that
// agrees with one number only. Every counted text (one with a singular) read through the engine at
// 1, 2, 5 and 21: the count is followed by a sign, an abbreviation, an indeclinable word, or nothing.
TEST(LanguageTables, RussianCountsReadRightForEveryNumber) {
  const TextState ru = shippedTexts("ru");
  // Words that read the same after any number.
  const std::set<std::string> neutral{"комбо", "вон", "×", "★", "%", "°C", "°", "—", "–", "·", "/", "+", "-", "м²"};
  std::vector<std::string> wrong;
  for (const auto& [key, ko] : korean()) {
    if (isSingular(key) || ko.find("{n}") == std::string::npos || !korean().count(key + ".one")) continue;
    for (const double n : {1.0, 2.0, 5.0, 21.0}) {
      const std::string text = lookupText(ru, key, {{"n", n}});
      const std::string number = plainNumber(n);
      // Each standalone occurrence of the number and the word right after it.
      for (std::size_t at = text.find(number); at != std::string::npos; at = text.find(number, at + 1)) {
        const std::size_t end = at + number.size();
        if (at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1]))) continue;
        if (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) continue;
        if (end >= text.size() || text[end] != ' ') continue;
        // ASCII stops only: the bytes of "»" also occur inside Cyrillic letters.
        std::size_t stop = text.find_first_of(" ,.!?:;)", end + 1);
        std::string word = text.substr(end + 1, stop == std::string::npos ? std::string::npos : stop - end - 1);
        const bool abbreviated = stop != std::string::npos && text[stop] == '.';
        if (word.empty() || abbreviated || neutral.count(word)) continue;
        // Only Cyrillic words decline.
        if (static_cast<unsigned char>(word[0]) != 0xD0 && static_cast<unsigned char>(word[0]) != 0xD1) continue;
        // At 1 the singular text is read, whose noun agrees with 1.
        if (n == 1.0 && korean().count(key + ".one")) continue;
        wrong.push_back(key + " (n=" + number + "): " + text);
      }
    }
  }
  EXPECT_TRUE(wrong.empty()) << "counts whose noun fits one number only:" << join(wrong);
}
