#pragma once
// The batch import of game results from a pasted table, in its two layouts: the plain layout,
// whose parts (athlete, group, event, result, place, coach, record) are partly recognised from
// their text, and the column layout, whose title row names what each column holds.

#include "GameResults.h"

namespace athleteform {

// The header controls' values: what every line of the import shares unless a column says
// otherwise.
struct ResultImportHeader {
    QString sport, gameName, gameClass, gameAddress, gameDate;
};

// The column boxes of the column layout, in the form's order.
struct ResultColumn {
    const char *box, *caption;
};
const QList<ResultColumn> &resultColumns();
// "【", the ticked captions joined by one blank, "】".
QString resultTitleRow(const QStringList &titles);

// A place rather than a result: "第" or "名", a Chinese numeral, or one or two characters
// starting with a digit (3, 12; not 12.5 or 158).
bool looksLikePlace(const QString &text);

// The record of a line; nullopt for a line that is skipped (a title, blank, too few parts).
std::optional<GameResultEntry> plainResultLine(const QString &line, const ResultImportHeader &h);
std::optional<GameResultEntry> columnResultLine(const QString &line, const QStringList &titles,
                                                const ResultImportHeader &h);

} // namespace athleteform
