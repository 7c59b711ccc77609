#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
struct UserSession;

// Where one access-code window puts its parts, in twips, and what they say.
struct AccessCodeLayout {
  struct Place {
    int left, top, width, height;
  };
  QString bannerFill;
  Place banner;
  Place panel;
  std::array<QString, 4> headings;  // title, prompt, ID caption, code caption
  QString titleStyle;
  std::array<Place, 4> headingPlaces;
  Place userId;
  Place accessCode;
  QString remarksCaption;
  Place remarksFrame;
  Place remarksBox;     // inside the frame
  Place remarksSearch;  // inside the frame
};

// The sign-in window of the two access-code dialogs: a banner, the user ID and
// access-code boxes on a grey panel, and a reason frame with "Search CM
// Remarks". The window sees every key first, so no apostrophe reaches a box;
// Enter in the ID box moves to the code box, Enter in the code box accepts.
// Each dialog adds its buttons and its own acceptance.
class AccessCodeDialog : public QDialog {
  Q_OBJECT

 public:
  // The department check on this window's boxes: the user's name, nothing when refused.
  std::optional<QString> ValidateUserAccess();

  QFrame* Shape1;
  QFrame* shpLogin;
  std::array<QLabel*, 4> lblHeading;
  QLineEdit* txtUserID;
  QLineEdit* txtAccessCode;
  QGroupBox* fraRemarks;
  QPlainTextEdit* txtRemarks;
  QToolButton* Command1;

 protected:
  AccessCodeDialog(UserSession& session, const AccessCodeLayout& layout, QWidget* parent);

  // The dialog's acceptance: Enter in the code box and its OK button.
  virtual void Accept() = 0;
  // Accept() behind the event-boundary guard.
  void AcceptGuarded();

  // Subclasses clear their results first, then call this.
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  UserSession& session_;
};

// The department check both validation dialogs use: the name (last, first
// middle) of the user who may sign for the station's department with that
// access code, nothing otherwise. Only the enciphered code is compared.
std::optional<QString> CheckUserDepartmentAccess(UserSession& session, const QString& userId,
                                                 const QString& accessCode);

// "Unauthorized User for this department(DR-Delivery Room)".
QString UnauthorizedUserMessage(const UserSession& session);
