// TRVE_Frame: text papers and free-form tables written piece by piece.
#include "Rveframe.h"

#include "ReportEditor.h"

#include <QFileInfo>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>

using namespace ReportSpec;

void TRVE_Frame::InitNewPaper(const QString &title) {
    rve->setReadOnly(false);
    ClearDocument();
    m_tableFilled = false;
    SetPrnTitle(title);
}

// The title goes in centred and the text below it left-aligned; the page orientation a previous
// report may have set is put back to 0 before the paper is locked.
void TRVE_Frame::NewTextPaper(const QString &title, const QString &text) {
    InitNewPaper(title);
    AddTextLineToPaper(title, 2, 1);
    AddTextLineToPaper(text, 1, 0);
    m_orientation = 0;
    LockDocument();
}

// Writes at the caret and stores the moved cursor back as the caret, so successive calls put their
// lines one under another. The editor stays writable afterwards, so a finished paper has to be
// locked again by the caller.
void TRVE_Frame::AddTextLineToPaper(const QString &text, int textStyle, int paraStyle) {
    rve->setReadOnly(false);
    QTextCursor cur = caret();
    insertLine(cur, text + QLatin1Char('\r'), textStyle, paraStyle);
    setCaret(cur);
    rve->document()->setModified(true);
}

// Leaves the caret and the modified flag to the caller, which lets the fill call it inside its own
// edit block. Two failures give three lines: the heading and one line each.
void TRVE_Frame::insertIncompleteTableNote(QTextCursor &cur, const QStringList &failures) {
    if (failures.isEmpty())
        return;
    // Text style 15: "Font SongN11Red"; paragraph style 0: left.
    insertLine(cur,
               QStringLiteral("本表不完整，以下各行获取数据失败：\r") +
                   failures.join(QLatin1Char('\r')) + QLatin1Char('\r'),
               15, 0);
}

void TRVE_Frame::WriteIncompleteTableNote(const QStringList &failures) {
    if (failures.isEmpty())
        return;
    // Reached only with failures to report: an empty list neither unlocks the editor nor marks the
    // document modified.
    rve->setReadOnly(false);
    QTextCursor cur = caret();
    insertIncompleteTableNote(cur, failures);
    setCaret(cur);
    rve->document()->setModified(true);
}

// The number counts from 1, so callers add 1 to a zero-based index: index 4 is named 第5行. The
// reason is substituted last, so a percent marker inside it stays plain text.
QString TRVE_Frame::UnreadableRowFailure(int number, const QString &why) {
    return QStringLiteral("第%1行：%2").arg(number).arg(why);
}

void TRVE_Frame::showFailurePaper(const QString &detail) {
    NewTextPaper(QStringLiteral("无法生成报表"), QStringLiteral("报表参数错误"));
    // NewTextPaper has already locked the document; it is opened again so that the detail can
    // follow as a further line.
    rve->setReadOnly(false);
    AddTextLineToPaper(detail, 1, 0);
    LockDocument();
}

// An index outside the parsed columns yields one shared default Column instead of failing.
// Otherwise the reference points into m_cols and must not be kept across a new set-up, which
// replaces that set.
const Column &TRVE_Frame::col(int c) const {
    static const Column none;
    return c >= 0 && c < m_cols.columns.size() ? m_cols.columns.at(c) : none;
}

bool TRVE_Frame::readFreeFormSpecs(const QString &captions, const QString &specs, Reader reader,
                                   int count) {
    // Reset before the definitions are read, so that after a refusal no earlier table is left to
    // be filled further. A table begun but not yet written to the paper is dropped here.
    m_table.reset();
    m_tableWritten = false;
    m_tableRowsAdded = 0;
    m_tableUnreadableRows.clear();
    m_tableFilled = false;
    m_keyCellsHidden = false; // every table started here shows its key cells again
    m_orientation = 0;
    m_detailsLandscape = false;
    QString error;
    if (count > MaxItems ||
        !ReadColumns(QString(), captions, specs, reader, count, m_cols, &error)) {
        // Specs are read straight into m_cols, so a refusal empties it. With count above MaxItems
        // the condition stops before ReadColumns, error stays empty, and the limit message is
        // shown instead.
        m_cols = ColumnSet();
        showFailurePaper(error.isEmpty() ? QStringLiteral("列数超过%1").arg(MaxItems) : error);
        return false;
    }
    return true;
}

