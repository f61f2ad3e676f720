// The main of an area's Qt test program: runs its one test class offscreen. The class and its header
// come from the build (pirel_app_test in app/CMakeLists.txt).
#include <QGuiApplication>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "app/host/run.hpp"
#include PIREL_TEST_HEADER

Q_IMPORT_QML_PLUGIN(PirelPlugin)

int main(int argc, char* argv[]) {
  // Offscreen unless the run names a platform (CTest runs each program on xcb as well).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  pirel::app::prepareApplication();
  PIREL_TEST_CLASS tests;
  return QTest::qExec(&tests, argc, argv);
}
