// TRVE_Frame: filling a query table from rows, section by section.
#include "Rveframe_fill.h"

#include "ReportEditor.h"
#include "UnreadableRows.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTextDocument>
#include <QTextTable>

using namespace ReportSpec;

namespace {

constexpr int kMaxTables = 100;

ReportTableLook queryLook(bool bulletin) {
    ReportTableLook look;
    look.outerWidth = 1;
    look.cellPadding = 2;
    if (bulletin) {
        look.outerColor = look.cellBorderColor = Qt::white;
        look.outerStyle = look.cellStyle = QTextFrameFormat::BorderStyle_Solid;
    }
    return look;
}

} // namespace

QString TRVE_FillRun::value(int c) const {
    return field(f.col(c).fieldName);
}

bool TRVE_FillRun::sectionChanged() {
    if (f.m_sectionFields.isEmpty())
        return tableCount == 0;
    bool changed = false;
    for (qsizetype i = 0; i < f.m_sectionFields.size(); ++i) {
        const QString v = field(f.m_sectionFields.at(i));
        if (v != f.m_sectionLast.at(i)) {
            f.m_sectionLast[i] = v;
            changed = true;
        }
    }
    return changed || tableCount == 0;
}

void TRVE_FillRun::writeFooter() {
    const QString footer = f.m_tableFooter.trimmed();
    if (!footer.isEmpty())
        f.insertLine(cur, QStringLiteral(" \r") + footer + QStringLiteral(" \r"),
                     f.m_footerTextStyle, f.m_footerParaStyle);
}

void TRVE_FillRun::closeTable() {
    table->setHeadingRowCount(1);
    // Unlaid out, the table is its headings alone; either way the workbook takes its values from
    // the record, where key cells are repeated and the row numbers left out.
    QTextTable *written = std::move(*table).insertAt(cur, f.rvs);
    QTextTableFormat format = written->format();
    format.setProperty(ReportFormat::RecordedCells,
                       QVariantList{qulonglong(f.m_cellRecordId), qlonglong(firstRecorded),
                                    qlonglong(f.m_cellTextList.size() - firstRecorded),
                                    f.m_columnCount, offset});
    written->setFormat(format);
    table.reset();
    writeFooter();
}

void TRVE_FillRun::writeHeadings() {
    if (!f.m_tableTitle.trimmed().isEmpty())
        f.insertLine(cur, f.m_tableTitle + QLatin1Char('\r'), f.m_titleTextStyle, 1);
    const QString subtitle = f.m_tableSubtitle.trimmed();
    if (f.m_sectionFields.isEmpty()) {
        if (!subtitle.isEmpty())
            f.insertLine(cur, f.m_tableSubtitle + QLatin1Char('\r'), f.m_subtitleTextStyle,
                         f.m_subtitleParaStyle);
        return;
    }
    QStringList values;
    for (const QString &name : f.m_sectionFields)
        values.append(field(name));
    QString line = values.join(QLatin1Char(' '));
    if (!subtitle.isEmpty())
        line += QLatin1Char('\t') + subtitle;
    f.insertLine(cur, line + QLatin1Char('\r'), f.m_subtitleTextStyle, f.m_subtitleParaStyle);
}

void TRVE_FillRun::startTable() {
    if (table) {
        closeTable();
        f.insertPageBreak(cur);
    }
    writeHeadings();

    const int columns = f.m_columnCount + offset;
    firstRecorded = f.m_cellTextList.size();
    table = std::make_unique<TReportTable>(1, columns, queryLook(f.m_bulletinMode));
    ++tableCount;
    if (numberColumn)
        table->setBestWidth(0, f.m_numberColumnWidth);
    keyCols.clear();
    for (int c = 0; c < f.m_columnCount; ++c) {
        table->setBestWidth(tableCol(c), f.col(c).width);
        f.m_colLast[c].clear();
        if (f.col(c).isKey)
            keyCols.append(c);
    }
    for (int t = 0; t < columns; ++t)
        table->setVAlign(0, t, ReportCellAlign::Middle);
    if (numberColumn)
        table->addText(0, 0, QStringLiteral("序号"), cellStyle(), 1, 1);
    for (int c = 0; c < f.m_columnCount; ++c) {
        const int para = ReportStyleSheet::alignParagraph(f.col(c).align);
        table->addText(0, tableCol(c), f.col(c).caption, cellStyle(), para, para);
    }
    if (!layOut)
        table->dropContent(1); // the headings stand in the document for the workbook's lines
    rowPos = 1;
}

