/*
 * Turns the ranges inferred for each hand into short text lines and shows them in four boxes laid
 * out as a cross. InterpretationLines builds up to six lines from one hand by way of AddRange,
 * which leaves out ranges that say nothing. The dialog's constructor calls it once a seat and puts
 * the results in labels, so later changes to the inference do not reach an open dialog. BoxTitle
 * and LineText read back from those widgets by place, not by seat.
 */
#include "shell/interpretation_dialog.hpp"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <vector>

#include "shell/qt_text.hpp"

namespace vexor::shell {

namespace {

// "%d+ %s", "%d %s" or "%d-%d %s" from the bounds and the label.
std::string RangeLine(const std::string& low, const std::string& high, bool noMaximum,
                      const char* label) {
  // The open upper end is tested first, since the text of `high` means nothing then. Examples are
  // "12+ Total Points", "5 Spades" and "12-14 High-Card Points".
  if (noMaximum) return low + "+ " + label;
  if (low == high) return low + " " + label;
  return low + "-" + high + " " + label;
}

// Whole and Halves share one signature so that AddRange can take either as its formatter.
std::string Whole(int v) { return std::to_string(v); }

// Playing tricks are shown in whole tricks and halves.
std::string Halves(int v) { return std::to_string(v / 2) + (v % 2 != 0 ? " 1/2" : ""); }

// One real bound is enough: a range is left out only when both ends are at their "nothing known"
// limits.
bool IsShown(int min, int max) { return min > kShownNoMinimum || max < kShownNoMaximum; }

void AddRange(std::vector<std::string>& lines, int min, int max, const char* label,
              std::string (*text)(int)) {
  if (!IsShown(min, max)) return;
  lines.push_back(RangeLine(text(min), text(max), max >= kShownNoMaximum, label));
}

constexpr std::array<const char*, 4> kSuitLabels{"Clubs", "Diamonds", "Hearts", "Spades"};
// Places top, right, bottom, left, and the seat each shows as the table is drawn.
constexpr std::array<Seat, 4> kPlain{kNorth, kEast, kSouth, kWest};
// The same cross after a half turn: each place shows the seat that sits opposite in kPlain.
constexpr std::array<Seat, 4> kTurned{kSouth, kWest, kNorth, kEast};

}  // namespace

std::array<std::string, 6> InterpretationLines(const InferredHand& hand) {
  std::vector<std::string> lines;
  AddRange(lines, hand.tpMin, hand.tpMax, "Total Points", Whole);
  AddRange(lines, hand.hcpMin, hand.hcpMax, "High-Card Points", Whole);
  AddRange(lines, hand.ptMin, hand.ptMax, "Playing Tricks", Halves);
  for (std::size_t s = 0; s < 4; ++s) {
    AddRange(lines, hand.suitMin[s], hand.suitMax[s], kSuitLabels[s], Whole);
  }
  // Seven ranges can be shown but there are six places, so when all seven are known the last one,
  // spades, is left off.
  std::array<std::string, 6> shown{};
  if (lines.empty()) {
    shown[0] = "No interpretation available";
    shown[1] = "for this seat";
    return shown;
  }
  for (std::size_t i = 0; i < shown.size() && i < lines.size(); ++i) shown[i] = lines[i];
  return shown;
}

AuctionInterpretationDialog::AuctionInterpretationDialog(const AuctionInference& inference,
                                                         bool turned, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Auction Interpretation");
  setObjectName("auctionInterpretation");
  auto* outer = new QVBoxLayout(this);
  auto* grid = new QGridLayout();
  grid->setSpacing(10);
  // Top, right, bottom, left in a cross, as the seats sit at the table.
  constexpr std::array<std::pair<int, int>, 4> kCells{{{0, 1}, {1, 2}, {2, 1}, {1, 0}}};
  const auto& seats = turned ? kTurned : kPlain;
  for (std::size_t place = 0; place < 4; ++place) {
    const Seat seat = seats[place];
    auto* box = new QGroupBox(Q(SeatName(seat)), this);
    box->setMinimumWidth(190);
    auto* column = new QVBoxLayout(box);
    column->setSpacing(2);
    // The seat's numeric value is the index into the hands, while `place` is the index into boxes_
    // and lines_; with a turned table the two differ.
    const auto texts = InterpretationLines(inference.hands[static_cast<std::size_t>(seat)]);
    for (std::size_t i = 0; i < 6; ++i) {
      auto* line = new QLabel(QString::fromStdString(texts[i]), box);
      // An empty label keeps the height of a text line, so boxes with fewer ranges stay as tall as
      // the others.
      line->setMinimumHeight(line->fontMetrics().height());
      lines_[place][i] = line;
      column->addWidget(line);
    }
    // The arrays only point to the widgets; their Qt parents own and delete them.
    boxes_[place] = box;
    grid->addWidget(box, kCells[place].first, kCells[place].second);
  }
  outer->addLayout(grid);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  outer->addWidget(buttons);
}

QString AuctionInterpretationDialog::BoxTitle(int place) const {
  return place >= 0 && place < 4 ? boxes_[static_cast<std::size_t>(place)]->title() : QString();
}

QString AuctionInterpretationDialog::LineText(int place, int line) const {
  if (place < 0 || place >= 4 || line < 0 || line >= 6) return {};
  return lines_[static_cast<std::size_t>(place)][static_cast<std::size_t>(line)]->text();
}

}  // namespace vexor::shell
