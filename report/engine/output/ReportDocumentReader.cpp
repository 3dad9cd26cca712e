/*
 * Reads a stored report document in two passes whose only link is a ParsedDocument. The parser
 * walks the bytes once from front to back: header, text styles, paragraph styles, pictures, then a
 * body held as its own run of bytes, whose tagged items nest through tables, cells and frames.
 * Counts, sizes, spans and object indexes are checked as they are read, and the first mismatch
 * ends the parse with a message and no result. The builder replays the item tree through a
 * QTextCursor without repeating those checks, so it relies on data that came from parse(). Styles
 * and picture resources go in before the text that refers to them.
 */
#include "ReportDocumentReader.h"

#include "DocumentStream.h"
#include "ReportDocumentFile.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <atomic>
#include <initializer_list>

namespace report::output::docfile {

namespace {

using Limits = ReportDocumentLimits;

// Smallest stored forms, for bounding counts by the bytes that remain.
constexpr qint64 kMinTextStyleBytes = 4 + 4 + 4 + 4 + 11 + 11 + 2;
// Adds up to 17 bytes. With 100 bytes left, a count of 5 passes (85) and a count of 6 is refused
// (102), so a damaged count is caught before its loop starts.
constexpr qint64 kMinParaStyleBytes = 4 + 4 + 4 + 4 + 1;
constexpr qint64 kMinPictureBytes = 4 + 4;
constexpr qint64 kMinFragmentBytes = 8 + 4;

const QChar kObjectChar(QChar::ObjectReplacementCharacter);
// Marks an object that no stored index has named yet. Stored indexes below 0 are refused in
// resolve(), so -1 can't collide with a real one.
constexpr int kUnbound = -1;

void clearProperties(QTextFormat &format, std::initializer_list<int> properties) {
    for (int property : properties)
        format.clearProperty(property);
}

// A format's object type; properties that Qt reads as objects must hold integers.
bool objectType(StrictReader &in, const QTextFormat &format, int &type) {
    // An absent property counts as NoObject, so callers can compare one plain value and need not
    // test for presence.
    type = QTextFormat::NoObject;
    if (!format.hasProperty(QTextFormat::ObjectType))
        return true;
    if (format.property(QTextFormat::ObjectType).typeId() != QMetaType::Int)
        return in.fail(QStringLiteral("格式的对象种类无效"));
    type = format.intProperty(QTextFormat::ObjectType);
    return true;
}

// A format of `formatType` whose object type is `object`.
bool readKind(StrictReader &in, QTextFormat &format, int formatType, int object,
              const QString &what) {
    int type = 0;
    if (!readFormat(in, format) || !objectType(in, format, type))
        return false;
    // Both halves are compared because a table and a plain frame share the FrameFormat type and
    // differ only in the object type.
    if (format.type() != formatType || type != object)
        return in.fail(QStringLiteral("%1的格式种类不符").arg(what));
    return true;
}

// Texts of runs never hold block or frame marks: those come from the structure alone.
bool plainRunText(const QString &text) {
    for (QChar c : text) {
        // QTextCursor::insertText() turns line feeds and paragraph separators into new paragraphs,
        // which would add blocks that the parsed structure doesn't know. The object character is
        // refused here because it stands for a picture and is legal only in picture runs.
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == kObjectChar ||
            c == QChar(0xFDD0) || c == QChar(0xFDD1))
            return false;
    }
    return true;
}

// Single-use reader for one file. Its counters and sets add up over the whole file, nested tables
// included, so the limits hold for the sum and not just for each part. A Parser must therefore not
// be reused for a second file.
class Parser {
public:
    explicit Parser(ParsedDocument &doc) : m_doc(doc) {}

