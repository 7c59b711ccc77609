#pragma once
// The delivery and operating-room records: the posted-procedure launcher, the
// delivery record with its babies and the operating-room staff picker.
class WindowRegistry;

namespace delivery {
void registerWindows(WindowRegistry& registry);
}
