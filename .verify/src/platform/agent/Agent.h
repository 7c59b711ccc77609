#pragma once
// The announcing assistant character: a picture with a speech balloon in a small
// frameless window. Requests (Show, Play, Speak, Hide) queue and run one after
// another, as the user would see them; StopAll drops what is still waiting.
// It stands where it covers none of the station's controls (buttons, boxes,
// lists, tabs, menu items, labels, title bars): inside the window it follows
// (the screen without one), in its lower right corner when that is clear, else
// the clear place nearest to it; drawn small where only that fits (the empty
// stretch of a toolbar); else small where it covers least. It looks again each
// time it is shown, whenever the focus moves while it shows, and when the
// window it follows moves or changes size.
#include <QImage>
#include <QPainterPath>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace agent {

// The character file, in the station's own format: a short text header naming the
// character, then its picture (PNG).
struct CharacterFile {
  QString name;
  QImage picture;
};
// Nothing when the file is missing, damaged or holds no picture.
std::optional<CharacterFile> readCharacterFile(const QString& path);
bool writeCharacterFile(const QString& path, const QString& name, const QImage& picture);

class Character : public QWidget {
  Q_OBJECT

 public:
  Character(const QString& characterId, CharacterFile file);
  ~Character() override;

  const QString& id() const { return id_; }
  const QString& name() const { return name_; }

  void Show();
  void Play(const QString& animation);
  void Speak(const QString& text);
  void Hide();
  // Drops the request under way and every waiting one.
  void StopAll();

  // What the character is doing and what waits, oldest first, each as
  // "Show", "Play announce", "Speak You have discharge notice." or "Hide".
  QString currentRequest() const;
  QStringList pendingRequests() const;
  // The text of the balloon on screen; empty when it shows none.
  const QString& balloonText() const { return balloon_; }

  // How long an animation lasts, and a spoken character (a balloon stays at least a second).
  void setPace(int animationMs, int msPerCharacter);
  // Stands inside the window and goes where it goes; null: anywhere on the screen.
  void followWindow(QWidget* window);

 signals:
  // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x, y on the screen.
  void DblClick(const QString& characterId, int button, int shift, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Kind { Show, Play, Speak, Hide };
  struct Request {
    Kind kind;
    QString text;
  };

  void enqueue(Request request);
  void startNext();
  void finishCurrent();
  void animate();
  void relayout();
  // Moves to a clear place when where it stands covers a control.
  void standClear();
  std::pair<QPoint, qint64> clearPlace(const QList<QRect>& controls) const;
  // Where it may stand: the inside of the window it follows while that shows and
  // has room for it, else the screen's free area.
  QRect standingArea() const;
  void setPictureHeight(int height);
  int bounce() const;
  static QString describe(const Request& request);

  QString id_;
  QString name_;
  QImage fullPicture_;
  QImage picture_;  // as drawn: the whole picture or a small one
  QQueue<Request> queue_;
  std::optional<Request> current_;
  QString balloon_;
  QTimer stepTimer_;
  QTimer frameTimer_;
  QTimer placeTimer_;  // a look after the focus moved, once the new window is laid out
  int frame_ = 0;
  int animationMs_ = 1200;
  int msPerCharacter_ = 70;
  QPoint picturePos_;
  QPainterPath balloonPath_;  // empty: no balloon
  QRect balloonBody_;
  QPoint dragOffset_;
  bool dragging_ = false;  // where the user drags it is left to the user until she lets go
  bool placed_ = false;
  QPointer<QWidget> home_;
};

// The control that holds the loaded characters (Agent1 of the main window).
class Agent : public QObject {
  Q_OBJECT

 public:
  explicit Agent(QObject* parent = nullptr);
  ~Agent() override;

  // Loads the character hidden under characterId. False on any fault.
  bool Load(const QString& characterId, const QString& path);
  // Character IDs compare without regard to case. Unloading a character that is
  // not loaded is no error.
  void Unload(const QString& characterId);
  // Null when no character of that ID is loaded.
  Character* Characters(const QString& characterId) const;
  // The window every character stands in and follows, those loaded later too.
  void setHome(QWidget* window);

 signals:
  void DblClick(const QString& characterId, int button, int shift, int x, int y);

 private:
  std::map<QString, std::unique_ptr<Character>> characters_;
  QPointer<QWidget> home_;
};

}  // namespace agent
