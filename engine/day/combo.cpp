/*
 * Keeps a day's quick-work rewards on the session. credit adds revenue; comboHit and comboBreak
 * move the combo and fill the fever gauge; comboTimers runs down the combo and fever clocks.
 * flashStep starts planned flash missions, then pays out or drops the running one.
 */
#include "engine/day/combo.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/content/lookup.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/values.hpp"

namespace pirel {

std::int64_t credit(DaySession& s, double amount, bool feverable) {
  // During fever, a feverable amount of 1000 credits 2000. Flash rewards pass false, so they are
  // never doubled.
  const double v = (feverable && s.feverT > 0) ? 2 * amount : amount;
  const std::int64_t gain = roundToInt(v);
  s.stats.revenue += gain;
  return gain;
}

int comboHit(DaySession& s) {
  // A hit while the combo window is open extends the combo; otherwise the combo restarts at 1.
  s.combo = s.comboT > 0 ? s.combo + 1 : 1;
  s.comboT = kComboWindow;
  s.stats.maxCombo = std::max(s.stats.maxCombo, s.combo);
  if (s.flash && s.flash->kind == "combo") s.flash->got = std::max(s.flash->got, s.combo);
  if (s.feverT <= 0) {
    // The gauge gain grows with the combo and is capped at 7.5 per hit: combo 5 adds 5.0, and
    // combo 14 or more adds 7.5. The gauge does not fill while fever runs.
    s.fever += 3.5 + std::min(4.0, 0.3 * s.combo);
    if (s.fever >= 100) {
      s.fever = 0;
      s.feverT = kFeverTime;
      s.stats.fevers += 1;
      s.events.push_back({.k = "fever"});
    }
  }
  return s.combo;
}

void comboBreak(DaySession& s) {
  s.combo = 0;
  s.comboT = 0;
}

void comboTimers(DaySession& s, double dt) {
  if (s.comboT > 0) {
    s.comboT -= dt;
    // The combo resets only when its window runs out. The end of fever only emits an event and
    // leaves feverT at zero or below.
    if (s.comboT <= 0) s.combo = 0;
  }
  if (s.feverT > 0) {
    s.feverT -= dt;
    if (s.feverT <= 0) s.events.push_back({.k = "feverEnd"});
  }
}

namespace {

void startFlash(GameSave& save, DaySession& s) {
  const int g = s.grade;
  const double a = s.rng();
  // Items served so far, most first (ties in first-served order), then the classics.
  auto served = s.stats.items.entries;
  // stable_sort keeps first-served order among items with equal counts.
  std::stable_sort(served.begin(), served.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  std::vector<std::string_view> cands;
  auto consider = [&](std::string_view item) {
    if (contains(cands, item)) return;
    if (!itemAvailable(save, item, s.tags)) return;
    if (stockOf(save, item) < 6) return;
    cands.push_back(item);
  };
  std::vector<std::string_view> order;
  for (const auto& [item, n] : served) order.push_back(item);
  order.push_back("egg");
  order.push_back("sikhye");
  for (auto item : order) consider(item);

  Flash f;
  bool anyDirt = false;
  for (const auto& r : s.rooms) anyDirt = anyDirt || r.dirt > 0;
  // A draw below 0.5 with candidates gives an item mission from the top three candidates. Below
  // 0.8, or with no dirty room, it gives a combo mission; otherwise a clean mission. At grade 4 an
  // item mission needs 4+2=6 and pays 15000+24000=39000.
  if (a < 0.5 && !cands.empty()) {
    const std::size_t n = std::min<std::size_t>(3, cands.size());
    const auto pick = drawIndex(s, n);
    f = {.kind = "item", .item = cands[pick], .need = 4 + std::min(3, g / 2), .got = 0, .t = 40, .max = 40};
  } else if (a < 0.8 || !anyDirt) {
    // A combo mission counts a combo already running as progress.
    f = {.kind = "combo", .need = 8 + 2 * g, .got = s.comboT > 0 ? s.combo : 0, .t = 30, .max = 30};
  } else {
    f = {.kind = "clean", .need = 4 + std::min(3, g - 1), .got = 0, .t = 35, .max = 35};
  }
  f.reward = 15000 + 6000LL * g;
  s.flash = f;
  s.stats.flashN += 1;
  s.events.push_back({.k = "flash", .item = f.item, .n = f.need, .p = f.kind});
}

}  // namespace

void flashStep(GameSave& save, DaySession& s, double dt) {
  // Only the front plan time is checked and consumed. A due time waits while a mission runs, and
  // no mission starts once the day length is reached.
  if (s.t < s.len && !s.flash && !s.flashPlan.empty() && s.t >= s.flashPlan.front()) {
    s.flashPlan.erase(s.flashPlan.begin());
    startFlash(save, s);
  }
  if (!s.flash) return;
  Flash& f = *s.flash;
  f.t -= dt;
  if (f.got >= f.need) {
    s.stats.flashOk += 1;
    const auto gain = credit(s, static_cast<double>(f.reward), false);
    s.stats.tips += gain;
    s.bonusTrust += 2;
    // Success adds 35 to the fever gauge but caps it at 99, so a flash alone never starts fever.
    if (s.feverT <= 0) s.fever = std::min(99.0, s.fever + 35);
    s.events.push_back({.k = "flashEnd", .gain = gain, .ok = true});
    s.flash.reset();
  } else if (f.t <= 0 || s.t >= s.len) {
    s.events.push_back({.k = "flashEnd", .gain = 0, .ok = false});
    s.flash.reset();
  }
}

}  // namespace pirel
