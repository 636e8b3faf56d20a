// SPDX-License-Identifier: MIT
#include "ui/print/printcommand.h"

#include "ui/print/summaryprint.h"

#include <QPrintDialog>
#include <QPrinter>

// Looked up by name when the library is loaded; see printCommandSymbol.
Q_DECL_EXPORT pelorin::PrintOutcome pelorinPrintSummaryPage(QWidget *parent, const pelorin::PrintedPage &page,
                                                            pelorin::DialogRunner runDialog)
{
    QPrinter printer(QPrinter::HighResolution);
    // Qt names no file where it cannot tell the desktop's conventions
    // (natively on Wayland), and Print would then write nothing.
    printer.setOutputFileName(pelorin::suggestedPdfFile());
    QPrintDialog dialog(&printer, parent);
    if (runDialog(dialog) != QDialog::Accepted)
        return pelorin::PrintCancelled;
    return pelorin::printPage(page, printer) ? pelorin::PagePrinted : pelorin::PrinterNotOpened;
}
