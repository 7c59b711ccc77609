#pragma once
// The results: the chart's results tab.
class WindowRegistry;

namespace results {
void registerWindows(WindowRegistry& registry);
}
