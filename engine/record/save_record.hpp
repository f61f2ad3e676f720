#pragma once
// Making, validating and writing the saved record. The engine works on JSON values and text; the
// key-value store that holds the text belongs to the app.
#include <optional>
#include <string>
#include <string_view>

#include "engine/record/game_save.hpp"
#include "engine/record/values.hpp"

namespace pirel {

// A record with every field at its new-game value. `nowMs` stamps `lastSeen`.
GameSave newGameSave(std::string_view name, std::string_view lang, double nowMs);

// The stored value made safe field by field, or nothing when it is not a version-2 record object.
// `lang` is the language in force at boot (the default of `opts.lang`), `nowMs` the wall clock.
// Never throws: anything that is not what a field expects falls back as its load rule says.
std::optional<GameSave> sanitizeGameSave(const Json& raw, std::string_view lang, double nowMs);
std::optional<GameSave> sanitizeGameSave(JsonRef raw, std::string_view lang, double nowMs);

// Parses stored text as JSON. Numbers too large for a double read as null (not as a broken record),
// so one absurd number falls back to its field's default instead of losing the whole record.
std::optional<Json> parseJsonText(std::string_view text);

// The longest stored text the game reads, a record or any other stored key (a real record is under
// 10 KB): anything longer is unreadable, refused before it is parsed, so a huge file costs neither
// minutes nor gigabytes at every start.
inline constexpr std::size_t kMaxStoredTextBytes = std::size_t{1} << 20;

// The pure half of loading: stored text (possibly empty or garbage) to a record or nothing; a text
// longer than kMaxStoredTextBytes is nothing.
std::optional<GameSave> loadGameSaveText(std::string_view text, std::string_view lang, double nowMs);

// The record as JSON; numbers round-trip.
Json toJson(const GameSave& save);
// The record as compact JSON text, as stored.
std::string saveToText(const GameSave& save);

// The pure half of the save trigger: while a day runs nothing is written (returns nothing);
// otherwise stamps `lastSeen` and returns the text to store.
std::optional<std::string> saveGameText(App& app, double nowMs);

}  // namespace pirel
