#pragma once
// What the dialog tests share: acting on a modal dialog once it is open, and finding a button
// by its text.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace vexor::shell::testing {

// Runs `act` on the dialog once it is open.
inline void WhenOpen(std::function<void(QWidget*)> act) {
  QTimer::singleShot(0, [act] {
    QWidget* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog != nullptr);
    act(dialog);
  });
}

// The button of `widget` showing `text`, or nothing.
inline QPushButton* Button(const QWidget& widget, const QString& text) {
  for (auto* button : widget.findChildren<QPushButton*>()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}
inline QPushButton* Button(const QWidget* widget, const QString& text) {
  return Button(*widget, text);
}

}  // namespace vexor::shell::testing
