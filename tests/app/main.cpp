// Runs the app test classes offscreen in one process. `app_tests KitTest [qtest args]` runs one class.
#include <QGuiApplication>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "app/host/run.hpp"
#include "flow_test.hpp"
#include "kit_test.hpp"
#include "store_test.hpp"

Q_IMPORT_QML_PLUGIN(PirelPlugin)

int main(int argc, char* argv[]) {
  // Offscreen unless the run names a platform (CTest runs each program on xcb as well).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  pirel::app::prepareApplication();

  StoreTest store;
  FlowTest flow;
  KitTest kit;
  QObject* all[] = {&store, &flow, &kit};
  const char* only = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
  if (only) {
    argv[1] = argv[0];
    ++argv;
    --argc;
  }
  int failed = 0;
  for (QObject* t : all) {
    if (!only || qstrcmp(t->metaObject()->className(), only) == 0) failed += QTest::qExec(t, argc, argv);
  }
  return failed == 0 ? 0 : 1;
}
