/*
 * Constant catalogues of the bathhouse's visitors, each row keyed by a string id. Rows refer to
 * one another by id string, not by pointer: tours, regulars, promotions and theme days name guest
 * types, tours name nations, and guest types name rooms and items. Guest types, nations, tours,
 * celebrities, regulars and promotions each have a find function in guests.cpp. Tables holding
 * IdList vectors are inline const because a std::array of std::vector cannot be a namespace-scope
 * constexpr; the rest are constexpr. Grade and story thresholds on the rows, and one story
 * threshold for theme days, gate what can appear.
 */
#pragma once
// Who comes to the bathhouse: guest types, nations, group tours, celebrities, named regulars,
// promotion flyers, weekday theme days and photo-spot rooms.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pirel {

using IdList = std::vector<std::string_view>;

// One arrival profile. Its room and item ids are plain strings with no compile-time check against
// any room list or kItems, so a misspelled id still compiles.
struct GuestType {
  std::string_view id;
  // List lengths differ by type, from 7 rooms for night, solo and grandpa up to 12 for foreigner.
  IdList rooms;   // preferred rooms, most wanted first
  // Ids may name items under any availability rule: night lists tteokguk (season seollal), family
  // lists bingsu (season summer) and student lists chips (supplier mart).
  IdList items;   // preferred items outside the diner and food court
  // hourHi may pass 24 to run past midnight: night spans 19 to 26, that is 19:00 to 02:00. In
  // every row hourLo is below hourHi.
  int hourLo, hourHi;  // clock hours of arrival (26 = 02:00 of the next night)
  // Values run from 0.8 (student) to 2.2 (vip); 1 is the most common, held by night, solo and
  // gamer.
  double tip;
};

