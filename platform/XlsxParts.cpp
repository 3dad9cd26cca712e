/*
 * Turns the small parts of a package into plain structures, each in one forward pass over the
 * reader. Loops over whole parts take nextToken(), while readStringItem() takes readToken(), so
 * that a string item counts as one piece. The functions do not report XML errors: a damaged part
 * ends the loop early, and the caller must ask the reader whether what came back is complete.
 */
#include "platform/XlsxParts.h"

#include "platform/XlsxPartStream.h"

#include <QDir>

namespace platform::xlsx {

QString unescapeText(const QString &text) {
    if (!text.contains(u"_x"))
        return text;
    QString out;
    out.reserve(text.size());
    // "_x000D_" gives code 13, and the 6 added here plus the loop's own step pass all seven
    // characters. An escaped underscore protects what follows: "_x005F_x000D_" becomes the literal
    // "_x000D_", because the scan goes on at the "x" and does not look at the new underscore
    // again.
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool ok = false;
        const ushort code =
            i + 6 < text.size() && text[i] == u'_' && text[i + 1] == u'x' && text[i + 6] == u'_'
                ? text.mid(i + 2, 4).toUShort(&ok, 16)
                : 0;
        if (ok) {
            out += QChar(code);
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Text of a string item (<si> or <is>): the <t> of the item or of each rich-text run; phonetic
// guides (<rPh>) are display aids, not content.
QString readStringItem(QXmlStreamReader &xml) {
    // Copied, because the view that name() returns does not outlast the next token.
    const QString end = xml.name().toString();
    QString text;
    // Open <rPh> elements; a <t> inside one is passed over. For the other <t>, readElementText()
    // also takes the end tag, so the loop goes on behind it.
    int phonetic = 0;
    while (!xml.atEnd()) {
        const auto token = readToken(xml);
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == u"rPh")
                ++phonetic;
            else if (xml.name() == u"t" && phonetic == 0)
                text += readElementText(xml);
        } else if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == u"rPh")
                --phonetic;
            else if (xml.name() == end)
                break;
        }
    }
    return unescapeText(text);
}

// A missing attribute and an empty one look alike: both give an empty text, which toInt() turns
// into 0.
QString attribute(const QXmlStreamReader &xml, QStringView name) {
    for (const QXmlStreamAttribute &a : xml.attributes())
        if (a.name() == name)
            return a.value().toString();
    return {};
}

QString xmlError(const QString &partName, const QXmlStreamReader &xml) {
    return QStringLiteral("工作簿的组成部分 %1 不是有效的XML：%2").arg(partName, xml.errorString());
}

// Targets are relative to the folder of the part that owns the relationships.
QHash<QString, Relationship> readRelationships(const QByteArray &data, const QString &baseFolder) {
    QXmlStreamReader xml(data);
    return readRelationships(xml, baseFolder);
}

// With the base folder "xl", "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml" and
// "../a.xml" becomes "a.xml", while "/xl/a.xml" only loses its slash. The results have to match
// entry names in the package, which carry no leading slash or "./". If an id occurs twice, the
// later one replaces the earlier.
QHash<QString, Relationship> readRelationships(QXmlStreamReader &xml, const QString &baseFolder) {
    QHash<QString, Relationship> rels;
    while (!xml.atEnd()) {
        if (nextToken(xml) == QXmlStreamReader::StartElement && xml.name() == u"Relationship") {
            QString target = attribute(xml, u"Target");
            target = target.startsWith(u'/') ? target.mid(1)
                                             : QDir::cleanPath(baseFolder + u'/' + target);
            if (target.startsWith(u"./"))
                target = target.mid(2);
            rels.insert(attribute(xml, u"Id"), {attribute(xml, u"Type"), target});
        }
    }
    return rels;
}

