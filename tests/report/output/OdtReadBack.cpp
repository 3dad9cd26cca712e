#include "OdtReadBack.h"

#include <QFile>
#include <QXmlStreamReader>

namespace report::output::testing {

namespace {

using Properties = QHash<QString, QString>;

struct Layout {
    Properties areas[3]; // the page, the header area, the footer area
};

void addAttributes(const QXmlStreamReader &xml, Properties &into) {
    for (const QXmlStreamAttribute &a : xml.attributes())
        into.insert(a.qualifiedName().toString(), a.value().toString());
}

QString attribute(const QXmlStreamReader &xml, const char *name) {
    for (const QXmlStreamAttribute &a : xml.attributes())
        if (a.qualifiedName() == QLatin1String(name))
            return a.value().toString();
    return {};
}

bool is(const QXmlStreamReader &xml, const char *name) {
    return xml.qualifiedName() == QLatin1String(name);
}

// The properties of every "...-properties" element below the current one.
Properties readProperties(QXmlStreamReader &xml) {
    Properties properties;
    while (xml.readNextStartElement()) {
        if (xml.name().endsWith(QLatin1String("-properties")))
            addAttributes(xml, properties);
        const Properties inner = readProperties(xml);
        for (auto it = inner.begin(); it != inner.end(); ++it)
            properties.insert(it.key(), it.value());
    }
    return properties;
}

void readText(QXmlStreamReader &xml, OdtParagraph &paragraph) {
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            return;
        if (token == QXmlStreamReader::Characters) {
            paragraph.text += xml.text();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (is(xml, "text:s")) {
            const int count = attribute(xml, "text:c").toInt();
            paragraph.text += QString(qMax(1, count), u' ');
            xml.skipCurrentElement();
        } else if (is(xml, "text:tab")) {
            paragraph.text += u'\t';
            xml.skipCurrentElement();
        } else if (is(xml, "text:line-break")) {
            paragraph.text += u'\n';
            xml.skipCurrentElement();
        } else if (is(xml, "text:page-number") || is(xml, "text:page-count")) {
            paragraph.text +=
                is(xml, "text:page-number") ? QStringLiteral("{PAGE}") : QStringLiteral("{PAGES}");
            xml.skipCurrentElement();
        } else if (is(xml, "draw:frame") || is(xml, "office:annotation")) {
            xml.skipCurrentElement();
        } else {
            if (is(xml, "text:span"))
                paragraph.spanStyles << attribute(xml, "text:style-name");
            readText(xml, paragraph);
        }
    }
}

OdtParagraph readParagraph(QXmlStreamReader &xml) {
    OdtParagraph paragraph;
    paragraph.style = attribute(xml, "text:style-name");
    readText(xml, paragraph);
    return paragraph;
}

// The paragraphs below the current element (headers, footers, cells).
QList<OdtParagraph> readParagraphs(QXmlStreamReader &xml) {
    QList<OdtParagraph> paragraphs;
    while (xml.readNextStartElement()) {
        if (is(xml, "text:p") || is(xml, "text:h"))
            paragraphs << readParagraph(xml);
        else
            paragraphs += readParagraphs(xml);
    }
    return paragraphs;
}

OdtCell readCell(QXmlStreamReader &xml) {
    OdtCell cell;
    cell.covered = is(xml, "table:covered-table-cell");
    cell.style = attribute(xml, "table:style-name");
    cell.columns = qMax(1, attribute(xml, "table:number-columns-spanned").toInt());
    cell.rows = qMax(1, attribute(xml, "table:number-rows-spanned").toInt());
    QStringList texts;
    for (const OdtParagraph &paragraph : readParagraphs(xml))
        texts << paragraph.text;
    cell.text = texts.join(u'\n');
    return cell;
}

void readRows(QXmlStreamReader &xml, OdtTable &table, bool header) {
    while (xml.readNextStartElement()) {
        if (is(xml, "table:table-row")) {
            QList<OdtCell> row;
            while (xml.readNextStartElement())
                row << readCell(xml);
            table.rows << row;
            table.headerRows += header ? 1 : 0;
        } else if (is(xml, "table:table-header-rows")) {
            readRows(xml, table, true);
        } else if (is(xml, "table:table-rows") || is(xml, "table:table-row-group")) {
            readRows(xml, table, header);
        } else {
            xml.skipCurrentElement();
        }
    }
}

void readBody(QXmlStreamReader &xml, OdtDocument &doc) {
    while (xml.readNextStartElement()) {
        if (is(xml, "text:p") || is(xml, "text:h")) {
            doc.paragraphs << readParagraph(xml);
            doc.outline += u'P';
        } else if (is(xml, "table:table")) {
            OdtTable table;
            readRows(xml, table, false);
            doc.tables << table;
            doc.outline += u'T';
        } else if (is(xml, "text:sequence-decls") || is(xml, "office:forms")) {
            xml.skipCurrentElement();
        } else {
            readBody(xml, doc);
        }
    }
}

void readStyles(QXmlStreamReader &xml, OdtDocument &doc, QHash<QString, Layout> &layouts) {
    while (xml.readNextStartElement()) {
        if (is(xml, "style:style")) {
            OdtStyle style;
            style.family = attribute(xml, "style:family");
            style.parent = attribute(xml, "style:parent-style-name");
            const QString name = attribute(xml, "style:name");
            style.properties = readProperties(xml);
            doc.styles.insert(name, style);
        } else if (is(xml, "style:default-style")) {
            const bool paragraph = attribute(xml, "style:family") == QLatin1String("paragraph");
            const Properties properties = readProperties(xml);
            if (paragraph)
                doc.defaultParagraph = properties;
        } else if (is(xml, "style:page-layout")) {
            Properties *layout = layouts[attribute(xml, "style:name")].areas;
            while (xml.readNextStartElement()) {
                const int area = is(xml, "style:header-style")   ? 1
                                 : is(xml, "style:footer-style") ? 2
                                                                 : 0;
                if (area == 0)
                    addAttributes(xml, layout[0]);
                const Properties inner = readProperties(xml);
                for (auto it = inner.begin(); it != inner.end(); ++it)
                    layout[area].insert(it.key(), it.value());
            }
        } else {
            xml.skipCurrentElement();
        }
    }
}

void readMasterPages(QXmlStreamReader &xml, OdtDocument &doc, const QHash<QString, Layout> &layouts,
                     bool *seen) {
    while (xml.readNextStartElement()) {
        if (!is(xml, "style:master-page") || *seen) {
            xml.skipCurrentElement();
            continue;
        }
        *seen = true;
        const QString layout = attribute(xml, "style:page-layout-name");
        if (layouts.contains(layout)) {
            doc.pageLayout = layouts[layout].areas[0];
            doc.headerArea = layouts[layout].areas[1];
            doc.footerArea = layouts[layout].areas[2];
        }
        while (xml.readNextStartElement()) {
            if (is(xml, "style:header"))
                doc.header = readParagraphs(xml);
            else if (is(xml, "style:footer"))
                doc.footer = readParagraphs(xml);
            else
                xml.skipCurrentElement();
        }
    }
}

} // namespace

QString OdtDocument::property(const QString &style, const QString &name) const {
    QString at = style;
    for (int depth = 0; depth < 20 && !at.isEmpty(); ++depth) {
        const auto it = styles.constFind(at);
        if (it == styles.constEnd())
            break;
        if (it->properties.contains(name))
            return it->properties.value(name);
        at = it->parent;
    }
    return defaultParagraph.value(name);
}

QString OdtDocument::textProperty(const OdtParagraph &paragraph, const QString &name) const {
    for (const QString &span : paragraph.spanStyles)
        if (styles.value(span).properties.contains(name))
            return styles.value(span).properties.value(name);
    return property(paragraph.style, name);
}

OdtDocument readOdt(const QByteArray &flatOdt) {
    OdtDocument doc;
    QXmlStreamReader xml(flatOdt);
    QHash<QString, Layout> layouts;
    bool masterSeen = false;
    if (!xml.readNextStartElement() || !is(xml, "office:document")) {
        doc.error = QStringLiteral("no office:document");
        return doc;
    }
    while (xml.readNextStartElement()) {
        if (is(xml, "office:styles") || is(xml, "office:automatic-styles"))
            readStyles(xml, doc, layouts);
        else if (is(xml, "office:master-styles"))
            readMasterPages(xml, doc, layouts, &masterSeen);
        else if (is(xml, "office:body"))
            readBody(xml, doc);
        else
            xml.skipCurrentElement();
    }
    doc.ok = !xml.hasError();
    if (xml.hasError())
        doc.error = xml.errorString() + QStringLiteral(" at line %1").arg(xml.lineNumber());
    return doc;
}

OdtDocument readOdtFile(const QString &file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        OdtDocument doc;
        doc.error = QStringLiteral("cannot read ") + file;
        return doc;
    }
    return readOdt(f.readAll());
}

double odtPoints(const QString &length) {
    static const struct {
        const char *unit;
        double points;
    } units[] = {{"pt", 1}, {"in", 72}, {"cm", 72 / 2.54}, {"mm", 72 / 25.4}, {"pc", 12}};
    for (const auto &u : units)
        if (length.endsWith(QLatin1String(u.unit))) {
            bool ok = false;
            const double value = length.chopped(2).toDouble(&ok);
            return ok ? value * u.points : -1;
        }
    return -1;
}

} // namespace report::output::testing