// Guest-type catalogue in table order (arrival weights and dex follow it). `vip` never arrives on the
// schedule: it is the celebrities' and the camera happening's type.
inline const std::array<GuestType, 13> kGuestTypes{{
    {.id = "night",     .rooms = {"foodcourt", "sleep", "diner", "massage", "rest", "hot", "charcoal"},                                                   .items = {"water", "soup", "ramen", "sikhye", "coffee", "gimbap", "tteokguk", "naengmyeon"},                                    .hourLo = 19, .hourHi = 26, .tip = 1},
    {.id = "family",    .rooms = {"pool", "kids", "arcade", "hot", "theater", "hwangto", "rest", "diner"},                                              .items = {"chocopie", "puffed", "egg", "sikhye", "towel", "banana", "bingsu", "goguma", "songpyeon", "potato"},                   .hourLo = 11, .hourHi = 20, .tip = 1.2},
    {.id = "sport",     .rooms = {"pool", "gym", "pingpong", "cold", "ice", "hot", "diner", "outdoor"},                                                .items = {"ionic", "water", "sikhye", "egg", "towel", "banana", "coffee", "bingsu"},                                          .hourLo = 10, .hourHi = 23, .tip = 0.9},
    {.id = "solo",      .rooms = {"hanjeungmak", "salt", "massage", "charcoal", "theater", "rest", "hwangto"},                                          .items = {"omija", "water", "sikhye", "towel", "egg", "sujeong", "coffee", "pumpkin", "tangerine"},                             .hourLo = 10, .hourHi = 26, .tip = 1},
    {.id = "regular",   .rooms = {"hanjeungmak", "hot", "scrub", "outdoor", "hwangto", "massage", "diner", "rest"},                                     .items = {"omija", "egg", "sikhye", "soup", "sujeong", "garaetteok", "pumpkin", "songpyeon"},                                  .hourLo = 10, .hourHi = 18, .tip = 1.6},
    {.id = "tourist",   .rooms = {"skyspa", "hanjeungmak", "hot", "hwangto", "karaoke", "nail", "scrub", "diner", "ice", "outdoor", "charcoal"},          .items = {"chocopie", "omija", "egg", "sikhye", "towel", "ramen", "tteokbokki", "bingsu", "gimbap", "songpyeon"},                .hourLo = 12, .hourHi = 23, .tip = 1.4},
    {.id = "couple",    .rooms = {"skyspa", "hwangto", "karaoke", "arcade", "nail", "theater", "outdoor", "diner", "salt", "rest"},                      .items = {"chocopie", "soda", "sikhye", "egg", "towel", "ramen", "bingsu", "squid", "tteokbokki", "goguma"},                    .hourLo = 13, .hourHi = 25, .tip = 1.3},
    {.id = "vip",       .rooms = {"skyspa", "foodcourt", "hot", "karaoke", "charcoal", "scrub", "diner", "ice", "hwangto"},                              .items = {"ramen", "egg", "sikhye", "towel", "tteokbokki", "naengmyeon", "squid"},                                            .hourLo = 12, .hourHi = 22, .tip = 2.2},
    {.id = "student",   .rooms = {"foodcourt", "pc", "arcade", "pingpong", "theater", "diner", "rest", "sleep"},                                        .items = {"chips", "soda", "coffee", "banana", "ramen", "gimbap", "tteokbokki", "tangerine"},                                   .hourLo = 14, .hourHi = 26, .tip = 0.8},
    {.id = "office",    .rooms = {"foodcourt", "scrub", "billiards", "massage", "karaoke", "hot", "diner", "sleep"},                                   .items = {"soda", "shrimp", "soup", "coffee", "squid", "sikhye", "naengmyeon", "tteokguk"},                                    .hourLo = 18, .hourHi = 26, .tip = 1.3},
    {.id = "gamer",     .rooms = {"foodcourt", "pc", "arcade", "billiards", "theater", "diner", "karaoke", "rest"},                                     .items = {"chips", "shrimp", "soda", "ramen", "coffee", "squid", "banana", "gimbap"},                                          .hourLo = 12, .hourHi = 26, .tip = 1},
    {.id = "grandpa",   .rooms = {"hanjeungmak", "hot", "scrub", "billiards", "massage", "charcoal", "rest"},                                           .items = {"puffed", "omija", "egg", "sujeong", "garaetteok", "potato", "goguma", "songpyeon"},                                 .hourLo = 10, .hourHi = 18, .tip = 1.5},
    {.id = "foreigner", .rooms = {"skyspa", "hanjeungmak", "scrub", "hwangto", "hot", "karaoke", "foodcourt", "ice", "outdoor", "nail", "diner", "charcoal"}, .items = {"egg", "sikhye", "towel", "ramen", "bingsu", "tteokbokki", "gimbap", "banana", "chocopie", "songpyeon"},                 .hourLo = 11, .hourHi = 25, .tip = 1.6},
}};

const GuestType* findGuestType(std::string_view id);

// A country a foreign guest can come from, with the text shown for it.
struct Nation {
  std::string_view id;
  // An emoji flag stored as UTF-8 text; as a string_view it points into the literal's static
  // storage.
  std::string_view flag;
  // Written in the nation's own language and script, so its byte length can differ from its
  // character count.
  std::string_view greeting;
  // Runs 1 to 5 and never decreases down the table, so nationsForGrade returns a prefix of it: 4
  // nations at grade 1, 9 at grade 2, 16 at grade 3, 22 at grade 4 and all 28 at grade 5.
  // Inserting a row out of grade order breaks that prefix property.
  int minGrade;
};

