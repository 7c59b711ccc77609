#pragma once
// The report date dialog: asks for the period of a report and hands it back
// (nothing when the user left without one). The caller sets the caption, then
// shows it modally.
#include <QDate>
#include <QDialog>
#include <array>
#include <optional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
struct UserSession;

// The period a report covers, both days included.
struct ReportDates {
  QDate from;
  QDate to;
};

class frmReport : public QDialog {
  Q_OBJECT

 public:
  // The pickers open on the session's server date, the latest day they offer.
  explicit frmReport(const UserSession& session, QWidget* parent = nullptr);

  // Shows the dialog (recaptioned when a caption is given); the range the user
  // left, nothing when closed without one.
  static std::optional<ReportDates> AskRange(const UserSession& session, QWidget* parent,
                                             const QString& caption = QString());

  // The range of the last View; nothing until then and after Close.
  const std::optional<ReportDates>& range() const { return range_; }

  QGroupBox* fraFrom = nullptr;
  QLabel* lblFrom = nullptr;
  QDateEdit* dtpFrom = nullptr;
  QLabel* lblTo = nullptr;
  QDateEdit* dtpTo = nullptr;
  // 0 "&View", 1 "&Close".
  std::array<QPushButton*, 2> cmdOption{};

  void cmdOption_Click(int Index);

 private:
  void Form_Load(const UserSession& session);

  std::optional<ReportDates> range_;
};
