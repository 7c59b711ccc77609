/*
 * Paints the program's pictures in code with QPainter. Each drawing function builds its own QImage
 * and paints from back to front, so the order of the steps decides what covers what. The list
 * pictures are put together from small coloured pages, the two large pictures share the bubble
 * painter, and WriteProgramPictures saves the background and the character to disk.
 */
#include "StationPictures.h"

#include "agent/Agent.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Offsets and radii are in units multiplied by scale: at 0.6 the largest circle has a radius of 54
// pixels. The rim is drawn at alpha + 40, so alpha must not exceed 215; the callers pass 70 and
// 40.
void drawBubbles(QPainter& p, const QPointF& centre, double scale, int alpha) {
  // Soft overlapping circles, light as soap bubbles.
  const struct {
    double x, y, r;
  } bubbles[] = {{0, 0, 90}, {110, -60, 55}, {70, 90, 40}, {-80, 110, 28}, {160, 40, 22}};
  // Paired with the restore below, so the caller's pen and brush come back unchanged.
  p.save();
  p.setPen(QPen(QColor(255, 255, 255, alpha + 40), 2));
  for (const auto& b : bubbles) {
    // The bright centre sits a third of the radius up and to the left, which makes the circle look
    // round and lit from there.
    QRadialGradient fill(centre + QPointF(b.x - b.r / 3, b.y - b.r / 3) * scale, b.r * scale);
    fill.setColorAt(0.0, QColor(255, 255, 255, alpha));
    fill.setColorAt(1.0, QColor(255, 255, 255, alpha / 4));
    p.setBrush(fill);
    p.drawEllipse(centre + QPointF(b.x, b.y) * scale, b.r * scale, b.r * scale);
  }
  p.restore();
}

// One picture of the report list's set: a page with a folded corner and lines,
// in a colour of its own, on white (white counts as transparent when overlaid).
QImage reportImage(int index) {
  static const QColor colours[] = {QColor(52, 101, 164), QColor(78, 154, 6), QColor(204, 0, 0),   QColor(196, 160, 0),
                                   QColor(117, 80, 123), QColor(206, 92, 0), QColor(32, 74, 135), QColor(143, 89, 2)};
  // The colours repeat after eight: index 1 gives 800 % 8 = 0 and index 9 gives 808 % 8 = 0 again.
  // The added 800 keeps the remainder from going negative for an index of 0 or somewhat below.
  const QColor colour = colours[(index - 1 + 8 * 100) % 8];
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  // Odd pictures stand to the left, even ones to the right, so two drawn one
  // over the other both show.
  const int left = index % 2 ? 1 : 5;
  // The slanted edge from (left + 6, 1) to (left + 9, 4) is the folded corner. The page reaches x
  // = 10 or x = 14, inside the 16 pixels.
  QPolygon page({QPoint(left, 1), QPoint(left + 6, 1), QPoint(left + 9, 4), QPoint(left + 9, 14), QPoint(left, 14)});
  p.setPen(colour.darker(140));
  p.setBrush(colour.lighter(170));
  p.drawPolygon(page);
  p.setPen(colour);
  for (int y = 6; y <= 12; y += 2) p.drawLine(left + 2, y, left + 7, y);
  return image;
}

// The upper picture drawn on the lower one, the upper's white left out.
QImage overlay(const QImage& lower, const QImage& upper) {
  // QImage shares its pixels until one copy is written to, so the lower picture itself stays as it
  // was.
  QImage combined = lower;
  // Runs over the upper picture's size, so the lower one must be at least as large; here both are
  // 16 by 16.
  for (int y = 0; y < upper.height(); ++y)
    for (int x = 0; x < upper.width(); ++x)
      if (upper.pixel(x, y) != QColor(Qt::white).rgb()) combined.setPixel(x, y, upper.pixel(x, y));
  return combined;
}

}  // namespace

// Rows 3 and 4 each join an odd and an even picture and so use up numbers 3 to 6. Row 5 shows
// picture 5 again by itself, and from row 6 on the number runs one ahead: row 6 takes picture 7.
QImage DrawReportListPicture(int row) {
  if (row == 3) return overlay(reportImage(3), reportImage(4));
  if (row == 4) return overlay(reportImage(6), reportImage(5));
  return reportImage(row <= 5 ? row : row + 1);
}

