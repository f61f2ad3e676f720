/*
 * Turns a settled day into plain maps and lists for the evening QML. reportView is the entry
 * point. It builds the goal box, a complaint line below three stars and the ledger rows, plus a
 * new card, the celebrity card, today's review cards, achievement toasts and the chain of dialogs
 * that follows the report. reportRows lays down a fixed core of rows and then inserts optional
 * ones at set positions, so the order of those inserts decides the final layout. All visible text
 * comes from lookupText, with keys built from ids through the Words helper.
 */
#include "app/evening/report_view.hpp"

#include <algorithm>
#include <cstdlib>

#include <QString>

#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/rooms.hpp"
#include "engine/evening/complaints.hpp"
#include "engine/evening/goal_text.hpp"
#include "engine/evening/settle.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/meta/replies.hpp"
#include "engine/meta/reviews.hpp"
#include "engine/record/progression.hpp"

namespace pirel::app {

namespace {

// The sign put before costs and negative totals.
const std::string kMinus = "\u2212";

QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

struct Words {
  const TextState& tx;
  std::string t(std::string_view key, const TextParams& p = {}) const { return lookupText(tx, key, p); }
  std::string money(double v) const { return moneyText(tx, v); }
  std::string number(double v) const { return numberText(v, tx.code); }
  // "+ 1,000 won" or "− 1,000 won".
  std::string signedMoney(std::int64_t v) const {
    // Sign and amount are written separately: -1500 gives the minus sign, a space and the money
    // text of 1500; zero counts as positive.
    return (v >= 0 ? "+ " : kMinus + " ") + money(static_cast<double>(std::llabs(v)));
  }
  // Non-negative values get an explicit plus: 5 gives "+5", 0 gives "+0", -3 gives "-3".
  static std::string plus(std::int64_t v) { return v >= 0 ? std::string("+").append(std::to_string(v)) : std::to_string(v); }
};

std::string goodBad(bool good) { return good ? "good" : "bad"; }

void insertAt(std::vector<ReportRow>& rows, std::size_t k, ReportRow row) {
  // Positions past the end append: an insert at 2 into a one-row list lands last.
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(std::min(k, rows.size())), std::move(row));
}
void beforeLast(std::vector<ReportRow>& rows, ReportRow row) {
  // Into an empty list the row goes at 0; otherwise it goes just ahead of the current last row,
  // which in reportRows stays the trust row.
  insertAt(rows, rows.empty() ? 0 : rows.size() - 1, std::move(row));
}

const ThemeDay* themeById(std::string_view id) {
  for (const auto& th : kThemeDays) {
    if (th.id == id) return &th;
  }
  return nullptr;
}

std::string achievementToast(const Words& w, std::string_view id) {
  const Achievement* a = findAchievement(id);
  // An achievement not found still gives a toast, with a reward of zero.
  return w.t("ach.unlocked") + " · " + w.t("ach." + std::string(id)) + " (+" + w.money(a ? double(a->reward) : 0) + ")";
}

// The tier is clamped to 0..4 before indexing, so values outside that range read as the first or
// last tier.
const char* tierId(int tier) { return kLeagueTiers[static_cast<std::size_t>(std::clamp(tier, 0, 4))].id.data(); }

QVariantMap goalBox(const Words& w, const DayReport& rep, const DaySession& s) {
  const bool story = rep.story.storyDay;
  QVariantMap box{{"story", story}, {"ok", rep.goalMet}};
  // Four heads: story day or free day, each met or failed.
  box["head"] = q(w.t(story ? (rep.goalMet ? "res.goalOk" : "res.goalFail")
                            : (rep.goalMet ? "res.freeGoalOk" : "res.freeGoalFail")));
  box["text"] = q(goalText(w.tx, s.goal));
  box["bonus"] = rep.freeReward > 0 ? q(w.t("res.freeBonus", {{"r", w.money(double(rep.freeReward))}})) : QString();
  // Quitting takes precedence over the fail hint; a failed free day gets no note.
  box["note"] = rep.quit ? q(w.t("res.quitNote")) : (story && !rep.goalMet) ? q(w.t("res.failHint")) : QString();
  return box;
}

QVariantMap celebCard(const Words& w, const DaySession& s, const GameSave& save) {
  // No card without a visit, or while the visit has no verdict yet.
  if (!s.celeb || s.celeb->verdict.empty()) return {};
  const auto& v = *s.celeb;
  const Celebrity* c = findCelebrity(v.id);
  const std::string id(v.id), verdict(v.verdict);
  // The buzz percentage is shown without its sign.
  const std::string p = std::to_string(std::abs(save.buzz.pct));
  return {{"id", q(id)},
          {"verdict", q(verdict)},
          {"face", q("cu_" + id)},
          {"name", q((c ? std::string(c->icon) + " " : std::string()) + w.t("celeb." + id) + " · " +
                     w.t("celeb.score", {{"n", double(v.score)}}))},
          {"head", q(w.t("celeb.head." + verdict + "." + id))},
          {"effect", q(verdict == "ok" ? w.t("celeb.effOk")
                                       : w.t(verdict == "rec" ? "celeb.effRec" : "celeb.effBad", {{"p", p}}))}};
}

QVariantMap chain(const Words& w, const DayReport& rep, const GameSave& save) {
  QVariantMap out;
  const StoryDay* day = storyDayAt(rep.storyBefore);
  const int s0 = rep.storyBefore;
  // The chapter clear shows only when the goal was met on story index 6, 13 or 20 and that story
  // day exists.
  out["chapter"] = (rep.goalMet && day && (s0 == 6 || s0 == 13 || s0 == 20))
                       ? q(w.t("ch.clear", {{"c", w.t("ch." + std::to_string(day->ch))}}))
                       : QString();
  // An ending needs a met goal, a story day whose choice is "end" and an ending stored in the
  // record.
  out["ending"] = (rep.goalMet && day && day->choice == "end" && save.ending) ? q(*save.ending) : QString();
  QVariantList episodes;
  for (const auto& e : rep.episodes) episodes.append(QVariantMap{{"regular", q(e.regular)}, {"ep", e.ep}});
  out["episodes"] = episodes;
  if (rep.rival) {
    out["rival"] = QVariantMap{{"win", rep.rival->win},
                               {"mine", q(w.money(double(rep.rival->mine)))},
                               {"theirs", q(w.money(double(rep.rival->theirs)))},
                               {"prize", q(w.money(double(rep.rival->prize)))}};
  }
  if (rep.league && rep.league->end) {
    const SeasonEnd& e = *rep.league->end;
    out["season"] = QVariantMap{{"rank", e.rank},
                                {"from", QString::fromLatin1(tierId(e.from))},
                                {"to", QString::fromLatin1(tierId(e.to))},
                                {"prize", double(e.prize)},
                                {"crown", e.crown},
                                {"up", e.to > e.from},
                                {"down", e.to < e.from}};
  }
  if (rep.expose) {
    out["expose"] = QVariantMap{{"trust", rep.expose->trust},
                                {"members", rep.expose->members},
                                {"fee", q(w.money(double(rep.expose->fee)))}};
  }
  QVariantList toasts;
  // Every toast carries text, kind, duration in ms, icon and a sound, empty unless given.
  auto toast = [&](const std::string& text, const char* kind, int ms, const std::string& icon, const char* sound = "") {
    toasts.append(QVariantMap{{"text", q(text)}, {"kind", kind}, {"ms", ms}, {"icon", q(icon)}, {"sound", sound}});
  };
  if (rep.story.membersUnlocked) toast(w.t("unlock.member"), "story", 3800, "");
  if (rep.story.leagueUnlocked) toast(w.t("unlock.league"), "story", 3800, "");
  for (auto nation : rep.newStamps) {
    const Nation* n = findNation(nation);
    // An unknown nation gives an empty flag.
    toast(w.t("pass.new", {{"f", std::string(n ? n->flag : "")}, {"c", w.t("nat." + std::string(nation))}, {"m", w.money(double(kFirstNationMoney))}}), "good", 2800,
          "it_passport", "chime");
  }
  for (const auto& id : rep.newRegistrations) {
    // Ids starting with "gold_" name a gold guest: "gold_student" gives type "student" with a
    // sparkle before its name.
    const bool gold = id.starts_with("gold_");
    const std::string type = gold ? id.substr(5) : id;
    toast(w.t("dex.new", {{"c", (gold ? "✨" : "") + w.t("cust." + type)}}), "good", 2600, "cu_" + type);
  }
  for (auto id : rep.burnouts) {
    toast(w.t("burn.toast", {{"name", w.t("name." + std::string(id))}, {"n", double(kBurnoutDays)}}), "bad", 3800,
          "ch_" + std::string(id));
  }
  for (auto id : rep.levelUps) {
    // The level shown is read from the record after settlement.
    toast(w.t("staff.levelUp", {{"name", w.t("name." + std::string(id))}, {"n", double(staffLevelOf(save, id))}}), "good",
          3000, "ch_" + std::string(id));
  }
  out["toasts"] = toasts;
  return out;
}

}  // namespace

