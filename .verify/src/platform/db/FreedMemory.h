#pragma once

namespace db {

// Keeps memory freed by one long list for the next instead of handing it back
// to the system at once: a chart's catalogues and lists are read again at every
// chart, and memory handed back is faulted in again page by page.
void keepFreedMemoryForReuse();

}  // namespace db