    // The sections have no directory, so they must be read in exactly this order; each one starts
    // where the one before it stopped.
    bool file(StrictReader &in) {
        QByteArrayView body;
        if (!header(in) || !textStyles(in) || !paraStyles(in) || !pictures(in) || !in.bytes(body))
            return false;
        StrictReader bodyIn(body);
        // The body has a reader of its own, so its items can't run past the body's bytes. A
        // failure is copied to the outer reader because parse() takes its message from there.
        if (!items(bodyIn, m_doc.body, 0, -1))
            return in.fail(bodyIn.failure());
        // Both readers must be used up: bytes after the body's closing tag and bytes after the
        // body itself are refused alike.
        if (!bodyIn.atEnd() || !in.atEnd())
            return in.fail(QStringLiteral("文件末尾有多余的数据"));
        // This can be settled only now, when all runs have been read. The names come from a set,
        // so a picture used by ten runs but not stored is listed once.
        for (const QString &name : std::as_const(m_namedPictures))
            if (!m_storedPictures.contains(name))
                m_doc.missingPictures.append(name);
        return true;
    }

private:
    bool header(StrictReader &in) {
        quint32 magic = 0;
        quint16 version = 0;
        qint32 streamVersion = 0;
        if (!in.u32(magic) || magic != ReportDocumentFile::kMagic)
            return in.fail(QStringLiteral("不是报表文档"));
        if (!in.u16(version) || version != ReportDocumentFile::kVersion)
            return in.fail(QStringLiteral("报表文档的版本 %1 不受支持").arg(version));
        if (!in.i32(streamVersion) || streamVersion != kStreamVersion)
            return in.fail(QStringLiteral("报表文档的数据版本 %1 不受支持").arg(streamVersion));
        return true;
    }

    // Also used for the picture count, despite its name. The product is taken in 64 bits, so a
    // huge count can't wrap round to a small number and pass.
    static bool styleCount(StrictReader &in, qint32 &count, qint64 minBytes) {
        if (!in.i32(count))
            return false;
        if (count < 0 || qint64(count) * minBytes > in.remaining())
            return in.fail(QStringLiteral("样式数量 %1 无效").arg(count));
        return true;
    }

    // The standard styles are read over: the sheet has them already. Appended ones keep their
    // numbers.
    bool textStyles(StrictReader &in) {
        qint32 count = 0;
        if (!styleCount(in, count, kMinTextStyleBytes))
            return false;
        for (qint32 i = 0; i < count; ++i) {
            ReportTextStyle s;
            qint32 size = 0;
            if (!in.string(s.name) || !in.string(s.fontName) || !in.i32(size) ||
                !in.boolean(s.bold) || !in.boolean(s.italic) || !in.boolean(s.underline) ||
                !in.boolean(s.strikeOut) || !readColor(in, s.color) ||
                !readColor(in, s.backColor) || !in.boolean(s.isLink) || !in.boolean(s.standard))
                return false;
            // Standard styles go through this check too, although their values are then dropped:
            // one bad entry refuses the file wherever it stands.
            if (size < 1 || size > Limits::MaxFontPoints)
                return in.fail(QStringLiteral("文字样式的字号 %1 无效").arg(size));
            s.size = size;
            // The position in the file decides, not the stored `standard` flag. A file with no
            // more entries than there are standard styles appends nothing.
            if (i >= ReportStyleSheet::StandardTextStyles)
                m_doc.appendedTextStyles.append(s);
        }
        return true;
    }

    bool paraStyles(StrictReader &in) {
        qint32 count = 0;
        if (!styleCount(in, count, kMinParaStyleBytes))
            return false;
        for (qint32 i = 0; i < count; ++i) {
            ReportParaStyle p;
            qint32 align = 0, spacing = 0, indent = 0;
            if (!in.string(p.name) || !in.i32(align) || !in.i32(spacing) || !in.i32(indent) ||
                !in.boolean(p.standard))
                return false;
            // The mask test refuses any bit outside Qt's horizontal and vertical alignment flags,
            // so the conversion to Qt::Alignment below can't carry unknown bits. Negative values
            // fail it as well, since their sign bit lies outside both masks.
            if ((align & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) != 0 ||
                spacing < 1 || spacing > Limits::MaxLineSpacingPercent || indent < 0 ||
                indent > Limits::MaxLeftIndent)
                return in.fail(QStringLiteral("段落样式无效"));
            p.alignment = Qt::Alignment(align);
            p.lineSpacingPercent = spacing;
            p.leftIndent = indent;
            if (i >= ReportStyleSheet::StandardParaStyles)
                m_doc.appendedParaStyles.append(p);
        }
        return true;
    }

