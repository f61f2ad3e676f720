#pragma once
#include <QObject>

// What the screens ask of the sound, on a machine without an output device: the record's switches,
// the title's taps, music switched on in the settings, and the pause while the window is away.
class AudioTest : public QObject {
  Q_OBJECT
 private slots:
  void switchesFollowTheRecordAndSettings();
  void titleTapsAndTheCat();
  void hiddenWindowPausesTheSound();
};
