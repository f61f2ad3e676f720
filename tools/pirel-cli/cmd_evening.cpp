// Between days: the morning preview of the day's fixed costs.
#include <array>

#include "cli.hpp"
#include "engine/content/lookup.hpp"
#include "engine/evening/prep.hpp"
#include "engine/record/save_record.hpp"

namespace pirel::cli {

namespace {

constexpr std::array<std::string_view, 5> kWeathers{"mild", "hot", "rain", "cold", "snow"};

}  // namespace

int runCosts(const Args& args) {
  const auto weather = args.option("--weather");
  if (!weather) throw UsageError("--weather is required");
  if (!contains(kWeathers, std::string_view(*weather))) {
    throw UsageError("--weather takes mild, hot, rain, cold or snow, not '" + *weather + "'");
  }
  const DayCosts c = morningCosts(readRecord(args, "ko", 0), *weather);
  printJson({{"fuel", c.fuel}, {"rent", c.rent}, {"wages", c.wages}, {"total", c.total}});
  return 0;
}

}  // namespace pirel::cli
