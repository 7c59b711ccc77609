#pragma once
// Saving a request entry window: the department gate on the chart's patient,
// the line checks, the requesting doctor and a signature, then one log-book
// line per complete line in one transaction, and the request form.
#include <QList>
#include <QWidget>
#include <functional>

#include "ChartPatient.h"
#include "RequestLine.h"
#include "RequestRules.h"

struct RequestingDoctor;
struct Signature;
struct StationContext;
namespace db {
class Recordset;
}

namespace pharmacy {

// The department gate of a request for the chart's patient, read afresh: the
// account closed, the department's clearance, then a final discharge notice where
// the station refuses requests after one. A refusal shows its message; true when
// the request may go on.
bool RequestGatePasses(StationContext& context, const ChartPatient& patient, const RequestRules& rules,
                       QWidget* parent);

class RequestSave {
 public:
  RequestSave(StationContext& context, const ChartPatient& patient, const RequestRules& rules, QWidget* parent);

  // True when every part the log book needs is filled.
  bool complete(const RequestLine& line) const;

  // Runs the whole save over the window's lines (the grid's data rows in order).
  // `refused` is told the line a check refused. True when the lines were sent
  // (and the form shown): the window then closes.
  bool save(const QList<RequestLine>& lines, const std::function<void(int line)>& refused);

  // Writes the complete lines in one transaction, then shows the form when the
  // station prints request forms. False when nothing was written (the failure shown).
  bool send(const QList<RequestLine>& lines, const Signature& signer, const RequestingDoctor& doctor);

  // The request form of the lines just sent, signed by the user.
  void printForm(const Signature& signer, const db::Recordset& sent);

 private:
  bool linesPass(const QList<RequestLine>& lines, const std::function<void(int line)>& refused);
  // Appends the line to the log book; answers the request number it drew.
  QString appendLine(const RequestLine& line, const QString& when, const QString& user, const QString& doctorCode,
                     const QString& doctorName);
  db::Recordset sentLines(const QStringList& requestNumbers);
  void notify(const QString& text, ui::Icon icon) const;

  StationContext& context_;
  ChartPatient patient_;
  const RequestRules& rules_;
  QWidget* parent_;
};

}  // namespace pharmacy