std::vector<ReportRow> reportRows(const TextState& tx, const DayReport& rep, const DaySession& s, const GameSave& save) {
  const Words w{tx};
  const auto& st = s.stats;
  std::vector<ReportRow> rows;
  // row() uses one key both for the stored key and for the label lookup.
  auto row = [&](const std::string& key, std::string value, std::string style = "") {
    return ReportRow{key, w.t(key), std::move(value), std::move(style)};
  };
  rows.push_back(row("res.guests", w.number(st.guests)));
  rows.push_back(row("res.left", std::to_string(st.left), st.left > 0 ? "bad" : ""));
  rows.push_back(row("res.revenue", w.money(double(st.revenue)), rep.newBest ? "best" : ""));
  rows.push_back(row("res.costs", kMinus + " " + w.money(double(rep.costs.total))));
  rows.push_back(row("res.fuel", w.money(double(rep.costs.fuel)), "sub"));
  if (rep.costs.wages != 0) rows.push_back(row("res.wages", w.money(double(rep.costs.wages)), "sub"));
  // The day's fines are charged with the rent but shown on a line of their own, so the rent line
  // reads as its formula gives it.
  const std::int64_t fines = s.stats.fines;
  // Rent is shown net of fines: rent 50,000 including fines 30,000 shows 20,000 rent and 30,000
  // fines, and either line is left out when zero.
  if (rep.costs.rent - fines != 0) rows.push_back(row("res.rent", w.money(double(rep.costs.rent - fines)), "sub"));
  if (fines != 0) rows.push_back(row("res.fines", w.money(double(fines)), "sub"));
  rows.push_back(row("res.profit", w.money(double(rep.profit)), goodBad(rep.profit >= 0)));
  rows.push_back(row("res.trust", Words::plus(rep.trustDelta)));

  // The record's real money change across settlement; when it differs from the profit, a total row
  // goes in before trust.
  const std::int64_t actual = save.money - rep.moneyBefore;
  if (actual != rep.profit) {
    beforeLast(rows, row("res.total", w.signedMoney(actual), goodBad(actual >= 0)));
    // Where the money beyond the profit came from, for what no other row or dialog of the report shows.
    const std::int64_t prize = rep.league && rep.league->end ? rep.league->end->prize : 0;
    // Only these three sources are itemised, each only when non-zero. Each lands just before the
    // last row, so they follow the total in this order.
    for (const auto& [key, paid] : {std::pair{"res.dexMoney", rep.collectionMoney}, std::pair{"res.goalMoney", rep.freeReward},
                                    std::pair{"res.prizeMoney", prize}}) {
      if (paid != 0) beforeLast(rows, row(key, "+ " + w.money(double(paid)), "sub"));
    }
  }
  if (rep.league) {
    // At a season's end the tier shown is the one the season was played in, not the record's new
    // tier.
    const int tier = rep.league->end ? rep.league->end->from : save.league.tier;
    const int r = rep.league->rank;
    ReportRow lg{"lg.gain", "🏆 " + w.t(std::string("lg.tier.") + tierId(tier)),
                 w.t("lg.gain", {{"p", double(rep.league->gained)}, {"r", double(r)}}),
                 r <= 2 ? "good" : r >= 6 ? "bad" : ""};
    beforeLast(rows, lg);
  }
  const auto& m = rep.members;
  if (m.join > 0 || m.quit > 0) {
    ReportRow mem{"res.members",
                  w.t("res.members", {{"j", double(m.join)}, {"q", double(m.quit)}, {"n", double(save.members)}}),
                  w.signedMoney(m.fee - m.refund), m.quit > m.join ? "bad" : "good"};
    // Placed ahead of whichever two rows are last at this point; in a list of fewer than two rows
    // it goes first.
    insertAt(rows, rows.size() >= 2 ? rows.size() - 2 : 0, mem);
  }
  if (m.md) {
    const auto& md = *m.md;
    const std::string v = md.win ? std::to_string(md.ok) + "/" + std::to_string(md.n) + " · +" + w.money(double(md.bonus))
                                 : w.t("md.fail", {{"ok", double(md.ok)}, {"n", double(md.n)}});
    // The inserts at 0 run in this order, so each later one goes above it: from the top, hell day,
    // hygiene warning, then member day.
    insertAt(rows, 0, ReportRow{"md.title", "🎫 " + w.t("md.title"), v, goodBad(md.win)});
  }
  if (rep.hygiene) {
    const auto& h = *rep.hygiene;
    // The bracket shows the real change; at a bound it may be none though the day scored well or
    // badly, which the row's colour still tells.
    std::string value = std::to_string(h.before) + " → " + std::to_string(h.after);
    // 18 to 22 gives "18 → 22 (+4)"; with no real change only the arrow is shown.
    if (h.change() != 0) value += " (" + Words::plus(h.change()) + ")";
    beforeLast(rows, ReportRow{"hyg.title", "🧼 " + w.t("hyg.title"), value, goodBad(h.delta >= 0)});
  }
  if (st.bugKill != 0 || st.bugSeen != 0) {
    beforeLast(rows, ReportRow{"hyg.bugs", "🪳 " + w.t("hyg.bugs"),
                               w.t("hyg.bugsV", {{"k", double(st.bugKill)}, {"s", double(st.bugSeen)}}), "bad"});
  }
  // The warning row needs both the settlement's warn flag and the record's hygWarn.
  if (rep.hygiene && rep.hygiene->warn && save.hygWarn) {
    insertAt(rows, 0, ReportRow{"hyg.warn", "📞 " + w.t("hyg.warn"), w.t("hyg.warnV"), "bad"});
  }
  if (rep.hellDay) {
    const bool won = rep.hellReward > 0;
    insertAt(rows, 0, ReportRow{"hell", "🔥 " + w.t("hell." + std::string(s.hell)),
                                won ? "+" + w.money(double(rep.hellReward)) + " · ♥+30" : w.t("hell.fail"), goodBad(won)});
  }
  if (st.flashN > 0) {
    // Index 2 counts any rows already inserted at the top; with none, these go after guests and
    // left. Each later insert at 2 goes above the earlier ones, so theme ends up first and flash
    // last.
    insertAt(rows, 2, ReportRow{"fl.title", "⚡ " + w.t("fl.title"),
                                std::to_string(st.flashOk) + " / " + std::to_string(st.flashN),
                                st.flashOk == st.flashN ? "good" : ""});
  }
  if (st.groups > 0) {
    insertAt(rows, 2, ReportRow{"res.groups", w.t("res.groups"),
                                std::to_string(st.groupOk) + " / " + std::to_string(st.groups),
                                st.groupOk == st.groups ? "good" : ""});
  }
  if (st.foreign > 0) insertAt(rows, 2, row("res.foreign", std::to_string(st.foreign)));
  if (!s.trend.empty() && s.trendServed > 0) {
    insertAt(rows, 2, ReportRow{"trend.res", "🔥 " + w.t("trend.res", {{"n", w.t("item." + std::string(s.trend))}}),
                                std::to_string(s.trendServed), "good"});
  }
  if (!s.theme.empty() && s.themeHappy > 0) {
    const ThemeDay* th = themeById(s.theme);
    insertAt(rows, 2, ReportRow{"res.themeHappy", (th ? std::string(th->icon) + " " : std::string()) + w.t("res.themeHappy"),
                                std::to_string(s.themeHappy), "good"});
  }
  return rows;
}

