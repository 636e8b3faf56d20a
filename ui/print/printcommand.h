// SPDX-License-Identifier: MIT
#pragma once

class QDialog;
class QWidget;

namespace pelorin {

struct PrintedPage;

// Print, from its dialog to the sheet. It lives in the print library
// (libpelorin_print), which the program loads on the first Print: Qt's print
// support then takes no memory in a session that never prints.

// What became of a Print.
enum PrintOutcome : int { PrintCancelled, PagePrinted, PrinterNotOpened };

// Runs a modal dialog and returns its result, as execDialog() does.
using DialogRunner = int (*)(QDialog &dialog);

// The print dialog over the parent, offering suggestedPdfFile(); once the
// user prints, the page on the printer chosen.
using PrintCommand = PrintOutcome (*)(QWidget *parent, const PrintedPage &page, DialogRunner runDialog);

// The name under which the print library exports its PrintCommand.
inline constexpr char printCommandSymbol[] = "pelorinPrintSummaryPage";

} // namespace pelorin

// The print library's PrintCommand, for programs that link the library.
extern "C" pelorin::PrintOutcome pelorinPrintSummaryPage(QWidget *parent, const pelorin::PrintedPage &page,
                                                         pelorin::DialogRunner runDialog);
