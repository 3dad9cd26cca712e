/*
 * Reads text formats from bytes in memory, and reduces formats to what that reading accepts. The
 * typed reads of StrictReader draw their bytes through take(), and the first failure sticks: later
 * reads fail too, so callers only pass false upwards. readFormat takes key and value pairs through
 * readVariant, which hands brushes, pens, lengths and colours to their own readers. storableFormat
 * is the counterpart for writing and works through storableValue. The type switches in readVariant
 * and storableValue must stay in step, or a stored format could not be read back.
 */
#include "DocumentStream.h"

#include "ReportDocumentFile.h"

#include <QBrush>
#include <QColor>
#include <QFloat16>
#include <QPen>
#include <QStringList>
#include <QTextLength>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace report::output::docfile {

namespace {

// The smallest stored forms, for bounding counts by the bytes that remain.
constexpr qint64 kMinStringBytes = 4;
// Type id, null flag and the shortest value, a one-byte Bool, make 6 bytes; a property with its
// 4-byte key takes at least 10.
constexpr qint64 kMinVariantBytes = 4 + 1 + 1;
constexpr qint64 kMinPropertyBytes = 4 + kMinVariantBytes;
constexpr qint64 kDoubleBytes = 8;
constexpr int kTransformValues = 9;

QString unsupportedType(quint32 type) {
    return QStringLiteral("不支持的格式属性类型 %1").arg(type);
}

// All nine values are read although only the identity is accepted: the fields after a brush, such
// as a pen's miter limit, start right behind these 72 bytes.
bool readTransformIsIdentity(StrictReader &in) {
    double m[kTransformValues];
    for (double &value : m)
        if (!in.f64(value))
            return false;
    const QTransform transform(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]);
    return transform.isIdentity() || in.fail(QStringLiteral("画刷带有变换"));
}

// Solid and pattern brushes only: gradients and textures are nothing a report holds.
bool readBrush(StrictReader &in, QBrush &brush) {
    quint8 style = 0;
    QColor color;
    if (!in.u8(style) || !readColor(in, color))
        return false;
    // Must come before the transform is read: QDataStream puts the data of a gradient or texture
    // between colour and transform, and those bytes would be taken for a matrix.
    if (style > Qt::DiagCrossPattern)
        return in.fail(QStringLiteral("不支持的画刷样式 %1").arg(style));
    if (!readTransformIsIdentity(in))
        return false;
    brush = QBrush(color, Qt::BrushStyle(style));
    return true;
}

bool readPen(StrictReader &in, QPen &pen) {
    quint16 bits = 0;
    bool cosmetic = false, defaultWidth = false;
    double width = 0, miterLimit = 0, dashOffset = 0;
    QBrush brush;
    quint32 dashes = 0;
    if (!in.u16(bits) || !in.boolean(cosmetic) || !in.f64(width) || !readBrush(in, brush) ||
        !in.f64(miterLimit) || !in.count(dashes, kDoubleBytes))
        return false;
    QList<qreal> pattern;
    for (quint32 i = 0; i < dashes; ++i) {
        double dash = 0;
        if (!in.f64(dash))
            return false;
        pattern.append(dash);
    }
    if (!in.f64(dashOffset) || !in.boolean(defaultWidth))
        return false;
    // One word carries three fields: 0x51 gives style 1 (solid), cap 0x10 (square) and join 0x40
    // (bevel). The masks also let through values that no enumerator has, such as cap 0x30 or join
    // 0xC0, so each field is checked before the casts below.
    const int style = bits & Qt::MPenStyle;
    const int cap = bits & Qt::MPenCapStyle;
    const int join = bits & Qt::MPenJoinStyle;
    const int allBits = int(Qt::MPenStyle) | int(Qt::MPenCapStyle) | int(Qt::MPenJoinStyle);
    const bool known = (bits & ~allBits) == 0 && style <= Qt::CustomDashLine &&
                       cap != Qt::MPenCapStyle &&
                       (join == Qt::MiterJoin || join == Qt::BevelJoin || join == Qt::RoundJoin ||
                        join == Qt::SvgMiterJoin);
    if (!known || width < 0)
        return in.fail(QStringLiteral("画笔的样式无效"));
    pen = QPen(brush, width, Qt::PenStyle(style), Qt::PenCapStyle(cap), Qt::PenJoinStyle(join));
    pen.setCosmetic(cosmetic);
    pen.setMiterLimit(miterLimit);
    // QPen switches to CustomDashLine when a pattern is set, so a pattern stored with a plain
    // dashed or dotted pen is dropped to keep that pen's style.
    if (style == Qt::CustomDashLine && !pattern.isEmpty())
        pen.setDashPattern(pattern);
    pen.setDashOffset(dashOffset);
    return true;
}

