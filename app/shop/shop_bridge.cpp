/*
 * Serves the between-days shop to QML. Read-only builders turn the current save into maps of
 * sections and rows: facilities, a room's style, a decoration slot, the snack bar, staff, perks,
 * outfits and capsules. Operations turn a row's order map back into an engine call that runs
 * through purchaseDoor. Each row starts from row() with every field neutral and is filled in by
 * note, tag and button. The button carries an order map that the screen hands back to buy().
 * Builders return an empty map when no save is loaded. moneyOnly keeps a row tappable when money
 * is the only obstacle, so the engine's refusal reaches the player.
 */
#include "app/shop/shop_bridge.hpp"

#include <cmath>

#include <QDate>
#include <QQmlEngine>
#include <QRandomGenerator>

#include "app/bridge/game_bridge.hpp"
#include "app/host/host.hpp"
#include "app/shop/purchase_door.hpp"
// The day's room state has a field named `slots`, which Qt defines as a keyword macro; this source
// declares no Qt slots.
#undef slots
#include "engine/content/goods.hpp"
#include "engine/content/lookup.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"
#include "engine/day/calendar.hpp"
#include "engine/evening/capsules.hpp"
#include "engine/evening/prep.hpp"
#include "engine/evening/shop_order.hpp"
#include "engine/evening/staff_mgmt.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"

namespace pirel::app {

namespace {

// Uses data and size rather than a terminating null, so a view into the middle of a longer string
// is copied exactly.
QString q(std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); }
std::string s(std::string_view v) { return std::string(v); }

// The device's local calendar date; the coming day's tags are computed from it.
LocalDate today() {
  const QDate d = QDate::currentDate();
  return {.year = d.year(), .month = d.month(), .day = d.day()};
}

// The coming day's season tags: what the snack bar may sell for it.
std::vector<std::string> comingTags(const GameSave& save) {
  // The weather comes from the engine's preview of the plan for that date. snackBar and buy both
  // call this, so the tags that decide which items are listed are the same ones the purchase is
  // checked against.
  const LocalDate date = today();
  return seasonTags(previewPlan(save, date).weather, date);
}

// The map a button carries and buy() reads back. An empty id or room and a slot of -1 mean the
// field does not apply; buy uses -1 as its own default for a missing slot.
QVariantMap order(const char* what, std::string_view id = {}, std::string_view room = {}, int slot = -1) {
  return {{QStringLiteral("what"), QString::fromLatin1(what)},
          {QStringLiteral("id"), q(id)},
          {QStringLiteral("room"), q(room)},
          {QStringLiteral("slot"), slot}};
}

// Every key a sheet reads is present with a neutral value, so QML never meets a missing field. A
// row is disabled with no button until button() fills it in.
QVariantMap row(std::string_view id, const QString& img, const QString& title, const QString& caption) {
  return {{QStringLiteral("id"), q(id)},
          {QStringLiteral("img"), img},
          {QStringLiteral("icon"), QString()},
          {QStringLiteral("title"), title},
          {QStringLiteral("caption"), caption},
          {QStringLiteral("tags"), QString()},
          {QStringLiteral("btn"), QString()},
          {QStringLiteral("enabled"), false},
          {QStringLiteral("variant"), QStringLiteral("primary")},
          {QStringLiteral("note"), QString()}};
}

void note(QVariantMap& r, const QString& text) { r[QStringLiteral("note")] = text; }
// Builds a space-separated list: "" plus "locked" gives "locked", and adding "short" then gives
// "locked short".
void tag(QVariantMap& r, const QString& t) {
  const QString old = r.value(QStringLiteral("tags")).toString();
  r[QStringLiteral("tags")] = old.isEmpty() ? t : old + QLatin1Char(' ') + t;
}
// Label, enabled state and order are set together, so a row with a button always carries the order
// it sends.
void button(QVariantMap& r, const QString& label, bool enabled, const QVariantMap& ord) {
  r[QStringLiteral("btn")] = label;
  r[QStringLiteral("enabled")] = enabled;
  r[QStringLiteral("order")] = ord;
}

QVariantMap section(const QString& heading, const QString& tags, const QVariantList& rows) {
  return {{QStringLiteral("heading"), heading}, {QStringLiteral("tags"), tags}, {QStringLiteral("rows"), rows}};
}

// The picture of an ordinary upgrade's row.
QString upgradeImage(std::string_view id) {
  // A linear search over a fixed table; any id not listed falls back to the star picture below.
  static const std::pair<std::string_view, const char*> images[] = {
      {"boiler", "room_boiler"}, {"mop", "it_broom"},     {"fridge", "room_snack"}, {"soup", "it_soup"},
      {"ramen", "it_ramen"},     {"sign", "cu_tourist"},  {"locker", "it_ledger"},  {"vending", "it_vending"},
      {"clock", "it_star"},      {"plants", "room_outdoor"}, {"lamps", "ee_lantern"}, {"mural", "keyart"}};
  for (const auto& [u, img] : images) {
    if (u == id) return QString::fromLatin1(img);
  }
  return QStringLiteral("it_star");
}

// True when the offer would go through, or when the only refusal is a lack of money; any other
// reason means the row is locked.
bool moneyOnly(const Offer& o) { return o.check.ok || o.check.reason == kNotEnoughMoney; }

}  // namespace

