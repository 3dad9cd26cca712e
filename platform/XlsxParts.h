#pragma once
// The parts of an .xlsx package other than the sheet itself: relationships, the workbook part,
// shared strings and styles, each read with QXmlStreamReader.

#include "platform/CellText.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

namespace platform::xlsx {

// Undoes the "_xHHHH_" escapes that OOXML uses for control characters such as CR.
QString unescapeText(const QString &text);
// Text of the string item that starts at the reader's position (<si> or <is>).
QString readStringItem(QXmlStreamReader &xml);
// The attribute with that local name, whatever its namespace.
QString attribute(const QXmlStreamReader &xml, QStringView name);
QString xmlError(const QString &partName, const QXmlStreamReader &xml);

struct Relationship {
    QString type;
    QString target; // package path, without a leading '/'
};

// By relationship id. Targets are resolved against `baseFolder`, the owner part's folder.
QHash<QString, Relationship> readRelationships(const QByteArray &data, const QString &baseFolder);
QHash<QString, Relationship> readRelationships(QXmlStreamReader &xml, const QString &baseFolder);
// The target of the first relationship whose type ends with `typeSuffix`.
QString relatedPart(const QHash<QString, Relationship> &rels, QStringView typeSuffix);
QString folderOf(const QString &partName);
QString relsPathOf(const QString &partName);

struct SheetEntry {
    QString name;
    QString relId;
};

struct WorkbookInfo {
    bool date1904 = false;
    int activeTab = 0;
    QList<SheetEntry> sheets; // in tab order
};

WorkbookInfo readWorkbookInfo(QXmlStreamReader &xml);
// The shared strings into `strings`; false, with the reason, for a part that holds or declares
// more than `maxStrings`: a sheet held to that many cells can use no more.
bool readSharedStrings(QXmlStreamReader &xml, qint64 maxStrings, QList<QString> &strings,
                       QString &reason);
// Number format of each cell style index (cellXfs order).
QList<cell::NumberFormat> readStyles(QXmlStreamReader &xml);

} // namespace platform::xlsx
