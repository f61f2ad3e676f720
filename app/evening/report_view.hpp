#pragma once
// What the day report and the evening chain show, written out in the current language from the
// settlement's DayReport, the finished day and the settled record. Only wording and order live here;
// every number comes from the engine.
#include <string>
#include <vector>

#include <QVariantList>
#include <QVariantMap>

// RoomState has a field named `slots`, which Qt defines as a keyword macro.
#pragma push_macro("slots")
#undef slots
#include "engine/evening/settle.hpp"
#pragma pop_macro("slots")
#include "engine/text/texts.hpp"

namespace pirel::app {

// One row of "Today's Ledger": label, value and style ("", "good", "bad", "sub" or "best").
struct ReportRow {
  std::string key;  // the row's text key, so tests and tags can name it
  std::string label;
  std::string value;
  std::string style;
  bool operator==(const ReportRow&) const = default;
};

// The rows in their order: the nine fixed rows, then the conditional ones each at its place.
std::vector<ReportRow> reportRows(const TextState& tx, const DayReport& rep, const DaySession& s, const GameSave& save);

// Review cards of the report: the first three of today's reviews, each with the index of the stored
// review it answers (-1 when the record already dropped it, so it offers no reply).
QVariantList reportReviews(const TextState& tx, const DaySession& s, const GameSave& save);
QVariantMap reviewCard(const TextState& tx, const Review& review, int index, bool replied);

// The whole sheet: title, stars, goal box, rows, new card, celebrity card, reviews, and the chain.
QVariantMap reportView(const TextState& tx, const DayReport& rep, const DaySession& s, const GameSave& save);

// The trophy toasts of achievements just unlocked: "Achievement Unlocked · <title> (+<reward>)".
QVariantList achievementToasts(const TextState& tx, const std::vector<std::string_view>& ids);

// "Pirel Alley Jjimjilbang Day {d} complete! ..." for the day just played.
std::string shareText(const TextState& tx, const DayReport& rep);

}  // namespace pirel::app
