#pragma once
// `pirel --share-card OUT.png --title T --big B --sub S --stars N [--lang CODE]`: one card written as
// PNG, for checks and for players who want the picture without playing a day.
#include <QString>
#include <QStringList>

namespace pirel::app {

struct ShareCardArgs {
  QString out, title, big, sub, lang;
  int stars = 0;
  QString error;  // set when the arguments cannot be used
};

bool wantsShareCard(const QStringList& args);
ShareCardArgs parseShareCardArgs(const QStringList& args);
// 0 written, 1 the file could not be written, 2 bad arguments (with a message on stderr).
int runShareCard(const ShareCardArgs& args);

}  // namespace pirel::app
