#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/text/emoji.hpp"

using namespace pirel;

namespace {

std::string show(const std::vector<TextRun>& runs) {
  std::string out;
  for (const auto& r : runs) out += (r.emoji ? "[E:" : "[W:") + r.text + "]";
  return out;
}

}  // namespace

// The runs decide which parts of a styled label may be outlined; an emoji left in a word run
// crashes the game on a real window.
TEST(EmojiRuns, SplitWordsFromEveryKindOfEmoji) {
  struct Case {
    const char* text;
    const char* runs;
  } cases[] = {
      {"", ""},
      {"+1,000", "[W:+1,000]"},
      {"💢", "[E:💢]"},
      {"just right 👌", "[W:just right ][E:👌]"},
      {"🛍️ +500", "[E:🛍️][W: +500]"},                      // selector stays with its picture
      {"딱 좋아요 👌!", "[W:딱 좋아요 ][E:👌][W:!]"},
      {"🇰🇷✨", "[E:🇰🇷✨]"},                               // flag letters and a dingbat
      {"👨‍👩‍👧 family", "[E:👨‍👩‍👧][W: family]"},                // joined family stays whole
      {"👍🏽ok", "[E:👍🏽][W:ok]"},                          // skin tone
      {"1️⃣ first", "[E:1️⃣][W: first]"},                    // keycap takes its digit
      {"12 guests", "[W:12 guests]"},
      {"★★☆", "[E:★★☆]"},
      {"Lunch 🍜 time", "[W:Lunch ][E:🍜][W: time]"},
      {"中文 Текст ไทย", "[W:中文 Текст ไทย]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(show(emojiRuns(c.text)), c.runs) << c.text;
    std::string joined;
    for (const auto& r : emojiRuns(c.text)) joined += r.text;
    EXPECT_EQ(joined, c.text);
    EXPECT_EQ(hasEmoji(c.text), std::string(c.runs).find("[E:") != std::string::npos) << c.text;
  }
}

TEST(EmojiRuns, BrokenUtf8StaysInWordsAndLosesNothing) {
  const std::string bad = std::string("ab\xF0\x9F") + "c\xC3";
  const auto runs = emojiRuns(bad);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_FALSE(runs[0].emoji);
  EXPECT_EQ(runs[0].text, bad);
}

// Every styled text goes through the kit's OutlinedText, which keeps emoji out of the style; a
// styled Text anywhere else would bring the crash back the moment a table text holds an emoji.
TEST(EmojiRuns, OnlyTheKitsOutlinedTextStylesText) {
  namespace fs = std::filesystem;
  const std::regex styled(R"(style\s*:\s*Text\.(Outline|Raised|Sunken))");
  std::vector<std::string> offenders;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(PIREL_SOURCE_DIR) / "app" / "qml")) {
    if (e.path().extension() != ".qml" || e.path().filename() == "OutlinedText.qml") continue;
    std::ifstream in(e.path());
    const std::string src((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (std::regex_search(src, styled)) offenders.push_back(e.path().filename().string());
  }
  EXPECT_TRUE(offenders.empty()) << offenders.front();
}
