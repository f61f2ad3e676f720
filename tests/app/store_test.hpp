#pragma once
#include <QObject>

// The per-user store: one file per key, atomic replacement.
class StoreTest : public QObject {
  Q_OBJECT
 private slots:
  void keysRoundTripAndRemove();
  void writeFailingHalfWayKeepsPreviousRecord_data();
  void writeFailingHalfWayKeepsPreviousRecord();
  void failedWriteToMissingFolderIsReported();
  void storeLeavesAloneWhatIsNotItsOwn();
};
