/*
 * Moves request lines between their named parts and a window's grid cells. One table pairs each
 * part with its column member, and read and write both walk it, so the two directions cannot drift
 * apart. The static layouts only change column numbers.
 */
#include "RequestLine.h"

#include "ui/FlexGrid.h"

namespace pharmacy {

namespace {

using Part = QString RequestLine::*;

struct Placed {
  int RequestColumns::*column;
  Part part;
};

// A part added to RequestLine needs an entry here, or reading and writing both skip it.
constexpr Placed kParts[] = {
    {&RequestColumns::code, &RequestLine::code},           {&RequestColumns::description, &RequestLine::description},
    {&RequestColumns::frequency, &RequestLine::frequency}, {&RequestColumns::written, &RequestLine::written},
    {&RequestColumns::quantity, &RequestLine::quantity},   {&RequestColumns::amount, &RequestLine::amount},
    {&RequestColumns::remarks, &RequestLine::remarks},     {&RequestColumns::generic, &RequestLine::generic},
    {&RequestColumns::unitPrice, &RequestLine::unitPrice}, {&RequestColumns::stat, &RequestLine::stat},
};

}  // namespace

// The default member values are this layout.
RequestColumns RequestColumns::medicines() { return {}; }

// Everything from quantity on sits one column further right than the default, so stat goes from 9
// to 10 and count from 10 to 11.
RequestColumns RequestColumns::medicinesWithWritten() {
  RequestColumns columns;
  columns.written = 4;
  columns.quantity = 5;
  columns.amount = 6;
  columns.remarks = 7;
  columns.generic = 8;
  columns.unitPrice = 9;
  columns.stat = 10;
  columns.count = 11;
  return columns;
}

// Without a generic column, unit price and stat move one to the left; dosage keeps column 3.
RequestColumns RequestColumns::supplies() {
  RequestColumns columns;
  columns.generic = -1;
  columns.unitPrice = 7;
  columns.stat = 8;
  columns.count = 9;
  return columns;
}

// A part without a column stays an empty string.
RequestLine RequestColumns::read(const ui::FlexGrid& grid, int row) const {
  RequestLine line;
  for (const Placed& placed : kParts)
    if (this->*placed.column >= 0) line.*placed.part = grid.textMatrix(row, this->*placed.column);
  return line;
}

// A part without a column is dropped silently, so reading the row back does not return it.
void RequestColumns::write(ui::FlexGrid& grid, int row, const RequestLine& line) const {
  for (const Placed& placed : kParts)
    if (this->*placed.column >= 0) grid.setTextMatrix(row, this->*placed.column, line.*placed.part);
}

}  // namespace pharmacy
