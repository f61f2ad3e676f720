#pragma once
#include <QObject>

// The hub's sheets of records and goals through the real QML: each opened from its tile, chip or
// card, the rows it shows for a staged record and the action it offers, with the keyboard too; and
// the trophies an easter egg unlocks.
class RecordsTest : public QObject {
  Q_OBJECT
 private slots:
  void missionsClaimPaysOnceWithCoinAndConfetti();
  void missionsWorkWithTheKeyboard();
  void achievementsListEveryRowWithEggsProgressAndRewards();
  void pestControlPaysOnceADayBelowItsThreshold();
  void leagueTableShowsTheSeasonInRankingOrder();
  void reviewsNewestFirstWithTheRatingsEffect();
  void regularsNotebookReplaysHeardEpisodes();
  void encyclopediaAndPassportShowWhatWasMet();
  void anEggChimesAndToastsTheAchievementsItUnlocks();
};
