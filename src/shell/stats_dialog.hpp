#pragma once
// "Player Statistics": one player's record at a time, chosen from every player kept, with
// "Clear" (zeroes the shown record), "Delete" (removes it, after a question, but never the
// player being collected) and "Print". It edits the book it is given; its questions and
// messages go through the Asker.

#include <QDialog>

#include "scoring/player_stats.hpp"
#include "session/asker.hpp"
#include "shell/stats_view.hpp"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace vexor::shell {

class PlayerStatsDialog : public QDialog {
  Q_OBJECT
 public:
  PlayerStatsDialog(PlayerStatsBook& book, Asker& ask, QWidget* parent = nullptr);
  // The record shown (an index into the book), or -1 when the book is empty.
  int shown() const { return shown_; }
  void Show(int index);
  void Clear();
  void Delete();
  // The texts as shown, for the tests and the print-out.
  const StatsView& view() const { return view_; }
  QString TitleText() const;
  QPushButton* Button(const QString& text) const;

 private:
  void Fill();
  PlayerStatsBook& book_;
  Asker& ask_;
  int shown_ = -1;
  StatsView view_;
  QComboBox* players_ = nullptr;
  QLabel* title_ = nullptr;
  QGridLayout* record_ = nullptr;
  QGridLayout* recent_ = nullptr;
  QGridLayout* comparison_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* print_ = nullptr;
};

}  // namespace vexor::shell
