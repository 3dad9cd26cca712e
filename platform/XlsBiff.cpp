/*
 * Reads the active worksheet of an xls file as a list of cell texts. The workbook stream is walked
 * twice: once from its start for the workbook-wide records, then from the active sheet's offset
 * for its cells. The second pass depends on the first for shared strings, number formats, the date
 * system and the code page. Records of other types are passed over, and a problem that rules out
 * the sheet becomes a failure text.
 */
#include "platform/XlsBiff.h"

#include "platform/CellText.h"
#include "platform/CompoundFile.h"
#include "platform/XlsStrings.h"

#include <QHash>

#include <cstring>

namespace platform {
namespace {

enum Record : quint32 {
    Formula = 0x0006,
    Eof = 0x000A,
    DateMode = 0x0022,
    FilePass = 0x002F,
    Continue = 0x003C,
    Window1 = 0x003D,
    CodePage = 0x0042,
    Boundsheet = 0x0085,
    MulRk = 0x00BD,
    RString = 0x00D6,
    Xf = 0x00E0,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    Number = 0x0203,
    Label = 0x0204,
    BoolErr = 0x0205,
    String = 0x0207,
    Rk = 0x027E,
    Format = 0x041E,
    Bof = 0x0809,
};

struct Sheet {
    quint32 offset;
    int kind; // 0 worksheet, else chart, macro or module sheet
    QString name;
};

// The order of sheets and xfFormats carries meaning: activeTab and the XF numbers in cell records
// are positions in these lists.
struct Globals {
    bool biff8 = false;
    bool date1904 = false;
    bool encrypted = false;
    int codePage = 1252;
    int activeTab = -1;
    QList<Sheet> sheets;
    QHash<int, QString> formats;
    QList<int> xfFormats;
    ContinuedData sst;
};

// Walks the records from `at` to the substream's EOF.
template <typename Visit> void walk(const QByteArray &biff, qsizetype at, Visit visit) {
    for (bool first = true; at + 4 <= biff.size(); first = false) {
        const quint32 type = littleEndian(biff, at, 2);
        const quint32 length = littleEndian(biff, at + 2, 2);
        const qsizetype data = at + 4;
        // A record that claims more bytes than the stream has ends the walk quietly, and what was
        // visited before it is kept. Each round moves on by at least the four header bytes, so the
        // loop ends even on empty records.
        if (data + length > biff.size() || (type == Eof && !first))
            return;
        visit(type, data, qsizetype(length));
        at = data + length;
    }
}

double doubleAt(const QByteArray &biff, qsizetype at) {
    // Built from two halves, low one first, so the result does not depend on the byte order of the
    // machine.
    const quint64 bits =
        quint64(littleEndian(biff, at, 4)) | (quint64(littleEndian(biff, at + 4, 4)) << 32);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// An RK number packs a value into 32 bits. Bit 1 chooses between a signed 30-bit integer and the
// top 30 bits of a double; bit 0 asks for a division by 100. So 0xC0E7 is 12345 / 100 = 123.45,
// and 0x3FF00000 is 1.0.
double rkValue(quint32 rk) {
    double value = 0;
    if (rk & 0x02) {
        // The shift is made on the signed type to keep the sign: 0xFFFFFFFE gives -1.
        value = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x01) ? value / 100 : value;
}

QString errorText(quint32 code) {
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    // 0x2A, the code of #N/A itself, lands here along with any unknown code.
    default:
        return QStringLiteral("#N/A");
    }
}

// Gathers the workbook-wide records in one pass. Names are decoded as they are met, so they use
// the BIFF version and code page seen up to that point. The stream is held by reference and must
// outlive the reader.
class GlobalsReader {
public:
    explicit GlobalsReader(const QByteArray &biff) : m_biff(biff) {}

    Globals read() {
        walk(m_biff, 0,
             [this](quint32 type, qsizetype data, qsizetype length) { visit(type, data, length); });
        return m_g;
    }

private:
    quint32 u(qsizetype at, int width) const { return littleEndian(m_biff, at, width); }

    // A BIFF8 string with a one- or two-byte count; BIFF5 strings are 8-bit in the code page.
    QString text(qsizetype at, int countWidth, qsizetype end) const {
        const qsizetype count = u(at, countWidth);
        if (!m_g.biff8)
            return biffChars(m_biff, at + countWidth, count, false, end, m_g.codePage);
        // The flags byte follows the count, and its lowest bit tells whether characters take two
        // bytes; the characters themselves start one byte later.
        return biffChars(m_biff, at + countWidth + 1, count, u(at + countWidth, 1) & 1, end);
    }

