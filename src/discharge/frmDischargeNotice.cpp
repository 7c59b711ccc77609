#include "frmDischargeNotice.h"

#include "CommonServices.h"
#include "DischargeNotice.h"
#include "UserSession.h"
#include "db/DateText.h"
#include "db/Recordset.h"
#include "ui/ColumnFit.h"
#include "ui/Twips.h"
#include "ui/TextFit.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>
#include <utility>

namespace discharge {

namespace {

enum Column { Patient, Room, AdmNo, Nurse, NoticeTime };

// An open envelope for a notice still to clear, a check mark for a cleared one.
QPixmap drawStatus(bool cleared) {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  if (cleared) {
    painter.setPen(QPen(QColor(0, 128, 0), 2.5));
    painter.drawPolyline(QPolygonF{QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)});
  } else {
    painter.setPen(QPen(QColor(160, 40, 20), 1.2));
    painter.setBrush(QColor(255, 236, 160));
    painter.drawRect(QRectF(2.5, 5.5, 11, 8));
    painter.drawPolyline(QPolygonF{QPointF(2.5, 5.5), QPointF(8, 10), QPointF(13.5, 5.5)});
    painter.drawPolyline(QPolygonF{QPointF(2.5, 5.5), QPointF(8, 1.5), QPointF(13.5, 5.5)});
  }
  return picture;
}

// The notices as read, with the fields' places and the two icons: what every row shows.
struct NoticeListing {
  db::Recordset rs;
  int name, room, stay, nurse, noticed, cleared;
  QIcon open, clear;
};

// A notice's row shows its record as read; its texts are made when the list asks
// for them, so a long list is filled without a text or a value per cell.
class NoticeRow : public QTreeWidgetItem {
 public:
  NoticeRow(std::shared_ptr<const NoticeListing> listing, int at) : listing_(std::move(listing)), at_(at) {}

  QVariant data(int column, int role) const override {
    const NoticeListing& l = *listing_;
    if (role == Qt::DecorationRole && column == Patient)
      return l.rs.valueAt(at_, l.cleared).isNull() ? l.open : l.clear;
    if (role != Qt::DisplayRole && role != Qt::EditRole) return QTreeWidgetItem::data(column, role);
    switch (column) {
      case Patient: return l.rs.textAt(at_, l.name);
      case Room: return l.rs.textAt(at_, l.room);
      case AdmNo: return l.rs.textAt(at_, l.stay);
      case Nurse: return l.rs.textAt(at_, l.nurse);
      case NoticeTime:
        return db::toUsDateOrDateTimeText(db::Field(QString(), l.rs.valueAt(at_, l.noticed)).toDateTime());
      default: return QTreeWidgetItem::data(column, role);
    }
  }

 private:
  std::shared_ptr<const NoticeListing> listing_;
  int at_;
};

}  // namespace

// Drawn once: every list and load shares them.
QIcon frmDischargeNotice::statusIcon(const QString& key) {
  static const QIcon open(drawStatus(false));
  static const QIcon clear(drawStatus(true));
  return key == "clear" ? clear : open;
}

