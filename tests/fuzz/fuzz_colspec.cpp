// The column-spec reader of the report tables. The input holds, separated by NUL bytes, the
// field list, the captions and the specs; its first byte chooses the reader and the count.
#include "FuzzSupport.h"

#include "ReportSpecs.h"

using namespace ReportSpec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const fuzz::TextParts part = fuzz::textParts(data, size);
    const Reader reader = Reader(data[0] % 4);
    const int count = (data[0] >> 2) % 8 == 0 ? -1 : (data[0] >> 2) % 8;
    ColumnSet set;
    QString error;
    if (!ReadColumns(part[0], part[1], part[2], reader, count, set, &error)) {
        if (error.isEmpty() || !set.columns.isEmpty())
            fuzz::broken("a refused spec without a reason, or with columns left");
        return 0;
    }
    if (set.columns.size() > MaxItems)
        fuzz::broken("more columns than a table may have");
    for (const Column &column : set.columns) {
        (void)FormatSum(Number(column.caption), column);
        (void)FormatPercent(column.width, column.decimals);
    }
    for (const QString &item : SplitTextToList(part[2])) {
        Column column;
        ColumnSet scratch;
        (void)ParseColumnSpec(item, reader, 0, column, scratch);
    }
    return 0;
}
