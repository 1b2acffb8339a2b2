#pragma once
// The OK and Cancel buttons the windows' dialogs end with: OK accepts the dialog, Cancel (and
// Esc) rejects it.

#include <QDialog>
#include <QDialogButtonBox>

namespace vexor::options {

inline QDialogButtonBox* OkCancelButtons(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace vexor::options
