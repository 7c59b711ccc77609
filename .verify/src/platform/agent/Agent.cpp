/*
 * Shows animated characters that carry out queued requests one after another and try to stand
 * where they cover no controls. A character is loaded from a file holding a text header and a PNG
 * picture; Agent keeps the loaded ones by lower-case id and tells them which window to follow.
 * Requests pass through enqueue, startNext and finishCurrent, with stepTimer_ ending the timed
 * ones, while relayout turns picture, balloon and frame into the window's size, mask and drawing
 * positions. Focus changes and moves of the followed window start placeTimer_, after which
 * standClear looks for a place.
 */
#include "Agent.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBitmap>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTextEdit>
#include <QtMath>

namespace agent {

namespace {

const QByteArray kMagic = "STATION-CHARACTER 1";
constexpr int kBalloonWidth = 240;
constexpr int kBalloonPadding = 8;
constexpr int kTail = 14;
constexpr int kFullHeight = 160;
// Small enough for the empty stretch of a main window's toolbar.
constexpr int kCompactHeight = 46;
constexpr int kBounce = 14;  // at full height; less in proportion when smaller
constexpr int kFrameMs = 40;
constexpr int kEdge = 24;       // the lower right corner's distance from the screen's edges
constexpr int kPlaceStep = 8;   // the places tried lie this many pixels apart
constexpr int kSettleMs = 300;  // a window that just took the focus is placed and laid out by then

// What a nurse clicks or types into, or reads: a label says something, and one
// that acts as a button shows the hand.
bool isControl(const QWidget& widget) {
  if (qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
      qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
      qobject_cast<const QTextEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
      qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QAbstractSlider*>(&widget) ||
      qobject_cast<const QTabBar*>(&widget))
    return true;
  // An empty label shows nothing that could be hidden, so it does not count.
  if (const auto* label = qobject_cast<const QLabel*>(&widget); label && !label->text().trimmed().isEmpty())
    return true;
  // The attribute tells that the widget has a cursor of its own. Without that test, children that
  // inherit the hand from their parent would count as well.
  return widget.testAttribute(Qt::WA_SetCursor) && widget.cursor().shape() == Qt::PointingHandCursor;
}

// Adds up the overlap with each control, so a spot under two overlapping controls counts twice.
// Zero still means that none is touched. The width is widened to 64 bits before the
// multiplication.
qint64 coveredArea(const QRect& place, const QList<QRect>& controls) {
  qint64 covered = 0;
  for (const QRect& control : controls) {
    const QRect common = place & control;
    if (!common.isEmpty()) covered += qint64(common.width()) * common.height();
  }
  return covered;
}

int buttonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

// The codes are bits that add up: Shift with Alt gives 1 + 4 = 5.
int shiftCode(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

// Clips the part to the widget's visible area, so a control scrolled half out of view counts by
// the half that shows. The result is in screen coordinates, as the characters' own frames are.
void addShown(const QWidget& widget, const QRect& part, QList<QRect>& controls) {
  const QRect shown = part & widget.visibleRegion().boundingRect();
  if (!shown.isEmpty()) controls << QRect(widget.mapToGlobal(shown.topLeft()), shown.size());
}

// The controls shown inside the widget, the menus' items among them; hidden
// widgets and what they hold left out, windows of their own left to themselves.
void addShownControls(const QWidget& parent, QList<QRect>& controls) {
  for (QObject* child : parent.children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    if (!widget || widget->isWindow() || !widget->isVisible()) continue;
    if (const auto* menus = qobject_cast<const QMenuBar*>(widget)) {
      for (QAction* action : menus->actions())
        if (action->isVisible()) addShown(*menus, menus->actionGeometry(action), controls);
    } else if (isControl(*widget)) {
      addShown(*widget, widget->rect(), controls);
    }
    // Controls are searched too, so an editable combo box and the line edit inside it are both
    // listed and their shared area weighs twice.
    addShownControls(*widget, controls);
  }
}

// The screen rectangles of the controls shown in the application's windows and
// of their title bars; the characters' own left out.
QList<QRect> shownControls() {
  QList<QRect> controls;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || qobject_cast<const Character*>(window)) continue;
    const QRect frame = window->frameGeometry();
    // The frame includes the title bar and the geometry does not, so the difference of their tops
    // is the bar's height. A frameless window has none and adds nothing here.
    if (window->geometry().top() > frame.top())
      controls << QRect(frame.left(), frame.top(), frame.width(), window->geometry().top() - frame.top());
    addShownControls(*window, controls);
  }
  return controls;
}

}  // namespace

