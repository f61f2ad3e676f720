#pragma once
// The service mini-games as QML objects: each wraps its engine model, steps it with the frame time
// and publishes what the panel draws. Draws come from the screen's own random source.
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "engine/day/minigames/egg.hpp"
#include "engine/day/minigames/sikhye.hpp"
#include "engine/day/minigames/towel.hpp"
#include "engine/day/minigames/valve.hpp"
#include "engine/record/random.hpp"

namespace pirel::app {

class GameModelBase : public QObject {
  Q_OBJECT
  // The last input that reached the game ("tap 3", "press", "release"): what a player's press or key
  // got to, whether or not the game took it.
  Q_PROPERTY(QString lastInput READ lastInput NOTIFY inputReceived)
 public:
  explicit GameModelBase(QObject* parent = nullptr);
  QString lastInput() const { return lastInput_; }

 signals:
  void inputReceived();

 protected:
  Draw draw();
  void received(const QString& input);
  Mulberry32 rng_;

 private:
  QString lastInput_;
};

class ValveModel : public GameModelBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double angle READ angle NOTIFY changed)
  Q_PROPERTY(double zoneStart READ zoneStart NOTIFY changed)
  Q_PROPERTY(double zoneWidth READ zoneWidth NOTIFY changed)
  Q_PROPERTY(int turn READ turn NOTIFY changed)
  Q_PROPERTY(int hits READ hits NOTIFY changed)
  Q_PROPERTY(bool over READ over NOTIFY changed)

 public:
  explicit ValveModel(QObject* parent = nullptr);
  double angle() const { return g_.angle; }
  double zoneStart() const { return g_.zoneStart; }
  double zoneWidth() const { return g_.zoneWidth; }
  int turn() const { return g_.turn; }
  int hits() const { return g_.hits; }
  bool over() const { return g_.done(); }
  Q_INVOKABLE void step(double dt);
  // 1 hit, 0 miss, -1 ignored.
  Q_INVOKABLE int tap();

 signals:
  void changed();

 private:
  ValveGame g_;
};

class EggModel : public GameModelBase {
  Q_OBJECT
  QML_ELEMENT
  // How many eggs lie on the grill: a Repeater's model, fixed for the game, so its delegates stay the
  // same items while the eggs brown (a list rebuilt every frame remade every egg each frame, and a
  // new egg caught presses at the grid's corner before it was placed).
  Q_PROPERTY(int count READ count CONSTANT)
  // Counts the changes: an egg's look (egg(i, frame)) is read again whenever it moves on.
  Q_PROPERTY(int frame READ frame NOTIFY changed)
  Q_PROPERTY(int good READ good NOTIFY changed)
  Q_PROPERTY(bool gold READ gold NOTIFY changed)
  Q_PROPERTY(bool over READ over NOTIFY changed)

 public:
  explicit EggModel(QObject* parent = nullptr);
  int count() const { return static_cast<int>(g_.eggs.size()); }
  int frame() const { return frame_; }
  // { state, ready, gold, colour } of egg i; `frame` only makes a binding read it again.
  Q_INVOKABLE QVariantMap egg(int i, int frame = 0) const;
  int good() const { return g_.good; }
  bool gold() const { return g_.gold; }
  bool over() const { return eggsDone(g_); }
  // Returns how many eggs burnt in this step.
  Q_INVOKABLE int step(double dt);
  // "picked", "wasted" or "" when ignored.
  Q_INVOKABLE QString tap(int i);

 signals:
  void changed();

 private:
  EggGame g_;
  int frame_ = 0;
};

class SikhyeModel : public GameModelBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double fill READ fill NOTIFY changed)
  Q_PROPERTY(double line READ line NOTIFY changed)
  Q_PROPERTY(int pour READ pour NOTIFY changed)
  Q_PROPERTY(int score READ score NOTIFY changed)
  Q_PROPERTY(bool pouring READ pouring NOTIFY changed)
  Q_PROPERTY(bool over READ over NOTIFY changed)

 public:
  explicit SikhyeModel(QObject* parent = nullptr);
  double fill() const { return g_.fill; }
  double line() const { return g_.line; }
  int pour() const { return g_.pour; }
  int score() const { return g_.score; }
  bool pouring() const { return g_.pouring; }
  bool over() const { return g_.done(); }
  // The points of a pour that ended in this step (the cup ran full), else -1.
  Q_INVOKABLE int step(double dt);
  Q_INVOKABLE bool press();
  // The pour's points, or -1 when no pour ran.
  Q_INVOKABLE int release();

 signals:
  void changed();

 private:
  SikhyeGame g_;
};

class TowelModel : public GameModelBase {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString phase READ phase NOTIFY changed)
  Q_PROPERTY(QVariantList sequence READ sequence NOTIFY changed)
  Q_PROPERTY(double fold READ fold NOTIFY changed)
  Q_PROPERTY(int sequences READ sequences NOTIFY changed)
  Q_PROPERTY(int towels READ towels NOTIFY changed)

 public:
  explicit TowelModel(QObject* parent = nullptr);
  QString phase() const;
  QVariantList sequence() const;
  double fold() const { return g_.fold; }
  int sequences() const { return g_.sequences; }
  int towels() const { return g_.towels(); }
  Q_INVOKABLE void showNext();
  Q_INVOKABLE void beginInput();
  // 0 up, 1 right, 2 down, 3 left. Returns "lit", "ignored", "wrong", "right", "sequence", "all".
  Q_INVOKABLE QString tap(int arrow);

 signals:
  void changed();
  void secret();

 private:
  TowelGame g_;
};

}  // namespace pirel::app
