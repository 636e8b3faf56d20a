// SPDX-License-Identifier: MIT
#include "ui/counting/countertext.h"

#include <QTextBoundaryFinder>

namespace pelorin {

QString shortened(const QString &text)
{
    constexpr int longest = 40;
    if (text.size() <= longest)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(longest - 1);
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    return text.left(characters.position()) + QChar(0x2026);
}

} // namespace pelorin
