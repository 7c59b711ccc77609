// Alt and a letter act on one control: where two visible controls of a window
// share the letter, it only moves the focus between them and does nothing.
#include "ChartFixture.h"
#include "TestRegistry.h"
#include "WindowRegistry.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {

// The letter after a single ampersand; "&&" is a plain ampersand.
QChar accessKey(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text.at(i) != u'&') continue;
    if (text.at(i + 1) == u'&') {
      ++i;
      continue;
    }
    return text.at(i + 1).toLower();
  }
  return {};
}

QString captionOf(const QWidget& widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->buddy() ? label->text() : QString();
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) return group->title();
  return {};
}

// Every access key the window's visible controls answer, with who answers it.
QMap<QChar, QStringList> keysOf(QWidget& window) {
  QMap<QChar, QStringList> keys;
  const auto add = [&keys](const QString& text, const QString& owner) {
    const QChar key = accessKey(text);
    if (!key.isNull()) keys[key] << owner + " \"" + text + "\"";
  };
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets.prepend(&window);
  for (QWidget* widget : widgets) {
    if (widget != &window && !widget->isVisibleTo(&window)) continue;
    if (!widget->isEnabled()) continue;
    add(captionOf(*widget), widget->objectName());
    if (auto* bar = qobject_cast<QTabBar*>(widget))
      for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i) && bar->isTabEnabled(i)) add(bar->tabText(i), "tab");
    if (auto* bar = qobject_cast<QMenuBar*>(widget))
      for (QAction* action : bar->actions())
        if (action->isVisible() && action->isEnabled()) add(action->text(), "menu");
  }
  return keys;
}

QStringList clashesNow(QWidget& window, const QString& where) {
  QStringList clashes;
  const QMap<QChar, QStringList> keys = keysOf(window);
  for (auto it = keys.begin(); it != keys.end(); ++it)
    if (it.value().size() > 1) clashes << where + ": Alt+" + it.key() + " " + it.value().join(", ");
  return clashes;
}

// The window as shown, then with each tab of each of its tab sets in front.
QStringList clashesOf(QWidget& window, const QString& name) {
  QStringList clashes = clashesNow(window, name);
  for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
    if (!tabs->isVisibleTo(&window)) continue;
    const int shown = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      if (!tabs->isTabEnabled(i)) continue;
      tabs->setCurrentIndex(i);
      clashes << clashesNow(window, name + " [" + tabs->tabText(i) + "]");
    }
    tabs->setCurrentIndex(shown);
  }
  clashes.removeDuplicates();
  return clashes;
}

}  // namespace

class AccessKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void accessKeyReading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::newRow("first letter") << "&Save"
                                  << "s";
    QTest::newRow("inside, upper case") << "Se&Nd Requests"
                                        << "n";
    QTest::newRow("a plain ampersand") << "Tom && Jerry"
                                       << "";
    QTest::newRow("after a plain ampersand") << "R && &D"
                                             << "d";
    QTest::newRow("trailing ampersand") << "Save&"
                                        << "";
    QTest::newRow("none") << "Refresh"
                          << "";
  }
  void accessKeyReading() {
    QFETCH(QString, text);
    QFETCH(QString, key);
    QCOMPARE(QString(accessKey(text).isNull() ? QString() : QString(accessKey(text))), key);
  }

  // Every registered window, opened from the chart of a demo patient.
  void noRegisteredWindowSharesAnAccessKey() {
    ChartFixture f(true);
    f.withMainWindow();
    frmFinal& chart = f.openChart("0041201", "2612001");
    QStringList clashes;
    WindowRegistry& registry = Windows(f.context);
    for (const QString& name : registry.windowNames()) {
      WindowArgs args;
      args.caption = name;
      args.patient = chart.patient();
      args.chart = &chart;
      std::unique_ptr<QWidget> window;
      try {
        window.reset(registry.create(f.context, name, args));
      } catch (const std::exception& e) {
        qWarning("%s did not open: %s", qPrintable(name), e.what());
        continue;
      }
      window->show();
      clashes << clashesOf(*window, name);
    }
    QVERIFY2(clashes.isEmpty(), qPrintable("\n" + clashes.join('\n')));
  }
};

STATION_TEST(AccessKeysTest);
#include "AccessKeysTest.moc"
