/*
 * Backs the Evening singleton. Each action reads the host's current record, passes it to an engine
 * step, saves through the game bridge and emits saveChanged. endDay must come first: it takes the
 * finished day out of the host and keeps it and its report, which shareText, shareCard and
 * closeEvening read. closeEvening then clears both. stage() puts a crafted record and finished day
 * into the host in place of a played one.
 */
#include "app/evening/evening_bridge.hpp"

#include <QDate>
#include <QQmlEngine>

#include "app/bridge/game_bridge.hpp"
#include "app/evening/evening_stage.hpp"
#include "app/host/host.hpp"
#include "engine/record/progression.hpp"
#include "engine/story/day_label.hpp"

namespace pirel::app {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// "Now" as the settlement wants it: the wall clock and the player's local calendar date.
Clock clockNow() {
  // The calendar date comes from Qt's local current date, the time from wallClockMs.
  const QDate d = QDate::currentDate();
  return {.nowMs = wallClockMs(), .today = {.year = d.year(), .month = d.month(), .day = d.day()}};
}

}  // namespace

EveningBridge::EveningBridge(Host& host, QObject* parent) : QObject(parent), host_(host) {}
EveningBridge::~EveningBridge() = default;

// The engine arguments are unused; the bridge is bound to whatever Host::current() returns when
// QML first asks for the singleton.
EveningBridge* EveningBridge::create(QQmlEngine*, QJSEngine*) { return new EveningBridge(*Host::current()); }

// Points into the optional held by host_.app, so the pointer lapses when that record is replaced,
// as stage() does.
GameSave* EveningBridge::save() const { return host_.app.save ? &*host_.app.save : nullptr; }

void EveningBridge::saved() {
  // The record is written before saveChanged is emitted.
  host_.game().saveGame();
  emit host_.game().saveChanged();
}

QVariantMap EveningBridge::endDay() {
  GameSave* sv = save();
  // Without a record or a finished day nothing is settled, and any earlier report stays.
  if (!sv || !host_.finishedDay) return {};
  // The move leaves host_.finishedDay empty, so a second endDay returns an empty map instead of
  // settling the day twice.
  day_ = std::move(host_.finishedDay);
  report_ = settleDay(*sv, *day_, clockNow());
  // A fresh ReplySession for each settled day.
  replies_ = {};
  saved();
  return reportView(host_.texts, *report_, *day_, *sv);
}

QVariantMap EveningBridge::reply(int index) {
  GameSave* sv = save();
  // Negative indices are refused before the size_t cast, which would turn -1 into a huge index.
  if (!sv || index < 0) return {{"ok", false}, {"reason", QString()}};
  const OpResult r = replyToReview(*sv, replies_, static_cast<std::size_t>(index));
  QVariantMap out{{"ok", r.ok}, {"reason", q(r.reason)}};
  // Saved only when the reply was accepted.
  if (r.ok) saved();
  // The card is added only for an index inside the stored reviews; it shows as replied when the
  // reply succeeded.
  if (static_cast<std::size_t>(index) < sv->reviews.size()) {
    out["card"] = reviewCard(host_.texts, sv->reviews[static_cast<std::size_t>(index)], index, r.ok);
  }
  return out;
}

QString EveningBridge::shareText() const { return report_ ? q(app::shareText(host_.texts, *report_)) : QString(); }

QVariantMap EveningBridge::shareCard() const {
  if (!report_) return {};
  const DayReport& r = *report_;
  // The label the day's screen showed: the record has moved on to the next day since.
  GameSave ended;
  ended.story = r.storyBefore;
  ended.day = r.day;
  const QString big = q(lookupText(host_.texts, "res.guests")) + QLatin1Char(' ') + q(numberText(r.guests, host_.texts.code)) +
                      QStringLiteral(" · ") + q(moneyText(host_.texts, static_cast<double>(r.revenue)));
  return {{QStringLiteral("title"), q(dayLabel(host_.texts, ended))},
          {QStringLiteral("big"), big},
          {QStringLiteral("sub"), q(lookupText(host_.texts, "app.tagline"))},
          {QStringLiteral("stars"), r.stars}};
}

int EveningBridge::spins() const { return save() ? save()->spins : 0; }

QVariantMap EveningBridge::gradeUp() {
  GameSave* sv = save();
  if (!sv) return {};
  const auto g = payGradeUp(*sv);
  if (!g) return {};
  saved();
  const std::string won = moneyText(host_.texts, double(kGradeUpReward * *g));
  QString glyphs;
  // One glyph per grade: grade 3 gives three.
  for (int i = 0; i < *g; ++i) glyphs += QStringLiteral("♨");
  return {{"g", *g},
          {"glyphs", glyphs},
          {"up", q(lookupText(host_.texts, "grade.up"))},
          {"name", q(lookupText(host_.texts, "grade." + std::to_string(*g)))},
          {"perk", q(lookupText(host_.texts, "grade.perk", {{"p", double(4 * (*g - 1))}, {"c", double(5 * (*g - 1))}, {"m", won}}))}};
}

QVariantList EveningBridge::closeEvening() {
  GameSave* sv = save();
  if (!sv) return {};
  // Without a report an empty DayReport is passed, so the close still runs.
  const EveningClose c = pirel::closeEvening(*sv, report_ ? *report_ : DayReport{});
  saved();
  // Both are dropped after the close, so shareText and shareCard return empty afterwards.
  report_.reset();
  day_.reset();
  return achievementToasts(host_.texts, c.achievements);
}

bool EveningBridge::stage(const QString& what) {
  auto staged = stagedEvening(what.toStdString(), host_.texts.code, wallClockMs());
  if (!staged) return false;
  // The staged record replaces the current one outright and inDay is cleared, so the next endDay
  // finds and settles the staged day.
  host_.app.save = std::move(staged->save);
  host_.app.inDay = false;
  host_.finishedDay = std::make_unique<DaySession>(std::move(staged->day));
  emit host_.game().saveChanged();
  return true;
}

}  // namespace pirel::app
