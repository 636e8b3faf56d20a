// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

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
    ~Announcer() override;

    void say(const QString &text);
    // Says the text once the screen reader has had the events of a window
    // that was just built or filled. A screen reader that finds itself
    // flooded with events drops what does not come from the focus, and a
    // text said in the middle of the flood would be lost.
    void sayAfterChanges(const QString &text);

    // The last text said, for tests.
    QString lastText() const { return m_text; }

    // How long the changes of one window take to reach a screen reader.
    static constexpr std::chrono::milliseconds changesSettle{500};

private:
    QPointer<QWidget> m_window;
    QString m_text;
    QObject *m_bar = nullptr;
};

} // namespace pelorin