void TRVE_FillRun::insertDataRow(int position) {
    table->insertRows(position);
    const int vAlign = f.m_bulletinMode ? ReportCellAlign::Top : ReportCellAlign::Middle;
    for (int t = 0; t < table->columnCount(); ++t)
        table->setVAlign(position, t, vAlign);
}

void TRVE_Frame::leaveFinishedBulletin() {
    // Every report that replaces the document starts clean: a bulletin's header, note, margins,
    // language and table rules end with the bulletin. Its header heads the document that its
    // writer leaves empty and its body then fills, so only a written document ends it.
    if (m_bulletinMode && !rve->document()->isEmpty())
        LeaveBulletinMode();
}

void TRVE_Frame::forgetRecordedCells() {
    m_cellTextList.clear();
    m_cellRecordId = QRandomGenerator::global()->generate64();
}

void TRVE_Frame::resetDocument() {
    leaveFinishedBulletin();
    NoPageDecoration = false; // a paper printed without decoration passes that on to none
    m_deferredFill.reset();   // its table would have gone with the document
    rve->document()->clear();
    QTextCursor cur(rve->document());
    cur.setBlockFormat(rvs.blockFormat(0));
    cur.setBlockCharFormat(rvs.charFormat(0));
    rve->setTextCursor(cur);
    m_exportState = 0;
    forgetRecordedCells();
    forgetLinks();
}

int TRVE_Frame::emptyResult(const QJsonArray *rows, bool append, const QString &whyNoRows) {
    if (append)
        return 0;
    resetDocument();
    QTextCursor cur = caret();
    const QString reason = whyNoRows.isEmpty() ? m_client1->LastErrorText() : whyNoRows;
    const QString text = rows ? QStringLiteral("无查询数据! \r")
                              : QStringLiteral("获取数据失败! \r") + QStringLiteral("原因：") +
                                    reason + QLatin1Char('\r');
    insertLine(cur, text, 2, 1);
    setCaret(cur);
    rve->document()->setModified(true);
    rve->setReadOnly(true);
    return 0;
}

int TRVE_Frame::noReadableRow(const QStringList &unreadable, bool append) {
    if (!append)
        return emptyResult(nullptr, false, unreadable.join(QLatin1Char('\r')));
    // Appended to what the document holds, as a table's note would follow it.
    rve->setReadOnly(false);
    QTextCursor cur = caret();
    cur.movePosition(QTextCursor::End);
    insertIncompleteTableNote(cur, unreadable);
    rve->document()->setModified(true);
    return 0;
}

void TRVE_Frame::LayOutDeferredTable() {
    if (!m_deferredFill)
        return;
    const DeferredFill fill = std::move(*m_deferredFill);
    m_deferredFill.reset();
    // The save made of the recorded cells keeps its outcome; the fill records the same cells.
    const int state = m_exportState;
    const QString fileName = m_exportFileName;
    const bool interactive = m_interactiveExport;
    const std::optional<QJsonArray> rows = fill.rows();
    fillQueryTable(rows ? &*rows : nullptr, fill.numberColumn, fill.keepEditable, false,
                   fill.moveToTop);
    m_exportState = state;
    m_exportFileName = fileName;
    m_interactiveExport = interactive;
}

