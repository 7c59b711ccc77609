/*
 * Shows a frameless picture that closes itself: showing the window starts a one-second timer, and
 * its first tick stops the timer and accepts the dialog, which ends a modal exec().
 */
#include "frmSplash.h"

#include "StationPictures.h"

#include <QLabel>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName("frmSplash");
  imgSplash = new QLabel(this);
  imgSplash->setObjectName("imgSplash");
  imgSplash->setPixmap(QPixmap::fromImage(DrawSplashPicture(STATION_VERSION_TEXT)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(imgSplash);

  Timer1.setObjectName("Timer1");
  Timer1.setInterval(1000);
  connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

void frmSplash::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Started on showing, not in the constructor, so the second counts from then.
  Timer1.start();
}

void frmSplash::Timer1_Timer() {
  Timer1.stop();
  accept();
}
