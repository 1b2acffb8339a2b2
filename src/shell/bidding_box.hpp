#pragma once
// The "Auction" bidding box: the calls so far in four columns, a button for every bid, pass and
// double, the hint with its flashing call, the keyboard map, follow mode against a recorded
// auction with its footnotes, the computer's calls on timers, and the "Contract" dialog at the
// end of the auction. Every change of the auction goes through the engine verbs.

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"

class QKeyEvent;
class QLabel;

namespace vexor::shell {

class CMainFrame;

// What the bidding box and its dialogs ask the user beside plain messages. The windows answer
// with real dialogs; tests answer from a script.
class BiddingAsker {
 public:
  virtual ~BiddingAsker() = default;
  // The "Contract" dialog: true when the user chose "Rebid".
  virtual bool ContractRebid(const QString& text, bool rebidEnabled) = 0;
  // An information dialog (hand evaluation, auction interpretation), open until closed.
  virtual void ShowDialog(QDialog& dialog) = 0;
};

class DialogBiddingAsker : public BiddingAsker {
 public:
  explicit DialogBiddingAsker(QWidget* parent) : parent_(parent) {}
  bool ContractRebid(const QString& text, bool rebidEnabled) override;
  void ShowDialog(QDialog& dialog) override;

 private:
  QWidget* parent_;
};

// The "Contract" dialog's text: "The contract is 4 Hearts Doubled\nThe declarer is South", or
// "The auction was passed out".
QString ContractDialogText(const Contract& contract);

// The first call the seven-row auction area shows, with `callsShown` calls (the flashing hint
// counted) after `dealer`'s first: from the 28th position on, the window moves by whole rows.
int FirstCallShown(Seat dealer, int callsShown);

// A bid button draws its level and suit symbol itself.
class BidButton : public QPushButton {
  Q_OBJECT

 public:
  BidButton(Call bid, QWidget* parent);
  Call bid() const { return bid_; }
  void SetSelected(bool selected);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Call bid_;
  bool selected_ = false;
};

class AuctionArea;

class BiddingBox : public QDialog {
  Q_OBJECT

 public:
  // `record`: the deal's recorded auction that the user is to reproduce (follow mode).
  BiddingBox(CMainFrame& frame, BiddingAsker& asker, std::optional<PplDeal> record,
             bool startTimers);
  ~BiddingBox() override;

  // Shows the box centred on the main window and, with "Always Display", the hint.
  void Open();
  // Moves the box clear of the user's hand for the window's present size and place.
  void PlaceOverTable();

  // The box's timers by number. Public so tests step them without waiting.
  static constexpr int kComputerCallTimer = 1;
  static constexpr int kAutobidTimer = 2;  // the computer's calls for the user's seat too
  static constexpr int kHintFlashTimer = 3;
  void OnTimer(int timer);

  // A call of the user's (a button, or Enter on the selection); false when refused.
  bool UserCall(Call call);
  void ShowHint();
  void TakeBack();
  void Forward();

  // Whether the seat to act waits for the user's call.
  bool WaitsForUser() const;
  // The game's engine state, which the box bids into.
  EngineState& engineState() const;
  // Marks the seat to act and enables the buttons again (autobid turned on or off).
  void Refresh();

  // What is on the screen, for the tests.
  std::optional<Call> SelectedCall() const { return selected_; }
  bool IsFlashing() const { return flashing_; }
  std::optional<Call> FlashingCall() const;
  bool FlashPhase() const { return flashPhase_; }
  bool FollowMode() const { return follow_; }
  BidButton* BidButtonFor(Call bid) const;
  QPushButton* PassButton() const { return pass_; }
  QPushButton* DoubleButton() const { return double_; }
  QPushButton* HintButton() const { return hint_; }
  // The seat labels West, North, East, South (index 0 is West).
  QString SeatLabelText(int column) const;
  // The calls the area shows, row by row (empty cells before the dealer's first call).
  std::vector<std::vector<QString>> ShownRows() const;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;  // Esc clears the selection; the box closes only with the auction

 private:
  void BuildControls();
  void EnableButtons();
  void MarkSeatToAct();
  bool HandleKey(int key);
  static bool ClaimsKey(const QKeyEvent& key);
  void Select(std::optional<Call> call);
  // The button that makes `call`: its bid button, Pass, or Double (which redoubles too).
  QPushButton* ButtonFor(Call call) const;
  // The box takes the keyboard back, with the focus on the selected call or on Pass.
  void TakeFocus();
  std::optional<Call> PreviousCall() const;
  std::optional<Call> NextCall() const;
  void SelectLevel(int level);
  void SelectStrain(Strain strain);
  // The recorded next call of follow mode, when there is one the auction allows.
  std::optional<Call> RecordedCall() const;
  bool PassesHintDisplay(Call call);
  // The recorded auction's footnotes on the call just made, in follow mode.
  void ShowFootnotes(int callNumber);
  // "There are no more saved bids": follow mode ends with the record.
  void EndFollowMode();
  // Footnotes, redraw, the end of the auction, the seat to act; false when the auction ended
  // and the play is starting (the box is closing).
  bool AfterCall();
  void ComputerCall();
  void StopFlashing();
  void Command(int id);

  CMainFrame& frame_;
  BiddingAsker& asker_;
  std::optional<PplDeal> record_;
  bool follow_ = false;

  std::array<QLabel*, 4> seatLabels_{};
  AuctionArea* area_ = nullptr;
  // The title of the box's messages.
  static constexpr std::string_view kMessageTitle = "Bridge Vexor";
  static constexpr int kLevels = 7;
  static constexpr int kStrains = 5;
  static constexpr std::size_t BidIndex(Call bid) {
    return static_cast<std::size_t>(kLevels * bid.strain() + bid.level() - 1);
  }
  std::array<BidButton*, kLevels * kStrains> bids_{};
  QPushButton* pass_ = nullptr;
  QPushButton* double_ = nullptr;
  QPushButton* flowcharts_ = nullptr;
  QPushButton* hint_ = nullptr;
  QPushButton* interpret_ = nullptr;
  QPushButton* evaluation_ = nullptr;
  QTimer computerCallTimer_;
  QTimer autobidTimer_;
  QTimer hintFlashTimer_;

  std::optional<Call> selected_;
  int selectedLevel_ = -1;
  std::optional<Call> flashCall_;
  bool flashing_ = false;
  bool flashPhase_ = false;
  // "Announce if Different": the call last warned about; "Display if Different": shown once.
  std::optional<Call> warnedCall_;
  bool displayedHint_ = false;
  bool closing_ = false;
};

}  // namespace vexor::shell