int TRVE_Frame::fillQueryTable(const QJsonArray *rows, bool numberColumn, bool keepEditable,
                               bool append, bool moveToTop, const RowSource &unseenRowsAgain,
                               const QString &whyNoRows) {
    if (!m_setupValid)
        return 0; // the refused set-up's failure paper stands
    // The editor lays the document out once, when the fill is done.
    const TRichEditor::LayoutHold hold(rve);
    rve->setReadOnly(false);
    m_interactiveExport = false;
    if (!append)
        leaveFinishedBulletin(); // the last report's bulletin rules are not this table's
    if (m_bulletinMode)
        numberColumn = false;
    if (!rows || rows->isEmpty())
        return emptyResult(rows, append, whyNoRows);
    // A row that is no object holds no field: it is named under its number, never shown empty.
    QStringList unreadable;
    for (qsizetype i = 0; i < rows->size(); ++i)
        if (!rows->at(i).isObject())
            unreadable << UnreadableRowFailure(int(i) + 1, UnreadableRows::notObject());
    if (unreadable.size() == rows->size())
        return noReadableRow(unreadable, append);

    TRVE_FillRun run(*this, rows, numberColumn);
    if (append) {
        run.cur = caret();
        run.cur.movePosition(QTextCursor::End);
        m_templateExportable = false;
        insertPageBreak(run.cur);
    } else {
        resetDocument();
        m_templateExportable = true;
        run.cur = caret();
    }
    m_tableFilled = true;
    if (m_columnCount < 1) {
        if (m_variant.noColumnsMessage)
            insertLine(run.cur, QStringLiteral("没有数据 \r"), 2, 1);
        setCaret(run.cur);
        return 0;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    HideEditTools();
    m_colTotal = QList<double>(m_columnCount, 0.0);
    m_colLast = QStringList(m_columnCount, QStringLiteral("^^"));
    // One subtotal row per key column, as wide as the table: nothing is summed past it.
    m_keySubtotal = QList<QList<double>>(m_columnCount);
    for (int c = 0; c < m_columnCount; ++c) {
        if (col(c).isKey)
            m_keySubtotal[c] = QList<double>(m_columnCount, 0.0);
        if (col(c).isPhoto)
            m_templateExportable = false;
    }
    run.offset = numberColumn ? 1 : 0;
    // A workbook of the recorded cells that nobody sees being made needs no rows in the document
    // yet: its lines and each table's headings are written, the rows are laid out when the
    // document is read. A table that is not all recorded cells (pictures), or that extends a
    // document, is laid out at once.
    run.layOut = !unseenRowsAgain || append || !m_templateExportable || isVisible();

    run.cur.beginEditBlock();
    bool sectionsLeftOut = false;
    for (run.rowIndex = 0; run.rowIndex < rows->size(); ++run.rowIndex) {
        if (!unreadable.isEmpty() && !rows->at(run.rowIndex).isObject())
            continue;
        if (run.sectionChanged()) {
            if (run.tableCount == kMaxTables) {
                sectionsLeftOut = true; // rows of further sections are not shown
                break;
            }
            run.startTable();
        }
        run.insertDataRow(run.rowPos);
        run.keyPass();
        if (numberColumn)
            run.table->addText(run.rowPos, 0, QString::number(run.rowPos), m_cellTextStyle, 1, 1);
        run.resetPass();
        for (int c = 0; c < m_columnCount; ++c) {
            run.writeCell(c);
            if (col(c).isTotal)
                run.accumulate(c);
        }
        ++run.rowPos;
        if (m_pumpMessages)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    run.rowIndex = qMin(run.rowIndex, int(rows->size()) - 1);

    if (m_cols.hasTotals)
        run.writeTotalsRow();
    if (m_bulletinMode) {
        for (int t = 0; t < run.table->columnCount(); ++t) {
            run.table->setBorders(0, t, Qt::black, ReportBorder::All);
            run.table->setBorders(1, t, Qt::black, ReportBorder::Top);
        }
    }
    run.closeTable();
    if (sectionsLeftOut) // the reader learns that the report is not whole
        insertLine(run.cur, QStringLiteral("仅显示前%1个分组\r").arg(kMaxTables), 1, 1);
    insertIncompleteTableNote(run.cur, unreadable);
    run.cur.endEditBlock();
    if (run.layOut)
        setCaret(run.cur);
    else
        m_deferredFill = DeferredFill{unseenRowsAgain, numberColumn, keepEditable, moveToTop};
    rve->document()->setModified(true);
    if (moveToTop && !m_bulletinMode) {
        if (run.layOut)
            MoveToTop();
        m_exportState = 1;
    }
    if (!keepEditable)
        rve->setReadOnly(true);
    QApplication::restoreOverrideCursor();
    return 1;
}
