#pragma once
// The specimen row of a laboratory exam and the pop-up list of its specimens,
// as the remarks dialogs show them: the row shows the chosen specimen, the
// list offers the exam's specimens when it has several, and a click on a row,
// or Enter on the row the arrows reached, chooses one. Each dialog places the
// pop-up and keeps its own rules and texts.
#include <QObject>
#include <QString>
#include <array>

class QFrame;
class QLabel;
class QPushButton;
class QRect;
class QWidget;
struct UserSession;

namespace ui {
class FlexGrid;
class ListKeys;
}  // namespace ui

class LabSampleChoice : public QObject {
  Q_OBJECT

 public:
  // Builds the row and the hidden pop-up, with its heading, inside the dialog.
  LabSampleChoice(UserSession& session, QWidget* dialog, const QString& heading);

  QFrame* fraSpecimen;
  // 0 the caption "Specimen", 1 the chosen specimen's description.
  std::array<QLabel*, 2> lblSpecimen{};
  QPushButton* cmdSpecimen;
  QFrame* Picture1;
  QLabel* lblHeading;
  ui::FlexGrid* mshflexSpecimen;
  // Enter on a row of the list chooses it (chosen), as a click does.
  ui::ListKeys* specimenKeys;

  // No exam: specimen "0", nothing to list, the list emptied.
  void clear();
  // The exam's specimen as the catalogue gives it: "None" and "0" without one,
  // its only one, or nothing chosen yet when it has several.
  void load(const QString& examID);
  // Fills the list and shows it over the area when the exam has several
  // specimens; hides it otherwise. Database failures reach the caller.
  void showList(const QString& examID, const QRect& area);
  void hideList();
  // Puts the focus in the list while it shows, so Down and Enter choose.
  void focusList();
  // The list's current row becomes the choice, and the list hides.
  void pickCurrent();

  // "0" for an exam without a specimen, "" while one is still to be picked.
  const QString& code() const { return code_; }
  bool chosen() const;

 private:
  void resetList();

  UserSession& session_;
  QString code_ = QStringLiteral("0");
  bool multiple_ = false;
};
