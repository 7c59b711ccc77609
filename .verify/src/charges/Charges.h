#pragma once
class WindowRegistry;

namespace charges {
// The charge windows and the menu items that open them.
void registerWindows(WindowRegistry& registry);
}  // namespace charges
