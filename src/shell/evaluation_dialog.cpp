/*
 * Lays out a hand's evaluation as a grid of six rows by five columns, with a drop-down below that
 * picks which row to explain. The figures are worked out once from the report while the window is
 * built, and the report is not kept. One row number, 0 to 5, links the grid, the drop-down and the
 * explanation tables, so their orders must agree. SelectExplanation and the user's own choice both
 * end in EvaluationExplanation, which joins the text from stored pieces.
 */
#include "shell/evaluation_dialog.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexor::shell {

namespace {

// This order is relied on elsewhere: RowFigures treats row 3 as a computed sum, and the
// constructor writes rows 4 and 5 as half tricks.
constexpr std::array<const char*, 6> kRows{"High Card Points", "Distribution Points",
                                           "Bidding Points",   "Total Points",
                                           "Quick Tricks",     "Playing Tricks"};
constexpr std::array<const char*, 5> kColumns{"Clubs", "Diamonds", "Hearts", "Spades", "Total"};

// The explanation texts, one string after another; item i shows kCount[i] of them from
// kFirst[i].
constexpr std::array<const char*, 12> kExplanationStrings{
    "Score 4 high card points for each ace, 3 for each king, 2 for each queen, and 1 for each "
    "jack.",
    "Score 3 distribution points for a void. Score 2 distribution points for a singleton, but "
    "deduct one of these for a singleton king, queen, or jack.",
    " Score 1 distribution point for a doubleton, but count no distribution points for a "
    "doubleton queen or jack.",
    "If partner shows 4 or more cards in a suit, subtract all short-suit distribution points for "
    "that suit (unless you have an 8-card fit elsewhere).",
    " If you have 4 or more cards in partner's suit, add 2 points for each void and 1 point for "
    "each singleton. If partner supports your suit, add 1 point for a fifth card in the suit,",
    " and 2 points for each subsequent card. If you and your partner have an 8-card fit and you "
    "have a solid side suit, add 1 point for the fifth card in the side suit, and 2 points for "
    "each subsequent card.",
    "The total point count for the hand is the sum of the high card points, the distribution "
    "points, and the bidding points.",
    "Quick tricks are a measure of how useful your hand is likely to be in defense. Use the "
    "following to calculate your quick trick count.",
    " AK: 2 quick tricks, AQ: 1 1/2 quick tricks, A or KQ: 1 quick trick, Kx: 1/2 quick trick.",
    "Playing tricks are calculated as follows: With an even number of cards missing, assume that "
    "no defender will have more than half of them. Suppose there are an odd number of cards "
    "(2n+1) missing.",
    " Then assume that no defender will have more than n+1 of them, and that once it has played "
    "its top n card, then the highest remaining card will have fallen.",
    " In addition, assume that you will be able to take one finesse in the suit, and count half a "
    "playing trick for a trick that depends on a finesse.",
};
// Item 2 starts at string 3 and takes three, so it shows strings 3, 4 and 5.
constexpr std::array<int, 6> kFirst{0, 1, 3, 6, 7, 9};
// A first index plus its count gives the next first index, and the last pair, 9 + 3, gives 12, the
// number of strings. Adding a string means adjusting both arrays.
constexpr std::array<int, 6> kCount{1, 2, 3, 1, 2, 3};

// The report's figures for one row: the four suits and the total.
std::array<int, 5> RowFigures(const HandEvaluationReport& report, int row) {
  // The values lie in one flat run, five to a row, with the suits first and the total last.
  const auto& v = report.values;
  std::array<int, 5> figures{};
  if (row == 3) {
    // Total points: per suit the sum of the three point rows, and the sum of their totals.
    for (std::size_t s = 0; s < 5; ++s) figures[s] = v[s] + v[5 + s] + v[10 + s];
    return figures;
  }
  // The total points row is not stored, so the rows after it sit one block earlier. Row 2 starts
  // at 10, row 4 at 15 and row 5 at 20.
  const std::size_t start =
      row < 3 ? static_cast<std::size_t>(row) * 5 : static_cast<std::size_t>(row - 1) * 5;
  for (std::size_t s = 0; s < 5; ++s) figures[s] = v[start + s];
  return figures;
}

}  // namespace

