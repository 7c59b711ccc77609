/*
 * Treats a list of radio buttons as one choice known by index: a button's place in the list is
 * also its group id, so clicks, selected() and select() share one numbering.
 */
#include "ui/OptionGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace ui {

OptionGroup::OptionGroup(QList<QRadioButton*> buttons, QObject* parent)
    : QObject(parent), buttons_(std::move(buttons)), group_(new QButtonGroup(this)) {
  for (int i = 0; i < buttons_.size(); ++i) group_->addButton(buttons_[i], i);
  connect(group_, &QButtonGroup::idClicked, this, &OptionGroup::clicked);
}

int OptionGroup::selected() const {
  for (int i = 0; i < buttons_.size(); ++i)
    if (buttons_[i]->isChecked()) return i;
  return -1;
}

void OptionGroup::select(int index) {
  if (index >= 0 && index < buttons_.size()) {
    buttons_[index]->setChecked(true);
    return;
  }
  // An exclusive group refuses to uncheck its checked button.
  group_->setExclusive(false);
  for (QRadioButton* button : buttons_) button->setChecked(false);
  group_->setExclusive(true);
}

}  // namespace ui