QImage DrawMainMenuBackground(const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  QLinearGradient sky(0, 0, size.width(), size.height());
  sky.setColorAt(0.0, QColor(232, 244, 246));
  sky.setColorAt(0.55, QColor(196, 224, 230));
  sky.setColorAt(1.0, QColor(150, 196, 206));
  p.fillRect(image.rect(), sky);

  // Soft light from the upper left.
  QRadialGradient glow(QPointF(size.width() * 0.22, size.height() * 0.18), size.width() * 0.55);
  // Fades to full transparency at the rim, so the sky beyond the glow keeps its colour.
  glow.setColorAt(0.0, QColor(255, 255, 255, 150));
  glow.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.fillRect(image.rect(), glow);

  // Gentle waves along the bottom.
  for (int i = 0; i < 4; ++i) {
    QPainterPath wave;
    // Each wave starts lower and is less transparent than the one before: at a height of 1000 the
    // bases are 700, 770, 840 and 910, with alpha 28, 40, 52 and 64.
    const double base = size.height() * (0.70 + 0.07 * i);
    wave.moveTo(0, base);
    wave.cubicTo(size.width() * 0.3, base - 60 + 15 * i, size.width() * 0.6, base + 50, size.width(), base - 30);
    // Runs down to the two bottom corners, so the fill covers everything below the curve.
    wave.lineTo(size.width(), size.height());
    wave.lineTo(0, size.height());
    wave.closeSubpath();
    p.fillPath(wave, QColor(70, 140, 155, 28 + 12 * i));
  }

  // The bubbles grow with the height, about 1.43 times at 1000 pixels. The divisor is a double, so
  // the fraction is kept.
  drawBubbles(p, QPointF(size.width() * 0.74, size.height() * 0.36), size.height() / 700.0, 70);

  QFont title("Sans Serif");
  // A height of 1000 gives 62 pixels; below 384 the minimum of 24 takes over.
  title.setPixelSize(qMax(24, size.height() / 16));
  title.setWeight(QFont::Light);
  p.setFont(title);
  p.setPen(QColor(40, 96, 110, 170));
  // The text is aligned right and bottom, so the shortened box forms the margin: 80 and 71 pixels
  // at 1600 by 1000.
  const QRect textBox(0, 0, size.width() - size.width() / 20, size.height() - size.height() / 14);
  p.drawText(textBox, Qt::AlignRight | Qt::AlignBottom, "Delivery Room");
  return image;
}

QImage DrawSplashPicture(const QString& version) {
  QImage image(QSize(520, 300), QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, 0, image.height());
  fill.setColorAt(0.0, QColor(38, 104, 120));
  fill.setColorAt(1.0, QColor(18, 60, 72));
  p.fillRect(image.rect(), fill);
  drawBubbles(p, QPointF(400, 120), 0.6, 40);

  p.setPen(Qt::white);
  QFont font("Sans Serif");
  font.setPixelSize(34);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(36, 70, 440, 50), Qt::AlignLeft | Qt::AlignVCenter, "Rureve Orvane");
  font.setPixelSize(22);
  font.setBold(false);
  p.setFont(font);
  p.drawText(QRect(36, 120, 440, 36), Qt::AlignLeft | Qt::AlignVCenter, "Delivery Room");
  font.setPixelSize(13);
  p.setFont(font);
  p.setPen(QColor(210, 232, 236));
  p.drawText(QRect(36, 240, 440, 24), Qt::AlignLeft | Qt::AlignVCenter, "Version " + version);
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  // One pixel smaller than the image, since the outline is drawn on the far edges and would
  // otherwise fall outside on the right and below.
  p.drawRect(image.rect().adjusted(0, 0, -1, -1));
  return image;
}

QImage DrawCharacterPicture() {
  // Needs an alpha channel, because everything around the figure stays transparent.
  QImage image(QSize(128, 150), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 30, 70), 2));

  // Robe.
  QPainterPath robe;
  robe.moveTo(64, 62);
  robe.cubicTo(40, 80, 24, 120, 18, 146);
  robe.lineTo(110, 146);
  robe.cubicTo(104, 120, 88, 80, 64, 62);
  p.setBrush(QColor(88, 60, 160));
  p.drawPath(robe);
  // Face and beard.
  p.setBrush(QColor(250, 214, 180));
  p.drawEllipse(QPointF(64, 58), 15, 16);
  QPainterPath beard;
  beard.moveTo(50, 62);
  beard.cubicTo(50, 92, 60, 104, 64, 110);
  beard.cubicTo(68, 104, 78, 92, 78, 62);
  beard.cubicTo(70, 70, 58, 70, 50, 62);
  p.setBrush(QColor(245, 245, 245));
  p.drawPath(beard);
  p.setBrush(QColor(40, 30, 70));
  p.drawEllipse(QPointF(58, 55), 1.8, 1.8);
  p.drawEllipse(QPointF(70, 55), 1.8, 1.8);
  // Hat with stars.
  QPainterPath hat;
  hat.moveTo(36, 46);
  hat.lineTo(92, 46);
  hat.lineTo(70, 4);
  hat.closeSubpath();
  p.setBrush(QColor(70, 46, 140));
  // Drawn after the face, whose top it covers.
  p.drawPath(hat);
  p.setBrush(QColor(255, 214, 70));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(62, 32), 3, 3);
  p.drawEllipse(QPointF(72, 20), 2.2, 2.2);
  p.drawEllipse(QPointF(56, 41), 2, 2);
  // Wand.
  p.setPen(QPen(QColor(110, 70, 30), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(96, 100), QPointF(118, 70));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 230, 90));
  p.drawEllipse(QPointF(119, 68), 5, 5);
  return image;
}

bool WriteProgramPictures(const QString& folder) {
  QDir().mkpath(folder);
  // Both files are tried before the results are joined, so a failed background does not keep the
  // character from being written.
  const bool background = DrawMainMenuBackground().save(folder + "/Main Menu1.jpg", "JPG", 88);
  const bool character = agent::writeCharacterFile(folder + "/merlin.acs", "Merlin", DrawCharacterPicture());
  return background && character;
}
