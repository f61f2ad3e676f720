#pragma once
// The headless player's between-days habits, so a long simulation exercises the evening rules: in the
// hub it spins the roulette, treats tired staff to dinner, hires part-timers and buys the next room or
// upgrade it can afford; in the morning it answers a strike, rests the tired, restocks to the cap, books
// a cheap flyer and declares member days.
#include <cstdint>

#include "engine/record/game_save.hpp"
#include "engine/record/random.hpp"
#include "engine/record/values.hpp"

namespace pirel {

struct EveningBotTally {
  int purchases = 0;
  int spins = 0;
  int hires = 0;
  int dinners = 0;
  std::int64_t spent = 0;
};

// Money the bot never spends on the bathhouse: a few days of running costs at the grade now.
std::int64_t botReserve(const GameSave& save);

// The hub after the settlement. `rnd` draws the roulette.
EveningBotTally botEvening(GameSave& save, const RandomSource& rnd);
// The morning after the begin-day steps and before the day is planned; `today` is the local date of
// the coming day (season tags, festivals).
EveningBotTally botMorning(GameSave& save, const LocalDate& today);

}  // namespace pirel
