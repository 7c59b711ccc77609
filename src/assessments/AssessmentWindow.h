#pragma once
// What the assessment windows lay out alike: the departments and the message
// beside the entry grid, the list of saved lines with Reprint and Revoke, the
// note and the command buttons.
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ui {
class FlexGrid;
}

namespace assessments {

class AssessmentWindow : public QWidget {
  Q_OBJECT

 public:
  QLabel* lblMessage = nullptr;
  ui::FlexGrid* mshflexEntry = nullptr;
  QLineEdit* txtEntry = nullptr;
  ui::FlexGrid* mshflexList = nullptr;
  QLabel* txtMessage = nullptr;
  QLabel* lblNote = nullptr;
  // 0 Save, 1 Ignore, 2 Exit, 3 Refresh, 4 Delete.
  std::array<QPushButton*, 5> Command1{};
  // 0 Reprint, 1 Revoke: shut until a saved line is chosen.
  std::array<QPushButton*, 2> cmdOption{};

 protected:
  explicit AssessmentWindow(QWidget* parent) : QWidget(parent) {}
  // The departments part and the message frame beside the entry grid.
  void layOutEntry(QVBoxLayout* layout, QWidget* departments);
  // The saved lines with the option buttons (and the extra button under them),
  // the note and the command buttons, captioned in the window's words.
  void layOutLower(QVBoxLayout* layout, const std::array<const char*, 5>& captions, QPushButton* extra = nullptr);
};

}  // namespace assessments
