#pragma once
// The program's texts as Qt strings and back: its own UTF-8 texts, and the Latin-1 texts the
// stored files hold.

#include <QString>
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

}  // namespace vexor::shell
