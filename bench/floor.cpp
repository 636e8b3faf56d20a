// SPDX-License-Identifier: MIT
// bench_floor: the least a Qt Widgets program does to put a window with some
// text on the screen. Start-up time and memory of the real program are
// measured against it.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    // The size of the program's title window, so both paint as many pixels.
    window.resize(492, 283);
    QLabel label(QStringLiteral("Floor"), &window);
    label.move(40, 40);
    window.show();

    return app.exec();
}
