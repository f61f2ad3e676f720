// Loading and saving a fully populated record: what every start, purchase and end of day costs.
#include <benchmark/benchmark.h>

#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"
#include "engine/record/save_record.hpp"

using namespace pirel;

namespace {

// Fills nearly every field of the record with non-default entries, so each load and save covers a
// large record rather than a fresh one.
GameSave fullRecord() {
  GameSave s = newGameSave("벤치마크하는사장님", "ko", 1.76e12);
  s.day = 400;
  s.story = 28;
  s.trust = 8000;
  s.dir = "night";
  s.ending = "coop";
  for (const auto& r : kRooms) s.roomLv[std::string(r.id)] = 4;
  for (const auto& u : kUpgrades) s.up[std::string(u.id)] = u.levels;
  s.up["invest"] = 20;
  for (const auto& i : kItems) {
    s.stock[std::string(i.id)] = 55;
    // A menu price key is set only for items that have a menu price.
    if (hasMenuPrice(i)) s.up[menuKey(i.id)] = 1;
  }
  for (const auto& st : kStaff) {
    s.fatigue[std::string(st.id)] = 37.25;
    s.staffXp[std::string(st.id)] = 300;
  }
  for (int c = 1; c <= 20; ++c) s.cards.push_back(c);
  for (int m = 0; m < 4; ++m) s.missions.push_back(Mission{"serve", 30, 5000, false, false, std::nullopt, "bokhee"});
  for (int a = 0; a < 54; ++a) s.ach.push_back("ach_" + std::to_string(a));
  for (int e = 0; e < 11; ++e) s.ee.push_back("ee_" + std::to_string(e));
  // Builds 28 distinct keys from the pair (g % 26, g / 26). For example, g = 0 gives "gameaa", g =
  // 26 gives "gameab" and g = 27 gives "gamebb".
  for (int g = 0; g < 28; ++g) s.arc.best["game" + std::string(1, static_cast<char>('a' + g % 26)) + std::string(1, static_cast<char>('a' + g / 26))] = 3;
  for (int a = 0; a < 6; ++a) s.alba.push_back(Alba{"cleaner", 40});
  for (const auto& t : kGuestTypes) {
    s.dex[std::string(t.id)] = {500, 100};
    s.dex["gold_" + std::string(t.id)] = {20, 98};
  }
  for (int r = 0; r < 12; ++r) s.reviews.push_back(Review{"solo", 4, "hot", "egg", "wait", r % 2 == 0, 390 + r});
  for (const auto& r : kRegulars) s.regs[std::string(r.id)] = {10, 3};
  for (const auto& r : kRooms) {
    s.themes[std::string(r.id)] = "hanok";
    s.decos[std::string(r.id)] = {"plant", "fountain"};
  }
  for (const auto& sup : kSuppliers) s.suppliers.emplace_back(sup.id);
  for (const auto& n : kNations) s.passport[std::string(n.id)] = 77;
  for (const auto& t : kTours) s.tours[std::string(t.id)] = {9, 7};
  for (const auto& c : kCelebrities) s.celebs[std::string(c.id)] = {3, 1, 5};
  for (const auto& o : kOutfits) {
    // "basic" is left out of the owned outfits.
    if (o.id != "basic") s.outfits.emplace_back(o.id);
  }
  s.perks = {"tk_keeper", "tk_master", "tk_iron", "bh_fast", "bh_shop", "bh_tip", "sr_clean", "sr_wash", "sr_spark"};
  for (const auto& c : kCapsules) s.caps[std::string(c.id)] = 2;
  s.strike = Strike{400, true, {"taesik", "sora"}};
  s.weekly = Weekly{"2026-12-07", false, {{"guests", 500, 120, false}, {"combo", 30, 30, true}, {"revenue", 5000000, 10, false}}};
  s.promo = PromoBooking{"global", 401};
  return s;
}

// The text is produced once, outside the timed loop. Each iteration then times one load of that
// text plus one save of the result. The bytes counter reports the input text size per iteration,
// which gives throughput.
void BM_SanitizeAndSerialize(benchmark::State& state) {
  const std::string text = saveToText(fullRecord());
  for (auto _ : state) {
    auto save = loadGameSaveText(text, "ko", 1.76e12);
    auto out = saveToText(*save);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SanitizeAndSerialize)->Unit(benchmark::kMicrosecond);

}  // namespace
