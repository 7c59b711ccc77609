#include "TestRegistry.h"

#include "ui/EventLoop.h"
#include "ui/KeyFilter.h"
#include "ui/StationFont.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <map>
#include <string>

namespace testsupport {

namespace {
std::map<std::string, TestFactory>& registry() {
  static std::map<std::string, TestFactory> tests;
  return tests;
}
}  // namespace

bool registerTest(const char* name, TestFactory factory) {
  registry()[name] = std::move(factory);
  return true;
}

int runRegisteredTests(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Each test process keeps its own data folder (lock, log, print output), so
  // classes can run in parallel.
  QTemporaryDir dataFolder;
  if (dataFolder.isValid()) qputenv("DELIVERYROOM_DATA", dataFolder.path().toLocal8Bit());
  // The station's event loop, so windows are tested on the loop they run on.
  ui::useQtEventLoop();
  QApplication app(argc, argv);
  // The station's own face and key rules, so windows are tested as the program shows them.
  ui::useStationFont();
  ui::useStationKeyRules();

  QStringList only;
  QStringList passOn{QString::fromLocal8Bit(argv[0])};
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == "-only" && i + 1 < argc)
      only = QString::fromLocal8Bit(argv[++i]).split(',', Qt::SkipEmptyParts);
    else
      passOn << arg;
  }

  int failedClasses = 0;
  for (const QString& name : only) {
    if (registry().count(name.toStdString()) == 0) {
      std::fprintf(stderr, "No test class named %s\n", qPrintable(name));
      ++failedClasses;
    }
  }
  for (auto& [name, factory] : registry()) {
    if (!only.isEmpty() && !only.contains(QString::fromStdString(name))) continue;
    std::unique_ptr<QObject> test = factory();
    if (QTest::qExec(test.get(), passOn) != 0) {
      ++failedClasses;
      std::fprintf(stderr, "FAILED: %s\n", name.c_str());
    }
  }
  return failedClasses;
}

}  // namespace testsupport
