// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class QWidget;

namespace pelorin {

// Says a short text through the screen reader without moving the keyboard
// focus and without anything on screen: what a counting key counted, what
// undo took back, that the summary page was made.
//
// Where the toolkit has accessible announcements they carry the text. Older
// toolkits have none; there the text goes out as a notification that shows
// inside a status bar, which screen readers speak wherever the focus is, and
// without naming it a notification. Neither is ever drawn.
class Announcer : public QObject
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    // Says the text at once, cutting into what the screen reader is saying:
    // the answer to a key just pressed makes what came before stale. A text
    // still waiting to be said is dropped, since it would cut into this one.
    void say(const QString &text);
    // Says the text once the screen reader has finished what it is saying,
    // such as what it reads of a control that just got the focus.
    void add(const QString &text);
    // Says the text once the screen reader has had the events of a window
    // that was just built or filled. A screen reader that finds itself
    // flooded with events drops what does not come from the focus, and a
    // text said in the middle of the flood would be lost.
    void sayAfterChanges(const QString &text);

    // How long the changes of one window take to reach a screen reader that
    // is busy with them.
    static constexpr std::chrono::milliseconds changesSettle{1000};

private:
    void speak(const QString &text, bool interrupt);

    QWidget *m_window;
    QTimer *m_later = new QTimer(this);
    QString m_laterText;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // The status bar the texts show in, and the texts it keeps.
    QObject *m_bar = new QObject(this);
#endif
};

} // namespace pelorin
