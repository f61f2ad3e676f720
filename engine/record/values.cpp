#include "engine/record/values.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace pirel {

double roundHalfUp(double x) {
  // Not floor(x + 0.5): that sum is itself rounded, which turns 0.49999999999999994 into 1 and
  // moves odd integers above 2^52 to the next even one. x - floor(x) is exact except inside
  // (-0.5, 0), where it lies above one half either way, so the comparison never errs. NaN and the
  // infinities pass through (inf - inf is NaN, which compares false).
  double r = std::floor(x);
  if (x - r >= 0.5) r += 1;
  // -0.3 rounds to 0, not -0, so no text ever reads "-0".
  return r == 0 ? 0.0 : r;
}

std::int64_t roundToInt(double x) {
  const double r = roundHalfUp(x);
  // Casting NaN or a double beyond the 64-bit range is undefined: NaN reads as 0, the rest saturates.
  constexpr double kTwo63 = 9223372036854775808.0;
  if (std::isnan(r)) return 0;
  if (r >= kTwo63) return std::numeric_limits<std::int64_t>::max();
  if (r < -kTwo63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

bool finiteNumber(JsonRef v, double& out) {
  if (!v.is_number()) return false;
  const double d = v.number();
  if (!std::isfinite(d)) return false;
  out = d;
  return true;
}

double clampOr(JsonRef value, double min, double max, double fallback) {
  double d = 0;
  if (!finiteNumber(value, d)) return fallback;
  return std::clamp(d, min, max);
}

bool boolOr(JsonRef value, bool fallback) { return value.is_boolean() ? value.boolean() : fallback; }

std::int64_t intRule(JsonRef value, std::int64_t min, std::int64_t max, std::int64_t fallback) {
  double d = 0;
  if (!finiteNumber(value, d)) return fallback;
  return static_cast<std::int64_t>(std::floor(std::clamp(d, static_cast<double>(min), static_cast<double>(max))));
}

double numRule(JsonRef value, double min, double max, double fallback) { return clampOr(value, min, max, fallback); }

std::int64_t rndRule(JsonRef value, std::int64_t min, std::int64_t max, std::int64_t fallback) {
  double d = 0;
  if (!finiteNumber(value, d)) return fallback;
  // Clamping first keeps the result inside the range even where rounding would step past it.
  const auto r = roundToInt(std::clamp(d, static_cast<double>(min), static_cast<double>(max)));
  return std::clamp(r, min, max);
}

bool truthy(JsonRef value) {
  switch (value.kind()) {
    case JsonRef::Kind::Null: return false;
    case JsonRef::Kind::Bool: return value.boolean();
    case JsonRef::Kind::Number: {
      const double d = value.number();
      return d != 0 && !std::isnan(d);
    }
    case JsonRef::Kind::String: return !value.text().empty();
    case JsonRef::Kind::Discarded: return false;
    default: return true;  // objects, arrays, binary
  }
}

bool isDateKey(std::string_view t) {
  if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (t[i] < '0' || t[i] > '9') return false;
  }
  return true;
}

bool isDateKey(JsonRef value) { return value.is_string() && isDateKey(value.text()); }

std::optional<double> decimalNumber(std::string_view text) {
  // from_chars also reads "nan", "inf" and "infinity", which JSON never writes.
  const std::size_t first = !text.empty() && text.front() == '-' ? 1 : 0;
  if (first >= text.size() || text[first] < '0' || text[first] > '9') return std::nullopt;
  double d = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, d);
  if (ptr != end || text.empty()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Out of range one way or the other: a negative exponent is too small, anything else too large.
    const std::size_t e = text.find_first_of("eE");
    if (e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-') return 0.0;
    return text.front() == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  if (ec != std::errc()) return std::nullopt;
  return d;
}

std::string localDateKey(const LocalDate& date) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", date.year, date.month, date.day);
  return buf;
}

namespace {

// Decodes one UTF-8 sequence at `i`; returns its length in bytes and sets `cp` (invalid bytes count
// as one unit each, as a replacement character would).
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t len = 1;
  if (b < 0x80) {
    cp = b;
    return 1;
  }
  if ((b >> 5) == 0x6) { len = 2; cp = b & 0x1F; }
  else if ((b >> 4) == 0xE) { len = 3; cp = b & 0x0F; }
  else if ((b >> 3) == 0x1E) { len = 4; cp = b & 0x07; }
  else { cp = 0xFFFD; return 1; }
  if (i + len > s.size()) { cp = 0xFFFD; return 1; }
  for (std::size_t k = 1; k < len; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c >> 6) != 0x2) { cp = 0xFFFD; return 1; }
    cp = (cp << 6) | (c & 0x3F);
  }
  return len;
}

}  // namespace

std::size_t utf16Length(std::string_view s) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < s.size();) {
    char32_t cp = 0;
    i += decodeUtf8(s, i, cp);
    units += cp >= 0x10000 ? 2 : 1;
  }
  return units;
}

std::string utf16Prefix(std::string_view s, std::size_t maxUnits) {
  std::size_t units = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    char32_t cp = 0;
    const std::size_t len = decodeUtf8(s, i, cp);
    const std::size_t need = cp >= 0x10000 ? 2 : 1;
    if (units + need > maxUnits) break;
    units += need;
    i += len;
  }
  return std::string(s.substr(0, i));
}

}  // namespace pirel
