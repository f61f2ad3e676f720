#include "cli.hpp"

#include "engine/record/save_record.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace pirel::cli {

std::optional<std::string> Args::option(std::string_view name) const {
  const auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

std::string Args::optionOr(std::string_view name, std::string fallback) const {
  return option(name).value_or(std::move(fallback));
}

double Args::number(std::string_view name, double fallback) const {
  const auto v = option(name);
  if (!v) return fallback;
  char* end = nullptr;
  const double d = std::strtod(v->c_str(), &end);
  if (v->empty() || *end != '\0') throw UsageError(std::string(name) + " takes a number, not '" + *v + "'");
  return d;
}

std::string Args::inputArg() const {
  if (positional.size() > 1) throw UsageError("unexpected argument '" + positional[1] + "'");
  return positional.empty() ? "-" : positional[0];
}

std::string readInput(const std::string& path) {
  if (path == "-") {
    std::ostringstream buf;
    buf << std::cin.rdbuf();
    return buf.str();
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw UsageError("cannot read '" + path + "'");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw UsageError("cannot read '" + path + "'");
  return text;
}

GameSave readRecord(const Args& args, std::string_view lang, double nowMs) {
  auto save = loadGameSaveText(readInput(args.inputArg()), lang, nowMs);
  if (!save) throw UsageError("the input is not a saved record (not JSON, not an object, or not version 2)");
  return *save;
}

void printJson(const nlohmann::json& value) {
  std::cout << value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

std::string tablesDir(const Args& args) { return args.optionOr("--tables", std::string(PIREL_SOURCE_DIR) + "/assets/i18n"); }

}  // namespace pirel::cli
