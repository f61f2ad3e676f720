# The evening after a played day: the settlement's report, the chain of dialogs and the grade-up.
# Included from app/CMakeLists.txt right after the module is defined.
qt_target_qml_sources(pirel_app QML_FILES
  qml/evening/EveningFlow.qml
  qml/evening/EveningTour.qml
)
