// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

namespace pelorin {

// Speaks the first of the locale's interface languages (LANGUAGE, then
// LC_ALL, LC_MESSAGES, LANG for the system locale) that Pelorin has a
// catalogue for, with Qt's own catalogue for the standard dialogs. English,
// or no language with a catalogue, leaves every text as written in the
// sources. Replaces whatever language an earlier call chose; yields the
// language chosen ("de"), or an empty string for English.
QString useLanguage(const QLocale &locale = QLocale::system());

} // namespace pelorin
