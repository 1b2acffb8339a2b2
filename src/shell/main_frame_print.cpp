// The frame's printing: the deal on the table and a set of one seat's hands over a run of deals.

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <array>
#include <string_view>

#include "engine/engine.hpp"
#include "model/deal.hpp"
#include "modes/game_flow.hpp"
#include "options/dialog_buttons.hpp"
#include "shell/main_frame.hpp"
#include "shell/print_job.hpp"

namespace vexor::shell {
namespace {

// The deal source setting is used directly as the index, so the order here must follow the kSource
// values; a name put in the middle would shift the ones after it.
constexpr std::array<std::string_view, 7> kDealSourceNames = {
    "Random", "Part Score", "Game Hand", "Slam Hand", "Numbered", "User Entered", "Generated"};
constexpr std::array<std::string_view, 7> kBestHandNames = {
    "Anyone", "North-South", "East-West", "North", "East", "South", "West"};

// A type other than the three named falls to the default and prints as Chicago.
std::string_view GameTypeName(int frameType) {
  switch (frameType) {
    case kTypeDuplicate:
      return "Duplicate";
    case kTypeRubber:
      return "Rubber";
    case kTypeSingleDeal:
      return "Single Deal";
    default:
      return "Chicago";
  }
}

// An index below 0 or past the end gives an empty string instead of reading outside the array:
// with seven names, 6 finds the last one and 7 prints as nothing.
template <std::size_t N>
std::string NameAt(const std::array<std::string_view, N>& names, int index) {
  return index >= 0 && index < static_cast<int>(N)
             ? std::string(names[static_cast<std::size_t>(index)])
             : std::string();
}

struct SetRequest {
  Seat seat = kNorth;
  std::int32_t first = 1;
  int count = 1;
};

// The "Print Set of Hands" dialog.
std::optional<SetRequest> AskSetOfDeals(QWidget* parent, std::int32_t current) {
  QDialog dialog(parent);
  dialog.setWindowTitle("Print Set of Hands");
  auto* form = new QFormLayout(&dialog);
  auto* seat = new QComboBox(&dialog);
  // The row chosen is returned below as the seat itself, so the seats must be added in order from
  // kNorth, with none left out or sorted.
  for (Seat s = kNorth; s <= kWest; ++s) seat->addItem(QString::fromUtf8(SeatName(s).data()));
  auto* first = new QSpinBox(&dialog);
  first->setRange(1, kMaxDealNumber);
  // A deal number outside the spin box's range still gives a usable start: 0 is offered as 1.
  first->setValue(std::clamp<std::int32_t>(current, 1, kMaxDealNumber));
  auto* count = new QSpinBox(&dialog);
  count->setRange(kMinSetOfDeals, kMaxSetOfDeals);
  count->setValue(1);
  form->addRow("Seat", seat);
  form->addRow("Starting Deal Number", first);
  // The range in this label is plain text. The limits that bind are kMinSetOfDeals and
  // kMaxSetOfDeals, so a change to them has to be made here too.
  form->addRow("Number of Deals (1-63)", count);
  form->addRow(options::OkCancelButtons(dialog));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return SetRequest{seat->currentIndex(), first->value(), count->value()};
}

}  // namespace

PrintDocument CMainFrame::DealInformationDocument() const {
  DealInfoHeader header;
  // The words take the place of the number when the source setting is user-entered; with other
  // sources the engine's deal number is printed.
  header.dealNumber = settings_.dealSource == kSourceUserEntered
                          ? std::string("User Entered")
                          : std::to_string(GetDealNumber(engine()));
  header.gameType = std::string(GameTypeName(GameType()));
  header.dealSource = NameAt(kDealSourceNames, settings_.dealSource);
  header.bestHand = NameAt(kBestHandNames, settings_.bestHand);
  return DealInformationPages(engine(), header);
}

void CMainFrame::PrintDealInformation() {
  ModalScope scope(*this);
  PrintWithDialog(this, DealInformationDocument());
}

void CMainFrame::PrintSetOfDeals() {
  // One scope spans both the question and the print dialog, so the frame does not leave its modal
  // state between them.
  ModalScope scope(*this);
  const auto request = AskSetOfDeals(this, std::max<std::int32_t>(1, GetDealNumber(engine())));
  if (!request) return;
  PrintWithDialog(
      this, SetOfDealsPages(request->seat, DealsForPrinting(engine(), request->seat, request->first,
                                                            request->count)));
}

}  // namespace vexor::shell
