# The hub's sheets of records and goals: the league table, reviews, the guest encyclopedia, passport
# and group album, hygiene, the regulars' notebook, achievements and missions.
# Included from app/CMakeLists.txt right after the module is defined.
set(PIREL_RECORDS_CPP records/records_bridge.cpp)
set(PIREL_RECORDS_HPP records/records_bridge.hpp)
target_sources(pirel_app PRIVATE ${PIREL_RECORDS_CPP} ${PIREL_RECORDS_HPP})
qt_target_qml_sources(pirel_app QML_FILES
  qml/records/RecordsFlow.qml
  qml/records/RecordsTour.qml
  qml/records/SheetHead.qml
  qml/records/LeagueTable.qml
  qml/records/ReviewsSheet.qml
  qml/records/DexSheet.qml
  qml/records/DexEntry.qml
  qml/records/PassportSheet.qml
  qml/records/HygieneSheet.qml
  qml/records/RegularsSheet.qml
  qml/records/AchievementsSheet.qml
  qml/records/MissionsSheet.qml
  qml/records/Bar.qml
)
target_include_directories(pirel_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/records)
pirel_source_warnings(${PIREL_RECORDS_CPP})

# The records sheets' Qt tests.
pirel_app_test(records_tests RecordsTest records_test)
