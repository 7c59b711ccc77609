#include "frmDischargeNotice.h"

#include "CommonServices.h"
#include "DischargeNotice.h"
#include "UserSession.h"
#include "db/DateText.h"
#include "db/Recordset.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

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

}  // namespace

QIcon frmDischargeNotice::statusIcon(const QString& key) { return QIcon(drawStatus(key == "clear")); }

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
  // Drawn once per load, not once per row.
  const QIcon open = statusIcon("open");
  const QIcon clear = statusIcon("clear");
  RunGuarded(this, [&] {
    const db::Recordset rs = LoadNoticeList(session_.connection());
    const int name = rs.indexOf("PatientName"), room = rs.indexOf("RoomID"), stay = rs.indexOf("IDNum"),
              nurse = rs.indexOf("DischargeNurse"), noticed = rs.indexOf("Noticedate"),
              cleared = rs.indexOf("ClearDate");
    // The rows are made apart and given to the list at once: the list hears of them once.
    QList<QTreeWidgetItem*> rows;
    rows.reserve(rs.recordCount());
    try {
      for (int at = 0; at < rs.recordCount(); ++at) {
        const bool isCleared = !rs.valueAt(at, cleared).isNull();
        auto* row = new QTreeWidgetItem(
            QStringList{rs.textAt(at, name), rs.textAt(at, room), rs.textAt(at, stay), rs.textAt(at, nurse),
                        db::toUsDateOrDateTimeText(db::Field(QString(), rs.valueAt(at, noticed)).toDateTime())});
        rows.append(row);
        row->setIcon(Patient, isCleared ? clear : open);
      }
    } catch (...) {
      qDeleteAll(rows);
      throw;
    }
    lvwRequest->addTopLevelItems(rows);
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
