# The evening hub, its chips, cards and tiles, the lucky roulette and the arrival sheets after Continue.
# Included from app/CMakeLists.txt right after the module is defined.
set(PIREL_HUB_CPP hub/hub_bridge.cpp)
set(PIREL_HUB_HPP hub/hub_bridge.hpp)
target_sources(pirel_app PRIVATE ${PIREL_HUB_CPP} ${PIREL_HUB_HPP})
qt_target_qml_sources(pirel_app QML_FILES
  qml/hub/HubFlow.qml
  qml/hub/HubTour.qml
  qml/hub/HubScreen.qml
  qml/hub/HubCard.qml
  qml/hub/HubChip.qml
  qml/hub/HubBar.qml
  qml/hub/HubTile.qml
  qml/hub/GradeButton.qml
  qml/hub/RivalCard.qml
  qml/hub/LeagueCard.qml
  qml/hub/WeeklyCard.qml
  qml/hub/NextDayCard.qml
  qml/hub/ShootingStar.qml
  qml/hub/MembersInfo.qml
  qml/hub/ComebackPanel.qml
  qml/hub/VendingPanel.qml
  qml/hub/AttendancePanel.qml
  qml/hub/RouletteSheet.qml
  qml/hub/RouletteWheel.qml
)
target_include_directories(pirel_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/hub)
pirel_source_warnings(${PIREL_HUB_CPP})

# The hub's Qt tests.
pirel_app_test(hub_tests HubTest hub_test)
