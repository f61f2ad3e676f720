#pragma once
// `Evening` in QML: the evening after a played day. It settles the finished day the day screen left
// in the host, keeps the settlement's report for the report sheet and the evening chain, answers
// reviews, pays the grade-up and closes the evening, each through the engine, saving after every
// change.
#include <memory>
#include <optional>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app/evening/report_view.hpp"
#include "engine/meta/replies.hpp"

class QQmlEngine;
class QJSEngine;

namespace pirel::app {

class Host;

class EveningBridge : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Evening)
  QML_SINGLETON

 public:
  explicit EveningBridge(Host& host, QObject* parent = nullptr);
  ~EveningBridge() override;
  static EveningBridge* create(QQmlEngine*, QJSEngine*);

  // Settles the finished day with the local date and time now, saves, starts a fresh reply count
  // and returns what the report sheet shows (see reportView). Empty without a finished day or record.
  Q_INVOKABLE QVariantMap endDay();
  // A heartfelt reply to the stored review at `index`: { ok, reason (text key of the refusal),
  // card (the review's card as it now reads) }. Saves when it acted.
  Q_INVOKABLE QVariantMap reply(int index);
  // The day's share text, and its card's lines: { title (the day's label), big (guests and
  // revenue), sub (the tagline), stars }. Empty without a report.
  Q_INVOKABLE QString shareText() const;
  Q_INVOKABLE QVariantMap shareCard() const;
  // Roulette spins held now.
  Q_INVOKABLE int spins() const;
  // Pays a grade rise not yet paid and saves: { g, glyphs, up, name, perk }; empty when the grade
  // did not rise.
  Q_INVOKABLE QVariantMap gradeUp();
  // The chain's last record changes (flash_all, a grade rise still unpaid, the achievement sweep),
  // then the save. Returns the trophy toasts of the achievements unlocked.
  Q_INVOKABLE QVariantList closeEvening();

  // The screenshot tour's staged evenings: a crafted record and finished day put where the day
  // screen leaves one ("story-met", "free", "hell", "grade-up", "rival", "season", "expose").
  // Not part of play.
  Q_INVOKABLE bool stage(const QString& what);

  // For tests: the last settlement's report, while the evening lasts.
  const DayReport* report() const { return report_ ? &*report_ : nullptr; }

 private:
  GameSave* save() const;
  void saved();

  Host& host_;
  std::optional<DayReport> report_;
  std::unique_ptr<DaySession> day_;  // the settled day, which the report's cards read
  ReplySession replies_;
};

}  // namespace pirel::app
