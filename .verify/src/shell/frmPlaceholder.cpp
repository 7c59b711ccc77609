/*
 * Stands in for a window that cannot be opened yet, showing its caption and a notice. The values
 * an opener passes are kept as dynamic properties, from which the held patient is read and the
 * modal result is built. It runs either modally or as a framed child of the main window's area.
 */
#include "frmPlaceholder.h"

#include "ui/ModalRunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmPlaceholder::frmPlaceholder(const QString& windowName, const QString& caption, QWidget* parent) : QDialog(parent) {
  // The object name is the key by which ShowChild finds an open placeholder again.
  setObjectName(windowName);
  setWindowTitle(caption);

  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  lblMessage = new QLabel(this);
  lblMessage->setObjectName("lblMessage");
  // The label shows rich text, so the caption is escaped: "A & B <C>" would otherwise be read as
  // markup.
  lblMessage->setText("<b>" + caption.toHtmlEscaped() + "</b><br><br>This window is not available yet.");
  cmdClose = new QPushButton("&Close", this);
  cmdClose->setObjectName("cmdClose");
  cmdClose->setDefault(true);

  auto* body = new QHBoxLayout;
  body->addWidget(icon, 0, Qt::AlignTop);
  body->addWidget(lblMessage, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addStretch();
  layout->addLayout(buttons);
  setMinimumSize(360, 150);

  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void frmPlaceholder::takeArgs(const WindowArgs& args) {
  if (!args.caption.isEmpty()) setWindowTitle(args.caption);
  QVariantMap values = args.values;
  // The patient's header values go in last and so replace passed values of the same name.
  if (args.patient) values.insert(ChartHeaderValues(*args.patient));
  for (auto it = values.cbegin(); it != values.cend(); ++it) setProperty(it.key().toUtf8(), it.value());
}

// Gives an empty string until a value named txtId has been set.
QString frmPlaceholder::heldStay() const { return property("txtId").toString(); }

QString frmPlaceholder::heldPatientName() const { return property("txtPatient").toString(); }

QVariantMap frmPlaceholder::ShowModal(const QString& windowName, const QString& caption, QWidget* parent,
                                      const QVariantMap& values) {
  frmPlaceholder window(windowName, caption, parent);
  for (auto it = values.cbegin(); it != values.cend(); ++it) window.setProperty(it.key().toUtf8(), it.value());
  ui::ModalRunner::exec(window);
  // The result holds the passed values as well: SetRevenue "PH" comes back unchanged.
  QVariantMap held;
  for (const QByteArray& name : window.dynamicPropertyNames())
    held.insert(QString::fromUtf8(name), window.property(name));
  return held;
}

frmPlaceholder* frmPlaceholder::ShowChild(QMdiArea& area, const QString& windowName, const QString& caption) {
  for (QMdiSubWindow* sub : area.subWindowList()) {
    if (auto* open = qobject_cast<frmPlaceholder*>(sub->widget()); open && open->objectName() == windowName) {
      area.setActiveSubWindow(sub);
      return open;
    }
  }
  auto* window = new frmPlaceholder(windowName, caption);
  // Clears the dialog flag so that the window can sit inside a frame.
  window->setWindowFlags(Qt::Widget);
  QMdiSubWindow* sub = area.addSubWindow(window);
  // Closing deletes the frame and the window in it, so the search above cannot find a closed one.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowTitle(caption);
  // A child window's Close closes its frame.
  disconnect(window->cmdClose, nullptr, window, nullptr);
  connect(window->cmdClose, &QPushButton::clicked, sub, &QWidget::close);
  sub->resize(460, 240);
  sub->show();
  return window;
}
