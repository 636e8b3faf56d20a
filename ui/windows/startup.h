// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace pelorin {

// Everything Pelorin sets up before its first window is built, once, after
// the application object: its names for the desktop, the faces standing in
// for the layout's font families, the language of its texts (the first of
// uiLanguages it has a catalogue for, English otherwise), the accessible
// interface of its arrows, its icons, and that the program's end is decided
// by its windows, not by the toolkit. The program, the window tests and the
// benches all start this way.
void prepareApplication(const QStringList &uiLanguages);

} // namespace pelorin
