#pragma once
// What a PDF draws besides its text, as poppler's pdftocairo reads it: every line and every filled
// area of each page with its box and colour, as far as the page shows it (its clip applied). The
// independent check of the lines and the shading a report road drew: the toolkit fills its
// borders as thin rectangles, a painter strokes them; both come back as thin boxes.

#include <QColor>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

#include <optional>
#include <vector>

namespace arena::test {

struct PdfShape {
    QRectF box; // points, from the page's top left; a line's box holds its width
    QColor color;
    bool stroked = false; // a line drawn with a pen, else a filled area
    // A line: much longer than thick (a table's line of any width runs along a cell or more).
    bool horizontal() const { return box.height() < 6 && box.width() > 4 * box.height(); }
    bool vertical() const { return box.width() < 6 && box.height() > 4 * box.width(); }
};

namespace pdfdrawing {

// "rgb(12%,50%,100%)" or "#rrggbb"; none for "none".
inline std::optional<QColor> color(const QString &text) {
    static const QRegularExpression percent(
        QStringLiteral(R"(rgb\(([\d.]+)%,([\d.]+)%,([\d.]+)%\))"));
    const QRegularExpressionMatch m = percent.match(text);
    if (m.hasMatch())
        return QColor::fromRgbF(float(m.captured(1).toDouble() / 100),
                                float(m.captured(2).toDouble() / 100),
                                float(m.captured(3).toDouble() / 100));
    if (text.startsWith(u'#'))
        return QColor(text);
    return std::nullopt;
}

inline QString styleValue(const QString &style, const QString &key) {
    for (const QString &item : style.split(u';')) {
        const qsizetype colon = item.indexOf(u':');
        if (colon > 0 && item.left(colon).trimmed() == key)
            return item.mid(colon + 1).trimmed();
    }
    return {};
}

inline QTransform transform(const QString &text) {
    static const QRegularExpression matrix(QStringLiteral(R"(matrix\(([^)]*)\))"));
    const QRegularExpressionMatch m = matrix.match(text);
    if (!m.hasMatch())
        return {};
    const QStringList v =
        m.captured(1).split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
    if (v.size() != 6)
        return {};
    return QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(),
                      v[4].toDouble(), v[5].toDouble());
}

// The box of a path's points (cairo writes absolute M, L, C and Z only).
inline QRectF pathBox(const QString &d, const QTransform &t) {
    static const QRegularExpression number(QStringLiteral(R"(-?[\d.]+(?:e-?\d+)?)"));
    QList<double> values;
    for (auto it = number.globalMatch(d); it.hasNext();)
        values.append(it.next().captured(0).toDouble());
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (qsizetype i = 0; i + 1 < values.size(); i += 2) {
        const QPointF p = t.map(QPointF(values[i], values[i + 1]));
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return left > right ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom));
}

} // namespace pdfdrawing

// The lines and filled areas of each page of `file`, in drawing order.
inline QList<QList<PdfShape>> pdfPageShapes(const QString &file) {
    using namespace pdfdrawing;
    QProcess cairo;
    cairo.start(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), file, QStringLiteral("-")});
    cairo.waitForFinished(120000);
    QXmlStreamReader svg(cairo.readAllStandardOutput());
    QList<QList<PdfShape>> pages;
    struct Group {
        QTransform transform;
        std::optional<QRectF> clip;
    };
    std::vector<Group> groups{Group{}};
    QHash<QString, QRectF> clips;
    QString clipId;
    int defs = 0;
    bool paged = false;
    while (!svg.atEnd()) {
        const QXmlStreamReader::TokenType token = svg.readNext();
        const QStringView name = svg.name();
        if (token == QXmlStreamReader::EndElement) {
            if (name == u"defs")
                --defs;
            else if (name == u"g" && groups.size() > 1)
                groups.pop_back();
            else if (name == u"clipPath")
                clipId.clear();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = svg.attributes();
        if (name == u"defs") {
            ++defs;
        } else if (name == u"clipPath") {
            clipId = a.value(QLatin1String("id")).toString();
            clips.remove(clipId);
        } else if (name == u"page") {
            paged = true;
            pages.append(QList<PdfShape>());
        } else if (name == u"g") {
            Group group = groups.back();
            group.transform =
                transform(a.value(QLatin1String("transform")).toString()) * group.transform;
            const QString clip = a.value(QLatin1String("clip-path")).toString();
            if (clip.startsWith(QStringLiteral("url(#"))) {
                const QRectF box = clips.value(clip.mid(5, clip.size() - 6));
                group.clip = group.clip ? group.clip->intersected(box) : box;
            }
            groups.push_back(group);
        } else if (name == u"path") {
            const QTransform t =
                transform(a.value(QLatin1String("transform")).toString()) * groups.back().transform;
            const QRectF box = pathBox(a.value(QLatin1String("d")).toString(), t);
            if (!clipId.isEmpty()) {
                clips[clipId] = clips.contains(clipId) ? clips[clipId].united(box) : box;
                continue;
            }
            if (defs > 0 || box.isNull())
                continue; // glyph outlines
            const QString style = a.value(QLatin1String("style")).toString();
            PdfShape shape;
            const std::optional<QColor> stroke = color(styleValue(style, QStringLiteral("stroke")));
            const std::optional<QColor> fill = color(styleValue(style, QStringLiteral("fill")));
            if (stroke) {
                // A pen of the given width with square caps reaches half of it past every point.
                const double width = styleValue(style, QStringLiteral("stroke-width")).toDouble();
                const double half = width * std::sqrt(std::abs(t.determinant())) / 2;
                shape = {box.adjusted(-half, -half, half, half), *stroke, true};
            } else if (fill) {
                shape = {box, *fill, false};
            } else {
                continue;
            }
            if (const std::optional<QRectF> &clip = groups.back().clip)
                shape.box = shape.box.intersected(*clip);
            if (shape.box.isNull())
                continue; // wholly outside its clip
            if (!paged && pages.isEmpty())
                pages.append(QList<PdfShape>());
            pages.last().append(shape);
        }
    }
    return pages;
}

} // namespace arena::test