// Checks the header line by line and gives nothing at the first thing that does not fit. Keys
// other than Name and Picture are passed over, but a line without a colon refuses the whole file.
std::optional<CharacterFile> readCharacterFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray data = file.readAll();
  // The first empty line ends the header, so line breaks among the picture's bytes are never taken
  // for header lines.
  const qsizetype headerEnd = data.indexOf("\n\n");
  if (headerEnd < 0) return std::nullopt;
  const QList<QByteArray> lines = data.left(headerEnd).split('\n');
  if (lines.isEmpty() || lines.first().trimmed() != kMagic) return std::nullopt;

  CharacterFile character;
  // Stays -1 when there is no Picture line, which the check for a positive length then refuses.
  qsizetype pictureBytes = -1;
  for (const QByteArray& line : lines.mid(1)) {
    const qsizetype colon = line.indexOf(':');
    if (colon < 0) return std::nullopt;
    const QByteArray key = line.left(colon).trimmed();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (key == "Name") character.name = QString::fromUtf8(value);
    if (key == "Picture") {
      bool ok = false;
      pictureBytes = value.toLongLong(&ok);
      if (!ok) return std::nullopt;
    }
  }
  const QByteArray picture = data.mid(headerEnd + 2);
  // The stated length must equal what follows the header, so a file cut short or with bytes added
  // is refused before the picture is decoded.
  if (character.name.isEmpty() || pictureBytes <= 0 || picture.size() != pictureBytes) return std::nullopt;
  if (!character.picture.loadFromData(picture, "PNG")) return std::nullopt;
  return character;
}

// Encodes the picture in memory first: the header states its length ahead of the bytes, and a
// picture that cannot be encoded fails before an existing file is truncated.
bool writeCharacterFile(const QString& path, const QString& name, const QImage& picture) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "PNG")) return false;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray header =
      kMagic + "\nName: " + name.toUtf8() + "\nPicture: " + QByteArray::number(png.size()) + "\n\n";
  // The picture is written only after the whole header went out, and a short write of either gives
  // false.
  return file.write(header) == header.size() && file.write(png) == png.size();
}

// ---- Character

Character::Character(const QString& characterId, CharacterFile file)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint),
      id_(characterId),
      name_(std::move(file.name)),
      fullPicture_(std::move(file.picture)) {
  setObjectName(id_);
  setWindowTitle(name_);
  // Appearing must not take the keyboard focus from the window being typed in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // A taller picture is reduced once here, and smaller sizes are made from this copy later; a
  // lower one keeps its own size.
  if (fullPicture_.height() > kFullHeight)
    fullPicture_ = fullPicture_.scaledToHeight(kFullHeight, Qt::SmoothTransformation);
  picture_ = fullPicture_;
  stepTimer_.setSingleShot(true);
  connect(&stepTimer_, &QTimer::timeout, this, &Character::finishCurrent);
  frameTimer_.setInterval(kFrameMs);
  connect(&frameTimer_, &QTimer::timeout, this, &Character::animate);
  // Each start begins the 300 ms again, so a burst of moves or focus changes ends in one
  // placement.
  placeTimer_.setSingleShot(true);
  placeTimer_.setInterval(kSettleMs);
  connect(&placeTimer_, &QTimer::timeout, this, &Character::standClear);
  // Another window or another control in use may lie under it now.
  connect(qApp, &QApplication::focusChanged, this, [this] {
    if (isVisible()) placeTimer_.start();
  });
  relayout();
}

Character::~Character() = default;

void Character::Show() { enqueue({Kind::Show, {}}); }
void Character::Play(const QString& animation) { enqueue({Kind::Play, animation}); }
void Character::Speak(const QString& text) { enqueue({Kind::Speak, text}); }
void Character::Hide() { enqueue({Kind::Hide, {}}); }

