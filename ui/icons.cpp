#include "ui/icons.h"

// The pictures live in the ui library's resources; a static library's
// resources must be registered by hand before first use.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pelorin);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace pelorin {

QIcon programIcon()
{
    registerPictures();
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/pelorin-32.xpm"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/pelorin-16.xpm"), QSize(16, 16));
    return icon;
}

QPixmap logoPixmap()
{
    registerPictures();
    return QPixmap(QStringLiteral(":/icons/pelorin-32.xpm"));
}

} // namespace pelorin
