// The link-definition reader of the drill-down and the link tags composed from it. The input
// holds, separated by NUL bytes, the link list, the field list, a row's values (";"-list), the
// details query and its tail; its first byte chooses the column and whether it is a key cell.
#include "FuzzSupport.h"

#include "ReportSpecs.h"

using namespace ReportSpec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const fuzz::TextParts part = fuzz::textParts(data, size);
    QList<Link> links;
    for (const QString &item : SplitTextToList(part[0])) {
        links << ParseLinkItem(item);
        QString marked = item;
        (void)TakePieceMarker(marked, QStringLiteral("&U"));
    }
    ColumnSet set;
    if (!ReadColumns(part[1], QString(), QString(), Reader::Query, -1, set, nullptr) ||
        set.columns.isEmpty())
        return 0;
    const QStringList values = SplitTextToList(part[2]);
    const QStringList fields = SplitTextToList(part[1]);
    const auto rowValue = [&](const QString &field) {
        return values.value(int(fields.indexOf(field)));
    };
    const int column = data[0] % set.columns.size();
    const QString tag = ComposeLinkTag(set.columns, links, column, data[0] & 0x80, rowValue);
    (void)AssembleDetailsQuery(part[3], part[4], tag);
    return 0;
}
