#pragma once
// One play of a frame game: the engine model, the countdown on the monotonic clock and the cues the
// model leaves, handed to the game frame and the game's view. The frame calls `frame` once per
// display frame between Start and the result.
#include <memory>

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "engine/arcade/model.hpp"

namespace pirel::app {

class Host;

class ArcadeSession : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString game READ game WRITE setGame NOTIFY gameChanged)
  // 0 draws a fresh seed at Start; the tour and tests fix one.
  Q_PROPERTY(quint32 seed MEMBER seed_ NOTIFY gameChanged)
  Q_PROPERTY(double countdown READ countdown NOTIFY gameChanged)
  Q_PROPERTY(QVariantMap state READ state NOTIFY changed)
  Q_PROPERTY(double left READ left NOTIFY changed)
  Q_PROPERTY(double share READ share NOTIFY changed)
  Q_PROPERTY(double elapsed READ elapsed NOTIFY changed)
  Q_PROPERTY(bool started READ started NOTIFY changed)
  Q_PROPERTY(bool running READ running NOTIFY changed)
  // -1 until the game has its grade.
  Q_PROPERTY(int grade READ grade NOTIFY changed)
  // The last input that reached the running game ("press 4", "swipe 1", "move"): what a player's
  // press or key got to, whether or not the game took it.
  Q_PROPERTY(QString lastInput READ lastInput NOTIFY inputReceived)

 public:
  explicit ArcadeSession(QObject* parent = nullptr);
  ~ArcadeSession() override;

  QString game() const { return game_; }
  void setGame(const QString& id);
  double countdown() const;
  QVariantMap state() const { return state_; }
  double left() const;
  double share() const;
  double elapsed() const { return model_ ? model_->elapsed() : 0; }
  bool started() const { return model_ != nullptr; }
  bool running() const { return model_ && !model_->grade(); }
  int grade() const { return model_ && model_->grade() ? *model_->grade() : -1; }
  QString lastInput() const { return lastInput_; }

  // Start: the model is made and the countdown begins. False for a game that cannot be played.
  Q_INVOKABLE bool start();
  // One display frame: `frameSeconds` since the last one.
  Q_INVOKABLE void frame(double frameSeconds);
  // A player's input (see ArcadeModel::input); false when the game ignored it.
  Q_INVOKABLE bool input(const QString& what, int i = -1, double x = 0, double y = 0);

 signals:
  void gameChanged();
  void changed();
  void inputReceived();
  // { sound, level, fx, count, at, text, literal, textKind, vibrate: [ms...] }.
  void cue(const QVariantMap& c);
  void finished(int grade);

 private:
  void publish();
  double nowMs() const;

  Host* host_;
  QString game_;
  QString lastInput_;
  quint32 seed_ = 0;
  std::unique_ptr<ArcadeModel> model_;
  QVariantMap state_;
  double startMs_ = 0;
  bool announced_ = false;
};

}  // namespace pirel::app
