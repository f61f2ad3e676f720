#pragma once
#include <QObject>

// The Yard Arcade through the real QML: opened from the hub's tile, a frame game played to its
// result and paid, Quit at once, the locked games, and a service game on its day panel.
class ArcadeTest : public QObject {
  Q_OBJECT
 private slots:
  void aFrameGamePlayedToItsResultPaysAndShowsTheSheetAgain();
  void quitAtOnceRecordsZeroAndPaysNothing();
  void lockedGamesCannotBePressed();
  void aServiceGamePlaysOnItsOwnPanelForStars();
};
