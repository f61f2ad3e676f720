#pragma once
// Happenings: incidents that need a few quick taps before their timer runs out.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/day/session.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

enum class HapOn : std::uint8_t { Cust, Room, Lobby };

struct HappeningKind {
  std::string_view key;
  int need;      // taps required
  int max;       // seconds allowed
  HapOn on;
  std::vector<std::string_view> rooms;  // Room kinds: where it can happen (faint: any open room)
  std::string_view icon;
  int minStory;
  std::string_view face;  // character shown with the announcement
};

//                                   key             need max on            rooms                                                        icon  minStory face
inline const std::array<HappeningKind, 24> kHappenings{{
    {.key = "date",        .need = 1, .max = 9,  .on = HapOn::Cust,  .rooms = {},                                                      .icon = "📸", .minStory = 2,  .face = ""},
    {.key = "proposal",    .need = 6, .max = 11, .on = HapOn::Room,  .rooms = {"hwangto", "outdoor", "salt", "rest"},                   .icon = "💍", .minStory = 6,  .face = ""},
    {.key = "eggcrack",    .need = 4, .max = 9,  .on = HapOn::Room,  .rooms = {"rest", "diner", "kids"},                                .icon = "🥚", .minStory = 1,  .face = ""},
    {.key = "leak",        .need = 6, .max = 10, .on = HapOn::Room,  .rooms = {"hot", "cold", "outdoor", "hwangto", "salt", "diner"},    .icon = "💧", .minStory = 1,  .face = "taesik"},
    {.key = "youtuber",    .need = 1, .max = 10, .on = HapOn::Cust,  .rooms = {},                                                      .icon = "🎥", .minStory = 4,  .face = "milo"},
    {.key = "lostkid",     .need = 1, .max = 10, .on = HapOn::Lobby, .rooms = {},                                                      .icon = "🧒", .minStory = 0,  .face = ""},
    {.key = "birthday",    .need = 1, .max = 10, .on = HapOn::Cust,  .rooms = {},                                                      .icon = "🎂", .minStory = 2,  .face = "bokhee"},
    {.key = "karaoke",     .need = 7, .max = 9,  .on = HapOn::Room,  .rooms = {"rest", "diner", "kids"},                                .icon = "🎤", .minStory = 3,  .face = ""},
    {.key = "ramenbattle", .need = 8, .max = 8,  .on = HapOn::Room,  .rooms = {"diner"},                                                .icon = "🍜", .minStory = 4,  .face = "bokhee"},
    {.key = "towelclass",  .need = 4, .max = 10, .on = HapOn::Room,  .rooms = {"rest", "kids", "hwangto"},                              .icon = "🐑", .minStory = 2,  .face = "milo"},
    {.key = "sikhyeclass", .need = 4, .max = 10, .on = HapOn::Room,  .rooms = {"diner", "rest", "kids"},                                .icon = "🥤", .minStory = 3,  .face = "bokhee"},
    {.key = "cat",         .need = 1, .max = 9,  .on = HapOn::Lobby, .rooms = {},                                                      .icon = "🐈", .minStory = 0,  .face = ""},
    {.key = "lockerkey",   .need = 3, .max = 10, .on = HapOn::Lobby, .rooms = {},                                                      .icon = "🔑", .minStory = 1,  .face = ""},
    {.key = "drain",       .need = 5, .max = 10, .on = HapOn::Room,  .rooms = {"hot", "cold", "outdoor", "scrub"},                      .icon = "🚿", .minStory = 2,  .face = "taesik"},
    {.key = "tvbroken",    .need = 4, .max = 10, .on = HapOn::Room,  .rooms = {"theater"},                                              .icon = "📺", .minStory = 8,  .face = ""},
    {.key = "mikejam",     .need = 3, .max = 9,  .on = HapOn::Room,  .rooms = {"karaoke"},                                              .icon = "🎤", .minStory = 6,  .face = ""},
    {.key = "chairjam",    .need = 4, .max = 10, .on = HapOn::Room,  .rooms = {"massage"},                                              .icon = "💺", .minStory = 4,  .face = ""},
    {.key = "clawjam",     .need = 3, .max = 9,  .on = HapOn::Room,  .rooms = {"arcade"},                                               .icon = "🕹️", .minStory = 3,  .face = ""},
    {.key = "pongmatch",   .need = 7, .max = 9,  .on = HapOn::Room,  .rooms = {"pingpong"},                                             .icon = "🏓", .minStory = 5,  .face = ""},
    {.key = "pcdown",      .need = 5, .max = 10, .on = HapOn::Room,  .rooms = {"pc"},                                                   .icon = "💻", .minStory = 9,  .face = ""},
    {.key = "inspect",     .need = 1, .max = 12, .on = HapOn::Lobby, .rooms = {},                                                      .icon = "📋", .minStory = 8,  .face = ""},
    {.key = "rude",        .need = 6, .max = 9,  .on = HapOn::Cust,  .rooms = {},                                                      .icon = "😤", .minStory = 5,  .face = ""},
    {.key = "blackout",    .need = 8, .max = 9,  .on = HapOn::Lobby, .rooms = {},                                                      .icon = "⚡", .minStory = 10, .face = "taesik"},
    {.key = "faint",       .need = 3, .max = 10, .on = HapOn::Room,  .rooms = {},                                                      .icon = "🥵", .minStory = 0,  .face = "bokhee"},
}};

const HappeningKind* findHappeningKind(std::string_view key);
// The seven equipment kinds share one success and one failure rule.
bool isEquipmentHappening(std::string_view key);

// Starts a happening (the planned ones, and the faint with its room). Returns its id, or 0 when
// nothing started (a room kind none of whose rooms is open).
Id startHappening(GameSave& save, DaySession& s, std::string_view kind, std::string_view room = {});
// The player's tap; nullptr when no unresolved happening has this id.
const Happening* tapHappening(GameSave& save, DaySession& s, Id id);
// Counts running happenings down; fails those out of time or whose guest left.
void happeningTimers(GameSave& save, DaySession& s, double dt);
// mood + amount (capped at 100) for every guest neither gone nor angry whose room is `room`, or for
// every such guest when `room` is empty.
void moodTo(DaySession& s, std::string_view room, double amount);

}  // namespace pirel
