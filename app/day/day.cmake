# The day screen: the running business day's bridge, its room and crowd models, and its QML.
# Included from app/CMakeLists.txt right after the module is defined.
set(PIREL_DAY_CPP day/day_bridge.cpp day/room_model.cpp day/crowd_model.cpp day/crowd_walk.cpp day/crowd_talk.cpp day/declutter.cpp day/bubble_face.cpp day/minigame_models.cpp day/bench_day.cpp)
set(PIREL_DAY_HPP day/day_bridge.hpp day/room_model.hpp day/crowd_model.hpp day/crowd_common.hpp day/declutter.hpp day/bubble_face.hpp day/minigame_models.hpp day/bench_day.hpp)
target_sources(pirel_app PRIVATE ${PIREL_DAY_CPP} ${PIREL_DAY_HPP})
qt_target_qml_sources(pirel_app QML_FILES
  qml/day/DayScreen.qml
  qml/day/Lobby.qml
  qml/day/Floors.qml
  qml/day/SpriteLayer.qml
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

# The day screen's Qt tests.
pirel_app_test(day_tests DayScreenTest day_screen_test)
