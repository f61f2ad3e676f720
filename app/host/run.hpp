#pragma once
// Starting the game in a QML engine, and the scripted tours that load every screen without a
// player: the self-test and the screenshots.
#include <QString>

class QQmlApplicationEngine;
class QQmlEngine;
class QQuickWindow;

namespace pirel::app {

struct LaunchOptions;

inline constexpr const char* kMainQml = "qrc:/qt/qml/Pirel/qml/Main.qml";

// The look every run shares (style, the packaged fonts); call once the application object exists.
void prepareApplication();

// Loads the game's window; nullptr with `error` set when it cannot be created.
QQuickWindow* loadGame(QQmlApplicationEngine& engine, QString& error);

// Counts every QML warning or error of the engine from now on (still printing them).
void watchProblems(QQmlEngine& engine);

// Shows each screen and sheet in turn; with `outDir` writes <screen>-<lang>-<W>x<H>.png of each.
// Returns the number of problems counted since watchProblems (the self-test fails on any).
int runTour(QQuickWindow& window, const QString& outDir);

}  // namespace pirel::app
