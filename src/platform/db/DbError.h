#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// A failing statement, carrying the provider's description as the user sees it.
class DbError : public std::runtime_error {
 public:
  explicit DbError(const QString& description)
      : std::runtime_error(description.toStdString()), description_(description) {}
  const QString& description() const { return description_; }

 private:
  QString description_;
};

}  // namespace db
