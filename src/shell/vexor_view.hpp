#pragma once
// The table view: draws the start screen or the table (off-screen, copied in one piece), turns
// clicks and keys into cards and commands, and paces the computer's play with its timers.

#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "shell/card_art.hpp"
#include "shell/card_thinker.hpp"
#include "shell/table_layout.hpp"
#include "shell/table_scene.hpp"

namespace vexor::shell {

class CMainFrame;

class CVexorView : public QWidget {
  Q_OBJECT

 public:
  explicit CVexorView(CMainFrame& frame, bool startTimers);

  // The view's timers by number: the computer-move loop, the faster loop of autoplay and the
  // hint card's flashing. Public so tests step the loop without waiting.
  static constexpr int kComputerMoveTimer = 1;
  static constexpr int kAutoplayTimer = 2;
  static constexpr int kHintFlashTimer = 3;
  void OnTimer(int timer);

  // Plays `card` for the seat to play, or the computer's card when none is given; false when
  // no card could be had.
  bool PlayComputerCard(std::optional<Card> card, bool quiet = false);
  bool CheckUserCard(Card card);
  void ShowHint();
  void FinishTrick();
  void EndOfDeal();
  void TakeBackPlay();
  void ForwardPlay();
  void UpdateVisibleHands();
  void ShowCurrent();
  void StopFlashing();
  // A new play begins: every position may be asked again, and a thought about the old one
  // stops.
  void ForgetPosition() {
    noCardAt_ = -1;
    thinker_.Cancel();
  }
  // The computer's thought off the window thread, for tests that step the timers.
  CardThinker& Thinker() { return thinker_; }

  // What is on the screen now, for the tests and the screenshot command.
  TableScene CurrentScene() const;
  TableLayout CurrentLayout() const;
  std::optional<QRect> CardRect(Seat seat, Card card) const;
  QPoint StartButtonCentre(int index) const;
  // What the start screen says of a tile whose mode is not built yet; empty for a working tile.
  QString StartTileNotice(int index) const;
  // The trick before the one on the table, held up by the panel's button or the L key until
  // the next click or key.
  void ToggleLastTrick();
  bool IsShowingLastTrick() const { return lastTrick_; }
  bool IsFlashing() const { return flashing_; }
  Card FlashingCard() const { return flashCard_; }
  Card KeyboardCard() const { return keyCard_; }
  // Whether a complete trick waits for a click, Enter or Space.
  bool IsWaitingForTrickClose() const;
  void RestartPlayTimers();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PaintInto(QPixmap& buffer);
  void ClickTable(QPoint at);
  void ClickStartScreen(QPoint at);
  void TryUserCard(Card card);
  bool UserMayPlay() const;
  void MoveKeyboardCard(int step);
  std::vector<Card> PlayableCardsInOrder() const;
  void ComputerTurn();
  bool AskComputerClaim();

  CMainFrame& frame_;
  CardArt art_;
  QPixmap buffer_;
  QTimer computerMoveTimer_;
  QTimer autoplayTimer_;
  QTimer hintFlashTimer_;
  int hoveredButton_ = -1;
  // The hint card and its flashing.
  Card flashCard_{};
  bool flashing_ = false;
  bool flashPhase_ = false;
  // The card the hint display last warned about at this turn.
  Card warnedCard_{};
  bool warned_ = false;
  // The user's card chosen with the arrow keys.
  Card keyCard_{};
  // The position (cards played so far) at which the computer last had no card: it is not asked
  // again, and the status bar does not flicker, until the position changes.
  int noCardAt_ = -1;
  CardThinker thinker_;
  // A hint asked for while the computer thinks it out: shown when the thought ends.
  bool hintPending_ = false;
  bool lastTrick_ = false;
};

}  // namespace vexor::shell