// Every nation id any tour lists in its nations field appears in this table.
inline constexpr std::array<Nation, 28> kNations{{
    {.id = "jp", .flag = "🇯🇵", .greeting = "こんにちは!",   .minGrade = 1},
    {.id = "us", .flag = "🇺🇸", .greeting = "Hello!",        .minGrade = 1},
    {.id = "vn", .flag = "🇻🇳", .greeting = "Xin chào!",     .minGrade = 1},
    {.id = "cn", .flag = "🇨🇳", .greeting = "你好!",         .minGrade = 1},
    {.id = "tw", .flag = "🇹🇼", .greeting = "你好呀!",       .minGrade = 2},
    {.id = "th", .flag = "🇹🇭", .greeting = "สวัสดีค่ะ!",      .minGrade = 2},
    {.id = "fr", .flag = "🇫🇷", .greeting = "Bonjour!",      .minGrade = 2},
    {.id = "ph", .flag = "🇵🇭", .greeting = "Kumusta!",      .minGrade = 2},
    {.id = "mn", .flag = "🇲🇳", .greeting = "Сайн уу!",      .minGrade = 2},
    {.id = "de", .flag = "🇩🇪", .greeting = "Hallo!",        .minGrade = 3},
    {.id = "gb", .flag = "🇬🇧", .greeting = "Cheers!",       .minGrade = 3},
    {.id = "au", .flag = "🇦🇺", .greeting = "G'day!",        .minGrade = 3},
    {.id = "es", .flag = "🇪🇸", .greeting = "¡Hola!",        .minGrade = 3},
    {.id = "id", .flag = "🇮🇩", .greeting = "Halo!",         .minGrade = 3},
    {.id = "my", .flag = "🇲🇾", .greeting = "Selamat!",      .minGrade = 3},
    {.id = "uz", .flag = "🇺🇿", .greeting = "Salom!",        .minGrade = 3},
    {.id = "br", .flag = "🇧🇷", .greeting = "Olá!",          .minGrade = 4},
    {.id = "mx", .flag = "🇲🇽", .greeting = "¡Qué onda!",    .minGrade = 4},
    {.id = "ru", .flag = "🇷🇺", .greeting = "Привет!",       .minGrade = 4},
    {.id = "in", .flag = "🇮🇳", .greeting = "Namaste!",      .minGrade = 4},
    {.id = "it", .flag = "🇮🇹", .greeting = "Ciao!",         .minGrade = 4},
    {.id = "ca", .flag = "🇨🇦", .greeting = "Hey there!",    .minGrade = 4},
    {.id = "tr", .flag = "🇹🇷", .greeting = "Merhaba!",      .minGrade = 5},
    {.id = "sa", .flag = "🇸🇦", .greeting = "مرحبا!",        .minGrade = 5},
    {.id = "eg", .flag = "🇪🇬", .greeting = "أهلاً!",         .minGrade = 5},
    {.id = "ke", .flag = "🇰🇪", .greeting = "Jambo!",        .minGrade = 5},
    {.id = "ar", .flag = "🇦🇷", .greeting = "¡Buenas!",      .minGrade = 5},
    {.id = "se", .flag = "🇸🇪", .greeting = "Hej!",          .minGrade = 5},
}};

// Looks up one row of kNations by id, such as an entry of a tour's nations list.
const Nation* findNation(std::string_view id);
// Nations a foreign guest can come from at this grade, in table order.
std::vector<const Nation*> nationsForGrade(int grade);

// In kTours the Foreign rows are exactly those with foreigner members and a non-empty nations
// list; Local and Domestic rows leave nations empty.
enum class TourScope : std::uint8_t { Local, Domestic, Foreign };

// One group booking: a grade and a story threshold together with the shape of the group, namely
// its size range, member types and nations, arrival window and bonus.
struct Tour {
  std::string_view id;
  TourScope scope;
  std::string_view icon;
  // No two tours share a minStory value; each tour from story 3 to story 24 has its own, and
  // within each scope the rows rise in minStory.
  int minGrade, minStory;
  // soccer draws 5, 6 or 7 members; worldExpo, the largest, draws 14 to 18.
  int sizeLo, sizeHi;   // members, uniform between the bounds inclusive
  // Every id names a row of kGuestTypes; vip appears in no tour.
  IdList types;         // member types
  // For foreign tours every id names a row of kNations, from one nation (jpTour) up to fourteen
  // (worldExpo).
  IdList nations;       // member nations (foreign tours)
  // Doubles, unlike the whole hours of GuestType, so senior can start at 10.5, that is 10:30.
  // Values past 24 run into the next night as in kGuestTypes: kpopFans ends at 25.
  double hourLo, hourHi;  // arrival clock hours
  // Ranges from 1 for soccer, bunyeo and academy to 2.2 for worldExpo; every Foreign row has 1.4
  // or more.
  double bonus;         // scales success money and trust
};

