/*
 * Turns stored save text into a sanitised GameSave. Text that is empty or longer than
 * kMaxStoredTextBytes is refused before any parsing. The rest is tried first with
 * JsonDoc::readPlain, and if that fails, the JSON library parses it. If the library stops on its
 * out_of_range error 406, number tokens outside strings that decimalNumber reads as non-finite are
 * rewritten to null and the text is parsed once more. Either document ends in sanitizeGameSave.
 */
#include <cmath>
#include <string>

#include "engine/record/save_record.hpp"
#include "engine/record/values.hpp"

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
      // A backslash and the character after it are copied as a pair, so an escaped quote never
      // ends the string.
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
      // The token is the longest run of digits, '.', 'e', 'E', '+' and '-'. It is not checked
      // here, and when decimalNumber gives no value it is copied unchanged.
      while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.' || text[j] == 'e' ||
                                 text[j] == 'E' || text[j] == '+' || text[j] == '-')) {
        ++j;
      }
      const std::string_view token = text.substr(i, j - i);
      const auto d = decimalNumber(token);
      if (d && !std::isfinite(*d)) out += "null";
      else out += token;
      i = j;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

std::optional<Json> parseStrict(std::string_view text, bool& overflow) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::out_of_range& e) {
    // Only this error with id 406 sets overflow. Other out_of_range ids reset it to false, and
    // other library errors leave it as it was; all of them give no document.
    overflow = e.id == 406;
  } catch (const Json::exception&) {
  }
  return std::nullopt;
}

}  // namespace

std::optional<Json> parseJsonText(std::string_view text) {
  bool overflow = false;
  if (auto j = parseStrict(text, overflow)) return j;
  if (!overflow) return std::nullopt;
  bool again = false;
  // There are at most two parses: if the rewritten text also fails, nothing is returned, whatever
  // the second attempt reports.
  return parseStrict(nullOverflowingNumbers(text), again);
}

std::optional<GameSave> loadGameSaveText(std::string_view text, std::string_view lang, double nowMs) {
  if (text.empty() || text.size() > kMaxStoredTextBytes) return std::nullopt;
  // Saved text is plain and read straight into a flat document; anything else goes through the
  // library, whose tree is then read the same way.
  if (const auto doc = JsonDoc::readPlain(text)) return sanitizeGameSave(doc->root(), lang, nowMs);
  const auto json = parseJsonText(text);
  if (!json) return std::nullopt;
  return sanitizeGameSave(*json, lang, nowMs);
}

}  // namespace pirel
