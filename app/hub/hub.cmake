# The evening hub, its chips, cards and tiles, the lucky roulette and the arrival sheets after Continue.
# Included from app/CMakeLists.txt right after the module is defined.
qt_target_qml_sources(pirel_app QML_FILES
  qml/hub/HubFlow.qml
  qml/hub/HubTour.qml
)
