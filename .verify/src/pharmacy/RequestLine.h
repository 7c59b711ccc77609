#pragma once
// One line of a pharmacy or supply request, by what its cells mean, and where a
// window's grid keeps each of them. The entry steps and the save work on lines;
// each window's column map places them in its own grid.
#include <QString>
#include <QStringList>

namespace ui {
class FlexGrid;
}

namespace pharmacy {

struct RequestLine {
  QString code;
  QString description;
  QString frequency;  // the dosage code (the medicines' "Dosage" or "Freq." column)
  QString written;    // the dosage or route the nurse writes beside it; never sent
  QString quantity;
  QString amount;
  QString remarks;
  QString generic;  // "1" a line found by generic name, "0" an item line
  QString unitPrice;
  QString stat;  // "Y" STAT, "N" routine
};

// The grid column of each part of a line; -1 where the window has none.
struct RequestColumns {
  int code = 1;
  int description = 2;
  int frequency = 3;
  int written = -1;
  int quantity = 4;
  int amount = 5;
  int remarks = 6;
  int generic = 7;
  int unitPrice = 8;
  int stat = 9;
  int count = 10;

  // The medicines' grid: code, description, dosage, quantity, amount, remarks, STAT.
  static RequestColumns medicines();
  // The medicines' grid with a written column after the dosage code (dosage or route).
  static RequestColumns medicinesWithWritten();
  // The supplies' grid: code, description, a dosage column never filled, quantity,
  // amount, remarks, unit price, STAT.
  static RequestColumns supplies();

  RequestLine read(const ui::FlexGrid& grid, int row) const;
  // Writes every part the window has a column for.
  void write(ui::FlexGrid& grid, int row, const RequestLine& line) const;
};

}  // namespace pharmacy
