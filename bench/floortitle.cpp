// SPDX-License-Identifier: MIT
// bench_floor_title: the least any program of Pelorin's design must do
// before its first window is painted: the title window's four texts in the
// title window's fonts, in a window of its size. Pelorin's start-up is
// measured against it as well as against the bare label of bench_floor.

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace {

QLabel *addText(QWidget *window, const QString &text, const QString &family, qreal points, bool bold, QPoint at)
{
    auto *label = new QLabel(text, window);
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    label->move(at);
    return label;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Title floor"));
    window.resize(492, 283);
    // The faces Pelorin draws the title window in, where the layout's own
    // families are not installed.
    const QString comic = QStringLiteral("Comic Neue");
    const QString arial = QStringLiteral("Liberation Sans");
    addText(&window, QStringLiteral("Pelorin Varnel"), comic, 27.75, true, {64, 24});
    addText(&window, QStringLiteral("Kept by hand, point by point"), comic, 18, false, {112, 80});
    addText(&window, QStringLiteral("Windows95"), arial, 15.75, true, {357, 228});
    addText(&window, QStringLiteral("Version 1.0"), arial, 12, true, {388, 252});
    window.show();

    return app.exec();
}
