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

# The evening's Qt tests.
pirel_app_test(evening_tests EveningTest evening_test)
