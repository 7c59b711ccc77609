#include "CodeSearch.h"

#include "db/DiagnosticLog.h"
#include "ui/FlexGrid.h"
#include "ui/ModalRunner.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace components {

namespace {

QString startsWith(const QString& letters) { return letters + "%"; }

// ---- the kinds --------------------------------------------------------------

CodeSearchKind doctorsKind() {
  CodeSearchKind kind;
  kind.listingKind = ListDoctors;
  kind.title = QStringLiteral("Doctors");
  kind.headings = {QStringLiteral("Doctor Name"), QStringLiteral("Specialization")};
  // A code on file is found whatever its status: old records keep their doctors.
  kind.findCode = [](const CodeSearch&, db::Connection& connection, const QString& code) {
    return connection.open(
        "SELECT DoctorID, LastName, FirstName, MiddleName FROM BUILD_FILE..tbCoDoctor WHERE DoctorID = ?", {code});
  };
  kind.findMatches = [](const CodeSearch&, db::Connection& connection, const QString& letters) {
    const QString pattern = startsWith(letters);
    return connection.open(
        "SELECT DoctorID, ISNULL(LastName, '') + ', ' + ISNULL(FirstName, '') AS DoctorName, Specialization "
        "FROM BUILD_FILE..tbCoDoctor "
        "WHERE ISNULL(Status, ?) = ? AND (DoctorID LIKE ? OR LastName LIKE ? OR FirstName LIKE ?) "
        "ORDER BY LastName, FirstName, DoctorID",
        {"A", "A", pattern, pattern, pattern});
  };
  kind.keep = [](CodeSearch& search, const db::Recordset& r) {
    search.DoctorRecord = r.eof() ? CodeSearchDoctor{}
                                  : CodeSearchDoctor{r.text("DoctorID"), r.text("LastName"), r.text("FirstName"),
                                                     r.text("MiddleName")};
  };
  return kind;
}

// Diets, exams, procedures and revenue items join this table as their
// windows come.
std::vector<CodeSearchKind> standardKinds() { return {doctorsKind()}; }

}  // namespace

// ---- the component ------------------------------------------------------------

CodeSearch::CodeSearch() = default;
CodeSearch::~CodeSearch() = default;

void CodeSearch::Initialize_Classes() { kinds_ = standardKinds(); }

const CodeSearchKind* CodeSearch::kind(int listingKind) const {
  for (const CodeSearchKind& k : kinds_)
    if (k.listingKind == listingKind) return &k;
  return nullptr;
}

bool CodeSearch::SearchListing(const QString& searchText, int listingKind) {
  if (kinds_.empty()) throw std::logic_error("The code search is not initialized.");
  if (!Connection) throw std::logic_error("The code search has no database connection.");
  const CodeSearchKind* found = kind(listingKind);
  if (!found) throw std::invalid_argument(QStringLiteral("Unknown code search listing %1.").arg(listingKind).toStdString());
  const CodeSearchKind& k = *found;

  // A failed search never leaves the previous item behind.
  k.keep(*this, db::Recordset());
  const QString code = searchText.trimmed();
  if (!code.isEmpty()) {
    const db::Recordset exact = k.findCode(*this, *Connection, code);
    if (!exact.eof()) {
      k.keep(*this, exact);
      return true;
    }
  }
  if (!SearchMode) return false;

  const db::Recordset matches = k.findMatches(*this, *Connection, code);
  if (matches.isEmpty()) return false;
  CodeSearchList list(*this, k, *Connection, code);
  list.fill(matches);
  if (ui::ModalRunner::exec(list) != QDialog::Accepted || list.pickedCode().isEmpty()) return false;

  const db::Recordset picked = k.findCode(*this, *Connection, list.pickedCode());
  if (picked.eof()) return false;
  k.keep(*this, picked);
  return true;
}

// ---- the pick list -------------------------------------------------------------

CodeSearchList::CodeSearchList(const CodeSearch& search, const CodeSearchKind& kind, db::Connection& connection,
                               const QString& letters, QWidget* parent)
    : QDialog(parent), search_(search), kind_(kind), connection_(connection) {
  setObjectName("CodeSearchList");
  setWindowTitle(search.CompanyName.trimmed().isEmpty() ? kind.title
                                                        : search.CompanyName.trimmed() + " - " + kind.title);
  setModal(true);
  resize(560, 420);

  auto* prompt = new QLabel("Type the first letters of the code or name:", this);
  txtSearch = new QLineEdit(letters, this);
  txtSearch->setObjectName("txtSearch");
  grdList = new ui::FlexGrid(this);
  grdList->setObjectName("grdList");
  lblCount = new QLabel(this);
  lblCount->setObjectName("lblCount");
  cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setAutoDefault(false);
  cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  cmdCancel->setAutoDefault(false);

  grdList->setCols(2 + int(kind.headings.size()));
  grdList->setHeaders(QStringList{QString(), QStringLiteral("Code")} + kind.headings);
  grdList->setColWidth(0, 120);
  grdList->setColWidth(1, 1000);
  for (int col = 2; col < grdList->cols(); ++col) grdList->setColWidth(col, col == 2 ? 3200 : 2400);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblCount);
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(txtSearch);
  layout->addWidget(grdList, 1);
  layout->addLayout(buttons);

  txtSearch->installEventFilter(this);
  connect(txtSearch, &QLineEdit::textChanged, this, &CodeSearchList::refill);
  connect(grdList, &ui::FlexGrid::dblClick, this, &CodeSearchList::pick);
  connect(grdList, &ui::FlexGrid::keyPressed, this, [this](int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) pick();
  });
  connect(cmdOK, &QPushButton::clicked, this, &CodeSearchList::pick);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int CodeSearchList::fill(const db::Recordset& matches) {
  grdList->clearRows();
  for (const auto& row : matches.rows()) {
    QStringList fields{QString()};
    for (const QVariant& value : row) fields << (value.isNull() ? QString() : value.toString());
    grdList->addItem(fields.join(u'\t'));
  }
  if (grdList->rows() > grdList->fixedRows()) {
    grdList->setRow(grdList->fixedRows());
    grdList->setCol(1);
  }
  const int count = grdList->rows() - grdList->fixedRows();
  lblCount->setText(count == 1 ? QStringLiteral("1 match") : QStringLiteral("%1 matches").arg(count));
  return count;
}

void CodeSearchList::refill() {
  try {
    fill(kind_.findMatches(search_, connection_, txtSearch->text().trimmed()));
  } catch (const std::exception& e) {
    // The list the user sees stays as it was; the next letter tries again.
    diag::log("CodeSearchList", QString::fromLocal8Bit(e.what()));
  }
}

void CodeSearchList::pick() {
  if (grdList->rows() <= grdList->fixedRows()) return;
  picked_ = grdList->textMatrix(grdList->row(), 1);
  if (!picked_.isEmpty()) accept();
}

bool CodeSearchList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtSearch && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      pick();
      return true;
    }
    if (key == Qt::Key_Down && grdList->rows() > grdList->fixedRows()) {
      grdList->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace components
