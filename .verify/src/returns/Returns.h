#pragma once
// Returns of issued medicines and supplies: the return window posting a credit
// memo, and the list of posted items with the credit-memo reprint.
class WindowRegistry;

namespace returns {
void registerWindows(WindowRegistry& registry);
}
