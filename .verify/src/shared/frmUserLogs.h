#pragma once
#include <QDialog>
#include <QString>
#include <array>

class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
struct StationContext;

// Chooses what the nurse log report lists: one kind of action, or one
// employee's actions, between two dates.
class frmUserLogs : public QDialog {
  Q_OBJECT

 public:
  explicit frmUserLogs(StationContext& context, QWidget* parent = nullptr);

  QFrame* Shape1;
  QLabel* Label1;
  std::array<QRadioButton*, 2> Option1;  // 0 "Transaction", 1 "User"
  QGroupBox* fTransactions;
  QComboBox* cboTransactions;
  QDateEdit* dtpStartDate;
  QDateEdit* dtpEndDate;
  QPushButton* lblSearch;
  QGroupBox* fUser;
  QLineEdit* txtEmployee;
  QToolButton* cmdSearch;
  QLineEdit* txtCode;
  QDateEdit* dtpStartUser;
  QDateEdit* dtpEndUser;
  QPushButton* lblViewUser;
  QPushButton* lblClose;

  // The report's code of an action kind typed or chosen in cboTransactions,
  // compared in capitals; empty when the text is no kind.
  static QString TransactionCode(const QString& text);

  static constexpr int kParkedLeft = 4710;  // where the search not in use waits

 private:
  void ShowTransactionSearch();
  void ShowUserSearch();
  void lblSearch_Click();
  void lblViewUser_Click();
  void cmdSearch_Click();
  void PrintTransactionLog(const QString& code);
  void PrintUserLog(const QString& code);
  void printLog(const QString& code, const QDateEdit& start, const QDateEdit& end, const QString& employee);

  StationContext& context_;
};
