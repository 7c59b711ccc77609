#include "ui/PickListDialog.h"

#include "ui/FlexGrid.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <utility>
#include <vector>

namespace ui {

namespace {

constexpr int kFirstFieldCol = 1;

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Whether any field's text holds a tab, read from the stored bytes where the
// engine gave it as text.
bool holdsTab(const db::Recordset& records) {
  QString made;
  for (int row = 0; row < records.recordCount(); ++row)
    for (int field = 0; field < records.fieldCount(); ++field) {
      const bool tab = records.textViewAt(row, field, made).visit([](auto text) {
        for (auto c : text)
          if (c == decltype(c)(u'\t')) return true;
        return false;
      });
      if (tab) return true;
    }
  return false;
}

bool typesText(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  return !key.text().isEmpty() && key.text().at(0).isPrint();
}

QPushButton* button(QWidget* parent, const QString& caption, const QString& name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

PickListDialog::PickListDialog(const Setup& setup, QWidget* parent)
    : QDialog(parent), oneCount_(setup.oneCount), manyCount_(setup.manyCount) {
  setObjectName(setup.objectName);
  setWindowTitle(setup.title);
  setModal(true);
  resize(setup.size);

  auto* prompt = new QLabel(setup.prompt, this);
  txtSearch = new QLineEdit(setup.searchText, this);
  txtSearch->setObjectName("txtSearch");
  grdList = new FlexGrid(this);
  grdList->setObjectName("grdList");
  lblCount = new QLabel(this);
  lblCount->setObjectName("lblCount");
  cmdPick = button(this, setup.pickCaption, setup.pickName);
  cmdCancel = button(this, "Cancel", "cmdCancel");

  grdList->setCols(kFirstFieldCol + int(setup.headings.size()));
  grdList->setHeaders(QStringList{QString()} + setup.headings);
  for (int col = 0; col < setup.colWidths.size() && col < grdList->cols(); ++col)
    grdList->setColWidth(col, setup.colWidths[col]);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblCount);
  buttons->addStretch();
  buttons->addWidget(cmdPick);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(txtSearch);
  layout->addWidget(grdList, 1);
  layout->addLayout(buttons);

  txtSearch->installEventFilter(this);
  grdList->installEventFilter(this);
  if (setup.narrowAsTyped)
    connect(txtSearch, &QLineEdit::textChanged, this, [this] {
      try {
        refill();
      } catch (const std::exception& e) {
        emit refillFailed(QString::fromLocal8Bit(e.what()));
      }
    });
  connect(grdList, &FlexGrid::dblClick, this, &PickListDialog::pick);
  connect(grdList, &FlexGrid::keyPressed, this, [this](int key) {
    if (isEnter(key)) pick();
  });
  connect(cmdPick, &QPushButton::clicked, this, &PickListDialog::pick);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int PickListDialog::fill(const db::Recordset& records) {
  const db::Recordset shown = shownRecords(records);
  if (holdsTab(shown)) {
    // Each record reads as a tab-separated line after the empty fixed cell: a tab
    // inside a value moves the rest of it into the next column.
    grdList->replaceRows(shown.recordCount(), [&shown](int row, QStringList& fields) {
      fields << QString();
      for (int field = 0; field < shown.fieldCount(); ++field) {
        QString text = shown.textAt(row, field);
        if (text.contains(u'\t'))
          fields << text.split(u'\t');
        else
          fields << std::move(text);
      }
    });
  } else {
    // Without a tab each field keeps its own column: the grid keeps the records
    // and makes a cell's text when it is drawn or read.
    std::vector<int> fieldOfCol(std::size_t(kFirstFieldCol), -1);
    for (int field = 0; field < shown.fieldCount(); ++field) fieldOfCol.push_back(field);
    grdList->replaceRows(shown, fieldOfCol);
  }
  if (grdList->rows() > grdList->fixedRows()) {
    grdList->setRow(grdList->fixedRows());
    grdList->setCol(kFirstFieldCol);
  }
  const int count = grdList->rows() - grdList->fixedRows();
  lblCount->setText(count == 1 ? oneCount_ : manyCount_.arg(count));
  return count;
}

db::Recordset PickListDialog::shownRecords(const db::Recordset& records) const { return records; }

int PickListDialog::refill() { return fill(findMatches(txtSearch->text().trimmed())); }

void PickListDialog::pick() {
  if (grdList->rows() <= grdList->fixedRows() || !canPick(grdList->row())) return;
  picked_ = grdList->row();
  accept();
}

bool PickListDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtSearch && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (isEnter(key)) {
      pick();
      return true;
    }
    if (key == Qt::Key_Down && grdList->rows() > grdList->fixedRows()) {
      // The list takes the key as well: the highlight moves on, as Down on the
      // list moves it, and Enter after it picks the row it moved to.
      grdList->setFocus();
      QCoreApplication::sendEvent(grdList, event);
      return true;
    }
  }
  // Letters typed on the list search it, as typed in the box: the pick moves to
  // what was typed, never stays on the row that was current.
  if (watched == grdList && event->type() == QEvent::KeyPress && typesText(*static_cast<QKeyEvent*>(event))) {
    txtSearch->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(txtSearch, event);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ui
