/*
 * Turns the record's story index and business day into the chapter-day label, or the free-play
 * label after the story.
 */
#include "engine/story/day_label.hpp"

#include <array>

#include "engine/story/story.hpp"

namespace pirel {

std::string dayLabel(const TextState& texts, const GameSave& save) {
  const int s = save.story;
  if (s >= kFreePlayStory) return lookupText(texts, "ui.freePlay", {{"n", double(save.day)}});
  const int c = s < 7 ? 1 : s < 14 ? 2 : s < 21 ? 3 : 4;
  // Story 9 is chapter 2, day 9 - 7 + 1 = 3.
  const int d = s - std::array{0, 7, 14, 21}[static_cast<std::size_t>(c - 1)] + 1;
  std::string label = lookupText(texts, "ui.chapterDay", {{"c", double(c)}, {"d", double(d)}});
  if (save.day > s + 1) label += " · " + lookupText(texts, "ui.bizDay", {{"n", double(save.day)}});
  return label;
}

}  // namespace pirel
