#pragma once
#include <QObject>

// The story around the business days: the scene player, the morning sequence with its cover,
// choices, strike and closed days, and the ledger.
class StoryTest : public QObject {
  Q_OBJECT
 private slots:
  void sceneTypesCompletesAdvancesAndSkips();
  void ownerNameWithMarkupIsShownAsTyped();
  void coverOncePerRunAndOneMorningAtATime();
  void storyChoicesAreAskedOnceAndSaved();
  void failedStoryDayReplaysItsScene();
  void strikeAnswerIsApplied();
  void closedDayReplacesTheMorning();
  void ledgerShowsHeldCards();
};