// Drops the running request and those waiting, but leaves the character shown or hidden as it is.
// The frame timer must stop before relayout, which lifts the picture for as long as that timer
// runs.
void Character::StopAll() {
  queue_.clear();
  current_.reset();
  stepTimer_.stop();
  frameTimer_.stop();
  frame_ = 0;
  balloon_.clear();
  relayout();
}

// Counts from the next request on; a running one keeps the time it was started with.
void Character::setPace(int animationMs, int msPerCharacter) {
  animationMs_ = animationMs;
  msPerCharacter_ = msPerCharacter;
}

// Null is accepted and leaves the character to its own screen. Clearing placed_ makes the next
// standClear search even when the present place is clear.
void Character::followWindow(QWidget* window) {
  if (home_) home_->removeEventFilter(this);
  home_ = window;
  if (home_) home_->installEventFilter(this);
  placed_ = false;
  if (isVisible()) placeTimer_.start();
}

bool Character::eventFilter(QObject* watched, QEvent* event) {
  // The window it follows went elsewhere or changed size: it goes along, once
  // the window's own layout has settled.
  const QEvent::Type type = event->type();
  if (watched == home_ &&
      (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange || type == QEvent::Show)) {
    // Cleared even while hidden, so that the next Show looks for a new place.
    placed_ = false;
    if (isVisible()) placeTimer_.start();
  }
  return QWidget::eventFilter(watched, event);
}

QString Character::describe(const Request& request) {
  switch (request.kind) {
    case Kind::Show: return QStringLiteral("Show");
    case Kind::Play: return "Play " + request.text;
    case Kind::Speak: return "Speak " + request.text;
    case Kind::Hide: return QStringLiteral("Hide");
  }
  return {};
}

QString Character::currentRequest() const { return current_ ? describe(*current_) : QString(); }

QStringList Character::pendingRequests() const {
  QStringList result;
  for (const Request& request : queue_) result << describe(request);
  return result;
}

// Starts the request at once only when none is running; otherwise it waits until finishCurrent
// gets to it, which keeps the requests in call order.
void Character::enqueue(Request request) {
  queue_.enqueue(std::move(request));
  if (!current_) startNext();
}

// Takes one request from the queue and sets stepTimer_ for its end. Hide needs no time, so it
// clears current_ itself and goes straight on to the next.
void Character::startNext() {
  if (queue_.isEmpty()) return;
  current_ = queue_.dequeue();
  switch (current_->kind) {
    case Kind::Show:
      // Placed before it is shown, so it does not appear over a control and then jump away.
      standClear();
      show();
      stepTimer_.start(250);
      break;
    case Kind::Play:
      frame_ = 0;
      frameTimer_.start();
      stepTimer_.start(animationMs_);
      break;
    case Kind::Speak:
      balloon_ = current_->text;
      relayout();
      // A balloon stays for at least a second. At 50 ms per character, a text of 10 gets 1000 ms
      // instead of 500, and one of 60 gets 3000.
      stepTimer_.start(qMax(1000, static_cast<int>(balloon_.size()) * msPerCharacter_));
      break;
    case Kind::Hide:
      // Nothing to watch: done at once.
      hide();
      current_.reset();
      startNext();
      break;
  }
}

// Takes back what the request left on the screen, then clears current_ before starting the next,
// because enqueue reads an empty current_ as nothing running.
void Character::finishCurrent() {
  if (!current_) return;
  if (current_->kind == Kind::Play) {
    frameTimer_.stop();
    frame_ = 0;
    relayout();
  }
  if (current_->kind == Kind::Speak) {
    balloon_.clear();
    relayout();
  }
  current_.reset();
  startNext();
}

void Character::animate() {
  ++frame_;
  relayout();
}

// In whole numbers, a picture 160 high bounces by 14 and one 46 high by 14 * 46 / 160 = 4, which
// is also the least allowed.
int Character::bounce() const { return qMax(4, kBounce * picture_.height() / kFullHeight); }

// Scales from the full picture and not from the present one, so going small and back loses no
// detail. A picture already low enough is not enlarged.
void Character::setPictureHeight(int height) {
  picture_ =
      fullPicture_.height() > height ? fullPicture_.scaledToHeight(height, Qt::SmoothTransformation) : fullPicture_;
  relayout();
}

