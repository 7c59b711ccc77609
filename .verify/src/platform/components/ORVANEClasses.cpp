/*
 * Lets the user enter the three CF4 note texts of one admission in a modal window and stores them
 * as one entry by admission number. ShowEntry needs a connection set beforehand; it builds the
 * window, whose constructor creates the boxes and then loads what is stored. Saving takes the
 * admission, station and employee from the entry object and leaves the window open, so the user
 * can go on editing until Close.
 */
#include "ORVANEClasses.h"

#include "db/DbError.h"
#include "ui/ModalRunner.h"
#include "ui/MsgBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace components {

void clsCF4::ShowEntry(QWidget* parent) {
  if (!connection_) throw db::DbError("The CF4 classes are not initialised with the database.");
  // load runs inside this constructor, so a database error there leaves ShowEntry before a window
  // is shown.
  frmCF4Entry window(*connection_, *this, parent);
  ui::ModalRunner::exec(window);
}

frmCF4Entry::frmCF4Entry(db::Connection& connection, const clsCF4& entry, QWidget* parent)
    : QDialog(parent), connection_(connection), entry_(entry) {
  setObjectName("frmCF4Entry");
  setWindowTitle(entry.Title);
  resize(620, 520);

  lblHospital = new QLabel(entry.HospitalName + "\n" + entry.HospitalAddress, this);
  lblHospital->setObjectName("lblHospital");
  lblHospital->setAlignment(Qt::AlignCenter);
  lblPatient = new QLabel("Admission No.: " + entry.IDNum + "    Station: " + entry.StationID, this);
  lblPatient->setObjectName("lblPatient");
  auto text = [this](const char* name) {
    auto* box = new QPlainTextEdit(this);
    box->setObjectName(name);
    // Tab moves on to the next box instead of typing a tab into the notes.
    box->setTabChangesFocus(true);
    return box;
  };
  txtChiefComplaint = text("txtChiefComplaint");
  txtPresentIllness = text("txtPresentIllness");
  txtCourseInWard = text("txtCourseInWard");
  cmdSave = new QPushButton("&Save", this);
  cmdSave->setObjectName("cmdSave");
  cmdClose = new QPushButton("&Close", this);
  cmdClose->setObjectName("cmdClose");

  auto* form = new QFormLayout;
  form->addRow("Chief complaint", txtChiefComplaint);
  form->addRow("History of present illness", txtPresentIllness);
  form->addRow("Course in the ward", txtCourseInWard);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSave);
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblHospital);
  layout->addWidget(lblPatient);
  layout->addLayout(form, 1);
  layout->addLayout(buttons);

  connect(cmdSave, &QPushButton::clicked, this, &frmCF4Entry::save);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  // Comes last because it fills the boxes created above.
  load();
}

void frmCF4Entry::load() {
  const db::Recordset rs = connection_.open(
      "SELECT ChiefComplaint, PresentIllness, CourseInWard FROM MEDICARE..tbCF4Entry WHERE IDNum = ?", {entry_.IDNum});
  // With no entry stored the boxes stay empty, and the first save inserts one.
  if (rs.eof()) return;
  txtChiefComplaint->setPlainText(rs.text("ChiefComplaint"));
  txtPresentIllness->setPlainText(rs.text("PresentIllness"));
  txtCourseInWard->setPlainText(rs.text("CourseInWard"));
}

void frmCF4Entry::save() {
  // Without an admission the notes would belong to nobody.
  if (entry_.IDNum.trimmed().isEmpty()) {
    ui::MsgBox::show("Please select patient.", ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
    return;
  }
  // The order serves both statements below: the admission number is last, for the WHERE of the
  // UPDATE and for the final column of the INSERT. GETDATE() takes no value, so six values meet
  // six markers in each.
  const db::Params values{txtChiefComplaint->toPlainText(),
                          txtPresentIllness->toPlainText(),
                          txtCourseInWard->toPlainText(),
                          entry_.StationID,
                          entry_.EmployeeCode,
                          entry_.IDNum};
  try {
    // The check and the write share one transaction. It is declared inside the try, so it has
    // ended before the catch block opens its message.
    db::Transaction transaction(connection_);
    const db::Recordset existing =
        connection_.open("SELECT COUNT(*) AS N FROM MEDICARE..tbCF4Entry WHERE IDNum = ?", {entry_.IDNum});
    // COUNT(*) gives a row even when nothing matches, so N can be read without testing for the
    // end.
    if (existing.field("N").toInt() > 0)
      connection_.execute(
          "UPDATE MEDICARE..tbCF4Entry SET ChiefComplaint = ?, PresentIllness = ?, CourseInWard = ?, "
          "StationID = ?, EncodedBy = ?, UpdatedDate = GETDATE() WHERE IDNum = ?",
          values);
    else
      connection_.execute(
          "INSERT INTO MEDICARE..tbCF4Entry (ChiefComplaint, PresentIllness, CourseInWard, StationID, EncodedBy, "
          "UpdatedDate, IDNum) VALUES (?, ?, ?, ?, ?, GETDATE(), ?)",
          values);
    transaction.commit();
  } catch (const db::DbError& e) {
    ui::MsgBox::show("The CF4 entries were not saved.\n\n" + e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                     "Warning", this);
    // The window and its texts remain, so the user can try to save again.
    return;
  }
  ui::MsgBox::show("CF4 entries saved.", ui::Buttons::Ok, ui::Icon::Information, "Notification", this);
}

}  // namespace components
