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

# The story's Qt tests: their own program over the same harness as the app's tests.
set(PIREL_APP_TEST_DIR ${PROJECT_SOURCE_DIR}/tests/app)
if(PIREL_BUILD_TESTS AND EXISTS ${PIREL_APP_TEST_DIR}/harness.cpp)
  qt_add_executable(story_tests
    ${PIREL_APP_TEST_DIR}/harness.hpp ${PIREL_APP_TEST_DIR}/harness.cpp
    ${PIREL_APP_TEST_DIR}/story_test.hpp ${PIREL_APP_TEST_DIR}/story_test.cpp
    ${PIREL_APP_TEST_DIR}/story_main.cpp)
  target_link_libraries(story_tests PRIVATE pirel_app pirel_appplugin Qt6::Test)
  pirel_warnings(story_tests)
  add_test(NAME story_tests COMMAND story_tests)
  set_tests_properties(story_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endif()
