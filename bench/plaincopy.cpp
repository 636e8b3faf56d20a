// SPDX-License-Identifier: MIT
// bench_plain_copy: the main window as plain Qt Widgets would build it and
// nothing more: the same fourteen counters (arrows and a box) in the same
// three frames, the same captions, menus, font and geometry, with no undo,
// no counting keys, no title window and no printing. Pelorin's peak memory
// with its main window up is measured against it: what Pelorin takes beyond
// this is the price of what it adds.

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollBar>

namespace {

// Window measures in twips, at 15 twips to the pixel.
constexpr int px(int twips)
{
    return twips / 15;
}

struct Row {
    int frame; // 0 to 2
    QPoint arrows;
    QPoint label; // inside its frame
    QSize labelSize;
    const char *caption;
};

// clang-format off
const Row rows[] = {
    {0, {120, 960}, {840, 240}, {1695, 255}, "1st Serve Aces"},
    {0, {120, 1320}, {840, 600}, {1575, 255}, "1st Serve Good"},
    {0, {120, 1680}, {840, 960}, {1695, 255}, "1st Serve Faults"},
    {0, {120, 2040}, {840, 1320}, {1215, 375}, "1st Serve Lets"},
    {0, {120, 2400}, {840, 1680}, {1455, 255}, "2nd Serve Aces"},
    {0, {120, 2760}, {840, 2040}, {1335, 255}, "2nd Serve Good"},
    {0, {120, 3120}, {840, 2400}, {1215, 255}, "2nd Serve Faults"},
    {0, {120, 3480}, {840, 2760}, {1095, 255}, "2nd Serve Lets"},
    {1, {3720, 960}, {960, 240}, {1935, 255}, "Enforced Error"},
    {1, {3720, 1320}, {960, 600}, {1575, 255}, "Opponent's Winner"},
    {1, {3720, 1680}, {960, 960}, {1815, 255}, "Misc. (touched net)"},
    {2, {3720, 3000}, {960, 240}, {1815, 255}, "Opponent Enforced Error"},
    {2, {3720, 3360}, {960, 600}, {1695, 255}, "Winner"},
    {2, {3720, 3720}, {960, 960}, {1935, 255}, "Misc. "},
};
// clang-format on

struct Frame {
    QRect place;
    const char *caption;
};

const Frame frames[] = {
    {{120, 720, 2655, 3255}, "Service Game"},
    {{3600, 720, 3015, 1335}, "Points Lost      (not including serve)"},
    {{3600, 2760, 3015, 1335}, "Points Won      (not including serve)"},
};

QRect pixels(const QRect &twips)
{
    return {px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Plain copy"));
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("View Summary"));
    QAction *exit = file->addAction(QStringLiteral("Exit"));
    QObject::connect(exit, &QAction::triggered, &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("About"))->addAction(QStringLiteral("About Pelorin"));

    auto *area = new QWidget(&window);
    area->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    area->setFixedSize(px(6945), px(4575));
    window.setCentralWidget(area);

    QGroupBox *groups[3] = {};
    for (int i = 0; i < 3; ++i) {
        groups[i] = new QGroupBox(QString::fromLatin1(frames[i].caption), area);
        groups[i]->setGeometry(pixels(frames[i].place));
    }
    for (const Row &row : rows) {
        auto *label = new QLabel(QString::fromLatin1(row.caption), groups[row.frame]);
        label->setGeometry(pixels({row.label, row.labelSize}));
        auto *arrows = new QScrollBar(Qt::Vertical, area);
        arrows->setRange(0, 32767);
        arrows->setGeometry(pixels({row.arrows, QSize(255, 255)}));
        auto *box = new QLineEdit(area);
        box->setGeometry(pixels({row.arrows + QPoint(240, 0), QSize(375, 285)}));
        QObject::connect(arrows, &QScrollBar::valueChanged, box,
                         [box](int value) { box->setText(QString::number(value)); });
    }
    window.show();

    return app.exec();
}
