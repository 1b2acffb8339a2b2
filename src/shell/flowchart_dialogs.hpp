#pragma once
// The flowchart viewer: "Bidding Flowcharts", the list of the 21 charts with their
// introductions, and "Bidding Flowchart", one chart drawn box by box with the path the
// computer's own decision takes through it during the auction.

#include <QDialog>
#include <QString>
#include <QWidget>
#include <optional>

#include "bidding/drawing/drawing.hpp"
#include "bidding/drawing/trace.hpp"
#include "bidding/state.hpp"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vexor::shell {

// What the viewer is opened on: the position of the seat to act (its trace only during the
// auction), where the drawing files are, and whether boxes show their numbers.
struct FlowchartViewerSetup {
  BiddingInput position{};
  bool inAuction = false;
  QString folder;
  bool showBoxNumbers = false;
};

// The folder of the installed drawing files, else the build's own.
QString FlowchartFolder();

// A chart's title as shown: the suit characters as letters.
QString FlowchartTitle(int index);
QString IntroductionText(const FlowchartDrawing& drawing, int flowchartIndex, int ownNtLower,
                         int theirNtLower);

class FlowchartListDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FlowchartListDialog(const FlowchartViewerSetup& setup, QWidget* parent = nullptr);

  int Selected() const;  // -1 when none
  void Select(int index);
  QString IntroductionShown() const;
  bool OkEnabled() const;
  bool DefaultEnabled() const;

 private:
  void ShowSelected();

  FlowchartViewerSetup setup_;
  int governing_ = -1;
  QListWidget* list_ = nullptr;
  QPlainTextEdit* intro_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* default_ = nullptr;
};

class FlowchartArea;

class FlowchartDialog : public QDialog {
  Q_OBJECT

 public:
  FlowchartDialog(int flowchartIndex, const FlowchartViewerSetup& setup, QWidget* parent = nullptr);

  int Chart() const { return chart_; }
  int CurrentBox() const { return current_; }
  void MakeCurrent(int box);
  QString TitleShown() const;
  QString CommentaryShown() const;
  QString DefaultButtonText() const;
  const FlowchartDrawing& Drawing() const { return drawing_; }
  const FlowchartTrace& Trace() const { return trace_; }
  bool IsOnTrace(int box) const;
  // The exit a traced decision took (0 no, 1 yes), -1 when the box is not a traced decision.
  int TakenExit(int box) const;
  // The texts a box shows, codes expanded.
  std::vector<QString> BoxLines(int box) const;
  bool ShowsBoxNumbers() const { return setup_.showBoxNumbers; }

  // The default button or Enter.
  void PressDefault();
  void MoveToSide(int side);
  void FollowBranch(int exit);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Open(int flowchartIndex, bool continuing);
  void Refresh();
  int NtLower(bool own) const;

  FlowchartViewerSetup setup_;
  BiddingState state_{};
  int chart_ = 0;
  FlowchartDrawing drawing_;
  FlowchartTrace trace_;
  int current_ = 0;
  QLabel* title_ = nullptr;
  FlowchartArea* area_ = nullptr;
  QPlainTextEdit* commentary_ = nullptr;
  QPushButton* next_ = nullptr;
};

// The drawing area, centred on the current box.
class FlowchartArea : public QWidget {
  Q_OBJECT

 public:
  explicit FlowchartArea(FlowchartDialog& dialog);
  // The box drawn at `point`, -1 when none (connectors are never drawn).
  int BoxAt(QPoint point) const;
  QRect BoxRect(int box) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QPoint Centre(int box) const;
  QPoint Anchor(int box, int side) const;
  FlowchartDialog& dialog_;
};

}  // namespace vexor::shell
