#pragma once
// The active sheet as both readers deliver it: non-empty cell texts kept sparsely, so a sheet
// with one far-away cell costs one entry. Importer tests can fill one directly as an in-memory
// workbook.

#include "platform/Workbook.h"

#include <QHash>

namespace platform {

class WorkbookSheet final : public Workbook {
public:
    explicit WorkbookSheet(QString name) : m_name(std::move(name)) {}

    // Empty texts are not stored. False once the cell limit is passed.
    bool setCell(int row, int column, const QString &text);
    void setMaxCells(qint64 maxCells) { m_maxCells = maxCells; }

    QString activeSheetName() const override { return m_name; }
    int rowCount() const override { return m_rows; }
    int columnCount() const override { return m_columns; }
    QString cellText(int row, int column) const override;

private:
    static quint64 key(int row, int column) {
        return (quint64(quint32(row)) << 32) | quint32(column);
    }

    QString m_name;
    QHash<quint64, QString> m_cells;
    qint64 m_maxCells = 5'000'000;
    int m_rows = 0;
    int m_columns = 0;
};

} // namespace platform
