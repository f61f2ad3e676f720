# The morning preparation sheet and the how-to-play guide.
# Included from app/CMakeLists.txt right after the module is defined.
set(PIREL_PREP_CPP prep/prep_bridge.cpp)
set(PIREL_PREP_HPP prep/prep_bridge.hpp)
target_sources(pirel_app PRIVATE ${PIREL_PREP_CPP} ${PIREL_PREP_HPP})
qt_target_qml_sources(pirel_app QML_FILES
  qml/prep/PrepFlow.qml
  qml/prep/PrepSheet.qml
  qml/prep/PrepCard.qml
  qml/prep/StaffList.qml
  qml/prep/PrepTour.qml
  qml/guide/GuideFlow.qml
  qml/guide/GuideDeck.qml
)
target_include_directories(pirel_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/prep)
pirel_source_warnings(${PIREL_PREP_CPP})

# The morning sheet's and the guide's Qt tests: their own program over the app tests' harness.
set(PIREL_APP_TEST_DIR ${PROJECT_SOURCE_DIR}/tests/app)
if(PIREL_BUILD_TESTS AND EXISTS ${PIREL_APP_TEST_DIR}/harness.cpp)
  qt_add_executable(prep_tests
    ${PIREL_APP_TEST_DIR}/harness.hpp ${PIREL_APP_TEST_DIR}/harness.cpp
    ${PIREL_APP_TEST_DIR}/prep_test.hpp ${PIREL_APP_TEST_DIR}/prep_test.cpp
    ${PIREL_APP_TEST_DIR}/prep_main.cpp)
  target_link_libraries(prep_tests PRIVATE pirel_app pirel_appplugin Qt6::Test)
  pirel_warnings(prep_tests)
  add_test(NAME prep_tests COMMAND prep_tests)
  set_tests_properties(prep_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endif()
