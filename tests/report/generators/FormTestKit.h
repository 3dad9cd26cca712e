#pragma once
// What the one-person form tests share: a stored photo text, grid rows as the dump shows them,
// the document's pictures and tables and the merged cells of a table.

#include <QBuffer>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextTable>

namespace formtest {

// The Base64 text of a JPEG picture of `size`, as photos are stored.
inline QString jpegBase64(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return QString::fromLatin1(bytes.toBase64());
}

// A cell text as the document dump shows it over `columns` merged columns.
inline QString spanned(const char *text, int columns) {
    return QStringList(columns, QString::fromUtf8(text)).join(QLatin1Char('|'));
}

// A grid row of two caption and value pairs: the first value over columns 1 to 3, the second
// over columns 5 and 6.
inline QString pairRow(const char *caption, const char *value, const char *caption2,
                       const char *value2) {
    return QString::fromUtf8(caption) + QLatin1Char('|') + spanned(value, 3) + QLatin1Char('|') +
           QString::fromUtf8(caption2) + QLatin1Char('|') + spanned(value2, 2);
}

// The shown sizes of the document's pictures, in document order.
inline QList<QSize> pictures(QTextDocument *document) {
    QList<QSize> sizes;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                sizes << QSize(int(f.width()), int(f.height()));
            }
    return sizes;
}

inline QList<QTextTable *> tables(QTextDocument *document) {
    QList<QTextTable *> list;
    for (auto it = document->rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *t = qobject_cast<QTextTable *>(it.currentFrame()))
            list << t;
    return list;
}

// The cells that span more than one row or column.
inline int mergedCells(QTextTable *table) {
    int count = 0;
    for (int r = 0; r < table->rows(); ++r)
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() == r && cell.column() == c &&
                (cell.rowSpan() > 1 || cell.columnSpan() > 1))
                ++count;
        }
    return count;
}

} // namespace formtest
