#pragma once
// The day engine's front door: everything the day screen, pirel-cli and the settlement use.
#include "engine/day/bot.hpp"
#include "engine/day/calendar.hpp"
#include "engine/day/combo.hpp"
#include "engine/day/goal.hpp"
#include "engine/day/groups.hpp"
#include "engine/day/guests.hpp"
#include "engine/day/happenings.hpp"
#include "engine/day/plan.hpp"
#include "engine/day/session.hpp"
#include "engine/day/staff.hpp"
#include "engine/day/step.hpp"
#include "engine/day/upkeep.hpp"
