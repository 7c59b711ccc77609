/*
 * Keeps the factories and handlers that features register under a name or a chart tab, and opens
 * windows from them. showModal builds a dialog, runs it and returns the values it held; showChild
 * reuses an open window of that name or builds one and places it in the MDI area when there is
 * one. Both build through create, which supplies a placeholder for an unregistered name, so asking
 * for one still gives a window.
 */
#include "WindowRegistry.h"

#include "ChartPages.h"
#include "StationContext.h"
#include "frmPlaceholder.h"
#include "ui/ModalRunner.h"
#include "ui/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// A window in the MDI area is activated through its frame; without such a frame it is raised as a
// top-level window.
void bringForward(QWidget& window) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    return;
  }
  window.raise();
  window.activateWindow();
}

// Dynamic properties are how a modal window hands back its result. They are copied, so they
// outlast the window.
QVariantMap heldValues(const QObject& window) {
  QVariantMap held;
  for (const QByteArray& name : window.dynamicPropertyNames())
    held.insert(QString::fromUtf8(name), window.property(name));
  return held;
}

}  // namespace

// Registering a name again replaces the earlier factory.
void WindowRegistry::registerWindow(const QString& name, WindowFactory factory) { windows_[name] = std::move(factory); }

void WindowRegistry::registerChartPage(ChartTab tab, PageFactory factory) { pages_[tab] = std::move(factory); }

void WindowRegistry::registerMenuItem(const QString& name, MenuHandler handler) {
  menuItems_[name] = std::move(handler);
}

std::unique_ptr<ChartPage> WindowRegistry::createChartPage(ChartTab tab, StationContext& context,
                                                           ChartHost& chart) const {
  const auto found = pages_.find(tab);
  return found == pages_.end() ? MakeEmptyChartPage(context, chart) : found->second(context, chart);
}

// Points into the registry's own table, so it must not outlive the registry, and registering the
// name again changes what it points to. Null when the name is unknown.
const WindowRegistry::MenuHandler* WindowRegistry::menuItem(const QString& name) const {
  const auto found = menuItems_.find(name);
  return found == menuItems_.end() ? nullptr : &found->second;
}

QStringList WindowRegistry::windowNames() const {
  QStringList names;
  for (const auto& [name, factory] : windows_) names << name;
  return names;
}

QWidget* WindowRegistry::create(StationContext& context, const QString& name, const WindowArgs& args) const {
  const auto found = windows_.find(name);
  if (found == windows_.end()) {
    auto* standIn = new frmPlaceholder(name, args.caption, args.parent);
    standIn->takeArgs(args);
    return standIn;
  }
  QWidget* window = found->second(context, args);
  // openInstance finds windows by this name. A window that sets a different name itself would not
  // be found and would be built anew each time.
  if (window->objectName().isEmpty()) window->setObjectName(name);
  return window;
}

QVariantMap WindowRegistry::showModal(StationContext& context, const QString& name, const WindowArgs& args) const {
  // Deletes the window on every way out, the exception below included, but only after its values
  // have been read.
  std::unique_ptr<QWidget> window(create(context, name, args));
  auto* dialog = qobject_cast<QDialog*>(window.get());
  if (!dialog) throw std::logic_error(("The window " + name + " is not a dialog.").toStdString());
  // A window that declined while being built is not run, yet its values are still returned.
  if (auto* declining = dynamic_cast<DecliningWindow*>(dialog); !declining || !declining->declinedToOpen())
    ui::ModalRunner::exec(*dialog);
  return heldValues(*dialog);
}

QWidget* WindowRegistry::openInstance(const StationContext& context, const QString& name) {
  // With an MDI area just its children count; without one, a visible top-level window of that
  // name.
  if (context.MdiArea) {
    for (QMdiSubWindow* sub : context.MdiArea->subWindowList())
      if (sub->widget() && sub->widget()->objectName() == name) return sub->widget();
    return nullptr;
  }
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == name && top->isVisible()) return top;
  return nullptr;
}

QWidget* WindowRegistry::showChild(StationContext& context, const QString& name, const WindowArgs& args) const {
  if (QWidget* open = openInstance(context, name)) {
    // A stand-in keeps whatever it is handed; a window only an opener's patient.
    if (auto* standIn = qobject_cast<frmPlaceholder*>(open))
      standIn->takeArgs(args);
    else if (auto* reopenable = dynamic_cast<ReopenableWindow*>(open); reopenable && args.patient)
      reopenable->takeArgs(args);
    bringForward(*open);
    return open;
  }
  // Without an MDI area an unknown name goes on to create, which makes the placeholder there.
  if (!hasWindow(name) && context.MdiArea) {
    frmPlaceholder* standIn = frmPlaceholder::ShowChild(*context.MdiArea, name, args.caption);
    standIn->takeArgs(args);
    return standIn;
  }
  WindowArgs unparented = args;
  // The opener must not own the window: it is framed by the MDI area or stands alone, and deletes
  // itself on closing.
  unparented.parent = nullptr;
  QWidget* window = create(context, name, unparented);
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (context.MdiArea) {
    // A child inside the MDI area is no window of its own: it hears of its
    // activation as a window would, so its activation handler runs each time
    // the nurse brings it forward, not only when the program is activated.
    // Connected first: a window already shown is activated as it is added.
    QObject::connect(context.MdiArea, &QMdiArea::subWindowActivated, window, [window](QMdiSubWindow* active) {
      // The signal comes for every child of the area, and with null when none is active. The
      // window is also the connection's context, so the connection ends with it.
      if (!active || active->widget() != window) return;
      QEvent activate(QEvent::WindowActivate);
      QApplication::sendEvent(window, &activate);
    });
    QMdiSubWindow* sub = context.MdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(window->windowTitle());
    sub->show();
    // Laid out for a larger screen, the window scrolls inside its frame.
    ui::fitToArea(*sub);
  } else {
    window->show();
  }
  bringForward(*window);
  return window;
}

WindowRegistry& Windows(StationContext& context) {
  // Made on first use and then shared by everything that holds this context.
  if (!context.Registry) context.Registry = std::make_shared<WindowRegistry>();
  return *context.Registry;
}
