#pragma once
#include <QObject>

// The business day on screen: starting it from a record, taps through the real QML reaching the
// engine, the mini-game panels, the snack bar, pausing and closing early; the keyboard; the widgets
// that events bring; the crowd's speech.
class DayScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void startDayShowsItsRooms();
  void tapsServeCleanFixAndWash();
  void brokenBoilerOpensTheValveGameWhichRepairs();
  void snackPurchaseCountsTheDaysTakings();
  void pauseFreezesTheClock();
  void closeForTodayAsksAndMarksQuitOnlyBefore95Percent();
  void serviceGamesPayIntoTheStock();
  void serviceGamesAnswerTheirControls();
  void dropsPayByKind();
  void keyboardReachesBubblesRoomsAndTheBar();
  void tutorialHandPointsAtTheFirstRequestAndStain();
  void eventWidgetsComeAndGo();
  void crowdReactsChatsAndEmotes();
  void wholeDayWithItsBannersClosesToTheReport();
  void flashMissionSitsInTheHeaderAndTheRoomsStayPut();
  void requestBubblesStayClearOfRoomNamesAndWindowEdges();
  void towelPadStaysPutFromStartToResult();
  void crowdRowsAreUsedAgain();
  void snackSheetKeepsItsRowsAfterAServiceGame();
  void nameLabelsKeepOffTheShelf();
  void crowdDrawsFiguresInBandsOfDepth();
  void rowsModelChangesRowsInPlace();
  void speechAndLabelsKeepClear();
  void requestBubbleShowsItsRequest();
  void runningWidgetsKeepTheirItems();
};
