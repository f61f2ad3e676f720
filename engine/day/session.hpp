#pragma once
// The state of one running business day. Built by planDay, advanced by stepDay, read by the
// evening settlement and then dropped; never stored. Every id held here is a view into a constant
// catalogue table, so the session owns no strings and copies cheaply.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"
#include "engine/content/story_days.hpp"
#include "engine/record/game_save.hpp"
#include "engine/record/random.hpp"

namespace pirel {

using Id = std::int64_t;  // ids of guests, stains, pests, happenings and groups, unique within a day

// Counters keyed by a catalogue id, kept in first-counted order (the flash mission reads that order).
struct IdCounts {
  std::vector<std::pair<std::string_view, int>> entries;
  int get(std::string_view id) const;
  void add(std::string_view id, int n = 1);
  bool operator==(const IdCounts&) const = default;
};

enum class GuestState : std::uint8_t { Enter, Walk, Wait, In, Leave, Gone };
std::string_view guestStateName(GuestState s);

// What a guest is asking for: directions ("help") or an item.
struct Request {
  std::string_view k;      // "help" or an item id
  double t = 0;            // patience left, seconds
  double max = 0;          // full patience
  std::string_view more;   // follow-up item of a combo order; empty when none
  bool chain = false;      // this is the follow-up of a combo order
  bool help() const { return k == "help"; }
};

struct Guest {
  Id id = 0;
  std::string_view type;
  const GuestType* def = nullptr;
  std::vector<std::string_view> desires;
  int idx = 0;
  GuestState state = GuestState::Enter;
  std::string_view room;   // target or current room; empty when none
  int slot = -1;
  double t = 1.1;
  double waitT = 0;
  double mood = 0;
  std::optional<Request> req;
  double reqCd = 0;
  bool night = false;
  bool angry = false;
  int variant = 0;
  bool gold = false;
  std::string_view named;  // named regular id
  std::string_view issue;  // "temp", "dirty", "wait", "slow", "stock" or empty
  std::string_view lastRoom;
  std::string_view lastItem;
  std::string_view nat;
  Id grp = 0;
  bool mem = false;
  std::string_view celeb;  // celebrity id when this guest is the day's celebrity
  bool saw = false;
  bool preferred = false;  // its current room is one of its type's preferred rooms
  int roomIndex = -1;      // where `room` was last found in the session's rooms (checked before use)
  bool shy = false;        // a solo or night guest: a full room weighs on it (from `type`, set on arrival)
  bool gone() const { return state == GuestState::Gone; }
};

struct Spot {
  Id id = 0;
  double x = 0, y = 0;
};

struct Bug {
  Id id = 0;
  double x = 0, y = 0;
  std::string_view k;  // "roach" or "flea"
  double age = 0;
};

struct RoomState {
  std::string_view id;
  const Room* def = nullptr;
  double cur = 0;
  int set = 0;
  double dirt = 0;
  std::vector<Spot> spots;
  std::vector<Bug> bugs;
  std::vector<Id> slots;   // 0 = free place
  std::vector<Id> queue;   // waiting guests in arrival order
  double hotT = 0;
  // Fixed for the day (decorations and themes are bought between days): read by every guest step.
  double decorBonus = 0;
  bool themed = false;
  // The ideal band widened by half a degree each side, from the room's row (set with `def`).
  double bandLo = 0, bandHi = 0;
};

struct Arrival {
  double at = 0;
  std::string_view type;
};

struct PlannedEvent {
  double at = 0;
  std::string_view id;  // happening kind, tour id or regular id
};

struct Happening {
  Id id = 0;
  std::string_view k;
  double t = 0, max = 0;
  int need = 1;
  int taps = 0;
  bool done = false;
  bool ok = false;
  std::string_view room;
  Id cid = 0;
};

struct Group {
  Id id = 0;
  std::string_view g;  // tour id
  std::vector<Id> members;
  double t = 0, max = 0;
  bool checked = false, late = false, done = false, ok = false;
  int fin = 0;
  double moodSum = 0;
  int angry = 0;
  std::int64_t gain = 0;
};

struct CelebVisit {
  std::string_view id;
  double at = 0;
  Id cid = 0;
  std::string_view verdict;  // "rec", "ok", "bad" or empty
  int score = 0;
};

struct Flash {
  std::string_view kind;  // "item", "combo" or "clean"
  std::string_view item;
  int need = 0, got = 0;
  double t = 0, max = 0;
  std::int64_t reward = 0;
};

struct SeenEntry {
  int n = 0;
  int best = 0;
  bool operator==(const SeenEntry&) const = default;
};

struct DayStats {
  int guests = 0, left = 0;
  std::int64_t revenue = 0;
  int snacks = 0, fixes = 0, cleans = 0, guide = 0;
  IdCounts visits;
  int night = 0;
  IdCounts items;
  int fevers = 0, maxCombo = 0;
  IdCounts typeOk;
  double moodSum = 0;
  int moodN = 0;
  std::int64_t tips = 0;
  int haps = 0;
  std::int64_t fees = 0;
  int goldOk = 0;
  std::int64_t shop = 0, fines = 0;
  int groups = 0, groupOk = 0, foreign = 0, flashN = 0, flashOk = 0, memN = 0, memOk = 0, memBad = 0;
  double dirtSum = 0, dirtT = 0, smellT = 0;
  int bugKill = 0, bugSeen = 0;
};

// One thing the screen should show. `k` names the kind; only the fields that kind uses are set.
struct DayEvent {
  std::string_view k;
  Id cid = 0;              // guest
  Id id = 0;               // happening, group, stain or pest
  std::string_view room;
  std::string_view item;
  std::int64_t gain = 0;
  int combo = 0;
  bool autoAct = false;    // done by staff, a part-timer or a skill (`auto`)
  int n = 0;
  bool first = false;
  bool ok = false;
  bool late = false;
  int trust = 0;
  bool left = false;
  std::string_view verdict;
  std::string_view p;      // phase name, celebrity, regular, skill or happening kind
  std::string_view sup;
  std::vector<std::string_view> items;  // delivery
  int i = -1;              // part-timer index
  Id target = 0;           // guest a part-timer went to
  std::string_view role;
};

struct StaffTimers {
  double bokhee = 6;
  double sora = 5;
};

struct SkillCooldowns {
  double clean = 0, turbo = 0, feast = 0;
};

// What a staff member brings to the day.
struct StaffFacts {
  bool works = false;  // joined and on duty
  double effort = 1;   // slowed by a strike or fatigue
  double speed = 1;    // level, staff party and outfit
};

// A part-timer's periodic job: its role row (nullptr when the role has none) and its pace.
struct AlbaFacts {
  const AlbaRole* role = nullptr;
  double pace = 1;
};

// Record values the step reads many times a frame, taken once when the day is planned. They come
// from upgrades, staff, duty rosters, perks, outfits, decorations, part-timers, suppliers and the
// day's season tags, which change only between days: nothing the day itself does writes them. Whoever changes one of them (or the
// weather, which staff speeds depend on) while a day is running calls refreshFacts so the next step
// sees it.
struct DayFacts {
  int boilerLv = 0, locker = 0;
  bool nightlamp = false, steam = false, thermo = false, bell = false, lounge = false, grpdesk = false;
  int sign = 0, mop = 0;
  StaffFacts taesik, bokhee, sora;
  bool taesikOnDuty = false;
  bool tkKeeper = false, tkGuard = false, tkMaster = false, tkHeat = false;
  bool bhFast = false, bhRescue = false, bhWarm = false, bhShop = false, bhTip = false;
  bool srAllday = false, srClean = false, srGuide = false, srWash = false;
  int decor = 0;                      // decorScore: every arriving guest's mood lift
  int hanbok = 0, suit = 0;           // staff wearing these outfits
  std::array<bool, kItems.size()> itemOk{};  // itemAvailable today, by catalogue position
  std::vector<AlbaFacts> alba;        // by position in the record's `alba`
};

struct DaySession {
  Mulberry32 rng{0};
  const StoryDay* story = nullptr;
  DayGoal goal;
  std::string_view weather;
  double t = 0;
  double len = 270;
  int closeHour = 24;
  std::vector<Guest> custs;
  // How many guests at the front of `custs` are known to have gone home. A guest never comes back
  // and new ones are only appended, so the guests' walk starts after them and moves this on;
  // pruning the list resets it.
  std::size_t goneBefore = 0;
  std::vector<RoomState> rooms;     // in `open` order
  std::vector<std::string_view> open;
  std::vector<Arrival> schedule;
  Id nextId = 1;
  int combo = 0;
  double comboT = 0;
  double fever = 0, feverT = 0;
  double boiler = 55;
  bool broken = false;
  double fixT = 8;
  std::vector<double> breaks;
  double doorT = 14;
  StaffTimers staffT;
  DayStats stats;
  std::vector<DayEvent> events;
  int price = 0;
  bool goalDone = false;
  bool rushFired = false, rush2Fired = false, lunchFired = false, lateFired = false, closingFired = false;
  bool tutorial = false;
  bool firstReqDone = false, firstSpotDone = false;
  bool ended = false;
  int bonusTrust = 0;
  SkillCooldowns skillCd;
  int goldLeft = 0;
  std::vector<Happening> haps;
  std::vector<PlannedEvent> hapPlan;
  int faints = 0;
  std::string_view trend;
  int trendServed = 0;
  bool hasCat = false;
  std::vector<std::string> tags;
  int grade = 1;
  int dirty = 0;
  double washT = 0;
  bool smelly = false;
  std::vector<double> albaT;
  std::vector<std::pair<std::string, SeenEntry>> seen;  // guest type, or gold_ + type
  std::vector<Review> reviews;
  bool market = false;
  std::vector<std::string_view> namedOk;
  std::vector<double> supT;         // per signed supplier, by position in `suppliers`
  std::vector<PlannedEvent> namedPlan;
  bool scrubOk = false;
  int tier = 1;
  double washTime = 6;
  bool tile = false;
  std::string_view theme;
  int themeHappy = 0;
  std::vector<Group> groups;
  std::vector<PlannedEvent> groupPlan;
  IdCounts natSeen;
  std::optional<CelebVisit> celeb;
  std::optional<Flash> flash;
  std::vector<double> flashPlan;
  std::string_view hell;
  bool memDay = false;
  double hyg = 100;
  bool firstBug = false;
  double dirtX = 1;
  int memLeft = 0;
  double load = 1;
  bool quit = false;
  DayFacts facts;
};

// Look-ups within a day; nullptr when the id is not there.
Guest* findGuest(DaySession& s, Id id);
const Guest* findGuest(const DaySession& s, Id id);
RoomState* findRoomState(DaySession& s, std::string_view id);
const RoomState* findRoomState(const DaySession& s, std::string_view id);
// The guest's room, found through its remembered index when that still matches (every guest in a
// room asks this every frame, so the check is inline).
RoomState* findRoomOf(DaySession& s, Guest& g);
inline RoomState* roomOf(DaySession& s, Guest& g) {
  if (g.room.empty()) return nullptr;
  const auto k = static_cast<std::size_t>(g.roomIndex);
  if (g.roomIndex >= 0 && k < s.rooms.size() && s.rooms[k].id.data() == g.room.data()) return &s.rooms[k];
  return findRoomOf(s, g);
}
Group* findGroup(DaySession& s, Id id);
bool isOpenRoom(const DaySession& s, std::string_view id);

// A uniform pick of one of n entries (n > 0) with one draw of the day.
std::size_t drawIndex(DaySession& s, std::size_t n);
// The record's stock of an item, 0 when it has none.
int stockOf(const GameSave& save, std::string_view item);

// The room's ideal band widened by half a degree each side.
inline bool inBand(const RoomState& r) { return r.cur >= r.bandLo && r.cur <= r.bandHi; }

}  // namespace pirel
