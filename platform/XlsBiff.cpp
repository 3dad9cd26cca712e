#include "platform/XlsBiff.h"

#include "platform/CellText.h"
#include "platform/CompoundFile.h"

#include <QHash>

#include <cstring>

namespace platform {
namespace {

enum Record : quint32 {
    Formula = 0x0006,
    Eof = 0x000A,
    DateMode = 0x0022,
    Window1 = 0x003D,
    Boundsheet = 0x0085,
    MulRk = 0x00BD,
    Xf = 0x00E0,
    Number = 0x0203,
    BoolErr = 0x0205,
    String = 0x0207,
    Rk = 0x027E,
    Format = 0x041E,
    Bof = 0x0809,
};

struct Sheet
{
    quint32 offset;
    int kind;
    QString name;
};

struct Globals
{
    bool biff8 = false;
    bool date1904 = false;
    int activeTab = -1;
    QList<Sheet> sheets;
    QHash<int, QString> formats;
    QList<int> xfFormats;
};

// Walks the records from `at` to the substream's EOF.
template<typename Visit>
void walk(const QByteArray &biff, qsizetype at, Visit visit)
{
    for (bool first = true; at + 4 <= biff.size(); first = false) {
        const quint32 type = littleEndian(biff, at, 2);
        const quint32 length = littleEndian(biff, at + 2, 2);
        const qsizetype data = at + 4;
        if (data + length > biff.size() || (type == Eof && !first))
            return;
        visit(type, data, qsizetype(length));
        at = data + length;
    }
}

QString unicodeString(const QByteArray &biff, qsizetype at, qsizetype cch, bool wide, qsizetype end)
{
    const qsizetype bytes = wide ? cch * 2 : cch;
    if (at < 0 || cch <= 0 || at + bytes > end)
        return {};
    if (!wide)
        return QString::fromLatin1(biff.constData() + at, cch);
    QString text(cch, Qt::Uninitialized);
    for (qsizetype i = 0; i < cch; ++i)
        text[i] = QChar(char16_t(littleEndian(biff, at + 2 * i, 2)));
    return text;
}

double doubleAt(const QByteArray &biff, qsizetype at)
{
    const quint64 bits = quint64(littleEndian(biff, at, 4)) | (quint64(littleEndian(biff, at + 4, 4)) << 32);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double rkValue(quint32 rk)
{
    double value = 0;
    if (rk & 0x02) {
        value = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x01) ? value / 100 : value;
}

QString errorText(quint32 code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    default: return QStringLiteral("#N/A");
    }
}

Globals readGlobals(const QByteArray &biff)
{
    Globals g;
    walk(biff, 0, [&](quint32 type, qsizetype data, qsizetype length) {
        const qsizetype end = data + length;
        if (type == Bof) {
            g.biff8 = littleEndian(biff, data, 2) == 0x0600;
        } else if (type == Window1 && length >= 12 && g.activeTab < 0) {
            g.activeTab = int(littleEndian(biff, data + 10, 2));
        } else if (type == DateMode && length >= 2) {
            g.date1904 = littleEndian(biff, data, 2) == 1;
        } else if (type == Boundsheet && length >= 7) {
            const qsizetype cch = qsizetype(littleEndian(biff, data + 6, 1));
            const QString name = g.biff8 ? unicodeString(biff, data + 8, cch, littleEndian(biff, data + 7, 1) & 1, end)
                                         : QString();
            g.sheets.append({littleEndian(biff, data, 4), int(littleEndian(biff, data + 5, 1)), name});
        } else if (type == Format && length >= 3) {
            const int id = int(littleEndian(biff, data, 2));
            g.formats.insert(id, g.biff8 ? unicodeString(biff, data + 5, littleEndian(biff, data + 2, 2),
                                                         littleEndian(biff, data + 4, 1) & 1, end)
                                         : unicodeString(biff, data + 3, littleEndian(biff, data + 2, 1), false, end));
        } else if (type == Xf && length >= 4) {
            g.xfFormats.append(int(littleEndian(biff, data + 2, 2)));
        }
    });
    return g;
}

class SheetCells
{
public:
    SheetCells(const QByteArray &biff, const Globals &globals)
        : m_biff(biff)
        , m_globals(globals)
    {
        for (int id : globals.xfFormats)
            m_formats.append(cell::classifyNumberFormat(id, globals.formats.value(id)));
    }

