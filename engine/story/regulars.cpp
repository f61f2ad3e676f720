/*
 * Keeps each regular's affection and episode count in the record's regs map, reads them into
 * notebook pages and counts, builds episode scene lines, and records found easter eggs with their
 * rewards. Only regularsSatisfied and grantEasterEgg change the record.
 */
#include "engine/story/regulars.hpp"

#include <algorithm>
#include <string>

#include "engine/content/guests.hpp"
#include "engine/content/lookup.hpp"
#include "engine/meta/achievements.hpp"

namespace pirel {

std::vector<EpisodeUnlock> regularsSatisfied(GameSave& save, std::span<const std::string_view> regulars) {
  std::vector<EpisodeUnlock> out;
  for (auto id : regulars) {
    // Indexing inserts a record for a regular not yet seen.
    auto& rec = save.regs[std::string(id)];
    rec.aff = std::min(999, rec.aff + 1);
    // One call unlocks at most one episode, and none once ep reaches kEpisodes, which also keeps
    // the threshold index in range.
    if (rec.ep >= kEpisodes || rec.aff < kRegularEpisodeAffection[static_cast<std::size_t>(rec.ep)]) continue;
    rec.ep += 1;
    // The reward grows with the episode: episode 2 pays 40000.
    save.money += kEpisodeReward * rec.ep;
    save.trust = std::min(1000000, save.trust + kEpisodeTrust);
    out.push_back({id, rec.ep});
  }
  return out;
}

NotebookEntry notebookEntry(const GameSave& save, const Regular& regular) {
  NotebookEntry e;
  e.locked = regular.fromStory > save.story;
  const auto it = save.regs.find(std::string(regular.id));
  if (it != save.regs.end()) {
    e.aff = it->second.aff;
    e.ep = std::clamp(it->second.ep, 0, kEpisodes);
  }
  e.done = e.ep >= kEpisodes;
  // Once all episodes are in, the index stays at the last threshold.
  e.next = kRegularEpisodeAffection[static_cast<std::size_t>(std::min(e.ep, kEpisodes - 1))];
  e.pct = e.done ? 100 : std::min(100.0, 100.0 * e.aff / e.next);
  return e;
}

std::vector<SceneLine> episodeLines(std::string_view regular, int k, std::string_view ownerName) {
  const auto* r = findRegular(regular);
  const std::string base = "reg." + std::string(regular) + "." + std::to_string(k) + ".";
  return {
      {"narr", base + "0", r ? std::string(r->portrait) : std::string(), "reg." + std::string(regular), {}},
      {"player", base + "1", {}, {}, std::string(ownerName)},
  };
}

int episodesUnlocked(const GameSave& save) {
  int n = 0;
  for (const auto& [id, r] : save.regs) n += r.ep;
  return n;
}

const EasterEgg* findEasterEgg(std::string_view id) { return findById(kEasterEggs, id); }

EasterEggGrant grantEasterEgg(GameSave& save, std::string_view id) {
  EasterEggGrant g;
  if (contains(save.ee, std::string(id))) return g;
  g.found = true;
  save.ee.emplace_back(id);
  // An unknown id is still recorded and swept, only without card or money.
  if (const auto* egg = findEasterEgg(id)) {
    // A card already held is not reported, so g.card stays 0.
    if (egg->card > 0 && addCard(save, egg->card)) g.card = egg->card;
    save.money += egg->money;
  }
  g.achievements = sweepAchievements(save);
  return g;
}

}  // namespace pirel
