#pragma once
// The owner's name as typed into name entry, made safe to store and show. The game's name entry and
// pirel-cli's `new` both go through here, so the two can never disagree on a name.
#include <cstddef>
#include <string>
#include <string_view>

namespace pirel {

// The name field takes at most this many UTF-16 units.
inline constexpr std::size_t kOwnerNameMax = 12;

// Control characters U+0000..U+001F and "<" ">" removed, white space trimmed from both ends, then
// cut to its first 12 UTF-16 units (never half a surrogate pair). Empty when nothing is left: the
// caller then uses the text `ui.nameDefault` of the current language.
std::string cleanOwnerName(std::string_view typed);

}  // namespace pirel