// draw yields a uniform double in [0, 1) from Qt's global generator; placeOrder and the capsule
// draw take it as their source of chance.
ShopBridge::ShopBridge(Host& host, QObject* parent)
    : QObject(parent), draw([] { return QRandomGenerator::global()->generateDouble(); }), host_(host) {}

// The engine arguments are ignored; the bridge is bound to whatever Host::current() returns.
ShopBridge* ShopBridge::create(QQmlEngine*, QJSEngine*) { return new ShopBridge(*Host::current()); }

// A pointer into the host's optional record, or null when no game is loaded; every builder and the
// operations check it first.
GameSave* ShopBridge::save() const { return host_.app.save ? &*host_.app.save : nullptr; }

// A part-timer role's description; the scrubber's names the fee of the room it runs, as the program
// writes money.
QString ShopBridge::albaDescription(std::string_view role) const {
  // Keeps the fee of the last room in kRooms whose needs match the role; a role that no room needs
  // shows a fee of 0.
  double fee = 0;
  for (const Room& rm : kRooms) {
    if (rm.needs == role) fee = rm.fee;
  }
  return tx("alba." + std::string(role) + ".d", {{"m", money(fee).toStdString()}});
}

QString ShopBridge::tx(const std::string& key, const TextParams& params) const {
  return QString::fromStdString(lookupText(host_.texts, key, params));
}

QString ShopBridge::money(double amount) const { return QString::fromStdString(moneyText(host_.texts, amount)); }

// For example, a key's text followed by " · " and the formatted price.
QString ShopBridge::priced(const std::string& key, double price) const { return tx(key) + QStringLiteral(" · ") + money(price); }

QString ShopBridge::unlockAt(int n) const { return tx("room.unlockAt", {{"n", double(n)}}); }

// A buy button while only money can stand in the way (a short purse still taps, and is told); the
// lock with its reason otherwise.
QVariantMap ShopBridge::offerRow(QVariantMap r, const Offer& offer, const QString& label, const QVariantMap& ord) const {
  // A short purse still gets an enabled button with the price; the "short" tag lets the sheet
  // style it, and the engine refuses the tap with its reason.
  if (moneyOnly(offer)) {
    button(r, label + QStringLiteral(" · ") + money(double(offer.price)), true, ord);
    if (!offer.check.ok) tag(r, QStringLiteral("short"));
  } else {
    note(r, QStringLiteral("🔒"));
    tag(r, QStringLiteral("locked"));
  }
  return r;
}

// The current theme is checked first because its refusal reason is not money, and it must read as
// current rather than locked. Any other non-money refusal puts the unlock level in the caption.
QVariantMap ShopBridge::lookRow(QVariantMap r, const Offer& o, const QString& label, const QVariantMap& ord) const {
  if (o.check.reason == "theme.current") {
    note(r, tx("theme.current"));
    tag(r, QStringLiteral("current"));
    return r;
  }
  if (!moneyOnly(o)) {
    r[QStringLiteral("caption")] = unlockAt(o.n);
    note(r, QStringLiteral("🔒"));
    tag(r, QStringLiteral("locked"));
    return r;
  }
  return offerRow(r, o, label, ord);
}

// ---- facilities ---------------------------------------------------------------------------------