QString HalfTricksText(int halves) {
  // One half is a case of its own, because the general path would write "0 1/2". Zero gives "0",
  // and 7 gives "3 1/2".
  if (halves == 1) return "1/2";
  QString text = QString::number(halves / 2);
  if (halves % 2 != 0) text += " 1/2";
  return text;
}

QString EvaluationExplanation(int item) {
  // A combo box reports -1 when nothing is chosen, and that gives an empty text.
  if (item < 0 || item >= static_cast<int>(kFirst.size())) return {};
  QString text;
  const auto i = static_cast<std::size_t>(item);
  for (int k = 0; k < kCount[i]; ++k) {
    // No separator is added between the pieces. A string that continues another has to begin with
    // its own space.
    text += QString::fromUtf8(kExplanationStrings[static_cast<std::size_t>(kFirst[i] + k)]);
  }
  return text;
}

HandEvaluationDialog::HandEvaluationDialog(const HandEvaluationReport& report, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Hand Evaluation");
  setObjectName("handEvaluation");
  auto* outer = new QVBoxLayout(this);
  auto* table = new QFrame(this);
  table->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(table);
  grid->setHorizontalSpacing(18);
  grid->setVerticalSpacing(6);
  // Row 0 and column 0 of the grid hold the headings, so each figure is placed one row and one
  // column further on.
  for (std::size_t c = 0; c < kColumns.size(); ++c) {
    auto* head = new QLabel(kColumns[c], table);
    QFont f = head->font();
    f.setBold(true);
    head->setFont(f);
    head->setAlignment(Qt::AlignCenter);
    grid->addWidget(head, 0, static_cast<int>(c) + 1);
  }
  for (std::size_t r = 0; r < kRows.size(); ++r) {
    grid->addWidget(new QLabel(kRows[r], table), static_cast<int>(r) + 1, 0);
    const auto figures = RowFigures(report, static_cast<int>(r));
    for (std::size_t c = 0; c < 5; ++c) {
      // The last two rows count in halves, so a stored 3 is shown as "1 1/2". The point rows are
      // plain numbers.
      const QString text = r >= 4 ? HalfTricksText(figures[c]) : QString::number(figures[c]);
      auto* cell = new QLabel(text, table);
      cell->setAlignment(Qt::AlignCenter);
      // The total column is bold to set it apart from the suits.
      if (c == 4) {
        QFont f = cell->font();
        f.setBold(true);
        cell->setFont(f);
      }
      // The pointer is kept so that CellText can read the label later. The label itself belongs to
      // `table`.
      cells_[r][c] = cell;
      grid->addWidget(cell, static_cast<int>(r) + 1, static_cast<int>(c) + 1);
    }
  }
  outer->addWidget(table);

  choice_ = new QComboBox(this);
  // Adding the first item already makes it current. The signal is not connected yet, so the text
  // has to be filled in separately below.
  for (const char* row : kRows) choice_->addItem(row);
  outer->addWidget(choice_);
  outer->addWidget(new QLabel("Explanation", this));
  explanation_ = new QPlainTextEdit(this);
  explanation_->setReadOnly(true);
  // Long explanations wrap to the box's width, which is why the horizontal scroll bar can be
  // switched off.
  explanation_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  explanation_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The height is fixed at six text lines plus 12 pixels, so the dialog does not change size
  // between short and long explanations. Longer text scrolls.
  explanation_->setFixedHeight(explanation_->fontMetrics().lineSpacing() * 6 + 12);
  outer->addWidget(explanation_);
  connect(choice_, &QComboBox::currentIndexChanged, this,
          [this](int item) { explanation_->setPlainText(EvaluationExplanation(item)); });
  SelectExplanation(0);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  outer->addWidget(buttons);
}

// A position outside the grid gives an empty string and does not reach the array.
QString HandEvaluationDialog::CellText(int row, int column) const {
  if (row < 0 || row >= 6 || column < 0 || column >= 5) return {};
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]->text();
}

QString HandEvaluationDialog::ExplanationShown() const { return explanation_->toPlainText(); }

void HandEvaluationDialog::SelectExplanation(int item) {
  choice_->setCurrentIndex(item);
  // The text is set here as well because setCurrentIndex sends no signal when the item is already
  // current, as happens when the constructor selects item 0. When the index does change, the same
  // text is simply set twice.
  explanation_->setPlainText(EvaluationExplanation(item));
}

}  // namespace vexor::shell
