#pragma once
#include "Driver.h"
#include "TsqlTranslator.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <list>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class EmbeddedDriver;
class FolderLock;
class WriterQueue;

// The ten databases of the hospital server, attached under these names.
const QStringList& databaseNames();

// A stored procedure written in C++ for the few that SQL cannot express.
using NativeProcedure = std::function<Recordset(EmbeddedDriver&, const Params&)>;
// Registers `procedure` under the name for the whole process and answers the one
// it replaces (empty when none); an empty procedure takes the name back.
NativeProcedure registerNativeProcedure(const QString& database, const QString& name, NativeProcedure procedure);

// Creates the database files in `folder` from the schema (and the demo rows
// when asked) unless they are already there. Returns false when they existed.
bool createEmbeddedDatabase(const QString& folder, bool withDemoData);

// The mark a file of `database` bears once it holds the current schema (its
// application_id, apart from the collation's mark in its user_version).
int schemaMark(const QString& database);

// Told true when an opening starts bringing the database files up to date
// (which may take a while), false once it is done.
void setUpgradeNotice(std::function<void(bool working)> notice);

// What a station's save waits for: another station's save, or, once it holds
// the turn and commits, another station's read of the files it writes.
enum class WaitingFor { Saving, Reading };

// Told while this process waits behind another station, for its turn to write
// or for a lock the database holds for another: the whole seconds waited, once
// a second from the first, and what it waits for, then 0 when the wait is over.
// The windows show it, so that a wait is never a silent freeze.
void setTurnWaitNotice(std::function<void(int seconds, WaitingFor waitingFor)> notice);

// The embedded database: one SQLite file per hospital database, all attached
// to one handle, with the server's T-SQL translated on the way in.
class EmbeddedDriver : public Driver {
 public:
  explicit EmbeddedDriver(const QString& folder);
  ~EmbeddedDriver() override;

  Recordset run(const QString& sql, const Params& params) override;
  Recordset call(const QString& procedure, const Params& params) override;
  void callInParts(const QString& procedure, const Params& params, std::size_t partRows,
                   const std::function<void(const Recordset&)>& part) override;
  void beginTrans() override;
  void commitTrans() override;
  void rollbackTrans() override;
  bool inTransaction() const override { return inTransaction_; }
  qlonglong drawCounter(const QString& table, const QString& column) override;
  void setCommandTimeout(int seconds) override;
  QString serverName() const override { return "(embedded)"; }
  QString databaseName() const override { return "STATION"; }
  QString connectionString() const override;

  // The server clock behind GETDATE(); tests pin it.
  void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
  QDateTime now() const { return clock_(); }
  void setHostName(const QString& name) { hostName_ = name; }
  const QString& hostName() const { return hostName_; }

  // Makes the named procedure fail with `message` (empty clears), so tests can
  // prove what a failing save leaves behind.
  void failProcedure(const QString& procedure, const QString& message);

  // Tables were created or altered behind the translator's back (test fixtures).
  void schemaChanged() {
    loadCatalog();
    clearStatementCache();
  }

  // Translated statements kept prepared, the least recently used dropped first,
  // so memory stays flat however many distinct texts a day brings.
  static constexpr std::size_t kStatementCacheSize = 500;
  std::size_t cachedStatements() const { return cache_.size(); }

  // What the user is to be told once the station has started: records whose
  // stored keys the collation's current weights make one, by table and key.
  const QString& openingNotice() const { return openingNotice_; }

  // Runs SQLite text as it stands (procedures and the C++ ones use it).
  Recordset runNative(const QString& sql, const Params& params);
  const tsql::Translator& translator() const { return translator_; }
  sqlite3* handle() const { return db_; }

  // A procedure's raiserror: the statement it fails reports the server's number.
  void raised(const QString& message) { raised_ = message; }

  // Time this connection spent waiting for other stations' locks, and holding
  // the write lock itself (from its transaction's start to its end), so far.
  struct LockTimes {
    qint64 waitedNanoseconds = 0;
    qint64 heldNanoseconds = 0;
  };
  const LockTimes& lockTimes() const { return lockTimes_; }

 private:
  // How a result column's values are read back.
  enum class ColumnKind : char {
    Plain,
    Money,     // money and decimal of up to four places: a db::Money even when stored whole
    DateTime,  // datetime and smalldatetime: a QDateTime, as the server's driver gives
    Date,      // date: a QDate
  };

  // A prepared statement's result columns, read once.
  struct Shape {
    bool known = false;
    QStringList names;
    std::vector<ColumnKind> kinds;
    // What the statement's text tells of its columns, for those that are no
    // plain column reference (SQLite declares no type for an expression).
    std::vector<tsql::ServerType> told;
  };

  struct Cached {
    tsql::Translation translation;
    QString procedure;  // the key a call's procedure is found by, made once
    Shape shape;
    sqlite3_stmt* statement = nullptr;
    std::list<QString>::iterator use;  // its place in recentUse_
  };

  struct ProcedureStatement {
    sqlite3_stmt* statement = nullptr;
    std::vector<int> argumentIndexes;  // 0-based argument behind each placeholder
    mutable Shape shape;
  };
  struct ProcedureCode {
    std::vector<ProcedureStatement> statements;
    // The declared type of ?1, ?2, ...; none for a procedure that declares none.
    std::vector<tsql::ServerType> parameters;
    int parameterCount = 0;
    bool needsSavepoint = false;  // several statements of which one writes
    bool writes = false;
  };

