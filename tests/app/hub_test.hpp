#pragma once
#include <QObject>

// The evening hub through the real QML: what a new game shows, the moon, the grade button and the
// roulette, the season gift and the sheets that greet a returning player, in their order.
class HubTest : public QObject {
  Q_OBJECT
 private slots:
  void newGameHidesLaterTilesAndWishesOncePerDate();
  void gradeButtonOpensTheRouletteOnlyWithSpins();
  void topGradeShowsAFullBar();
  void seasonGiftPaysOncePerFestivalAndYear();
  void continueAfterThreeDaysPlaysTheArrivalSheetsInOrder();
  void closingOnTheComebackPanelKeepsTheGift();
  void beforeTheFirstDayTheHubLiesInTheDark();
};