    bool pictures(StrictReader &in) {
        qint32 count = 0;
        if (!styleCount(in, count, kMinPictureBytes))
            return false;
        for (qint32 i = 0; i < count; ++i) {
            QString name;
            QByteArrayView png;
            QImage image;
            if (!in.string(name) || !in.bytes(png) || !picture(in, png, image))
                return false;
            // Names must be unique because runs find their picture by name alone; with two of the
            // same name the later would silently win in build().
            if (name.isEmpty() || m_storedPictures.contains(name))
                return in.fail(QStringLiteral("图片的名称无效或重复"));
            m_storedPictures.insert(name);
            m_doc.pictures.append({name, image});
        }
        return true;
    }

    // Decodes a stored PNG once its header has shown a size within the limits.
    bool picture(StrictReader &in, QByteArrayView png, QImage &image) {
        // Wraps the bytes without copying them. That holds because the array, the buffer and the
        // reader all end with this call, while the bytes behind `png` outlive it.
        QByteArray data = QByteArray::fromRawData(png.data(), png.size());
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        const QSize size = reader.size();
        if (!size.isValid() || size.isEmpty())
            return in.fail(QStringLiteral("图片已损坏"));
        // Multiplied in 64 bits: 50000 by 50000 is 2,500,000,000, more than an int can hold.
        const qint64 pixels = qint64(size.width()) * size.height();
        // The running total is raised before the test, so many pictures that each stay within the
        // limit are still refused once their sum passes the total limit.
        m_pixels += pixels;
        if (size.width() > Limits::MaxPictureSide || size.height() > Limits::MaxPictureSide ||
            pixels > Limits::MaxPicturePixels || m_pixels > Limits::MaxTotalPicturePixels)
            return in.fail(
                QStringLiteral("图片过大（%1×%2）").arg(size.width()).arg(size.height()));
        // The limits were judged by the header's size, so the decoded image must have that very
        // size for them to mean anything.
        if (!reader.read(&image) || image.size() != size)
            return in.fail(QStringLiteral("图片已损坏"));
        return true;
    }

    // `enclosing`: the table or frame whose contents these are (-1 for the document's own).
    bool items(StrictReader &in, std::vector<Item> &out, int depth, int enclosing) {
        // The object whose mark stands before the next paragraph: a cell or frame starts with
        // its own, and a table or frame ends with one.
        int markBefore = enclosing;
        for (;;) {
            quint8 tag = 0;
            if (!in.u8(tag))
                return false;
            if (tag == TagEnd)
                return true;
            Item item;
            if (tag == TagBlock) {
                if (!block(in, item, markBefore))
                    return false;
                // Only the paragraph directly after a mark may name that mark's object; the next
                // one follows plain text.
                markBefore = -1;
            } else if (tag == TagTable || tag == TagFrame) {
                // Bounds the recursion of items(), table() and frame(), and that of the builder,
                // which descends the same tree. The body itself is depth 0.
                if (depth + 1 > Limits::MaxDepth)
                    return in.fail(QStringLiteral("表格和框架嵌套过深"));
                // The number is taken before the contents are read, so an outer object always has
                // a lower number than the ones inside it.
                const int object = newObject();
                if (!(tag == TagTable ? table(in, item, depth + 1, object)
                                      : frame(in, item, depth + 1, object)))
                    return false;
                markBefore = object;
            } else {
                return in.fail(QStringLiteral("未知的内容标记 %1").arg(tag));
            }
            out.push_back(std::move(item));
        }
    }

    // Hands out the next position in m_objectIndexes as the object's number, with no stored index
    // bound to it yet.
    int newObject() {
        m_objectIndexes.push_back(kUnbound);
        return int(m_objectIndexes.size()) - 1;
    }