// Must run after a change of picture, balloon or frame: paintEvent draws from the positions and
// the path worked out here.
void Character::relayout() {
  // One size for every state: the balloon to the left of the picture, which
  // stands on the lower edge with room above it for the bounce. Only the shape
  // changes with the balloon and the bounce.
  const QSize size(kBalloonWidth + kTail + picture_.width() + 1, picture_.height() + bounce());
  if (this->size() != size) resize(size);

  // The absolute sine keeps the picture from sinking below its resting place. Frame 7 gives 280 /
  // 180, about 1.56, where the sine is near 1 and the lift is the full bounce; one hop takes about
  // 565 ms.
  const int lift = frameTimer_.isActive() ? qRound(bounce() * qAbs(qSin(frame_ * kFrameMs / 180.0))) : 0;
  picturePos_ = QPoint(width() - picture_.width(), height() - picture_.height() - lift);
  // The mask begins as the picture's opaque pixels, so the window's empty parts neither show nor
  // catch the mouse.
  QRegion region(QBitmap::fromImage(picture_.createAlphaMask()));
  region.translate(picturePos_);
  balloonPath_.clear();
  if (!balloon_.isEmpty()) {
    const QRect text =
        fontMetrics().boundingRect(QRect(0, 0, kBalloonWidth - 2 * kBalloonPadding, 1000), Qt::TextWordWrap, balloon_);
    // The outline takes a few pixels of its own.
    const int balloonHeight = qMin(height(), text.height() + 2 * kBalloonPadding + 4);
    // A text 30 pixels high gives a balloon height of 50, of which the body takes 47. The qMin
    // above keeps a long text's balloon within the window.
    balloonBody_ = QRect(1, (height() - balloonHeight) / 2 + 1, kBalloonWidth - 2, balloonHeight - 3);
    balloonPath_.addRoundedRect(balloonBody_, 8, 8);
    // The tail points right, at the picture.
    const int tailY = balloonBody_.center().y();
    QPainterPath tail;
    tail.moveTo(balloonBody_.right() - 1, tailY - 6);
    tail.lineTo(balloonBody_.right() + kTail, tailY);
    tail.lineTo(balloonBody_.right() - 1, tailY + 4);
    tail.closeSubpath();
    // United into one path, the body and the tail are drawn without a line between them.
    balloonPath_ = balloonPath_.united(tail);
    // Its outline included.
    QPainterPathStroker outline;
    // Reaches 1.5 pixels beyond the path, enough for the 1.2 wide pen in paintEvent, which the
    // mask would otherwise cut.
    outline.setWidth(3);
    region += QRegion(balloonPath_.united(outline.createStroke(balloonPath_)).toFillPolygon().toPolygon());
  }
  setMask(region);
  update();
}

void Character::standClear() {
  // While the user holds it, moving it would pull it from under the pointer.
  if (dragging_) return;
  const QList<QRect> controls = shownControls();
  // A character that stands inside its area and covers nothing stays put, so focus changes do not
  // make it wander and a clear place the user dragged it to is kept.
  if (placed_ && standingArea().contains(frameGeometry()) && coveredArea(frameGeometry(), controls) == 0) return;
  // The whole picture where there is room for it, else the small one; with no
  // clear place at all, the small one where it covers least.
  for (int pictureHeight : {kFullHeight, kCompactHeight}) {
    // The size has to change first, since clearPlace measures with the character's present size.
    setPictureHeight(pictureHeight);
    const auto [place, covered] = clearPlace(controls);
    move(place);
    if (covered == 0) break;
  }
  placed_ = true;
}

// Gives the followed window's area, cut to the free part of its screen, if the character fits into
// it. With no visible window, or one too small, it is the whole free part of the screen.
QRect Character::standingArea() const {
  const QWidget* owner = home_ && home_->isVisible() ? home_.data() : this;
  const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
  const QRect free = screen ? screen->availableGeometry() : QRect(pos(), size());
  if (owner == this) return free;
  const QRect inside = home_->geometry() & free;
  return inside.width() >= width() && inside.height() >= height() ? inside : free;
}

