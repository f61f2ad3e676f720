// Between days: one purchase of any sheet (facilities, snack bar, staff, outfits, capsules), as the
// game's sheets make it, for designers and bug reports.
#include <cmath>
#include <iostream>

#include "cli.hpp"
#include "engine/day/calendar.hpp"
#include "engine/evening/prep.hpp"
#include "engine/evening/shop_order.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/record/save_record.hpp"

namespace pirel::cli {

namespace {

// A short English reason for each refusal key, beside the key itself.
std::string_view reasonText(std::string_view key) {
  static const std::pair<std::string_view, std::string_view> reasons[] = {
      {"ui.notEnoughMoney", "not enough money"},
      {"ui.max", "already at its highest level or stock cap"},
      {"room.unlockAt", "locked until a later story day"},
      {"room.needGrade", "needs a higher grade"},
      {"room.unlockChoice", "opens only with its chapter 3 direction"},
      {"ui.locked", "not open or not available yet"},
      {"theme.current", "already in place"},
      {"sup.signed", "already signed"},
      {"of.wear", "already owned"},
      {"alba.full", "every part-timer place is taken"},
      {"alba.fire", "no part-timer of that role is hired"},
      {"party.done", "the staff dinner is already held for this day"},
      {"party.wait", "the next staff dinner is not due yet"},
      {"perk.once", "not an option of the member's pending perk level"},
  };
  for (const auto& [k, text] : reasons) {
    if (k == key) return text;
  }
  return "refused";
}

// The calendar date (UTC) of the clock: the day whose season decides what the snack bar sells.
LocalDate dateOf(double nowMs) {
  const auto days = static_cast<long long>(std::floor(nowMs / 86'400'000.0));
  // Civil date from days since 1970-01-01 (Howard Hinnant's algorithm).
  const long long z = days + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}

}  // namespace

int runBuy(const Args& args) {
  ShopOrder o;
  o.what = parseChoice("--what", args.required("--what"), kShopKinds);
  o.id = args.optionOr("--id", "");
  o.room = args.optionOr("--room", "");
  o.staff = args.optionOr("--staff", "");
  o.slot = static_cast<int>(args.integer("--slot", 1, kDecoSlots, 0)) - 1;
  const auto seed = static_cast<std::uint32_t>(args.integer("--seed", 0, 4294967295, 0));
  const double now = args.now();
  if (!shopOrderKnown(o)) {
    throw UsageError("--what " + o.what + " needs a known --id" +
                     (o.what == "theme" || o.what == "deco" ? std::string(" and --room") : o.what == "outfit" ? " and --staff" : ""));
  }
  GameSave save = readRecord(args, "ko", now);
  const LocalDate date = dateOf(now);
  const std::vector<std::string> tags = seasonTags(previewPlan(save, date).weather, date);
  Mulberry32 g(seed);
  PurchaseGuard guard;
  const ShopOutcome out = placeOrder(save, guard, now, o, tags, [&] { return g.next(); });
  if (!out.result) {
    std::cerr << out.result.reason << ": " << reasonText(out.result.reason) << '\n';
    return 1;
  }
  sweepAchievements(save);
  printJson(toJson(save));
  return 0;
}

}  // namespace pirel::cli