    void visit(quint32 type, qsizetype data, qsizetype length) {
        const qsizetype end = data + length;
        // A CONTINUE belongs to the last record that was not one, so m_previous stays on Sst
        // through a whole chain of them. A CONTINUE after any other record is ignored.
        const bool continuesSst = type == Continue && m_previous == Sst;
        if (type != Continue)
            m_previous = type;
        if (type == Bof) {
            m_g.biff8 = u(data, 2) == 0x0600;
        } else if (type == FilePass) {
            m_g.encrypted = true;
        } else if (type == CodePage && length >= 2) {
            m_g.codePage = int(u(data, 2));
        } else if (type == Window1 && length >= 12 && m_g.activeTab < 0) {
            m_g.activeTab = int(u(data + 10, 2));
        } else if (type == DateMode && length >= 2) {
            m_g.date1904 = u(data, 2) == 1;
        } else if (type == Boundsheet && length >= 7) {
            // The sheet's stream offset takes four bytes; its kind is at byte 5 and its name
            // begins at byte 6.
            m_g.sheets.append({u(data, 4), int(u(data + 5, 1)), text(data + 6, 1, end)});
        } else if (type == Format && length >= 3) {
            m_g.formats.insert(int(u(data, 2)), text(data + 2, m_g.biff8 ? 2 : 1, end));
        } else if (type == Xf && length >= 4) {
            m_g.xfFormats.append(int(u(data + 2, 2)));
        } else if (type == Sst || continuesSst) {
            // The start is noted before the piece is appended: pieces of 8224 and 100 bytes give
            // starts 0 and 8224. The borders matter because a string cut at one resumes with a
            // fresh flags byte.
            m_g.sst.starts.append(m_g.sst.data.size());
            m_g.sst.data.append(m_biff.constData() + data, length);
        }
    }

    const QByteArray &m_biff;
    Globals m_g;
    quint32 m_previous = 0;
};

// Turns the cell records of one sheet into texts. Shared strings and number formats are worked out
// once in the constructor, so a cell merely looks them up by index. The stream and the globals are
// held by reference and must outlive the reader.
class SheetReader {
public:
    SheetReader(const QByteArray &biff, const Globals &globals, qint64 maxCells)
        : m_biff(biff), m_globals(globals), m_strings(readSharedStringTable(globals.sst)),
          m_maxCells(maxCells) {
        for (int id : globals.xfFormats)
            m_formats.append(cell::classifyNumberFormat(id, globals.formats.value(id)));
    }

    QList<XlsCell> read(quint32 offset) {
        walk(m_biff, offset,
             [this](quint32 type, qsizetype data, qsizetype length) { visit(type, data, length); });
        return m_cells;
    }

    // Why the sheet is refused rather than cut short: more cell records than the limit allows,
    // or a cell outside the format's sheet. Empty when it is not.
    QString refusal() const { return m_refusal; }

private:
    quint32 u(qsizetype at, int width) const { return littleEndian(m_biff, at, width); }

    void add(qsizetype data, const QString &text) {
        // The file counts rows and columns from 0, the result from 1: a stored row 0 and column 1
        // become row 1 and column 2.
        append(int(u(data, 2)) + 1, int(u(data + 2, 2)) + 1, text);
    }

    // The first refusal sticks: later cells are dropped although the walk goes on. Exactly
    // m_maxCells cells are accepted and the next one refuses the sheet. Cells with empty text
    // count as well.
    bool append(int row, int column, const QString &text) {
        if (!m_refusal.isEmpty())
            return false;
        if (m_cells.size() >= m_maxCells)
            m_refusal = QStringLiteral("工作表的单元格数超过上限");
        else if (row > kXlsMaxRows || column > kXlsMaxColumns)
            m_refusal =
                QStringLiteral("单元格（第%1行第%2列）超出xls工作表的范围").arg(row).arg(column);
        else
            m_cells.append({row, column, text});
        return m_refusal.isEmpty();
    }

    QString number(double value, quint32 xf) const {
        // An XF number beyond the table gets a default-made format instead of an out-of-range
        // read.
        const cell::NumberFormat format =
            xf < quint32(m_formats.size()) ? m_formats[xf] : cell::NumberFormat{};
        return format.kind == cell::DateKind::None
                   ? cell::numberText(value)
                   : cell::serialDateText(value, m_globals.date1904, format);
    }

    // LABEL, RSTRING and STRING: a two-byte count, then (BIFF8) a flags byte and the characters.
    QString text(qsizetype at, qsizetype end) const {
        const qsizetype count = u(at, 2);
        if (!m_globals.biff8)
            return biffChars(m_biff, at + 2, count, false, end, m_globals.codePage);
        return biffChars(m_biff, at + 3, count, u(at + 2, 1) & 1, end);
    }

