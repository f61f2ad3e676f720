/*
 * Builds the one list of every picture name with its kind, and turns names into load paths.
 * buildAll walks the catalogue tables and the local name lists through the same patterned-name
 * helpers that callers use, so a listed name and a computed name come out identical. allImages
 * builds that list once, on first use, and findImage searches it. viewBoxOf and kindName map each
 * kind to its view box and its word.
 */
#include "engine/content/images.hpp"

#include <array>

#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"

namespace pirel {

namespace {

// Names the catalogue tables do not hold. Each list is in the order the game shows it.
constexpr std::array<std::string_view, 2> kExtraRooms{"boiler", "snack"};
constexpr std::array<std::string_view, 13> kInterfaceIcons{
    "coin", "heart", "star", "ledger", "truck", "wrench", "vending",
    "trophy", "broom", "flash", "gift", "passport", "party"};
// The secrets with a picture: three hidden ledger cards and the lantern of the card-less ones.
constexpr std::array<std::string_view, 4> kSecretIcons{"ee_cat", "ee_goldegg", "ee_rainbow", "ee_lantern"};
constexpr std::array<std::string_view, 8> kPortraitSpeakers{"yeonhwa", "taesik", "bokhee", "jeongim",
                                                            "sora",    "milo",   "minjae", "player"};
constexpr std::array<std::string_view, 5> kLeagueTiers{"alley", "town", "city", "nation", "world"};
constexpr std::array<std::string_view, 3> kEndings{"solo", "coop", "renew"};
constexpr std::array<std::string_view, 4> kBackgrounds{"title_bg", "eve_bg", "bg_mid", "bg_resort"};
constexpr int kChapters = 4;
// Cards 1..16 have their own picture; 17..20 borrow one (cardImage).
constexpr int kCardsWithOwnImage = 16;
// Highest card number cardImage accepts; anything above it gives an empty name.
constexpr int kLedgerCards = 20;

// Copies the prefix, then appends the id; every patterned-name helper below goes through it.
std::string prefixed(std::string_view prefix, std::string_view id) {
  std::string out(prefix);
  out += id;
  return out;
}

// Appends kind by kind in a fixed order: icons, rooms and the lobby strip, sprites, portraits,
// scenes, emblems, backgrounds. A picture not added here makes findImage return nullptr for it.
std::vector<ImageName> buildAll() {
  std::vector<ImageName> out;
  auto add = [&out](std::string name, ImageKind kind) { out.push_back({std::move(name), kind}); };

  for (const auto& item : kItems) add(itemImage(item.id), ImageKind::Icon);
  for (auto id : kInterfaceIcons) add(itemImage(id), ImageKind::Icon);
  for (auto id : kSecretIcons) add(std::string(id), ImageKind::Icon);

  for (const auto& room : kRooms) add(roomImage(room.id), ImageKind::Room);
  for (auto id : kExtraRooms) add(roomImage(id), ImageKind::Room);
  add("lobby_counter", ImageKind::Lobby);

  for (const auto& type : kGuestTypes) add(guestImage(type.id), ImageKind::Sprite);
  for (const auto& celeb : kCelebrities) add(guestImage(celeb.id), ImageKind::Sprite);
  add(spriteImage("player"), ImageKind::Sprite);
  for (const auto& staff : kStaff) add(spriteImage(staff.id), ImageKind::Sprite);
  for (const auto& role : kAlbaRoles) add(spriteImage(role.id), ImageKind::Sprite);
  add(spriteImage("delivery"), ImageKind::Sprite);

  for (auto who : kPortraitSpeakers) add(portraitImage(who), ImageKind::Portrait);

  // Only cards 1..16 are added as scenes. cardImage maps 17..19 to secret icons already added
  // above, and 20 to card_15, so listing them again would repeat names.
  for (int k = 1; k <= kCardsWithOwnImage; ++k) add(cardImage(k), ImageKind::Scene);
  // Landmark upgrades are named after their own picture.
  for (const auto& up : kUpgrades) {
    if (up.kind == UpgradeKind::Landmark) add(std::string(up.id), ImageKind::Scene);
  }
  for (auto id : kEndings) add(endingImage(id), ImageKind::Scene);
  add("keyart", ImageKind::Scene);

  for (auto tier : kLeagueTiers) add(leagueImage(tier), ImageKind::Emblem);

  for (auto id : kBackgrounds) add(std::string(id), ImageKind::Background);
  for (int ch = 1; ch <= kChapters; ++ch) add(coverImage(ch), ImageKind::Background);
  return out;
}

}  // namespace

ViewBox viewBoxOf(ImageKind kind) {
  switch (kind) {
    case ImageKind::Icon: return {64, 64};
    case ImageKind::Room: return {240, 160};
    case ImageKind::Lobby: return {480, 160};
    case ImageKind::Sprite: return {64, 96};
    case ImageKind::Portrait: return {256, 256};
    case ImageKind::Scene: return {240, 160};
    case ImageKind::Emblem: return {128, 128};
    case ImageKind::Background: return {480, 860};
  }
  // Reached only for a value outside the eight enumerators, such as a cast integer, which gets a
  // zero box.
  return {0, 0};
}

std::string_view kindName(ImageKind kind) {
  switch (kind) {
    case ImageKind::Icon: return "icon";
    case ImageKind::Room: return "room";
    case ImageKind::Lobby: return "lobby";
    case ImageKind::Sprite: return "sprite";
    case ImageKind::Portrait: return "portrait";
    case ImageKind::Scene: return "scene";
    case ImageKind::Emblem: return "emblem";
    case ImageKind::Background: return "background";
  }
  return "";
}

const std::vector<ImageName>& allImages() {
  // A function-local static, so it is built on the first call with initialisation guarded by the
  // language against concurrent first calls. It is kept for the whole run, so the returned
  // reference and the pointers from findImage stay valid.
  static const std::vector<ImageName> all = buildAll();
  return all;
}

// A linear walk over the whole list, one string comparison per picture, returning the first match.
const ImageName* findImage(std::string_view name) {
  for (const auto& image : allImages()) {
    if (image.name == name) return &image;
  }
  return nullptr;
}

// imagePath(roomImage("hot")) gives "img/room_hot.svg"; the name is not checked against allImages.
std::string imagePath(std::string_view name) {
  std::string out = prefixed("img/", name);
  out += ".svg";
  return out;
}

std::string roomImage(std::string_view room) { return prefixed("room_", room); }
std::string itemImage(std::string_view item) { return prefixed("it_", item); }
std::string guestImage(std::string_view typeOrCeleb) { return prefixed("cu_", typeOrCeleb); }
std::string portraitImage(std::string_view who) { return prefixed("ch_", who); }
std::string spriteImage(std::string_view sprite) { return prefixed("st_", sprite); }
std::string leagueImage(std::string_view tier) { return prefixed("lg_", tier); }
// coverImage(3) gives "cover_3"; the chapter number is not range-checked.
std::string coverImage(int chapter) { return prefixed("cover_", std::to_string(chapter)); }
std::string endingImage(std::string_view ending) { return prefixed("end_", ending); }

// cardImage(5) gives "card_5", cardImage(18) gives "ee_goldegg", and 0 or 21 give an empty string.
std::string cardImage(int card) {
  if (card < 1 || card > kLedgerCards) return {};
  switch (card) {
    case 17: return "ee_cat";
    case 18: return "ee_goldegg";
    case 19: return "ee_rainbow";
    case 20: return "card_15";
    default: return prefixed("card_", std::to_string(card));
  }
}

}  // namespace pirel
