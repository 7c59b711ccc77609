#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

// The important-message box: YES or NO, the answer handed back. Callers may
// recaption it before showing it.
class frmMessage : public QDialog {
  Q_OBJECT

 public:
  explicit frmMessage(QWidget* parent = nullptr);

  // Shows the box; true when the user answered YES.
  static bool Ask(QWidget* parent);
  // Shows the box as a one-button warning: the text, centred, and OK.
  static void Warn(const QString& text, QWidget* parent);

  // True when the last showing was answered YES; closing it any other way is NO.
  bool answeredYes() const { return yes_; }

  QLabel* Image1;
  QLabel* lblMessage;
  // 0 "YES", 1 "NO".
  std::array<QPushButton*, 2> cmdOption{};

  void cmdOption_Click(int Index);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool yes_ = false;
};