bool readLength(StrictReader &in, QTextLength &length) {
    qint32 type = 0;
    double value = 0;
    if (!in.i32(type) || !in.f64(value))
        return false;
    if (type < QTextLength::VariableLength || type > QTextLength::PercentageLength)
        return in.fail(QStringLiteral("长度的种类无效"));
    length = QTextLength(QTextLength::Type(type), value);
    return true;
}

// `inList`: an element of a list, which holds single values only.
bool readVariant(StrictReader &in, QVariant &value, bool inList) {
    quint32 type = 0;
    quint8 null = 0;
    if (!in.u32(type) || !in.u8(null))
        return false;
    // A set null flag is accepted and changes nothing: the bytes of the value follow either way
    // and are read.
    if (null > 1)
        return in.fail(QStringLiteral("格式属性已损坏"));
    switch (type) {
    case QMetaType::Bool: {
        bool b = false;
        return in.boolean(b) && (value = b, true);
    }
    case QMetaType::Int: {
        qint32 n = 0;
        return in.i32(n) && (value = int(n), true);
    }
    case QMetaType::Double: {
        double d = 0;
        return in.f64(d) && (value = d, true);
    }
    case QMetaType::QString: {
        QString s;
        return in.string(s) && (value = s, true);
    }
    case QMetaType::QColor: {
        QColor c;
        return readColor(in, c) && (value = c, true);
    }
    case QMetaType::QTextLength: {
        QTextLength l;
        return readLength(in, l) && (value = QVariant::fromValue(l), true);
    }
    default:
        break;
    }
    // List elements end here, so a list within a list is refused and readVariant calls itself one
    // level deep at most.
    if (inList)
        return in.fail(unsupportedType(type));
    quint32 n = 0;
    switch (type) {
    case QMetaType::QBrush: {
        QBrush b;
        return readBrush(in, b) && (value = b, true);
    }
    case QMetaType::QPen: {
        QPen p;
        return readPen(in, p) && (value = p, true);
    }
    case QMetaType::QStringList: {
        QStringList list;
        if (!in.count(n, kMinStringBytes))
            return false;
        for (quint32 i = 0; i < n; ++i) {
            QString s;
            if (!in.string(s))
                return false;
            list.append(s);
        }
        value = list;
        return true;
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        if (!in.count(n, kMinVariantBytes))
            return false;
        for (quint32 i = 0; i < n; ++i) {
            QVariant element;
            if (!readVariant(in, element, true))
                return false;
            list.append(element);
        }
        value = list;
        return true;
    }
    default:
        return in.fail(unsupportedType(type));
    }
}

// Holds a colour on every path, an invalid one included, so callers dereference the result without
// testing it.
std::optional<QColor> storableColor(const QColor &color) {
    if (!color.isValid())
        return QColor();
    return color.spec() == QColor::Rgb ? color : color.toRgb();
}

std::optional<QBrush> storableBrush(const QBrush &brush) {
    if (brush.style() > Qt::DiagCrossPattern || !brush.transform().isIdentity())
        return std::nullopt;
    return QBrush(*storableColor(brush.color()), brush.style());
}

// Shared by both directions: f64 applies it to what is read and storableValue to what is kept for
// writing, so a number that was kept can be read back. NaN and infinities fail isfinite.
bool storableNumber(double value) {
    return std::isfinite(value) && std::abs(value) <= ReportDocumentLimits::MaxFormatNumber;
}

