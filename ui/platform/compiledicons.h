// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace pelorin {

// The application's style, with the icons Qt's styles take from image files
// compiled into Qt read as the PNG files they are. Read without a format,
// as the styles read them, an image makes Qt load every image plugin
// (GIF, ICO, JPEG with libjpeg, SVG with Qt Svg) to ask whether it knows
// the format; every menu bar asks for one such icon as it is built.
class CompiledIconsStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes over the base style.
    explicit CompiledIconsStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Puts CompiledIconsStyle in front of the application's style, once: before
// the first window is built.
void useCompiledIconsStyle();

} // namespace pelorin