ReportTableLook TRVE_Frame::freeFormLook(int outerBorder, int gridMode) const {
    ReportTableLook look;
    look.outerWidth = qMax(0, outerBorder);
    look.outerColor = Qt::white;
    look.outerStyle = QTextFrameFormat::BorderStyle_Solid;
    look.cellBorderColor = gridMode == 0 ? QColor(Qt::white) : QColor(Qt::black);
    look.cellStyle = QTextFrameFormat::BorderStyle_Solid;
    look.cellPadding = 2;
    return look;
}

// The captions alone decide the column count. The table starts with just its caption row; the
// pointer returned stays owned by m_table and is good until the next table is begun, and it is
// null when the specs are refused.
TReportTable *TRVE_Frame::BeginTitledTable(const QString &captions, const QString &specs,
                                           int textStyle, int outerBorder, int gridMode) {
    const int count = int(SplitTextToList(captions).size());
    m_tableTextStyle = textStyle;
    m_tableGridMode = gridMode;
    if (!readFreeFormSpecs(captions, specs, Reader::Titled, count))
        return nullptr;
    m_table = std::make_unique<TReportTable>(1, count, freeFormLook(outerBorder, gridMode));
    // The caption row gets black lines in every grid mode, even mode 0, whose other cells are
    // drawn white.
    const int sides = gridMode == 3 ? ReportBorder::All : ReportBorder::Top | ReportBorder::Bottom;
    for (int k = 0; k < count; ++k) {
        m_table->setBestWidth(k, col(k).width);
        m_table->setVAlign(0, k, ReportCellAlign::Middle);
        m_table->setBorders(0, k, Qt::black, sides);
        const int para = col(k).align == AlignLeft ? 0 : 1; // right-aligned captions are centred
        m_table->addText(0, k, col(k).caption, textStyle, para, para);
    }
    return m_table.get();
}

TReportTable *TRVE_Frame::BeginEmptyTable(const QString &specs, int rows, int columns,
                                          int textStyle, int outerBorder, int gridMode,
                                          int rowHeight) {
    m_tableTextStyle = textStyle;
    m_tableGridMode = gridMode;
    if (!readFreeFormSpecs(QString(), specs, Reader::Empty, qMax(0, columns)))
        return nullptr;
    m_table = std::make_unique<TReportTable>(qMax(0, rows), qMax(0, columns),
                                             freeFormLook(outerBorder, gridMode));
    for (int k = 0; k < m_table->columnCount(); ++k) {
        m_table->setBestWidth(k, col(k).width);
        m_table->setVAlign(0, k, ReportCellAlign::Middle);
    }
    // The height is set on the first cell of each row only; zero or a negative value sets none.
    if (rowHeight > 0)
        for (int r = 0; r < m_table->rowCount(); ++r)
            m_table->setBestHeight(r, 0, rowHeight);
    return m_table.get();
}

// Runs for cells written through writeRowTexts. A cell filled only by WriteCellText or
// WritePhotoCell keeps the borders of the table's look.
void TRVE_Frame::applyGridBorders(int row, int c) {
    switch (m_tableGridMode) {
    case 0:
        m_table->setBorders(row, c, Qt::white, 0);
        break;
    case 2:
        m_table->setBorders(row, c, Qt::black, ReportBorder::Top | ReportBorder::Bottom);
        break;
    case 3:
        m_table->setBorders(row, c, Qt::black, ReportBorder::All);
        break;
    default:
        break; // other modes keep the table's full black grid
    }
}

// Each cell is cleared before it is written, so a row can be written again without doubling its
// text. With 5 columns and 3 texts, cells 0 to 2 are replaced and 3 and 4 stay as they were;
// surplus texts are dropped.
void TRVE_Frame::writeRowTexts(const QStringList &texts, int row, int vAlign) {
    const int n = qMin(m_table->columnCount(), int(texts.size()));
    for (int k = 0; k < n; ++k) {
        m_table->clearCell(row, k);
        m_table->setVAlign(row, k, vAlign);
        const int para = ReportStyleSheet::alignParagraph(col(k).align);
        m_table->addText(row, k, texts.at(k), m_tableTextStyle, para, para);
        applyGridBorders(row, k);
    }
}

void TRVE_Frame::AddRowToTable(const QStringList *texts, int vAlign) {
    if (!texts || !CurrentTable())
        return;
    // Taken before appendRow, the row count is the index of the new row: 1 for the first row under
    // a caption row.
    const int row = m_table->rowCount();
    ++m_tableRowsAdded;
    m_table->appendRow();
    writeRowTexts(*texts, row, vAlign);
    m_templateExportable = true;
    m_tableFilled = true;
    // Each row is recorded in the table's columns, as the table shows it: a short row keeps its
    // empty last cells, so that the rows after it stay under their headings in the workbook.
    m_columnCount = m_table->columnCount();
    for (int k = 0; k < m_columnCount; ++k)
        m_cellTextList.append(k < texts->size() ? texts->at(k) : QString());
}

