#pragma once
// Where a text holds emoji. Colour emoji cannot be drawn with an outlined or raised text style on
// every platform (Qt 6.4 aborts on a real window), so styled labels draw emoji runs plain and style
// only the words around them.
#include <string>
#include <string_view>
#include <vector>

namespace pirel {

struct TextRun {
  std::string text;
  bool emoji = false;
};

// True for code points that a colour emoji font may draw: pictographs, dingbats and symbols, flags,
// keycaps and the joiners, selectors and skin tones that bind them into one picture.
bool isEmojiCodePoint(char32_t c);

// The text cut into alternating runs of words and emoji, in order, joined back they give the text.
// Invalid UTF-8 bytes stay in word runs. An empty text gives no runs.
std::vector<TextRun> emojiRuns(std::string_view utf8);

bool hasEmoji(std::string_view utf8);

}  // namespace pirel
