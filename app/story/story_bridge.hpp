#pragma once
// `Story` in QML: the morning's steps before a business day (rooms, closed days, missions, the
// chapter cover, the scene, the choices and the strike), the scene lines of story days and
// regulars' episodes, and the ledger of cards. Every step is the engine's rule; this only hands it
// to the screens and saves the record after each change.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace pirel::app {

class Host;

class StoryBridge : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Story)
  QML_SINGLETON
  Q_PROPERTY(int story READ story NOTIFY changed)
  Q_PROPERTY(int cardsHeld READ cardsHeld NOTIFY changed)

 public:
  explicit StoryBridge(Host& host, QObject* parent = nullptr);
  static StoryBridge* create(QQmlEngine*, QJSEngine*);

  // The story day to be played next (28 and on: free play); -1 without a record.
  int story() const;
  int cardsHeld() const;

  // Rooms the story and direction unlock open, burnt-out staff go off duty; saves.
  Q_INVOKABLE void openRooms();
  Q_INVOKABLE bool closedDayDue() const;
  // One closed day: { k, m, charge, left, seasonEnd }; saves.
  Q_INVOKABLE QVariantMap runClosedDay();
  // Yesterday's missions settled and today's dealt; the sum paid automatically. Saves.
  Q_INVOKABLE double settleMissions();
  // The chapter whose cover is due now (0 when none); the cover then counts as shown for this run,
  // so a replay of the same story day has none.
  Q_INVOKABLE int takeCover();

  // Scene lines as the scene player takes them: { who, text, face, name? }; the text still holds
  // its {name} placeholder.
  Q_INVOKABLE QVariantList storyLines(int story) const;
  Q_INVOKABLE QVariantList episodeLines(const QString& regular, int episode) const;
  // A speaker's portrait; empty for the narrator.
  Q_INVOKABLE QString portrait(const QString& who) const;

  // "dir", "end" or "" when no choice is due before today's story day.
  Q_INVOKABLE QString choiceDue() const;
  // The options of a choice in order: { id, image }.
  Q_INVOKABLE QVariantList choiceOptions(const QString& choice) const;
  // Stores the choice (a direction also opens its rooms) and saves; false when refused.
  Q_INVOKABLE bool choose(const QString& choice, const QString& option);

  Q_INVOKABLE bool strikeDue() const;
  // { who: [staff ids], cost, options: ["bonus"?, "rest", "hold"] }.
  Q_INVOKABLE QVariantMap strike() const;
  // Applies the answer and saves; false when no strike is due or the bonus cannot be paid.
  Q_INVOKABLE bool answerStrike(const QString& answer);

  // The 20 ledger cards in order: { n, held, hidden, image }.
  Q_INVOKABLE QVariantList ledger() const;

  // The screenshot tour's crafted records: "ledger" holds a few cards of each kind. Never saved.
  Q_INVOKABLE void stage(const QString& what);

 signals:
  void changed();

 private:
  void saved();

  Host& host_;
  // The story day whose chapter cover this run has shown; lives only as long as the program.
  int lastCoverStory_ = -1;
};

}  // namespace pirel::app
