/*
 * Asks whether unsent requests should go out, or shows a plain warning in the same yellow box. Ask
 * and Warn each build a box on the stack and run it modally. A button click stores the answer and
 * closes the box, and Ask reads the answer afterwards.
 */
#include "frmMessage.h"

#include "ui/ModalRunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmMessage::frmMessage(QWidget* parent) : QDialog(parent) {
  setObjectName("frmMessage");
  setWindowTitle("IMPORTANT MESSAGE");
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
  setPalette(palette);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
  lblMessage = new QLabel(this);
  lblMessage->setObjectName("lblMessage");
  lblMessage->setAlignment(Qt::AlignCenter);
  lblMessage->setWordWrap(true);
  lblMessage->setText(
      "The requests entered are not yet sent to the departments!\n"
      "Press YES Button to send the requests now\n"
      "Press NO Button to cancel the requests.");
  // The label's font is copied, changed and set again, because font() gives read-only access.
  QFont bold = lblMessage->font();
  bold.setBold(true);
  lblMessage->setFont(bold);

  const char* captions[] = {"YES", "NO"};
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (int i = 0; i < 2; ++i) {
    cmdOption[i] = new QPushButton(captions[i], this);
    cmdOption[i]->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
    cmdOption[i]->setMinimumWidth(90);
    buttons->addWidget(cmdOption[i]);
    connect(cmdOption[i], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
  }
  buttons->addStretch();

  auto* body = new QHBoxLayout;
  body->addWidget(Image1, 0, Qt::AlignTop);
  body->addWidget(lblMessage, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(buttons);
  setMinimumWidth(440);
}

bool frmMessage::Ask(QWidget* parent) {
  frmMessage box(parent);
  ui::ModalRunner::exec(box);
  return box.answeredYes();
}

// YES is hidden and the NO button becomes OK, so the layout and click handling stay as they are.
// The stored answer is not read.
void frmMessage::Warn(const QString& text, QWidget* parent) {
  frmMessage box(parent);
  box.cmdOption[0]->setVisible(false);
  box.cmdOption[1]->setText("OK");
  box.lblMessage->setText(text);
  ui::ModalRunner::exec(box);
}

void frmMessage::showEvent(QShowEvent* event) {
  // Closing the box with its close box must mean NO, not the previous answer.
  yes_ = false;
  QDialog::showEvent(event);
}

// Both buttons close the box through accept(), so the dialog's result code cannot tell YES from
// NO; only yes_ can.
void frmMessage::cmdOption_Click(int Index) {
  yes_ = Index == 0;
  accept();
}
