// Texts: lookup, number and money text, language detection.
#include <iostream>
#include <limits>

#include "cli.hpp"
#include "engine/text/languages.hpp"
#include "engine/text/texts.hpp"

namespace pirel::cli {

namespace {

// The number VALUE of `number` and `money`: any finite number.
double numberArg(const Args& args) {
  if (args.positional.size() != 1) throw UsageError("expects exactly one VALUE");
  constexpr double kAll = std::numeric_limits<double>::max();
  return parseNumber("VALUE", args.positional[0], -kAll, kAll);
}

}  // namespace

int runText(const Args& args) {
  if (args.positional.empty()) throw UsageError("KEY is missing");
  const TextState state = loadTexts(args, args.required("--lang"));
  TextParams params;
  for (std::size_t i = 1; i < args.positional.size(); ++i) {
    const std::string& p = args.positional[i];
    const auto eq = p.find('=');
    if (eq == std::string::npos || eq == 0) throw UsageError("parameter " + inQuotes(p) + " is not name=value");
    params.emplace_back(p.substr(0, eq), p.substr(eq + 1));
  }
  const std::string& key = args.positional[0];
  // The game shows an unknown key as itself; here that would pass a typo off as a text.
  if (!state.ko.count(key)) throw UsageError("no text has the key " + inQuotes(key));
  std::cout << lookupText(state, key, params) << '\n';
  return 0;
}

int runNumber(const Args& args) {
  const std::string code(languageOrEnglish(args.required("--lang")));
  std::cout << numberText(numberArg(args), code) << '\n';
  return 0;
}

int runMoney(const Args& args) {
  const std::string lang = args.required("--lang");
  const double amount = numberArg(args);
  std::cout << moneyText(loadTexts(args, lang), amount) << '\n';
  return 0;
}

int runDetectLang(const Args& args) {
  if (args.positional.empty()) throw UsageError("at least one CODE is needed");
  std::cout << detectLanguage(std::nullopt, args.positional) << '\n';
  return 0;
}

}  // namespace pirel::cli
