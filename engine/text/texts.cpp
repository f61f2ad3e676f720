/*
 * Turns language tables into displayed texts and writes numbers, money and the Korean subject
 * particle. loadLanguage reads and parses each language's table once, through parseTextTable, and
 * caches it in the state's loaded map. lookupText searches the current language's table, then the
 * Korean table, and fills placeholders, writing number parameters with plainNumber. numberText
 * rounds, spells out exponent forms and groups digits by the language's number locale; moneyText
 * passes its result into the ui.won text as n.
 */
#include "engine/text/texts.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/record/values.hpp"
#include "engine/text/languages.hpp"

namespace pirel {

std::optional<TextTable> parseTextTable(std::string_view json) {
  // With exceptions turned off, malformed JSON comes back as a discarded value instead of
  // throwing, so a damaged file yields nullopt.
  const auto parsed = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  TextTable table;
  table.reserve(parsed.size());
  for (const auto& [key, value] : parsed.items()) {
    if (value.is_string()) table.emplace(key, value.get<std::string>());
  }
  return table;
}

bool loadLanguage(TextState& state, std::string_view requested, const TableReader& read) {
  const std::string code(languageOrEnglish(requested));
  // The default language is served from state.ko by lookupText, so it needs no read and no entry
  // in loaded.
  if (code == kDefaultLanguage) {
    state.code = code;
    return true;
  }
  // A cached code is never read again. A failed read or parse returns before state.code is set, so
  // the state stays as it was.
  if (state.loaded.find(code) == state.loaded.end()) {
    const auto text = read ? read(code) : std::nullopt;
    if (!text) return false;
    auto table = parseTextTable(*text);
    if (!table) return false;
    state.loaded.emplace(code, std::move(*table));
  }
  state.code = code;
  return true;
}

std::string plainNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Integral values below 1e21 print in fixed form with no fraction, so 1234567.0 gives "1234567".
  // Anything else takes the shortest round-trip form, which may carry an exponent.
  if (value == std::floor(value) && std::fabs(value) < 1e21) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 0);
    return std::string(buf, r.ptr);
  }
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

