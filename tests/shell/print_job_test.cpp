// Printing to PDF: the pages of a layout become the PDF's pages, drawn at the printer's dots.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "engine/engine.hpp"
#include "shell/print_job.hpp"

using namespace vexor;
using namespace vexor::shell;

namespace {

int PdfPageCount(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray pdf = f.readAll();
  // Each page object names its type; the page tree's own is "/Pages".
  return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                          pdf.count("/Type /Page/") + pdf.count("/Type /Page "));
}

// Where the sample files go: a folder named by VEXOR_PRINT_SAMPLES to look at them, else a
// temporary one.
QString SampleFolder(QTemporaryDir& temp) {
  const QString named = qEnvironmentVariable("VEXOR_PRINT_SAMPLES");
  return named.isEmpty() ? temp.path() : named;
}

}  // namespace

class PrintJobTest : public QObject {
  Q_OBJECT

 private slots:
  void setOfSixtyThreeDealsIsThreePages() {
    QTemporaryDir temp;
    const QString path = SampleFolder(temp) + "/set_of_deals.pdf";
    EngineState e;
    const auto deals = DealsForPrinting(e, kSouth, 1, kMaxSetOfDeals);
    QCOMPARE(static_cast<int>(deals.size()), kMaxSetOfDeals);
    QVERIFY(PrintDocumentToPdf(path, SetOfDealsPages(kSouth, deals), 600));
    QCOMPARE(PdfPageCount(path), 3);
  }

  void rubberSheetIsOnePage() {
    QTemporaryDir temp;
    const QString path = SampleFolder(temp) + "/rubber_sheet.pdf";
    SheetView sheet;
    sheet.title = "Rubber Score";
    sheet.above = {{SheetCell{"30", "1 Overtrick"}, SheetCell{}},
                   {SheetCell{}, SheetCell{"50", "Undertrick"}}};
    sheet.games = {{{SheetCell{"120", "4 Spades made"}, SheetCell{}}},
                   {{SheetCell{}, SheetCell{"60", "2 Hearts made"}}}};
    sheet.totalLabel = "Rubber Score";
    sheet.totals = {"150", "110"};
    QVERIFY(PrintDocumentToPdf(path, RubberSheetPages(sheet), 600));
    QCOMPARE(PdfPageCount(path), 1);
  }

  void aFileThatCannotBeWrittenPrintsNothing() {
    QTemporaryDir temp;
    QVERIFY(!PrintDocumentToPdf(temp.filePath("no such folder/x.pdf"),
                                SetOfDealsPages(kNorth, {{1, {}}}), 600));
  }
};

QTEST_MAIN(PrintJobTest)
#include "print_job_test.moc"
