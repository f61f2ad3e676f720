# The evening after a played day: the settlement's report, the chain of dialogs and the grade-up.
# Included from app/CMakeLists.txt right after the module is defined.
set(PIREL_EVENING_CPP evening/evening_bridge.cpp evening/report_view.cpp evening/evening_stage.cpp)
set(PIREL_EVENING_HPP evening/evening_bridge.hpp evening/report_view.hpp evening/evening_stage.hpp)
target_sources(pirel_app PRIVATE ${PIREL_EVENING_CPP} ${PIREL_EVENING_HPP})
qt_target_qml_sources(pirel_app QML_FILES
  qml/evening/EveningFlow.qml
  qml/evening/EveningTour.qml
  qml/evening/ReportSheet.qml
  qml/evening/ReportRow.qml
  qml/evening/ReviewCard.qml
  qml/evening/RivalResult.qml
  qml/evening/SeasonResult.qml
  qml/evening/TvExpose.qml
  qml/evening/GradeUp.qml
)
target_include_directories(pirel_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/evening)
pirel_source_warnings(${PIREL_EVENING_CPP})

# The evening's Qt tests: their own program over the same harness as the app's tests.
set(PIREL_APP_TEST_DIR ${PROJECT_SOURCE_DIR}/tests/app)
if(PIREL_BUILD_TESTS AND EXISTS ${PIREL_APP_TEST_DIR}/harness.cpp)
  qt_add_executable(evening_tests
    ${PIREL_APP_TEST_DIR}/harness.hpp ${PIREL_APP_TEST_DIR}/harness.cpp
    ${PIREL_APP_TEST_DIR}/evening_test.hpp ${PIREL_APP_TEST_DIR}/evening_test.cpp
    ${PIREL_APP_TEST_DIR}/evening_main.cpp)
  target_link_libraries(evening_tests PRIVATE pirel_app pirel_appplugin Qt6::Test)
  pirel_warnings(evening_tests)
  add_test(NAME evening_tests COMMAND evening_tests)
  set_tests_properties(evening_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endif()
