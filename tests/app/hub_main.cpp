// Runs the evening hub's tests offscreen in one process.
#include <QGuiApplication>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "app/host/run.hpp"
#include "hub_test.hpp"

Q_IMPORT_QML_PLUGIN(PirelPlugin)

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  pirel::app::prepareApplication();
  HubTest t;
  return QTest::qExec(&t, argc, argv);
}
