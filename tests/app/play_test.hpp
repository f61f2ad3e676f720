#pragma once
#include <QObject>

// Every game played as a player plays it: the game runs on the test's frames while the test presses
// with the pointer where the thing it aims at is drawn, and with the game's keys; the game's model
// must have seen that very target. Escape leaves every game, and a key held as a game ends never
// closes its result unseen.
class PlayTest : public QObject {
  Q_OBJECT
 private slots:
  void pressesReachWhatTheyAimAt_data();
  void pressesReachWhatTheyAimAt();
  void aKeyHeldAcrossTheEndDoesNotCloseTheResult();
  void gameFeedbackIsDrawnOverTheGamePanel();
  void aHeldKeyPeelsOnce();
};
