// SPDX-License-Identifier: MIT
#include "ui/platform/icons.h"

#include <QCoreApplication>
#include <QImage>

namespace {

// The pictures are compiled in as the XPM source they are: QtGui decodes XPM
// itself, so showing them neither looks for nor loads an image plugin.
#include "resources/icons/pelorin-16.xpm"
#include "resources/icons/pelorin-32.xpm"

} // namespace

namespace pelorin {

QIcon programIcon()
{
    // One icon for the whole process. Every new icon gets pixmaps of its
    // own in the toolkit's pixmap cache when a window hands it to the
    // windowing system, and those outlive the window that asked.
    static QIcon icon;
    if (icon.isNull()) {
        icon.addPixmap(QPixmap::fromImage(QImage(pelorin_32)));
        icon.addPixmap(QPixmap::fromImage(QImage(pelorin_16)));
        // Pixmaps must not outlive the application that made them.
        qAddPostRoutine([] { icon = QIcon(); });
    }
    return icon;
}

QPixmap logoPixmap()
{
    return QPixmap::fromImage(QImage(pelorin_32));
}

} // namespace pelorin
