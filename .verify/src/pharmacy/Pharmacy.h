#pragma once
// The pharmacy and central-supply requests: the request entry windows.
class WindowRegistry;

namespace pharmacy {
void registerWindows(WindowRegistry& registry);
}