    // Stored object indexes are the writing program's numbers for the table or frame that a
    // format's mark belongs to. Each must name the object of its place, one number per object;
    // it is then dropped, since the document numbers its objects itself. Paragraph formats name
    // no object (lists are not kept).
    bool resolve(StrictReader &in, QTextFormat &format, int object) {
        if (!format.hasProperty(QTextFormat::ObjectIndex))
            return true;
        const QVariant stored = format.property(QTextFormat::ObjectIndex);
        format.clearProperty(QTextFormat::ObjectIndex);
        const int index = stored.toInt();
        const auto refuse = [&] {
            return in.fail(QStringLiteral("格式指向不存在的对象 %1").arg(index));
        };
        // An object of -1 means that no mark stands at this place, so any stored index there is
        // refused.
        if (stored.typeId() != QMetaType::Int || index < 0 || object < 0)
            return refuse();
        // The reference stays valid because nothing is added to the vector while it is in use.
        int &bound = m_objectIndexes[size_t(object)];
        if (bound == index)
            return true;
        if (bound != kUnbound || m_boundIndexes.contains(index))
            return refuse();
        bound = index;
        m_boundIndexes.insert(index);
        return true;
    }

    bool block(StrictReader &in, Item &item, int markBefore) {
        QTextFormat blockFormat, charFormat;
        quint32 count = 0;
        if (!readKind(in, blockFormat, QTextFormat::BlockFormat, QTextFormat::NoObject,
                      QStringLiteral("段落")) ||
            !resolve(in, blockFormat, -1) || !readFormat(in, charFormat) ||
            !resolve(in, charFormat, markBefore) || !in.count(count, kMinFragmentBytes))
            return false;
        // The object type isn't compared here, unlike in readKind(): this format may be a copy of
        // a cell's mark and carry the cell's object type, which is cleared below.
        if (charFormat.type() != QTextFormat::CharFormat)
            return in.fail(QStringLiteral("段落文字的格式种类不符"));
        // A paragraph's character format belongs to the mark before it, which the build keeps.
        clearProperties(charFormat, {QTextFormat::ObjectType, QTextFormat::TableCellRowSpan,
                                     QTextFormat::TableCellColumnSpan});
        item.kind = Item::Kind::Block;
        item.blockFormat = blockFormat.toBlockFormat();
        item.charFormat = charFormat.toCharFormat();
        // The reservation can trust the count, as it was read against the smallest size of a
        // fragment.
        item.fragments.reserve(count);
        for (quint32 i = 0; i < count; ++i) {
            Fragment fragment;
            if (!run(in, fragment))
                return false;
            item.fragments.push_back(std::move(fragment));
        }
        return true;
    }

    bool run(StrictReader &in, Fragment &fragment) {
        QTextFormat format;
        int object = 0;
        if (!readFormat(in, format) || !objectType(in, format, object) || !in.string(fragment.text))
            return false;
        // Picture runs are character formats with an image object type; any other object type,
        // such as that of a table cell, has no place inside a paragraph.
        if (format.type() != QTextFormat::CharFormat ||
            (object != QTextFormat::NoObject && object != QTextFormat::ImageObject))
            return in.fail(QStringLiteral("文字的格式种类不符"));
        // A run is no object; the toolkit's HTML reader leaves stray indexes on some.
        clearProperties(format, {QTextFormat::ObjectIndex, QTextFormat::TableCellRowSpan,
                                 QTextFormat::TableCellColumnSpan});
        fragment.image = object == QTextFormat::ImageObject;
        if (fragment.image) {
            const QString name = format.stringProperty(QTextFormat::ImageName);
            // A picture run holds nothing but object characters, one for each picture. Three of
            // them mean the same picture three times in a row; one ordinary letter among them
            // refuses the file.
            if (name.isEmpty() || fragment.text.isEmpty() ||
                fragment.text.count(kObjectChar) != fragment.text.size())
                return in.fail(QStringLiteral("图片的格式无效"));
            m_namedPictures.insert(name);
        } else if (!plainRunText(fragment.text)) {
            return in.fail(QStringLiteral("文字中含有结构标记"));
        }
        fragment.format = format.toCharFormat();
        return true;
    }

