/*
 * Finds a stay by last name, hospital number or admission number and hands it to the caller as a
 * pick. A search fills the grid from a stored procedure, and a second pass colours each row by its
 * billing state. Double-click or Enter on a row checks that the stay may still be charged, opens
 * its account and accepts the dialog. The patient type chosen by the radio buttons steers both the
 * search and the way a row is opened, so changing it empties the list. PickRow empties the pick
 * before its checks, so the pick is meaningful after an accepted run.
 */
#include "frmSearchRecievable.h"

#include "ChartPatient.h"
#include "CommonServices.h"
#include "PatientStatus.h"
#include "StationContext.h"
#include "StayLists.h"
#include "components/PatientSearch.h"
#include "db/Connection.h"
#include "db/DateText.h"
#include "ui/FlexGrid.h"
#include "ui/KeyFilter.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace charges {

namespace {

// The legend and the row marking both read these two colours, so the swatches match the list.
const QColor kBilled(0, 0, 255);
const QColor kCashBasis(255, 0, 0);

QColor windowText() { return QApplication::palette().color(QPalette::WindowText); }

// A null date becomes empty text, and MarkReceivableRows relies on that: an empty billing date
// means the stay is not billed.
QString dateText(const db::Field& field) {
  return field.isNull() ? QString() : db::toUsDateTimeText(field.toDateTime());
}

// Draws one 240 by 120 tile, which paintEvent repeats across the window.
QImage drawBackground() {
  QImage image(240, 120, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, 240, 120);
  gradient.setColorAt(0, QColor(228, 238, 250));
  gradient.setColorAt(1, QColor(244, 234, 242));
  painter.fillRect(image.rect(), gradient);
  return image;
}

}  // namespace

frmSearchRecievable::frmSearchRecievable(StationContext& context, QWidget* parent)
    : QDialog(parent), context_(context) {
  setObjectName("frmSearchRecievable");
  setWindowTitle("Search Patient");
  Image4 = drawBackground();

  auto* layout = new QHBoxLayout(this);
  auto* panel = new QVBoxLayout;
  layout->addLayout(panel);

  auto* types = new QHBoxLayout;
  const char* typeCaptions[] = {"In Patient", "Out Patient"};
  for (int i = 0; i < 2; ++i) {
    optPatientType[i] = new QRadioButton(typeCaptions[i], this);
    optPatientType[i]->setObjectName(QStringLiteral("optPatientType(%1)").arg(i));
    types->addWidget(optPatientType[i]);
    // PickRow opens a stay as in-patient or out-patient by the button checked at that moment, so
    // rows found under the other type must not stay pickable.
    connectGuarded(optPatientType[i], &QRadioButton::clicked, this, [this] { ResetReceivableList(); });
  }
  // setChecked does not emit clicked, so ResetReceivableList does not run here, where mshflexList
  // has not been made yet.
  optPatientType[0]->setChecked(true);
  panel->addLayout(types);

  const char* searchCaptions[] = {"Enter Lastname :", "Enter Hospital Number :", "Enter Admission Number :"};
  for (int i = 0; i < 3; ++i) {
    panel->addWidget(new QLabel(searchCaptions[i], this));
    txtSearch[i] = new QLineEdit(this);
    txtSearch[i]->setObjectName(QStringLiteral("txtSearch(%1)").arg(i));
    txtSearch[i]->installEventFilter(this);
    panel->addWidget(txtSearch[i]);
    // Search follows the box whose text changed last.
    connect(txtSearch[i], &QLineEdit::textChanged, this,
            [this](const QString& text) { Command1->setEnabled(!text.isEmpty()); });
    connectGuarded(txtSearch[i], &QLineEdit::returnPressed, this, [this] { SearchReceivablePatients(); });
  }
  // The name is bound to the search, so O'BRIEN is searched as typed; a name has no digits.
  ui::KeyFilter::install(txtSearch[0],
                         {ui::KeyFilter::UpperCase, ui::KeyFilter::KeepApostrophe, ui::KeyFilter::NoDigits});

  auto* buttons = new QHBoxLayout;
  Command1 = new QPushButton("&Search", this);
  Command1->setObjectName("Command1");
  Command1->setEnabled(false);
  // Push buttons in a QDialog are auto-default, and Enter in a text box would press one of them.
  // Turning that off on both buttons leaves Enter to the returnPressed handler alone.
  Command1->setAutoDefault(false);
  Command2 = new QPushButton("&Close", this);
  Command2->setObjectName("Command2");
  Command2->setAutoDefault(false);
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  panel->addLayout(buttons);
  connectGuarded(Command1, &QPushButton::clicked, this, [this] { SearchReceivablePatients(); });
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

  const std::pair<const char*, QColor> legend[] = {{"Cash Basis Patient", kCashBasis}, {"Billed Patient", kBilled}};
  for (const auto& [caption, colour] : legend) {
    auto* line = new QHBoxLayout;
    auto* swatch = new QLabel(this);
    swatch->setFixedSize(ui::twipsToPixels(300), ui::twipsToPixels(195));
    swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #404040;").arg(colour.name()));
    line->addWidget(swatch);
    line->addWidget(new QLabel(caption, this), 1);
    panel->addLayout(line);
  }
  lblMessage = new QLabel("Loading...", this);
  lblMessage->setObjectName("lblMessage");
  lblMessage->setVisible(false);
  panel->addWidget(lblMessage);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setVisible(false);
  panel->addWidget(ProgressBar1);
  panel->addStretch(1);

  mshflexList = new ui::FlexGrid(this);
  mshflexList->setObjectName("mshflexList");
  layout->addWidget(mshflexList, 1);
  connectGuarded(mshflexList, &ui::FlexGrid::dblClick, this, [this] { PickRow(); });
  connectGuarded(mshflexList, &ui::FlexGrid::keyPressed, this, [this](int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) PickRow();
  });

  // The dialog sees every key first: no apostrophe reaches any of its boxes.
  ui::KeyFilter::install(this);
  resize(ui::twipsToPixels(14000), ui::twipsToPixels(6000));
  mshflexList->setRows(2);
  layoutList();
}

