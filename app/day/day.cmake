# The day screen: the running business day's bridge, its room and crowd models, and its QML.
# Included from app/CMakeLists.txt right after the module is defined.
set(PIREL_DAY_CPP day/day_bridge.cpp day/room_model.cpp day/crowd_model.cpp day/minigame_models.cpp day/bench_day.cpp)
set(PIREL_DAY_HPP day/day_bridge.hpp day/room_model.hpp day/crowd_model.hpp day/minigame_models.hpp day/bench_day.hpp)
target_sources(pirel_app PRIVATE ${PIREL_DAY_CPP} ${PIREL_DAY_HPP})
qt_target_qml_sources(pirel_app QML_FILES
  qml/day/DayScreen.qml
  qml/day/DayHud.qml
  qml/day/RoomTile.qml
  qml/day/Figure.qml
  qml/day/BottomBar.qml
  qml/day/PauseMenu.qml
  qml/day/RoomSheet.qml
  qml/day/SnackSheet.qml
  qml/day/DayTour.qml
  qml/day/DayFeedback.qml
  qml/day/TutHand.qml
  qml/day/TourBus.qml
  qml/day/PhaseBanner.qml
  qml/day/mg/GameFrame.qml
  qml/day/mg/ValveGame.qml
  qml/day/mg/EggGame.qml
  qml/day/mg/SikhyeGame.qml
  qml/day/mg/TowelGame.qml
)
target_include_directories(pirel_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/day)
pirel_source_warnings(${PIREL_DAY_CPP})

# The day screen's Qt tests: their own program over the same harness as the app's tests.
set(PIREL_APP_TEST_DIR ${PROJECT_SOURCE_DIR}/tests/app)
if(PIREL_BUILD_TESTS AND EXISTS ${PIREL_APP_TEST_DIR}/harness.cpp)
  qt_add_executable(day_tests
    ${PIREL_APP_TEST_DIR}/harness.hpp ${PIREL_APP_TEST_DIR}/harness.cpp
    ${PIREL_APP_TEST_DIR}/day_screen_test.hpp ${PIREL_APP_TEST_DIR}/day_screen_test.cpp
    ${PIREL_APP_TEST_DIR}/day_main.cpp)
  target_link_libraries(day_tests PRIVATE pirel_app pirel_appplugin Qt6::Test)
  pirel_warnings(day_tests)
  add_test(NAME day_tests COMMAND day_tests)
  set_tests_properties(day_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endif()
