/*
 * Turns a report document with its styles and pictures into one byte stream, and such bytes back
 * into a document. Writing walks the document first, because the walk is what finds the pictures,
 * then puts styles and pictures ahead of the body and parses the result before handing it out.
 * Reading goes through the same parse(), and only what it accepts reaches build(). save() and
 * load() add the file handling around toBytes() and fromBytes().
 */
#include "ReportDocumentFile.h"

#include "DocumentImages.h"
#include "DocumentStream.h"
#include "ReportDocumentReader.h"
#include "ReportStyles.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <optional>

namespace report::output {

namespace {

using namespace docfile;

// The stream version decides how Qt lays out each value, so a changed kStreamVersion stops the
// build here instead of quietly changing the format.
constexpr auto kDataVersion = QDataStream::Version(kStreamVersion);
static_assert(kDataVersion == QDataStream::Qt_6_4);

// Colours are stored as RGB, the only kind the reader takes.
QColor storableColor(const QColor &color) {
    // An invalid colour stays invalid, so "no colour set" is not stored as black.
    return color.isValid() ? color.toRgb() : QColor();
}

// The order of the fields is the file format. The casts to qint32 fix the stored width, whatever
// type the member has.
QDataStream &operator<<(QDataStream &s, const ReportTextStyle &t) {
    return s << t.name << t.fontName << qint32(t.size) << t.bold << t.italic << t.underline
             << t.strikeOut << storableColor(t.color) << storableColor(t.backColor) << t.isLink
             << t.standard;
}

QDataStream &operator<<(QDataStream &s, const ReportParaStyle &p) {
    return s << p.name << qint32(p.alignment) << qint32(p.lineSpacingPercent)
             << qint32(p.leftIndent) << p.standard;
}

// Writes the document's structure by recursion: items() goes through a frame or cell, and nested
// frames and table cells lead back to it. Each item opens with a tag. The pictures named on the
// way are collected for the caller, so pictures() is complete only after frame() has returned.
class BodyWriter {
public:
    BodyWriter(const QTextDocument &document, QDataStream &out)
        : m_document(document), m_out(out) {}

    // Writes only the contents: a nested frame's tag and format are written by items() beforehand,
    // and the root frame gets neither.
    void frame(QTextFrame *frame) { items(frame->begin(), frame->end()); }

    QHash<QString, QImage> pictures() const { return m_pictures; }

private:
    void items(QTextFrame::iterator it, QTextFrame::iterator end) {
        for (; it != end; ++it) {
            if (QTextFrame *child = it.currentFrame()) {
                // A table is a frame too, so it must be recognised first or its grid would be
                // lost.
                if (auto *table = qobject_cast<QTextTable *>(child))
                    writeTable(table);
                else {
                    m_out << quint8(TagFrame) << storableFormat(child->frameFormat());
                    frame(child);
                }
            } else {
                writeBlock(it.currentBlock());
            }
        }
        // No count goes ahead of the items, so this tag is what ends the list, for an empty one as
        // well.
        m_out << quint8(TagEnd);
    }

    void writeBlock(const QTextBlock &block) {
        // The paragraph's own character format is stored besides those of its runs, since an empty
        // paragraph has no run to carry its font.
        m_out << quint8(TagBlock) << storableFormat(block.blockFormat())
              << storableFormat(block.charFormat());
        // Collected first because their number is written before them.
        QList<QTextFragment> fragments;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid())
                fragments << it.fragment();
        m_out << quint32(fragments.size());
        for (const QTextFragment &fragment : fragments) {
            const QTextCharFormat format = fragment.charFormat();
            m_out << storableFormat(format) << fragment.text();
            if (format.isImageFormat())
                keepPicture(format.toImageFormat().name());
        }
    }

    // Keeps one copy per name, however often the picture is used. One that cannot be found is left
    // out, while the run naming it is still written.
    void keepPicture(const QString &name) {
        if (m_pictures.contains(name))
            return;
        const QImage image = documentImage(m_document, name);
        if (!image.isNull())
            m_pictures.insert(name, image);
    }

