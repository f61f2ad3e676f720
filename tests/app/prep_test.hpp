#pragma once
#include <memory>

#include <QObject>

namespace pirel::app::test {
class Harness;
}

// The morning sheet and the guide through the real QML: restocking, flyers, the member day, the
// entry price, the staff toggles, opening for business, and turning and closing the guide's pages.
class PrepTest : public QObject {
  Q_OBJECT
 public:
  PrepTest();
  ~PrepTest() override;

 private slots:
  void initTestCase();
  void init();
  void restockWithAndWithoutMoney();
  void flyerSwapRefusedKeepsTheOldOneAndTappingItAgainRefunds();
  void memberDayStartsAndCancelsButNotOnAHellDay();
  void priceTierChangesOnlyTheForecast();
  void togglesOfBurntOutAndStrikingStaffAreDisabled();
  void openForBusinessSavesClosesAndGoesOn();
  void newGameGuideEndsWithStartOnPageFive();
  void guideClosesEveryWayAndGoesOn();
  void arrowKeysAndSwipesTurnPages();
  void secondGuideWhileOneShowsChangesNothing();

 private:
  std::unique_ptr<pirel::app::test::Harness> h_;
};
