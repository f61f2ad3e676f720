// Texts: lookup, number and money text, language detection.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "cli.hpp"
#include "engine/text/languages.hpp"
#include "engine/text/texts.hpp"

namespace pirel::cli {

namespace {

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string requireLang(const Args& args) {
  const auto lang = args.option("--lang");
  if (!lang) throw UsageError("--lang is required");
  return *lang;
}

// The text state the game would have after loading the language: Korean underneath, the
// language's own table over it. A missing table leaves the keys to show through, as in the game.
TextState loadTexts(const Args& args) {
  const std::string dir = tablesDir(args);
  TextState state;
  if (const auto ko = readFile(dir + "/ko.json")) {
    if (auto table = parseTextTable(*ko)) state.ko = std::move(*table);
  }
  loadLanguage(state, requireLang(args), [&](std::string_view code) { return readFile(dir + "/" + std::string(code) + ".json"); });
  return state;
}

double numberArg(const Args& args) {
  if (args.positional.size() != 1) throw UsageError("expects exactly one VALUE");
  const std::string& v = args.positional[0];
  char* end = nullptr;
  const double d = std::strtod(v.c_str(), &end);
  if (v.empty() || *end != '\0') throw UsageError("VALUE must be a number, not '" + v + "'");
  return d;
}

}  // namespace

int runText(const Args& args) {
  if (args.positional.empty()) throw UsageError("KEY is missing");
  const TextState state = loadTexts(args);
  TextParams params;
  for (std::size_t i = 1; i < args.positional.size(); ++i) {
    const std::string& p = args.positional[i];
    const auto eq = p.find('=');
    if (eq == std::string::npos || eq == 0) throw UsageError("parameter '" + p + "' is not name=value");
    params.emplace_back(p.substr(0, eq), p.substr(eq + 1));
  }
  std::cout << lookupText(state, args.positional[0], params) << '\n';
  return 0;
}

int runNumber(const Args& args) {
  const std::string code(languageOrEnglish(requireLang(args)));
  std::cout << numberText(numberArg(args), code) << '\n';
  return 0;
}

int runMoney(const Args& args) {
  const double amount = numberArg(args);
  std::cout << moneyText(loadTexts(args), amount) << '\n';
  return 0;
}

int runDetectLang(const Args& args) {
  if (args.positional.empty()) throw UsageError("at least one CODE is needed");
  std::cout << detectLanguage(std::nullopt, args.positional) << '\n';
  return 0;
}

}  // namespace pirel::cli
