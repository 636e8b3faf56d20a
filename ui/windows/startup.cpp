// SPDX-License-Identifier: MIT
#include "ui/windows/startup.h"

#include "ui/platform/compiledicons.h"
#include "ui/platform/fonts.h"
#include "ui/platform/translations.h"
#include "ui/widgets/arrowsaccessible.h"

#include <QAccessible>
#include <QApplication>

namespace pelorin {

void prepareApplication(const QStringList &uiLanguages)
{
    QApplication::setApplicationName(QStringLiteral("Pelorin"));
    QApplication::setApplicationVersion(QStringLiteral(PELORIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.pelorin.Pelorin"));
    installFontSubstitutes();
    useLanguage(uiLanguages);
    // The toolkit's own rule would end the program the moment the title
    // window closes, before the main window is up; Windows decides instead.
    QApplication::setQuitOnLastWindowClosed(false);
    // Before the first arrows are built: their key goes to assistive tools.
    QAccessible::installFactory(arrowsAccessible);
    // Before any window is built: each menu bar asks the style for an icon.
    useCompiledIconsStyle();
}

} // namespace pelorin
