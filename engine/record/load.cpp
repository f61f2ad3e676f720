#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/record/save_record.hpp"

namespace pirel {

namespace {

// Replaces every number token outside strings whose value overflows a double with null.
std::string nullOverflowingNumbers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (inString) {
      out += c;
      if (c == '\\' && i + 1 < text.size()) {
        out += text[i + 1];
        i += 2;
        continue;
      }
      if (c == '"') inString = false;
      ++i;
      continue;
    }
    if (c == '"') {
      inString = true;
      out += c;
      ++i;
      continue;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t j = i + 1;
      while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.' || text[j] == 'e' ||
                                 text[j] == 'E' || text[j] == '+' || text[j] == '-')) {
        ++j;
      }
      const std::string token(text.substr(i, j - i));
      const double d = std::strtod(token.c_str(), nullptr);
      out += std::isfinite(d) ? token : std::string("null");
      i = j;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

// Reads the plain JSON that saving writes (no escapes, no exotic numbers) straight into the tree,
// several times faster than the library's general reader, which every start and every load pays
// for. Anything outside that plain form (an escape, a control character, broken UTF-8, a number
// that is long or overflows, nesting deeper than any record, an error) makes it give up and leave
// the text to the library, so what a text reads as, and which texts fail, never changes.
class PlainReader {
 public:
  explicit PlainReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  std::optional<Json> read() {
    Json v;
    if (!value(v, 0)) return std::nullopt;
    space();
    if (p_ != end_) return std::nullopt;
    return v;
  }

 private:
  static constexpr int kMaxDepth = 64;
  const char* p_;
  const char* end_;

  void space() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  bool value(Json& out, int depth) {
    space();
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return object(out, depth + 1);
      case '[': return array(out, depth + 1);
      case '"': {
        std::string text;
        if (!string(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        out = true;
        return literal("true");
      case 'f':
        out = false;
        return literal("false");
      case 'n':
        out = nullptr;
        return literal("null");
      default: return number(out);
    }
  }

  bool object(Json& out, int depth) {
    if (depth > kMaxDepth) return false;
    ++p_;
    out = Json::object();
    auto& members = *out.get_ptr<Json::object_t*>();
    space();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
      return true;
    }
    while (true) {
      space();
      if (p_ == end_ || *p_ != '"') return false;
      std::string key;
      if (!string(key)) return false;
      space();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      Json v;
      if (!value(v, depth)) return false;
      // Saved text has its keys in order, so each one goes at the end without a search; a repeated
      // key keeps its last value, as the library does.
      if (members.empty() || members.rbegin()->first < key) {
        members.emplace_hint(members.end(), std::move(key), std::move(v));
      } else {
        members[std::move(key)] = std::move(v);
      }
      space();
      if (p_ == end_) return false;
      if (*p_ == '}') {
        ++p_;
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
    }
  }

  bool array(Json& out, int depth) {
    if (depth > kMaxDepth) return false;
    ++p_;
    out = Json::array();
    auto& items = *out.get_ptr<Json::array_t*>();
    space();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      return true;
    }
    while (true) {
      Json v;
      if (!value(v, depth)) return false;
      items.push_back(std::move(v));
      space();
      if (p_ == end_) return false;
      if (*p_ == ']') {
        ++p_;
        return true;
      }
      if (*p_ != ',') return false;
      ++p_;
    }
  }

  // Well-formed UTF-8 (RFC 3629, as the library checks it): the length of the sequence at `q`, or 0.
  std::size_t utf8Sequence(const char* q) const {
    const auto at = [&](std::ptrdiff_t k) { return q + k < end_ ? static_cast<unsigned char>(q[k]) : 0u; };
    const auto cont = [&](std::ptrdiff_t k, unsigned lo = 0x80, unsigned hi = 0xBF) { return at(k) >= lo && at(k) <= hi; };
    const unsigned b = at(0);
    if (b >= 0xC2 && b <= 0xDF) return cont(1) ? 2 : 0;
    if (b == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    if (b == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    if (b == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (b >= 0xF1 && b <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    if (b == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
  }

  bool string(std::string& out) {
    const char* start = ++p_;
    while (true) {
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') break;
      if (c < 0x20 || c == '\\') return false;
      if (c < 0x80) {
        ++p_;
        continue;
      }
      const std::size_t n = utf8Sequence(p_);
      if (n == 0) return false;
      p_ += n;
    }
    out.assign(start, p_);
    ++p_;
    return true;
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  bool number(Json& out) {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_ || !digit(*p_)) return false;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && digit(*p_)) ++p_;
    }
    const char* intEnd = p_;
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
      whole = false;
      ++p_;
      if (p_ == end_ || !digit(*p_)) return false;
      while (p_ != end_ && digit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !digit(*p_)) return false;
      while (p_ != end_ && digit(*p_)) ++p_;
    }
    if (whole) {
      const char* digits = start + (negative ? 1 : 0);
      if (intEnd - digits > 18) return false;  // long whole numbers: the library decides their type
      std::int64_t n = 0;
      for (const char* q = digits; q != intEnd; ++q) n = n * 10 + (*q - '0');
      if (negative) out = -n;
      else out = static_cast<std::uint64_t>(n);
      return true;
    }
    double d = 0;
    const auto [ptr, ec] = std::from_chars(start, p_, d);
    if (ec != std::errc() || ptr != p_ || !std::isfinite(d)) return false;
    out = d;
    return true;
  }
};

std::optional<Json> parseStrict(std::string_view text, bool& overflow) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::out_of_range& e) {
    overflow = e.id == 406;
  } catch (const Json::exception&) {
  }
  return std::nullopt;
}

}  // namespace

std::optional<Json> parseJsonText(std::string_view text) {
  if (auto j = PlainReader(text).read()) return j;
  bool overflow = false;
  if (auto j = parseStrict(text, overflow)) return j;
  if (!overflow) return std::nullopt;
  bool again = false;
  return parseStrict(nullOverflowingNumbers(text), again);
}

std::optional<GameSave> loadGameSaveText(std::string_view text, std::string_view lang, double nowMs) {
  if (text.empty()) return std::nullopt;
  const auto json = parseJsonText(text);
  if (!json) return std::nullopt;
  return sanitizeGameSave(*json, lang, nowMs);
}

}  // namespace pirel
