/*
 * Lists the mark-up entries and lets a user add one or edit one. Choosing a list row reads that
 * entry again from the database into the boxes below, and setEditing switches the window between
 * browsing and entry, so that the list and the boxes are not usable together. Add and Edit go
 * through the same save procedure, told apart by the code box, which holds either NEW or the code
 * that was read. After a save the boxes are emptied and the list is read again.
 */
#include "frmMarkupSettings.h"

#include "CommonServices.h"
#include "UserSession.h"
#include "WindowParts.h"
#include "db/Connection.h"
#include "db/LikePattern.h"
#include "db/SharedKeys.h"
#include "ui/FlexGrid.h"
#include "ui/GridFill.h"
#include "ui/KeyFilter.h"
#include "ui/MsgBox.h"
#include "ui/OptionGroup.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace charges {

namespace {

// The narrow fixed column plus code, mark-up and description.
constexpr int kMarkupListColumns = 4;

}  // namespace

frmMarkupSettings::frmMarkupSettings(UserSession& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session) {
  setObjectName("frmMarkupSettings");
  setWindowTitle("Mark Up Settings");
  auto* layout = new QVBoxLayout(this);

  auto* search = new QHBoxLayout;
  search->addWidget(new QLabel("Search", this));
  txtSearch = new QLineEdit(this);
  txtSearch->setObjectName("txtSearch");
  ui::KeyFilter::install(txtSearch, ui::KeyFilter::UpperCase);
  search->addWidget(txtSearch);
  cmdSearch = AddSearchButton(this, "cmdSearch", "Search Patient", 0, 0, 315, 315);
  search->addWidget(cmdSearch);
  layout->addLayout(search);

  grdListing = new ui::FlexGrid(this);
  grdListing->setObjectName("grdListing");
  layout->addWidget(grdListing, 1);

  auto* entry = new QFormLayout;
  txtCode = new QLineEdit(this);
  txtCode->setObjectName("txtCode");
  // The code is never typed: cmdAdd_Click puts NEW here and ShowCurrentMarkup the code it has
  // read, and the save sends whichever is present.
  txtCode->setReadOnly(true);
  txtDesc = new QLineEdit(this);
  txtDesc->setObjectName("txtDesc");
  ui::KeyFilter::install(txtDesc, ui::KeyFilter::UpperCase);
  txtMarkup = new QLineEdit(this);
  txtMarkup->setObjectName("txtMarkup");
  chkActive = new QCheckBox("Active", this);
  chkActive->setObjectName("chkActive");
  auto* operations = new QHBoxLayout;
  for (int i = 0; i < 2; ++i) {
    optMarkup[i] = new QRadioButton(i == 0 ? "*" : "+", this);
    optMarkup[i]->setObjectName(QStringLiteral("optMarkup(%1)").arg(i));
    operations->addWidget(optMarkup[i]);
  }
  // Index 0 stands for * and 1 for +. Reading, saving and clearing an entry all rely on that
  // order.
  operation_ = new ui::OptionGroup({optMarkup[0], optMarkup[1]}, this);
  operations->addWidget(chkActive);
  entry->addRow("Code", txtCode);
  entry->addRow("Description", txtDesc);
  entry->addRow("Mark up", txtMarkup);
  entry->addRow(QString(), operations);
  layout->addLayout(entry);

  auto* buttons = new QHBoxLayout;
  cmdAdd = new QPushButton("&Add", this);
  cmdEdit = new QPushButton("&Edit", this);
  cmdSave = new QPushButton("&Save", this);
  cmdExit = new QPushButton("&Close", this);
  for (auto [button, name] : {std::pair{cmdAdd, "cmdAdd"}, std::pair{cmdEdit, "cmdEdit"}, std::pair{cmdSave, "cmdSave"},
                              std::pair{cmdExit, "cmdExit"}}) {
    button->setObjectName(name);
    // Return in the search box should run the search. An auto-default button in a dialog could be
    // pressed by the same key.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  resize(520, 480);

  chkActive->setChecked(true);
  // The window opens for browsing with headings only; the constructor reads no entries. Passing 3
  // fields asks for 3 + 1 = 4 columns, the minimum layoutList allows.
  setEditing(false);
  layoutList(kMarkupListColumns - 1);

  connectGuarded(cmdSearch, &QToolButton::clicked, this, [this] { SearchMarkups(); });
  connectGuarded(txtSearch, &QLineEdit::returnPressed, this, [this] { SearchMarkups(); });
  connectGuarded(grdListing, &ui::FlexGrid::click, this, [this] { ShowCurrentMarkup(); });
  connectGuarded(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
  connectGuarded(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
  connectGuarded(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

frmMarkupSettings::~frmMarkupSettings() = default;

// The list is locked while the boxes are open, because a click on it would load another entry over
// the one being typed.
void frmMarkupSettings::setEditing(bool editing) {
  for (QWidget* w : std::initializer_list<QWidget*>{txtDesc, txtMarkup, chkActive, optMarkup[0], optMarkup[1]})
    w->setEnabled(editing);
  cmdAdd->setEnabled(!editing);
  cmdEdit->setEnabled(!editing);
  grdListing->setEnabled(!editing);
}

// A bound list shows every column of the table after the fixed one.
void frmMarkupSettings::layoutList(int fields) {
  // One column is added for the fixed one: 6 fields give 7 columns, while 2 fields still give 4,
  // so the headings and widths below always have a column to go to.
  grdListing->setCols(std::max(kMarkupListColumns, fields + 1));
  grdListing->setTextMatrix(0, 1, "Code");
  grdListing->setTextMatrix(0, 2, "MarkUp");
  grdListing->setTextMatrix(0, 3, "Description");
  const int widths[kMarkupListColumns] = {200, 800, 1000, 3000};
  for (int col = 0; col < kMarkupListColumns; ++col) grdListing->setColWidth(col, widths[col]);
  grdListing->setColAlignment(1, Qt::AlignCenter);
}

void frmMarkupSettings::showList(const db::Recordset& rows) {
  // An empty result leaves the previous list standing, so a search that finds nothing does not
  // blank the window.
  if (rows.eof()) return;
  layoutList(rows.fieldCount());
  ui::fillGrid(*grdListing, rows);
  grdListing->setRow(1);
}

void frmMarkupSettings::load_Normalvalues() {
  showList(session_.connection().open("Select * from Station..tbDRMarkUp order by MarkupID"));
}

void frmMarkupSettings::SearchMarkups() {
  // The typed text travels as a parameter. The ESCAPE character in the statement, a single
  // backslash once C++ has read the literal, has to agree with the one likeStartsWith uses.
  showList(session_.connection().open("select * from Station..tbDRMarkUp where Description like ? ESCAPE '\\'",
                                      {db::likeStartsWith(txtSearch->text())}));
}

// Fetches the entry by the code in the current row, so the boxes show the database's values and
// not the list's copy. A row outside the grid gives an empty code.
void frmMarkupSettings::ShowCurrentMarkup() {
  const int row = grdListing->row();
  const QString code = row >= 1 && row < grdListing->rows() ? grdListing->textMatrix(row, 1) : QString();
  const db::Recordset r = session_.connection().call("Station..SearchDRMarkup", {code});
  // Comes before the first box is filled, so a result refused here leaves the entry on screen as
  // it was.
  db::refuseManyKeys(r, "MarkupID", "The mark-up code " + db::spelledKey(code.trimmed()), "Description");
  if (r.eof()) {
    ui::MsgBox::show("No data found.", ui::Buttons::Ok, ui::Icon::None, "Message", this);
    return;
  }
  txtCode->setText(r.text("MarkupID"));
  txtMarkup->setText(r.text("Markup"));
  txtDesc->setText(r.text("Description"));
  chkActive->setChecked(r.text("Status") == "A");
  const QString operation = r.text("Operation");
  // An operation other than these two leaves the buttons as they were.
  if (operation == "*") operation_->select(0);
  if (operation == "+") operation_->select(1);
}

void frmMarkupSettings::cmdAdd_Click() {
  txtCode->setText("NEW");
  // Editing is switched on before the focus moves, since a disabled box cannot take it.
  setEditing(true);
  txtDesc->clear();
  txtMarkup->setFocus();
}

void frmMarkupSettings::cmdEdit_Click() {
  const int row = grdListing->row();
  // The heading row, a row past the end and the blank row of an unfilled list have no code to
  // edit.
  if (row < 1 || row >= grdListing->rows() || grdListing->textMatrix(row, 1).isEmpty()) {
    ui::MsgBox::show("Sorry, no code to edit.", ui::Buttons::Ok, ui::Icon::Critical, "Notification", this);
    return;
  }
  ShowCurrentMarkup();
  setEditing(true);
}

void frmMarkupSettings::cmdSave_Click() {
  if (ui::MsgBox::show("Are you sure you want to save this entry?", ui::Buttons::YesNo, ui::Icon::Question,
                       "Notification", this) != ui::Answer::Yes) {
    // Declining only reads the list again; the typed values stay in the boxes and remain open for
    // editing.
    load_Normalvalues();
    return;
  }
  if (txtDesc->text().isEmpty()) {
    ui::MsgBox::show("Can't save blank description.", ui::Buttons::Ok, ui::Icon::Warning, "Notification", this);
    return;
  }
  // A checked box is sent as A, an unchecked one as I. Only selection 0 is sent as *; anything
  // else goes as +. If the call throws, the lines below do not run, so the typed entry is still
  // there for another try.
  session_.connection().call("Station..SaveDRMarkupValues",
                             {txtCode->text(), txtMarkup->text(), txtDesc->text(), chkActive->isChecked() ? "A" : "I",
                              operation_->selected() == 0 ? "*" : "+"});
  ui::MsgBox::show("Mark up successfully saved.", ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
  txtCode->clear();
  txtDesc->clear();
  txtMarkup->clear();
  // Selecting -1 clears both buttons, so the next entry does not start with this one's operation.
  operation_->select(-1);
  setEditing(false);
  load_Normalvalues();
}

}  // namespace charges
