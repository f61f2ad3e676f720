# The story: the morning sequence, scenes, chapter covers, choices, the ending, the ledger and the special days' scenes.
# Included from app/CMakeLists.txt right after the module is defined.
qt_target_qml_sources(pirel_app QML_FILES
  qml/story/StoryFlow.qml
  qml/story/StoryTour.qml
)
