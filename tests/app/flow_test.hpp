/*
 * Qt Test runs each private slot below as its own test case, in declaration order; a slot ending
 * in _data supplies rows, and the test sharing its name runs once per row.
 */
#pragma once
#include <QObject>

// Boot and the title's flows, played through the real QML.
class FlowTest : public QObject {
  Q_OBJECT
 private slots:
  void bootWithoutRecordOffersOnlyNewGame();
  void bootWithRecordContinuesWithoutCrash();
  void bootSplashStillsOnceTheTitleIsUp();
  void unreadableRecordStaysOnDiskUntilNewGame();
  void failedSavesAreToldOnceAndKeepTheLastRecord();
  void languageAtBoot_data();
  void languageAtBoot();
  void newGameOverRecordAsksFirst();
  void catOnSeventhTapOnly();
  void catWithRecordIsGrantedAtOnce();
  // Each row pairs the typed text with the name the record should store and whether the aunt-name
  // find fires.
  void nameEntry_data();
  void nameEntry();
  void nameEntryStartsOnEnterOnce();
  void languageOnTitleIsRememberedInSettingsOnlyInRecord();
  void resetDataDeletesRecordAndRestarts();
};
