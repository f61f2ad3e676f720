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
#include "engine/day/calendar.hpp"
#include "engine/day/happenings.hpp"
#include "engine/day/staff.hpp"
#include "engine/text/texts.hpp"

using namespace pirel;
namespace fs = std::filesystem;

namespace {

const fs::path kRoot{PIREL_SOURCE_DIR};
const fs::path kI18nDir = kRoot / "assets" / "i18n";

// Every family (first key segment) and how many keys it holds. The Korean table has all of them;
// every other table has the same keys except `name.narr`, the narrator's empty speaker name.
struct Family {
  std::string_view name;
  int keys;
};

// clang-format off
constexpr std::array<Family, 81> kFamilies{{
    {"app", 3},      {"ui", 53},      {"hud", 7},       {"bar", 7},     {"room", 48},      {"item", 31},
    {"cust", 27},    {"fx", 16},      {"event", 6},     {"boiler", 5},  {"mg", 20},        {"snack", 9},
    {"staff", 11},   {"prep", 17},    {"w", 5},         {"res", 27},    {"eve", 5},        {"up", 41},
    {"ledger", 4},   {"mis", 18},     {"daily", 4},     {"goal", 14},   {"ch", 6},         {"name", 9},
    {"choice", 14},  {"end", 5},      {"story", 46},    {"card", 40},   {"seo", 23},       {"ach", 110},
    {"ee", 11},      {"vend", 2},     {"arc", 89},      {"hap", 97},    {"bark", 175},     {"phase", 3},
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

constexpr int kKoreanKeys = 1684;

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
  EXPECT_EQ(static_cast<int>(ko.size()), kKoreanKeys);

  int sum = 0;
  for (const Family& f : kFamilies) sum += f.keys;
  EXPECT_EQ(sum, kKoreanKeys) << "the family table itself is off";

  std::map<std::string, int> counts;
  std::vector<std::string> strays;
  for (const auto& [key, text] : ko) {
    EXPECT_TRUE(isKeySyntax(key)) << "malformed key " << key;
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
    EXPECT_EQ(static_cast<int>(other.size()), kKoreanKeys - 1);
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

// The shipped tables through the real lookup: English has no narrator name, so the Korean empty
// text shows (never the key), and money reads as each language writes it.
TEST(LanguageTables, ShippedTablesWorkThroughTheLookup) {
  TextState state;
  const Table& ko = korean();
  state.ko = TextTable(ko.begin(), ko.end());
  EXPECT_EQ(moneyText(state, 30000), "30,000원");
  const TableReader read = [](std::string_view code) -> std::optional<std::string> {
    std::ifstream in(kI18nDir / (std::string(code) + ".json"), std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
  };
  ASSERT_TRUE(loadLanguage(state, "en", read));
  EXPECT_EQ(lookupText(state, "name.narr"), "");
  EXPECT_EQ(lookupText(state, "app.title"), "Pirel Alley: K-Jjimjilbang");
  EXPECT_EQ(moneyText(state, 1500), "1,500 won");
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
