// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QDialog;
class QString;
class QWidget;

namespace pelorin {

// Every modal dialog the program opens goes through execDialog(). Tests put
// an answerer in its place, which looks at the real dialog and answers it
// as the user would, so no test needs timers to reach a modal loop.
using DialogAnswerer = std::function<int(QDialog &)>;

int execDialog(QDialog &dialog);

// Installs an answerer; an empty one restores the real modal loop.
void setDialogAnswerer(DialogAnswerer answerer);

// A warning message box with an OK button, titled with the program's name.
void warn(QWidget *parent, const QString &text);

} // namespace pelorin
