#pragma once
// A department exam picker: the department's exam list, the department box and
// the close button. The request tab creates the six of them hidden, empties
// their lists at every set-up, reads a picker's catalogue when it is first
// wanted after that and orders what is ticked in them. Closing a picker only
// hides it, so its ticks last until the next set-up.
#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

namespace requests {

class ExamList;

// How one picker is named and captioned.
struct PickerDesign {
  const char* form;
  const char* caption;
  const char* list;
  const char* deptBox;
  const char* closeButton;
  const char* closeCaption;
  // The department code in its catalogue lines.
  const char* deptCode;
  // The catalogue the set-up reads its lines from.
  const char* catalogue;
  // The rate class F price of an exam, its code bound; null for the department
  // that prices nothing and sends no STAT flag.
  const char* rateFLookup;
};

class frmExamPicker : public QDialog {
  Q_OBJECT

 public:
  explicit frmExamPicker(const PickerDesign& design, QWidget* parent = nullptr);

  const PickerDesign& design() const { return design_; }

  ExamList* examList;
  // The Other Departments line that opened the picker.
  QLineEdit* deptBox;
  QPushButton* closeButton;
  // The list holds the catalogue, read since the tab's last set-up.
  bool catalogueRead = false;

  // The line clicked last, and whether the order list held it at that click.
  QString CurrentExamLine;
  bool LineAlreadyOrdered = false;

 signals:
  // The close button, Esc or the window's close box: the request tab gives the
  // opening line back and hides the picker.
  void closeRequested();

 public slots:
  void reject() override;

 private:
  const PickerDesign& design_;
};

// The six pickers in the order the chart unloads them.
const std::array<PickerDesign, 6>& PickerDesigns();

}  // namespace requests