    // Reads the table's format and size, then its cells up to a row of -1. `depth` is already the
    // table's own level, so cell contents are read at that level and a table inside a cell goes
    // one deeper.
    bool table(StrictReader &in, Item &item, int depth, int object) {
        QTextFormat format;
        qint32 rows = 0, columns = 0;
        if (!readKind(in, format, QTextFormat::FrameFormat, QTextFormat::TableObject,
                      QStringLiteral("表格")) ||
            !resolve(in, format, object) || !in.i32(rows) || !in.i32(columns))
            return false;
        // Bounding each side first keeps the numbers small; the product is then added to the sum
        // for all tables. A 200 by 10 table adds 2000 cells.
        if (rows < 1 || columns < 1 || columns > Limits::MaxColumns || rows > Limits::MaxCells)
            return in.fail(QStringLiteral("表格的大小 %1×%2 无效").arg(rows).arg(columns));
        m_cells += qint64(rows) * columns;
        if (m_cells > Limits::MaxCells)
            return in.fail(QStringLiteral("表格的单元格总数超过上限 %1").arg(Limits::MaxCells));
        // The toolkit lays out header rows without asking whether the table has them.
        const QVariant headerRows = format.property(QTextFormat::TableHeaderRowCount);
        // The property may be absent. If present, it must be an integer from 0 to the row count,
        // so a table of 3 rows accepts 0 to 3.
        if (headerRows.isValid() && (headerRows.typeId() != QMetaType::Int ||
                                     headerRows.toInt() < 0 || headerRows.toInt() > rows))
            return in.fail(QStringLiteral("表头行数 %1 无效").arg(headerRows.toString()));
        // The column count read from the file's own field is the one passed to insertTable(), so
        // the copy inside the format is dropped.
        format.clearProperty(QTextFormat::TableColumns);
        item.kind = Item::Kind::Table;
        item.frameFormat = format.toFrameFormat();
        item.rows = rows;
        item.columns = columns;
        // One flag for each place in the table, allocated only after the cell limit has held.
        std::vector<bool> taken(size_t(rows) * size_t(columns), false);
        qint64 previous = -1;
        for (;;) {
            qint32 row = 0;
            if (!in.i32(row))
                return false;
            // Only -1 closes the list. Any other negative row is read as a cell and then refused
            // by place().
            if (row == -1)
                break;
            Cell cell;
            // The cell's place is checked before its contents are read, so a misplaced cell is
            // refused without going through what it holds.
            if (!tableCell(in, row, object, cell) ||
                !place(in, cell, rows, columns, taken, previous) ||
                !items(in, cell.items, depth, object))
                return false;
            item.cells.push_back(std::move(cell));
        }
        // With overlaps refused in place(), this makes the cells cover the table exactly once: no
        // holes and no doubles.
        if (std::find(taken.begin(), taken.end(), false) != taken.end())
            return in.fail(QStringLiteral("表格缺少单元格"));
        return true;
    }

    // Only reads the position and spans; place() judges them. The format must carry the cell
    // object type, and any index in it must be that of the table.
    bool tableCell(StrictReader &in, qint32 row, int table, Cell &cell) {
        qint32 column = 0, rowSpan = 0, columnSpan = 0;
        QTextFormat format;
        if (!in.i32(column) || !in.i32(rowSpan) || !in.i32(columnSpan) ||
            !readKind(in, format, QTextFormat::CharFormat, QTextFormat::TableCellObject,
                      QStringLiteral("单元格")) ||
            !resolve(in, format, table))
            return false;
        // The builder sets spans by merging, so the cell's format mustn't carry a second copy of
        // them.
        clearProperties(format, {QTextFormat::TableCellRowSpan, QTextFormat::TableCellColumnSpan});
        cell.row = row;
        cell.column = column;
        cell.rowSpan = rowSpan;
        cell.columnSpan = columnSpan;
        cell.format = format.toCharFormat();
        return true;
    }

