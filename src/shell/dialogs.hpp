#pragma once
// The dialogs of the deal cycle and the message boxes, as the windows show them: the answers
// to the Asker's questions.

#include <QDialog>
#include <QWidget>

#include "session/asker.hpp"

class QLineEdit;

namespace vexor::shell {

class DialogAsker : public Asker {
 public:
  explicit DialogAsker(QWidget* parent) : parent_(parent) {}
  bool Question(std::string_view title, std::string_view text) override;
  void Message(std::string_view title, std::string_view text) override;
  std::optional<std::int32_t> DealNumber(std::int32_t current,
                                         const std::function<void(std::int32_t)>& browse,
                                         const std::function<void()>& showAll) override;
  BiddingChoice ChooseBidding(bool biddingAvailable) override;
  std::optional<SpecifiedContract> SpecifyContract(
      const SpecifiedContract& initial,
      const std::function<std::string(const SpecifiedContract&)>& check) override;
  std::optional<int> RotateHands() override;
  std::optional<DealSetting> DealerAndVulnerability(const DealSetting& current) override;
  DealCompleteChoice DealComplete(const DealCompleteOffer& offer) override;
  void ShowReview(std::string_view title, const std::vector<std::string>& header,
                  const std::vector<std::vector<std::string>>& rows) override;
  std::optional<std::string> SaveFileName(std::string_view directory) override;
  std::optional<std::string> OpenFileName(std::string_view directory) override;
  std::optional<settings::ColorRef> ChooseColor(std::string_view title,
                                                settings::ColorRef current) override;
  void ShowDealReview(const DealToReview& deal) override;

 private:
  QWidget* parent_;
};

// The "Deal Number" dialog: the table follows each number the user moves to.
class DealNumberDialog : public QDialog {
  Q_OBJECT

 public:
  // `refuse` shows the message for a typed number outside the range (an error box titled "Deal
  // Number" when none is given).
  DealNumberDialog(QWidget* parent, std::int32_t current, std::function<void(std::int32_t)> browse,
                   std::function<void()> showAll,
                   std::function<void(const QString&)> refuse = nullptr);
  std::int32_t number() const { return number_; }

 private:
  void Step(int by);
  void Typed();
  void Show(std::int32_t n);
  QLineEdit* edit_ = nullptr;
  std::int32_t number_;
  std::function<void(std::int32_t)> browse_;
  std::function<void(const QString&)> refuse_;
};

// A typed deal number brought into range: negative numbers lose their sign, zero becomes 1,
// anything past the largest number (however many digits it has) becomes the largest. Nothing
// for text that is no number.
std::optional<std::int32_t> DealNumberInRange(const QString& text, bool* wasOutside);

}  // namespace vexor::shell
