// SPDX-License-Identifier: MIT
#include "ui/windows/startup.h"
#include "ui/windows/windows.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    pelorin::prepareApplication(QLocale::system().uiLanguages());
    pelorin::Windows windows;
    QObject::connect(&windows, &pelorin::Windows::programEnded, &app, &QCoreApplication::quit);
    windows.start();
    return app.exec();
}