bool frmSearchRecievable::inPatients() const { return optPatientType[0]->isChecked(); }

// Entering a search box clears the other two and keeps its own text. Clearing a filled box emits
// textChanged with empty text, which disables Search until something is typed again. The event is
// still passed on, so the box gets its focus as usual.
bool frmSearchRecievable::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // One criterion at a time.
    for (QLineEdit* box : txtSearch)
      if (box != watched) box->clear();
  }
  return QDialog::eventFilter(watched, event);
}

void frmSearchRecievable::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  for (int y = 0; y < height(); y += Image4.height())
    for (int x = 0; x < width(); x += Image4.width()) painter.drawImage(x, y, Image4);
}

void frmSearchRecievable::layoutList() {
  ui::FlexGrid& grid = *mshflexList;
  grid.setFormatString(
      "  |<Hospital #|<ADM. Num.|< Patient Name                    |<Admission Date     |<Discharged Date    "
      "|<Billing Date       ");
  grid.setCols(7);
  // The width is shared out in twips. A grid 10400 twips wide gives 10400 / 13 + 350 = 1150 for
  // each number column, 4600 for the name and 2200 for each date.
  const int number = static_cast<int>(std::lround(ui::pixelsToTwips(grid.width()) / 13.0 + 350));
  const int widths[] = {300, number, number, number * 4, number + 1050, number + 1050, number + 1050};
  for (int col = 0; col < 7; ++col) grid.setColWidth(col, widths[col]);
}

// Leaves the headings and one blank row, disabled until the next search enables the grid again.
void frmSearchRecievable::ResetReceivableList() {
  ui::FlexGrid& grid = *mshflexList;
  grid.clear();
  grid.setRows(2);
  layoutList();
  grid.setEnabled(false);
}

void frmSearchRecievable::SearchReceivablePatients() {
  ui::FlexGrid& grid = *mshflexList;
  grid.setEnabled(true);
  grid.clear();
  grid.setRows(2);
  layoutList();
  // Kept from the search for the cash basis check in MarkReceivableRows. In-patients are "I" there
  // but "A" in the search procedure below; out-patients are "O" in both.
  patientType_ = inPatients() ? "I" : "O";
  QStringList refusals;
  // The third argument tells whether this was a search by name. Texts for the user come back in
  // refusals, and what remains in stays is listed.
  const db::Recordset stays = withoutSharedNumbers(
      context_.connection(),
      context_.connection().call(
          "STATION..sp_Get_Recievable_DRPatient",
          {inPatients() ? "A" : "O", txtSearch[0]->text(), txtSearch[1]->text(), txtSearch[2]->text()}),
      !txtSearch[0]->text().trimmed().isEmpty(), refusals);
  // Shown before the test for an empty result, so the user reads the refusals even when no stay is
  // left to list.
  if (!refusals.isEmpty())
    ui::MsgBox::show(refusals.join("\n\n"), ui::Buttons::Ok, ui::Icon::Warning, "Notification", this);
  // The single blank row stays, disabled, and the marking pass gives it the plain colour.
  if (stays.isEmpty()) {
    grid.setEnabled(false);
    MarkReceivableRows();
    return;
  }
  const int count = stays.recordCount();
  InitProgressBar(*ProgressBar1, 1, count);
  ProgressBar1->setVisible(true);
  lblMessage->setVisible(true);
  {
    grid.setUpdatesEnabled(false);
    // Row 0 holds the headings, so three stays need four rows and fill rows 1 to 3.
    grid.setRows(count + 1);
    int row = 0;
    // The loop walks a copy, because stays is const and moveNext moves the cursor.
    for (db::Recordset rows = stays; !rows.eof(); rows.moveNext()) {
      ++row;
      grid.setTextMatrix(row, ColHospNum, rows.text("Hospital #"));
      grid.setTextMatrix(row, ColIDNum, rows.text("Admission #"));
      grid.setTextMatrix(row, ColName, rows.text("Patient Name"));
      grid.setTextMatrix(row, ColAdmitted, dateText(rows.field("Admission Date")));
      grid.setTextMatrix(row, ColDischarged, dateText(rows.field("Discharged Date")));
      grid.setTextMatrix(row, ColBilled, dateText(rows.field("Billing Date")));
      ProgressBar1->setValue(row);
    }
    grid.setUpdatesEnabled(true);
  }
  ProgressBar1->setVisible(false);
  lblMessage->setVisible(false);
  MarkReceivableRows();
  // Enter on the list picks the row it shows as current.
  grid.setRow(1);
  grid.setCol(ColHospNum);
  grid.setFocus();
}

