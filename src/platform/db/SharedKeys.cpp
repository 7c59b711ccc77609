/*
 * Turns a look-up that matched several stored keys into a refusal a user can read. Rows become key
 * and name pairs, the pairs are reduced to distinct keys, and two or more of those give the
 * message, which is either returned or thrown. A separate query on the embedded file's indexes
 * tells whether such keys can occur at all.
 */
#include "SharedKeys.h"

#include "Connection.h"
#include "DbError.h"
#include "EmbeddedDatabase.h"

#include <QStringList>

namespace db {

QString spelledKey(const QString& text) {
  QString spelled;
  for (const QChar c : text) {
    const bool unseen = (c.category() == QChar::Other_Format || c.category() == QChar::Other_Control) && c != u'\t' &&
                        c != u'\n' && c != u'\r';
    // A zero-width space comes out as <U+200B>, padded to at least four hex digits.
    spelled += unseen ? QString("<U+%1>").arg(c.unicode(), 4, 16, QChar('0')).toUpper() : QString(c);
  }
  return spelled;
}

std::optional<QString> storedKeysRefusal(const QList<StoredKey>& matched, const QString& sought) {
  QStringList keys;
  QStringList named;
  for (const auto& [key, shown] : matched) {
    QString stored = key;
    while (stored.endsWith(u' ')) stored.chop(1);
    // The comparison is exact, so "77" and "77 " count as one key, while "77" with a hidden
    // character stays a second. A repeated key keeps the name of its first row.
    if (keys.contains(stored)) continue;
    keys << stored;
    named << "\"" + spelledKey(stored) + "\"" + (shown.isEmpty() ? QString() : " (" + shown + ")");
  }
  if (keys.size() < 2) return std::nullopt;
  return sought + " matches more than one record: " + named.join(" and ") +
         ". Their keys differ only by characters that cannot be seen, so neither is taken for the other until one "
         "is given a key of its own. Please tell your IT department.";
}

std::optional<QString> manyKeysRefusal(const Recordset& records, const QString& keyField, const QString& sought,
                                       const QString& nameField) {
  const int key = records.indexOf(keyField);
  const int name = nameField.isEmpty() ? -1 : records.indexOf(nameField);
  // A missing key field is an error, but a missing name field only leaves the names out of the
  // message.
  if (key < 0) throw DbError("The records have no field " + keyField + " to tell them apart by.");
  QList<StoredKey> matched;
  for (int row = 0; row < records.recordCount(); ++row)
    matched.append({records.textAt(row, key), name < 0 ? QString() : records.textAt(row, name).trimmed()});
  return storedKeysRefusal(matched, sought);
}

void refuseManyKeys(const Recordset& records, const QString& keyField, const QString& sought,
                    const QString& nameField) {
  if (const std::optional<QString> refusal = manyKeysRefusal(records, keyField, sought, nameField))
    throw DbError(*refusal);
}

bool mayHoldTwins(Connection& connection, const QString& database, const QString& table) {
  auto* embedded = dynamic_cast<EmbeddedDriver*>(&connection.driver());
  if (!embedded) return true;
  // In GLOB the underscores are literal; LIKE would take each as a wildcard.
  return !embedded
              ->runNative("SELECT 1 FROM " + database + ".sqlite_master WHERE type = 'index' AND name GLOB ?",
                          {"ux" + table + "_*_Twins"})
              .isEmpty();
}

}  // namespace db