// Unlike AddRowToTable, this adds nothing to m_cellTextList and does not advance m_tableRowsAdded.
void TRVE_Frame::WriteTxtToTableRow(const QStringList *texts, int row, int vAlign) {
    if (!texts || !CurrentTable())
        return;
    // A row out of range appends exactly one row, however far off it is: row 9 of a 3-row table is
    // written as row 3.
    if (row >= m_table->rowCount() || row < 0) {
        m_table->appendRow();
        row = m_table->rowCount() - 1;
    }
    writeRowTexts(*texts, row, vAlign);
}

// The table gets no row, but the counter moves on, so numbers follow the source rows: after two
// good rows an unreadable one is named 3, and the next good row counts as the fourth.
void TRVE_Frame::AddUnreadableRow(const QString &why) {
    if (CurrentTable())
        m_tableUnreadableRows << UnreadableRowFailure(++m_tableRowsAdded, why);
}

void TRVE_Frame::WriteUnreadableRow(int row, const QString &why) {
    if (!CurrentTable())
        return;
    // The row WriteTxtToTableRow would have written: past the last one it appends one.
    const int written = row >= m_table->rowCount() || row < 0 ? m_table->rowCount() : row;
    m_tableUnreadableRows << UnreadableRowFailure(written + 1, why);
}

void TRVE_Frame::WriteCellText(const QString &text, int row, int column, int textStyle,
                               int paraStyle) {
    if (!CurrentTable())
        return;
    const int ts = textStyle == -1 ? m_tableTextStyle : textStyle;
    const int ps =
        paraStyle == -1 ? ReportStyleSheet::alignParagraph(col(column).align) : paraStyle;
    m_table->addText(row, column, text, ts, ps, ps);
}

void TRVE_Frame::WritePhotoCell(const QString &jpegFile, int row, int column, int paraStyle) {
    if (!CurrentTable() || jpegFile.trimmed().isEmpty() || !QFileInfo::exists(jpegFile))
        return;
    QImage image;
    if (!image.load(jpegFile, "JPEG"))
        return;
    // Must be read before the picture is added. In a bulletin the first item of a cell is shown at
    // 80 by 80 whatever its proportions; pictures after it, and those of other reports, use the
    // image's own size.
    const bool firstItem = m_table->cell(row, column).items.isEmpty();
    const QSize shown = m_bulletinMode && firstItem ? QSize(80, 80) : image.size();
    m_table->addPicture(row, column, image, shown, paraStyle, QStringLiteral("photo"));
}

void TRVE_Frame::BeginPageHeader(int height) {
    rveHeader->setFixedHeight(height);
    rveHeader->show();
    rveHeader->setReadOnly(false);
    rveHeader->document()->clear();
}

void TRVE_Frame::WriteTableToHeader() {
    if (!CurrentTable())
        return;
    m_table->setHeadingRowCount(0);
    QTextCursor cur(rveHeader->document());
    cur.movePosition(QTextCursor::End);
    m_table->insertAt(cur, rvs);
    m_tableWritten = true;
}

void TRVE_Frame::AddTextLineToHeader(const QString &text, int textStyle, int paraStyle) {
    QTextCursor cur(rveHeader->document());
    cur.movePosition(QTextCursor::End);
    insertLine(cur, text + QLatin1Char('\r'), textStyle, paraStyle);
    // Moving the editor's own cursor to the start brings the top of the header into view. The
    // read-only state set next stops typing only; later calls still write through a document
    // cursor.
    rveHeader->moveCursor(QTextCursor::Start);
    rveHeader->setReadOnly(true);
}

void TRVE_Frame::WriteTableToPaper(int headingRows) {
    if (!CurrentTable())
        return;
    m_table->setHeadingRowCount(headingRows);
    rve->setReadOnly(false);
    QTextCursor cur = caret();
    m_table->insertAt(cur, rvs);
    insertIncompleteTableNote(cur, m_tableUnreadableRows);
    // Emptied once noted, so that writing the table again does not repeat the note.
    m_tableUnreadableRows.clear();
    setCaret(cur);
    m_tableWritten = true;
    rve->document()->setModified(true);
    // isHidden is true only when the buttons were hidden explicitly, so a frame that is merely not
    // on screen yet does not lock the document by itself.
    if (plEditButtons->isHidden())
        rve->setReadOnly(true);
}
