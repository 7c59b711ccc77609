#pragma once
// A database file as a station of the collation's earlier weights wrote it:
// its indexes ordered with the marks that show nothing weighed as any character.
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>
#include <sqlite3.h>

namespace testsupport {

inline QString fileOf(const QString& folder, const QString& name) { return folder + "/" + name + ".sqlite"; }

// The file's change counter: it moves with every transaction that writes it.
inline QByteArray changeCounter(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.read(28).mid(24);
}

inline int compareByEarlierWeights(void*, int n1, const void* p1, int n2, const void* p2) {
  QString a = QString::fromUtf8(static_cast<const char*>(p1), n1);
  QString b = QString::fromUtf8(static_cast<const char*>(p2), n2);
  while (a.endsWith(u' ')) a.chop(1);
  while (b.endsWith(u' ')) b.chop(1);
  return a.compare(b, Qt::CaseInsensitive);
}

// Runs `statements` on the file under the earlier weights and marks it as
// theirs; QVERIFY-style, so the caller checks QTest::currentTestFailed().
inline void writeUnderEarlierWeights(const QString& file, const QStringList& statements) {
  sqlite3* db = nullptr;
  QCOMPARE(sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  sqlite3_create_collation(db, "TSQL", SQLITE_UTF8, nullptr, compareByEarlierWeights);
  for (const QString& s : statements + QStringList{"PRAGMA user_version = 0"}) {
    const int done = sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (done != SQLITE_OK) sqlite3_close(db);
    QVERIFY2(done == SQLITE_OK, qPrintable(s));
  }
  sqlite3_close(db);
}

}  // namespace testsupport
