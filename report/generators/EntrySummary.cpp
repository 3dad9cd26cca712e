/*
 * Composes the paths, column layouts, row cells and headings of the entry summary forms. formOf()
 * turns a kind number into a Form, whose mode, selector and flags then steer the path and title
 * functions. Values are read from JSON answers by member name through cell(), in the order of the
 * caller's column keys. The captions passed to columns() and the keys passed to the row functions
 * must therefore agree in number and order. No state is kept between calls.
 */
#include "EntrySummary.h"

#include "GameReportFrame.h"

#include <QJsonValue>
#include <QVariant>

namespace EntrySummary {

namespace {

// Gives 0 for the full form whatever the mode; a short form gives 2 for judges and 1 otherwise.
int formCode(const Form &f) {
    if (!f.shortForm)
        return 0;
    return f.mode == Mode::Judges ? 2 : 1;
}

QString path(const QStringList &items) {
    return items.join(QLatin1Char('/'));
}

// These three elements end the shared part of every path. A closed short athletes form with
// selector 3 gives "3/1/1". The form code must stay last, since staffRowPath() overwrites that
// element.
QStringList tail(const Form &f) {
    return {QString::number(f.selector), QString::number(f.closed ? 1 : 0),
            QString::number(formCode(f))};
}

// Yields exactly one cell per key, even for a member the answer lacks, so the cells after it stay
// in their columns.
QStringList middle(const QJsonObject &answer, const QStringList &columnKeys) {
    QStringList cells;
    for (const QString &key : columnKeys)
        cells << cell(answer, key);
    return cells;
}

} // namespace

// 27 has to be tested before the range check, which would otherwise make it a staff form with
// selector 7. Kind 12 becomes Staff with selector 2, and kind 3 becomes Athletes with selector 3.
Form formOf(int kind, bool closed, bool shortForm) {
    if (kind == 27)
        return {Mode::Judges, 0, closed, shortForm};
    if (kind >= 10)
        return {Mode::Staff, kind % 10, closed, shortForm};
    return {Mode::Athletes, kind, closed, shortForm};
}

// Codes 5 to 8 pass the caller's selector on, while 9 and 10 ignore it and put 10 and 27 in its
// place, the numbers formOf() maps to Staff and Judges. Any other code gives nullopt, so the
// result must be checked before use.
std::optional<CodeArguments> codeArguments(int reportCode, int selector) {
    switch (reportCode) {
    case 5:
        return CodeArguments{selector, false, true};
    case 6:
        return CodeArguments{selector, false, false};
    case 7:
        return CodeArguments{selector, true, true};
    case 8:
        return CodeArguments{selector, true, false};
    case 9:
        return CodeArguments{10, false, true};
    case 10:
        return CodeArguments{27, false, true};
    default:
        return std::nullopt;
    }
}

// The empty elements keep the later ones in position: org "A", game 7 and sport "S" begin
// "A/7/S///", followed by the tail and the mode. The mode goes in as its enum number, so
// renumbering Mode changes the path.
QString sportRowPath(const Form &f, const QString &orgId, int gameId, const QString &sportId) {
    return path(QStringList{orgId, QString::number(gameId), sportId, {}, {}} + tail(f) +
                QStringList{QString::number(int(f.mode))});
}

// The judge game's id takes the place of the game id and the sport element stays empty. The last
// element is a fixed "2", whatever the form's mode.
QString judgeGameRowPath(const Form &f, const QString &orgId, int judgeGameId) {
    return path(QStringList{orgId, QString::number(judgeGameId), {}, {}, {}} + tail(f) +
                QStringList{QStringLiteral("2")});
}

QString judgeTotalPath(const Form &f, const QString &orgId, int gameId, Flavour flavour) {
    // The report library names no sport with "XXXX", the print library with an empty element.
    const QString noSport = flavour == Flavour::Docsmith ? QStringLiteral("XXXX") : QString();
    return path(QStringList{orgId, QString::number(gameId), noSport, {}, {}} + tail(f) +
                QStringList{QStringLiteral("2")});
}

// Has eight elements, because no mode follows the tail. For org "A", game 7 and an open full form
// with selector 0 it is "A/7////0/0/0".
QString athleteTotalPath(const Form &f, const QString &orgId, int gameId) {
    return path(QStringList{orgId, QString::number(gameId), {}, {}, {}} + tail(f));
}

QString staffRowPath(const Form &f, const QString &orgId, int gameId, const QString &category) {
    QStringList items = QStringList{orgId, QString::number(gameId), category, {}, {}} + tail(f);
    // A staff form sends "2" in place of its form code, for the short and the full form alike;
    // other modes keep the code from tail().
    if (f.mode == Mode::Staff)
        items.last() = QStringLiteral("2");
    return path(items);
}

// Captions and specs are parallel lists split by ';', so each caption added needs one spec. An
// athletes form with two middle captions has 1 + 2 + 6 = 9 columns.
Columns columns(Mode mode, const QStringList &middleCaptions, Flavour flavour) {
    Columns c;
    c.captions = QStringLiteral("项目");
    c.specs = mode == Mode::Judges && flavour == Flavour::Docsmith ? QStringLiteral("60C")
                                                                   : QStringLiteral("100C");
    for (const QString &caption : middleCaptions) {
        c.captions += QLatin1Char(';') + caption;
        c.specs += QStringLiteral(";60C");
    }
    switch (mode) {
    case Mode::Athletes:
        c.captions += QStringLiteral(";参赛队数;运动员总数;增加名额;领队;教练;其他");
        c.specs += QStringLiteral(";60C;80C;60C;60C;60C;60C");
        break;
    case Mode::Staff:
        c.captions += QStringLiteral(";单项总人数");
        c.specs += QStringLiteral(";80C");
        break;
    case Mode::Judges:
        c.captions += QStringLiteral(";总人数");
        c.specs += QStringLiteral(";60C");
        break;
    }
    return c;
}

// Counts only the middle columns: up to 4 give 12, 5 to 9 give 13, and 10 or more give 18.
int textStyle(int columnKeys) {
    if (columnKeys < 5)
        return 12;
    return columnKeys < 10 ? 13 : 18;
}

// A missing member becomes a space rather than an empty string. Going through QVariant lets
// numbers as well as strings become text. Unless asIs is set, each '|' breaks the line, so "5|3|2"
// fills three lines of one cell.
QString cell(const QJsonObject &answer, const QString &member, bool asIs) {
    if (!answer.contains(member))
        return QStringLiteral(" ");
    const QString value = answer.value(member).toVariant().toString();
    return asIs ? value : QString(value).replace(QLatin1Char('|'), QLatin1Char('\n'));
}

QStringList sportRowCells(Mode mode, const QJsonObject &answer, const QStringList &columnKeys) {
    QStringList cells{cell(answer, QStringLiteral("项目"), true)};
    cells << middle(answer, columnKeys);
    // The six cells follow the six trailing captions of the athletes layout; the one under "增加名额"
    // is read from the member "自费总数". Staff and judges forms both end with the single "总人数" cell.
    if (mode == Mode::Athletes)
        cells << cell(answer, QStringLiteral("参赛队数"), true)
              << cell(answer, QStringLiteral("运动员总数"))
              << cell(answer, QStringLiteral("自费总数")) << cell(answer, QStringLiteral("领队"))
              << cell(answer, QStringLiteral("教练")) << cell(answer, QStringLiteral("其他人员"));
    else
        cells << cell(answer, QStringLiteral("总人数"));
    return cells;
}

QString judgeTotalLabel(Flavour flavour) {
    return flavour == Flavour::Docsmith ? QStringLiteral("推荐指派总计")
                                        : QStringLiteral("指派裁判总计");
}

QString athleteTotalLabel() {
    return QStringLiteral("运动员总计");
}

QStringList judgeTotalCells(const QJsonObject &answer, const QStringList &columnKeys,
                            Flavour flavour) {
    return QStringList{judgeTotalLabel(flavour)} + middle(answer, columnKeys) +
           QStringList{cell(answer, QStringLiteral("总人数"))};
}

// Stops after the third of the six trailing columns, so the row is three cells shorter than an
// athletes sport row.
QStringList athleteTotalCells(const QJsonObject &answer, const QStringList &columnKeys) {
    return QStringList{athleteTotalLabel()} + middle(answer, columnKeys) +
           QStringList{cell(answer, QStringLiteral("参赛队数"), true),
                       cell(answer, QStringLiteral("运动员总数")),
                       cell(answer, QStringLiteral("自费总数"))};
}

// staffIndex must be a valid index into kStaffRows, as it is used without a check. The row's label
// fills the first cell, and its category names the answer member that holds the value.
QStringList staffRowCells(Mode mode, int staffIndex, const QJsonObject &answer,
                          const QStringList &columnKeys) {
    const StaffRow &row = kStaffRows[staffIndex];
    QStringList cells = QStringList{QString::fromUtf8(row.label)} + middle(answer, columnKeys);
    const QString value = cell(answer, QString::fromUtf8(row.category));
    if (mode == Mode::Staff)
        return cells << value;
    // The athlete form's six summary columns: the value under "领队", "教练" or "其他".
    const int column = staffIndex == 1 ? 3 : staffIndex == 2 ? 4 : 5;
    // Fills all six trailing cells so that the value lands in its own column: index 1 gives three
    // spaces, the value, then two spaces.
    for (int c = 0; c < 6; ++c)
        cells << (c == column ? value : QStringLiteral(" "));
    return cells;
}

// Only the Paperline judges heading distinguishes short from full; the other judges heading
// ignores shortForm. The closed mark, when set, comes last.
QString heading(const Form &f, const QString &gameName, Flavour flavour) {
    const QString closed = f.closed ? QStringLiteral("【已截止报名项目】") : QString();
    if (f.mode == Mode::Judges && flavour == Flavour::Paperline)
        return gameName + QStringLiteral("裁判员指派") +
               (f.shortForm ? QStringLiteral("统计汇总简表") : QStringLiteral("统计汇总表")) +
               closed;
    if (f.mode == Mode::Judges)
        return gameName + QStringLiteral("裁判员推荐及指派统计汇总表") + closed;
    return gameName + (f.mode == Mode::Staff ? QStringLiteral("工作人员") : QString()) +
           (f.shortForm ? QStringLiteral("参赛报名统计汇总简表")
                        : QStringLiteral("参赛报名统计汇总表")) +
           closed;
}

// Judges forms return before the table lookup, so their title equals the heading. For the others
// the tag chosen by the selector follows the closed mark.
QString printTitle(const Form &f, const QString &gameName, Flavour flavour) {
    if (f.mode == Mode::Judges)
        return heading(f, gameName, flavour);
    return heading(f, gameName, flavour) +
           QString::fromUtf8(GameReport::entrySourceTables(f.selector).printTitleTag);
}

// The three figures in a cell mean different things per mode, and for judges per flavour too, so
// the text must match the form shown. Any mode other than Judges and Staff gets the athletes text.
QString legend(Mode mode, Flavour flavour) {
    switch (mode) {
    case Mode::Judges:
        // The print library counts the judges it assigned by gender.
        if (flavour == Flavour::Paperline)
            return QStringLiteral("\r说明：每个方框中的并列的三个数字分别代表男女总人数、男子人数、"
                                  "女子人数\r");
        return QStringLiteral(
            "\r说明：每个方框中的并列的三个数字分别代表已确认指派人数、单位推荐人数、"
            "协会推荐人数\r");
    case Mode::Staff:
        return QStringLiteral("\r说明：单项行每个方框中的并列的三个数字分别代表领队人数、教练人数、"
                              "其他工作人员数，括号内数字为对应类别的女性人数\r");
    default:
        return QStringLiteral("\r说明：每个方框中的并列的三个数字分别代表男女总人数、男子人数、"
                              "女子人数，括号内数字为增加名额人数\r");
    }
}

// Every combination but Paperline judges gets an empty string, meaning no legend text.
QString briefLegend(Mode mode, Flavour flavour) {
    if (mode == Mode::Judges && flavour == Flavour::Paperline)
        return QStringLiteral("\r说明：圆括号内数量为女子人数\r");
    return {};
}

} // namespace EntrySummary
