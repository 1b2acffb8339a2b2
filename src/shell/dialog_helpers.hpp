#pragma once
// Small pieces the dialogs share: the program's UTF-8 texts and the stored Latin-1 texts as Qt
// strings, and emptying a grid before it is filled again.

#include <QGridLayout>
#include <QLayoutItem>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

namespace vexor::shell {

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Stored texts are written one byte a character (Latin-1); a deal imported from a UTF-8 file
// may still hold UTF-8, which is shown as such.
inline QString L(const std::string& text) {
  const auto size = static_cast<qsizetype>(text.size());
  const QString utf8 = QString::fromUtf8(text.data(), size);
  if (!utf8.contains(QChar::ReplacementCharacter)) return utf8;
  return QString::fromLatin1(text.data(), size);
}
inline std::string FromL(const QString& text) { return text.toLatin1().toStdString(); }

// Removes every item of the grid and deletes the widgets it held.
inline void ClearGrid(QGridLayout* grid) {
  while (QLayoutItem* item = grid->takeAt(0)) {
    delete item->widget();
    delete item;
  }
}

}  // namespace vexor::shell