std::optional<QVariant> storableValue(const QVariant &value, bool inList) {
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::QString:
        return value;
    case QMetaType::Double:
        return storableNumber(value.toDouble()) ? std::optional<QVariant>(value) : std::nullopt;
    case QMetaType::QColor:
        return QVariant(*storableColor(value.value<QColor>()));
    case QMetaType::QTextLength:
        return storableNumber(value.value<QTextLength>().rawValue())
                   ? std::optional<QVariant>(value)
                   : std::nullopt;
    default:
        break;
    }
    if (inList)
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::QStringList:
        return value;
    case QMetaType::QBrush: {
        const auto brush = storableBrush(value.value<QBrush>());
        return brush ? std::optional<QVariant>(*brush) : std::nullopt;
    }
    case QMetaType::QPen: {
        QPen pen = value.value<QPen>();
        const auto brush = storableBrush(pen.brush());
        const QList<qreal> dashes = pen.dashPattern();
        if (!brush || !storableNumber(pen.widthF()) || !storableNumber(pen.miterLimit()) ||
            !storableNumber(pen.dashOffset()) ||
            !std::all_of(dashes.begin(), dashes.end(), storableNumber))
            return std::nullopt;
        pen.setBrush(*brush);
        return QVariant(pen);
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant &element : value.toList()) {
            // One element that cannot be stored rejects the whole list; dropping it alone would
            // shift the places of those after it.
            const auto stored = storableValue(element, true);
            if (!stored)
                return std::nullopt;
            list.append(*stored);
        }
        return list;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

// An empty `m_failure` is what ok() tests for, so `why` must not be empty.
bool StrictReader::fail(const QString &why) {
    if (m_failure.isEmpty())
        m_failure = why;
    return false;
}

// After a failure this gives nullptr even if bytes remain, and a refused size leaves the position
// where it was. The size is compared with the remainder rather than added to the position first,
// so a huge size cannot overflow the sum.
const char *StrictReader::take(qint64 size) {
    if (!ok())
        return nullptr;
    if (size < 0 || size > remaining()) {
        fail(QStringLiteral("文件在中途截断"));
        return nullptr;
    }
    const char *at = m_data.data() + m_pos;
    m_pos += size;
    return at;
}

bool StrictReader::u8(quint8 &value) {
    const char *p = take(1);
    return p && (value = quint8(*p), true);
}

bool StrictReader::u16(quint16 &value) {
    const char *p = take(2);
    if (!p)
        return false;
    // High byte first: 01 F4 gives 500. Without the quint8 casts a signed char F4 would extend to
    // a negative int and overwrite the upper byte.
    value = quint16(quint8(p[0]) << 8 | quint8(p[1]));
    return true;
}

bool StrictReader::u32(quint32 &value) {
    const char *p = take(4);
    if (!p)
        return false;
    // Widened to quint32 before shifting, since a quint8 promotes to int and 0x80 shifted by 24
    // does not fit one.
    value = quint32(quint8(p[0])) << 24 | quint32(quint8(p[1])) << 16 | quint32(quint8(p[2])) << 8 |
            quint32(quint8(p[3]));
    return true;
}

bool StrictReader::i32(qint32 &value) {
    quint32 bits = 0;
    return u32(bits) && (value = qint32(bits), true);
}

bool StrictReader::f64(double &value) {
    quint32 high = 0, low = 0;
    if (!u32(high) || !u32(low))
        return false;
    const quint64 bits = quint64(high) << 32 | low;
    std::memcpy(&value, &bits, sizeof value);
    return storableNumber(value) || fail(QStringLiteral("数值超出范围"));
}

bool StrictReader::boolean(bool &value) {
    quint8 byte = 0;
    if (!u8(byte))
        return false;
    value = byte != 0;
    return byte <= 1 || fail(QStringLiteral("布尔值无效"));
}

bool StrictReader::string(QString &value) {
    quint32 size = 0;
    if (!u32(size))
        return false;
    // The null mark is itself odd, so it must be tested before the parity check. Any other size
    // counts bytes, two per UTF-16 unit: 6 gives three units.
    if (size == 0xFFFFFFFF) {
        value = QString();
        return true;
    }
    if (size % 2)
        return fail(QStringLiteral("文字已损坏"));
    const char *p = take(size);
    if (!p)
        return false;
    // Sized only after take() has found the bytes, so a damaged length cannot ask for more memory
    // than the data warrants.
    value.resize(size / 2);
    for (quint32 i = 0; i < size / 2; ++i)
        value[i] = QChar(char16_t(quint8(p[2 * i]) << 8 | quint8(p[2 * i + 1])));
    return true;
}

bool StrictReader::bytes(QByteArrayView &value) {
    quint32 size = 0;
    if (!u32(size))
        return false;
    if (size == 0xFFFFFFFF) {
        value = QByteArrayView();
        return true;
    }
    // The view stays valid only as long as the buffer that the reader was constructed over.
    const char *p = take(size);
    return p && (value = QByteArrayView(p, size), true);
}

