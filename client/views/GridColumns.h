#pragma once
// The grid frame's reading of column specs and its rebuilding of specs for the table exports.
// Pure rules, no widgets: the frame and the tests share them.

#include <QList>
#include <QString>
#include <QStringList>

enum class GridValueKind { Text, Integer, Decimal, Tick, Image };
enum class GridAlign { Left, Centre, Right };

struct GridColumnSetting {
    QString fieldName;
    QString title;
    int width = 0;
    GridAlign align = GridAlign::Left;
    int decimals = 0;
    GridValueKind kind = GridValueKind::Text;
    bool key = false;          // K
    bool keyRestart = false;   // Q
    bool notCollected = false; // N
    bool total = false;        // T
    bool image = false;        // J
    bool pickList = false;     // P
    bool editable = false;     // E or P in a grid that is not read-only
};

// At most this many columns; a longer definition is refused.
inline constexpr int GridMaxColumns = 256;

// Reads one spec item into `setting` (flags, width, alignment, decimals, value kind). False when
// the width is not a whole number: the item is bad. `editableFlag` tells whether the item made
// the column editable through E (P does not count there).
bool ReadGridSpecItem(const QString &item, bool readOnly, GridColumnSetting &setting,
                      bool &editableFlag);

struct GridDefinition {
    QList<GridColumnSetting> columns;
    QList<QStringList> choices; // per column: the pick-list choices, empty for other columns
    bool hasEditableColumns = false;
    QString error; // "" when the definition can be shown
};

// Reads the parallel ";"-lists (empty items dropped) into column settings. A field item holding
// "|" is named by its first non-empty "|"-piece; the k-th pick-list item belongs to the k-th
// P column. More than GridMaxColumns fields, or a bad spec item, leave an error and no columns.
GridDefinition DefineGridColumns(const QString &fields, const QString &titles, const QString &specs,
                                 const QString &pickLists, bool readOnly);

// The spec item of one column for the report exports, from its current width and alignment:
// "60QKC" in both, a 2-decimal total of width 40 "40TFC2" for PDF and "40C" for spreadsheets.
QString GridExportSpecItem(double width, const GridColumnSetting &setting, bool pdf);

// A ";"- or "|"-list with its empty pieces dropped.
QStringList SplitGridList(const QString &text, QChar separator);
