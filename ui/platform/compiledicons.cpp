// SPDX-License-Identifier: MIT
#include "ui/platform/compiledicons.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

namespace pelorin {

namespace {

// Qt's own pictures of the extension arrow of menu and tool bars, at each
// size it has.
QStringList extensionArrowFiles(QStyle::StandardPixmap icon, Qt::LayoutDirection direction)
{
    const QString folder = QStringLiteral(":/qt-project.org/styles/commonstyle/images/");
    if (icon == QStyle::SP_ToolBarVerticalExtensionButton)
        return {folder + QStringLiteral("toolbar-ext-v-5.png"), folder + QStringLiteral("toolbar-ext-v-10.png"),
                folder + QStringLiteral("toolbar-ext-v-20.png")};
    const QString stem =
        direction == Qt::RightToLeft ? QStringLiteral("toolbar-ext-h-rtl-") : QStringLiteral("toolbar-ext-h-");
    return {folder + stem + QStringLiteral("8.png"), folder + stem + QStringLiteral("16.png"),
            folder + stem + QStringLiteral("32.png")};
}

// The icon of the files, each read as PNG and nothing else; a null icon
// if any of them is not there.
QIcon pngIcon(const QStringList &files)
{
    QIcon icon;
    for (const QString &file : files) {
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull())
            return {};
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

CompiledIconsStyle::CompiledIconsStyle(QStyle *base)
    : QProxyStyle(base)
{
}

QIcon CompiledIconsStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
        // Should a later Qt keep these pictures elsewhere, its own way of
        // reading them serves, plugins and all.
        if (QIcon compiledIn = pngIcon(extensionArrowFiles(icon, direction)); !compiledIn.isNull())
            return compiledIn;
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

void useCompiledIconsStyle()
{
    if (qobject_cast<CompiledIconsStyle *>(QApplication::style()))
        return;
    // The style the user chose (-style, QT_STYLE_OVERRIDE) or the desktop's.
    QApplication::setStyle(new CompiledIconsStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace pelorin
