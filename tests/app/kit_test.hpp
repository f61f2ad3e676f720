/*
 * A QObject whose private slots QtTest runs one after another, in the order they are declared,
 * each as its own test of the presentation kit.
 */
#pragma once
#include <QObject>

// The presentation kit's promises: toast limits, the press guard, closing modals, focus.
class KitTest : public QObject {
  Q_OBJECT
 private slots:
  void toastsDedupeQueueAndDrop();
  void toastTextShowsAgainOnceGone();
  void toastsClearAll();
  // LoopTest's pilot waits kPastGuard, 420 ms, before it presses anything on a new front sheet,
  // which is longer than the 350 ms checked here.
  void freshSheetIgnoresPressesFor350ms();
  void dialogsAndUnguardedSheetsTakePressesAtOnce();
  void escapeClosesOnlyTheTopModal();
  void undismissableSheetIgnoresBackdropAndEscape();
  void quitRunsBeforeClosingOnce();
  void tabStaysInsideModalAndFocusReturns();
  void floatTextStaysInsideNarrowWindow();
  void floatTextStandsStillWithoutMotion();
  void floatTextPopsAndDrifts();
  void styledTextsWithEmojiDrawOnARealWindow();
  void sheetStaysInPlaceWhenItsContentChanges();
  void toastsKeepClearOfTheOpenPanel();
  void focusScrollsIntoView();
  void burstParticlesFlyOutAndFade();
  void coinsFlyDrawnToTheirTargetAndBumpIt();
  void flightFollowsItsTwoLegs();
  void effectsLayerLandsFlightsAndEndsBursts();
  void emojiMarksAreDrawnAsPictures();
};
