// TRVE_Frame: drill-down links, the details definition and the details pane.
#include "Rveframe.h"

#include "ReportEditor.h"

#include <QApplication>
#include <QFrame>
#include <QRandomGenerator>
#include <QSplitter>
#include <QTextCursor>
#include <QTextDocument>

using namespace ReportSpec;

// The id written into the document is the only way back to the tag, which DetailsQueryForLink
// looks up when the link is clicked.
int TRVE_Frame::newLinkId(const QString &tag) {
    const int id = m_nextLinkId++;
    m_linkTags.insert(id, tag);
    return id;
}

void TRVE_Frame::forgetLinks() {
    // Ids start at a random place, so a stored or pasted document never matches live links.
    m_linkTags.clear();
    // The start lies below 2^30, which leaves room for more than a billion ids before the counter
    // reaches the limit of a 32-bit int.
    m_nextLinkId = int(QRandomGenerator::global()->bounded(1 << 30));
}

void TRVE_Frame::StandardDetailsPaper(const QString &fields, const QString &captions,
                                      const QString &specs, const QString &sql,
                                      const QString &sqlTail, const QString &title,
                                      const QString &subtitle) {
    m_detailsTitle = title;
    m_detailsSubtitle = subtitle;
    m_detailsSql = sql;
    m_detailsSqlTail = sqlTail;
    // Every new definition goes back to the side-by-side layout, so a landscape setting must be
    // made after this call.
    m_detailsLandscape = false;
    m_detTableBuilt = false;
    m_detFieldListText = fields;
    QString error;
    if (!ReadColumns(fields, captions, specs, Reader::Details, -1, m_detCols, &error)) {
        // Without a valid definition no link opens a details table.
        m_detCols = ColumnSet();
        // The empty query text is what switches the links off: DetailsQueryForLink then returns
        // nothing and rveJump stops before it opens the pane.
        m_detailsSql.clear();
    }
}

// Returns an empty string for an id that has no tag, for instance one from before forgetLinks, and
// when no valid details definition is set.
QString TRVE_Frame::DetailsQueryForLink(int linkId) const {
    const auto it = m_linkTags.constFind(linkId);
    if (it == m_linkTags.constEnd() || m_detailsSql.isEmpty())
        return {};
    return AssembleDetailsQuery(m_detailsSql, m_detailsSqlTail, it.value());
}

void TRVE_Frame::rveJump(int linkId) {
    // Only links written by a fill of this frame carry a condition; anything else is ignored.
    const QString sql = DetailsQueryForLink(linkId);
    // The query is tested first, so TryBeginWork is called only when there is something to fill.
    // After it succeeds, every path must reach EndWork; keep early returns out of the lines
    // between.
    if (sql.isEmpty() || !TryBeginWork())
        return;
    showDetailsPane();
    FillDetailsTable(sql, true);
    EndWork();
}

void TRVE_Frame::showDetailsPane() {
    // A pane that is already open keeps its present split, so a user's own sizes survive further
    // jumps.
    if (!plDetails->isHidden())
        return;
    const int height = Panel1->height();
    const int width = Panel1->width();
    plDetails->show();
    if (m_detailsLandscape) {
        spDetails->setOrientation(Qt::Vertical);
        // The first part is the remainder, not a second division, so rounding loses no pixel: a
        // height of 1001 gives 601 and 400.
        spDetails->setSizes({height - height * 2 / 5, height * 2 / 5});
    } else {
        spDetails->setOrientation(Qt::Horizontal);
        spDetails->setSizes({width - width / 2, width / 2});
    }
}

// Hiding the pane also means that the next jump sizes it afresh in showDetailsPane.
void TRVE_Frame::rveEnter() {
    if (!plDetails->isHidden())
        plDetails->hide();
}

void TRVE_Frame::rveDetailsEnter() {
    const QList<int> sizes = spDetails->sizes();
    if (sizes.size() != 2)
        return;
    const int total = sizes.at(0) + sizes.at(1);
    // The pane grows to three fifths of the height or two thirds of the width and is not made
    // smaller here: 500 and 500 side by side become 334 and 666, while 200 and 800 stay as they
    // are.
    const int wanted = spDetails->orientation() == Qt::Vertical ? total * 3 / 5 : total * 2 / 3;
    if (sizes.at(1) < wanted)
        spDetails->setSizes({total - wanted, wanted});
}

void TRVE_Frame::btnCopy_DetailsClick() {
    rveDetails->selectAll();
    rveDetails->copy();
    Q_EMIT outputRequested(QStringLiteral("copied"), true);
}

void TRVE_Frame::btnToExcelClick() {
    // Slots connected directly run inside the emit, so the flag has to be set before it.
    m_interactiveExport = true;
    Q_EMIT outputRequested(QStringLiteral("excel"), false);
}

void TRVE_Frame::writeNoData(TRichEditor *target, const QString &text) {
    QTextCursor cur(target->document());
    cur.movePosition(QTextCursor::End);
    insertLine(cur, text, 2, 1);
    target->setReadOnly(true);
}