// Group tours in table order (the planner walks it).
inline const std::array<Tour, 16> kTours{{
    {.id = "soccer",       .scope = TourScope::Local,    .icon = "⚽", .minGrade = 1, .minStory = 3,  .sizeLo = 5,  .sizeHi = 7,  .types = {"sport"},                        .nations = {},                                                                                 .hourLo = 11,   .hourHi = 14, .bonus = 1},
    {.id = "bunyeo",       .scope = TourScope::Local,    .icon = "🧺", .minGrade = 1, .minStory = 4,  .sizeLo = 5,  .sizeHi = 7,  .types = {"regular", "family"},            .nations = {},                                                                                 .hourLo = 12,   .hourHi = 16, .bonus = 1},
    {.id = "senior",       .scope = TourScope::Local,    .icon = "🧓", .minGrade = 1, .minStory = 6,  .sizeLo = 5,  .sizeHi = 8,  .types = {"grandpa", "regular"},           .nations = {},                                                                                 .hourLo = 10.5, .hourHi = 14, .bonus = 1.1},
    {.id = "alumni",       .scope = TourScope::Local,    .icon = "🍻", .minGrade = 2, .minStory = 7,  .sizeLo = 6,  .sizeHi = 9,  .types = {"office", "couple"},             .nations = {},                                                                                 .hourLo = 18,   .hourHi = 22, .bonus = 1.1},
    {.id = "academy",      .scope = TourScope::Local,    .icon = "📚", .minGrade = 2, .minStory = 8,  .sizeLo = 7,  .sizeHi = 10, .types = {"student", "gamer"},             .nations = {},                                                                                 .hourLo = 15,   .hourHi = 21, .bonus = 1},
    {.id = "workshop",     .scope = TourScope::Local,    .icon = "💼", .minGrade = 2, .minStory = 10, .sizeLo = 8,  .sizeHi = 11, .types = {"office"},                       .nations = {},                                                                                 .hourLo = 17,   .hourHi = 22, .bonus = 1.2},
    {.id = "hiking",       .scope = TourScope::Domestic, .icon = "⛰️", .minGrade = 3, .minStory = 12, .sizeLo = 8,  .sizeHi = 12, .types = {"grandpa", "sport", "regular"},  .nations = {},                                                                                 .hourLo = 14,   .hourHi = 18, .bonus = 1.2},
    {.id = "tourbus",      .scope = TourScope::Domestic, .icon = "🚌", .minGrade = 3, .minStory = 14, .sizeLo = 10, .sizeHi = 13, .types = {"tourist", "family", "couple"}, .nations = {},                                                                                 .hourLo = 13,   .hourHi = 19, .bonus = 1.3},
    {.id = "jpTour",       .scope = TourScope::Foreign,  .icon = "🗾", .minGrade = 2, .minStory = 9,  .sizeLo = 6,  .sizeHi = 9,  .types = {"foreigner"},                    .nations = {"jp"},                                                                             .hourLo = 13,   .hourHi = 19, .bonus = 1.4},
    {.id = "campus",       .scope = TourScope::Foreign,  .icon = "🎓", .minGrade = 3, .minStory = 11, .sizeLo = 7,  .sizeHi = 10, .types = {"foreigner"},                    .nations = {"us", "gb", "au", "ca", "de", "fr"},                                               .hourLo = 18,   .hourHi = 24, .bonus = 1.4},
    {.id = "euroTrip",     .scope = TourScope::Foreign,  .icon = "🎒", .minGrade = 3, .minStory = 13, .sizeLo = 7,  .sizeHi = 10, .types = {"foreigner"},                    .nations = {"fr", "de", "es", "it", "gb", "se"},                                               .hourLo = 15,   .hourHi = 22, .bonus = 1.5},
    {.id = "seaIncentive", .scope = TourScope::Foreign,  .icon = "🌴", .minGrade = 4, .minStory = 15, .sizeLo = 10, .sizeHi = 14, .types = {"foreigner"},                    .nations = {"vn", "th", "ph", "id", "my"},                                                     .hourLo = 14,   .hourHi = 21, .bonus = 1.6},
    {.id = "cnTour",       .scope = TourScope::Foreign,  .icon = "🏮", .minGrade = 4, .minStory = 16, .sizeLo = 10, .sizeHi = 14, .types = {"foreigner"},                    .nations = {"cn", "tw", "mn"},                                                                 .hourLo = 13,   .hourHi = 20, .bonus = 1.6},
    {.id = "kpopFans",     .scope = TourScope::Foreign,  .icon = "💜", .minGrade = 4, .minStory = 18, .sizeLo = 11, .sizeHi = 15, .types = {"foreigner"},                    .nations = {"br", "mx", "us", "id", "ph", "th", "fr", "in", "ar"},                             .hourLo = 17,   .hourHi = 25, .bonus = 1.8},
    {.id = "drama",        .scope = TourScope::Foreign,  .icon = "🎬", .minGrade = 5, .minStory = 20, .sizeLo = 12, .sizeHi = 16, .types = {"foreigner"},                    .nations = {"jp", "tw", "th", "vn", "ru", "tr", "uz", "sa", "eg"},                             .hourLo = 14,   .hourHi = 22, .bonus = 1.9},
    {.id = "worldExpo",    .scope = TourScope::Foreign,  .icon = "🌏", .minGrade = 5, .minStory = 24, .sizeLo = 14, .sizeHi = 18, .types = {"foreigner"},                    .nations = {"us", "jp", "de", "br", "in", "ke", "eg", "sa", "se", "ar", "ca", "it", "au", "tr"}, .hourLo = 15,   .hourHi = 23, .bonus = 2.2},
}};

