// Any bytes as what a user types on pirel-cli's command line, and as a name typed into name entry.
// The first byte picks the reader, the rest is the text (NUL bytes split it into words for the
// argument reader). Every reader returns a value inside what it promises or refuses with a one-line
// usage error; nothing else may come out.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli.hpp"
#include "engine/record/owner_name.hpp"
#include "engine/record/values.hpp"

using namespace pirel;
using namespace pirel::cli;

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

bool hasControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
  });
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int monthLength(int y, int m) {
  constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : kDays[static_cast<std::size_t>(m - 1)];
}

void readOne(std::uint8_t which, const std::string& text) {
  constexpr std::string_view kWords[] = {"idle", "novice", "average", "expert"};
  switch (which % 6) {
    case 0: {
      const double v = parseNumber("--now", text, kNowMin, kNowMax);
      check(std::isfinite(v) && v >= kNowMin && v <= kNowMax);
      break;
    }
    case 1: {
      const std::int64_t v = parseInteger("--seed", text, -5, 4294967295LL);
      check(v >= -5 && v <= 4294967295LL);
      break;
    }
    case 2: {
      const LocalDate d = parseDate("--date", text);
      check(d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= monthLength(d.year, d.month));
      break;
    }
    case 3: {
      const std::string w = parseChoice("--bot", text, kWords);
      check(std::find(std::begin(kWords), std::end(kWords), w) != std::end(kWords));
      break;
    }
    case 4: {
      const std::string quoted = inQuotes(text);
      check(!hasControl(quoted));
      const std::string name = cleanOwnerName(text);
      check(std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
      check(name.find_first_of("<>") == std::string::npos);
      check(utf16Length(name) <= kOwnerNameMax);
      // The cut comes after trimming, so it may leave white space at the end; cleaning again takes
      // only that, and a third time nothing.
      const std::string again = cleanOwnerName(name);
      check(name.starts_with(again) && cleanOwnerName(again) == again);
      break;
    }
    default: {
      static const Command kCmd{"try", "try [FILE] [--seed N] [--name NAME]", {"--seed", "--name"}, nullptr};
      std::vector<std::string> words;
      std::string word;
      for (const char c : text) {
        if (c == '\0') {
          words.push_back(word);
          word.clear();
        } else {
          word += c;
        }
      }
      words.push_back(word);
      const Args args = parseArgs(kCmd, words);
      check(args.positional.size() + 2 * args.options.size() == words.size());
      for (const auto& [name, value] : args.options) check(name == "--seed" || name == "--name");
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    readOne(data[0], text);
  } catch (const UsageError& e) {
    // Refusals are printed as one line.
    check(std::string_view(e.what()).find('\n') == std::string_view::npos);
  }
  return 0;
}