QVariantMap ShopBridge::facilities() const {
  const GameSave* sv = save();
  if (!sv) return {};
  const GameSave& g = *sv;
  QVariantList sections;

  // The floors are fixed at 1 to 4; a room on any other floor is never listed.
  for (int floor = 1; floor <= 4; ++floor) {
    QVariantList rows;
    for (const Room& rm : kRooms) {
      if (rm.floor != floor) continue;
      const int level = roomLevel(g, rm.id);
      const Offer offer = roomOffer(g, rm.id);
      const auto theme = g.themes.find(s(rm.id));
      // A stored theme id that findTheme does not know gives null, so the title gets no theme name
      // and the style icon falls back.
      const Theme* th = theme == g.themes.end() ? nullptr : findTheme(theme->second);
      QString title = tx("room." + s(rm.id));
      if (th && level > 0) title += QStringLiteral(" · ") + tx("theme." + s(th->id));
      QVariantMap r = row(rm.id, QStringLiteral("room_") + q(rm.id), title, {});
      tag(r, QStringLiteral("r-") + q(rm.id));
      if (level == 0) {
        tag(r, QStringLiteral("locked"));
        // Three states for a closed room: locked by grade, locked for another reason with the
        // unlock level or choice text, or buyable with its ideal range, fee and needed role.
        if (offer.check.reason == kLockedByGrade) {
          r[QStringLiteral("caption")] = tx("room.needGrade", {{"g", tx("grade." + std::to_string(offer.n)).toStdString()}});
          note(r, QStringLiteral("🔒"));
        } else if (!moneyOnly(offer)) {
          r[QStringLiteral("caption")] = offer.check.reason == "room.unlockChoice" ? tx("room.unlockChoice") : unlockAt(offer.n);
          note(r, QStringLiteral("🔒"));
        } else {
          QString cap = tx("room.ideal", {{"a", double(rm.lo)}, {"b", double(rm.hi)}});
          if (rm.fee > 0) cap += QStringLiteral(" · ") + tx("room.fee", {{"p", money(rm.fee).toStdString()}});
          if (!rm.needs.empty()) cap += QStringLiteral(" · ") + tx("room.needs", {{"r", tx("alba." + s(rm.needs)).toStdString()}});
          r[QStringLiteral("caption")] = cap;
          // offerRow may add "short"; the "locked" tag set above is then stripped. It always
          // follows the "r-" tag, so it carries a leading space: "r-salt locked short" becomes
          // "r-salt short", and then "buyable" is appended.
          r = offerRow(r, offer, tx("ui.unlock"), order("room", rm.id));
          r[QStringLiteral("tags")] = r.value(QStringLiteral("tags")).toString().remove(QStringLiteral(" locked"));
          tag(r, QStringLiteral("buyable"));
        }
      } else {
        // Two classes in one call, for example "open lv-2".
        tag(r, QStringLiteral("open lv-") + QString::number(level));
        const QString lv = tx("room.level", {{"n", double(level)}});
        // A room at its top level shows only the max note, with no button.
        if (offer.check.reason == kAtMax) {
          r[QStringLiteral("caption")] = lv;
          note(r, tx("ui.max"));
          tag(r, QStringLiteral("max"));
        } else {
          r[QStringLiteral("caption")] = lv + QStringLiteral(" · ") + tx("up.capacity");
          r = offerRow(r, offer, tx("ui.upgrade"), order("room", rm.id));
        }
        // Only open rooms get the style entry, which opens roomStyle; without a theme a generic
        // palette icon is shown.
        r[QStringLiteral("style")] = QVariantMap{{QStringLiteral("icon"), th ? q(th->icon) : QStringLiteral("🎨")},
                                                 {QStringLiteral("label"), tx("theme.title")}};
      }
      rows.append(r);
    }
    sections.append(section(tx("room.floor" + std::to_string(floor)), QStringLiteral("floor f-") + QString::number(floor), rows));
  }

  // Ordinary upgrades, then the investment.
  QVariantList ups;
  for (const Upgrade& u : kUpgrades) {
    // Only facility and decor upgrades belong here; research and landmarks are listed by oneOff
    // below.
    if (u.kind != UpgradeKind::Facility && u.kind != UpgradeKind::Decor) continue;
    const UpgradeOffer o = upgradeOffer(g, u.id);
    if (!o.listed) continue;
    // The name tells the level a purchase brings; at the top there is none, so it names the level held.
    const bool atMax = o.offer.check.reason == kAtMax;
    QVariantMap r = row(u.id, upgradeImage(u.id), tx("up." + s(u.id), {{"n", double(atMax ? o.level : o.level + 1)}}),
                        o.level > 0 ? tx("room.level", {{"n", double(o.level)}}) : QString());
    tag(r, QStringLiteral("u-") + q(u.id));
    if (atMax) {
      note(r, tx("ui.max"));
      tag(r, QStringLiteral("max"));
    } else if (o.offer.price == 0 && moneyOnly(o.offer)) {
      button(r, tx("ui.claim"), true, order("upgrade", u.id));
    } else {
      r = offerRow(r, o.offer, tx("ui.buy"), order("upgrade", u.id));
    }
    if (u.kind == UpgradeKind::Decor) r[QStringLiteral("variant")] = QStringLiteral("ghost");
    ups.append(r);
  }
  const UpgradeOffer inv = investOffer(g);
  if (inv.listed) {
    // The caption's numbers grow with the level held: at level 2, c is 6 and p is 4.
    QVariantMap r = row("invest", QStringLiteral("it_coin"), tx("up.invest", {{"n", double(inv.level + 1)}}),
                        tx("up.investDesc", {{"c", double(3 * inv.level)}, {"p", double(2 * inv.level)}}));
    tag(r, QStringLiteral("u-invest"));
    // At the top the investment row shows only the max note, with no "max" tag.
    if (inv.offer.check.reason == kAtMax) note(r, tx("ui.max"));
    else r = offerRow(r, inv.offer, tx("ui.buy"), order("invest"));
    ups.append(r);
  }
  sections.append(section(tx("eve.facilities") + QStringLiteral(" +"), QStringLiteral("upgrades"), ups));
  // A heading-only section with no rows; the decor score is part of its text.
  sections.append(section(tx("eve.decor") + QStringLiteral(" +") + QString::number(decorScore(g)), QStringLiteral("decor-line"), {}));

  // The lab and the landmarks: one purchase each, kept for good.
  const auto oneOff = [&](UpgradeKind kind, const char* label) {
    QVariantList rows;
    int owned = 0;
    for (const Upgrade& u : kUpgrades) {
      if (u.kind != kind) continue;
      const UpgradeOffer o = upgradeOffer(g, u.id);
      QVariantMap r = row(u.id, kind == UpgradeKind::Landmark ? q(u.id) : QString(), tx("up." + s(u.id) + ".t"), tx("up." + s(u.id)));
      r[QStringLiteral("icon")] = q(u.icon);
      tag(r, QStringLiteral("u-") + q(u.id));
      if (o.level > 0) {
        ++owned;
        note(r, QStringLiteral("✓"));
        tag(r, QStringLiteral("owned"));
      } else if (!moneyOnly(o.offer)) {
        // A locked one-off keeps a disabled button that carries the unlock level, instead of a
        // lock note.
        button(r, unlockAt(o.offer.n), false, order("upgrade", u.id));
        tag(r, QStringLiteral("locked"));
      } else {
        r = offerRow(r, o.offer, tx(label), order("upgrade", u.id));
      }
      // Landmark rows use their id as the picture name, set in row() above.
      if (kind == UpgradeKind::Landmark) r[QStringLiteral("landmark")] = true;
      rows.append(r);
    }
    return std::pair{rows, owned};
  };
  const auto [lab, labOwned] = oneOff(UpgradeKind::Research, "lab.research");
  sections.append(section(QStringLiteral("🔬 ") + tx("lab.title") + QStringLiteral(" (%1/%2)").arg(labOwned).arg(lab.size()),
                          QStringLiteral("lab"), lab));
  // Landmarks are listed only once the story reaches kLandmarkListStory; the lab is always listed.
  if (g.story >= kLandmarkListStory) {
    const auto [lms, built] = oneOff(UpgradeKind::Landmark, "lm.build");
    sections.append(section(QStringLiteral("🏙️ ") + tx("lm.title") + QStringLiteral(" (%1/%2)").arg(built).arg(lms.size()),
                            QStringLiteral("landmarks"), lms));
  }
  // Money is passed as a double because the values go to QML as QVariant.
  return {{QStringLiteral("money"), double(g.money)}, {QStringLiteral("sections"), sections}};
}