const Tour* findTour(std::string_view id);

// A special visitor whose verdict changes trust and buzz; the table is fully constexpr because it
// holds only strings and numbers.
struct Celebrity {
  std::string_view id;
  std::string_view icon;
  // Rises down the table, 4, 6, 8, 12 and 16, so a story index unlocks celebrities in table order.
  int fromStory;
  // With the blogger at 1, the critic's 1.5 makes the same verdict's trust change one and a half
  // times the blogger's.
  double reach;          // scales the trust change and the buzz after the verdict
  // Each of the five rows uses a different word from that list. The word is a plain string, not an
  // enum, so a typo still compiles.
  std::string_view judges;  // "food", "all", "photo", "clean", "fast"
};

inline constexpr std::array<Celebrity, 5> kCelebrities{{
    {.id = "blogger",    .icon = "🍜", .fromStory = 4,  .reach = 1,   .judges = "food"},
    {.id = "youtuber",   .icon = "🎥", .fromStory = 6,  .reach = 1.3, .judges = "all"},
    {.id = "influencer", .icon = "📸", .fromStory = 8,  .reach = 1.2, .judges = "photo"},
    {.id = "critic",     .icon = "📝", .fromStory = 12, .reach = 1.5, .judges = "clean"},
    {.id = "celeb",      .icon = "🌟", .fromStory = 16, .reach = 1.8, .judges = "fast"},
}};

const Celebrity* findCelebrity(std::string_view id);

// Rooms the "photo" judge counts as photo spots (as well as any themed room).
inline constexpr std::array<std::string_view, 6> kPhotoSpotRooms{"skyspa", "hanjeungmak", "nail", "outdoor", "pool", "hwangto"};
// Checks only the six names in kPhotoSpotRooms through the shared contains helper; themed rooms
// are not known here.
bool isPhotoSpotRoom(std::string_view room);

// A named guest who returns from a given story on.
struct Regular {
  std::string_view id;
  // Must name a row of kGuestTypes; the five rows use family, grandpa, office, regular and
  // student.
  std::string_view type;      // guest type they arrive as
  // Four of the five follow the pattern cu_<type>; jeongim uses ch_jeongim instead.
  std::string_view portrait;  // image name
  // One regular unlocks per story from 1 to 5, in table order.
  int fromStory;
  // Each lies inside its own type's hourLo to hourHi window: dongsu at 21 inside office's 18 to
  // 26, kimyg at 11 inside grandpa's 10 to 18.
  int hour;                   // clock hour they arrive near
};

