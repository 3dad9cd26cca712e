/*
 * Fetches the counts for a single table row per call. An answer without a first object is dropped
 * silently, while a failed call is remembered until writeFailureNote passes the list to the frame.
 */
#include "EntryTotals.h"

#include "Rveframe.h"

#include <QJsonArray>

namespace {

const QString kFunction = QStringLiteral("APP_Get_Game_Entry_Total");

} // namespace

std::optional<QJsonObject> EntryTotals::firstRow(const QString &path, const QString &label) {
    const std::optional<QJsonObject> answer = m_frame.CallServerFunction(kFunction, path);
    if (!answer) {
        const QString reason = m_frame.GetLastErrorText().trimmed();
        // An empty error text is replaced by a fixed message, so each label has a reason beside
        // it.
        m_failures << label + QStringLiteral("：") +
                          (reason.isEmpty() ? QStringLiteral("无效的接口返回值！") : reason);
        return std::nullopt;
    }
    const std::optional<QJsonArray> rows = m_frame.GetAnswerRows(answer);
    if (!rows || rows->isEmpty() || !rows->first().isObject())
        return std::nullopt;
    return rows->first().toObject();
}

void EntryTotals::writeFailureNote() const {
    m_frame.WriteIncompleteTableNote(m_failures);
}
