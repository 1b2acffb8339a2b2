#pragma once
// Small pieces the dialogs share: the program's UTF-8 texts as Qt strings, and emptying a grid
// before it is filled again.

#include <QGridLayout>
#include <QLayoutItem>
#include <QString>
#include <QWidget>
#include <string_view>

namespace vexor::shell {

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Removes every item of the grid and deletes the widgets it held.
inline void ClearGrid(QGridLayout* grid) {
  while (QLayoutItem* item = grid->takeAt(0)) {
    delete item->widget();
    delete item;
  }
}

}  // namespace vexor::shell