    // Cell records open with row, column and XF number, two bytes each, so single values start at
    // byte 6. The length tests make sure the fixed part is there before it is read.
    void visit(quint32 type, qsizetype data, qsizetype length) {
        const qsizetype end = data + length;
        if (type == LabelSst && length >= 10) {
            const quint32 index = u(data + 6, 4);
            add(data, index < quint32(m_strings.size()) ? m_strings[index] : QString());
        } else if ((type == Label || type == RString) && length >= 8) {
            add(data, text(data + 6, end));
        } else if (type == Number && length >= 14) {
            add(data, number(doubleAt(m_biff, data + 6), u(data + 4, 2)));
        } else if (type == Rk && length >= 10) {
            add(data, number(rkValue(u(data + 6, 4)), u(data + 4, 2)));
        } else if (type == MulRk && length >= 12) {
            const int row = int(u(data, 2)) + 1;
            const int first = int(u(data + 2, 2)) + 1;
            // Entries of six bytes, an XF number and an RK value, start at byte 4, and the last
            // two bytes hold the last column. A record of 18 bytes thus carries two cells: 4 + 2 *
            // 6 + 2.
            for (qsizetype i = 0; data + 4 + 6 * i + 6 <= end - 2; ++i)
                if (!append(row, first + int(i),
                            number(rkValue(u(data + 4 + 6 * i + 2, 4)), u(data + 4 + 6 * i, 2))))
                    break;
        } else if (type == BoolErr && length >= 8) {
            const quint32 value = u(data + 6, 1);
            // Byte 7 tells whether byte 6 is an error code or a truth value.
            add(data, u(data + 7, 1) ? errorText(value) : cell::booleanText(value != 0));
        } else if (type == Formula && length >= 14) {
            formula(data);
        } else if (type == String && m_pendingString >= 0) {
            m_cells[m_pendingString].text = text(data, end);
            m_pendingString = -1;
        }
    }

    // A formula's cached result: a number, or a marker in the last two bytes for the others.
    void formula(qsizetype data) {
        const qsizetype result = data + 6;
        // Forgets an earlier formula whose text never came, so that a later STRING cannot fill the
        // wrong cell.
        m_pendingString = -1;
        // 0xFFFF in the top two bytes would make the double a NaN, which leaves that pattern free
        // to mark results that are not numbers.
        if (u(result + 6, 2) != 0xFFFF) {
            add(data, number(doubleAt(m_biff, result), u(data + 4, 2)));
            return;
        }
        switch (u(result, 1)) {
        case 0: // the text follows in a STRING record
            // The cell is stored empty to hold its place. Its index is remembered only when
            // append() accepted it, otherwise the STRING would overwrite the cell before it.
            if (append(int(u(data, 2)) + 1, int(u(data + 2, 2)) + 1, QString()))
                m_pendingString = m_cells.size() - 1;
            break;
        case 1:
            add(data, cell::booleanText(u(result + 2, 1) != 0));
            break;
        case 2:
            add(data, errorText(u(result + 2, 1)));
            break;
        // Kind 3, an empty text, adds no cell.
        default:
            break;
        }
    }

    const QByteArray &m_biff;
    const Globals &m_globals;
    QList<QString> m_strings;
    QList<cell::NumberFormat> m_formats;
    QList<XlsCell> m_cells;
    qsizetype m_pendingString = -1;
    qint64 m_maxCells;
    QString m_refusal;
};

} // namespace

XlsBiffSheet readXlsBiff(const QByteArray &file, qint64 maxCells) {
    XlsBiffSheet result;
    const QByteArray biff =
        compoundFileStream(file, {QStringLiteral("Workbook"), QStringLiteral("Book")});
    if (biff.isEmpty() || littleEndian(biff, 0, 2) != Bof) {
        result.failure = QStringLiteral("文件不是可读的xls工作簿（可能已损坏）");
        return result;
    }
    const Globals globals = GlobalsReader(biff).read();
    // Without a window record the first sheet is taken. The tab number counts sheets of every
    // kind, so it indexes the full list.
    const int tab = globals.activeTab < 0 ? 0 : globals.activeTab;
    // Tested before the sheet itself, because the name quoted in a later message would be
    // unreadable in an encrypted workbook.
    if (globals.encrypted) {
        result.failure = QStringLiteral("工作簿设置了密码，无法读取");
    } else if (tab >= globals.sheets.size() || globals.sheets[tab].offset >= quint32(biff.size())) {
        result.failure = QStringLiteral("工作簿没有可用的活动工作表");
    } else if (globals.sheets[tab].kind != 0) {
        result.failure =
            QStringLiteral("活动工作表“%1”不是数据工作表").arg(globals.sheets[tab].name);
    } else {
        SheetReader reader(biff, globals, maxCells);
        result.name = globals.sheets[tab].name;
        result.cells = reader.read(globals.sheets[tab].offset);
        if (!reader.refusal().isEmpty()) {
            result.failure = reader.refusal();
            // A refused sheet hands back no cells, so a partial list cannot pass for the whole
            // sheet; the name stays set.
            result.cells.clear();
        }
    }
    return result;
}

} // namespace platform
