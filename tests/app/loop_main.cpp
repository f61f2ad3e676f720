// Runs the loop-between-days tests offscreen in one process.
#include <QGuiApplication>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "app/host/run.hpp"
#include "loop_test.hpp"

Q_IMPORT_QML_PLUGIN(PirelPlugin)

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  pirel::app::prepareApplication();
  LoopTest loop;
  return QTest::qExec(&loop, argc, argv);
}
