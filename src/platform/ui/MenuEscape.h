#pragma once
// Escape that closes a menu of a menu bar gives the keys back to the box that
// had them when the menu opened (by a click, say): the bar keeps no hold of
// them, so letters typed after it land in the box and open no menu item. Where
// the bar itself had the keys (reached by Alt or F10) it keeps them.
class QMenuBar;

namespace ui {

// Owned by the menu bar.
void escapeFromMenuGivesKeysBack(QMenuBar& menuBar);

}  // namespace ui
