#pragma once
// Runs a shell command the way a user would and keeps what it printed and its exit code, with a
// scratch folder of the test program's own for the files around it.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

struct CommandResult {
  int code = -1;
  std::string out;
};

inline CommandResult runCommand(const std::string& cmd) {
  CommandResult r;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  const int status = ::pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

inline std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A folder in the temporary folder named for the test program and its process, so programs running
// side by side never share one; emptied and removed when the program ends.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {}
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The path of `file` in the folder, which exists from then on.
  std::filesystem::path operator()(const std::string& file) const {
    std::filesystem::create_directories(dir_);
    return dir_ / file;
  }

 private:
  std::filesystem::path dir_;
};

struct CliRun {
  int code = -1;
  std::string out, err;
};

// `command` with `input` on its standard input, keeping standard output and error apart.
inline CliRun runWithInput(const std::string& command, const std::string& input, const ScratchFolder& scratch) {
  const auto in = scratch("stdin");
  const auto err = scratch("stderr");
  std::ofstream(in, std::ios::binary) << input;
  const CommandResult r = runCommand(command + " < " + in.string() + " 2>" + err.string());
  return {r.code, r.out, readFile(err)};
}