bool StrictReader::count(quint32 &value, qint64 itemBytes) {
    if (!u32(value))
        return false;
    // Multiplied in 64 bits, so a count near 2^32 does not wrap. With 24 bytes left and 8 per
    // dash, 3 passes and 4 fails. Passing does not prove that the items fit, as `itemBytes` is a
    // minimum; each item's own reads check again.
    return qint64(value) * itemBytes <= remaining() ||
           fail(QStringLiteral("数量 %1 超出文件的剩余部分").arg(value));
}

bool readColor(StrictReader &in, QColor &color) {
    quint8 spec = 0;
    quint16 alpha = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    // Every kind of colour takes the same 11 bytes, with alpha ahead of the components; c4 matters
    // for CMYK alone.
    if (!in.u8(spec) || !in.u16(alpha) || !in.u16(c1) || !in.u16(c2) || !in.u16(c3) || !in.u16(c4))
        return false;
    // Qt keeps 16 bits per component; hues in hundredths of a degree, all ones when achromatic.
    const auto unit = [](quint16 v) { return v / 65535.0; };
    // 9000 is 90 degrees and gives 0.25; -1 is how QColor takes an achromatic hue.
    const auto hue = [](quint16 v) { return v == 0xFFFF ? -1.0 : v / 36000.0; };
    const auto half = [](quint16 v) {
        qfloat16 f;
        std::memcpy(static_cast<void *>(&f), &v, sizeof f);
        return float(f);
    };
    switch (spec) {
    case QColor::Invalid:
        color = QColor();
        return true;
    case QColor::Rgb:
        color = QColor::fromRgba64(c1, c2, c3, alpha);
        return true;
    case QColor::Hsv:
    case QColor::Hsl:
        if (c1 != 0xFFFF && c1 >= 36000)
            return in.fail(QStringLiteral("颜色的色相无效"));
        color = spec == QColor::Hsv ? QColor::fromHsvF(hue(c1), unit(c2), unit(c3), unit(alpha))
                                    : QColor::fromHslF(hue(c1), unit(c2), unit(c3), unit(alpha));
        return true;
    case QColor::Cmyk:
        color = QColor::fromCmykF(unit(c1), unit(c2), unit(c3), unit(c4), unit(alpha));
        return true;
    case QColor::ExtendedRgb:
        if (!std::isfinite(half(alpha)) || !std::isfinite(half(c1)) || !std::isfinite(half(c2)) ||
            !std::isfinite(half(c3)))
            return in.fail(QStringLiteral("颜色的数值无效"));
        color = QColor::fromRgbF(half(c1), half(c2), half(c3), half(alpha));
        return true;
    default:
        return in.fail(QStringLiteral("颜色的种类 %1 无效").arg(spec));
    }
}

bool readFormat(StrictReader &in, QTextFormat &format) {
    qint32 type = 0;
    quint32 count = 0;
    if (!in.i32(type) || !in.count(count, kMinPropertyBytes))
        return false;
    if (type != QTextFormat::BlockFormat && type != QTextFormat::CharFormat &&
        type != QTextFormat::FrameFormat)
        return in.fail(QStringLiteral("不支持的格式种类 %1").arg(type));
    format = QTextFormat(type);
    // Lower than any qint32 key, so the first property passes the order check whatever its key.
    qint64 previous = std::numeric_limits<qint64>::min();
    for (quint32 i = 0; i < count; ++i) {
        qint32 key = 0;
        QVariant value;
        if (!in.i32(key) || !readVariant(in, value, false))
            return false;
        // Properties are stored in ascending order, each once.
        if (key <= previous)
            return in.fail(QStringLiteral("格式属性的顺序已损坏"));
        previous = key;
        format.setProperty(key, value);
    }
    return true;
}

// Builds a fresh format of the same type and silently leaves out each property that storableValue
// refuses. The QMap yields keys in ascending order, the order readFormat insists on.
QTextFormat storableFormat(const QTextFormat &format) {
    QTextFormat out(format.type());
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        // An object index refers to an object of the format's own document and has no meaning in
        // another.
        if (it.key() == QTextFormat::ObjectIndex || it.key() == QTextFormat::BackgroundImageUrl)
            continue;
        if (const auto value = storableValue(it.value(), false))
            out.setProperty(it.key(), *value);
    }
    return out;
}

} // namespace report::output::docfile
