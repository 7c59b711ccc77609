#pragma once
// The announcing assistant character: a picture with a speech balloon in a small
// frameless window. Requests (Show, Play, Speak, Hide) queue and run one after
// another, as the user would see them; StopAll drops what is still waiting.
#include <QImage>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>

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

 signals:
  // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x, y on the screen.
  void DblClick(const QString& characterId, int button, int shift, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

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
  static QString describe(const Request& request);

  QString id_;
  QString name_;
  QImage picture_;
  QQueue<Request> queue_;
  std::optional<Request> current_;
  QString balloon_;
  QTimer stepTimer_;
  QTimer frameTimer_;
  int frame_ = 0;
  int animationMs_ = 1200;
  int msPerCharacter_ = 70;
  QPoint picturePos_;
  int balloonTop_ = -1;  // -1: no balloon
  QPoint dragOffset_;
  bool placed_ = false;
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

 signals:
  void DblClick(const QString& characterId, int button, int shift, int x, int y);

 private:
  std::map<QString, std::unique_ptr<Character>> characters_;
};

}  // namespace agent
