#pragma once
// A pasted score table: a memo whose first line is a title row "【姓名 ... 】" naming the columns
// and whose other lines hold one athlete each, the cells separated by tabs or blanks. These are
// the rules that cut it; the form sends one request per line.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace athleteform {

// Line 0 is a title row when it holds "【" or "姓名".
bool isPastedTitleRow(const QString &line);
// The column names of the title row; `extra` replaces further texts after the common ones.
QStringList pastedTitleColumns(const QString &line,
                               const QList<QPair<QString, QString>> &extra = {});
// A line of blanks and control characters only (a full-width blank is text).
bool isBlankPastedLine(const QString &line);
// A line that repeats a title (holds "【" or "姓名") or holds only blanks and control characters.
bool isSkippedPastedLine(const QString &line);
// The cells of a record line: tabs and runs of blanks separate them, and no cell is empty.
// A full-width blank stays inside its cell.
QStringList pastedLineCells(const QString &line);
// "【姓名", a tab before each column, then the closing text.
QString pastedTitleRow(const QStringList &columns, const QString &closing = QStringLiteral("】"));
// The memo's lines with line 0 replaced by the title (or the title as the only line); with
// `blankLine` a line of one blank follows when the title is then the only line.
QStringList withPastedTitle(QStringList lines, const QString &title, bool blankLine);

} // namespace athleteform
