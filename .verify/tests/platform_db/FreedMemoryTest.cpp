// Memory one long list frees stays with the station for the next list: a block
// of a list's size comes from the heap rather than a mapping of its own, and
// freeing it hands nothing back to the system.
#include "TestRegistry.h"
#include "db/FreedMemory.h"

#include <QTest>
#include <cstdlib>
#include <cstring>

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace {

// Where the block is kept, so the compiler cannot drop its allocation.
void* volatile block = nullptr;

}  // namespace

class FreedMemoryTest : public QObject {
  Q_OBJECT

 private slots:
  void aListsMemoryIsKeptForTheNext_data() {
    QTest::addColumn<std::size_t>("listBytes");
    QTest::newRow("a list's rows") << std::size_t(2 * 1024 * 1024);
    // What the engine's sort holds for a stay of 100,000 lines.
    QTest::newRow("a long stay's sort") << std::size_t(16 * 1024 * 1024);
  }
  void aListsMemoryIsKeptForTheNext() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    db::keepFreedMemoryForReuse();
    QFETCH(std::size_t, listBytes);
    const struct mallinfo2 before = mallinfo2();
    block = std::malloc(listBytes);
    QVERIFY(block);
    std::memset(block, 'A', listBytes);
    const struct mallinfo2 held = mallinfo2();
    QCOMPARE(held.hblkhd, before.hblkhd);
    std::free(block);
    block = nullptr;
    const struct mallinfo2 freed = mallinfo2();
    QCOMPARE(freed.arena, held.arena);
#else
    QSKIP("This C library does not tell how its heap is held.");
#endif
  }
};

STATION_TEST(FreedMemoryTest);
#include "FreedMemoryTest.moc"