QVariantMap ShopBridge::roomStyle(const QString& roomId) const {
  const GameSave* sv = save();
  const std::string room = roomId.toStdString();
  // An unknown room id or a missing save gives an empty map.
  if (!sv || !findRoom(room)) return {};
  const GameSave& g = *sv;
  QVariantList themes;
  for (const Theme& t : kThemes) {
    const Offer o = themeOffer(g, room, t.id);
    QVariantMap r = row(t.id, {}, tx("theme." + s(t.id)), tx("theme." + s(t.id) + ".d"));
    r[QStringLiteral("icon")] = q(t.icon);
    tag(r, QStringLiteral("th-") + q(t.id));
    themes.append(lookRow(r, o, tx("ui.buy"), order("theme", t.id, room)));
  }
  QVariantList slots;
  // Every slot from 0 to kDecoSlots - 1 is listed. An empty slot, or a held id that findDecoration
  // does not know, shows the placeholder.
  for (int k = 0; k < kDecoSlots; ++k) {
    const auto at = decorationAt(g, room, k);
    const Decoration* d = at ? findDecoration(*at) : nullptr;
    slots.append(QVariantMap{{QStringLiteral("slot"), k},
                             {QStringLiteral("id"), d ? q(d->id) : QString()},
                             {QStringLiteral("icon"), d ? q(d->icon) : QStringLiteral("＋")},
                             {QStringLiteral("name"), d ? tx("deco." + s(d->id)) : tx("deco.empty")}});
  }
  return {{QStringLiteral("room"), roomId},
          {QStringLiteral("name"), tx("room." + room)},
          {QStringLiteral("sub"), tx("room." + room) + QStringLiteral(" · ") + tx("theme.effect")},
          {QStringLiteral("themes"), themes},
          {QStringLiteral("slots"), slots}};
}

