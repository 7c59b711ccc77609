#pragma once
#include <QString>
#include <stdexcept>

namespace reports {

// A report that cannot be opened, filled or drawn; the text is what the user sees.
class ReportError : public std::runtime_error {
 public:
  explicit ReportError(const QString& description) : std::runtime_error(description.toStdString()) {}
};

}  // namespace reports
