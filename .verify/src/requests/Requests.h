#pragma once
// The examination requests: the chart's request and activity tabs and their windows.
class WindowRegistry;

namespace requests {
void registerWindows(WindowRegistry& registry);
}
