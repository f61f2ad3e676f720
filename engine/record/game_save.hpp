#pragma once
// The saved record: everything the game remembers between sessions. Field names are the stored
// JSON keys. Maps are keyed by catalogue ids; an absent optional is absent from the stored object.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pirel {

inline constexpr int kSaveVersion = 2;
inline constexpr const char* kSaveKey = "pirel.save.v2";
inline constexpr const char* kLangKey = "pirel.lang";

struct Mission {
  std::string k;   // mission kind
  int n = 1;       // target
  int reward = 0;  // money reward
  bool done = false;
  bool claimed = false;
  std::optional<std::string> p;    // subject: room, item or guest type
  std::optional<std::string> who;  // character who gives it
  bool operator==(const Mission&) const = default;
};

struct Daily {
  std::string last;  // date key of the last claim, or empty
  int streak = 0;
  bool operator==(const Daily&) const = default;
};

struct Stats {
  std::int64_t guests = 0, revenue = 0, bestStars = 0, bestRevenue = 0, fevers = 0, days3 = 0, haps = 0;
  bool operator==(const Stats&) const = default;
};

struct Options {
  bool sound = true, music = true, vibe = true;
  std::string lang;
  bool operator==(const Options&) const = default;
};

struct ArcadeRecord {
  std::map<std::string, int> best;  // best stars per arcade game
  std::string day;                  // date key or "d<day>" stamp of the play counter
  int plays = 0;
  bool operator==(const ArcadeRecord&) const = default;
};

struct Alba {
  std::string role;
  int xp = 0;
  bool operator==(const Alba&) const = default;
};

struct DexEntry {
  int n = 0;
  int best = 0;
  bool operator==(const DexEntry&) const = default;
};

struct Review {
  std::string type;
  int stars = 3;
  std::optional<std::string> room;  // stored as null when absent
  std::optional<std::string> item;  // stored as null when absent
  std::string issue;
  bool gold = false;
  int day = 0;
  bool operator==(const Review&) const = default;
};

struct Rival {
  int days = 0;
  std::int64_t mine = 0, theirs = 0;
  int wins = 0, losses = 0;
  bool operator==(const Rival&) const = default;
};

struct RegularRecord {
  int aff = 0;
  int ep = 0;
  bool operator==(const RegularRecord&) const = default;
};

struct TourRecord {
  int n = 0;
  int ok = 0;
  bool operator==(const TourRecord&) const = default;
};

struct CelebRecord {
  int rec = 0, bad = 0, n = 0;
  bool operator==(const CelebRecord&) const = default;
};

struct Buzz {
  int days = 0;
  int pct = 0;
  bool operator==(const Buzz&) const = default;
};

struct League {
  int tier = 0;
  int season = 1;
  int day = 0;
  int pts = 0;
  std::array<int, 6> rivals{};
  int best = 0;
  int crowns = 0;
  int last = 0;
  bool operator==(const League&) const = default;
};

struct Strike {
  int day = -1;
  bool hold = false;
  std::vector<std::string> who;  // staff ids in staff-table order
  bool operator==(const Strike&) const = default;
};

struct WeeklyGoal {
  std::string k;
  int need = 1;
  int got = 0;
  bool claimed = false;
  bool operator==(const WeeklyGoal&) const = default;
};

struct Weekly {
  std::string wk;  // date key of the week
  bool bonus = false;
  std::vector<WeeklyGoal> g;
  bool operator==(const Weekly&) const = default;
};

struct PromoBooking {
  std::string id;
  int day = 0;
  bool operator==(const PromoBooking&) const = default;
};

struct GameSave {
  int v = kSaveVersion;
  std::string name;
  int day = 1;
  int story = 0;
  std::int64_t money = 30000;
  int trust = 10;
  std::map<std::string, int> stock;
  std::map<std::string, int> roomLv;
  std::map<std::string, int> roomSet;
  std::map<std::string, int> up;
  std::map<std::string, bool> staffOn;
  std::map<std::string, double> fatigue;
  double boiler = 55;
  int price = 1;
  std::optional<std::string> dir;
  std::optional<std::string> ending;
  std::vector<int> cards;
  std::vector<Mission> missions;
  int missionDay = 0;
  int fails = 0;
  int bal = 3;
  Daily daily;
  Stats stats;
  Options opts;
  bool seenTut = false;
  std::vector<std::string> ach;
  std::vector<std::string> ee;
  double lastSeen = 0;
  std::string wish;
  ArcadeRecord arc;
  std::map<std::string, int> staffXp;
  int grade = 1;
  int spins = 0;
  std::vector<Alba> alba;
  std::map<std::string, DexEntry> dex;
  std::vector<Review> reviews;
  Rival rival;
  std::map<std::string, RegularRecord> regs;
  std::map<std::string, std::string> themes;
  std::vector<std::string> suppliers;
  std::map<std::string, int> passport;
  std::map<std::string, TourRecord> tours;
  std::map<std::string, CelebRecord> celebs;
  Buzz buzz;
  int members = 0;
  League league;
  int partyDay = 0;
  int hellLast = 0;
  int hellWins = 0;
  int memDay = 0;
  int memPrev = 0;
  int memWins = 0;
  std::map<std::string, int> burnout;
  std::optional<Strike> strike;
  int strikeLast = 0;
  std::vector<std::string> outfits;
  std::map<std::string, std::string> wear;
  std::map<std::string, std::vector<std::string>> decos;
  int hyg = 80;
  bool hygWarn = false;
  int exposeLast = -99;
  int closed = 0;
  int hygStreak = 0;
  bool hygBadge = false;
  int fumDay = -1;
  std::string rankClaim;
  std::optional<Weekly> weekly;
  double comeLast = 0;
  std::optional<PromoBooking> promo;
  std::vector<std::string> perks;
  std::map<std::string, int> caps;

  bool operator==(const GameSave&) const = default;
};

// The application object: the current record (none before a game exists) and the in-day flag.
struct App {
  std::optional<GameSave> save;
  bool inDay = false;
  // A comeback gift is on screen and not yet taken. Saves then keep `lastSeen` as it was: the gift
  // is reckoned from it, so a save on closing the window must not forfeit a gift the player never
  // got to take.
  bool comebackPending = false;
};

}  // namespace pirel
