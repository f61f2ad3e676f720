#pragma once
// Text lookup by dotted key in the current language, with Korean under every other language, named
// {placeholders}, number and money texts, and the Korean subject particle.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace pirel {

using TextTable = std::unordered_map<std::string, std::string>;

// A language table from its JSON text (an object of key to text); nothing if it is not one.
// Entries whose value is not a text are left out.
std::optional<TextTable> parseTextTable(std::string_view json);

using TextValue = std::variant<std::string, double>;
using TextParams = std::vector<std::pair<std::string, TextValue>>;

// The texts of one run: the Korean table (always present), the languages loaded so far and the
// current language. The app owns one; tests build their own from fixture tables.
struct TextState {
  std::string code{"ko"};
  TextTable ko;
  std::map<std::string, TextTable, std::less<>> loaded;
};

// Reads a language's table text by code (the app reads its packaged files); nothing if unreadable.
using TableReader = std::function<std::optional<std::string>(std::string_view code)>;

// Makes `code` current, loading its table on first use (a code outside the list loads English).
// Returns false and leaves the state as it was when the table cannot be read.
bool loadLanguage(TextState& state, std::string_view code, const TableReader& read);

// A text whose {n} counts something may have a singular: the key with this suffix
// (`goal.fixes.one` beside `goal.fixes`), used when n is one.
inline constexpr std::string_view kSingularSuffix = ".one";

// The current language's text for the key, else the Korean text, else the key itself; then every
// {name} of the parameters replaced, in order. An empty text is a text. When the parameter n is 1
// (the number, or the text "1"), a table that holds the key's singular gives that instead of its
// text for the key.
std::string lookupText(const TextState& state, std::string_view key, const TextParams& params = {});

// Plain decimal, shortest form, no grouping: how a number parameter is written into a text.
std::string plainNumber(double value);

// Rounded half up and grouped as the language's number locale writes it.
std::string numberText(double value, std::string_view code);
// `ui.won` with n = the number text.
std::string moneyText(const TextState& state, double amount);

// Appends the particle that fits the word's last syllable (after a consonant, after a vowel). Non-Hangul
// endings get both ("이(가)") in Korean and nothing in other languages.
std::string subjectParticle(std::string_view word, std::string_view afterConsonant, std::string_view afterVowel,
                            std::string_view code);

}  // namespace pirel