QVariantMap reviewCard(const TextState& tx, const Review& review, int index, bool replied) {
  const Words w{tx};
  const std::string room = review.room ? w.t("room." + *review.room) : std::string();
  const std::string item = review.item ? w.t("item." + *review.item) : std::string();
  const ReviewLine line = reviewText(review, room, item);
  TextParams params;
  for (const auto& [k, v] : line.params) params.emplace_back(k, v);
  return {{"index", index},
          {"type", q(review.type)},
          {"stars", review.stars},
          {"gold", review.gold},
          {"face", q("cu_" + review.type)},
          {"name", q((review.gold ? "✨" : "") + w.t("cust." + review.type))},
          {"text", q(w.t(line.key, params))},
          {"canReply", index >= 0 && !replied && offersReply(review)},
          {"replied", replied}};
}

QVariantList reportReviews(const TextState& tx, const DaySession& s, const GameSave& save) {
  // Today's reviews were appended after the older ones and before the celebrity's three.
  const bool celebReviews = s.celeb && (s.celeb->verdict == "rec" || s.celeb->verdict == "bad");
  const auto today = static_cast<std::ptrdiff_t>(s.reviews.size());
  // Where today's reviews start in the stored list: 20 stored, 3 from a rec or bad celebrity and 4
  // today gives 13.
  const std::ptrdiff_t first = static_cast<std::ptrdiff_t>(save.reviews.size()) - (celebReviews ? 3 : 0) - today;
  QVariantList out;
  // At most three of today's reviews are shown.
  for (std::ptrdiff_t i = 0; i < std::min<std::ptrdiff_t>(3, today); ++i) {
    const std::ptrdiff_t at = first + i;
    if (at >= 0) {
      out.append(reviewCard(tx, save.reviews[static_cast<std::size_t>(at)], static_cast<int>(at), false));
    } else {
      // When the record holds fewer reviews than that start assumes, the review comes from the
      // session with index -1, so its card cannot be replied to.
      Review r = s.reviews[static_cast<std::size_t>(i)];
      // The record's day less one, the day just settled.
      r.day = save.day - 1;
      out.append(reviewCard(tx, r, -1, false));
    }
  }
  return out;
}

