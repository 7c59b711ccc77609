#pragma once
// The steps of a save that every charging window runs alike around the
// posting core: the checks on the grid with the verify question, reading the
// grid's rows, and the posting under the standard error.
#include "ChargePosting.h"

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QWidget;
struct StationContext;

namespace ui {
class FlexGrid;
}

namespace charges {

// The checks before a save, in order, each refusing with its message: nothing
// keyed (the window's own text), a described row without quantity, no
// description at all, duplicate rows, a zero amount under NotifyZeroAmount;
// then the verify question, Yes the default. False when nothing may be posted.
bool ChargeSaveChecksPass(StationContext& context, ui::FlexGrid& grid, QLineEdit& box, const QString& blankGridText,
                          QWidget* window);

// The grid's entry rows as the posting reads them.
std::vector<ChargeRow> ReadChargeRows(const ui::FlexGrid& grid, const std::function<bool(int row)>& complete);

// After a posting, in the grid laid out afresh: the rows that were keyed but
// not posted (not complete) are put back, numbered from 1, and a message names
// them, so nothing keyed disappears unseen.
void KeepUnpostedRows(ui::FlexGrid& grid, const std::vector<ChargeRow>& rows, QWidget* window);

// The dosage rule on every row and the refusal of a save without a complete
// row, then the posting signed by signedBy: beforePosting (what the window
// asks first) and the header are taken inside the guard. Nothing when refused
// or failed, the message shown and nothing written.
std::optional<PostingResult> PostCheckedRows(StationContext& context, const std::vector<ChargeRow>& rows,
                                             const PostingPolicy& policy, const std::function<PostingHeader()>& header,
                                             const QString& signedBy, QWidget* window,
                                             const std::function<void()>& beforePosting = {});

}  // namespace charges
