#pragma once
// Window layouts are written in twips (1440 to the inch); the station draws at 96 dpi.

class QWidget;

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, halves away from zero.
constexpr int twipsToPixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// Sets the widget's geometry (relative to its parent) from twips.
void placeTwips(QWidget* widget, int left, int top, int width, int height);

}  // namespace ui
