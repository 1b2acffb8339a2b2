#pragma once
// Small pieces the dialogs share: the texts as Qt strings, and emptying a grid before it is
// filled again.

#include <QGridLayout>
#include <QLayoutItem>
#include <QString>
#include <QWidget>

#include "shell/qt_text.hpp"

namespace vexor::shell {

// Removes every item of the grid and deletes the widgets it held.
inline void ClearGrid(QGridLayout* grid) {
  while (QLayoutItem* item = grid->takeAt(0)) {
    delete item->widget();
    delete item;
  }
}

}  // namespace vexor::shell
