// SPDX-License-Identifier: MIT
#include "ui/platform/fonts.h"
#include "ui/platform/translations.h"
#include "ui/windows/windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelorin"));
    QApplication::setApplicationVersion(QStringLiteral(PELORIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.pelorin.Pelorin"));

    pelorin::installFontSubstitutes();
    pelorin::useLanguage();
    pelorin::Windows windows;
    QObject::connect(&windows, &pelorin::Windows::programEnded, &app, &QCoreApplication::quit);
    windows.start();
    return app.exec();
}