    QList<XlsCell> read(quint32 offset)
    {
        walk(m_biff, offset, [this](quint32 type, qsizetype data, qsizetype length) { visit(type, data, length); });
        return m_cells;
    }

private:
    quint32 u(qsizetype at, int width) const { return littleEndian(m_biff, at, width); }

    void add(qsizetype data, const QString &text)
    {
        m_cells.append({int(u(data, 2)) + 1, int(u(data + 2, 2)) + 1, text});
    }

    QString number(double value, quint32 xf) const
    {
        const cell::NumberFormat format = xf < quint32(m_formats.size()) ? m_formats[xf] : cell::NumberFormat{};
        return format.kind == cell::DateKind::None ? cell::numberText(value)
                                                   : cell::serialDateText(value, m_globals.date1904, format);
    }

    void visit(quint32 type, qsizetype data, qsizetype length)
    {
        const qsizetype end = data + length;
        if (type == Number && length >= 14) {
            add(data, number(doubleAt(m_biff, data + 6), u(data + 4, 2)));
        } else if (type == Rk && length >= 10) {
            add(data, number(rkValue(u(data + 6, 4)), u(data + 4, 2)));
        } else if (type == MulRk && length >= 12) {
            const int row = int(u(data, 2)) + 1;
            const int first = int(u(data + 2, 2)) + 1;
            for (qsizetype i = 0; data + 4 + 6 * i + 6 <= end - 2; ++i)
                m_cells.append({row, first + int(i),
                                number(rkValue(u(data + 4 + 6 * i + 2, 4)), u(data + 4 + 6 * i, 2))});
        } else if (type == BoolErr && length >= 8) {
            const quint32 value = u(data + 6, 1);
            add(data, u(data + 7, 1) ? errorText(value) : cell::booleanText(value != 0));
        } else if (type == Formula && length >= 14) {
            formula(data);
        } else if (type == String && m_pendingString >= 0) {
            const QString text = m_globals.biff8 ? unicodeString(m_biff, data + 3, u(data, 2), u(data + 2, 1) & 1, end)
                                                 : unicodeString(m_biff, data + 2, u(data, 2), false, end);
            m_cells[m_pendingString].text = text;
            m_pendingString = -1;
        }
    }

    // A formula's cached result: a number, or a marker in the last two bytes for the others.
    void formula(qsizetype data)
    {
        const qsizetype result = data + 6;
        if (u(result + 6, 2) != 0xFFFF) {
            add(data, number(doubleAt(m_biff, result), u(data + 4, 2)));
            return;
        }
        switch (u(result, 1)) {
        case 0: // the text follows in a STRING record
            add(data, QString());
            m_pendingString = m_cells.size() - 1;
            break;
        case 1:
            add(data, cell::booleanText(u(result + 2, 1) != 0));
            break;
        case 2:
            add(data, errorText(u(result + 2, 1)));
            break;
        default:
            break;
        }
    }

    const QByteArray &m_biff;
    const Globals &m_globals;
    QList<cell::NumberFormat> m_formats;
    QList<XlsCell> m_cells;
    qsizetype m_pendingString = -1;
};

} // namespace

XlsBiffSheet readXlsBiff(const QByteArray &file)
{
    XlsBiffSheet result;
    const QByteArray biff = compoundFileStream(file, {QStringLiteral("Workbook"), QStringLiteral("Book")});
    if (biff.isEmpty())
        return result;
    const Globals globals = readGlobals(biff);
    const int tab = globals.activeTab < 0 ? 0 : globals.activeTab;
    if (tab >= globals.sheets.size())
        return result;
    const Sheet &active = globals.sheets[tab];
    result.found = true;
    result.isWorksheet = active.kind == 0;
    result.name = active.name;
    result.worksheetIndex = int(std::count_if(globals.sheets.begin(), globals.sheets.begin() + tab,
                                              [](const Sheet &s) { return s.kind == 0; }));
    if (result.isWorksheet && qsizetype(active.offset) < biff.size())
        result.cells = SheetCells(biff, globals).read(active.offset);
    return result;
}

} // namespace platform