QVariantMap reportView(const TextState& tx, const DayReport& rep, const DaySession& s, const GameSave& save) {
  const Words w{tx};
  QVariantMap v;
  v["title"] = q(w.t("res.title"));
  v["stars"] = rep.stars;
  v["goal"] = goalBox(w, rep, s);
  // Below three stars the report says what cost the most: a new player cannot tell otherwise.
  if (const auto c = mainComplaint(s); c && rep.stars < 3) {
    // The issue and the number of guests it cost fill the res.why text.
    v["why"] = q(w.t("res.why", {{"w", w.t("res.why." + std::string(c->issue))}, {"n", double(c->guests)}}));
  }
  v["goalSound"] = rep.story.storyDay && rep.goalMet;
  QVariantList rows;
  for (const auto& r : reportRows(tx, rep, s, save)) {
    rows.append(QVariantMap{{"key", q(r.key)},
                            {"label", q(r.label)},
                            {"value", q(r.value)},
                            {"style", q(r.style)},
                            {"best", r.style == "best" ? q(w.t("res.best")) : QString()}});
  }
  v["rows"] = rows;
  // A newCard of 0 or less means no card, and a number findCard does not know gives none either.
  if (const LedgerCard* c = rep.newCard > 0 ? findCard(rep.newCard) : nullptr) {
    v["card"] = QVariantMap{{"n", c->n},
                            {"image", q(c->image)},
                            {"head", q(w.t("res.newCard"))},
                            {"title", q(w.t("card." + std::to_string(c->n) + ".t"))}};
  }
  v["celeb"] = celebCard(w, s, save);
  v["reviews"] = reportReviews(tx, s, save);
  v["achievements"] = achievementToasts(tx, rep.achievements);
  v["guest1997"] = rep.guest1997Due;
  v["chain"] = chain(w, rep, save);
  return v;
}

QVariantList achievementToasts(const TextState& tx, const std::vector<std::string_view>& ids) {
  const Words w{tx};
  QVariantList out;
  // One toast string per id, in the order given.
  for (auto id : ids) out.append(q(achievementToast(w, id)));
  return out;
}

std::string shareText(const TextState& tx, const DayReport& rep) {
  // Fills d, g and s with the report's day, guests and stars.
  return lookupText(tx, "res.shareText", {{"d", double(rep.day)}, {"g", double(rep.guests)}, {"s", double(rep.stars)}});
}

}  // namespace pirel::app
