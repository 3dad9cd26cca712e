#pragma once
// The counts that the server's "APP_Get_Game_Entry_Total" gives a table row by row (the head
// counts of the order-of-play booklet, the entry summary). An answer without rows gives no row.
// A request that fails (no connection, an answer that cannot be read, a refusal) gives no row
// either, but is kept with its reason, and the table says above itself that it is incomplete:
// a table with rows missing must never pass for a complete one.

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

class TRVE_Frame;

class EntryTotals {
public:
    explicit EntryTotals(TRVE_Frame &frame) : m_frame(frame) {}

    // The first row of the answer for `path`; none without one. A failed request is kept under
    // the row's `label`.
    std::optional<QJsonObject> firstRow(const QString &path, const QString &label);

    // The rows whose request failed, as "label：reason".
    const QStringList &failures() const { return m_failures; }

    // Writes the failures at the caret, in red: called between the table's start and
    // WriteTableToPaper, they stand above the table. Nothing when every request was answered.
    void writeFailureNote() const;

private:
    TRVE_Frame &m_frame;
    QStringList m_failures;
};
