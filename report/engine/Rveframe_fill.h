// One run of TRVE_Frame::FillQueryTable: the table being built and the position in it. Shared by
// the fill (Rveframe_fill.cpp) and the cell, key and total steps (Rveframe_cells.cpp).
#pragma once

#include "Rveframe.h"

#include <QTextCursor>

struct TRVE_FillRun {
    TRVE_Frame &f;
    const QJsonArray *rows;
    bool numberColumn;
    QTextCursor cur;
    std::unique_ptr<TReportTable> table;
    int tableCount = 0;
    int rowPos = 1;
    int offset = 0;
    int rowIndex = 0;
    qsizetype firstRecorded = 0; // the current table's first text in the recorded cells
    QList<int> keyCols;          // data columns with K, in column order
    bool layOut = true; // false: the cells are recorded, the document gets lines and headings

    TRVE_FillRun(TRVE_Frame &frame, const QJsonArray *r, bool number)
        : f(frame), rows(r), numberColumn(number) {}

    QString value(int c) const; // the current row's value of data column c
    QString field(const QString &name) const {
        return TRVE_Frame::GetRowText(rows, rowIndex, name);
    }
    int cellStyle() const { return f.m_cellTextStyle; }
    int tableCol(int c) const { return c + offset; }

    bool sectionChanged();
    void startTable();
    void writeHeadings(); // the title and subtitle (or section) lines above a table
    void closeTable();
    void insertDataRow(int position);
    void writeFooter();

    // Rveframe_cells.cpp
    void keyPass();
    void writeSubtotalRow(int k);
    void resetPass();
    void writeCell(int c);
    void accumulate(int c);
    void writeTotalsRow();
    void writeLinkCell(int c, const QString &text, bool keyCell);
    bool writePhoto(int c, const QString &v);
    QString keyText(int c, const QString &v) const;
    QString cellText(int c, const QString &v) const;
    QString sumText(int c, const QList<double> &sums) const;
};
