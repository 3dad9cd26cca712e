#include "ReportDocumentFile.h"

#include "DocumentImages.h"
#include "ReportStyles.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace report::output {

namespace {

enum ItemTag : quint8 { TagBlock = 'B', TagTable = 'T', TagFrame = 'F', TagEnd = 'E' };

constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

QDataStream &operator<<(QDataStream &s, const ReportTextStyle &t) {
    return s << t.name << t.fontName << qint32(t.size) << t.bold << t.italic << t.underline
             << t.strikeOut << t.color << t.backColor << t.isLink << t.standard;
}

QDataStream &operator>>(QDataStream &s, ReportTextStyle &t) {
    qint32 size = 0;
    s >> t.name >> t.fontName >> size >> t.bold >> t.italic >> t.underline >> t.strikeOut >>
        t.color >> t.backColor >> t.isLink >> t.standard;
    t.size = size;
    return s;
}

QDataStream &operator<<(QDataStream &s, const ReportParaStyle &p) {
    return s << p.name << qint32(p.alignment) << qint32(p.lineSpacingPercent)
             << qint32(p.leftIndent) << p.standard;
}

QDataStream &operator>>(QDataStream &s, ReportParaStyle &p) {
    qint32 align = 0, spacing = 0, indent = 0;
    s >> p.name >> align >> spacing >> indent >> p.standard;
    p.alignment = Qt::Alignment(align);
    p.lineSpacingPercent = spacing;
    p.leftIndent = indent;
    return s;
}

class BodyWriter {
public:
    BodyWriter(const QTextDocument &document, QDataStream &out)
        : m_document(document), m_out(out) {}

    void frame(QTextFrame *frame) { items(frame->begin(), frame->end()); }

    QHash<QString, QImage> pictures() const { return m_pictures; }

private:
    void items(QTextFrame::iterator it, QTextFrame::iterator end) {
        for (; it != end; ++it) {
            if (QTextFrame *child = it.currentFrame()) {
                if (auto *table = qobject_cast<QTextTable *>(child))
                    writeTable(table);
                else {
                    m_out << quint8(TagFrame) << child->frameFormat();
                    frame(child);
                }
            } else {
                writeBlock(it.currentBlock());
            }
        }
        m_out << quint8(TagEnd);
    }

    void writeBlock(const QTextBlock &block) {
        m_out << quint8(TagBlock) << block.blockFormat() << block.charFormat();
        QList<QTextFragment> fragments;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid())
                fragments << it.fragment();
        m_out << quint32(fragments.size());
        for (const QTextFragment &fragment : fragments) {
            const QTextCharFormat format = fragment.charFormat();
            m_out << format << fragment.text();
            if (format.isImageFormat())
                keepPicture(format.toImageFormat().name());
        }
    }

    void keepPicture(const QString &name) {
        if (m_pictures.contains(name))
            return;
        const QImage image = documentImage(m_document, name);
        if (!image.isNull())
            m_pictures.insert(name, image);
    }

    void writeTable(QTextTable *table) {
        m_out << quint8(TagTable) << table->format() << qint32(table->rows())
              << qint32(table->columns());
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c)
                    continue; // covered by a merged cell
                m_out << qint32(r) << qint32(c) << qint32(cell.rowSpan())
                      << qint32(cell.columnSpan()) << cell.format();
                items(cell.begin(), cell.end());
            }
        }
        m_out << qint32(-1);
    }

    const QTextDocument &m_document;
    QDataStream &m_out;
    QHash<QString, QImage> m_pictures;
};

class BodyReader {
public:
    BodyReader(QTextDocument &document, QDataStream &in) : m_document(document), m_in(in) {}

    bool read() {
        QTextCursor cursor(&m_document);
        items(cursor, true);
        return m_in.status() == QDataStream::Ok;
    }

private:
    // `fresh`: the cursor stands in an empty block that the first paragraph takes over.
    void items(QTextCursor &cursor, bool fresh) {
        for (int guard = 0; guard < 10'000'000 && m_in.status() == QDataStream::Ok; ++guard) {
            quint8 tag = 0;
            m_in >> tag;
            switch (tag) {
            case TagBlock:
                readBlock(cursor, fresh);
                fresh = false;
                break;
            case TagTable:
                readTable(cursor);
                fresh = true;
                break;
            case TagFrame:
                readFrame(cursor);
                fresh = true;
                break;
            case TagEnd:
                return;
            default:
                m_in.setStatus(QDataStream::ReadCorruptData);
                return;
            }
        }
    }

    void readBlock(QTextCursor &cursor, bool fresh) {
        QTextFormat blockFormat, charFormat;
        quint32 count = 0;
        m_in >> blockFormat >> charFormat >> count;
        if (fresh) {
            cursor.setBlockFormat(blockFormat.toBlockFormat());
            cursor.setBlockCharFormat(charFormat.toCharFormat());
        } else {
            cursor.insertBlock(blockFormat.toBlockFormat(), charFormat.toCharFormat());
        }
        for (quint32 i = 0; i < count && m_in.status() == QDataStream::Ok; ++i) {
            QTextFormat format;
            QString text;
            m_in >> format >> text;
            if (format.isImageFormat())
                cursor.insertImage(format.toImageFormat());
            else
                cursor.insertText(text, format.toCharFormat());
        }
    }