// A billing date decides first: such a row turns blue and needs no query. A row with an admission
// number but no billing date costs one call, and turns red if that returns a record. A row with
// neither stays plain.
void frmSearchRecievable::MarkReceivableRows() {
  ui::FlexGrid& grid = *mshflexList;
  grid.setUpdatesEnabled(false);
  const QColor plain = windowText();
  for (int row = 1; row < grid.rows(); ++row) {
    QColor fore = plain;
    if (!grid.textMatrix(row, ColBilled).trimmed().isEmpty()) {
      fore = kBilled;
    } else if (!grid.textMatrix(row, ColIDNum).trimmed().isEmpty()) {
      const db::Recordset cash = context_.connection().call("STATION..sp_Nurse_Check_Patient_If_CashBasis",
                                                            {grid.textMatrix(row, ColIDNum).trimmed(), patientType_});
      if (!cash.eof()) fore = kCashBasis;
    }
    for (int col = ColHospNum; col <= ColBilled; ++col) grid.setCellForeColor(row, col, fore);
  }
  grid.setUpdatesEnabled(true);
}

// Ends in accept only when each check passes; otherwise the dialog stays open with an empty pick,
// and the user can try another row.
void frmSearchRecievable::PickRow() {
  pick_ = ReceivablePick();
  ui::FlexGrid& grid = *mshflexList;
  const int row = grid.row();
  if (row < 1 || row >= grid.rows()) return;
  const QString hospNum = grid.textMatrix(row, ColHospNum);
  const QString idNum = grid.textMatrix(row, ColIDNum);
  // The blank row of an empty list ends here without a message.
  if (hospNum.trimmed().isEmpty() || idNum.trimmed().isEmpty()) return;

  if (!IsForReceivableUpdate(context_, idNum)) {
    ui::MsgBox::show(
        "Record indicates that the Patient's Account was already been invoiced ! \r\n Please contact "
        "Accounts Receivable Section..",
        ui::MsgBox::Buttons::Ok, ui::MsgBox::Icon::Information, "Notification", this);
    return;
  }
  // account points into the reader, so the reader must live until the company name has been copied
  // below.
  const auto reader = MakePatientReader(context_);
  const components::AccountRecord* account = nullptr;
  if (inPatients()) {
    if (reader->ValidateAdmission(idNum)) account = &reader->Admission.Account;
  } else {
    if (reader->PatientClass.clsOutPatient.OpenOutPatient(idNum, hospNum))
      account = &reader->PatientClass.clsOutPatient.Account;
  }
  if (!account) {
    ui::MsgBox::show("No Records Found!", ui::MsgBox::Buttons::Ok, ui::MsgBox::Icon::None, QString(), this);
    return;
  }
  // An account number that is blank or equal to the hospital number means the patient pays
  // personally. With hospital number 1001 and a blank account number, number is 1001 and the name
  // is PERSONAL; with account number C55 the account's company is used.
  const QString number =
      account->AccountNumber.trimmed().isEmpty() ? hospNum.trimmed() : account->AccountNumber.trimmed();
  pick_.HospNum = hospNum;
  pick_.IDNum = idNum;
  pick_.AccountName = number == hospNum.trimmed() ? QStringLiteral("PERSONAL") : account->Company;
  accept();
}

}  // namespace charges
