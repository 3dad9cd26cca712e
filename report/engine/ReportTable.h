// A report table being built. It lives outside any document, so rows can be added, cells
// rewritten and rows inserted cheaply; insertAt() writes it into a document in one piece.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSharedData>
#include <QSize>
#include <QString>
#include <QTextFrameFormat>

#include <functional>

class QTextCursor;
class QTextTable;
class ReportStyleSheet;

namespace ReportCellAlign {
enum VAlign { Top = 0, Middle = 1, Bottom = 2 };
}

namespace ReportBorder {
enum Side { Left = 1, Top = 2, Right = 4, Bottom = 8, All = 15 };
}

struct ReportTableLook {
    int outerWidth = 1;
    QColor outerColor = Qt::black;
    QTextFrameFormat::BorderStyle outerStyle = QTextFrameFormat::BorderStyle_Outset; // raised
    QColor cellBorderColor = Qt::black;
    QTextFrameFormat::BorderStyle cellStyle = QTextFrameFormat::BorderStyle_Inset; // lowered
    int cellPadding = 2;
};

struct ReportPicture : QSharedData {
    QImage image;
    QSize shown;
    QString name; // item name ("photo")
};

// A table of 50 000 rows holds millions of items and cells, so both are kept small: an item is
// one small block of the allocator's, and a text item carries no picture fields.
struct ReportCellItem {
    QString text;
    qint32 linkId = -1; // drill-down link: index into the frame's tag table
    qint16 textStyle = 0;
    qint16 paraStyle = 0;
    QExplicitlySharedDataPointer<ReportPicture> picture; // a picture in place of the text
    bool isImage() const { return bool(picture); }
};

struct ReportCell {
    QList<ReportCellItem> items; // one paragraph each
    int bestHeight = 0;
    QRgb borderColor = 0; // where hasBorderColor; else the table's cell border colour
    qint8 vAlign = ReportCellAlign::Middle;
    qint8 sides = -1; // visible borders; -1: the table's default (all four)
    bool hasBorderColor = false;
};

class TReportTable {
public:
    TReportTable(int rows, int columns, const ReportTableLook &look);

    // A rectangle of cells joined into its top-left one when the table is written.
    struct Merge {
        int row, col, colSpan, rowSpan;
    };

    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return m_columns; }
    const ReportTableLook &look() const { return m_look; }
    void setLook(const ReportTableLook &look) { m_look = look; }
    // Rows inserted later move the merges below them along.
    void mergeCells(int row, int col, int colSpan, int rowSpan) {
        m_merges.append({row, col, colSpan, rowSpan});
    }
    const QList<Merge> &merges() const { return m_merges; }

    void insertRows(int index, int count = 1);
    void appendRow() { insertRows(rowCount()); }
    // From now on the table keeps only its first `keptRows` rows and writes go nowhere: for a fill
    // that only records its cells, which needs the table's calls and headings but not its rows.
    void dropContent(int keptRows = 0) {
        m_rows.resize(qBound(0, keptRows, int(m_rows.size())));
        m_dropsContent = true;
    }
    void clearCell(int row, int col);
    void setVAlign(int row, int col, int vAlign);
    void setBestWidth(int col, int width); // 0 lets the layout choose
    void setBestHeight(int row, int col, int height);
    void setBorders(int row, int col, const QColor &color, int visibleSides);
    void setHeadingRowCount(int count) { m_headingRows = count; }
    int headingRowCount() const { return m_headingRows; }

    // Appends one paragraph per line ("\r\n", "\r" and "\n" end a line): the first in
    // firstPara, the others in otherPara.
    void addText(int row, int col, const QString &text, int textStyle, int firstPara, int otherPara,
                 int linkId = -1);
    void addPicture(int row, int col, const QImage &image, QSize shown, int paraStyle,
                    const QString &name);
    void setFirstItemLink(int row, int col, int linkId);
    // Gives every paragraph of every cell the style `map` returns for its own.
    void mapParagraphStyles(const std::function<int(int)> &map);

    const ReportCell &cell(int row, int col) const;
    QString cellText(int row, int col) const; // paragraphs joined by "\n"; pictures as U+FFFC

    // Writes the table at the cursor (which ends after it), with the style formats of `sheet`.
    QTextTable *insertAt(QTextCursor &cursor, const ReportStyleSheet &sheet) const &;
    // The same for a table written once: each row's memory goes as soon as the document holds
    // the row, so that a long table is not held twice over. The table is empty afterwards.
    QTextTable *insertAt(QTextCursor &cursor, const ReportStyleSheet &sheet) &&;

    static QStringList splitLines(const QString &text);

private:
    ReportCell &at(int row, int col);
    // Releases each row of `written` (the table's own, or none) once it is in the document.
    QTextTable *write(QTextCursor &cursor, const ReportStyleSheet &sheet,
                      QList<QList<ReportCell>> *written) const;

    int m_columns;
    QList<QList<ReportCell>> m_rows;
    QList<int> m_widths;
    ReportTableLook m_look;
    QList<Merge> m_merges;
    int m_headingRows = 0;
    bool m_dropsContent = false;
};
