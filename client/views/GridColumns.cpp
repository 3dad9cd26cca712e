/*
 * Parses the semicolon lists that define a grid into column settings, and writes a setting back as
 * a spec item for exports. DefineGridColumns walks the field names, which alone decide how many
 * columns there are, and has ReadGridSpecItem read the spec at the same position. The first bad
 * item ends the parse with an error text and no columns. GridExportSpecItem works in the other
 * direction, with the width supplied by the caller.
 */
#include "GridColumns.h"

#include "shared/ColumnSpecItem.h"

namespace {

// The order in which the grid takes its flag letters out of an item.
constexpr QStringView GridLetters = u"BFITNKHXQO/SAEJP";

// Where several letters set the kind, the last one applied wins.
void applyLetter(QChar letter, bool readOnly, GridColumnSetting &s, bool &editableFlag) {
    switch (letter.unicode()) {
    case 'B':
        s.kind = GridValueKind::Tick;
        break;
    case 'F':
        s.kind = GridValueKind::Decimal;
        break;
    case 'I':
        s.kind = GridValueKind::Integer;
        break;
    case 'T':
        s.total = true;
        break;
    case 'N':
        s.notCollected = true;
        break;
    case 'K':
        s.key = true;
        break;
    case 'Q':
        s.keyRestart = true;
        break;
    case 'E':
        if (!readOnly) {
            s.editable = true;
            editableFlag = true;
        }
        break;
    case 'J':
        s.image = true;
        s.kind = GridValueKind::Image;
        break;
    case 'P':
        s.pickList = true;
        // Read-only columns keep their pick list flag but do not become editable. Unlike E, this
        // letter leaves editableFlag alone, so a pick list by itself does not set
        // hasEditableColumns.
        s.editable = s.editable || !readOnly;
        break;
    default:
        break; // H, X, O, S, A and "/" are accepted and mean nothing in the grid
    }
}

} // namespace

// Dropping empty parts moves later items forward: "a;;b" gives a and b, so b belongs to the second
// column, not the third.
QStringList SplitGridList(const QString &text, QChar separator) {
    return text.split(separator, Qt::SkipEmptyParts);
}

bool ReadGridSpecItem(const QString &item, bool readOnly, GridColumnSetting &setting,
                      bool &editableFlag) {
    editableFlag = false;
    const ColumnSpecItem::Pieces pieces = ColumnSpecItem::Split(item, GridLetters);
    for (QChar letter : pieces.letters)
        applyLetter(letter, readOnly, setting, editableFlag);
    setting.align = pieces.align == u'C'   ? GridAlign::Centre
                    : pieces.align == u'R' ? GridAlign::Right
                                           : GridAlign::Left;
    // When the width cannot be read, letters and alignment are already in the setting, so the
    // caller must discard it on false.
    const std::optional<int> width = ColumnSpecItem::ReadWidth(pieces.widthText);
    if (!width)
        return false;
    setting.width = *width;
    // Decimals count only after an alignment letter. R with 2 gives two decimals and makes the
    // kind Decimal whatever the letters chose; 5000 is cut to 1000. A zero or unreadable number
    // changes the kind only for an N column, to Integer.
    if (!pieces.align.isNull() && !pieces.decimalsText.isEmpty()) {
        const std::optional<long long> n = ColumnSpecItem::ReadWhole(pieces.decimalsText);
        if (n && *n > 0) {
            setting.decimals = int(qMin<long long>(*n, 1000));
            setting.kind = GridValueKind::Decimal;
        } else if (setting.notCollected) {
            setting.kind = GridValueKind::Integer;
        }
    }
    return true;
}

GridDefinition DefineGridColumns(const QString &fields, const QString &titles, const QString &specs,
                                 const QString &pickLists, bool readOnly) {
    GridDefinition def;
    const QStringList fieldItems = SplitGridList(fields, u';');
    if (fieldItems.size() > GridMaxColumns) {
        def.error = QStringLiteral("列数超过%1，不能显示！").arg(GridMaxColumns);
        return def;
    }
    const QStringList titleItems = SplitGridList(titles, u';');
    const QStringList specItems = SplitGridList(specs, u';');
    const QStringList choiceItems = SplitGridList(pickLists, u';');
    int nextChoices = 0;
    for (int i = 0; i < fieldItems.size(); ++i) {
        GridColumnSetting s;
        const QString &field = fieldItems.at(i);
        // Of a field written with bars the first non-empty part is used: "a|b" gives "a".
        s.fieldName = field.contains(u'|') ? SplitGridList(field, u'|').value(0) : field;
        // value() gives an empty title when there are fewer titles than fields; likewise a column
        // without a spec item keeps the default setting.
        s.title = titleItems.value(i);
        if (i < specItems.size()) {
            bool editableFlag = false;
            if (!ReadGridSpecItem(specItems.at(i), readOnly, s, editableFlag)) {
                def.error = QStringLiteral("列格式定义错误：") + specItems.at(i);
                def.columns.clear();
                def.choices.clear();
                def.hasEditableColumns = false;
                return def;
            }
            def.hasEditableColumns = def.hasEditableColumns || editableFlag;
        }
        QStringList choices;
        // Choice lists are used up in turn by the pick list columns, not by column number: if
        // columns 1 and 4 are pick lists, they take lists 0 and 1.
        if (s.pickList && !s.image && nextChoices < choiceItems.size())
            choices = SplitGridList(choiceItems.at(nextChoices++), u'|');
        def.columns.append(s);
        // Appended even when empty, so that choices and columns share the same index.
        def.choices.append(choices);
    }
    return def;
}

// A right-aligned key column of width 80 with a total and two decimals becomes "80KTFR2" for the
// PDF and "80KR" for the spreadsheet, which gets no totals, decimals or left mark.
QString GridExportSpecItem(double width, const GridColumnSetting &s, bool pdf) {
    QString item = QString::asprintf("%.0f", width);
    if (s.key)
        item += s.keyRestart ? QStringLiteral("QK") : QStringLiteral("K");
    if (s.kind == GridValueKind::Tick)
        item += u'B';
    if (pdf && s.total) {
        if (s.kind == GridValueKind::Decimal)
            item += QStringLiteral("TF");
        else if (s.kind == GridValueKind::Integer)
            item += QStringLiteral("TI");
    }
    if (s.align == GridAlign::Centre)
        item += u'C';
    else if (s.align == GridAlign::Right)
        item += u'R';
    else if (pdf)
        item += u'L';
    if (pdf && s.decimals > 0)
        item += QString::number(s.decimals);
    return item;
}