namespace {

// Whether the count `n` of the parameters is one as the player reads it: the number 1, or a number
// text that reads "1" (callers pass grouped number texts).
bool countIsOne(const TextParams& params) {
  for (const auto& [name, value] : params) {
    if (name != "n") continue;
    // Only the first parameter named n is consulted; any later n is ignored here.
    if (const auto* number = std::get_if<double>(&value)) return *number == 1;
    return std::get<std::string>(value) == "1";
  }
  return false;
}

const std::string* findText(const TextTable& table, const std::string& key) {
  const auto it = table.find(key);
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace

std::string lookupText(const TextState& state, std::string_view key, const TextParams& params) {
  const std::string k(key);
  // The singular is looked for in the same table as the text itself: a language that has the
  // text but no singular of its own keeps its own text rather than taking Korean's singular.
  const std::string one = countIsOne(params) ? k + std::string(kSingularSuffix) : std::string();
  const auto pick = [&](const TextTable& table) -> const std::string* {
    if (!one.empty()) {
      if (const std::string* text = findText(table, one)) return text;
    }
    return findText(table, k);
  };
  const std::string* found = nullptr;
  if (state.code != kDefaultLanguage) {
    // If the current code has no loaded table, found stays null and the Korean table is used.
    if (const auto lang = state.loaded.find(state.code); lang != state.loaded.end()) found = pick(lang->second);
  }
  if (!found) found = pick(state.ko);
  // A key found in neither table is shown as the key itself.
  std::string text = found ? *found : k;
  for (const auto& [name, value] : params) {
    const std::string placeholder = "{" + name + "}";
    const std::string replacement =
        std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : plainNumber(std::get<double>(value));
    // Each search resumes past the inserted text, so a replacement that contains its own
    // placeholder is not expanded again. For example, m = "{n}{m}" stays literal. Parameters later
    // in the list still scan text inserted by earlier ones.
    for (std::size_t pos = text.find(placeholder); pos != std::string::npos;
         pos = text.find(placeholder, pos + replacement.size())) {
      text.replace(pos, placeholder.size(), replacement);
    }
  }
  return text;
}

namespace {

struct Grouping {
  std::string_view separator;
  int minDigits;  // numbers with fewer digits stay ungrouped
};

Grouping groupingFor(std::string_view code) {
  const auto* lang = findLanguage(code);
  const std::string_view locale = lang ? lang->numberLocale : "en";
  if (locale == "de" || locale == "pt" || locale == "vi") return {".", 4};
  if (locale == "es") return {".", 5};
  if (locale == "fr") return {"\u202F", 4};
  if (locale == "ru") return {"\u00A0", 4};
  return {",", 4};
}

}  // namespace

std::string numberText(double value, std::string_view code) {
  if (!std::isfinite(value)) return plainNumber(value);
  const double rounded = roundHalfUp(value);
  const bool negative = rounded < 0;
  std::string digits = plainNumber(std::fabs(rounded));
  // From 1e21 the shortest form has an exponent; a grouped number spells every digit out, the
  // shortest ones followed by zeros.
  if (const auto e = digits.find('e'); e != std::string::npos) {
    std::string lead = digits.substr(0, e);
    const int exponent = std::stoi(digits.substr(e + 1));
    std::erase(lead, '.');
    // For example, "1.2345e+22" gives lead "12345" and 22+1-5 = 18 zeros, which makes 23 digits.
    digits = lead + std::string(static_cast<std::size_t>(std::max(0, exponent + 1 - static_cast<int>(lead.size()))), '0');
  }
  const Grouping g = groupingFor(code);
  std::string out;
  if (negative) out += '-';
  // With Spanish's minimum of 5, "1234" stays ungrouped, while "12345" becomes "12.345".
  if (static_cast<int>(digits.size()) < g.minDigits) return out + digits;
  // Separators go before each index whose remainder equals size % 3. For 7 digits, lead is 1, so
  // "1234567" becomes "1,234,567". For 6 digits, the check at i != 0 skips a leading separator:
  // "123,456".
  const std::size_t lead = digits.size() % 3;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && i % 3 == lead) out += g.separator;
    out += digits[i];
  }
  return out;
}

std::string moneyText(const TextState& state, double amount) {
  return lookupText(state, "ui.won", {{"n", numberText(amount, state.code)}});
}

namespace {

// The last code point of a UTF-8 text, or 0 for an empty one.
char32_t lastCodePoint(std::string_view s) {
  if (s.empty()) return 0;
  std::size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  const auto b = static_cast<unsigned char>(s[i]);
  char32_t cp = 0;
  std::size_t len = 1;
  if (b < 0x80) return b;
  if ((b >> 5) == 0x6) { cp = b & 0x1F; len = 2; }
  else if ((b >> 4) == 0xE) { cp = b & 0x0F; len = 3; }
  else if ((b >> 3) == 0x1E) { cp = b & 0x07; len = 4; }
  else return 0xFFFD;
  // The sequence must end exactly at the string's end; a truncated tail or stray extra
  // continuation bytes yield U+FFFD.
  if (i + len != s.size()) return 0xFFFD;
  for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

}  // namespace

std::string subjectParticle(std::string_view word, std::string_view afterConsonant, std::string_view afterVowel,
                            std::string_view code) {
  const char32_t cp = lastCodePoint(word);
  std::string out(word);
  // Hangul syllables span U+AC00 to U+D7A3, and (cp - 44032) % 28 is the final-consonant index,
  // where 0 means no final consonant. For example, 가 (44032) gives 0, so afterVowel is used; 각
  // (44033) gives 1, so afterConsonant is used.
  if (cp >= 44032 && cp <= 55203) {
    out += ((cp - 44032) % 28 != 0) ? afterConsonant : afterVowel;
  } else if (code == kDefaultLanguage) {
    out += std::string(afterConsonant) + "(" + std::string(afterVowel) + ")";
  }
  return out;
}

}  // namespace pirel