// Besides giving the text, this adds the value to the running totals, so it must be called exactly
// once per cell; a second call would count the amount twice.
QString TRVE_Frame::detailsCellText(const QJsonArray *rows, int row, int c,
                                    QList<double> &totals) const {
    const Column &d = m_detCols.columns.at(c);
    const QString v = GetRowText(rows, row, d.fieldName);
    const double x = Number(v);
    // Adding comes before the returns below, so totalled percentage columns are summed as well;
    // detailsTotalText needs those sums for its ratio.
    if (d.isTotal)
        totals[c] += x;
    const int base = m_detCols.percentBaseCol;
    if (d.isPercent && base >= 0 && base < m_detCols.columns.size())
        return FormatPercent(x,
                             Number(GetRowText(rows, row, m_detCols.columns.at(base).fieldName)));
    if (d.isTotal || d.kind == KindDecimal) {
        // A zero in a totalled column gives a space, which is written as a cell text; in other
        // decimal columns it gives an empty string, and the cell is left out.
        if (x == 0.0)
            return d.isTotal ? QStringLiteral(" ") : QString();
        return d.decimals < 1 ? v : FormatFixed(x, d.decimals);
    }
    const QString t = v.trimmed();
    if (d.isTick && !t.isEmpty() && t != QStringLiteral("√"))
        return x == 0.0 ? QStringLiteral(" ") : QStringLiteral("√");
    return v;
}

QString TRVE_Frame::detailsTotalText(int c, const QList<double> &totals) const {
    const Column &d = m_detCols.columns.at(c);
    const int base = m_detCols.percentBaseCol;
    // The percentage comes from the column sums: rows of 1 out of 2 and 3 out of 8 give 4 out of
    // 10, not the average of the two rows.
    if (d.isPercent && base >= 0 && base < totals.size())
        return FormatPercent(totals.at(c), totals.at(base));
    return FormatSum(totals.at(c), d);
}

// Pane and recorded texts are cleared before the query runs, so a fill that finds no rows leaves
// nothing of the previous table behind. The result is true only when a table was inserted.
bool TRVE_Frame::FillDetailsTable(const QString &sql, bool numberColumn) {
    const TRichEditor::LayoutHold hold(rveDetails);
    rveDetails->clear();
    m_detCellTextList.clear();
    const QJsonArray *rows = OpenSql(m_detFieldListText, sql);
    if (!rows || rows->isEmpty()) {
        writeNoData(rveDetails, QStringLiteral("没有数据 \r"));
        return false;
    }
    const int count = DetColumnCount();
    if (count == 0)
        return false;

    // Qt stacks override cursors, so this needs its matching restore at the end; a return added in
    // between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    rveDetails->setReadOnly(false);
    QTextCursor cur(rveDetails->document());
    insertLine(cur, m_detailsTitle + QLatin1Char('\r'), m_titleTextStyle, 1);
    if (!m_detailsSubtitle.trimmed().isEmpty())
        insertLine(cur, m_detailsSubtitle + QLatin1Char('\r'), m_subtitleTextStyle,
                   m_subtitleParaStyle);
    m_detTableBuilt = true;

    // Data column c stands in table column c + offset, while m_detCols, totals and the recorded
    // texts use c without the offset.
    const int offset = numberColumn ? 1 : 0;
    ReportTableLook look;
    look.cellPadding = 4;
    TReportTable table(1, count + offset, look);
    if (numberColumn) {
        table.setBestWidth(0, 30);
        table.addText(0, 0, QStringLiteral("序号"), m_cellTextStyle, 1, 1);
    }
    for (int c = 0; c < count; ++c) {
        table.setBestWidth(c + offset, m_detCols.columns.at(c).width);
        table.addText(0, c + offset, m_detCols.columns.at(c).caption, m_cellTextStyle, 1, 1);
    }
    QList<double> totals(count, 0.0);
    for (int r = 0; r < rows->size(); ++r) {
        table.appendRow();
        const int at = table.rowCount() - 1;
        if (numberColumn)
            table.addText(at, 0, QString::number(r + 1), m_cellTextStyle, 1, 1);
        for (int c = 0; c < count; ++c) {
            const QString text = detailsCellText(rows, r, c, totals);
            const int para = ReportStyleSheet::alignParagraph(m_detCols.columns.at(c).align);
            if (!text.isEmpty())
                table.addText(at, c + offset, text, m_cellTextStyle, para, para);
            // Empty texts are recorded too, so with four columns the text of data row 2, column 1,
            // both counted from 0, is at index 2 * 4 + 1 = 9.
            m_detCellTextList.append(text);
        }
        // Painting and timers go on during a long fill, while clicks and key presses wait in the
        // queue until later.
        if (m_pumpMessages)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (m_detCols.hasTotals) {
        table.appendRow();
        const int at = table.rowCount() - 1;
        // The label takes the table's second cell; the totals follow in the columns after it.
        table.addText(at, 1, QStringLiteral("总计"), m_cellTextStyle, 0, 1);
        // Recorded in the columns the row shows them in, so the workbook puts them there too.
        QStringList recorded(count);
        // Table cell 1 is data column 0 when the rows are numbered and data column 1 when they are
        // not.
        if (1 - offset < count)
            recorded[1 - offset] = QStringLiteral("总计");
        // Starts just after the label's column, at 1 with row numbers and at 2 without, so the
        // columns up to the label show no sum.
        for (int c = 2 - offset; c < count; ++c) {
            const Column &d = m_detCols.columns.at(c);
            if (!d.isTotal)
                continue;
            const QString text = detailsTotalText(c, totals);
            const int first = d.align == AlignRight ? 2 : 0;
            const int further = d.align == AlignRight ? 2 : d.align == AlignCentre ? 1 : 0;
            table.addText(at, c + offset, text, m_cellTextStyle, first, further);
            recorded[c] = text;
        }
        m_detCellTextList.append(recorded);
    }
    table.setHeadingRowCount(1);
    // The cursor still stands behind the title lines, which puts the table below them. The table
    // is given up by the move, so it must be complete here and not be used afterwards.
    std::move(table).insertAt(cur, rvs);
    rveDetails->setReadOnly(true);
    rveDetails->moveCursor(QTextCursor::Start);
    QApplication::restoreOverrideCursor();
    return true;
}
