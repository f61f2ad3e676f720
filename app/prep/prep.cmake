# The morning preparation sheet and the how-to-play guide.
# Included from app/CMakeLists.txt right after the module is defined.
set(PIREL_PREP_CPP prep/prep_bridge.cpp)
set(PIREL_PREP_HPP prep/prep_bridge.hpp)
target_sources(pirel_app PRIVATE ${PIREL_PREP_CPP} ${PIREL_PREP_HPP})
qt_target_qml_sources(pirel_app QML_FILES
  qml/prep/PrepFlow.qml
  qml/prep/PrepSheet.qml
  qml/prep/PrepCard.qml
  qml/prep/PrepHeader.qml
  qml/prep/PrepHellCard.qml
  qml/prep/PrepGoalCard.qml
  qml/prep/PrepTrendCard.qml
  qml/prep/PrepStockCard.qml
  qml/prep/PrepGroupsCard.qml
  qml/prep/PrepCelebCard.qml
  qml/prep/PrepThemeDayCard.qml
  qml/prep/PrepPromoCard.qml
  qml/prep/PrepMemberDayButton.qml
  qml/prep/PrepPestCard.qml
  qml/prep/PrepPriceTiers.qml
  qml/prep/StaffList.qml
  qml/prep/PrepTour.qml
  qml/guide/GuideFlow.qml
  qml/guide/GuideDeck.qml
)
target_include_directories(pirel_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/prep)
pirel_source_warnings(${PIREL_PREP_CPP})

# The morning sheet's and the guide's Qt tests.
pirel_app_test(prep_tests PrepTest prep_test)
