#pragma once
// Text helpers and constant tables that the report window and the report generators share.

#include <QString>
#include <QStringList>

// Clears `list`, then adds every piece that ends at `separator` (empty ones too) and a non-empty
// rest after the last separator.
void SplitTextToList(const QString &text, QChar separator, QStringList &list);

// The index-th (0-based) non-empty piece of `text` between occurrences of `separator`; "" when
// there is none.
QString GetDelimitedItem(const QString &text, const QString &separator, int index);

// Every occurrence of `find` replaced, searching again from the start after each replacement,
// so that joined pieces are replaced too. A replacement holding `find` is replaced once per
// original occurrence instead of forever.
QString ReplaceAllText(const QString &text, const QString &find, const QString &replacement);

// Coach category by code 0 to 21.
const QStringList &CoachCategoryNames();
// Names of the computed count columns of the statistics tables: "SumField1".."SumField30",
// then seven empty entries.
const QStringList &SumFieldNames();
