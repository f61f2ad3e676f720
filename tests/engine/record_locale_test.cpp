// The C library's locale comes from the player's environment (Qt sets it at start): numbers in the
// record, the hub's badges and the number texts must read and write the same under every one of
// them. German writes a decimal comma; Turkish lower-cases "I" to a dotless ı.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/evening/hub.hpp"
#include "engine/record/save_record.hpp"
#include "engine/record/values.hpp"
#include "engine/text/texts.hpp"
#include "run_command.hpp"

using namespace pirel;

namespace {

const ScratchFolder scratch("pirel-locale-test");

std::string reviewsBadge(const GameSave& s) {
  for (const auto& t : hubTiles(s, {2026, 3, 16})) {
    if (t.id == "reviews") return t.badge;
  }
  return "(hidden)";
}

}  // namespace

TEST(DecimalNumber, ReadsWhatJsonWritesAndNothingElse) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"12", 12.0},      {"-2.5", -2.5},   {"1.5e3", 1500.0}, {"1e-400", 0.0}, {"-1e-400", 0.0},
      {"1.5e400", HUGE_VAL}, {"-1e999", -HUGE_VAL},       {"", std::nullopt}, {"1,5", std::nullopt}, {"1.5x", std::nullopt}, {"nan", std::nullopt}, {"-", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(decimalNumber(c.text), c.value) << c.text;
  EXPECT_EQ(decimalNumber(std::string(400, '9')), HUGE_VAL);
}

TEST(Locale, RecordBadgesAndNumbersReadTheSameUnderEveryLocale) {
  // Built here, so the test needs no locales installed beyond their sources.
  const std::string dir = scratch("locales").string();
  std::filesystem::create_directories(dir);
  for (const char* name : {"de_DE", "tr_TR"}) {
    const std::string cmd = "localedef -i " + std::string(name) + " -f UTF-8 " + dir + "/" + name + ".UTF-8 >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  ::setenv("LOCPATH", dir.c_str(), 1);

  GameSave reviewed = newGameSave("Milo", "en", 1.7e12);
  reviewed.reviews.push_back({.type = "grandpa", .stars = 4});
  reviewed.reviews.push_back({.type = "office", .stars = 3});
  GameSave fractional = newGameSave("Milo", "en", 1.7e12);
  fractional.boiler = 42.5;
  fractional.fatigue["taesik"] = 12.25;
  const std::string text = saveToText(fractional);
  TextState en;
  en.code = "en";
  en.ko["ui.won"] = "{n} won";

  for (const char* locale : {"C", "de_DE.UTF-8", "tr_TR.UTF-8"}) {
    SCOPED_TRACE(locale);
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr);
    // A number past a double's range falls back; the rest of the record stays.
    const auto odd = loadGameSaveText(R"({"v":2,"boiler":1.5e400,"fatigue":{"taesik":12.5},"day":3})", "en", 0);
    ASSERT_TRUE(odd.has_value());
    EXPECT_EQ(odd->boiler, 55);
    EXPECT_EQ(odd->fatigue.at("taesik"), 12.5);
    EXPECT_EQ(odd->day, 3);
    // Fractions are written with a point and read back exactly.
    EXPECT_EQ(saveToText(fractional), text);
    const auto back = loadGameSaveText(text, "en", 0);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->boiler, 42.5);
    EXPECT_EQ(back->fatigue.at("taesik"), 12.25);
    EXPECT_EQ(reviewsBadge(reviewed), "★3.5");
    EXPECT_EQ(numberText(1234.5, "en"), "1,235");
    EXPECT_EQ(moneyText(en, -2500), "-2,500 won");
    EXPECT_EQ(decimalNumber("0.25"), 0.25);
  }
  std::setlocale(LC_ALL, "C");
}
