#pragma once
#include "ui/KeyFilter.h"

namespace components {

// The key-press component (Yaxil.KeyPress) behind the globals KeyFilter and
// KeyFilter2: the station's key rules for code that handles one key at a time.
class KeyPress {
 public:
  // The key to use in place of the typed one: a lower-case letter upper-cased.
  int AllUppers(int KeyAscii) const { return ui::KeyFilter::allUppers(KeyAscii); }
  // True for a digit key.
  bool IsNumber(int KeyAscii) const { return ui::KeyFilter::isNumber(KeyAscii); }
};

}  // namespace components
