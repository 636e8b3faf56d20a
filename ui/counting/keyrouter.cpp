// SPDX-License-Identifier: MIT
#include "ui/counting/keyrouter.h"

#include "ui/counting/countingkeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace pelorin {

namespace {

// A window system's repeats of a held key come at most this far apart (the
// slowest repeat the desktops offer, and its delay); a key that seems still
// down after longer was let go where Pelorin could not see it.
constexpr ulong longestRepeatGap = 2500; // ms

// A key that types one letter (a surrogate pair at most).
bool isLetter(const QKeyEvent &event)
{
    const QString text = event.text();
    return !text.isEmpty() && text.front().isLetter() && text.size() <= 2;
}

// A letter with no modifier held: Shift types it, Ctrl and Alt make commands.
bool isPlainLetter(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers held = event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return held == Qt::NoModifier && isLetter(event);
}

// A key's place on the keyboard, or, where the window system gives none
// (a synthesized key), the key itself.
quint32 placeOf(const QKeyEvent &event)
{
    if (event.nativeScanCode() != 0)
        return event.nativeScanCode();
    return quint32(event.key()) | 0x80000000U;
}

bool isLatin(const QKeyEvent &event)
{
    return event.text().front().script() == QChar::Script_Latin;
}

// Where the key's scan code is its place on the keyboard.
bool scanCodesArePlaces()
{
    const QString platform = QGuiApplication::platformName();
    return platform.startsWith(QLatin1String("xcb")) || platform.startsWith(QLatin1String("wayland"));
}

// A modal dialog keeps the keyboard, letters included, for itself.
bool countingKeysTaken()
{
    return QApplication::activeModalWidget() != nullptr;
}

} // namespace

KeyRouter::KeyRouter(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    for (const CounterInfo &info : counters) {
        const CounterId id = info.id;
        auto *action = new QAction(window);
        action->setObjectName(QStringLiteral("key") + QString::fromLatin1(info.box));
        action->setShortcut(countingKey(id));
        // Wherever Pelorin has the keyboard, the summary window and the
        // menus included; a modal dialog still keeps it.
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setAutoRepeat(false);
        window->addAction(action);
        connect(action, &QAction::triggered, this, [this, id] { count(id); });
        m_counting[int(id)] = action;
    }
    qApp->installEventFilter(this);
}

KeyRouter::~KeyRouter()
{
    qApp->removeEventFilter(this);
}

void KeyRouter::addWindowKeys(const QList<QAction *> &actions)
{
    m_windowKeys << actions;
}

bool KeyRouter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        return watched->isWidgetType() && handleShortcutOverride(watched, *static_cast<QKeyEvent *>(event));
    case QEvent::KeyPress:
        return watched->isWidgetType() && handleKeyPress(watched, *static_cast<QKeyEvent *>(event));
    case QEvent::KeyRelease:
        handleKeyRelease(*static_cast<QKeyEvent *>(event));
        break;
    case QEvent::ApplicationDeactivate:
        // Keys let go in another program are let go.
        m_down.clear();
        break;
    default:
        break;
    }
    return false;
}

// Before a widget may claim a key for itself: a box or a field would take a
// letter as text, a box Ctrl+Z as its own undo.
bool KeyRouter::handleShortcutOverride(QObject *watched, QKeyEvent &event)
{
    if (countingKeysTaken())
        return false;
    if (isPlainLetter(event)) {
        if (isRepeat(watched, event)) {
            // Claimed here, so that no shortcut runs; its key press is dropped.
            event.accept();
            return true;
        }
        // The counting keys first; a letter that is none of them still types.
        event.ignore();
        return true;
    }
    if (qobject_cast<const QLineEdit *>(watched) && isWindowKey(event)) {
        if (inMainWindowBox(watched))
            emit windowKeyLeavesBox();
        // A summary field's own undo stays in its context menu: the keys
        // undo and redo counts wherever Pelorin has the keyboard.
        event.ignore();
        return true;
    }
    return false;
}

bool KeyRouter::handleKeyPress(QObject *watched, QKeyEvent &event)
{
    if (countingKeysTaken())
        return false;
    if (isPlainLetter(event)) {
        if (isRepeat(watched, event)) {
            event.accept();
            return true;
        }
        // No counting key matched: on a layout without Latin letters, the
        // key's place names its letter.
        if (!isLatin(event) && scanCodesArePlaces()) {
            if (const std::optional<CounterId> id = counterAtUsPlace(event.nativeScanCode())) {
                count(*id);
                event.accept();
                return true;
            }
        }
        return false;
    }
    // A window key that still reaches a box or a field (Undo with nothing to
    // undo) is never text, and the box's own undo would go behind the
    // history's back.
    if (qobject_cast<const QLineEdit *>(watched) && isWindowKey(event)) {
        event.accept();
        return true;
    }
    return false;
}