    void writeTable(QTextTable *table) {
        m_out << quint8(TagTable) << storableFormat(table->format()) << qint32(table->rows())
              << qint32(table->columns());
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                // cellAt() gives the merged cell for each place it covers. With a cell at row 0,
                // column 0 spanning two columns, place (0, 1) answers column 0 and is skipped, so
                // the cell is written once.
                if (cell.row() != r || cell.column() != c)
                    continue; // covered by a merged cell
                m_out << qint32(r) << qint32(c) << qint32(cell.rowSpan())
                      << qint32(cell.columnSpan()) << storableFormat(cell.format());
                items(cell.begin(), cell.end());
            }
        }
        // Stands where the next cell's row would be and ends the table; merging makes the number
        // of cells smaller than rows times columns.
        m_out << qint32(-1);
    }

    const QTextDocument &m_document;
    QDataStream &m_out;
    QHash<QString, QImage> m_pictures;
};

// A style list: its count, then every style; the standard ones are read over, since the sheet
// has them already, and the appended ones keep their numbers.
template <typename Get> void writeStyles(QDataStream &out, int count, Get style) {
    out << qint32(count);
    for (int i = 0; i < count; ++i)
        out << style(i);
}

void setError(QString *error, const QString &text) {
    if (error)
        *error = text;
}

// Returns false so that a caller can refuse and leave in one statement; the limit of 268435456
// bytes is shown as 256 MB.
bool refuseTooLarge(QString *error) {
    setError(error, QStringLiteral("报表文档超过 %1 MB")
                        .arg(ReportDocumentLimits::MaxFileBytes / (1024 * 1024)));
    return false;
}

} // namespace

std::optional<QByteArray> ReportDocumentFile::toBytes(const QTextDocument &document,
                                                      const ReportStyleSheet *styles,
                                                      QString *error) {
    QByteArray body;
    QHash<QString, QImage> pictures;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(kDataVersion);
        BodyWriter writer(document, out);
        writer.frame(document.rootFrame());
        pictures = writer.pictures();
    }
    // Without a sheet from the caller, the styles of a newly made one are written, so the style
    // sections are there either way.
    const ReportStyleSheet standard;
    const ReportStyleSheet &sheet = styles ? *styles : standard;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kDataVersion);
    out << kMagic << kVersion << qint32(kStreamVersion);
    writeStyles(out, sheet.textStyleCount(), [&](int i) { return sheet.textStyle(i); });
    writeStyles(out, sheet.paraStyleCount(), [&](int i) { return sheet.paraStyle(i); });
    out << qint32(pictures.size());
    // QHash has no fixed order, so the same document may give different bytes from one run to the
    // next; do not compare files to find changes.
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        it.value().save(&buffer, "PNG");
        out << it.key() << png;
    }
    // Streamed as a byte array, which puts the body's length in front of it.
    out << body;
    // Bytes that could not be read again are no document.
    QString reason;
    if (!parse(bytes, reason)) {
        setError(error, QStringLiteral("文档超出报表文档所能保存的范围：%1").arg(reason));
        return std::nullopt;
    }
    return bytes;
}

bool ReportDocumentFile::save(const QString &fileName, const QTextDocument &document,
                              const ReportStyleSheet *styles, QString *error) {
    // Done before the file is opened, so a refused document leaves an existing file alone; `error`
    // is already set then.
    const std::optional<QByteArray> bytes = toBytes(document, styles, error);
    if (!bytes)
        return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

bool ReportDocumentFile::fromBytes(const QByteArray &bytes, QTextDocument &document,
                                   ReportStyleSheet &styles, QString *error) {
    // Checked here too, since bytes that travel without a file do not pass through load().
    if (bytes.size() > ReportDocumentLimits::MaxFileBytes)
        return refuseTooLarge(error);
    // Covers build() as well as parse(): memory can run out when the document is partly built,
    // which is why the caller should pass scratch objects.
    try {
        QString reason;
        const auto parsed = parse(bytes, reason);
        if (!parsed) {
            setError(error, QStringLiteral("报表文档已损坏：%1").arg(reason));
            return false;
        }
        build(*parsed, document, styles);
    } catch (const std::bad_alloc &) {
        setError(error, QStringLiteral("内存不足，无法读取报表文档"));
        return false;
    }
    styles.attachTo(&document);
    return true;
}

bool ReportDocumentFile::load(const QString &fileName, QTextDocument &document,
                              ReportStyleSheet &styles, QString *error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return false;
    }
    // Checked before reading: a huge file is refused without being read into memory.
    if (file.size() > ReportDocumentLimits::MaxFileBytes)
        return refuseTooLarge(error);
    return fromBytes(file.readAll(), document, styles, error);
}

} // namespace report::output
