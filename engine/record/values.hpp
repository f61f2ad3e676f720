#pragma once
// Reading loosely typed stored values: the shared helpers of the load rules. A stored value is any
// JSON value, read from the flat document the stored text was parsed into; each helper falls back
// instead of throwing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/record/json_doc.hpp"

namespace pirel {

using Json = nlohmann::json;

// Rounding to the nearest integer with halves toward positive infinity (2.5 -> 3, -2.5 -> -2),
// exact for every double. NaN and infinities pass through roundHalfUp; roundToInt gives 0 for NaN
// and saturates at the ends of the 64-bit range.
double roundHalfUp(double x);
std::int64_t roundToInt(double x);

// The value as a number if it is a finite JSON number.
bool finiteNumber(JsonRef v, double& out);

// `value` clamped to min..max if it is a finite number, else `fallback` (the caller rounds).
double clampOr(JsonRef value, double min, double max, double fallback);
// `value` if it is a boolean, else `fallback`.
bool boolOr(JsonRef value, bool fallback);

// Load-rule forms: int (clamp, round down), num (clamp), rnd (clamp, round half up).
std::int64_t intRule(JsonRef value, std::int64_t min, std::int64_t max, std::int64_t fallback);
double numRule(JsonRef value, double min, double max, double fallback);
std::int64_t rndRule(JsonRef value, std::int64_t min, std::int64_t max, std::int64_t fallback);

// JavaScript truthiness of a stored value: false, 0, "", null are false; everything else true.
bool truthy(JsonRef value);
// The member `key` of an object, or null for anything else.
inline JsonRef member(JsonRef obj, std::string_view key) { return obj.member(key); }

// A decimal number as JSON writes one ("-12", "1.5e400"), read alike in every C locale: its value,
// an infinity of its sign past a double's range, 0 for a value too small to tell from it; nothing
// when the whole text is not such a number.
std::optional<double> decimalNumber(std::string_view text);

// YYYY-MM-DD.
bool isDateKey(JsonRef value);
bool isDateKey(std::string_view text);

struct LocalDate {
  int year = 1970;
  int month = 1;
  int day = 1;
};
// The date key of a local calendar date.
std::string localDateKey(const LocalDate& date);

// Length of a UTF-8 text in UTF-16 code units, and its first `units` code units (a surrogate pair
// that would be split is left out whole).
std::size_t utf16Length(std::string_view utf8);
std::string utf16Prefix(std::string_view utf8, std::size_t units);

}  // namespace pirel
