// SPDX-License-Identifier: MIT
#pragma once

#include "core/tally.h"

#include <QEvent>
#include <QHash>
#include <QList>
#include <QObject>

#include <array>
#include <optional>

class QAction;
class QKeyEvent;
class QWidget;

namespace pelorin {

// Takes the counting keys wherever Pelorin has the keyboard, so that no key
// meant as a count is lost or does something else: in the main window, a
// box included, in the summary window, and in any of their menus, which a
// counting key closes. Only a modal dialog keeps its keys.
//
// - A plain letter is never claimed by a box or a field before the counting
//   keys have had their turn; with Shift it types as ever.
// - On a keyboard layout without Latin letters the toolkit finds the key's
//   letter on the desktop's Latin layout; where the desktop has none, the
//   key's place on a US keyboard decides.
// - A key held down counts once, however the window system reports its
//   repeats.
// - The main window's own keys (undo, redo) reach the window from a box, and
//   the box's own undo never sees them.
class KeyRouter : public QObject
{
    Q_OBJECT

public:
    // Installs the counting keys on the main window.
    explicit KeyRouter(QWidget *window);
    ~KeyRouter() override;

    QAction *countingAction(CounterId id) const { return m_counting[int(id)]; }

    // Keys of the main window that its boxes must not take for themselves.
    void addWindowKeys(const QList<QAction *> &actions);

signals:
    void countKeyPressed(CounterId id);
    // A window key is on its way from a box: whatever the box holds should
    // become a step before the key does its work.
    void windowKeyLeavesBox();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The press being delivered, as far as it has come.
    struct Press {
        QEvent::Type type = QEvent::None;
        int key = 0;
        quint32 place = 0;
        ulong timestamp = 0;
        bool repeat = false;
    };

    bool handleKeyPress(QObject *watched, QKeyEvent &event);
    bool handleShortcutOverride(QObject *watched, QKeyEvent &event);
    void handleKeyRelease(const QKeyEvent &event);
    bool isRepeat(const QObject *watched, const QKeyEvent &event);
    bool isWindowKey(const QKeyEvent &event) const;
    bool inMainWindowBox(const QObject *watched) const;
    void count(CounterId id);

    QWidget *m_window;
    std::array<QAction *, counterCount> m_counting{};
    QList<QAction *> m_windowKeys;
    // The last key let go, by its place on the keyboard, and when.
    struct Release {
        quint32 place = 0;
        ulong timestamp = 0;
    };

    // Keys down now, by their place on the keyboard, with when they last
    // came down or repeated.
    QHash<quint32, ulong> m_down;
    Release m_lastRelease;
    Press m_lastPress;
};

// The counter a plain key press counts on, by the rules above; none for any
// other key or a key with Ctrl or Alt held.
std::optional<CounterId> countedBy(const QKeyEvent &event);

// The counter whose key stands at this place on a US keyboard, for a window
// system that gives a key's place as an evdev code plus 8 (X11, Wayland).
std::optional<CounterId> counterAtUsPlace(quint32 scanCode);

} // namespace pelorin
