#include "engine/record/owner_name.hpp"

#include <array>

#include "engine/record/values.hpp"

namespace pirel {

namespace {

// What trimming takes off: the space separators of Unicode, the line and paragraph separators and
// the byte-order mark (tab, line feed and the other controls are gone before trimming). Written as
// UTF-8, so the ends are matched without decoding.
constexpr std::array<std::string_view, 20> kTrimmed{
    " ",      "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000", "\uFEFF",
};

// The length in bytes of the trimmed character at the front (or back) of `s`, or 0.
std::size_t trimmedAt(std::string_view s, bool front) {
  for (const std::string_view w : kTrimmed) {
    if (front ? s.starts_with(w) : s.ends_with(w)) return w.size();
  }
  return 0;
}

}  // namespace

std::string cleanOwnerName(std::string_view typed) {
  // Every removed character is a single byte in UTF-8 that never occurs inside a longer sequence,
  // so dropping bytes cannot break a character.
  std::string kept;
  kept.reserve(typed.size());
  for (const char c : typed) {
    const auto b = static_cast<unsigned char>(c);
    if (b <= 0x1F || c == '<' || c == '>') continue;
    kept.push_back(c);
  }
  std::string_view s = kept;
  while (const std::size_t n = trimmedAt(s, true)) s.remove_prefix(n);
  while (const std::size_t n = trimmedAt(s, false)) s.remove_suffix(n);
  return utf16Prefix(s, kOwnerNameMax);
}

}  // namespace pirel
