/*
 * Maps the three mood names to the Mood enum and back; any other name gives nullopt, and a Mood
 * value outside the three reads as "calm".
 */
#include "engine/audio/commands.hpp"

namespace pirel::audio {

std::optional<Mood> moodFromName(std::string_view name) {
  if (name == "calm") return Mood::Calm;
  if (name == "day") return Mood::Day;
  if (name == "night") return Mood::Night;
  return std::nullopt;
}

std::string_view moodName(Mood m) {
  switch (m) {
    case Mood::Calm: return "calm";
    case Mood::Day: return "day";
    case Mood::Night: return "night";
  }
  return "calm";
}

}  // namespace pirel::audio
