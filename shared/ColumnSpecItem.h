#pragma once
// One item of a column spec ("60QKC", "40HTC2", "32BC"): flag letters, a width, an alignment
// letter and decimals. The grid frame and the report tables read items by the same rules and
// differ only in the letters they know and in what those letters mean, so the reading lives here.

#include <QString>
#include <QStringView>

#include <optional>

namespace ColumnSpecItem {

struct Pieces {
    QString letters;      // the flag letters taken out, in the order they were tested
    QString widthText;    // what is left before the alignment letter (the whole rest without one)
    QChar align;          // 'L', 'C' or 'R'; null when the item has no alignment letter
    QString decimalsText; // up to 20 characters after the alignment letter
};

// Each letter of `order` (either case; "/" as itself) is taken out once, at its last occurrence,
// when that is the second character or later; a letter only in first place stays. Then the last
// of L, C, R (either case) from the second character on is the alignment letter.
Pieces Split(const QString &item, QStringView order);

// A width: digits only, nothing else (no sign, no blank); nullopt otherwise.
std::optional<int> ReadWidth(const QString &text);

// A decimals text read as a whole number; nullopt when it is none ("2.5", "x", "").
std::optional<long long> ReadWhole(const QString &text);

} // namespace ColumnSpecItem