    // Cells come in row order; each covers places of the table that no other cell covers.
    bool place(StrictReader &in, const Cell &cell, int rows, int columns, std::vector<bool> &taken,
               qint64 &previous) {
        // Position counted along the rows: in a table of 4 columns, row 1, column 2 is 1*4+2 = 6,
        // and the next cell must come at 7 or later. This also refuses the same place given twice.
        const qint64 at = qint64(cell.row) * columns + cell.column;
        const bool inside = cell.row >= 0 && cell.column >= 0 && cell.column < columns &&
                            cell.rowSpan >= 1 && cell.columnSpan >= 1 &&
                            qint64(cell.row) + cell.rowSpan <= rows &&
                            qint64(cell.column) + cell.columnSpan <= columns;
        if (!inside || at <= previous)
            return in.fail(
                QStringLiteral("单元格 %1,%2 不在表格之内").arg(cell.row).arg(cell.column));
        previous = at;
        if (cell.rowSpan > 1 || cell.columnSpan > 1) {
            // Each merged cell is charged with the size of its whole table: 5 merged cells in a
            // 100 by 10 table add 5000. A large table with many merges thus reaches the limit even
            // if each merge is small.
            m_mergeWork += qint64(rows) * columns;
            if (m_mergeWork > Limits::MaxMergeWork)
                return in.fail(QStringLiteral("合并单元格的数量超过上限"));
        }
        for (int r = cell.row; r < cell.row + cell.rowSpan; ++r) {
            for (int c = cell.column; c < cell.column + cell.columnSpan; ++c) {
                // In range because the cell was found to lie inside. Example: with 4 columns, a 2
                // by 2 cell at 0,0 takes 0, 1, 4 and 5; a later cell at 0,1 finds 1 taken and is
                // refused.
                const size_t index = size_t(r) * size_t(columns) + size_t(c);
                if (taken[index])
                    return in.fail(QStringLiteral("合并单元格互相重叠"));
                taken[index] = true;
            }
        }
        return true;
    }

    bool frame(StrictReader &in, Item &item, int depth, int object) {
        QTextFormat format;
        if (!readKind(in, format, QTextFormat::FrameFormat, QTextFormat::NoObject,
                      QStringLiteral("框架")) ||
            !resolve(in, format, object))
            return false;
        item.kind = Item::Kind::Frame;
        item.frameFormat = format.toFrameFormat();
        // The children's closing tag also ends the frame, which has no end mark of its own in the
        // file.
        return items(in, item.children, depth, object);
    }

    ParsedDocument &m_doc;
    QSet<QString> m_storedPictures;
    QSet<QString> m_namedPictures;
    std::vector<int> m_objectIndexes; // by object read: its stored index, once one names it
    // The values bound in m_objectIndexes, kept as a set so that a second object claiming one is
    // found without a search through the list.
    QSet<int> m_boundIndexes;
    qint64 m_cells = 0;
    qint64 m_pixels = 0;
    qint64 m_mergeWork = 0;
};

// Pictures get names of our own: a name from the file never reaches the document's resource
// lookup, which would look for a file of that name on disk.
QString newPictureName() {
    static std::atomic<int> next{0};
    // The counter is atomic and shared by the whole process, so two documents built at the same
    // time on different threads still get different names. The first name ends in 1.
    return QStringLiteral("rvf-picture:%1").arg(++next);
}

// Replays parsed items into a document at a moving cursor. It keeps a reference to the name map,
// which must outlive it.
class Builder {
public:
    Builder(QTextDocument &document, const QHash<QString, QString> &names)
        : m_document(document), m_names(names) {}

    void body(const std::vector<Item> &items) {
        QTextCursor cursor(&m_document);
        place(cursor, items, Start::Document);
    }

private:
    // Where the first paragraph goes: the empty one that a new document, frame or cell starts
    // with. Only a document's own first paragraph takes a character format: the others take
    // theirs from the mark of the frame or cell before them, which must keep its own.
    enum class Start { Document, Mark, None };

    // Moves the caller's cursor forward as it goes. Example: for paragraph, table, paragraph, the
    // first fills the empty one at the start, the table goes in behind it, and the last fills the
    // empty paragraph that follows the table; inserting one there would leave a blank line.
    void place(QTextCursor &cursor, const std::vector<Item> &items, Start start) {
        for (const Item &item : items) {
            switch (item.kind) {
            case Item::Kind::Block:
                paragraph(cursor, item, start);
                start = Start::None;
                break;
            case Item::Kind::Table:
                table(cursor, item);
                start = Start::Mark;
                break;
            case Item::Kind::Frame:
                frame(cursor, item);
                start = Start::Mark;
                break;
            }
        }
    }

