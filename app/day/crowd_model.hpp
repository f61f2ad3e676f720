#pragma once
// Where every figure of the day stands: guests by their state, a few extra guests who only make the
// place look busy, and the staff. Positions are computed here once per frame in the sprite layer's
// coordinates and put straight on the delegates' items, which are drawn in bands of depth; only rows
// whose other parts changed are signalled, and rows outside the visible band only every sixth frame.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractListModel>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

// RoomState has a field named `slots`, which Qt defines as a keyword macro.
#pragma push_macro("slots")
#undef slots
#include "engine/day/barks.hpp"
#include "engine/day/session.hpp"
#pragma pop_macro("slots")
#include "engine/record/game_save.hpp"
#include "engine/record/random.hpp"

namespace pirel::app {

class CrowdModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by Day")
  Q_PROPERTY(int guestFigures READ guestFigures NOTIFY countsChanged)
  Q_PROPERTY(int barks READ barks NOTIFY countsChanged)

 public:
  enum Role {
    FidRole = Qt::UserRole + 1,
    GidRole, KindRole, PicRole, XRole, YRole, ZRole, FlipRole, TagsRole, ReqRole, MoreRole, ChainRole,
    ProgressRole, UrgentRole, SayRole, EmoteRole, LabelRole, LookRole
  };
  // What the figure's picture shows beside its tags, as flags for the delegate.
  enum Look { Fume = 1, Lie = 2, Bye = 4, Hat = 8 };
  Q_ENUM(Look)
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  void reset(const GameSave& save, const DaySession& s);
  void clear();
  void setBox(const std::string& name, QRectF box) { boxes_[name] = box; }
  void setView(double scrollY, double visibleH, double layerW, double windowH);
  // Once per frame. `stepped` says the day advanced (figures walk only then).
  void update(const DaySession& s, double dt, bool stepped);

  // A row's delegate hands itself over, with the sprite layer it is drawn in: from then on the model moves, stacks and hides it directly
  // instead of signalling its place (every walking figure moves every frame, and a signalled role
  // runs the delegate's bindings for each move).
  Q_INVOKABLE void attach(int row, QQuickItem* item, QQuickItem* layer);
  // The delegate of the figure `fid`, if it has one.
  Q_INVOKABLE QQuickItem* itemOf(const QString& fid) const;
  // The figures shown near the visible part of the scene, the front-most first.
  Q_INVOKABLE QList<QQuickItem*> nearItems() const;
  // Shows and hides the figures' speech and name labels so that none covers a request bubble, a
  // room's name row or another one (see declutter.hpp), for the part of the scene from `top` to
  // `bottom`.
  Q_INVOKABLE void declutter(double top, double bottom);
  void setTileHeads(std::vector<QRectF> heads) { heads_ = std::move(heads); }

  int guestFigures() const { return guestFigures_; }
  int barks() const { return barks_; }

  // Speech and show.
  Q_INVOKABLE bool bark(const QString& fid, const QString& group, bool forced = false);
  Q_INVOKABLE void emote(const QString& fid, const QString& text, int ms = 2200);
  Q_INVOKABLE void tag(const QString& fid, const QString& tag, int ms);
  Q_INVOKABLE void sendStaff(const QString& id, const QString& box);
  Q_INVOKABLE void sendStaffTo(const QString& id, double x, double y);
  Q_INVOKABLE QString guestFid(double gid) const;
  Q_INVOKABLE QVariantMap pos(const QString& fid) const;
  // Request bubbles wholly above and below the visible part of the scene: {up, down, upTop,
  // downTop}, the tops being those of the nearest bubble each way.
  Q_INVOKABLE QVariantMap offscreen(double scrollY, double visibleH) const;
  // A guest whose bus left without it fades out where it stands.
  void bye(Id gid);
  // The supplier's driver walks in with the goods and back out.
  void delivery();

 signals:
  void countsChanged();
  // Particles to burst on a figure (or on "shelf" for the delivered goods) and sounds to play.
  void effect(const QString& fid, const QString& kind, int count);
  void sound(const QString& name);

