# Sharing: the day's card drawn in C++, the share sheet's links, copy and save.
# Included from app/CMakeLists.txt right after the module is defined.
set(PIREL_SHARE_CPP share/share_bridge.cpp share/share_card.cpp share/share_cli.cpp share/share_links.cpp)
set(PIREL_SHARE_HPP share/share_bridge.hpp share/share_card.hpp share/share_cli.hpp share/share_links.hpp)
target_sources(pirel_app PRIVATE ${PIREL_SHARE_CPP} ${PIREL_SHARE_HPP})
qt_target_qml_sources(pirel_app QML_FILES
  qml/share/ShareSheet.qml
)
target_include_directories(pirel_app PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/share)
pirel_source_warnings(${PIREL_SHARE_CPP})

pirel_app_test(share_tests ShareTest share_test)