QVariantMap ShopBridge::decoSlot(const QString& roomId, int slot) const {
  const GameSave* sv = save();
  const std::string room = roomId.toStdString();
  // The slot is range-checked before any engine call uses it.
  if (!sv || !findRoom(room) || slot < 0 || slot >= kDecoSlots) return {};
  const GameSave& g = *sv;
  QVariantList rows;
  for (const Decoration& d : kDecorations) {
    const Offer o = decorationOffer(g, room, slot, d.id);
    // The mood shown as a rounded percentage: 0.15 becomes 15.
    QVariantMap r = row(d.id, {}, tx("deco." + s(d.id)), tx("deco.mood", {{"n", std::round(d.mood * 100)}}));
    r[QStringLiteral("icon")] = q(d.icon);
    tag(r, QStringLiteral("d-") + q(d.id));
    rows.append(lookRow(r, o, tx("deco.place"), order("deco", d.id, room, slot)));
  }
  return {{QStringLiteral("room"), roomId},
          {QStringLiteral("slot"), slot},
          {QStringLiteral("title"), tx("room." + room) + QStringLiteral(" · ") + tx("deco.slot", {{"n", double(slot + 1)}})},
          {QStringLiteral("held"), decorationAt(g, room, slot).has_value()},
          {QStringLiteral("rows"), rows}};
}

// ---- snack bar ------------------------------------------------------------------------------------

QVariantMap ShopBridge::snackBar() const {
  const GameSave* sv = save();
  if (!sv) return {};
  const GameSave& g = *sv;
  // Computed once, so every availability and pack check on this sheet uses the same day.
  const std::vector<std::string> tags = comingTags(g);
  const int cap = stockCap(g);
  QVariantMap out{{QStringLiteral("money"), double(g.money)}};

  // The restock line appears only when some item is low; its text depends on whether the money
  // covers the full restock.
  if (!lowStockItems(g, tags).empty()) {
    const std::int64_t full = fullRestockCost(g, tags);
    out[QStringLiteral("restock")] = tx(g.money >= full ? "prep.restock" : "prep.restockPart", {{"c", money(double(full)).toStdString()}});
  }

  QVariantList selling, menu, season;
  for (const Item& it : kItems) {
    const std::string id(it.id);
    const QString price = tx("item.price", {{"p", money(it.price).toStdString()}});
    // One item can land in several lists: selling when available, menu while an undeveloped menu
    // item, and season for every seasonal item.
    if (itemAvailable(g, id, tags)) {
      QString cap2 = tx("item.stock", {{"n", double(stockOf(g, id))}}) + QStringLiteral(" / ") + QString::number(cap);
      if (it.price > 0) cap2 += QStringLiteral(" · ") + price;
      QVariantMap r = row(it.id, QStringLiteral("it_") + q(it.id), tx("item." + id), cap2);
      tag(r, QStringLiteral("i-") + q(it.id));
      if (it.avail == ItemAvail::Season) tag(r, QStringLiteral("season"));
      const Offer o = packOffer(g, id, tags);
      const QString label = tx("item.buyPack", {{"n", double(it.pack)}}) + QStringLiteral(" · ") + money(it.packCost);
      // An item at its stock cap is refused for a reason other than money, so its button is
      // disabled and the row is tagged "full".
      button(r, label, moneyOnly(o), order("pack", it.id));
      if (o.check.reason == kAtMax) tag(r, QStringLiteral("full"));
      selling.append(r);
    }
    // Only menu items whose development level is still 0 are offered for development.
    if (it.avail == ItemAvail::Menu && upLevel(g, menuKey(id)) == 0) {
      const Offer o = menuOffer(g, id);
      QVariantMap r = row(it.id, QStringLiteral("it_") + q(it.id), tx("item." + id), price);
      tag(r, QStringLiteral("i-") + q(it.id));
      if (moneyOnly(o)) {
        r = offerRow(r, o, tx("snack.dev"), order("menu", it.id));
      } else {
        r[QStringLiteral("caption")] = unlockAt(o.n);
        note(r, QStringLiteral("🔒"));
        tag(r, QStringLiteral("locked"));
      }
      menu.append(r);
    }
    if (it.avail == ItemAvail::Season) {
      // In season when the coming day's tags contain the item's key; otherwise the row is tagged
      // locked and notes the season it needs.
      const bool on = contains(tags, it.key);
      const QString label = tx("seasonTag." + s(it.key));
      QVariantMap r = row(it.id, QStringLiteral("it_") + q(it.id), tx("item." + id), label + QStringLiteral(" · ") + price);
      tag(r, QStringLiteral("i-") + q(it.id) + (on ? QStringLiteral(" season") : QStringLiteral(" locked")));
      note(r, on ? tx("snack.inSeason") : label);
      if (on) r[QStringLiteral("noteOn")] = true;
      season.append(r);
    }
  }

  QVariantList sups;
  for (const Supplier& sp : kSuppliers) {
    const Offer o = supplierOffer(g, sp.id);
    const bool open = g.story >= sp.fromStory;
    QVariantMap r = row(sp.id, QStringLiteral("it_truck"), tx("sup." + s(sp.id)) + QStringLiteral(" · ") + tx("sup." + s(sp.id) + ".d"),
                        open ? tx("sup.daily", {{"w", money(sp.dailyFee).toStdString()}, {"s", double(sp.every)}, {"n", double(sp.units)}})
                             : unlockAt(sp.fromStory + 1));
    tag(r, QStringLiteral("s-") + q(sp.id));
    // A supplier already under contract shows a note and no button.
    if (o.check.reason == "sup.signed") {
      note(r, tx("sup.signed"));
      tag(r, QStringLiteral("signed"));
    } else {
      r = offerRow(r, o, tx("sup.contract"), order("supplier", sp.id));
    }
    sups.append(r);
  }

  out[QStringLiteral("selling")] = selling;
  out[QStringLiteral("suppliers")] = sups;
  out[QStringLiteral("menu")] = menu;
  out[QStringLiteral("season")] = season;
  return out;
}

