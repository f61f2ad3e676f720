/*
 * Checks that the image table from allImages agrees with the catalogue tables, with the svg files
 * under assets/img, and with the image names written into the engine and app sources. Every path
 * is built from kRoot, which comes from the PIREL_SOURCE_DIR macro. Each test gathers all its
 * failures into a vector and reports them in a single expectation through listed, so one run shows
 * every bad picture at once. No test depends on another; each one reads the files afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/images.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"

using namespace pirel;
namespace fs = std::filesystem;

namespace {

const fs::path kRoot = PIREL_SOURCE_DIR;
const fs::path kImgDir = kRoot / "assets" / "img";

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string rather
// than an error, so the viewBox test checks that the file exists first.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Puts each name on its own line indented by two spaces, so {"a", "b"} becomes "\n  a\n  b". An
// empty vector gives an empty string.
std::string listed(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += "\n  " + n;
  return out;
}

}  // namespace

TEST(Images, NamesAreUniqueAndWellFormed) {
  std::set<std::string> seen;
  // regex_match must cover the whole name: a lowercase letter, then only lowercase letters, digits
  // or underscores. So "it_coin" passes, while "It-coin" or "2x" fail.
  const std::regex wellFormed("[a-z][a-z0-9_]*");
  for (const auto& image : allImages()) {
    EXPECT_TRUE(seen.insert(image.name).second) << "listed twice: " << image.name;
    EXPECT_TRUE(std::regex_match(image.name, wellFormed)) << "not a plain file name: " << image.name;
    // Compares addresses, so findImage must return the very entry stored in the table, not just
    // some entry with an equal name.
    EXPECT_EQ(findImage(image.name), &image);
  }
  EXPECT_EQ(findImage("room_nowhere"), nullptr);
  EXPECT_EQ(imagePath("it_coin"), "img/it_coin.svg");
}

// A catalogue row added without its picture would otherwise only show up as a blank square.
TEST(Images, EveryCatalogueRowHasItsPicture) {
  // Collects the name each catalogue expects. Most come from an id through a helper, regulars
  // carry their portrait name directly, and a landmark upgrade uses its own id as the image name.
  std::vector<std::string> wanted;
  for (const auto& r : kRooms) wanted.push_back(roomImage(r.id));
  for (const auto& i : kItems) wanted.push_back(itemImage(i.id));
  for (const auto& g : kGuestTypes) wanted.push_back(guestImage(g.id));
  for (const auto& c : kCelebrities) wanted.push_back(guestImage(c.id));
  for (const auto& r : kRegulars) wanted.push_back(std::string(r.portrait));
  for (const auto& s : kStaff) {
    wanted.push_back(spriteImage(s.id));
    wanted.push_back(portraitImage(s.id));
  }
  for (const auto& a : kAlbaRoles) wanted.push_back(spriteImage(a.id));
  for (const auto& u : kUpgrades) {
    if (u.kind == UpgradeKind::Landmark) wanted.push_back(std::string(u.id));
  }
  // Checks ledger cards 1 to 20 and covers for chapters 1 to 4; outside those ranges cardImage
  // gives an empty name, as the next test shows.
  for (int k = 1; k <= 20; ++k) wanted.push_back(cardImage(k));
  for (int ch = 1; ch <= 4; ++ch) wanted.push_back(coverImage(ch));
  std::vector<std::string> missing;
  for (const auto& name : wanted) {
    if (findImage(name) == nullptr) missing.push_back(name);
  }
  EXPECT_TRUE(missing.empty()) << "not in the image table:" << listed(missing);
}

TEST(Images, LedgerCardsBorrowPicturesAsTheStoryTells) {
  struct Case {
    int card;
    const char* image;
  };
  // Cards 17 to 19 use ee_ pictures and card 20 reuses card_15, while out-of-range cards 0 and 21
  // map to the empty string.
  const Case cases[] = {{1, "card_1"},      {15, "card_15"},     {16, "card_16"},
                        {17, "ee_cat"},     {18, "ee_goldegg"},  {19, "ee_rainbow"},
                        {20, "card_15"},    {0, ""},             {21, ""}};
  for (const auto& c : cases) EXPECT_EQ(cardImage(c.card), c.image) << "card " << c.card;
}

TEST(Images, EveryListedPictureExistsWithItsKindsViewBox) {
  // Matches a viewBox attribute inside an svg start tag whose origin is 0 0, and captures the
  // integer width and height, separated by spaces or commas. A nonzero origin or a decimal size
  // does not match, so it is reported as having no viewBox.
  const std::regex viewBox(R"(<svg[^>]*\sviewBox\s*=\s*"\s*0[ ,]+0[ ,]+(\d+)[ ,]+(\d+)\s*")");
  std::vector<std::string> problems;
  for (const auto& image : allImages()) {
    const fs::path path = kImgDir / (image.name + ".svg");
    if (!fs::exists(path)) {
      problems.push_back(image.name + ": missing");
      continue;
    }
    const std::string svg = readFile(path);
    std::smatch m;
    const ViewBox want = viewBoxOf(image.kind);
    if (!std::regex_search(svg, m, viewBox)) {
      problems.push_back(image.name + ": no viewBox on the svg element");
    } else if (std::stoi(m[1]) != want.w || std::stoi(m[2]) != want.h) {
      problems.push_back(image.name + ": viewBox " + m[1].str() + "x" + m[2].str() + ", a " +
                         std::string(kindName(image.kind)) + " is " + std::to_string(want.w) + "x" +
                         std::to_string(want.h));
    }
  }
  EXPECT_TRUE(problems.empty()) << "pictures not as listed:" << listed(problems);
}

// The renderer is Qt Svg (SVG Tiny 1.2): scripts, links out, filters, style sheets and text in
// fonts we do not ship would draw differently or not at all.
TEST(Images, PicturesArePlainAndSmall) {
  // These are plain case-sensitive substring searches, so a banned tag is caught even inside an
  // XML comment, and "<text" also catches "<textPath".
  const char* forbidden[] = {"<script", "<filter", "<style", "<text", "<image", "<foreignObject",
                             "href=\"http", "@import"};
  std::vector<std::string> problems;
  // Walks every .svg directly in kImgDir, listed or not, without going into subfolders.
  for (const auto& entry : fs::directory_iterator(kImgDir)) {
    if (entry.path().extension() != ".svg") continue;
    const std::string svg = readFile(entry.path());
    const std::string name = entry.path().filename().string();
    for (const char* f : forbidden) {
      if (svg.find(f) != std::string::npos) problems.push_back(name + " uses " + f);
    }
    // A scene with the whole cast is the largest honest picture; anything past this has bloat in it.
    if (svg.size() > 40 * 1024) problems.push_back(name + " is " + std::to_string(svg.size()) + " bytes");
  }
  EXPECT_TRUE(problems.empty()) << listed(problems);
}

TEST(Images, NoPictureOnDiskIsUnlisted) {
  std::vector<std::string> orphans;
  for (const auto& entry : fs::directory_iterator(kImgDir)) {
    if (entry.path().extension() != ".svg") continue;
    // The stem drops ".svg", so the file name can be looked up as a table name.
    const std::string name = entry.path().stem().string();
    if (findImage(name) == nullptr) orphans.push_back(name);
  }
  EXPECT_TRUE(orphans.empty()) << "svg files no code asks for:" << listed(orphans);
}

// Names spelled out in the program's own sources (the app's QML and C++, the engine's tables) must be
// in the table too; patterned names go through the helpers above.
TEST(Images, EveryNameSpelledInTheSourcesIsListed) {
  // Accepts a single- or double-quoted literal with an optional img/ prefix and .svg suffix, and
  // captures the bare name in group 1, so "img/room_hot.svg" yields room_hot. Names built by
  // joining strings never match.
  const std::regex literal(R"(["'](?:img/)?((?:it|room|cu|ch|st|lm|lg|card|cover|end|ee)_[a-z0-9_]+|title_bg|keyart|eve_bg|bg_mid|bg_resort|lobby_counter)(?:\.svg)?["'])");
  const std::set<std::string> sourceExt{".qml", ".js", ".cpp", ".hpp", ".h"};
  std::vector<std::string> unknown;
  for (const char* dir : {"engine", "app"}) {
    const fs::path base = kRoot / dir;
    // A missing source folder is skipped without error, so the test still runs when one of the two
    // trees is absent.
    if (!fs::exists(base)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
      if (!entry.is_regular_file() || sourceExt.count(entry.path().extension().string()) == 0) continue;
      const std::string text = readFile(entry.path());
      for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        if (findImage(name) == nullptr) {
          // Reports the file relative to the source root, followed by the unknown name.
          unknown.push_back(fs::relative(entry.path(), kRoot).string() + ": " + name);
        }
      }
    }
  }
  EXPECT_TRUE(unknown.empty()) << "image names with no picture:" << listed(unknown);
}
