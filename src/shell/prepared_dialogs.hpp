#pragma once
// The prepared-deal modes' dialogs as the windows show them: the answers to PreparedAsker.

#include <QWidget>

#include "session/prepared_asker.hpp"

namespace vexor::shell {

class PreparedDialogs : public PreparedAsker {
 public:
  explicit PreparedDialogs(QWidget* parent) : parent_(parent) {}
  std::optional<int> ChooseEntry(std::string_view title, std::string_view prompt,
                                 const std::vector<std::string>& names) override;
  std::optional<std::string> AskPlayerName(std::string_view suggested) override;
  bool ShowScores(const ScoreSheet& sheet) override;

 private:
  QWidget* parent_;
};

}  // namespace vexor::shell
