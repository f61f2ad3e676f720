# The morning preparation sheet and the how-to-play guide.
# Included from app/CMakeLists.txt right after the module is defined.
qt_target_qml_sources(pirel_app QML_FILES
  qml/prep/PrepFlow.qml
  qml/prep/PrepTour.qml
  qml/guide/GuideFlow.qml
)
