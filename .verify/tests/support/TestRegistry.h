#pragma once
// Lets every test file of a folder register its Qt Test classes, so one
// executable per folder runs them all.
#include <QObject>
#include <functional>
#include <memory>

namespace testsupport {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

bool registerTest(const char* name, TestFactory factory);

// Runs every registered class (or those named with -only A,B); returns the
// number of classes that failed.
int runRegisteredTests(int argc, char** argv);

}  // namespace testsupport

#define STATION_TEST(Class)              \
  static const bool registered_##Class = \
      ::testsupport::registerTest(#Class, [] { return std::unique_ptr<QObject>(std::make_unique<Class>()); })
