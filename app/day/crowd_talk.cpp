#include "app/day/crowd_model.hpp"

// What the figures say and show: barks, emotes and timed tags, a guest's reaction to the room it
// entered, the ambient emotes and two guests chatting.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/day/crowd_common.hpp"
#include "engine/day/barks.hpp"

// The room field `slots` is read below; these sources declare no Qt slots.
#undef slots

namespace pirel::app {

using crowd::fromView;
using crowd::kSayOut;
using crowd::kSayTime;

namespace {

// The bark group a room gives its guests, and the icon of what they do there.
struct RoomLook {
  std::string_view room, bark, activity;
};
constexpr std::array<RoomLook, 25> kRoomLooks{{
    {"hot", "hot", ""},           {"outdoor", "hot", ""},       {"cold", "cold", ""},         {"ice", "ice", ""},
    {"hwangto", "sauna", ""},     {"salt", "sauna", ""},        {"charcoal", "sauna", ""},    {"hanjeungmak", "sauna", "🔥"},
    {"diner", "diner", ""},       {"foodcourt", "diner", ""},   {"rest", "rest", ""},         {"sleep", "rest", ""},
    {"kids", "kids", ""},         {"karaoke", "karaoke", "🎤🎶"}, {"massage", "massage", "😌"}, {"theater", "theater", "🎬"},
    {"pc", "pc", "⌨️"},           {"gym", "gym", "💪"},         {"arcade", "arcade", "🕹️"},   {"billiards", "game", "🎱"},
    {"pingpong", "game", "🏓"},   {"nail", "nail", "💅"},       {"pool", "pool", "🏊"},       {"skyspa", "skyspa", "🌃"},
    {"scrub", "scrub", "🧽"},
}};

const RoomLook* roomLook(std::string_view room) {
  for (const auto& r : kRoomLooks) {
    if (r.room == room) return &r;
  }
  return nullptr;
}

constexpr double kReplyDelay = 1.3, kEmoteEvery = 1.2;

}  // namespace

bool CrowdModel::bark(const QString& fid, const QString& group, bool forced) {
  Figure* f = find(fid);
  if (!f) return false;
  const std::string g = group.toStdString();
  if (barkLines(g) == 0 || !f->say.isEmpty()) return false;
  const int limit = windowH_ < 720 ? 1 : 2;
  if (!forced && barks_ >= limit) return false;
  // The line is the engine's pick among those that fit the day (no praise for a stopped boiler).
  const std::string key = barkKey(g, facts_, draw());
  if (key.empty()) return false;
  f->say = QString::fromStdString(key);
  f->sayT = kSayTime + kSayOut;
  ++barks_;
  emit countsChanged();
  return true;
}

void CrowdModel::emote(const QString& fid, const QString& text, int ms) {
  if (Figure* f = find(fid)) {
    f->emote = text;
    f->emoteT = ms / 1000.0;
  }
}

void CrowdModel::tag(const QString& fid, const QString& tag, int ms) {
  if (Figure* f = find(fid)) {
    f->timed[tag] = ms / 1000.0;
    ++f->timedRev;
  }
}

void CrowdModel::tickSpeech(Figure& f, double dt) {
  if (!f.say.isEmpty()) {
    f.sayT -= dt;
    if (f.sayT <= 0) {
      f.say.clear();
      barks_ = std::max(0, barks_ - 1);
      emit countsChanged();
    }
  }
  if (!f.emote.isEmpty()) {
    f.emoteT -= dt;
    if (f.emoteT <= 0) f.emote.clear();
  }
  for (auto it = f.timed.begin(); it != f.timed.end();) {
    it->second -= dt;
    if (it->second > 0) {
      ++it;
      continue;
    }
    it = f.timed.erase(it);
    ++f.timedRev;
  }
}

void CrowdModel::runLater(const DaySession& s) {
  for (std::size_t i = 0; i < later_.size();) {
    if (later_[i].at > clock_) {
      ++i;
      continue;
    }
    const Later due = later_[i];
    later_.erase(later_.begin() + static_cast<std::ptrdiff_t>(i));
    Figure* f = find(due.fid);
    if (!f) continue;
    if (due.reply) bark(f->fid, QStringLiteral("reply"));
    else roomReaction(*f, s);
  }
}

// Half a second after entering a room a guest shows what it makes of it: steam or a shiver in the
// baths, and a line about the temperature, the dirt or the room itself.
void CrowdModel::roomReaction(Figure& f, const DaySession& s) {
  const Guest* g = findGuest(s, f.gid);
  if (!g || g->state != GuestState::In || g->room.empty()) return;
  const RoomState* rs = findRoomState(s, g->room);
  if (!rs) return;
  const std::string_view room = g->room;
  if (room == "hot" || room == "cold" || room == "outdoor") {
    emit effect(f.fid, room == "cold" ? QStringLiteral("ice") : QStringLiteral("steam"), 5);
    if (draw() < 0.3) emit sound(QStringLiteral("splash"));
  } else if (room == "hwangto" || room == "salt" || room == "charcoal") {
    emit effect(f.fid, QStringLiteral("steam"), 4);
  }
  std::string_view group;
  if (!inBand(*rs)) {
    group = rs->cur > rs->def->hi ? "tooHot" : "tooCold";
  } else if (rs->dirt > 55) {
    group = "dirty";
  } else if (g->type == "couple" || g->type == "vip" || g->type == "tourist") {
    group = g->type;
  } else if (!g->nat.empty() && draw() < 0.6) {
    group = "foreign";
  } else {
    const RoomLook* look = roomLook(room);
    group = look && !look->bark.empty() ? look->bark : "rest";
  }
  const bool always = group == "tooHot" || group == "tooCold" || group == "dirty";
  if (always || draw() < 0.55) bark(f.fid, fromView(group));
}

// Every 1.2 s some guests in the rooms show how they feel. Nobody looks at guests far out of view,
// so those are skipped.
void CrowdModel::ambientEmotes(const DaySession& s, double dt) {
  emoteT_ -= dt;
  if (emoteT_ > 0) return;
  emoteT_ = kEmoteEvery;
  for (Figure& f : figs_) {
    if (f.kind != 0 || f.byeT >= 0 || !inView(f)) continue;
    const Guest* g = findGuest(s, f.gid);
    if (!g || g->state != GuestState::In || g->room.empty()) continue;
    if (draw() > 0.35) continue;
    const std::string_view room = g->room;
    const RoomLook* look = roomLook(room);
    if (g->type == "couple") emote(f.fid, QStringLiteral("💕"), 1400);
    else if (room == "sleep") emote(f.fid, QStringLiteral("z z"), 1600);
    else if ((room == "diner" || room == "foodcourt") && !g->req) emote(f.fid, QStringLiteral("🍜"), 1400);
    else if (look && !look->activity.empty() && draw() < 0.6) emote(f.fid, fromView(look->activity), 1400);
    else if ((room == "hot" || room == "outdoor") && draw() < 0.3) emote(f.fid, QStringLiteral("♨"), 1400);
    else if (room == "ice" && draw() < 0.3) emote(f.fid, QStringLiteral("🥶"), 1400);
    else if (g->mood > 88 && draw() < 0.25) emote(f.fid, QStringLiteral("😊"), 1400);
  }
}

// Every 3 to 6 s two guests sharing a room have a word: one speaks, the other answers 1.3 s later.
void CrowdModel::chats(const DaySession& s) {
  chatT_ -= 1.0 / 60;
  if (chatT_ > 0) return;
  chatT_ = 3 + 3 * draw();
  std::map<std::string_view, std::vector<const Figure*>> byRoom;
  for (const Figure& f : figs_) {
    if (f.kind != 0 || f.byeT >= 0) continue;
    const Guest* g = findGuest(s, f.gid);
    if (g && g->state == GuestState::In && !g->req && !g->room.empty()) byRoom[g->room].push_back(&f);
  }
  std::vector<const std::vector<const Figure*>*> pairs;
  for (const auto& [room, list] : byRoom) {
    if (list.size() >= 2) pairs.push_back(&list);
  }
  if (pairs.empty()) return;
  const auto& list = *pairs[static_cast<std::size_t>(draw() * static_cast<double>(pairs.size())) % pairs.size()];
  const Guest* first = findGuest(s, list[0]->gid);
  bark(list[0]->fid, first && first->type == "couple" ? QStringLiteral("couple") : QStringLiteral("chat"));
  later_.push_back({.fid = list[1]->fid, .at = clock_ + kReplyDelay, .reply = true});
}

}  // namespace pirel::app
