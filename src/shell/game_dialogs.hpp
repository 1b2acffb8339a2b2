#pragma once
// The dialogs of games played deal after deal, as the windows show them: "Rubber Score",
// "Chicago Rubber Score", "Duplicate Score", "IMPs Table" and "Enter Hand", with the answers
// to the GameAsker's questions.

#include <QDialog>
#include <array>

#include "session/game_asker.hpp"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace vexor::shell {

class GameDialogs : public GameAsker {
 public:
  explicit GameDialogs(QWidget* parent) : parent_(parent) {}
  void RubberScore(const std::function<SheetView()>& view,
                   const std::function<void()>& clear) override;
  void ChicagoScore(const SheetView& view) override;
  bool DuplicateScore(const std::function<DuplicateView()>& view,
                      const std::function<void()>& clear) override;
  std::optional<HandEntry> EnterHand(Asker& ask) override;
  std::optional<std::string> OpenGeneratedDeals(std::string_view directory) override;
  std::optional<settings::Settings> Gameplay(const settings::Settings& current,
                                             bool online) override;
  std::optional<settings::Settings> Players(const settings::Settings& current) override;
  std::optional<settings::Settings> Bidding(const settings::Settings& current) override;
  void PlayerStatistics(PlayerStatsBook& book, Asker& ask) override;
  std::optional<std::string> ScoreFile(const ScoreFileChoice& choice, bool save,
                                       std::string_view directory) override;

 private:
  QWidget* parent_;
};

// "Rubber Score" (with "Clear" when `clear` is given) and "Chicago Rubber Score".
class ScoreSheetDialog : public QDialog {
  Q_OBJECT
 public:
  ScoreSheetDialog(std::function<SheetView()> view, std::function<void()> clear,
                   QWidget* parent = nullptr);
  // The cells as shown, row by row: points and label of North-South, then of East-West.
  std::vector<std::array<QString, 4>> ShownRows() const { return rows_; }
  QPushButton* ClearButton() const { return clearButton_; }

 private:
  void Fill();
  std::function<SheetView()> view_;
  std::function<void()> clear_;
  QGridLayout* grid_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  std::vector<std::array<QString, 4>> rows_;
};

class DuplicateScoreDialog : public QDialog {
  Q_OBJECT
 public:
  DuplicateScoreDialog(std::function<DuplicateView()> view, std::function<void()> clear,
                       QWidget* parent = nullptr);
  // Set by "Skip Replay" and "Clear": the next deal is a new board.
  bool skipReplay() const { return skip_; }
  QString Cell(const QString& row, int table) const;
  QPushButton* ClearButton() const { return clearButton_; }
  QPushButton* SkipButton() const { return skipButton_; }

 private:
  void Fill();
  std::function<DuplicateView()> view_;
  std::function<void()> clear_;
  QGridLayout* grid_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  QPushButton* skipButton_ = nullptr;
  bool skip_ = false;
  std::vector<std::array<QString, 3>> cells_;
};

class ImpsTableDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ImpsTableDialog(QWidget* parent = nullptr);
};

// "Enter Hand": 13 check boxes a suit for the chosen seat over a HandEntry. Its questions and
// messages go through `ask`; "Deal Rest" and the random completion are seeded by `seed`.
class EnterHandDialog : public QDialog {
  Q_OBJECT
 public:
  EnterHandDialog(Asker& ask, std::function<std::uint32_t()> seed, QWidget* parent = nullptr);
  const HandEntry& entry() const { return entry_; }
  void ChooseSeat(Seat seat);
  Seat seat() const { return seat_; }
  QCheckBox* Box(Suit suit, int rankIndex) const;
  QString CountText() const;
  QPushButton* Button(const QString& text) const;

 private:
  void Toggled(Suit suit, int rankIndex, bool checked);
  void Refresh();
  void TryAccept();
  Asker& ask_;
  std::function<std::uint32_t()> seed_;
  HandEntry entry_;
  Seat seat_ = kSouth;
  QComboBox* seatList_ = nullptr;
  QLabel* count_ = nullptr;
  std::array<std::array<QCheckBox*, 13>, 4> boxes_{};
  bool refreshing_ = false;
};

}  // namespace vexor::shell