  static ColumnKind columnKind(sqlite3_stmt* statement, int i, const std::vector<tsql::ServerType>& told);
  Cached& prepared(const QString& sql);
  Recordset runStatement(const QString& sql, const Params& params);
  // A call's procedure: its key (procedureKey), database and name.
  struct NamedProcedure {
    QString key;
    QString database;
    QString name;
  };
  // The procedure a call names; DbError when the text names none.
  NamedProcedure namedProcedure(const QString& procedure);
  Recordset callProcedure(const QString& procedure, const Params& params);
  const ProcedureCode& procedureCode(const QString& key, const QString& database, const QString& name);
  sqlite3_stmt* prepare(const QString& sqliteText);
  Recordset step(sqlite3_stmt* statement, const Params& params, int firstParam, int count, Shape* shape = nullptr);
  // The same, its rows handed to `part` up to `partRows` at a time (0: all in one),
  // at least one part.
  void stepInParts(sqlite3_stmt* statement, const Params& params, int firstParam, int count, Shape* shape,
                   std::size_t partRows, const std::function<void(Recordset)>& part);
  static Params procedureArguments(const ProcedureCode& code, const Params& params);
  static Params boundArguments(const ProcedureStatement& statement, const Params& arguments);
  // `key` is procedureKey(database, name).
  Recordset runProcedure(const QString& key, const QString& database, const QString& name, const Params& params);
  // Runs `work` inside a savepoint: all of it or none of it.
  Recordset atomically(const std::function<Recordset()>& work);
  Params callArguments(const tsql::ProcedureCall& call, const Params& params) const;
  void exec(const char* sql);
  void loadCatalog();
  void clearStatementCache();
  [[noreturn]] void fail(const QString& context) const;
  // SQLite's busy handler: sleeps while another station holds a lock this
  // connection needs, until the command timeout.
  static int waitForLock(void* driver, int tries);
  // A transaction begun in this station's turn among those that write.
  void takeWriteLock();
  // Runs `work`, which writes when `writes`, as a save of its own (in its own
  // turn) unless a save is already under way.
  Recordset asOwnSave(bool writes, const std::function<Recordset()>& work);
  // A save is under way: waiting for its turn, or holding it.
  bool inSave() const { return waitingForTurn_ || holding_; }
  // What a lock wait now waits for.
  WaitingFor waitingFor() const { return committing_ ? WaitingFor::Reading : WaitingFor::Saving; }
  // Tells a wait's whole seconds, and that it is over.
  void tellWait(int seconds, WaitingFor what);
  void endWaitNotice();
  void commitWrite();
  void rollbackWrite();
  void rollbackFailedTrans();
  // The transaction ended: the next station's turn.
  void passTurn();

  void attachFile(const QString& database);
  // Gives each file an earlier version made what the current schema added,
  // all files in one save, or refuses the folder in words.
  void bringSchemaUpToDate();
  // Nothing once the file holds the schema; for a file of a newer version (by
  // `mark`, the one it bore), the columns it has that the schema lacks, and
  // then the file is left as it is.
  QStringList upgradeSchemaOf(const QString& database, int mark);
  // The user is told, once, that the opening brings the files up to date.
  void tellUpgrade();
  void reorderIndexes();
  void reorderIndexesOf(const QString& database);
  bool reindexed(const QString& database, const QString& index);
  void keepTwinsFindable(const QString& database, const QString& table, const QStringList& unique);
  void indexTwins(const QString& database, const QString& table, const std::vector<QStringList>& keys);
  QString keysAlike(const QString& database, const QString& table, const std::vector<QStringList>& keys);
  // Runs a statement of an upgrade; the rows of a table made anew with its key
  // that meet stored twins under the current weights are kept, the twins apart,
  // as an opening keeps them.
  void runUpgradeStatement(const QString& database, const QString& statement);
  void copyTableWithoutKeys(const QString& database, const QString& table, const QStringList& unique);
  QStringList twinsIn(const QString& database);
  QList<std::pair<QString, QString>> sharedWritesTriggersOf(const QString& database);
  void refuseSharedWritesOf(const QString& database);

  // Texts hashed as their UTF-16 code units with the standard library's hash:
  // every statement looks its text up, and QString's own hash is the slower keyed one.
  struct TextHash {
    std::size_t operator()(const QString& text) const noexcept {
      return std::hash<std::u16string_view>{}(
          std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()), std::size_t(text.size())));
    }
  };

  QString folder_;
  bool upgradeTold_ = false;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<WriterQueue> writers_;
  sqlite3* db_ = nullptr;
  tsql::Translator translator_;
  // Node-based, so references stay valid while entries are added.
  std::unordered_map<QString, Cached, TextHash> cache_;
  // The entries again, by where their key's characters lie: a window runs the
  // same text object every time, found here without hashing or comparing it.
  // The key shares those characters, so while the entry stands they can neither
  // change nor be freed and their place taken by another text.
  std::unordered_map<const QChar*, std::pair<const QString, Cached>*> byPlace_;
  std::list<QString> recentUse_;  // most recently used first
  std::unordered_map<QString, ProcedureCode, TextHash> procedureCache_;
  QHash<QString, QString> faults_;
  std::function<QDateTime()> clock_;
  QString hostName_;
  // The text of the last raiserror, until the failure it causes is reported.
  mutable QString raised_;
  QString openingNotice_;
  bool inTransaction_ = false;
  int savepoint_ = 0;
  qint64 lockTimeoutNanoseconds_ = 0;
  // The lock waits counted from here belong to the wait now going on: the
  // statement's, or the whole save's.
  qint64 waitedBefore_ = 0;
  bool waitingForTurn_ = false;  // SQLite's busy wait then goes on from the queue's
  bool committing_ = false;      // a lock wait then waits for other stations' reads
  bool waitTold_ = false;        // the wait now going on was told
  int waitToldSeconds_ = 0;
  QElapsedTimer holdingSince_;
  bool holding_ = false;
  LockTimes lockTimes_;
};

}  // namespace db
