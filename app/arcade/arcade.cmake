# The Yard Arcade: its sheet, the common game frame and the frame games' views.
# Included from app/CMakeLists.txt right after the module is defined.
set(PIREL_ARCADE_CPP arcade/arcade_bridge.cpp arcade/arcade_session.cpp)
set(PIREL_ARCADE_HPP arcade/arcade_bridge.hpp arcade/arcade_session.hpp)
target_sources(pirel_app PRIVATE ${PIREL_ARCADE_CPP} ${PIREL_ARCADE_HPP})
qt_target_qml_sources(pirel_app QML_FILES
  qml/arcade/ArcadeFlow.qml
  qml/arcade/ArcadeSheet.qml
  qml/arcade/ArcadeFrame.qml
  qml/arcade/ArcadeTour.qml
  qml/arcade/games/ArcPeel.qml
  qml/arcade/games/ArcMatch.qml
  qml/arcade/games/ArcLocker.qml
  qml/arcade/games/ArcOrder.qml
  qml/arcade/games/ArcRhythm.qml
  qml/arcade/games/ArcCatch.qml
  qml/arcade/games/ArcWhack.qml
  qml/arcade/games/ArcSwipe.qml
  qml/arcade/games/ArcStack.qml
  qml/arcade/games/ArcIce.qml
  qml/arcade/games/ArcGuide.qml
  qml/arcade/games/ArcPressure.qml
  qml/arcade/games/ArcCharcoal.qml
  qml/arcade/games/ArcSoup.qml
  qml/arcade/games/ArcCount.qml
  qml/arcade/games/ArcScrub.qml
  qml/arcade/games/ArcBilliards.qml
  qml/arcade/games/ArcPong.qml
  qml/arcade/games/ArcSing.qml
  qml/arcade/games/ArcRoach.qml
  qml/arcade/games/ArcTemp.qml
  qml/arcade/games/ArcBake.qml
  qml/arcade/games/ArcDodge.qml
  qml/arcade/games/ArcQuiz.qml
)
target_include_directories(pirel_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/arcade)
pirel_source_warnings(${PIREL_ARCADE_CPP})

# The arcade's Qt tests.
pirel_app_test(arcade_tests ArcadeTest arcade_test)
