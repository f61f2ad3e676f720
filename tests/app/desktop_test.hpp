#pragma once
#include <QObject>

// What a desktop player expects of the window: the UI scale and fullscreen keys, the window's frame
// remembered (and put back on a screen when it was left off every one), a business day that pauses
// when the window loses the focus, the privacy note, and the command line.
class DesktopTest : public QObject {
  Q_OBJECT
 private slots:
  void windowPrefsSurviveAnyText();
  void windowIsPlacedOnAScreen_data();
  void windowIsPlacedOnAScreen();
  void launchOptions_data();
  void launchOptions();
  void scaleAndFullscreenKeys();
  void rememberedFrameOpensWhereItWas();
  void dayPausesWhenTheWindowLosesFocus();
  void privacyLinkOpensTheNote();
  void commandLine_data();
  void commandLine();
  void tourNeverTouchesTheDataFolder();
  void noDisplayFailsWithTheGamesOwnLine();
};
