#pragma once
// The print job: pages laid out in 96-dots-per-inch units drawn on a printer (or a PDF file)
// at its own resolution, in the one print font.

#include <QString>

#include "shell/print_pages.hpp"

class QPrinter;
class QWidget;

namespace vexor::shell {

inline constexpr const char* kPrintDocumentName = "Bridge Vexor 10";
inline constexpr const char* kPrintError =
    "There was an error while attempting to print. Please make sure your printer is connected and "
    "setup correctly.";

// Draws every page on a printer already set up; false when the document or a page cannot be
// started (nothing is printed then).
bool PrintDocumentOn(QPrinter& printer, const PrintDocument& doc);

// Shows the print dialog (a printer, or a PDF file) and prints; a cancelled dialog or a job that
// cannot begin shows the print error message and prints nothing.
bool PrintWithDialog(QWidget* parent, const PrintDocument& doc);

// A PDF of the pages at `dpi` dots per inch, for a file the user names or a test.
bool PrintDocumentToPdf(const QString& path, const PrintDocument& doc, int dpi);

}  // namespace vexor::shell
