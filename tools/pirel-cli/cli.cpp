/*
 * Turns the words and files given to a pirel-cli subcommand into checked values, and carries the
 * subcommand's output back out. parseArgs splits the words into options and positional arguments;
 * the Args readers pass each option through parseNumber, parseInteger, parseDate or parseChoice,
 * and each of those throws UsageError with the offending text quoted by inQuotes. Input comes
 * through readInput, capped at kMaxStoredTextBytes, and readRecord turns it into a GameSave.
 * Output ends in writeOutputFile or finishOutput, which throw OutputError, while loadTexts and
 * ownerNameOption read the language tables from tablesDir.
 */
#include "cli.hpp"

#include "engine/meta/clock.hpp"
#include "engine/record/owner_name.hpp"
#include "engine/record/save_record.hpp"
#include "engine/record/values.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace pirel::cli {

// Bytes below 0x20 and the byte 0x7F become \xNN with two uppercase hex digits (a tab gives \x09);
// bytes from 0x80 up pass unchanged, so UTF-8 text stays readable.
std::string inQuotes(std::string_view text) {
  std::string out = "'";
  for (const char c : text) {
    // The cast is needed because char may be signed: a byte such as 0xC3 would then be negative
    // and fall under the < 0x20 test.
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", b);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "'";
}

namespace {

// from_chars takes no leading "+", which people type; one is allowed before a digit or a point.
std::string_view withoutPlus(std::string_view text) {
  // The size test leaves a lone "+" as given, so it still fails to parse; "+-5" and "++5" keep
  // their plus, so a doubled sign is still refused.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

std::optional<double> readNumber(std::string_view text) {
  const std::string_view t = withoutPlus(text);
  // Too large is refused; too small to tell from zero is still a number (1e-400 reads as 0).
  const auto d = decimalNumber(t);
  // Whatever decimalNumber returns is kept only when finite, so "inf" and "nan" never reach the
  // range test in parseNumber.
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return d;
}

// An empty text when the bounds span every double, so a caller passing -max and +max (runGrade's
// value) gets "takes a number, not 'x'" instead of two huge bounds.
std::string rangeText(double min, double max) {
  constexpr double kAll = std::numeric_limits<double>::max();
  if (min <= -kAll && max >= kAll) return "";
  return " from " + plainNumber(min) + " to " + plainNumber(max);
}

}  // namespace

// Both bounds are inclusive: with min 0 and max 1, "0" and "1" pass and "1.0001" is refused.
double parseNumber(std::string_view what, std::string_view text, double min, double max) {
  const auto d = readNumber(text);
  if (!d || *d < min || *d > max) {
    throw UsageError(std::string(what) + " takes a number" + rangeText(min, max) + ", not " + inQuotes(text));
  }
  return *d;
}

std::int64_t parseInteger(std::string_view what, std::string_view text, std::int64_t min, std::int64_t max) {
  const std::string_view t = withoutPlus(text);
  std::int64_t v = 0;
  // from_chars reads an optional '-' and decimal digits only; a value outside int64 sets ec to
  // result_out_of_range, so overflow is refused too.
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The end test refuses trailing text, so "12abc" and "1.5" fail; the message always shows the
  // range, e.g. "--seed takes a whole number from 0 to 4294967295".
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || v < min || v > max) {
    throw UsageError(std::string(what) + " takes a whole number from " + std::to_string(min) + " to " +
                     std::to_string(max) + ", not " + inQuotes(text));
  }
  return v;
}

LocalDate parseDate(std::string_view what, std::string_view text) {
  const auto refuse = [&] { return UsageError(std::string(what) + " takes a real date as YYYY-MM-DD, not " + inQuotes(text)); };
  if (!isDateKey(text)) throw refuse();
  // Reads n digits starting at position at; it relies on the isDateKey check above for those
  // positions holding digits, and is used on positions 0-3, 5-6 and 8-9.
  const auto digits = [&](std::size_t at, std::size_t n) {
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  const LocalDate date{digits(0, 4), digits(5, 2), digits(8, 2)};
  // A month or day that does not exist (2026-13-01, 2026-02-31) comes back from the day count as
  // another date.
  const LocalDate back = civilFromDays(daysFromCivil(date));
  // Comparing all three fields refuses any shift, whether the day, the month or the year changed
  // in the round trip.
  if (back.year != date.year || back.month != date.month || back.day != date.day) throw refuse();
  return date;
}

// The match is exact and case-sensitive; the choice itself is returned as a string.
std::string parseChoice(std::string_view what, std::string_view text, std::span<const std::string_view> choices) {
  for (const std::string_view c : choices) {
    if (c == text) return std::string(c);
  }
  std::string list;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // The last separator is " or ", the others ", ": {"grade", "sheet", "press"} lists as "grade,
    // sheet or press", and a single choice lists alone.
    if (i != 0) list += i + 1 == choices.size() ? " or " : ", ";
    list += choices[i];
  }
  throw UsageError(std::string(what) + " takes " + list + ", not " + inQuotes(text));
}

// The transparent std::less<> comparator lets a string_view name be looked up without building a
// string.
std::optional<std::string> Args::option(std::string_view name) const {
  const auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

std::string Args::optionOr(std::string_view name, std::string fallback) const {
  return option(name).value_or(std::move(fallback));
}

std::string Args::required(std::string_view name) const {
  auto v = option(name);
  if (!v) throw UsageError(std::string(name) + " is required");
  return std::move(*v);
}

// The fallback is returned unchecked, so it may lie outside min and max; runBuy relies on this,
// reading --slot from 1 up with 0 when absent.
double Args::number(std::string_view name, double min, double max, double fallback) const {
  const auto v = option(name);
  return v ? parseNumber(name, *v, min, max) : fallback;
}

std::int64_t Args::integer(std::string_view name, std::int64_t min, std::int64_t max, std::int64_t fallback) const {
  const auto v = option(name);
  return v ? parseInteger(name, *v, min, max) : fallback;
}

std::optional<LocalDate> Args::date(std::string_view name) const {
  const auto v = option(name);
  if (!v) return std::nullopt;
  return parseDate(name, *v);
}

std::string Args::choice(std::string_view name, std::span<const std::string_view> choices, std::string_view fallback) const {
  const auto v = option(name);
  return v ? parseChoice(name, *v, choices) : std::string(fallback);
}

Args parseArgs(const Command& cmd, const std::vector<std::string>& words) {
  Args args;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& a = words[i];
    // Only a word longer than "--" that starts with it is an option, so "-" (standard input) and a
    // bare "--" stay positional.
    if (a.size() > 2 && a.rfind("--", 0) == 0) {
      if (std::find(cmd.options.begin(), cmd.options.end(), a) == cmd.options.end()) {
        throw UsageError("unknown option " + inQuotes(a) + " for " + std::string(cmd.name));
      }
      // The word after an option is always taken as its value, even when it starts with "--" or is
      // "-".
      if (i + 1 >= words.size()) throw UsageError(a + " needs a value");
      // Given twice, one of the two would be dropped without a word.
      if (!args.options.emplace(a, words[++i]).second) throw UsageError(a + " is given twice");
    } else {
      args.positional.push_back(a);
    }
  }
  return args;
}

// 0 lies inside kNowMin to kNowMax, so an absent --now gives 0 and a given one is range-checked.
double Args::now() const { return number("--now", kNowMin, kNowMax, 0); }

std::string Args::inputArg() const {
  if (positional.size() > 1) throw UsageError("unexpected argument " + inQuotes(positional[1]));
  // No argument at all means "-", which readInput takes as standard input.
  return positional.empty() ? "-" : positional[0];
}

namespace {

// At most one byte past the cap, so a huge input is refused without being held whole.
std::string readCapped(std::istream& in, std::size_t cap) {
  std::string text;
  char buf[65536];
  while (text.size() <= cap && in.read(buf, sizeof buf).gcount() > 0) text.append(buf, static_cast<std::size_t>(in.gcount()));
  return text;
}

}  // namespace

std::string readInput(const std::string& path) {
  std::ifstream file;
  if (path != "-") {
    file.open(path, std::ios::binary);
    if (!file) throw UsageError("cannot read " + inQuotes(path));
  }
  std::istream& in = path == "-" ? std::cin : file;
  std::string text = readCapped(in, kMaxStoredTextBytes);
  // bad() separates a real read error from the failbit and eofbit that an ordinary end of input
  // leaves set.
  if (in.bad()) throw UsageError("cannot read " + inQuotes(path));
  if (text.size() > kMaxStoredTextBytes) {
    throw UsageError("the input is longer than " + std::to_string(kMaxStoredTextBytes) + " bytes, larger than any record");
  }
  return text;
}

void writeOutputFile(const std::string& path, std::string_view bytes) {
  const auto failed = [&] { return OutputError("cannot write " + inQuotes(path) + ": " + std::strerror(errno)); };
  struct stat st {};
  // stat fails for a file that does not exist yet, so a new file counts as regular and goes
  // through the temporary file.
  const bool special = ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
  // A device or a pipe (/dev/stdout, a fifo) takes the bytes as they come; renaming over it would
  // replace the device node itself.
  const std::string target = special ? path : path + ".tmp-" + std::to_string(::getpid());
  std::FILE* f = std::fopen(target.c_str(), "wb");
  if (!f) throw failed();
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fflush(f) == 0 && ok;
  // The data is synced to disk before the rename, so the name never points at text that is not yet
  // stored.
  if (!special) ok = ok && ::fsync(::fileno(f)) == 0;
  // errno is saved before fclose and put back on failure, so the message is built from errno as it
  // stood after the write, flush and sync.
  const int saved = errno;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) errno = saved;
  if (ok && !special && std::rename(target.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    // The error is built before remove, because remove may change errno and the message must keep
    // the write's cause.
    const OutputError e = failed();
    if (!special) std::remove(target.c_str());
    throw e;
  }
}

void finishOutput() {
  // Both C++ streams and C stdio are flushed, and the stream state is checked, so a failed print
  // anywhere earlier in the run still surfaces here.
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
    throw OutputError(std::string("cannot write the output: ") + std::strerror(errno));
  }
}

