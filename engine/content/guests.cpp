/*
 * Lookups and small rules over the guest tables in guests.hpp: id searches through findById, a
 * grade filter over nations, flyer pricing rounded to the thousand, and the weekday theme-day
 * pick.
 */
#include "engine/content/guests.hpp"

#include <cmath>

#include "engine/content/lookup.hpp"

namespace pirel {

const GuestType* findGuestType(std::string_view id) { return findById(kGuestTypes, id); }
const Nation* findNation(std::string_view id) { return findById(kNations, id); }
const Tour* findTour(std::string_view id) { return findById(kTours, id); }
const Celebrity* findCelebrity(std::string_view id) { return findById(kCelebrities, id); }
const Regular* findRegular(std::string_view id) { return findById(kRegulars, id); }
const Promotion* findPromotion(std::string_view id) { return findById(kPromotions, id); }

std::vector<const Nation*> nationsForGrade(int grade) {
  std::vector<const Nation*> out;
  for (const auto& n : kNations) {
    if (n.minGrade <= grade) out.push_back(&n);
  }
  return out;
}

bool isPhotoSpotRoom(std::string_view room) { return contains(kPhotoSpotRooms, room); }

std::int64_t promoPrice(std::int64_t base, int grade) {
  // Grade 1 leaves base unchanged and each grade above adds 60 percent of it. Example: base 60000
  // at grade 3 gives 60000 x 2.2 / 1000 = 132, floor(132.5) = 132, so 132000.
  const double raw = static_cast<double>(base) * (1 + 0.6 * (grade - 1)) / 1000.0;
  // Adding 0.5 before floor rounds halves upward, to the nearest thousand won.
  return static_cast<std::int64_t>(std::floor(raw + 0.5)) * 1000;
}

const ThemeDay* themeDayFor(int day, int story) {
  if (story < kThemeDayFromStory) return nullptr;
  // The double modulo keeps negative days inside 0 to 6: day -1 gives ((-1 % 7) + 7) % 7 = 6, the
  // family row.
  const int pos = ((day % 7) + 7) % 7;
  return &kThemeDays[static_cast<std::size_t>(pos)];
}

}  // namespace pirel
