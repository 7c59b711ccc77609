#pragma once
#include "db/Recordset.h"

#include <QStringList>

namespace db {
class Connection;
}

// The listed stays (hospital number first, then the stay's number) but those
// whose patient number more than one patient record holds (numbers stored
// twice, told apart only by a mark that shows nothing): the list would show one
// of those records as the stay's patient. `refusals` gets the words naming
// them, one for each such number. Each record of a number lists the number's
// stays once more, so only a stay listed twice is looked into, unless `byName`:
// a search by name lists only the records of that name.
db::Recordset withoutSharedNumbers(db::Connection& connection, const db::Recordset& listed, bool byName,
                                   QStringList& refusals);
