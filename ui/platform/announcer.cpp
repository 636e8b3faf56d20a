// SPDX-License-Identifier: MIT
#include "ui/platform/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace pelorin {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

// How many texts stay reachable: a screen reader reads a text some time
// after it was said, and each text keeps its own object, so that a text
// that follows at once never stands in for the one before.
constexpr int textsKept = 8;

// The status bar the notifications show in. It is no widget and nothing
// draws it; the window does not list it among its children, so a screen
// reader walking the window never comes upon it.
class BarAccessible : public QAccessibleObject
{
public:
    BarAccessible(QObject *bar, QWidget *window)
        : QAccessibleObject(bar)
        , m_window(window)
    {
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_window); }
    QAccessibleInterface *child(int index) const override
    {
        const QObjectList texts = object()->children();
        return index >= 0 && index < texts.size() ? QAccessible::queryAccessibleInterface(texts.at(index)) : nullptr;
    }
    int childCount() const override { return int(object()->children().size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(object()->children().indexOf(child->object()));
    }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }

private:
    QWidget *m_window;
};

// One text said: a notification whose name is the text.
class TextAccessible : public QAccessibleObject
{
public:
    explicit TextAccessible(QObject *text)
        : QAccessibleObject(text)
    {
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? object()->objectName() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

#endif

} // namespace

Announcer::Announcer(QWidget *window)
    : QObject(window)
    , m_window(window)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QAccessible::registerAccessibleInterface(new BarAccessible(m_bar, window));
#endif
    m_later->setSingleShot(true);
    m_later->setInterval(changesSettle);
    connect(m_later, &QTimer::timeout, this, [this] { speak(m_laterText, false); });
}

void Announcer::say(const QString &text)
{
    m_later->stop();
    speak(text, true);
}

void Announcer::add(const QString &text)
{
    speak(text, false);
}

void Announcer::sayAfterChanges(const QString &text)
{
    m_laterText = text;
    m_later->start();
}

void Announcer::speak(const QString &text, [[maybe_unused]] bool interrupt)
{
    if (!QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(m_window, text);
    event.setPoliteness(interrupt ? QAccessible::AnnouncementPoliteness::Assertive
                                  : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    // A notification has no politeness. The text is its name, and no
    // widget's: nothing is drawn.
    auto *said = new QObject(m_bar);
    said->setObjectName(text);
    auto *notification = new TextAccessible(said);
    QAccessible::registerAccessibleInterface(notification);
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    const QObjectList texts = m_bar->children();
    for (qsizetype i = 0; i < texts.size() - textsKept; ++i)
        delete texts.at(i);
#endif
}

} // namespace pelorin
