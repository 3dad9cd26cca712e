#pragma once
// Marks that a judge types or pastes: what a result cell may hold before it is saved or
// published, and the message that names each refused cell. One rule for every road: the live
// grid's saves, the publications of a heat or round, the pasted result tables, and the
// character rule of the entry page's result fields.

#include <QString>

#include <span>

namespace resultmarks {

// The characters of a formatted result: digits, ":" and ".".
bool isMarkCharacter(QChar c);

enum class MarkKind {
    Performance,     // a time, distance, height or points, or a code of the results legend
    HeightAttempt,   // one trial at a bar height: O cleared, X failed, - passed
    DistanceAttempt, // one trial of a throw or jump: a mark, X foul, - passed
};

// The codes of the results bulletin's legend that stand for a mark.
inline constexpr const char16_t *kLegendCodes[] = {u"DNF", u"DNS", u"DQ", u"NM"};

// An empty cell holds no mark and passes; otherwise the text as it stands, nothing trimmed.
bool isAcceptedMark(const QString &text, MarkKind kind);

// One cell to check, named as the page shows it.
struct MarkCell {
    QString row;    // rowLabel()
    QString column; // the column heading
    QString value;
    MarkKind kind;
};

// "第" + number + "行", then the athlete in "（…）" when there is one.
QString rowLabel(const QString &number, const QString &athlete = {});

// The refusal of every cell that does not pass, one line each
// (第2行（张伟）“成绩”的“1x.2”不是有效成绩), followed by what such a column takes;
// empty when every cell passes.
QString refusedMarks(std::span<const MarkCell> cells);

} // namespace resultmarks
