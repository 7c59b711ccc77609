#pragma once
// What a feature's window tells the station at large. A feature connects its
// window's signals to these when it builds the window; the main window listens.
// So no feature includes the main window's header, and the main window includes
// no feature's.
#include <QObject>

class StationEvents : public QObject {
  Q_OBJECT

 signals:
  // The next charge-slip number moved on: charges were posted or the number was set.
  void chargeSlipMoved();
  // A window took the station's patient over for its own work: the menus acting on
  // the patient list's pick wait for the list's next pick.
  void patientPickSetAside();
};
