#pragma once
// Marks that a judge types or pastes: what a result cell may hold before it is saved or
// published, the plain form it is sent in, and the message that names each refused cell. One
// rule a kind of column for every road: the live grid's saves, the heat's wind and the new bar
// height, the publications of a heat or round, the pasted result tables, and the character rule
// of the entry page's result fields.

#include <QString>
#include <QStringList>

#include <span>

namespace resultmarks {

// The characters of a formatted result: digits, ":" and ".".
bool isMarkCharacter(QChar c);

enum class MarkKind {
    Time,        // a track or swimming result: seconds, minutes:seconds or hours:minutes:seconds
    Distance,    // a field event's result: metres with up to two decimals
    Performance, // a time or a distance, where one table holds events of both kinds
    ReactionTime,
    Wind,
    Place,
    HeightAttempt,    // one trial at a bar height: O cleared, X failed, - passed
    HeightAfterClear, // a trial after an O at the same height: none may follow
    HeightAfterPass,  // a trial after a - at the same height: none may follow
    HeightAfterOut,   // a trial after three failures in a row, over the heights: the athlete is out
    HeightNotInJumpOff, // a trial at a jump-off's bar of an athlete not tied for first
    HeightJumpOffOnce,  // a second or third trial at a jump-off's bar: one each
    DistanceAttempt,    // one trial of a throw or jump: a distance, X foul, - passed
    BarHeight,          // a new bar height: metres, no code
};

// The codes of the results bulletin's legend that stand for a mark.
inline constexpr const char16_t *kLegendCodes[] = {u"DNF", u"DNS", u"DQ", u"NM"};

// What an input method gives, read as the judge meant it (halfWidthText: full-width digits,
// letters and signs, the Chinese full stop, the minus sign of a pasted wind), blanks around the
// text dropped and letters in upper case. An accepted mark is saved in this form.
QString plainMark(const QString &text);

// Whether the text, in its plain form, is a mark of that kind; an empty cell holds no mark and
// passes.
bool isAcceptedMark(const QString &text, MarkKind kind);

// A place as the service gives it back: it keeps no empty place and answers 0 for an athlete
// without one, which is shown and checked as the empty place it stands for. A 0 typed by a judge
// is no place of 1 or more and is refused as typed.
QString shownPlace(const QString &read);

// What a column of that kind takes, as the refusal says it.
QString ruleOf(MarkKind kind);

// One cell to check, named as the page shows it.
struct MarkCell {
    QString row;    // rowLabel(); empty for a lone box
    QString column; // the column heading or the box's label
    QString value;
    MarkKind kind;
};

// "第" + number + "行", then the athlete in "（…）" when there is one.
QString rowLabel(const QString &number, const QString &athlete = {});

// The refusal of every cell that does not pass, one line each, with the value as typed
// (第2行（张伟）“成绩”的“1x.2”不是有效成绩), followed by the rule of each kind refused; empty
// when every cell passes.
QString refusedMarks(std::span<const MarkCell> cells);
// A refusal as refusedMarks() words it: the first lines named, the rest counted, then the rules;
// empty without a line.
QString refusalOf(const QStringList &lines, const QStringList &rules);

} // namespace resultmarks
