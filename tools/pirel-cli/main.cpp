// pirel-cli: the engine on the command line, for designers, modders and our own checks. JSON in on
// stdin or a file, JSON or plain text out; the clock is an option so every output is reproducible.
#include <algorithm>
#include <exception>
#include <iostream>

#include "cli.hpp"

using namespace pirel::cli;

namespace {

void printUsage(std::ostream& out) {
  out << "usage: pirel-cli COMMAND [ARGS]\n";
  for (const auto& c : commands()) out << "  pirel-cli " << c.usage << '\n';
}

Args parse(const Command& cmd, int argc, char** argv) {
  Args args;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.size() > 2 && a.rfind("--", 0) == 0) {
      if (std::find(cmd.options.begin(), cmd.options.end(), a) == cmd.options.end()) {
        throw UsageError("unknown option " + inQuotes(a) + " for " + std::string(cmd.name));
      }
      if (i + 1 >= argc) throw UsageError(a + " needs a value");
      // Given twice, one of the two would be dropped without a word.
      if (!args.options.emplace(a, argv[++i]).second) throw UsageError(a + " is given twice");
    } else {
      args.positional.push_back(a);
    }
  }
  return args;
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
    return cmd->run(parse(*cmd, argc, argv));
  } catch (const UsageError& e) {
    std::cerr << "pirel-cli " << name << ": " << e.what() << '\n';
    std::cerr << "usage: pirel-cli " << cmd->usage << '\n';
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "pirel-cli " << name << ": " << e.what() << '\n';
    return 2;
  }
}