// ---- staff ----------------------------------------------------------------------------------------

QVariantMap ShopBridge::staffSheet() const {
  const GameSave* sv = save();
  if (!sv) return {};
  const GameSave& g = *sv;
  const DinnerRow d = dinnerRow(g);
  QVariantMap dinner = row("dinner", QStringLiteral("it_party"), tx("party.title"), tx(d.caption, {{"n", double(d.wait)}}));
  tag(dinner, QStringLiteral("dinner"));
  // Once the dinner is held today its button stays disabled; otherwise its enabled state is the
  // engine's allowed flag.
  if (d.today) {
    button(dinner, tx("party.done"), false, order("dinner"));
    tag(dinner, QStringLiteral("done"));
  } else {
    button(dinner, priced("party.go", double(d.price)), d.allowed, order("dinner"));
  }

  const int places = albaPlaces(g);
  QVariantList hired;
  // The row's index is the position in g.alba at the time the sheet was built, and dismiss acts on
  // that same position.
  for (std::size_t i = 0; i < g.alba.size(); ++i) {
    const Alba& a = g.alba[i];
    const AlbaRole* role = findAlbaRole(a.role);
    QVariantMap r = row(a.role, QStringLiteral("st_") + q(a.role), tx("alba." + a.role) + QStringLiteral(" · Lv.") + QString::number(albaLevel(a.xp)),
                        albaDescription(a.role) + QLatin1Char('\n') + tx("staff.wage", {{"m", money(role ? role->wage : 0).toStdString()}}));
    tag(r, QStringLiteral("a-") + q(a.role));
    r[QStringLiteral("index")] = static_cast<int>(i);
    // The fire button carries an empty order; the screen fires through dismiss with the row's
    // index, not through buy.
    button(r, tx("alba.fire"), true, {});
    r[QStringLiteral("variant")] = QStringLiteral("plain");
    hired.append(r);
  }
  QVariantList roles;
  for (const AlbaRole& ar : kAlbaRoles) {
    const Offer o = hireOffer(g, ar.id);
    const bool open = g.story >= ar.fromStory;
    QVariantMap r = row(ar.id, QStringLiteral("st_") + q(ar.id), tx("alba." + s(ar.id)),
                        (open ? albaDescription(ar.id) : unlockAt(ar.fromStory + 1)) + QLatin1Char('\n') +
                            tx("staff.wage", {{"m", money(ar.wage).toStdString()}}));
    tag(r, QStringLiteral("a-") + q(ar.id));
    if (!open) tag(r, QStringLiteral("locked"));
    button(r, priced("alba.hire", double(ar.hireCost)), moneyOnly(o), order("hire", ar.id));
    // "short" is added only when money alone stands in the way.
    if (!o.check.ok && o.check.reason == kNotEnoughMoney) tag(r, QStringLiteral("short"));
    roles.append(r);
  }
  return {{QStringLiteral("dinner"), dinner},
          {QStringLiteral("albaTitle"), tx("alba.title") + QStringLiteral(" (%1/%2)").arg(g.alba.size()).arg(places)},
          {QStringLiteral("hired"), hired},
          {QStringLiteral("roles"), roles},
          {QStringLiteral("full"), static_cast<int>(g.alba.size()) >= places}};
}

