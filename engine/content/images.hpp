#pragma once
// Every picture the game shows, by name. The screen addresses a picture as img/<name> and the art lives
// in assets/img/<name>.svg; this one list is what the app, the art tools and the tests agree on, so a
// missing picture fails a test instead of leaving a blank square in the game.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pirel {

// What a picture is drawn as. The kind fixes the view box, so pictures of one kind line up and scale
// alike wherever the screen puts them.
enum class ImageKind : std::uint8_t {
  Icon,        // item, interface and secret icons, centred
  Room,        // room interiors
  Lobby,       // the wide front-desk strip behind the lobby
  Sprite,      // chibi full-body figures: guests, staff, part-timers
  Portrait,    // story busts
  Scene,       // landscape illustrations: ledger cards, landmarks, epilogues, key art
  Emblem,      // league tier badges
  Background,  // full-window backdrops: title, hub, chapter covers
};

struct ViewBox {
  int w;
  int h;
};

ViewBox viewBoxOf(ImageKind kind);
std::string_view kindName(ImageKind kind);

struct ImageName {
  std::string name;
  ImageKind kind;
};

// Every picture name, kind by kind and in table order within a kind, each once.
const std::vector<ImageName>& allImages();
// nullptr for a name the game has no picture for.
const ImageName* findImage(std::string_view name);

// The relative path the screen loads: img/<name>.svg.
std::string imagePath(std::string_view name);

// Patterned names, so no caller spells a prefix by hand.
std::string roomImage(std::string_view room);         // room_<id>, also room_boiler and room_snack
std::string itemImage(std::string_view item);         // it_<id>
std::string guestImage(std::string_view typeOrCeleb); // cu_<guest type or celebrity id>
std::string portraitImage(std::string_view who);      // ch_<speaker or staff id>
std::string spriteImage(std::string_view sprite);     // st_<player, staff id, part-timer role or delivery>
std::string leagueImage(std::string_view tier);       // lg_<tier id>
std::string coverImage(int chapter);                  // cover_<1..4>
std::string endingImage(std::string_view ending);     // end_<solo, coop, renew>
// Ledger card k (1..20). The hidden cards 17 to 19 show their secret's picture and card 20 shares
// card 15's; empty outside 1..20.
std::string cardImage(int card);

}  // namespace pirel
