// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace pelorin {

// Speaks the first of the user's interface languages, in their order of
// preference (by default LANGUAGE, else LC_ALL, LC_MESSAGES or LANG), that
// Pelorin has a catalogue for, with Qt's own catalogue for the standard
// dialogs. English before any of them, or none of them, leaves every text as
// written in the sources. Replaces whatever language an earlier call chose;
// yields the language chosen ("de"), or an empty string for English.
QString useLanguage(const QStringList &uiLanguages = QLocale::system().uiLanguages());

} // namespace pelorin
