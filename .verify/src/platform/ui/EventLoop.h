#pragma once
// The event loop the station runs on, chosen before the application is made.
#include <QtGlobal>

namespace ui {

// Qt's own event loop rather than GLib's. GLib's wakes itself with a system call
// for every event posted, and every control a window makes posts one; Qt's wakes
// once until it has run. The station opens no dialog of the desktop's own (its
// file dialog is Qt's), which would need GLib's loop.
inline void useQtEventLoop() { qputenv("QT_NO_GLIB", "1"); }

}  // namespace ui
