/*
 * Keeps the grid in which the babies of one delivery are keyed, and checks, loads and stores its
 * rows. The constructor lays out one baby row and sets an editor over the grid, whose hooks decide
 * which cells open and when a row is added. LoadDeliveryModes must run before SaveBabies, which
 * turns each mode's text into its place in that list. RowRefusal only reports the first incomplete
 * row; SaveBabies does not call it, so the caller has to.
 */
#include "BabyGrid.h"

#include "db/Connection.h"
#include "ui/EntryGridEditor.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/Twips.h"
#include "ui/TextFit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>

namespace {

constexpr int kSexWidthTwips = 1000;
// Room around a header text, so the column shows it whole.
constexpr int kHeaderPaddingTwips = 120;

}  // namespace

// The order must follow the column constants, because SetupGrid takes each text by its column
// number. Trailing spaces count too: the column widths are measured from these texts.
const QStringList& BabyGrid::Headers() {
  static const QStringList headers{"",
                                   "Baby Number ",
                                   "Sex ",
                                   "Baby Out",
                                   "APGAR",
                                   "Placent Out",
                                   "Weight(kg)",
                                   "Length (cm) ",
                                   "Head C.",
                                   "Chest C.",
                                   "Abdominal C.",
                                   "Arm C.",
                                   "Rectal C.",
                                   "Temperature",
                                   "BP of Mother",
                                   "Delivery Mode",
                                   QStringLiteral("Remarks") + QString(11, u' ')};
  return headers;
}

BabyGrid::BabyGrid(QWidget* page) : QObject(page) {
  mshflexEntry = new ui::FlexGrid(page);
  mshflexEntry->setObjectName("mshflexEntry");
  txtEntryBaby = new QLineEdit(page);
  txtEntryBaby->setObjectName("txtEntryBaby");
  txtEntryBaby->hide();
  lstSex = new QListWidget(page);
  lstSex->setObjectName("lstSex");
  lstSex->addItems({"Male", "Female"});
  lstSex->setFixedHeight(ui::twipsToPixels(600));
  lstDeliveryModes = new QListWidget(page);
  lstDeliveryModes->setObjectName("lstDeliveryModes");
  lstDeliveryModes->setFixedHeight(ui::twipsToPixels(1200));
  for (QListWidget* list : {lstSex, lstDeliveryModes}) ui::tipCutTexts(*list);
  // The grid gets its columns and first row before the editor is created over it.
  SetupGrid(1);

  ui::EntryTable table;
  for (int col = 0; col < ColCount; ++col)
    table.columns << ui::EntryColumn(
        0, ui::EntryColumn::StoresTypedText | ui::EntryColumn::KeepsCase | ui::EntryColumn::NoRowOnLeave);
  table.columns[0] = ui::EntryColumn(0, ui::EntryColumn::Exempt);
  table.columns[ColSex].pickList = lstSex;
  table.columns[ColDeliveryMode].pickList = lstDeliveryModes;
  // Enter in the remarks adds a row at the end and goes on to the next row.
  table.columns[ColRemarks].onEnter = [this](int row) {
    mshflexEntry->setTextMatrix(row, ColRemarks, editor_->text());
    mshflexEntry->setRows(mshflexEntry->rows() + 1);
    return ui::EnterResult::Proceed;
  };
  ui::EntryHooks hooks;
  // Rows are added by Enter in the remarks only.
  hooks.rowComplete = [](int) { return false; };
  hooks.cellOpens = [this](int row, int col) { return cellOpens(row, col); };
  editor_ = std::make_unique<ui::EntryGridEditor>(mshflexEntry, txtEntryBaby, nullptr, table, hooks);
  txtEntryBaby->hide();
}

BabyGrid::~BabyGrid() = default;

QString BabyGrid::cell(int row, int col) const { return mshflexEntry->textMatrix(row, col); }

// The row gate: the sex after a baby number, the rest after the sex.
bool BabyGrid::cellOpens(int row, int col) const {
  // A row with only "Baby #1" opens the sex column but not the weight; once the sex is filled, the
  // later columns open too.
  if (col > ColBabyNumber && cell(row, ColBabyNumber).trimmed().isEmpty()) return false;
  if (col > ColSex && cell(row, ColSex).trimmed().isEmpty()) return false;
  return true;
}

void BabyGrid::LoadDeliveryModes(db::Connection& connection) {
  lstDeliveryModes->clear();
  // Modes in use go to the pick list. The others are kept aside by description, so a baby stored
  // earlier under such a mode can still be saved with its id.
  retiredModes_.clear();
  db::Recordset modes = connection.open("Select Description from STATION..tbBuildDeliveryMode Where Status = 1");
  for (; !modes.eof(); modes.moveNext()) lstDeliveryModes->addItem(modes.text("Description"));
  db::Recordset retired =
      connection.open("Select ModeID, Description from STATION..tbBuildDeliveryMode Where Status <> 1");
  for (; !retired.eof(); retired.moveNext())
    retiredModes_.insert(retired.text("Description").trimmed(), retired.field("ModeID").value().toInt());
}

