#pragma once
// Why rows that a table is given cannot be read, in its reader's words: a whole text of rows, the
// cells of one row, or one row among others. A table names each row it lacks with its number and
// why (TRVE_Frame::UnreadableRowFailure), never showing it as an empty row.

#include <QString>

namespace UnreadableRows {

inline QString notJson() {
    return QStringLiteral("数据不是有效的JSON");
}
// The text ends before its last value does, as a text cut by a zero byte does.
inline QString cutShort() {
    return QStringLiteral("数据不完整");
}
inline QString notArray() {
    return QStringLiteral("数据不是JSON数组");
}
inline QString notObject() {
    return QStringLiteral("数据不是JSON对象");
}

} // namespace UnreadableRows