inline constexpr std::array<Regular, 5> kRegulars{{
    {.id = "haneul",  .type = "family",  .portrait = "cu_family",   .fromStory = 1, .hour = 14},
    {.id = "kimyg",   .type = "grandpa", .portrait = "cu_grandpa",  .fromStory = 2, .hour = 11},
    {.id = "dongsu",  .type = "office",  .portrait = "cu_office",   .fromStory = 3, .hour = 21},
    {.id = "jeongim", .type = "regular", .portrait = "ch_jeongim",  .fromStory = 4, .hour = 15},
    {.id = "jiu",     .type = "student", .portrait = "cu_student",  .fromStory = 5, .hour = 22},
}};

const Regular* findRegular(std::string_view id);
inline constexpr double kRegularPlanChance = 0.65;
// Affection at which the regulars' episodes 1, 2 and 3 unlock.
inline constexpr std::array<int, 3> kRegularEpisodeAffection{3, 6, 10};

// A flyer offered from fromStory on, naming the guest types it attracts.
struct Promotion {
  std::string_view id;
  std::string_view icon;
  // Every row names two ids, each a row of kGuestTypes.
  IdList attracts;
  int fromStory;
  // The grade-1 input to promoPrice; each row is already a whole thousand, so grade 1 returns it
  // unchanged. At grade 5 the global flyer costs 90000 x 3.4 = 306000.
  std::int64_t basePrice;
};

// Ids office, senior, family and global also appear in kThemeDays, but nothing here links the two
// tables and their type lists differ: the family flyer adds couple, and the office flyer adds
// night.
inline const std::array<Promotion, 5> kPromotions{{
    {.id = "school", .icon = "🎒",       .attracts = {"student", "gamer"},     .fromStory = 5,  .basePrice = 60000},
    {.id = "office", .icon = "💼",       .attracts = {"office", "night"},      .fromStory = 5,  .basePrice = 60000},
    {.id = "senior", .icon = "👴",       .attracts = {"grandpa", "regular"},   .fromStory = 5,  .basePrice = 50000},
    {.id = "family", .icon = "👨‍👩‍👧", .attracts = {"family", "couple"},      .fromStory = 7,  .basePrice = 70000},
    {.id = "global", .icon = "✈️",       .attracts = {"foreigner", "tourist"}, .fromStory = 10, .basePrice = 90000},
}};

const Promotion* findPromotion(std::string_view id);
// round(base x (1 + 0.6 x (grade - 1)) / 1000) x 1000
std::int64_t promoPrice(std::int64_t base, int grade);

// One weekday's theme: an id, its icon and the guest-type ids tied to it.
struct ThemeDay {
  std::string_view id;
  std::string_view icon;
  // One or two kGuestTypes ids per day; office appears on two days, the office day and friday.
  IdList types;
};

// Weekday theme days: position (day mod 7) of this list, from story 10 on.
inline const std::array<ThemeDay, 7> kThemeDays{{
    {.id = "global",  .icon = "🌏",       .types = {"foreigner", "tourist"}},
    {.id = "office",  .icon = "💼",       .types = {"office"}},
    {.id = "senior",  .icon = "🧓",       .types = {"grandpa", "regular"}},
    {.id = "couple",  .icon = "💕",       .types = {"couple"}},
    {.id = "student", .icon = "📚",       .types = {"student", "gamer"}},
    {.id = "friday",  .icon = "🍻",       .types = {"office", "night"}},
    {.id = "family",  .icon = "👨‍👩‍👧", .types = {"family"}},
}};

// themeDayFor returns nullptr below this, so story 9 gets no theme day. From story 10 the day
// alone picks the row: day 0 is global, day 5 friday, and day 13 wraps to position 6, family.
inline constexpr int kThemeDayFromStory = 10;
// The theme-day row for a business day and story index, or nullptr before story 10.
const ThemeDay* themeDayFor(int day, int story);

}  // namespace pirel
