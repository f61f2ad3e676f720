# The story: the morning sequence, scenes, chapter covers, choices, the ending, the ledger and the special days' scenes.
# Included from app/CMakeLists.txt right after the module is defined.
set(PIREL_STORY_CPP story/story_bridge.cpp)
set(PIREL_STORY_HPP story/story_bridge.hpp)
target_sources(pirel_app PRIVATE ${PIREL_STORY_CPP} ${PIREL_STORY_HPP})
qt_target_qml_sources(pirel_app QML_FILES
  qml/story/StoryFlow.qml
  qml/story/StoryTour.qml
  qml/story/ScenePlayer.qml
  qml/story/ChapterCover.qml
  qml/story/ChoiceDialog.qml
  qml/story/EndingDialog.qml
  qml/story/LedgerSheet.qml
  qml/story/CardDialog.qml
  qml/story/ClosedDayDialog.qml
)
target_include_directories(pirel_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/story)
pirel_source_warnings(${PIREL_STORY_CPP})

# The story's Qt tests.
pirel_app_test(story_tests StoryTest story_test)
