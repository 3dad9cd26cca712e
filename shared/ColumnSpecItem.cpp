#include "ColumnSpecItem.h"

namespace ColumnSpecItem {

Pieces Split(const QString &itemText, QStringView order) {
    Pieces pieces;
    QString item = itemText;
    for (QChar letter : order) {
        const qsizetype at =
            qMax(item.lastIndexOf(letter.toUpper()), item.lastIndexOf(letter.toLower()));
        if (at > 0) {
            item.remove(at, 1);
            pieces.letters += letter;
        }
    }
    qsizetype alignAt = -1;
    for (qsizetype i = item.size() - 1; i > 0 && alignAt < 0; --i) {
        const QChar c = item.at(i).toUpper();
        if (c == u'L' || c == u'C' || c == u'R')
            alignAt = i;
    }
    if (alignAt > 0) {
        pieces.widthText = item.left(alignAt);
        pieces.align = item.at(alignAt).toUpper();
        pieces.decimalsText = item.mid(alignAt + 1, 20);
    } else {
        pieces.widthText = item;
    }
    return pieces;
}

std::optional<int> ReadWidth(const QString &text) {
    if (text.isEmpty())
        return std::nullopt;
    for (QChar ch : text)
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
    return text.left(9).toInt();
}

std::optional<long long> ReadWhole(const QString &text) {
    bool ok = false;
    const long long n = text.left(20).toLongLong(&ok);
    return ok ? std::optional<long long>(n) : std::nullopt;
}

} // namespace ColumnSpecItem