// The times and measurements are written as the nurse puts them ("2:14 AM",
// "3.2", "about 50"), never read as a time or a number.
QString BabyGrid::FreeTextTip(int col) {
  if (col == ColBabyOut || col == ColPlacentOut)
    return QStringLiteral("Free text, stored as typed: not checked as a time.");
  if (col >= ColWeight && col <= ColBPOfMother)
    return QStringLiteral("Free text, stored as typed: not checked as a number.");
  return {};
}

// Starts from the headings and one row and adds a row for each further baby. For three babies the
// grid grows from 2 rows to 4, and rows 1 to 3 read "Baby #1" to "Baby #3". With 0 the one row
// stays blank.
void BabyGrid::SetupGrid(int babies) {
  mshflexEntry->clear();
  mshflexEntry->setRows(2);
  mshflexEntry->setCols(ColCount);
  mshflexEntry->setHeaders(Headers());
  for (int col = 0; col < ColCount; ++col) mshflexEntry->setCellToolTip(0, col, FreeTextTip(col));
  const QFontMetrics metrics(mshflexEntry->font());
  for (int col = 0; col < ColCount; ++col)
    mshflexEntry->setColWidth(col, ui::pixelsToTwips(metrics.horizontalAdvance(Headers()[col])) + kHeaderPaddingTwips);
  // Set after the loop, which would otherwise size this column by its short heading.
  mshflexEntry->setColWidth(ColSex, kSexWidthTwips);
  for (int i = 1; i <= babies; ++i) {
    if (i > 1) mshflexEntry->setRows(mshflexEntry->rows() + 1);
    mshflexEntry->setTextMatrix(i, ColBabyNumber, "Baby #" + QString::number(i));
  }
}

void BabyGrid::LoadBabies(db::Connection& connection, qint32 deliveryNumber) {
  const db::Recordset babies = connection.call("Station..LoadDeliveryBabyInfo", {QString::number(deliveryNumber)});
  // With nothing stored, the rows prepared by SetupGrid stay as they are.
  if (babies.isEmpty()) return;
  ui::fillGrid(*mshflexEntry, babies, ui::GridColumnMap::sequential(ColBabyNumber));
}

// Column 0 is left out, since it holds no baby data.
bool BabyGrid::rowIsEmpty(int row) const {
  for (int col = ColBabyNumber; col < ColCount; ++col)
    if (!cell(row, col).trimmed().isEmpty()) return false;
  return true;
}

// Returns the message for the first row that fails, or nullopt when the rows pass. A row with
// neither number nor sex passes, so the blank row added by Enter in the remarks does not block a
// save. "Baby #1" with a sex but no mode is refused for the missing delivery mode.
std::optional<QString> BabyGrid::RowRefusal() const {
  for (int row = 1; row < mshflexEntry->rows(); ++row) {
    const bool named = !cell(row, ColBabyNumber).trimmed().isEmpty();
    const bool sexed = !cell(row, ColSex).trimmed().isEmpty();
    if (!named && sexed) return QString("Please provide baby name.");
    if (named && !sexed) return QString("Please provide sex of baby.");
    if (sexed && cell(row, ColDeliveryMode).trimmed().isEmpty()) return QString("Please provide delivery mode.");
  }
  return std::nullopt;
}

// Gives the mode's place in the pick list counted from 1, not its ModeID; 0 means the text is not
// in the list.
int BabyGrid::DeliveryModeNumber(const QString& description) const {
  const QString wanted = description.trimmed();
  for (int i = 0; i < lstDeliveryModes->count(); ++i)
    if (lstDeliveryModes->item(i)->text() == wanted) return i + 1;
  return 0;
}

// A description that is not among the retired modes gives 0.
int BabyGrid::RetiredModeID(const QString& description) const { return retiredModes_.value(description.trimmed()); }

void BabyGrid::SaveBabies(db::Connection& connection, const QString& idNum, const QString& refNum,
                          qint32 deliveryNumber, const QString& userId) const {
  // A delivery without a number has no babies to replace.
  if (deliveryNumber <= 0) throw std::invalid_argument("The delivery has no number to store its babies under.");
  // The stored babies are replaced as a whole: the old rows go first, then each filled row is
  // stored anew, so a baby removed from the grid is gone after the save.
  connection.execute("DELETE STATION..TBDELIVERYBABYINFO WHERE TRANSNUM = ?", {deliveryNumber});
  for (int row = 1; row < mshflexEntry->rows(); ++row) {
    if (rowIsEmpty(row)) continue;
    // The values are passed by position, so their order here must stay in step with the
    // procedure's parameters.
    db::Params values{idNum, refNum};
    for (int col = ColBabyNumber; col <= ColBPOfMother; ++col) values << cell(row, col);
    const QString mode = cell(row, ColDeliveryMode);
    const int place = DeliveryModeNumber(mode);
    // A mode standing second in the list is sent as place 2 and retired id 0. A retired mode with
    // ModeID 9 is sent as place 0 and retired id 9.
    values << place << cell(row, ColRemarks) << deliveryNumber << userId << (place == 0 ? RetiredModeID(mode) : 0);
    connection.call("STATION..SaveDeliveryBabyInfo", values);
  }
}

void BabyGrid::DeleteRow() { editor_->DeleteRow(mshflexEntry->row()); }
