// The grid frame's editing, changed rows and exports.

#include "Frame_stringgrid.h"

#include "StringGridModel.h"

#include "Datamodule.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

// Turns the row on the page into an index into the kept rows: row 3 with PageIndex 2 is 2 * 500 +
// 3 = 1003.
void TfrmStringGrid::myStringGridEditingDone(int column, int row) {
    const int keptRow = PageIndex * PageRows + row;
    // The text is copied out of the model because the model holds one page only; cellText reads it
    // from here later.
    if (column >= 0 && column < Model->columnSettingCount())
        Edits[keptRow][column] = Model->cell(row, column);
    EditPending = true;
    ChangedMarks.insert(keptRow);
    // Sent last, so a handler that asks IsModified or ChangedRowsShown already finds this edit.
    Q_EMIT EditingDone(column, row);
}

// Also lifts the block on loads and definitions, which test EditPending.
void TfrmStringGrid::ClearModified() {
    ChangedMarks.clear(); // the cells keep their texts
    EditPending = false;
}

void TfrmStringGrid::RestoreModified() {
    if (!ChangedMarks.isEmpty())
        EditPending = true;
}

// Does nothing while edits are pending. A call with mark leaves them pending itself, so the next
// call has no effect until they are collected or cleared. The test is made once, before the loop,
// so marking the first row does not stop the others.
void TfrmStringGrid::SetColumnValue(const QString &title, const QString &text, bool mark) {
    if (EditPending)
        return;
    const int column = FindColumn(title);
    if (column < 0 || !Model->column(column).editable)
        return;
    const int first = PageIndex * PageRows;
    for (int r = 0; r < Model->rowCount(); ++r) {
        Model->setCell(r, column, text);
        // Model and Edits are both written: the first changes what is on screen now, the second
        // makes the text survive a page change and reach the collected rows.
        Edits[first + r][column] = text;
        if (mark) {
            ChangedMarks.insert(first + r);
            EditPending = true;
        }
    }
}

// Adds fields in the order the user has dragged the columns into. Values come from cellText, so
// edits win over kept values and an unedited tick column gives "√" or empty text, not the stored
// number.
JsonValue TfrmStringGrid::changedRowObject(int keptRow, bool everyColumn) const {
    JsonValue object = JsonValue::object();
    const QHeaderView *header = myStringGrid->horizontalHeader();
    for (int p = 0; p < ColumnCount; ++p) {
        const int column = header->logicalIndex(p); // the column the user sees at position p
        if (column < 0)
            break;
        const GridColumnSetting &c = Model->column(column);
        if (everyColumn || !c.notCollected)
            object.add(c.fieldName, JsonValue(cellText(keptRow, column)));
    }
    return object;
}

void TfrmStringGrid::CollectChangedRows(JsonValue *rows) {
    if (!rows)
        return;
    *rows = changedRows(false);
    EditPending = false; // the marks stay until ClearModified
}

JsonValue TfrmStringGrid::ChangedRowsShown() const {
    return changedRows(true);
}

JsonValue TfrmStringGrid::RowsShown() const {
    JsonValue rows = JsonValue::array();
    for (int keptRow = 0; keptRow < RowTotal; ++keptRow)
        rows.append(changedRowObject(keptRow, true));
    return rows;
}

JsonValue TfrmStringGrid::changedRows(bool everyColumn) const {
    JsonValue rows = JsonValue::array();
    // A QSet has no defined order, so the marks are sorted to give the rows in the order of the
    // grid.
    QList<int> marked(ChangedMarks.cbegin(), ChangedMarks.cend());
    std::sort(marked.begin(), marked.end());
    for (int keptRow : marked)
        if (keptRow < RowTotal)
            rows.append(changedRowObject(keptRow, everyColumn));
    return rows;
}

QString TfrmStringGrid::ColumnTitleOf(const QString &field) const {
    for (int i = 0; i < Model->columnSettingCount(); ++i)
        if (Model->column(i).fieldName.compare(field, Qt::CaseInsensitive) == 0)
            return Model->column(i).title;
    return {};
}

// Builds the field, title and spec lists from the columns as they stand on screen, with moved
// order and changed widths, and does nothing without rows or data module.
void TfrmStringGrid::exportRows(bool pdf) {
    if (!KeptRows || KeptRows->size() == 0 || !DM)
        return;
    QStringList fields, titles, specs;
    const QHeaderView *header = myStringGrid->horizontalHeader();
    for (int p = 0; p < ColumnCount; ++p) {
        const int column = header->logicalIndex(p);
        if (column < 0)
            break;
        const int width = myStringGrid->columnWidth(column);
        // A column dragged narrower than 20 pixels is left out of the PDF. The spreadsheet keeps
        // it, even at width 0.
        if (pdf && width < 20)
            continue;
        const GridColumnSetting &c = Model->column(column);
        const QString headerText =
            Model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // Both the field and the heading must match, so a "rowno" column with another heading is
        // exported.
        if (c.fieldName.toLower() == u"rowno" && headerText == u"序号")
            continue; // the report numbers its rows itself
        // The lists are matched by position, so each column adds to all three or, through the
        // skips above, to none.
        fields << c.fieldName;
        titles << headerText;
        specs << GridExportSpecItem(width, c, pdf);
    }
    const QString separator = QStringLiteral(";");
    if (pdf)
        DM->StandardTablePDFRows(&*KeptRows, fields.join(separator), titles.join(separator),
                                 specs.join(separator), TitleText, QString(), ReportMode);
    else
        DM->StandardTableExcel(&*KeptRows, fields.join(separator), titles.join(separator),
                               specs.join(separator), TitleText, QString(), ReportMode);
}

void TfrmStringGrid::btnToPDFClick() {
    exportRows(true);
}

void TfrmStringGrid::btnToExcelClick() {
    exportRows(false);
}

// Offers the export only to users with UserPower of 9 or more, and only while the Excel button is
// on offer.
void TfrmStringGrid::lbGridTitleDblClick() {
    if (DM && DM->UserPower >= 9 && !btnToExcel->isHidden())
        btnToExcelClick();
}