// A part at the top of the package gives ".", which readRelationships() cleans away again.
QString folderOf(const QString &partName) {
    const qsizetype slash = partName.lastIndexOf(u'/');
    return slash < 0 ? QStringLiteral(".") : partName.left(slash);
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". Without a slash the index is -1, so the
// left part is empty and the result starts with "_rels/".
QString relsPathOf(const QString &partName) {
    const qsizetype slash = partName.lastIndexOf(u'/');
    return partName.left(slash + 1) + QStringLiteral("_rels/") + partName.mid(slash + 1) +
           QStringLiteral(".rels");
}

namespace {

bool isTrue(const QString &value) {
    return value == u"1" || value.compare(u"true", Qt::CaseInsensitive) == 0;
}

} // namespace

// Only the first workbookView decides the active tab, and without an activeTab it is 0, the first
// sheet. The value is not checked against the number of sheets here; the caller must do that
// before it uses it as an index.
WorkbookInfo readWorkbookInfo(QXmlStreamReader &xml) {
    WorkbookInfo info;
    bool sawView = false;
    while (!xml.atEnd()) {
        if (nextToken(xml) != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"workbookPr") {
            info.date1904 = isTrue(attribute(xml, u"date1904"));
        } else if (xml.name() == u"workbookView" && !sawView) {
            sawView = true;
            info.activeTab = attribute(xml, u"activeTab").toInt();
        } else if (xml.name() == u"sheet") {
            // Matching by local name finds "r:id", the key into the workbook's relationships;
            // "sheetId" is another name and is not mistaken for it.
            info.sheets.append({attribute(xml, u"name"), attribute(xml, u"id")});
        }
    }
    return info;
}

bool readSharedStrings(QXmlStreamReader &xml, qint64 maxStrings, QList<QString> &strings,
                       QString &reason) {
    strings.clear();
    const auto tooMany = [&] {
        reason = QStringLiteral("工作簿的共享字符串数超过上限 %1").arg(maxStrings);
        strings.clear();
        return false;
    };
    while (!xml.atEnd()) {
        if (nextToken(xml) != QXmlStreamReader::StartElement)
            continue;
        // The declared count lets an oversized table be refused before its strings are read. It
        // may be absent (then 0) or too low, so the strings are also counted as they come in.
        if (xml.name() == u"sst" && attribute(xml, u"uniqueCount").toLongLong() > maxStrings)
            return tooMany();
        if (xml.name() != u"si")
            continue;
        // Exactly maxStrings strings pass; the next <si> is refused before its text is read.
        if (strings.size() == maxStrings)
            return tooMany();
        strings.append(readStringItem(xml));
    }
    return true;
}

// Number format of each cell style index (cellXfs order).
QList<cell::NumberFormat> readStyles(QXmlStreamReader &xml) {
    QHash<int, QString> codes;
    QList<int> xfIds;
    // <xf> elements also occur in cellStyleXfs. Counting those would shift the indexes that the
    // cells' "s" attributes refer to.
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        const auto token = nextToken(xml);
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == u"numFmt")
                codes.insert(attribute(xml, u"numFmtId").toInt(), attribute(xml, u"formatCode"));
            else if (xml.name() == u"cellXfs")
                inCellXfs = true;
            else if (xml.name() == u"xf" && inCellXfs)
                xfIds.append(attribute(xml, u"numFmtId").toInt());
        } else if (token == QXmlStreamReader::EndElement && xml.name() == u"cellXfs") {
            inCellXfs = false;
        }
    }
    QList<cell::NumberFormat> formats;
    formats.reserve(xfIds.size());
    // Resolved after the pass, so it does not matter whether a numFmt stands before or after the
    // xf that uses it. An id without a numFmt goes in with an empty code.
    for (int id : xfIds)
        formats.append(cell::classifyNumberFormat(id, codes.value(id)));
    return formats;
}

// "AB12" → row 12, column 28. False for a reference without both parts.

QString relatedPart(const QHash<QString, Relationship> &rels, QStringView typeSuffix) {
    for (const Relationship &rel : rels)
        if (rel.type.endsWith(typeSuffix))
            return rel.target;
    return {};
}

} // namespace platform::xlsx
