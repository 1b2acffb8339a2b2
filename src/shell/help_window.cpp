/*
 * Maps Help menu commands to local HTML pages and shows them in one reusable window with a
 * Contents button, Back and a search field. HelpPageFor turns a command into a file name, and
 * ShowPage joins that to HelpFolder and loads it into the browser. ShowPage and StartSearch both
 * place the window before showing it, and placed_ lets that happen once, so a window the user has
 * moved stays where it was put. Find works on the loaded page, from the browser's own text cursor.
 */
#include "shell/help_window.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "session/commands.hpp"

namespace vexor::shell {

QString HelpPageFor(int command) {
  static constexpr std::array<std::pair<int, const char*>, 14> kPages{{
      {kCmdHelpContents, "index.html"},
      {kCmdHelpSearch, "index.html"},
      {kCmdHelpUsingHelp, "using-help.html"},
      {kCmdHelpGettingStarted, "getting-started.html"},
      {kCmdHelpProgramOverview, "overview.html"},
      {kCmdHelpLearningBridge, "learning-bridge.html"},
      {kCmdHelpLearningWith, "learning-with.html"},
      {kCmdHelpNewFeatures, "new-features.html"},
      {kCmdHelpProgram, "bridge-vexor.html"},
      {kCmdHelpMatch, "match.html"},
      {kCmdHelpChallenges, "challenges.html"},
      {kCmdHelpLibrary, "library.html"},
      {kCmdHelpCompetition, "competition.html"},
      {kCmdHelpDealGenerator, "deal-generator.html"},
  }};
  for (const auto& [id, page] : kPages) {
    if (id == command) return QString::fromLatin1(page);
  }
  // A command without a row in the table falls back to the contents page.
  return QStringLiteral("index.html");
}

QString HelpFolder() {
  const QString installed = QCoreApplication::applicationDirPath() + "/../share/bridge-vexor/help";
  // The test is for index.html and not just the folder, so a help folder without its contents page
  // is passed over.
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
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // With this context Escape also closes the window while the focus is in the search field or the
  // page, but not from the main window.
  close->setContext(Qt::WidgetWithChildrenShortcut);
  connect(close, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::PlaceBesideOwner() {
  if (placed_ || parentWidget() == nullptr) return;
  placed_ = true;
  const QWidget* owner = parentWidget()->window();
  const QRect frame = owner->frameGeometry();
  const QScreen* screen = owner->screen();
  const QRect room = screen != nullptr ? screen->availableGeometry() : frame;
  // Right of the window where the screen has room; else over its right part, below the menu
  // bar and toolbar so that both stay in reach.
  QPoint at(frame.right() + 8, frame.top());
  // With an owner whose frame runs from 0 to 1023 and a width of 720, x starts at 1031 and needs
  // 1751. A screen ending at 1919 has room; one ending at 1365 does not, and x becomes 1023 - 720
  // - 16 = 287.
  if (at.x() + width() > room.right()) {
    at = QPoint(std::max(room.left(), frame.right() - width() - 16),
                owner->mapToGlobal(QPoint(0, 0)).y() + 64);
  }
  // The inner max keeps the upper bound from falling below the lower one on a screen shorter than
  // the window, which std::clamp requires.
  at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - height())));
  move(at);
}

void HelpWindow::ShowPage(const QString& page) {
  browser_->setSource(QUrl::fromLocalFile(HelpFolder() + "/" + page));
  PlaceBesideOwner();
  show();
  raise();
  activateWindow();
}

QString HelpWindow::CurrentPage() const {
  return QFileInfo(browser_->source().toLocalFile()).fileName();
}

QString HelpWindow::PageText() const { return browser_->toPlainText(); }

void HelpWindow::StartSearch() {
  PlaceBesideOwner();
  show();
  raise();
  search_->setFocus();
  search_->selectAll();
}

bool HelpWindow::Find(const QString& text) {
  if (text.isEmpty()) return false;
  // A hit leaves the found text selected, so the next call with the same text goes on after it.
  if (browser_->find(text)) return true;
  // Past the last place: start again from the top.
  browser_->moveCursor(QTextCursor::Start);
  // False here means the text is nowhere on the page; the cursor then stays at the top.
  return browser_->find(text);
}

}  // namespace vexor::shell
