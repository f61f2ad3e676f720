#pragma once
#include <QObject>

// Sharing: the six services' addresses for any text, the day's card as drawn, `pirel --share-card`'s
// arguments, and the sheet the hub's share opens.
class ShareTest : public QObject {
  Q_OBJECT
 private slots:
  void serviceAddresses_data();
  void serviceAddresses();
  void cardIsDrawnAsLaidOut();
  void shareCardArguments_data();
  void shareCardArguments();
  void hubSharesTextWithTheKeyArt();
};
