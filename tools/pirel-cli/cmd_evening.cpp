// Between days: the morning preview of the day's fixed costs.
#include "cli.hpp"
#include "engine/evening/prep.hpp"
#include "engine/record/save_record.hpp"

namespace pirel::cli {

int runCosts(const Args& args) {
  const std::string weather = parseChoice("--weather", args.required("--weather"), kWeathers);
  const DayCosts c = morningCosts(readRecord(args, "ko", 0), weather);
  printJson({{"fuel", c.fuel}, {"rent", c.rent}, {"wages", c.wages}, {"total", c.total}});
  return 0;
}

}  // namespace pirel::cli
