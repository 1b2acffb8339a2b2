/*
 * Shows local HTML help pages in a window of its own, with buttons and a search field above the
 * page. ShowPage loads a page by its file name from the folder that HelpFolder picks, and the
 * browser widget then holds all that changes: the page, its history for Back, and the text cursor
 * where the next search starts.
 */
#include "shell/help_window.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace vexor::shell {

QString HelpFolder() {
  const QString installed = QCoreApplication::applicationDirPath() + "/../share/bridge-vexor/help";
  // The test asks for index.html, not just for the folder, so an installed folder without its
  // start page falls back to the path built in at compile time.
  if (QFileInfo::exists(installed + "/index.html")) return QDir(installed).absolutePath();
  return QStringLiteral(VEXOR_DATA_DIR "/help");
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle("Bridge Vexor Help");
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  auto* contents = new QPushButton("Contents", this);
  auto* back = new QPushButton("Back", this);
  search_ = new QLineEdit(this);
  search_->setPlaceholderText("Search this page");
  search_->setClearButtonEnabled(true);
  bar->addWidget(contents);
  bar->addWidget(back);
  bar->addStretch(1);
  bar->addWidget(search_);
  layout->addLayout(bar);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(false);
  browser_->setSearchPaths({HelpFolder()});
  layout->addWidget(browser_, 1);
  connect(contents, &QPushButton::clicked, this, [this] { ShowPage("index.html"); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(search_, &QLineEdit::returnPressed, this, [this] { Find(search_->text()); });
  resize(720, 640);
}

void HelpWindow::ShowPage(const QString& page) {
  browser_->setSource(QUrl::fromLocalFile(HelpFolder() + "/" + page));
  show();
  raise();
  activateWindow();
}

QString HelpWindow::CurrentPage() const {
  return QFileInfo(browser_->source().toLocalFile()).fileName();
}

QString HelpWindow::PageText() const { return browser_->toPlainText(); }

void HelpWindow::StartSearch() {
  show();
  raise();
  search_->setFocus();
  search_->selectAll();
}

// QTextBrowser::find starts at the cursor and selects what it finds, so pressing Return again
// moves on to the next match.
bool HelpWindow::Find(const QString& text) {
  if (text.isEmpty()) return false;
  if (browser_->find(text)) return true;
  // Past the last place: start again from the top.
  browser_->moveCursor(QTextCursor::Start);
  return browser_->find(text);
}

}  // namespace vexor::shell
