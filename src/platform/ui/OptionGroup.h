#pragma once
// Option buttons of which one or none is selected. Qt's exclusive buttons cannot go
// back to none once one was clicked; a loaded record or a reset may need exactly that.
#include <QList>
#include <QObject>

class QButtonGroup;
class QRadioButton;

namespace ui {

class OptionGroup : public QObject {
  Q_OBJECT

 public:
  // The buttons in their element order; the group belongs to `parent`.
  OptionGroup(QList<QRadioButton*> buttons, QObject* parent);

  // The first selected element, in element order; -1 when none is.
  int selected() const;
  // Selects that element; -1 or an index past the buttons selects none.
  void select(int index);

  QRadioButton* button(int index) const { return buttons_.at(index); }
  int size() const { return int(buttons_.size()); }

 signals:
  // A button was clicked by the user, with its element index.
  void clicked(int index);

 private:
  QList<QRadioButton*> buttons_;
  QButtonGroup* group_;
};

// Tab and Shift+Tab into a choice of option buttons land on its ticked one,
// where Space keeps what is stored, and out of it go past the unticked ones;
// a choice with none ticked is entered at the button Tab reaches. Installed
// once for the application, by useStationKeyRules.
void tabReachesTickedOption();

}  // namespace ui
