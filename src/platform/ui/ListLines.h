#pragma once
// Lines of a sorted list with tick boxes, as the exam lists keep them.
class QListWidget;

namespace ui {

// Takes the list's line at index out and adds it back unticked, with all its
// data: a sorted list puts it at its place again. The current line stays on
// it, so the next key acts on the same line. Nothing past the end.
void giveLineBack(QListWidget& list, int index);

}  // namespace ui
