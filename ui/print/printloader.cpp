// SPDX-License-Identifier: MIT
#include "ui/print/printloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <dlfcn.h>

namespace pelorin {

namespace {

PrintCommand loadPrintCommand()
{
    // A program linked with the print library (the tests) has it already.
    if (void *linked = dlsym(RTLD_DEFAULT, printCommandSymbol))
        return reinterpret_cast<PrintCommand>(linked);
    // Installed, and in the build tree, the library lies at the same place
    // relative to the program.
    QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(PELORIN_PRINT_LIBRARY)));
    auto command = reinterpret_cast<PrintCommand>(library.resolve(printCommandSymbol));
    if (!command)
        qWarning("Printing is not available: %s", qPrintable(library.errorString()));
    return command;
}

} // namespace

PrintCommand printCommand()
{
    static const PrintCommand command = loadPrintCommand();
    return command;
}

} // namespace pelorin
