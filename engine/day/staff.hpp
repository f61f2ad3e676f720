#pragma once
// Staff at work (Bokhee at the snack bar, Sora cleaning and guiding; Taesik's boiler work is part of
// the boiler step), the part-timers, and the player's three skills.
#include <array>
#include <string_view>

#include "engine/day/session.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

struct Skill {
  std::string_view id;
  int cd;     // cooldown in seconds before the grade discount
  int story;  // first story day
  std::string_view icon;
};

inline constexpr std::array<Skill, 3> kSkills{{
    {.id = "clean", .cd = 40, .story = 1, .icon = "🧽"},
    {.id = "turbo", .cd = 50, .story = 3, .icon = "🔥"},
    {.id = "feast", .cd = 60, .story = 5, .icon = "🍱"},
}};

const Skill* findSkill(std::string_view id);

void bokheeStep(GameSave& save, DaySession& s, double dt);
void soraStep(GameSave& save, DaySession& s, double dt, double hour);
void albaStep(GameSave& save, DaySession& s, double dt);
void skillCooldowns(DaySession& s, double dt);

bool skillReady(const GameSave& save, const DaySession& s, std::string_view id);
// What the skill did, or -1 when it is not ready (or unknown).
int useSkill(GameSave& save, DaySession& s, std::string_view id);

}  // namespace pirel