GameSave readRecord(const Args& args, std::string_view lang, double nowMs) {
  auto save = loadGameSaveText(readInput(args.inputArg()), lang, nowMs);
  if (!save) throw UsageError("the input is not a saved record (not JSON, not an object, or not version 2)");
  return *save;
}

void printJson(const nlohmann::json& value) {
  // dump(-1) prints the value on one line; the replace handler puts U+FFFD in place of invalid
  // UTF-8 in strings instead of throwing.
  std::cout << value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

std::string tablesDir(const Args& args) { return args.optionOr("--tables", std::string(PIREL_SOURCE_DIR) + "/assets/i18n"); }

namespace {

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Only a file that cannot be opened gives nullopt; loadTexts treats that the same as a file that
  // does not parse.
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TextState loadTexts(const Args& args, std::string_view code) {
  const std::string dir = tablesDir(args);
  TextState state;
  const auto ko = readFile(dir + "/ko.json");
  auto table = ko ? parseTextTable(*ko) : std::nullopt;
  if (!table) throw UsageError("no language tables in " + inQuotes(dir) + " (ko.json is missing or not a table)");
  // ko.json is read and checked first because it is the base layer; loadLanguage then puts the
  // chosen language's table over it.
  state.ko = std::move(*table);
  // A language without a table of its own shows the Korean texts, as the game does.
  loadLanguage(state, code, [&](std::string_view c) { return readFile(dir + "/" + std::string(c) + ".json"); });
  return state;
}

std::string ownerNameOption(const Args& args, std::string_view lang) {
  std::string name = cleanOwnerName(args.required("--name"));
  // The tables are read even when the name needs no default, so a wrong --tables is always said.
  const TextState texts = loadTexts(args, lang);
  // The default name comes from the tables of the given language, with the Korean text beneath it.
  if (name.empty()) name = lookupText(texts, "ui.nameDefault");
  return name;
}

}  // namespace pirel::cli
