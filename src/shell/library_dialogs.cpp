/*
 * Asks the user the personal play library's questions in modal Qt dialogs and hands the answers
 * back as values. An empty optional, or kReturn from the menu, means the user backed out, and the
 * caller's data is untouched in that case. EditDeal works on a copy that its two smaller dialogs,
 * for footnotes and the critical trick, change in place, and the copy is returned only on Save.
 * The one window that outlives its call is the recording notice, which ShowRecording replaces or
 * removes. File dialogs return only a path; reading and writing are left to the caller.
 */
#include "shell/library_dialogs.hpp"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "options/dialog_buttons.hpp"
#include "shell/dialog_helpers.hpp"

namespace vexor::shell {

namespace {

constexpr const char* kLibraryFilter = "Personal Play Library (*.ppl);;All Files (*)";
// OpenFile preselects the library entry by its text, so a change to that entry's wording here must
// be made there too.
constexpr const char* kRetrieveFilter =
    "ACBL Notation (*.dat);;Personal Play Library (*.ppl);;Portable Bridge Notation (*.pbn);;LIN "
    "Hand Records (*.lin);;All Files (*)";
constexpr const char* kPbnFilter = "Portable Bridge Notation (*.pbn);;All Files (*)";
// The widths count characters. The single-line fields enforce theirs while typing, the commentary
// is cut when the deal is saved.
constexpr int kNameWidth = 10;
constexpr int kDescriptionWidth = 35;
constexpr int kFootnoteWidth = 19;
constexpr int kCommentaryWidth = 540;
// The stored bid number that stands for no footnote. The footnote dialog shows it as 0, so it has
// to be translated on the way in and on the way out.
constexpr int kNoFootnote = 255;

QLineEdit* LimitedEdit(const std::string& text, int width, QWidget* parent) {
  auto* edit = new QLineEdit(L(text), parent);
  // Setting the limit also shortens a text that is already too long, so saving such a deal stores
  // the shortened text.
  edit->setMaxLength(width);
  return edit;
}

const char* FilterOf(LibraryFiles files) {
  switch (files) {
    case LibraryFiles::kRetrieve:
      return kRetrieveFilter;
    case LibraryFiles::kPbn:
      return kPbnFilter;
    case LibraryFiles::kLibrary:
      // The library case shares the last return with any value outside the enum, so the function
      // always yields a filter.
      break;
  }
  return kLibraryFilter;
}

// "Bidding Footnote": three pairs of bid number (0 for none) and text.
void EditFootnotes(QWidget* parent, LibraryTexts& texts) {
  QDialog dialog(parent);
  dialog.setWindowTitle("Bidding Footnote");
  auto* form = new QFormLayout(&dialog);
  std::array<QSpinBox*, 3> bids{};
  std::array<QLineEdit*, 3> notes{};
  for (std::size_t i = 0; i < 3; ++i) {
    bids[i] = new QSpinBox(&dialog);
    bids[i]->setRange(0, 32);
    // Qt shows this text in place of the lowest value of the range, so 0 reads as "none".
    bids[i]->setSpecialValueText("none");
    // A stored 255 is shown as 0 and a stored 5 as 5. The spin box holds other values above 32
    // down to 32.
    bids[i]->setValue(texts.footnoteBids[i] == kNoFootnote ? 0 : texts.footnoteBids[i]);
    notes[i] = LimitedEdit(texts.footnotes[i], kFootnoteWidth, &dialog);
    form->addRow("Bid Number", bids[i]);
    form->addRow("Footnote:", notes[i]);
  }
  form->addRow(options::OkCancelButtons(dialog));
  // Nothing has been written to `texts` yet, so Cancel leaves all three footnotes as they were.
  if (dialog.exec() != QDialog::Accepted) return;
  for (std::size_t i = 0; i < 3; ++i) {
    // The way back: 0 becomes 255 again, and 5 stays 5. The text is stored even when its bid
    // number is "none".
    texts.footnoteBids[i] = bids[i]->value() == 0 ? kNoFootnote : bids[i]->value();
    texts.footnotes[i] = FromL(notes[i]->text());
  }
}

void EditCriticalTrick(QWidget* parent, LibraryTexts& texts) {
  QDialog dialog(parent);
  dialog.setWindowTitle("Last Critical Trick");
  auto* form = new QFormLayout(&dialog);
  auto* trick = new QSpinBox(&dialog);
  trick->setRange(1, 13);
  // A value outside 1 to 13 is moved to the nearest end, so a stored 0 opens as 1 and OK then
  // stores 1.
  trick->setValue(texts.lastCriticalTrick);
  form->addRow("Trick:", trick);
  form->addRow(options::OkCancelButtons(dialog));
  if (dialog.exec() == QDialog::Accepted) texts.lastCriticalTrick = trick->value();
}

}  // namespace

// The recording window may already be gone with its parent. The QPointer is null then, and
// deleting null does nothing.
LibraryDialogs::~LibraryDialogs() { delete recording_.data(); }

LibraryChoice LibraryDialogs::Menu() {
  QDialog dialog(parent_);
  dialog.setWindowTitle("Personal Play Library");
  auto* layout = new QVBoxLayout(&dialog);
  // Closing the menu by Escape or its frame gives the same answer as the Return button.
  LibraryChoice choice = LibraryChoice::kReturn;
  const auto button = [&](const char* text, LibraryChoice value) {
    auto* b = new QPushButton(text, &dialog);
    // The dialog and `choice` are captured by reference because they live until exec returns;
    // `value` is copied because it is a parameter that is gone before any click.
    QObject::connect(b, &QPushButton::clicked, &dialog, [&dialog, &choice, value] {
      choice = value;
      dialog.accept();
    });
    layout->addWidget(b);
  };
  button("Retrieve Deal &from Library File", LibraryChoice::kRetrieve);
  button("Enter Deals &into Library File", LibraryChoice::kEnter);
  button("&Delete Deal from Library File", LibraryChoice::kDelete);
  button("&Edit Deal from Library File", LibraryChoice::kEdit);
  button("&Return to Main Menu", LibraryChoice::kReturn);
  if (dialog.exec() != QDialog::Accepted) return LibraryChoice::kReturn;
  return choice;
}

std::optional<int> LibraryDialogs::ChooseDeal(const std::vector<std::string>& lines) {
  // An empty function means that the list gets no Analyse button.
  return ChooseDealToAnalyse(lines, {});
}

std::optional<int> LibraryDialogs::ChooseDealToAnalyse(const std::vector<std::string>& lines,
                                                       const std::function<void(int)>& analyse) {
  QDialog dialog(parent_);
  dialog.setWindowTitle("Deals List");
  auto* layout = new QVBoxLayout(&dialog);
  auto* list = new QListWidget(&dialog);
  list->setFont(QFont("Monospace"));
  // One item is added per line, in order, so the row that is returned is also the index into
  // `lines`.
  for (const std::string& line : lines) list->addItem(L(line));
  if (!lines.empty()) list->setCurrentRow(0);
  layout->addWidget(list);
  layout->addWidget(new QLabel(QString("Deals Found: %1").arg(lines.size()), &dialog));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  // Nothing to choose in an empty file.
  buttons->button(QDialogButtonBox::Ok)->setEnabled(!lines.empty());
  // The action role does not close the dialog, so the user can analyse several deals before
  // choosing one. `analyse` is handed the same row index that OK would return.
  if (analyse && !lines.empty()) {
    auto* review = buttons->addButton("Ana&lyse", QDialogButtonBox::ActionRole);
    QObject::connect(review, &QPushButton::clicked, &dialog, [list, analyse] {
      if (list->currentRow() >= 0) analyse(list->currentRow());
    });
  }
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
  // With no current row the list reports -1, which must not get out as an index.
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
  return list->currentRow();
}

std::optional<LibraryTexts> LibraryDialogs::EditDeal(const LibraryTexts& texts,
                                                     const LibraryDealViews& views) {
  QDialog dialog(parent_);
  dialog.setWindowTitle("Edit Personal Play Library Deal");
  // Both smaller dialogs write into this copy at their own OK, but Cancel in this dialog still
  // drops those changes together with the rest.
  LibraryTexts edited = texts;
  auto* layout = new QVBoxLayout(&dialog);
  auto* form = new QFormLayout;
  auto* name = LimitedEdit(texts.name, kNameWidth, &dialog);
  auto* description = LimitedEdit(texts.description, kDescriptionWidth, &dialog);
  auto* commentary = new QPlainTextEdit(L(texts.commentary), &dialog);
  form->addRow("Deal name:", name);
  form->addRow("Description", description);
  form->addRow("Commentary:", commentary);
  layout->addLayout(form);
  auto* row = new QHBoxLayout;
  const auto acting = [&](const char* text, const std::function<void()>& act) {
    // A view the caller gave no function for gets no button.
    if (!act) return;
    auto* b = new QPushButton(text, &dialog);
    // The function is captured by copy: the two lambdas passed below become temporary
    // std::function objects that end with this call, long before a click.
    QObject::connect(b, &QPushButton::clicked, &dialog, [act] { act(); });
    row->addWidget(b);
  };
  acting("View &Bidding", views.viewBidding);
  acting("View &Play", views.viewPlay);
  acting("Bidding &Footnote", [&dialog, &edited] { EditFootnotes(&dialog, edited); });
  acting("&Last Critical Trick", [&dialog, &edited] { EditCriticalTrick(&dialog, edited); });
  layout->addLayout(row);
  auto* buttons = new QDialogButtonBox(&dialog);
  // The accept role makes this button send `accepted`, just as a standard OK button would.
  buttons->addButton("&Save", QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  edited.name = FromL(name->text());
  edited.description = FromL(description->text());
  // QPlainTextEdit has no maximum length, so the commentary is cut here: of 600 characters the
  // first 540 are kept.
  edited.commentary = FromL(commentary->toPlainText().left(kCommentaryWidth));
  return edited;
}

std::optional<std::string> LibraryDialogs::SaveFile(LibraryFiles files,
                                                    std::string_view directory) {
  QFileDialog dialog(parent_, files == LibraryFiles::kPbn ? "Export Deal" : "Save Deal",
                     Q(directory), FilterOf(files));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // The suffix is added to a name typed without one, so "deal12" becomes "deal12.ppl", or
  // "deal12.pbn" for an export.
  dialog.setDefaultSuffix(files == LibraryFiles::kPbn ? "pbn" : "ppl");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

std::optional<std::string> LibraryDialogs::OpenFile(LibraryFiles files,
                                                    std::string_view directory) {
  QFileDialog dialog(parent_, "Open", Q(directory), FilterOf(files));
  // Only the name of a file that exists can be accepted, and only one at a time.
  dialog.setFileMode(QFileDialog::ExistingFile);
  // The library's own files are offered first among the readers.
  if (files == LibraryFiles::kRetrieve) dialog.selectNameFilter("Personal Play Library (*.ppl)");
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

void LibraryDialogs::ShowRecording(std::optional<std::string> fileName) {
  // The old notice goes first in either case, so there is never more than one. Deleting it also
  // sets the QPointer to null, which leaves the state right for the early return.
  delete recording_.data();
  if (!fileName) return;
  // A tool window is not modal, so play can go on while the notice is up.
  auto* window = new QWidget(parent_, Qt::Tool);
  window->setWindowTitle("Recording");
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(new QLabel(
      QString("Recording the plays to\n%1").arg(QString::fromStdString(*fileName)), window));
  window->show();
  recording_ = window;
}

}  // namespace vexor::shell
