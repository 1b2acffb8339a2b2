#pragma once
// The help window: our own local HTML pages (data/help), with links between them.

#include <QWidget>

class QLineEdit;
class QTextBrowser;

namespace vexor::shell {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent);
  // Shows a page of the help folder ("index.html", "playing.html"...).
  void ShowPage(const QString& page);
  QString CurrentPage() const;
  QString PageText() const;
  // Shows the window with the cursor in the search field.
  void StartSearch();
  // Finds the next place of `text` in the page shown, from the top after the last one.
  bool Find(const QString& text);

 private:
  // The first time it opens, the window goes beside the main window's menus and toolbar, not
  // over them.
  void PlaceBesideOwner();
  bool placed_ = false;
  QTextBrowser* browser_ = nullptr;
  QLineEdit* search_ = nullptr;
};

// The page a Help menu command opens: every topic has its own.
QString HelpPageFor(int command);

// Where the help pages are: beside the installed program, else the source tree's data folder.
QString HelpFolder();

}  // namespace vexor::shell