    void paragraph(QTextCursor &cursor, const Item &item, Start start) {
        if (start == Start::None) {
            cursor.insertBlock(item.blockFormat, item.charFormat);
        } else {
            cursor.setBlockFormat(item.blockFormat);
            if (start == Start::Document)
                cursor.setBlockCharFormat(item.charFormat);
        }
        for (const Fragment &fragment : item.fragments) {
            if (!fragment.image) {
                cursor.insertText(fragment.text, fragment.format);
                continue;
            }
            QTextImageFormat image = fragment.format.toImageFormat();
            // The file's name is swapped for the generated one. The parser put every name used by
            // a run among either the stored or the missing pictures, and build() maps both.
            image.setName(m_names.value(image.name()));
            for (qsizetype i = 0; i < fragment.text.size(); ++i)
                cursor.insertImage(image);
        }
    }

    void table(QTextCursor &cursor, const Item &item) {
        QTextTable *table =
            cursor.insertTable(item.rows, item.columns, item.frameFormat.toTableFormat());
        for (const Cell &cell : item.cells) {
            // Merging comes before the cell is filled. Cells arrive in row order and never
            // overlap, so the places swallowed by a merge are still empty and no text is moved.
            if (cell.rowSpan > 1 || cell.columnSpan > 1)
                table->mergeCells(cell.row, cell.column, cell.rowSpan, cell.columnSpan);
            QTextTableCell target = table->cellAt(cell.row, cell.column);
            target.setFormat(cell.format);
            QTextCursor inCell = target.firstCursorPosition();
            place(inCell, cell.items, Start::Mark);
        }
        cursor = table->lastCursorPosition();
        // From the last position in the table, the next block is the paragraph behind it, where
        // the caller goes on.
        cursor.movePosition(QTextCursor::NextBlock);
    }

    void frame(QTextCursor &cursor, const Item &item) {
        QTextFrame *frame = cursor.insertFrame(item.frameFormat);
        QTextCursor inFrame = frame->firstCursorPosition();
        place(inFrame, item.children, Start::Mark);
        cursor = frame->lastCursorPosition();
        cursor.movePosition(QTextCursor::NextBlock);
    }

    QTextDocument &m_document;
    const QHash<QString, QString> &m_names;
};

// Shown where a run names a picture that the file does not hold.
QImage missingPicture() {
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    return image;
}

} // namespace

std::unique_ptr<ParsedDocument> parse(QByteArrayView file, QString &error) {
    auto doc = std::make_unique<ParsedDocument>();
    StrictReader in(file);
    // On failure the partly filled document is dropped with the pointer, so a caller sees either a
    // complete result or null. `error` is left alone on success.
    if (!Parser(*doc).file(in)) {
        error = in.failure();
        return nullptr;
    }
    return doc;
}

void build(const ParsedDocument &parsed, QTextDocument &document, ReportStyleSheet &styles) {
    for (const ReportTextStyle &style : parsed.appendedTextStyles)
        styles.appendTextStyle(style);
    for (const ReportParaStyle &style : parsed.appendedParaStyles)
        styles.appendParaStyle(style);
    // Maps names from the file to generated ones. The resources are added under the new names
    // before any text is inserted, so a layout of that text finds them.
    QHash<QString, QString> names;
    for (const auto &[name, image] : parsed.pictures) {
        names.insert(name, newPictureName());
        document.addResource(QTextDocument::ImageResource, QUrl(names.value(name)), image);
    }
    if (!parsed.missingPictures.isEmpty()) {
        // All missing pictures share one name and one placeholder image.
        const QString missing = newPictureName();
        document.addResource(QTextDocument::ImageResource, QUrl(missing), missingPicture());
        for (const QString &name : parsed.missingPictures)
            names.insert(name, missing);
    }
    Builder(document, names).body(parsed.body);
}

} // namespace report::output::docfile