frmDischargeNotice::frmDischargeNotice(UserSession& session, QWidget* parent) : QDialog(parent), session_(session) {
  setObjectName("frmDischargeNotice");
  setWindowTitle("Discharge Notice");
  setModal(true);

  auto* heading = new QLabel("Discharge Notice", this);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  heading->setFont(bold);

  lvwRequest = new QTreeWidget(this);
  lvwRequest->setObjectName("lvwRequest");
  lvwRequest->setRootIsDecorated(false);
  lvwRequest->setSelectionMode(QAbstractItemView::SingleSelection);
  lvwRequest->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ui::tipCutTexts(*lvwRequest);
  auto* listFrame = new QGroupBox(this);
  auto* listLayout = new QVBoxLayout(listFrame);
  listLayout->addWidget(lvwRequest);

  imgOpen = new QLabel(this);
  imgOpen->setObjectName("imgOpen");
  imgClear = new QLabel(this);
  imgClear->setObjectName("imgClear");
  cmdSelect = new QPushButton("&Select", this);
  cmdSelect->setObjectName("cmdSelect");
  cmdClose = new QPushButton("&Close", this);
  cmdClose->setObjectName("cmdClose");
  for (QPushButton* button : {cmdSelect, cmdClose}) button->setAutoDefault(false);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel("Legend:", this));
  bottom->addWidget(imgOpen);
  bottom->addWidget(new QLabel("Not Cleared", this));
  bottom->addSpacing(12);
  bottom->addWidget(imgClear);
  bottom->addWidget(new QLabel("Cleared", this));
  bottom->addStretch();
  bottom->addWidget(cmdSelect);
  bottom->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(listFrame, 1);
  layout->addLayout(bottom);
  resize(760, 400);

  connect(cmdSelect, &QPushButton::clicked, this, &frmDischargeNotice::cmdSelect_Click);
  // Enter or a double-click on a row picks it, as Select does.
  connect(lvwRequest, &QTreeWidget::activated, this, &frmDischargeNotice::cmdSelect_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmDischargeNotice::cmdClose_Click);
  setPick(QString(), false);
}

void frmDischargeNotice::setPick(const QString& IDNum, bool valid) {
  setProperty("IDNum", IDNum);
  setProperty("Valid", valid);
}

void frmDischargeNotice::Form_Load() {
  setPick(QString(), false);
  lvwRequest->clear();
  lvwRequest->setColumnCount(5);
  lvwRequest->setHeaderLabels({"Patient", "Room", "Adm. #", "Discharge Nurse", "Notice Time"});
  lvwRequest->setColumnWidth(Patient, ui::twipsToPixels(3000));
  lvwRequest->setColumnWidth(NoticeTime, ui::twipsToPixels(2100));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QIcon open = statusIcon("open");
  const QIcon clear = statusIcon("clear");
  RunGuarded(this, [&] {
    db::Recordset rs = LoadNoticeList(session_.connection());
    const int name = rs.indexOf("PatientName"), room = rs.indexOf("RoomID"), stay = rs.indexOf("IDNum"),
              nurse = rs.indexOf("DischargeNurse"), noticed = rs.indexOf("Noticedate"),
              cleared = rs.indexOf("ClearDate");
    // A field the rows show that the list lacks fails here, while the load can still say so.
    if (!rs.isEmpty())
      for (const int field : {name, room, stay, nurse, noticed, cleared}) rs.valueAt(0, field);
    const auto listing = std::make_shared<const NoticeListing>(
        NoticeListing{std::move(rs), name, room, stay, nurse, noticed, cleared, open, clear});
    // The rows are made apart and given to the list at once: the list hears of them once.
    QList<QTreeWidgetItem*> rows;
    rows.reserve(listing->rs.recordCount());
    for (int at = 0; at < listing->rs.recordCount(); ++at) rows.append(new NoticeRow(listing, at));
    lvwRequest->addTopLevelItems(rows);
    // The short columns as wide as their texts, read from the records as the rows show them.
    const std::pair<int, int> fieldOf[] = {{Room, room}, {AdmNo, stay}, {Nurse, nurse}};
    for (const auto& [column, field] : fieldOf)
      ui::fitListColumnToText(
          *lvwRequest, column, listing->rs.recordCount(),
          [&rs = listing->rs, field](int row, QString& made) { return rs.textViewAt(row, field, made); });
  });
  QApplication::restoreOverrideCursor();
  imgClear->setPixmap(clear.pixmap(16, 16));
  imgOpen->setPixmap(open.pixmap(16, 16));
}

void frmDischargeNotice::cmdSelect_Click() {
  QTreeWidgetItem* row = lvwRequest->currentItem();
  if (!row || !row->isSelected()) return;
  setPick(row->text(AdmNo), true);
  accept();
}

void frmDischargeNotice::cmdClose_Click() {
  setPick(QString(), false);
  reject();
}

}  // namespace discharge