QVariantMap ShopBridge::perkChoice(const QString& staffId) const {
  const GameSave* sv = save();
  const std::string staff = staffId.toStdString();
  if (!sv || !findStaff(staff)) return {};
  // The perk level waiting to be chosen decides which options perkOptions offers.
  const int level = pendingPerkLevel(*sv, staff);
  QVariantList options;
  for (const Perk* p : perkOptions(staff, level)) {
    options.append(QVariantMap{{QStringLiteral("id"), q(p->id)},
                               {QStringLiteral("icon"), q(p->icon)},
                               {QStringLiteral("name"), tx("perk." + s(p->id))},
                               {QStringLiteral("desc"), tx("perk." + s(p->id) + ".d")}});
  }
  return {{QStringLiteral("staff"), staffId},
          {QStringLiteral("level"), level},
          {QStringLiteral("title"), tx("perk.title", {{"n", tx("name." + staff).toStdString()}, {"lv", double(level)}})},
          {QStringLiteral("options"), options}};
}

QVariantMap ShopBridge::outfits(const QString& staffId) const {
  const GameSave* sv = save();
  const std::string staff = staffId.toStdString();
  if (!sv || !findStaff(staff)) return {};
  const GameSave& g = *sv;
  const auto worn = g.wear.find(staff);
  // A staff member with no wear entry counts as wearing "basic".
  const std::string wearing = worn == g.wear.end() ? "basic" : worn->second;
  QVariantList rows;
  for (const Outfit& o : kOutfits) {
    const bool open = g.story >= o.fromStory;
    QVariantMap r = row(o.id, {}, tx("of." + s(o.id)), open ? tx("of." + s(o.id) + ".d") : unlockAt(o.fromStory + 1));
    r[QStringLiteral("icon")] = q(o.icon);
    tag(r, QStringLiteral("o-") + q(o.id));
    if (!open) tag(r, QStringLiteral("locked"));
    // Three states: worn shows a note, owned gets a wear button that goes through wear(), and
    // anything else is bought.
    if (wearing == o.id) {
      note(r, tx("of.wearing"));
      tag(r, QStringLiteral("wearing"));
    } else if (contains(g.outfits, o.id)) {
      button(r, tx("of.wear"), true, {});
      r[QStringLiteral("variant")] = QStringLiteral("teal");
      r[QStringLiteral("wear")] = true;
      tag(r, QStringLiteral("owned"));
    } else {
      QVariantMap ord = order("outfit", o.id);
      // The staff id is added to the order so that buy fills ShopOrder.staff.
      ord[QStringLiteral("staff")] = staffId;
      r = offerRow(r, outfitOffer(g, o.id), tx("ui.buy"), ord);
    }
    rows.append(r);
  }
  return {{QStringLiteral("staff"), staffId},
          {QStringLiteral("money"), double(g.money)},
          {QStringLiteral("sub"), tx("of.sub", {{"n", tx("name." + staff).toStdString()}})},
          {QStringLiteral("rows"), rows}};
}

// ---- capsules -------------------------------------------------------------------------------------

QVariantMap ShopBridge::capsuleMachine() const {
  const GameSave* sv = save();
  if (!sv) return {};
  const GameSave& g = *sv;
  const int owned = souvenirsOwned(g);
  QVariantList grid;
  for (const Capsule& c : kCapsules) {
    const auto it = g.caps.find(s(c.id));
    // A capsule never drawn shows a "?" icon and a hidden hint.
    const int n = it == g.caps.end() ? 0 : it->second;
    grid.append(QVariantMap{{QStringLiteral("id"), q(c.id)},
                            {QStringLiteral("icon"), n > 0 ? q(c.icon) : QStringLiteral("?")},
                            {QStringLiteral("count"), n},
                            {QStringLiteral("hint"), n > 0 ? tx("cap." + s(c.id)) : QStringLiteral("???")}});
  }
  const std::int64_t price = capsuleCost(gradeOf(g));
  return {{QStringLiteral("money"), double(g.money)},
          {QStringLiteral("desc"), tx("cap.d", {{"n", double(owned)}, {"m", double(kCapsules.size())}, {"b", double(owned / 2)}})},
          {QStringLiteral("pull"), priced("cap.pull", double(price))},
          {QStringLiteral("grid"), grid},
          {QStringLiteral("odds"), tx("cap.odds")}};
}

// ---- operations -----------------------------------------------------------------------------------

