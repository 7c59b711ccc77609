/*
 * Runs a parameterised LIKE query over procedure codes and descriptions and shows the rows in a
 * pick list built on the shared dialog. The first search runs inside the constructor; later ones
 * come from the search button or Enter, all through SearchRVSCodes. The base dialog's refill does
 * the listing, with findMatches supplying the rows and shownRecords their displayed form. The
 * chosen row is read back from the grid's cells, so the pick carries the capitalised description.
 */
#include "frmPHICRVS.h"

#include "CommonServices.h"
#include "UserSession.h"
#include "WindowParts.h"
#include "db/Connection.h"
#include "db/LikePattern.h"
#include "ui/FlexGrid.h"
#include "ui/KeyFilter.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"

#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <type_traits>

namespace {

constexpr int kRvsCodeCol = 1;
constexpr int kDescriptionCol = 2;
constexpr int kUnitCol = 3;

// The outer join keeps a procedure that has no unit row. The trailing space matters, because
// findMatches appends its WHERE directly.
const QString kProcedures =
    "SELECT MP.RVSCODE, MP.DESCRIPTION, RVS.UNIT FROM MEDICARE..TBMED_PROCEDURES AS MP "
    "LEFT OUTER JOIN MEDICARE..TBMEDRVS AS RVS ON RVS.NODE_KEY = MP.RVSCODE ";

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The field's text upper case, as QString::toUpper gives it. Descriptions are
// nearly all plain ASCII, read from their stored bytes and cased in the same
// pass; any other letter takes Qt's full case mapping.
QString upperCased(const db::Recordset& records, int row, int field) {
  // Declared outside the visitor so that it outlives any view made over it.
  QString made;
  return records.textViewAt(row, field, made).visit([&](auto text) {
    if constexpr (!std::is_same_v<decltype(text), QUtf8StringView>) {
      return records.textAt(row, field).toUpper();
    } else {
      QString upper(text.size(), Qt::Uninitialized);
      char16_t* out = reinterpret_cast<char16_t*>(upper.data());
      unsigned seen = 0;
      for (qsizetype i = 0; i < text.size(); ++i) {
        const unsigned c = static_cast<unsigned char>(text[i]);
        // Gathers the bits of every byte, so one test after the loop tells whether any byte was
        // outside ASCII.
        seen |= c;
        // Unsigned wrap-around makes one comparison cover both ends of the range: 'b' (98) gives 1
        // and becomes 66, 'B', while '1' (49) wraps to a huge number and stays as it is.
        out[i] = char16_t(c - (c - 'a' < 26u ? 'a' - 'A' : 0));
      }
      // A byte above 0x7f belongs to a multi-byte character, so the byte-wise result is dropped
      // and the text is decoded whole.
      return seen > 0x7f ? QString::fromUtf8(text).toUpper() : upper;
    }
  });
}

}  // namespace

frmPHICRVS::frmPHICRVS(UserSession& session, const QString& key, QWidget* parent)
    : PickListDialog({.objectName = "frmPHICRVS",
                      .title = "PHIC (RVS Code)",
                      .prompt = "RVS Code/Description:",
                      .searchText = key,
                      .pickCaption = "&Select",
                      .pickName = "cmdSelect",
                      .oneCount = "1 code",
                      .manyCount = "%1 codes",
                      .headings = {"PHIC Code", "Description", "Unit"},
                      .colWidths = {0, 1100, 10000, 800},
                      .size = QSize(900, 480),
                      .narrowAsTyped = false},
                     parent),
      session_(session) {
  cmdClose->setText("&Close");
  cmdClose->setObjectName("cmdClose");
  txtKey->setObjectName("txtKey");
  mshflexEntry->setObjectName("mshflexEntry");
  cmdSearch = AddSearchButton(this, "cmdSearch", "Search", 0, 0, 480, 360);
  // Moves the key box out of the dialog's own layout into a row shared with the search button; the
  // stretch of 1 gives the box the spare width.
  if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
    auto* searchRow = new QHBoxLayout;
    box->removeWidget(txtKey);
    searchRow->addWidget(txtKey, 1);
    searchRow->addWidget(cmdSearch);
    box->insertLayout(1, searchRow);
  }
  connectGuarded(cmdSearch, &QToolButton::clicked, this, [this] { SearchRVSCodes(); });
  // Runs after cmdSearch is placed and connected; a failure is handled by the guard and does not
  // leave the constructor.
  RunGuarded(this, [this] { SearchRVSCodes(); });
}

RVSPick frmPHICRVS::Pick(UserSession& session, const QString& key, QWidget* parent) {
  frmPHICRVS picker(session, key, parent);
  ui::ModalRunner::exec(picker);
  return picker.picked();
}

void frmPHICRVS::SearchRVSCodes() {
  const int found = refill();
  // One empty row follows the results: picking it takes the code back.
  mshflexEntry->setRows(mshflexEntry->rows() + 1);
  if (found > 0) return;
  mshflexEntry->setRow(mshflexEntry->fixedRows());
  ui::MsgBox::show("Sorry, no match for code or description was found.", ui::Buttons::Ok, ui::Icon::Information,
                   "Notification", this);
}

RVSPick frmPHICRVS::picked() const {
  const int row = pickedRow();
  // A row above the first data row means nothing was picked, so all three texts come back empty.
  if (row < mshflexEntry->fixedRows()) return {};
  return {mshflexEntry->textMatrix(row, kRvsCodeCol), mshflexEntry->textMatrix(row, kDescriptionCol),
          mshflexEntry->textMatrix(row, kUnitCol)};
}

// The key is a bound value: an apostrophe, a percent sign or an underscore is
// searched as itself.
db::Recordset frmPHICRVS::findMatches(const QString& typed) {
  db::Connection& connection = session_.connection();
  // An empty key lists every procedure, without a WHERE.
  if (typed.isEmpty()) return connection.open(kProcedures);
  return connection.open(kProcedures + "WHERE MP.RVSCODE LIKE ? ESCAPE '\\' OR MP.DESCRIPTION LIKE ? ESCAPE '\\'",
                         {db::likeContains(typed), db::likeContains(typed)});
}

// Descriptions list in capitals.
db::Recordset frmPHICRVS::shownRecords(const db::Recordset& records) const {
  // Grid columns count from 1 here and record fields from 0, so description column 2 is field 1.
  const int description = kDescriptionCol - 1;
  if (description >= records.fieldCount()) return records;
  db::Recordset::Builder upper({records.columnNames().at(description)});
  upper.reserve(std::size_t(records.recordCount()));
  for (int row = 0; row < records.recordCount(); ++row) upper.addString(upperCased(records, row, description));
  return db::withField(records, description, upper.finish());
}

bool frmPHICRVS::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtKey && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (isEnterKey(key->key())) {
      RunGuarded(this, [this] { SearchRVSCodes(); });
      // Consuming Enter keeps it from reaching the base dialog's own key handling.
      return true;
    }
    // Keys without printable text, such as Backspace, fall through to the base dialog; a typed "a"
    // is entered as "A".
    if (!key->text().isEmpty() && key->text().at(0).isPrint())
      return ui::KeyFilter::retype(txtKey, key, key->text().toUpper());
  }
  return PickListDialog::eventFilter(watched, event);
}
