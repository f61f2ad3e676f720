#pragma once
#include <QObject>

// The business day on screen: starting it from a record, taps through the real QML reaching the
// engine, the mini-game panels, the snack bar, pausing and closing early.
class DayScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void startDayShowsItsRooms();
  void tapsServeCleanFixAndWash();
  void brokenBoilerOpensTheValveGameWhichRepairs();
  void snackPurchaseCountsTheDaysTakings();
  void pauseFreezesTheClock();
  void closeForTodayMarksQuitOnlyBefore95Percent();
};
