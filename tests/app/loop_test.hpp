#pragma once
// The whole loop between days, through the real screens: a new game into its second day, Continue
// after a restart, the direction choice, and the ending after the last story day.
#include <QObject>

class LoopTest : public QObject {
  Q_OBJECT
 private slots:
  void newGameThroughTheFirstEveningIntoDayTwo();
  void continueResumesAtTheHub();
  void directionChoiceOpensItsRoom();
  void endingPlaysAfterTheLastStoryDay();
};