    void readTable(QTextCursor &cursor) {
        QTextFormat format;
        qint32 rows = 0, columns = 0;
        m_in >> format >> rows >> columns;
        if (rows < 1 || columns < 1 || rows > 100000 || columns > 1000) {
            m_in.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        QTextTable *table = cursor.insertTable(rows, columns, format.toTableFormat());
        for (;;) {
            qint32 r = -1, c = 0, rowSpan = 1, columnSpan = 1;
            m_in >> r;
            if (r < 0 || m_in.status() != QDataStream::Ok)
                break;
            QTextFormat cellFormat;
            m_in >> c >> rowSpan >> columnSpan >> cellFormat;
            if (r >= rows || c < 0 || c >= columns) {
                m_in.setStatus(QDataStream::ReadCorruptData);
                return;
            }
            if (rowSpan > 1 || columnSpan > 1)
                table->mergeCells(r, c, rowSpan, columnSpan);
            QTextTableCell cell = table->cellAt(r, c);
            cell.setFormat(cellFormat.toCharFormat());
            QTextCursor inCell = cell.firstCursorPosition();
            items(inCell, true);
        }
        cursor = table->lastCursorPosition();
        cursor.movePosition(QTextCursor::NextBlock);
    }

    void readFrame(QTextCursor &cursor) {
        QTextFormat format;
        m_in >> format;
        QTextFrame *frame = cursor.insertFrame(format.toFrameFormat());
        QTextCursor inFrame = frame->firstCursorPosition();
        items(inFrame, true);
        cursor = frame->lastCursorPosition();
        cursor.movePosition(QTextCursor::NextBlock);
    }

    QTextDocument &m_document;
    QDataStream &m_in;
};

// A style list: its count, then every style; the standard ones are read over, since the sheet
// has them already, and the appended ones keep their numbers.
template <typename Get> void writeStyles(QDataStream &out, int count, Get style) {
    out << qint32(count);
    for (int i = 0; i < count; ++i)
        out << style(i);
}

template <typename Style, typename Append>
void readStyles(QDataStream &in, int standardCount, Append append) {
    qint32 count = 0;
    in >> count;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        Style style;
        in >> style;
        if (i >= standardCount)
            append(style);
    }
}

void setError(QString *error, const QString &text) {
    if (error)
        *error = text;
}

} // namespace

bool ReportDocumentFile::save(const QString &fileName, const QTextDocument &document,
                              const ReportStyleSheet *styles, QString *error) {
    QByteArray body;
    QHash<QString, QImage> pictures;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(kStreamVersion);
        BodyWriter writer(document, out);
        writer.frame(document.rootFrame());
        pictures = writer.pictures();
    }
    const ReportStyleSheet standard;
    const ReportStyleSheet &sheet = styles ? *styles : standard;

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, file.errorString());
        return false;
    }
    QDataStream out(&file);
    out.setVersion(kStreamVersion);
    out << kMagic << kVersion << qint32(kStreamVersion);
    writeStyles(out, sheet.textStyleCount(), [&](int i) { return sheet.textStyle(i); });
    writeStyles(out, sheet.paraStyleCount(), [&](int i) { return sheet.paraStyle(i); });
    out << qint32(pictures.size());
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        it.value().save(&buffer, "PNG");
        out << it.key() << png;
    }
    out << body;
    if (out.status() != QDataStream::Ok || !file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

bool ReportDocumentFile::load(const QString &fileName, QTextDocument &document,
                              ReportStyleSheet &styles, QString *error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return false;
    }
    QDataStream in(&file);
    in.setVersion(kStreamVersion);
    quint32 magic = 0;
    quint16 version = 0;
    qint32 streamVersion = 0;
    in >> magic >> version >> streamVersion;
    if (magic != kMagic || version != kVersion ||
        streamVersion > QDataStream::Qt_DefaultCompiledVersion) {
        setError(error, QStringLiteral("not a report document of a known version"));
        return false;
    }
    in.setVersion(streamVersion);

    readStyles<ReportTextStyle>(
        in, ReportStyleSheet::StandardTextStyles,
        [&](const ReportTextStyle &style) { styles.appendTextStyle(style); });
    readStyles<ReportParaStyle>(
        in, ReportStyleSheet::StandardParaStyles,
        [&](const ReportParaStyle &style) { styles.appendParaStyle(style); });
    qint32 count = 0;
    in >> count;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString name;
        QByteArray png;
        in >> name >> png;
        document.addResource(QTextDocument::ImageResource, QUrl(name),
                             QImage::fromData(png, "PNG"));
    }
    QByteArray body;
    in >> body;
    if (in.status() != QDataStream::Ok) {
        setError(error, QStringLiteral("the report document is damaged"));
        return false;
    }
    QDataStream bodyIn(body);
    bodyIn.setVersion(in.version());
    if (!BodyReader(document, bodyIn).read()) {
        setError(error, QStringLiteral("the report document is damaged"));
        return false;
    }
    styles.attachTo(&document);
    return true;
}

} // namespace report::output