QVariantMap ShopBridge::buy(const QVariantMap& ord) {
  // Missing keys become empty strings, and a missing slot becomes -1.
  ShopOrder o;
  o.what = ord.value(QStringLiteral("what")).toString().toStdString();
  o.id = ord.value(QStringLiteral("id")).toString().toStdString();
  o.room = ord.value(QStringLiteral("room")).toString().toStdString();
  o.staff = ord.value(QStringLiteral("staff")).toString().toStdString();
  o.slot = ord.value(QStringLiteral("slot"), -1).toInt();
  // Capsule pulls skip placeOrder and go to drawCapsule, whose answer carries the draw's details.
  if (o.what == "capsule") return drawCapsule();
  const GameSave* sv = save();
  // The tags are taken before the door; without a save they are empty, and purchaseDoor refuses
  // silently anyway.
  const std::vector<std::string> tags = sv ? comingTags(*sv) : std::vector<std::string>{};
  // purchaseDoor runs the operation within this call, so capturing the order and the tags by
  // reference is enough.
  return purchaseDoor(host_, [&](GameSave& g, PurchaseGuard& guard, double now) {
    return placeOrder(g, guard, now, o, tags, draw).result;
  });
}

QVariantMap ShopBridge::removeDeco(const QString& room, int slot) {
  // These operations ignore the guard and the clock that the door passes in.
  return purchaseDoor(host_, [&](GameSave& g, PurchaseGuard&, double) { return removeDecoration(g, room.toStdString(), slot); });
}

QVariantMap ShopBridge::wear(const QString& staff, const QString& outfit) {
  return purchaseDoor(host_, [&](GameSave& g, PurchaseGuard&, double) { return wearOutfit(g, staff.toStdString(), outfit.toStdString()); });
}

QVariantMap ShopBridge::dismiss(int index) {
  // A negative index is refused before the size_t cast, which would otherwise turn it into a huge
  // position.
  if (index < 0) return opAnswer(OpResult::refused(""));
  return purchaseDoor(host_, [&](GameSave& g, PurchaseGuard&, double) { return dismissAlba(g, static_cast<std::size_t>(index)); });
}

QVariantMap ShopBridge::drawCapsule() {
  // The draw's details are captured by reference so they can be read once the door has answered.
  CapsuleDraw d;
  QVariantMap out = purchaseDoor(host_, [&](GameSave& g, PurchaseGuard&, double) {
    d = pirel::drawCapsule(g, draw);
    return d.result;
  });
  // out already holds ok and reason; the capsule fields are added only when the draw went through.
  if (!d.result) return out;
  const Capsule* c = findCapsule(d.id);
  out[QStringLiteral("id")] = q(d.id);
  out[QStringLiteral("icon")] = c ? q(c->icon) : QString();
  out[QStringLiteral("rarity")] = d.rarity;
  out[QStringLiteral("isNew")] = d.isNew;
  out[QStringLiteral("refund")] = double(d.refund);
  out[QStringLiteral("name")] = tx("cap." + s(d.id));
  // For example, rarity 2 reads the "cap.r2" text.
  out[QStringLiteral("rarityName")] = tx("cap.r" + std::to_string(d.rarity));
  return out;
}

bool ShopBridge::stage(const QString& what) {
  // Only "mid" is known; any other name changes nothing and returns false.
  if (what != QLatin1String("mid")) return false;
  // Replaces the whole current record with a fixed mid-game state. This method only emits
  // saveChanged and does not call saveGame.
  GameSave g = newGameSave(lookupText(host_.texts, "ui.nameDefault"), host_.texts.code, wallClockMs());
  g.story = 14;
  g.day = 40;
  g.seenTut = true;
  g.trust = 2700;
  g.money = 4'800'000;
  g.staffXp = {{"taesik", 60}, {"bokhee", 22}, {"sora", 9}};
  g.perks = {"tk_keeper"};
  g.outfits = {"basic", "sports", "hanbok"};
  g.wear["bokhee"] = "hanbok";
  g.fatigue = {{"taesik", 64}, {"bokhee", 35}, {"sora", 20}};
  g.partyDay = g.day - 1;
  g.alba = {{"cleaner", 30}, {"server", 4}};
  g.suppliers = {"mart"};
  g.roomLv["salt"] = 2;
  g.roomLv["massage"] = 1;
  g.themes["hot"] = "hanok";
  g.decos["hot"] = {"lantern"};
  g.up["boiler"] = 2;
  g.up["clock"] = 1;
  g.up["washer"] = 1;
  g.up["menu_banana"] = 1;
  g.caps = {{"egg", 2}, {"sheep", 1}, {"kettle", 1}, {"soap", 1}};
  // Called after the fields above are set, so it works from the final staged state.
  openUnlockedRooms(g);
  host_.app.save = std::move(g);
  emit host_.game().saveChanged();
  return true;
}

}  // namespace pirel::app
