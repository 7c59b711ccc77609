#pragma once
// The nursing documentation: the chart's vital signs, notes, profile, clinical
// summary and operation schedule tabs.
class WindowRegistry;

namespace documentation {
void registerWindows(WindowRegistry& registry);
}
