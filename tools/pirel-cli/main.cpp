// pirel-cli: the engine on the command line, for designers, modders and our own checks. JSON in on
// stdin or a file, JSON or plain text out; the clock is an option so every output is reproducible.
#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli.hpp"

using namespace pirel::cli;

namespace {

void printUsage(std::ostream& out) {
  out << "usage: pirel-cli COMMAND [ARGS]\n";
  for (const auto& c : commands()) out << "  pirel-cli " << c.usage << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "pirel-cli: missing command\n";
    printUsage(std::cerr);
    return 2;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    printUsage(std::cout);
    return 0;
  }
  const auto& all = commands();
  const auto cmd = std::find_if(all.begin(), all.end(), [&](const Command& c) { return c.name == name; });
  if (cmd == all.end()) {
    std::cerr << "pirel-cli: unknown command " << inQuotes(name) << '\n';
    printUsage(std::cerr);
    return 2;
  }
  try {
    const int code = cmd->run(parseArgs(*cmd, std::vector<std::string>(argv + 2, argv + argc)));
    // Output that never arrived is a failure: `pirel-cli buy s.json ... > n.json && mv n.json s.json`
    // must not go on to replace a record with an empty file.
    finishOutput();
    return code;
  } catch (const OutputError& e) {
    std::cerr << "pirel-cli " << name << ": " << e.what() << '\n';
    return 1;
  } catch (const UsageError& e) {
    std::cerr << "pirel-cli " << name << ": " << e.what() << '\n';
    std::cerr << "usage: pirel-cli " << cmd->usage << '\n';
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "pirel-cli " << name << ": " << e.what() << '\n';
    return 2;
  }
}
