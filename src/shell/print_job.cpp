/*
 * Draws a finished PrintDocument through one QPainter that stays open for the whole job.
 * PrintDocumentOn runs the order the job needs: Begin() once, then Page() for each page with
 * NewPage() between them, and End() last. Both other entry points set up a QPrinter of their own
 * and hand it to PrintDocumentOn.
 */
#include "shell/print_job.hpp"

#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace vexor::shell {
namespace {

// Layout text is placed by its top-left corner; this box is only an upper bound.
constexpr int kTextBoxWidth = 2000;

class PrintJob {
 public:
  explicit PrintJob(QPrinter& printer) : printer_(printer) {}

  bool Begin() {
    printer_.setDocName(QString::fromLatin1(kPrintDocumentName));
    if (!painter_.begin(&printer_)) return false;
    dpiX_ = printer_.logicalDpiX();
    dpiY_ = printer_.logicalDpiY();
    QFont font(QStringLiteral("Times New Roman"));
    font.setWeight(QFont::Normal);
    // Sized in device pixels, so the text scales with the coordinates: 24 units at 600 dpi give
    // 150 pixels. Qt needs a pixel size above zero, hence the lower bound.
    font.setPixelSize(std::max(1, ScaleToDevice(kPrintFontHeight, dpiY_)));
    painter_.setFont(font);
    QPen pen(Qt::black);
    // Below 96 dpi one unit scales to 0, which Qt takes as a hairline pen; the minimum keeps a
    // width of one dot.
    pen.setWidth(std::max(1, ScaleToDevice(1, dpiX_)));
    painter_.setPen(pen);
    return true;
  }

  void Page(const PrintPage& page) {
    for (const PrintItem& item : page) {
      const int x = ScaleToDevice(item.x, dpiX_);
      const int y = ScaleToDevice(item.y, dpiY_);
      if (item.isLine()) {
        painter_.drawLine(x, y, ScaleToDevice(item.x2, dpiX_), ScaleToDevice(item.y2, dpiY_));
      } else {
        painter_.drawText(
            QRect(x, y, ScaleToDevice(kTextBoxWidth, dpiX_), painter_.fontMetrics().height() * 2),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString::fromStdString(item.text));
      }
    }
  }

  bool NewPage() { return printer_.newPage(); }
  bool End() { return painter_.end(); }

 private:
  QPrinter& printer_;
  QPainter painter_;
  int dpiX_ = kLayoutDpi;
  int dpiY_ = kLayoutDpi;
};

void ShowPrintError(QWidget* parent) {
  QMessageBox::warning(parent, QStringLiteral("Bridge Vexor"), QString::fromLatin1(kPrintError));
}

}  // namespace

bool PrintDocumentOn(QPrinter& printer, const PrintDocument& doc) {
  PrintJob job(printer);
  if (!job.Begin()) return false;
  for (std::size_t p = 0; p < doc.size(); ++p) {
    // The printer starts on a fresh page, so a new one is asked for only from the second page on;
    // asking after the last would add a blank sheet.
    if (p > 0 && !job.NewPage()) {
      job.End();
      return false;
    }
    job.Page(doc[p]);
  }
  return job.End();
}

bool PrintWithDialog(QWidget* parent, const PrintDocument& doc) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted || !PrintDocumentOn(printer, doc)) {
    ShowPrintError(parent);
    return false;
  }
  return true;
}

bool PrintDocumentToPdf(const QString& path, const PrintDocument& doc, int dpi) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setResolution(dpi);
  printer.setPageSize(QPageSize(QPageSize::Letter));
  return PrintDocumentOn(printer, doc);
}

}  // namespace vexor::shell
