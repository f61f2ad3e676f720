#pragma once
// What the program was started with. Only `--lang` changes the game; the rest are for tools and
// for players who want less motion.
#include <optional>
#include <string>

#include <QSize>
#include <QString>
#include <QStringList>

namespace pirel::app {

struct LaunchOptions {
  std::optional<std::string> lang;  // --lang CODE: overrides the stored and saved language
  bool selfTest = false;            // --self-test: load every screen and sheet, fail on any QML warning
  QString screenshotDir;            // --screenshot DIR: write PNGs of the screens and quit
  QSize size{480, 860};             // --size WxH: the window's logical size (screenshots)
  bool reducedMotion = false;       // --reduced-motion or PIREL_REDUCED_MOTION=1
  bool help = false;                // --help / -h
  bool version = false;             // --version
  bool benchStart = false;          // --bench-start: time to the title's first frame, memory there
  std::optional<double> benchDay;   // --bench-day SECONDS (1..3600): the day screen's frame benchmark
  QString error;                    // set when the arguments cannot be understood
};

// Arguments after the program name. Qt's own options (-platform xcb, -style ..., -reverse, ...)
// pass; anything else unknown is an error.
LaunchOptions parseLaunch(const QStringList& args);

// `pirel --help`: every option, one line each.
QString launchHelp();

}  // namespace pirel::app
