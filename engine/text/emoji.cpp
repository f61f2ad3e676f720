#include "engine/text/emoji.hpp"

namespace pirel {

namespace {

// One code point from UTF-8 at `i`; `len` is how many bytes it took (1 for a byte that starts no
// valid sequence, which then reads as itself and never as emoji).
char32_t decode(std::string_view s, std::size_t i, std::size_t& len) {
  const auto b = static_cast<unsigned char>(s[i]);
  len = 1;
  if (b < 0x80) return b;
  std::size_t n = 0;
  char32_t c = 0;
  if ((b & 0xE0) == 0xC0) { n = 2; c = b & 0x1F; }
  else if ((b & 0xF0) == 0xE0) { n = 3; c = b & 0x0F; }
  else if ((b & 0xF8) == 0xF0) { n = 4; c = b & 0x07; }
  else return 0xFFFD;
  if (i + n > s.size()) return 0xFFFD;
  for (std::size_t k = 1; k < n; ++k) {
    const auto cb = static_cast<unsigned char>(s[i + k]);
    if ((cb & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (cb & 0x3F);
  }
  len = n;
  return c;
}

}  // namespace

bool isEmojiCodePoint(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF)      // pictographs, emoticons, transport, flags' letters
         || (c >= 0x2600 && c <= 0x27BF)     // symbols and dingbats (☀ ★ ✨ ❤)
         || (c >= 0x2300 && c <= 0x23FF)     // ⌚ ⏰ ⏳
         || (c >= 0x2B00 && c <= 0x2BFF)     // ⬆ ⭐ ⭕
         || (c >= 0x2190 && c <= 0x21FF)     // arrows that have emoji forms (↗)
         || (c >= 0xE0020 && c <= 0xE007F)   // tag characters of subdivision flags
         || c == 0x200D || c == 0xFE0F || c == 0xFE0E || c == 0x20E3  // joiner, selectors, keycap
         || c == 0x00A9 || c == 0x00AE || c == 0x203C || c == 0x2049 || c == 0x2122 || c == 0x2139
         || c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299;
}

std::vector<TextRun> emojiRuns(std::string_view utf8) {
  std::vector<TextRun> runs;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t len = 0;
    char32_t c = decode(utf8, i, len);
    bool emoji = isEmojiCodePoint(c);
    // A keycap's digit belongs to the picture it starts (1️⃣): look past its selector.
    if (!emoji && (c == '#' || c == '*' || (c >= '0' && c <= '9')) && i + len < utf8.size()) {
      std::size_t l2 = 0;
      const char32_t next = decode(utf8, i + len, l2);
      if (next == 0x20E3 || (next == 0xFE0F && i + len + l2 < utf8.size())) {
        std::size_t l3 = 0;
        const char32_t third = next == 0x20E3 ? next : decode(utf8, i + len + l2, l3);
        emoji = third == 0x20E3;
      }
    }
    if (runs.empty() || runs.back().emoji != emoji) runs.push_back({.text = {}, .emoji = emoji});
    runs.back().text.append(utf8.substr(i, len));
    i += len;
  }
  return runs;
}

bool hasEmoji(std::string_view utf8) {
  for (const auto& r : emojiRuns(utf8)) {
    if (r.emoji) return true;
  }
  return false;
}

}  // namespace pirel