void KeyRouter::handleKeyRelease(const QKeyEvent &event)
{
    if (event.isAutoRepeat())
        return;
    const quint32 place = placeOf(event);
    m_down.remove(place);
    m_lastRelease = {place, event.timestamp()};
    m_lastPress = {};
}

// One press is judged once, however often it is delivered: first as a
// shortcut override, then perhaps as a key press, each to the focus widget
// and then to its parents. A press is a repeat when the window system says
// so, when its key never came up, or when it came up at the very moment it
// went down again with no other key between (X11's repeats, where the
// toolkit misses them). A key macro sends many keys in one millisecond, each
// let go before the next: those are presses.
bool KeyRouter::isRepeat(const QObject *watched, const QKeyEvent &event)
{
    const quint32 place = placeOf(event);
    const bool samePress = m_lastPress.key == event.key() && m_lastPress.place == place
        && m_lastPress.timestamp == event.timestamp()
        && (watched != QGuiApplication::focusObject()
            || (m_lastPress.type == QEvent::ShortcutOverride && event.type() == QEvent::KeyPress));
    if (samePress) {
        m_lastPress.type = event.type();
        return m_lastPress.repeat;
    }
    const ulong now = event.timestamp();
    const auto down = m_down.constFind(place);
    const bool stillDown = down != m_down.cend() && (now == 0 || now - *down <= longestRepeatGap);
    const bool releasedNow = now != 0 && m_lastRelease.place == place && m_lastRelease.timestamp == now;
    const bool repeat = event.isAutoRepeat() || stillDown || releasedNow;
    m_down.insert(place, now);
    m_lastRelease = {};
    m_lastPress = {event.type(), event.key(), place, now, repeat};
    return repeat;
}

bool KeyRouter::isWindowKey(const QKeyEvent &event) const
{
    const QKeySequence pressed(event.keyCombination());
    return std::any_of(m_windowKeys.begin(), m_windowKeys.end(),
                       [&](const QAction *action) { return action->shortcuts().contains(pressed); });
}

bool KeyRouter::inMainWindowBox(const QObject *watched) const
{
    const auto *box = qobject_cast<const QLineEdit *>(watched);
    return box && box->window() == m_window;
}

// A counting key closes any open menu, then counts.
void KeyRouter::count(CounterId id)
{
    // One close each: a popup that refuses to close must not hold the count.
    const QWidget *closed = nullptr;
    while (QWidget *menu = QApplication::activePopupWidget()) {
        if (menu == closed)
            break;
        menu->close();
        closed = menu;
    }
    emit countKeyPressed(id);
}

std::optional<CounterId> countedBy(const QKeyEvent &event)
{
    if (!isPlainLetter(event))
        return std::nullopt;
    if (!isLatin(event))
        return scanCodesArePlaces() ? counterAtUsPlace(event.nativeScanCode()) : std::nullopt;
    const auto key = std::find(countingKeys.begin(), countingKeys.end(), Qt::Key(event.key()));
    if (key == countingKeys.end())
        return std::nullopt;
    return CounterId(key - countingKeys.begin());
}

std::optional<CounterId> counterAtUsPlace(quint32 scanCode)
{
    // The letters' places on a US keyboard, as evdev codes plus 8.
    struct Place {
        quint32 scanCode;
        Qt::Key letter;
    };
    // clang-format off
    static constexpr Place usPlaces[] = {
        {24, Qt::Key_Q}, {25, Qt::Key_W}, {26, Qt::Key_E}, {27, Qt::Key_R}, {28, Qt::Key_T},
        {29, Qt::Key_Y}, {30, Qt::Key_U}, {31, Qt::Key_I}, {32, Qt::Key_O}, {33, Qt::Key_P},
        {38, Qt::Key_A}, {39, Qt::Key_S}, {40, Qt::Key_D}, {41, Qt::Key_F}, {42, Qt::Key_G},
        {43, Qt::Key_H}, {44, Qt::Key_J}, {45, Qt::Key_K}, {46, Qt::Key_L},
        {52, Qt::Key_Z}, {53, Qt::Key_X}, {54, Qt::Key_C}, {55, Qt::Key_V}, {56, Qt::Key_B},
        {57, Qt::Key_N}, {58, Qt::Key_M},
    };
    // clang-format on
    const auto place =
        std::find_if(std::begin(usPlaces), std::end(usPlaces), [&](const Place &p) { return p.scanCode == scanCode; });
    if (place == std::end(usPlaces))
        return std::nullopt;
    const auto key = std::find(countingKeys.begin(), countingKeys.end(), place->letter);
    if (key == countingKeys.end())
        return std::nullopt;
    return CounterId(key - countingKeys.begin());
}

} // namespace pelorin
