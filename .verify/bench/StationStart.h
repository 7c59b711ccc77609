#pragma once
// How every program here starts: as the station does, so that what they measure
// runs on the station's own set-up.
#include "db/DateText.h"
#include "db/FreedMemory.h"
#include "ui/EventLoop.h"

#include <QtGlobal>

namespace bench {

// Start-up as the station's own: the zone file named once, freed memory kept
// for reuse, its event loop, and no screen needed.
inline void startLikeTheStation() {
  db::readLocalTimeZoneOnce();
  db::keepFreedMemoryForReuse();
  ui::useQtEventLoop();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace bench
