#pragma once
// The bridge match's dialogs as the windows show them: "Match Menu", "Match Options", the
// player's name, "Commentary", "Bridge Match - Score", the "Bridge Match" menu and "Match
// Review", with the answers to the MatchAsker's questions.

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "modes/match_flow.hpp"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vexor::shell {

class MatchDialogs : public MatchAsker {
 public:
  explicit MatchDialogs(QWidget* parent) : parent_(parent) {}
  MatchStart Menu() override;
  std::optional<MatchOptions> Options(const MatchOptions& initial) override;
  std::optional<std::string> MatchFile(bool save, std::string_view folder) override;
  bool Question(std::string_view text) override;
  void Message(std::string_view text) override;
  std::optional<std::string> PlayerName() override;
  void ShowCommentary(std::string_view text) override;
  std::optional<std::string> WriteCommentary() override;
  void Score(const Match& match) override;
  MatchEndChoice EndMenu(const Match& match) override;
  std::optional<MatchReviewPick> Review(const Match& match, bool play) override;

 private:
  QWidget* parent_;
};

// A column of buttons, each closing the dialog with its value.
class ButtonMenuDialog : public QDialog {
  Q_OBJECT
 public:
  ButtonMenuDialog(const QString& title, QWidget* parent = nullptr);
  QPushButton* AddChoice(const QString& text, int value);
  QPushButton* Button(const QString& text) const;
  // The value of the button pressed; `closed` when the dialog was closed without one.
  int Chosen(int closed) const { return result() == Accepted ? chosen_ : closed; }

 private:
  int chosen_ = -1;
};

// "Match Menu" and the "Bridge Match" menu (the replays disabled once three play).
std::unique_ptr<ButtonMenuDialog> MakeMatchMenu(QWidget* parent);
std::unique_ptr<ButtonMenuDialog> MakeBridgeMatchMenu(const Match& match, QWidget* parent);

class MatchOptionsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit MatchOptionsDialog(const MatchOptions& initial, QWidget* parent = nullptr);
  MatchOptions Edited() const;
  QLineEdit* NameField() const { return name_; }
  QRadioButton* BoardsButton(int boards) const;
  QRadioButton* MethodButton(int method) const {
    return methods_[static_cast<std::size_t>(method)];
  }
  QRadioButton* SelectedSeedButton() const { return selected_; }
  QCheckBox* VexorReplayBox() const { return vexorReplay_; }
  QCheckBox* BatchReplayBox() const { return batchReplay_; }

 private:
  QLineEdit* name_ = nullptr;
  std::array<QRadioButton*, 5> boards_{};
  std::array<QRadioButton*, 3> methods_{};
  QRadioButton* random_ = nullptr;
  QRadioButton* selected_ = nullptr;
  QCheckBox* vexorReplay_ = nullptr;
  QCheckBox* batchReplay_ = nullptr;
};

// "Enter a name for yourself": at most 12 characters, and not empty.
class PlayerNameDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PlayerNameDialog(QWidget* parent = nullptr);
  QLineEdit* NameField() const { return name_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  QLineEdit* name_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// "Commentary": shown read only, or written with at most 540 characters.
class CommentaryDialog : public QDialog {
  Q_OBJECT
 public:
  CommentaryDialog(const QString& text, bool editable, QWidget* parent = nullptr);
  QString Text() const;
  QPlainTextEdit* Editor() const { return text_; }

 private:
  QPlainTextEdit* text_ = nullptr;
};

// "Bridge Match - Score": two players side by side, a row a board.
class MatchScoreDialog : public QDialog {
  Q_OBJECT
 public:
  explicit MatchScoreDialog(const Match& match, QWidget* parent = nullptr);
  // The players the columns show.
  std::array<int, 2> Columns() const { return columns_; }
  // A shown cell: `row` 0 is the heading row, 1 to 16 the boards, 17 the totals; `field` 0 the
  // row label, then contract, score, tricks and mark of the first column, then the second's.
  QString Cell(int row, int field) const;
  bool IsRowShown(int board) const;
  QString PlayedDeals() const;
  QPushButton* Button(const QString& text) const;
  void SwitchColumn(int column);

 private:
  void Fill();
  const Match& match_;
  std::array<int, 2> columns_{0, -1};
  QGridLayout* grid_ = nullptr;
  std::vector<std::vector<QLabel*>> cells_;
  QLabel* playedDeals_ = nullptr;
};

// "Match Review": the board and the player whose bidding or play is shown.
class MatchReviewDialog : public QDialog {
  Q_OBJECT
 public:
  MatchReviewDialog(const Match& match, bool play, QWidget* parent = nullptr);
  std::optional<MatchReviewPick> Pick() const;
  QListWidget* Boards() const { return boards_; }
  QListWidget* Players() const { return players_; }

 private:
  QListWidget* boards_ = nullptr;
  QListWidget* players_ = nullptr;
};

}  // namespace vexor::shell