 private:
  struct Shown {
    double x = -1e9, y = -1e9;
    int depth = 0;  // from where the figure stands
    int z = 0;      // depth raised for a request bubble or speech
    bool flip = false;
    QString tags, req, more, say, emote;
    bool chain = false, urgent = false;
    int progress = -1;
    int look = 0;
    bool away = false;  // far out of the visible part of the scene: not drawn at all
  };
  // What a figure's tags are made of; the text is rebuilt only when one of these changes.
  struct TagKey {
    int state = -1, mood = -1;
    std::string_view pose;
    bool moving = false, bye = false;
    unsigned timedRev = 0;
    bool operator==(const TagKey& o) const {
      return state == o.state && mood == o.mood && pose.data() == o.pose.data() && moving == o.moving && bye == o.bye &&
             timedRev == o.timedRev;
    }
  };
  struct Figure {
    QString fid;
    Id gid = 0;
    int kind = 0;  // 0 guest, 1 extra, 2 staff, 3 the delivery driver, -1 a free row
    QString pic, baseTags, label;
    double x = 0, y = 0, tx = 0, ty = 0;
    std::vector<QPointF> way;
    double next = 0;
    int last = -1;  // guest state last seen
    bool flip = false, moving = false;
    std::string room;  // extras: where it stands; guests: room while in
    QString say;
    double sayT = 0;
    QString emote;
    double emoteT = 0;
    std::map<QString, double> timed;  // tag -> seconds left
    unsigned timedRev = 0;            // counts changes to `timed`
    double byeT = -1;
    double idle = 0, job = 0;  // staff
    double script = -1;        // the delivery driver: seconds since it set out
    std::string staffId;
    bool hidden = false;
    Shown shown;
    // What `shown` was last made from, so unchanged texts are not made again every frame.
    std::optional<TagKey> tagKey;
    std::string_view reqK, moreK;
  };

  // A new figure takes a row freed by one that left before the list grows; a figure that leaves
  // frees its row. Rows stay, so a busy day does not make and destroy a delegate (a dozen items
  // with their bindings) for every guest who comes and goes.
  Figure& add(Figure&& f);
  void release(std::size_t row);
  TagKey tagKey(const Figure& f, const Guest* g) const;

  QRectF box(std::string_view name) const;
  double draw() { return rng_.next(); }
  void retarget(Figure& f, const Guest& g, const DaySession& s);
  void updateGuests(const DaySession& s, double dt, bool stepped);
  void updateExtras(const DaySession& s, double dt, bool stepped);
  void updateStaff(const DaySession& s, double dt, bool stepped);
  void updateDriver(Figure& f, double dt);
  void ambientEmotes(const DaySession& s, double dt);
  void chats(const DaySession& s);
  void roomReaction(Figure& f, const DaySession& s);
  void runLater(const DaySession& s);
  bool inView(const Figure& f) const { return f.y >= scrollY_ - 200 && f.y <= scrollY_ + visibleH_ + 200; }
  void move(Figure& f, double speed, double dt);
  double gapRow(double y) const;
  QString tagsOf(const Figure& f, const Guest* g, const DaySession& s) const;
  void tickSpeech(Figure& f, double dt);
  void publish(const DaySession& s);
  // Puts row's delegate, if it has handed itself over, where the row is shown.
  void place(std::size_t row);
  QQuickItem* band(int key);
  // Rows whose delegates are drawn, the front-most first.
  std::vector<std::size_t> nearRows() const;
  Figure* find(const QString& fid);
  const Figure* find(const QString& fid) const;
  QPointF anchor(std::string_view name) const;
  QPointF pointIn(std::string_view room);
  double belowTileHead(double x, double y) const;
  static double clearOfTileHead(const QRectF& room, double y);

  std::vector<Figure> figs_;
  std::vector<std::size_t> freeRows_;
  std::vector<QPointer<QQuickItem>> items_;  // by row: delegates that handed themselves over
  // The sprite layer the delegates are made in, and the bands of depth they are drawn in.
  QPointer<QQuickItem> layer_;
  std::map<int, QPointer<QQuickItem>> bands_;
  // Reused every frame: the guests that have a figure, and the roles of a row that changed.
  std::vector<Id> known_;
  QList<int> roles_;
  std::vector<std::string> roomOrder_;  // building order of the tiles
  std::map<std::string, QRectF, std::less<>> boxes_;
  std::vector<QRectF> heads_;  // the rooms' name rows and the lobby's shelf
  double scrollY_ = 0, visibleH_ = 860, layerW_ = 390, windowH_ = 860;
  long frame_ = 0;
  int guestFigures_ = 0, barks_ = 0;
  int extrasWanted_ = 0;
  bool extrasMade_ = false;
  bool hasCat_ = false;
  int grade_ = 1, story_ = 0;
  bool fever_ = false;
  // What the day shows as of the last update: the lines said must fit it.
  BarkFacts facts_;
  // Stepped seconds since the day began: the clock of the reactions and replies below.
  double clock_ = 0;
  double emoteT_ = 0, chatT_ = 3;
  struct Later {
    QString fid;
    double at = 0;
    bool reply = false;  // a chat's answer; otherwise the reaction to the room just entered
  };
  std::vector<Later> later_;
  Mulberry32 rng_{0xc0ffee};
};

}  // namespace pirel::app
