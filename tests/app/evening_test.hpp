#pragma once
#include <QObject>

// The evening after a played day through the real QML: the settled report and its rows and stars,
// replies to reviews, the evening chain's order through the doors, the grade-up paid once, and the
// hub at the end.
class EveningTest : public QObject {
  Q_OBJECT
 private slots:
  void reportRowsFollowTheDay();
  void reportSaysWhatCostTheStars();
  void starsResolveAndAReplySoftensAReview();
  void chainRunsInOrderAndEndsAtTheHub();
  void endingAndEpisodesPlayThroughTheStoryDoors();
  void twoGradeRisePaysOnce();
  void reportSharesTheDaysCard();
};
