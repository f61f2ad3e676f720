#pragma once
// The twelve languages in picker order, with the locale whose number grouping each one uses.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pirel {

struct Language {
  std::string_view code;
  std::string_view name;          // display name, in the language itself
  std::string_view numberLocale;  // whose digit grouping number text follows
};

inline constexpr std::array<Language, 12> kLanguages{{
    {.code = "ko",    .name = "한국어",      .numberLocale = "ko-KR"},
    {.code = "en",    .name = "English",    .numberLocale = "en"},
    {.code = "ja",    .name = "日本語",      .numberLocale = "ja"},
    {.code = "zh-CN", .name = "简体中文",    .numberLocale = "zh-CN"},
    {.code = "zh-TW", .name = "繁體中文",    .numberLocale = "zh-TW"},
    {.code = "es",    .name = "Español",    .numberLocale = "es"},
    {.code = "fr",    .name = "Français",   .numberLocale = "fr"},
    {.code = "de",    .name = "Deutsch",    .numberLocale = "de"},
    {.code = "pt",    .name = "Português",  .numberLocale = "pt"},
    {.code = "ru",    .name = "Русский",    .numberLocale = "ru"},
    {.code = "vi",    .name = "Tiếng Việt", .numberLocale = "vi"},
    {.code = "th",    .name = "ไทย",        .numberLocale = "th"},
}};

inline constexpr std::string_view kDefaultLanguage = "ko";
inline constexpr std::string_view kFallbackLanguage = "en";

const Language* findLanguage(std::string_view code);
// The code itself when it is one of the twelve, else English (how a stored or requested code that
// the game does not know is treated).
std::string_view languageOrEnglish(std::string_view code);

// Picks a language from the explicitly requested code (if any) and the system's preferred languages
// in order; English when nothing matches.
std::string_view detectLanguage(const std::optional<std::string>& requested, const std::vector<std::string>& preferred);

}  // namespace pirel
