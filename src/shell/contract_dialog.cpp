// The "Contract" dialog at the end of the auction, and the window's answers to the bidding
// box's other questions.

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/bidding_box.hpp"
#include "shell/qt_text.hpp"

namespace vexor::shell {

namespace {

// The contract stands out a little from the dialog's buttons.
constexpr qreal kContractTextScale = 1.15;

}  // namespace

// Level 0 stands for a passed-out auction, and the strain and declarer are then not read. Level 1
// takes the singular strain word, higher levels the plural. Redoubled is tested first, so it wins
// when both flags are set.
QString ContractDialogText(const Contract& contract) {
  if (contract.level == 0) return "The auction was passed out";
  const std::string_view strain =
      contract.level == 1 ? StrainSingular(contract.strain) : StrainPlural(contract.strain);
  QString text = QString("The contract is %1 %2 ").arg(contract.level).arg(Q(strain));
  if (contract.redoubled) {
    text += "Redoubled";
  } else if (contract.doubled) {
    text += "Doubled";
  }
  return text + "\n" + QString("The declarer is %1").arg(Q(SeatName(contract.declarer)));
}

// Returns true only when Rebid was pressed. Both buttons close the dialog with accept(), so its
// own result cannot tell them apart and rebidChosen does. Escape or closing the window leaves that
// false, the same answer as OK.
bool DialogBiddingAsker::ContractRebid(const QString& text, bool rebidEnabled) {
  QDialog dialog(parent_);
  dialog.setWindowTitle("Contract");
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(text, &dialog);
  QFont font = label->font();
  font.setPointSizeF(font.pointSizeF() * kContractTextScale);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  layout->addWidget(label);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  QPushButton* rebid = buttons->addButton("Rebid", QDialogButtonBox::RejectRole);
  rebid->setEnabled(rebidEnabled);
  ok->setDefault(true);
  layout->addWidget(buttons);
  bool rebidChosen = false;
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  // Capturing the locals by reference works because exec() blocks here until the dialog closes,
  // while they are still in scope.
  QObject::connect(rebid, &QPushButton::clicked, &dialog, [&] {
    rebidChosen = true;
    dialog.accept();
  });
  dialog.exec();
  return rebidChosen && rebidEnabled;
}

void DialogBiddingAsker::ShowDialog(QDialog& dialog) { dialog.exec(); }

}  // namespace vexor::shell
