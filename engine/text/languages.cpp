/*
 * Resolves language codes against the twelve-entry table: exact lookups, an English fallback for
 * unknown codes, and detection that tries the requested code and then each preferred system
 * language in turn until one matches.
 */
#include "engine/text/languages.hpp"

#include <algorithm>
#include <cctype>

#include "engine/content/lookup.hpp"

namespace pirel {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Matching runs from strict to loose: a case-insensitive full code, then Traditional Chinese
// regions and scripts, any other zh as Simplified, then the two-letter prefix, so "pt-BR" gives
// "pt" and "zh-Hant-HK" gives "zh-TW".
std::optional<std::string_view> matchCandidate(std::string_view candidate) {
  const std::string c = lower(candidate);
  for (const auto& lang : kLanguages) {
    if (lower(lang.code) == c) return lang.code;
  }
  for (std::string_view p : {"zh-tw", "zh-hk", "zh-mo", "zh-hant"}) {
    if (startsWith(c, p)) return "zh-TW";
  }
  if (startsWith(c, "zh")) return "zh-CN";
  if (c.size() >= 2) {
    const std::string two = c.substr(0, 2);
    for (const auto& lang : kLanguages) {
      // Compared as-is; only the table's two-letter lowercase codes can match.
      if (lang.code == two) return lang.code;
    }
  }
  return std::nullopt;
}

}  // namespace

const Language* findLanguage(std::string_view code) {
  for (const auto& lang : kLanguages) {
    if (lang.code == code) return &lang;
  }
  return nullptr;
}

std::string_view languageOrEnglish(std::string_view code) {
  const auto* lang = findLanguage(code);
  return lang ? lang->code : kFallbackLanguage;
}

std::string_view detectLanguage(const std::optional<std::string>& requested, const std::vector<std::string>& preferred) {
  std::vector<std::string_view> candidates;
  if (requested) candidates.emplace_back(*requested);
  for (const auto& p : preferred) candidates.emplace_back(p);
  for (auto c : candidates) {
    if (c.empty()) continue;
    if (auto code = matchCandidate(c)) return *code;
  }
  return kFallbackLanguage;
}

}  // namespace pirel
