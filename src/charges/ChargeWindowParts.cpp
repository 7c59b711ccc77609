#include "ChargeWindowParts.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace charges {

QLineEdit* MakeHeaderBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  return box;
}

QGroupBox* MakeDepartmentCodes(QWidget* parent, QTreeWidget*& list, QLabel*& deptCode) {
  auto* departments = new QGroupBox("Department Codes", parent);
  auto* layout = new QVBoxLayout(departments);
  list = new QTreeWidget(departments);
  list->setObjectName("lvwDepartments");
  list->setHeaderLabels({"Code", "Department"});
  list->setRootIsDecorated(false);
  layout->addWidget(list);
  deptCode = new QLabel(departments);
  deptCode->setObjectName("lblDeptCode");
  layout->addWidget(deptCode);
  return departments;
}

QWidget* MakeEntryGrid(QWidget* parent, ui::FlexGrid*& grid, QLineEdit*& box) {
  auto* entry = new QWidget(parent);
  auto* layout = new QVBoxLayout(entry);
  layout->setContentsMargins(0, 0, 0, 0);
  grid = new ui::FlexGrid(entry);
  grid->setObjectName("mshflexEntry");
  layout->addWidget(grid);
  box = new QLineEdit(entry);
  box->setObjectName("txtEntry");
  box->setFixedHeight(ui::twipsToPixels(grid->rowHeight(0)));
  box->hide();
  return entry;
}

QGroupBox* MakePostedList(QWidget* parent, ui::FlexGrid*& list, QLabel*& message) {
  auto* posted = new QGroupBox("List of Charges Entered", parent);
  auto* layout = new QVBoxLayout(posted);
  list = new ui::FlexGrid(posted);
  list->setObjectName("mshflexList");
  layout->addWidget(list);
  message = new QLabel("No Charges Entered", posted);
  message->setObjectName("txtMessage");
  layout->addWidget(message);
  return posted;
}

void MakePackageGrids(QWidget* parent, ui::FlexGrid*& items, ui::FlexGrid*& cancelled) {
  items = new ui::FlexGrid(parent);
  items->setObjectName("mshflexPackageItems");
  items->hide();
  cancelled = new ui::FlexGrid(parent);
  cancelled->setObjectName("mshflexCancelPackageItems");
  cancelled->hide();
}

ChargeSlipValues SlipValuesOfStay(const SlipStay& stay, const QString& slip, const QDateTime& date,
                                  const QString& userName, const QString& userCode, const QString& copy) {
  return {slip,      stay.patient, stay.hospNum, stay.age,    stay.sex,     stay.membership, stay.accountName,
          stay.room, stay.idNum,   date,         stay.doctor, stay.admType, userName,        userCode,
          copy};
}

}  // namespace charges
