#pragma once
#include <memory>

#include <QObject>

namespace pirel::app::test {
class Harness;
}

// The sheets that grow the bathhouse, through the real QML: every kind of purchase from its sheet,
// the refusals that change nothing, the double tap inside the purchase guard, and a reload.
class ShopTest : public QObject {
  Q_OBJECT
 public:
  ShopTest();
  ~ShopTest() override;

 private slots:
  void initTestCase();
  void init();
  void roomsUpgradesThemesAndDecorations();
  void refusedPurchaseChangesNothingAndADoubleTapBuysOnce();
  void snackBarSignsAndDevelops();
  void dinnerHireAndDismiss();
  void perkChoiceIsFinalAndLowestFirst();
  void outfitBoughtOnceWornByTwo();
  void capsuleDrawRevealsAndRefundsADuplicate();
  void purchaseSurvivesAReload();
  void roomStyleSheetOpensWithoutAGap();

 private:
  std::unique_ptr<pirel::app::test::Harness> h_;
};
