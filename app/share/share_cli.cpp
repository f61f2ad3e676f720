/*
 * Command-line path that writes one share card without starting the game. parseShareCardArgs reads
 * strict flag and value pairs, then validates the whole set and keeps only the first problem in
 * error. runShareCard must be given that result: it stops with exit 2 on an error. Otherwise it
 * picks a language, loads the Korean table and the chosen one, draws the card and writes it as a
 * whole file.
 */
#include "app/share/share_cli.hpp"

#include <cstdio>

#include <QLocale>

#include "app/host/faces.hpp"
#include "app/host/packaged.hpp"
#include "app/host/store.hpp"
#include "app/share/share_card.hpp"
#include "engine/text/languages.hpp"
#include "engine/text/texts.hpp"

namespace pirel::app {

// The flag may stand anywhere in the list. The parser later requires every entry to be a known
// flag or its value.
bool wantsShareCard(const QStringList& args) { return args.contains(QStringLiteral("--share-card")); }

ShareCardArgs parseShareCardArgs(const QStringList& args) {
  ShareCardArgs out;
  QString stars;
  QStringList given;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    // The next entry is always taken as the value, even if it looks like a flag: "--title --big"
    // sets the title to "--big".
    QString* into = a == QLatin1String("--share-card") ? &out.out
                    : a == QLatin1String("--title")    ? &out.title
                    : a == QLatin1String("--big")      ? &out.big
                    : a == QLatin1String("--sub")      ? &out.sub
                    : a == QLatin1String("--lang")     ? &out.lang
                    : a == QLatin1String("--stars")    ? &stars
                                                       : nullptr;
    if (!into) {
      out.error = QStringLiteral("unknown argument %1").arg(a);
      return out;
    }
    if (i + 1 >= args.size()) {
      out.error = a + QStringLiteral(" needs a value");
      return out;
    }
    // Given twice, one of the two would be dropped without a word.
    if (given.contains(a)) {
      out.error = a + QStringLiteral(" is given twice");
      return out;
    }
    given.append(a);
    *into = args[++i];
  }
  bool ok = false;
  // An empty or non-numeric stars text leaves ok false. The result is still checked against
  // --stars actually being given.
  out.stars = stars.toInt(&ok);
  // The checks run in order and the first failure wins. The output file is checked, then stars,
  // then language, then each required text, so a missing --sub is reported only when everything
  // else is fine.
  if (out.out.isEmpty()) out.error = QStringLiteral("--share-card needs the PNG file to write");
  else if (!given.contains(QStringLiteral("--stars")) || !ok || out.stars < 0 || out.stars > 3) out.error = QStringLiteral("--stars wants 0, 1, 2 or 3");
  else if (!out.lang.isEmpty() && !findLanguage(out.lang.toStdString())) out.error = QStringLiteral("unknown language %1").arg(out.lang);
  for (const char* needed : {"--title", "--big", "--sub"}) {
    if (out.error.isEmpty() && !given.contains(QLatin1String(needed))) out.error = QLatin1String(needed) + QStringLiteral(" is missing");
  }
  return out;
}

int runShareCard(const ShareCardArgs& args) {
  if (!args.error.isEmpty()) {
    std::fprintf(stderr, "pirel --share-card: %s\n", qPrintable(args.error));
    std::fprintf(stderr, "usage: pirel --share-card OUT.png --title T --big B --sub S --stars N [--lang CODE]\n");
    return 2;
  }
  std::vector<std::string> preferred;
  for (const QString& l : QLocale::system().uiLanguages()) preferred.push_back(l.toStdString());
  // With no --lang, detection relies on the system's preferred UI languages gathered above.
  const std::optional<std::string> requested = args.lang.isEmpty() ? std::nullopt : std::optional(args.lang.toStdString());
  const std::string code(detectLanguage(requested, preferred));

  TextState texts;
  // The Korean table goes into texts.ko before the chosen language is loaded. A missing or
  // unparsable table is skipped without an error.
  if (const auto ko = readPackagedTable("ko")) {
    if (auto table = parseTextTable(*ko)) texts.ko = std::move(*table);
  }
  loadLanguage(texts, code, readPackagedTable);

  ShareCardText text{QString::fromStdString(lookupText(texts, "app.short")), args.title, args.big, args.sub, args.stars};
  const QByteArray png = shareCardPng(drawShareCard(text, facesFor(texts.code)));
  if (png.isEmpty() || !replaceFileWhole(args.out, std::string_view(png.constData(), static_cast<std::size_t>(png.size())))) {
    std::fprintf(stderr, "pirel --share-card: cannot write %s (only a regular file or a new one is written)\n", qPrintable(args.out));
    return 1;
  }
  return 0;
}

}  // namespace pirel::app