// Of the places in its area, the one covering the least of the controls, and of
// those the nearest to the lower right corner; with how much it covers.
std::pair<QPoint, qint64> Character::clearPlace(const QList<QRect>& controls) const {
  const QRect area = standingArea();
  // QRect's right() is one less than left plus width, hence the + 1. In an area from 0 to 1919, a
  // character 400 wide stands at 1919 + 1 - 400 - 24 = 1496. In an area too narrow for that, qMax
  // holds it at the left edge.
  const QPoint corner(qMax(area.left(), area.right() + 1 - width() - kEdge),
                      qMax(area.top(), area.bottom() + 1 - height() - kEdge));
  QPoint best = corner;
  qint64 bestCovered = coveredArea(QRect(corner, size()), controls);
  if (bestCovered == 0) return {best, 0};
  // The corner is the first best and has distance zero, so a place that covers just as much cannot
  // displace it.
  qint64 bestDistance = 0;
  const int lastX = qMax(area.left(), area.right() + 1 - width());
  const int lastY = qMax(area.top(), area.bottom() + 1 - height());
  for (int y = area.top(); y <= lastY; y += kPlaceStep)
    for (int x = area.left(); x <= lastX; x += kPlaceStep) {
      const QPoint place(x, y);
      const qint64 covered = coveredArea(QRect(place, size()), controls);
      const qint64 distance = (place - corner).manhattanLength();
      // Finding a clear place does not end the search, because a nearer clear one may follow. Of
      // places equal in both cover and distance, the first found stays.
      if (covered < bestCovered || (covered == bestCovered && distance < bestDistance)) {
        best = place;
        bestCovered = covered;
        bestDistance = distance;
      }
    }
  return {best, bestCovered};
}

void Character::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawImage(picturePos_, picture_);

  if (balloonPath_.isEmpty()) return;
  painter.setPen(QPen(QColor(80, 80, 80), 1.2));
  painter.setBrush(QColor(255, 255, 225));
  painter.drawPath(balloonPath_);
  painter.setPen(Qt::black);
  painter.drawText(balloonBody_.adjusted(kBalloonPadding, 2, -kBalloonPadding, -2),
                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, balloon_);
}

void Character::mousePressEvent(QMouseEvent* event) {
  // The user may drag the character out of the way.
  if (event->button() != Qt::LeftButton) return;
  // Remembers where the window was gripped, so that mouseMoveEvent keeps that point under the
  // pointer.
  dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
  dragging_ = true;
}

void Character::mouseReleaseEvent(QMouseEvent* event) {
  // From here on standClear may move the character again.
  if (event->button() == Qt::LeftButton) dragging_ = false;
}

void Character::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - dragOffset_);
}

void Character::mouseDoubleClickEvent(QMouseEvent* event) {
  // The signal carries screen coordinates, not positions within the character.
  const QPoint at = event->globalPosition().toPoint();
  emit DblClick(id_, buttonCode(event->button()), shiftCode(event->modifiers()), at.x(), at.y());
}

// ---- Agent

Agent::Agent(QObject* parent) : QObject(parent) {}
Agent::~Agent() = default;

// The file is read first, so a failed load leaves a character already held under the id as it was;
// a successful one replaces and destroys it.
bool Agent::Load(const QString& characterId, const QString& path) {
  std::optional<CharacterFile> file = readCharacterFile(path);
  if (!file) return false;
  auto character = std::make_unique<Character>(characterId, std::move(*file));
  // Hands on a window set earlier, while setHome reaches the characters already loaded, so the two
  // calls may come in either order.
  character->followWindow(home_);
  connect(character.get(), &Character::DblClick, this, &Agent::DblClick);
  characters_[characterId.toLower()] = std::move(character);
  return true;
}

// Destroys the character, so pointers got from Characters for this id must not be used afterwards.
// An unknown id changes nothing.
void Agent::Unload(const QString& characterId) { characters_.erase(characterId.toLower()); }

void Agent::setHome(QWidget* window) {
  home_ = window;
  for (auto& [id, character] : characters_) character->followWindow(window);
}

// Upper and lower case make no difference to the id. The Agent keeps ownership of what it returns,
// and an unknown id gives null.
Character* Agent::Characters(const QString& characterId) const {
  const auto it = characters_.find(characterId.toLower());
  return it == characters_.end() ? nullptr : it->second.get();
}

}  // namespace agent
