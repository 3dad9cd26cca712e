/*
 * Supplies the rules of the entry form: which columns the table has, what stands in name and event
 * cells, the staff and joint-team lines, titles, and whose entries an operator may see. The
 * functions return values and keep no state between calls. A table's columns come from
 * baseLayout() with the text of extraColumns() appended, and an event cell from eventCell(), which
 * runs the rule for the event type first and adds marks afterwards. Several functions branch on
 * the flavour, since the print library words some cells and limits its operators differently.
 */
#include "EntryForm.h"

#include <array>

namespace EntryForm {

namespace {

// The first three fields are the key baseLayout() looks for, the last two its result. Captions and
// specs must hold the same number of pieces separated by semicolons. The \r inside a caption
// breaks its line and does not separate columns.
struct BaseLayoutRow {
    bool byGroupId;
    GameNeed need;
    bool delegationColumn;
    const char *captions;
    const char *specs;
};

// clang-format off
constexpr std::array<BaseLayoutRow, 12> kBaseLayouts{{
    {false, GameNeed::School, false, "姓名;就读学校;年龄组别;参赛\r年龄", "60C;140C;72C;60C"},
    {false, GameNeed::School, true, "队伍;姓名;就读学校;年龄组别;参赛\r年龄", "60C;60C;120C;72C;40C"},
    {false, GameNeed::County, false, "姓名;注册号;年龄组别;参赛\r年龄;所属\r县区", "60C;100C;72C;60C;60C"},
    {false, GameNeed::County, true, "队伍;姓名;注册号;年龄组别;参赛\r年龄;所属\r县区", "60C;60C;90C;72C;40C;50C"},
    {false, GameNeed::Neither, false, "姓名;注册号;年龄组别;参赛\r年龄", "60C;120C;72C;60C"},
    {false, GameNeed::Neither, true, "队伍;姓名;注册号;年龄组别;参赛\r年龄", "60C;60C;110C;72C;40C"},
    {true, GameNeed::School, false, "姓名;就读学校;性别;参赛\r年龄", "60C;140C;40C;60C"},
    {true, GameNeed::School, true, "队伍;姓名;就读学校;性别;参赛\r年龄", "72C;60C;116C;40C;40C"},
    {true, GameNeed::County, false, "姓名;注册号;性别;参赛\r年龄;所属\r县区", "60C;100C;40C;60C;60C"},
    {true, GameNeed::County, true, "队伍;姓名;注册号;性别;参赛\r年龄;所属\r县区", "72C;60C;90C;40C;40C;50C"},
    {true, GameNeed::Neither, false, "姓名;注册号;性别;参赛\r年龄", "60C;120C;40C;60C"},
    {true, GameNeed::Neither, true, "队伍;姓名;注册号;性别;参赛\r年龄", "72C;60C;106C;40C;40C"},
}};
// clang-format on

const QString kJointName = QStringLiteral("(R)");

// Takes its text by value because remove() edits in place; the caller's string stays as it was.
QString without(QString text, const QString &what) {
    return text.remove(what);
}

// The cell of a joint entry, whatever the event type that has one.
QString jointCell(const EventCellInput &in) {
    // A reserve shows the entry name with "(R)" and no result, even when results are wanted.
    if (in.reserve)
        return in.entryName + kJointName;
    return in.needResult ? in.resultText + in.entryName : in.entryName;
}

// Within a type the checks run from special to general: joint entry, mixed group, a single entry
// per delegation, several entries. For type 4 with two entries allowed, entry name "2队" and no
// result this gives "(2)", or "(替补2)" for a reserve. An empty return is allowed; eventCell() fills
// it.
QString ruleCell(const EventCellInput &in, Flavour flavour) {
    // Left open on purpose: the users add the pair or team name and the closing bracket.
    const QString reserve = QStringLiteral("(替补");
    const QString pair = without(in.entryName, QStringLiteral("对"));
    const QString team = without(in.entryName, QStringLiteral("队"));
    const QString groupPrefix = QLatin1Char('[') + in.groupName1.trimmed() + QLatin1Char(']');
    switch (in.eventTypeNo) {
    case 2:
        if (in.joint)
            return jointCell(in);
        // With one pair per delegation there is nothing to tell apart, so a regular member gets an
        // empty text, which becomes "√" in eventCell() unless a mark is added.
        if (in.entriesLimited == 1)
            return in.reserve ? QStringLiteral("(替补)") : QString();
        return in.reserve ? reserve + pair + QLatin1Char(')')
                          : QLatin1Char('(') + pair + QLatin1Char(')');
    case 3:
    case 4:
    case 5: {
        if (in.joint)
            return jointCell(in);
        const QString bracketed = QLatin1Char('(') + team + QLatin1Char(')');
        if (in.genderX) {
            // The print library names the mixed group alone: no team name after it.
            if (flavour == Flavour::Paperline)
                return groupPrefix + (in.reserve ? QStringLiteral("(替补)") : in.resultText);
            if (in.reserve)
                return groupPrefix + reserve + team + QLatin1Char(')');
            return groupPrefix + bracketed + in.resultText;
        }
        // A single team needs no name; its result stands alone.
        if (in.entriesLimited == 1)
            return in.reserve ? QStringLiteral("(替补)") : in.resultText;
        if (in.reserve)
            return reserve + team + QLatin1Char(')');
        return in.resultText.isEmpty() ? bracketed : in.resultText + bracketed;
    }
    // Like the team types above, except that the mixed group's prefix is never followed by a team
    // name.
    case 8:
        if (in.joint)
            return jointCell(in);
        if (in.genderX)
            return groupPrefix + (in.reserve ? QStringLiteral("(替补)") : in.resultText);
        return in.reserve ? QStringLiteral("(替补)") : in.resultText;
    default:
        return in.resultText;
    }
}

// The entry's quota status first, then the athlete's. The print library reads the self-paid (※)
// and placed-without-quota (□) marks from the athlete's status instead of the entry's.
QString quotaMark(int isNonQuota, int isNonQuotab, Flavour flavour) {
    struct Mark {
        bool athletes; // the athlete's status, else the entry's
        int status;
        const char *mark;
    };
    // Used as the first field of three table rows, so one table serves both flavours: true reads
    // the athlete's status, false the entry's.
    const bool paperline = flavour == Flavour::Paperline;
    const Mark marks[] = {{false, 4, "△"},     {false, 5, "◇"},     {false, 19, "(测)"},
                          {paperline, 2, "※"}, {paperline, 7, "※"}, {paperline, 6, "□"},
                          {true, 1, "★"},      {true, 3, "★"},      {true, 10, "Θ"}};
    // The first match ends the search, so the order of the table is the priority. An entry status
    // 4 with an athlete status 1 gives "△", and the "★" is not shown.
    for (const Mark &m : marks)
        if ((m.athletes ? isNonQuotab : isNonQuota) == m.status)
            return QString::fromUtf8(m.mark);
    return {};
}

} // namespace

// The three arguments together pick one row. A combination that is not in the table gives empty
// columns, so a new kind of need requires four rows: with and without group id, each with and
// without the delegation column.
Columns baseLayout(bool byGroupId, GameNeed need, bool delegationColumn, Flavour flavour) {
    for (const BaseLayoutRow &row : kBaseLayouts)
        if (row.byGroupId == byGroupId && row.need == need &&
            row.delegationColumn == delegationColumn) {
            Columns c{QString::fromUtf8(row.captions), QString::fromUtf8(row.specs)};
            // The print library heads the delegation column "单位".
            if (flavour == Flavour::Paperline)
                c.captions.replace(QStringLiteral("队伍"), QStringLiteral("单位"));
            return c;
        }
    return {};
}

// Each piece starts with a semicolon so that it can be appended to the result of baseLayout(). The
// order of the calls is the order of the columns, and whatever fills the table's rows has to
// follow it.
Columns extraColumns(const SportFlags &f, int gameType, Flavour) {
    Columns c;
    // Extends captions and specs together. A call must pass the same number of pieces in both, as
    // the height and weight call does with two each.
    auto add = [&c](bool on, const char *caption, const char *spec) {
        if (!on)
            return;
        c.captions += QString::fromUtf8(caption);
        c.specs += QString::fromUtf8(spec);
    };
    add(f.bib, ";比赛号", ";32C");
    add(f.weightAgain, ";身高;体重", ";40C;40C");
    add(f.schoolGrade, ";学籍年级", ";86C");
    add(f.shirtNo, ";球衣号", ";40C");
    // The shirt number takes precedence: a sport with both flags gets no ball cap column.
    add(f.ballCapNo && !f.shirtNo, ";球帽号", ";40C");
    add(f.leftRight, ";使用\r手臂", ";40C");
    add(f.grip, ";握拍\r方式", ";40C");
    add(f.position, gameType > 40 ? ";申报考点" : ";场上位置", ";60C");
    add(f.hitNo, ";击球\r顺序", ";40C");
    add(f.goalKeeper, ";守门员", ";40C");
    return c;
}

// Two events give 12, five give 13 and six give 18.
int tableTextStyle(int eventCount) {
    if (eventCount < 3)
        return 12;
    return eventCount < 6 ? 13 : 18;
}

int lineTextStyle(int eventCount) {
    return eventCount < 6 ? 11 : 12;
}

// The non-local mark comes first, then at most one score mark, at most one first-class mark and
// the fetch-in mark. A non-local athlete with score type 7 and isFirstClass 3 gets "*&◎".
// Delegation ids count just when the score type is not 2, 6 or 7.
QString nameMarks(const NameMarkInput &in) {
    QString marks;
    if (in.nonLocal)
        marks += QLatin1Char('*');
    if (in.scoreType == 2 || in.scoreType == 6)
        marks += QLatin1Char('#');
    else if (in.scoreType == 7)
        marks += QLatin1Char('&');
    else if (!in.agreementDelegationId.trimmed().isEmpty() ||
             !in.doubleDelegationId.trimmed().isEmpty())
        marks += QStringLiteral("⊙");
    if (in.isFirstClass == 3)
        marks += QStringLiteral("◎");
    else if (in.isFirstClass > 0)
        marks += QStringLiteral("☆");
    if (in.fetchin)
        marks += QStringLiteral("Θ");
    return marks;
}

// Results after the first take a line of their own, and blank ones are skipped: "10.5", "" and
// "11.2" give two lines.
QString resultText(bool needResult, const QStringList &results) {
    if (!needResult || results.isEmpty())
        return {};
    QString text = results.first().trimmed();
    for (qsizetype i = 1; i < results.size(); ++i) {
        const QString r = results.at(i).trimmed();
        if (!r.isEmpty())
            text += QLatin1Char('\r') + r;
    }
    return text;
}

// The order of the steps decides the text. The tick is set after the team and quota marks, so it
// appears just where the cell would stay blank, and before the rank, so a cell with nothing but
// rank 3 reads "√[P3]".
QString eventCell(const EventCellInput &in, Flavour flavour) {
    QString cell = ruleCell(in, flavour);
    // The tick before the team note separates it from a result; without one the note stands alone.
    if (in.teamMember)
        cell += (in.needResult && !in.result.trimmed().isEmpty()) ? QStringLiteral("√(+团体)")
                                                                  : QStringLiteral("(+团体)");
    cell += quotaMark(in.isNonQuota, in.isNonQuotab, flavour);
    if (cell.trimmed().isEmpty())
        cell = QStringLiteral("√");
    if (in.needRank && !in.rankNo.trimmed().isEmpty())
        cell += QStringLiteral("[P") + in.rankNo.trimmed() + QLatin1Char(']');
    return cell;
}

// The "※" entry is left out when there is no label for it. The closing \r ends the line for
// whatever follows.
QString legend(const QString &nonLocalLabel, const QString &selfPaidLabel, Flavour) {
    return QStringLiteral("【备注：*:") + nonLocalLabel +
           QStringLiteral(",☆优秀队,#示范基地,◎解放军双计,Θ港澳籍,★不占名额,□获名次不占名额,") +
           (selfPaidLabel.isEmpty() ? QString()
                                    : QStringLiteral("※") + selfPaidLabel + QLatin1Char(',')) +
           QStringLiteral("△特别名额, ◇候补,(R)替补队员,(T)参加团体】\r");
}

namespace {

bool woman(const QString &gender) {
    const QString g = gender.trimmed();
    return g == QStringLiteral("F") || g == QStringLiteral("女");
}

// The lines of a delegation's staff: the delegation (when shown) opens a line, each kind of staff
// a group after two tabs, names within a group separated by one.
template <typename Label, typename Suffix>
QString staffText(const QList<StaffRow> &rows, bool delegationShown, int (*kind)(const StaffRow &),
                  Label label, Suffix suffix) {
    // Rows must be sorted by delegation and then by kind, because a group ends as soon as either
    // changes; unsorted rows would repeat labels. Delegation A with two coaches x and y gives A,
    // two tabs, the label with x, one tab, y.
    QString text;
    QString previousDelegation = QStringLiteral("XX");
    int previousKind = -1;
    int counter = 0;
    bool kindOpen = false;
    for (const StaffRow &row : rows) {
        const QString delegation = row.delegation.trimmed();
        if (delegation != previousDelegation) {
            previousDelegation = delegation;
            // The break goes between delegations, so the text does not begin with an empty line.
            if (!text.isEmpty())
                text += QLatin1Char('\r');
            if (delegationShown)
                text += delegation;
            // Forces a label for the new delegation even if its first kind equals the last one of
            // the delegation before.
            kindOpen = false;
        }
        // The label is made from the first row of a group and stands for all its rows, so rows of
        // one kind must call for the same label.
        if (!kindOpen || kind(row) != previousKind) {
            if (!text.isEmpty())
                text += QStringLiteral("\t\t");
            text += label(row);
            previousKind = kind(row);
            kindOpen = true;
            counter = 0;
        }
        if (counter > 0)
            text += QLatin1Char('\t');
        text += row.name.trimmed() + suffix(row);
        ++counter;
    }
    return text;
}

// Groups by the order number, so different staff types with the same number share one label.
int byTypeOrder(const StaffRow &row) {
    return row.typeOrder;
}

int byStaffType(const StaffRow &row) {
    return row.staffType;
}

} // namespace

// The label depends on staffType while the grouping depends on typeOrder. Leaders (1, 5, 6, 11)
// and coaches therefore need different order numbers, or coaches would be printed under the
// leaders' label.
QString unitStaffText(const QList<StaffRow> &rows, bool delegationColumn) {
    return staffText(
        rows, delegationColumn, byTypeOrder,
        [](const StaffRow &row) {
            const int t = row.staffType;
            return (t == 1 || t == 11 || t == 5 || t == 6) ? QStringLiteral("领队:")
                                                           : QStringLiteral("教练:");
        },
        [](const StaffRow &row) {
            // The team tag comes before the gender note, so a woman of type 6 gets "【女队】(女)".
            QString s;
            switch (row.staffType) {
            case 11:
                s = QStringLiteral("【兼教练】");
                break;
            case 5:
            case 7:
                s = QStringLiteral("【男队】");
                break;
            case 6:
            case 8:
                s = QStringLiteral("【女队】");
                break;
            case 10:
                s = QStringLiteral("【男女队】");
                break;
            default:
                break;
            }
            return woman(row.gender) ? s + QStringLiteral("(女)") : s;
        });
}

// Groups by the staff type itself, so two adjacent types that share the default label still print
// it twice. The delegation is shown in any case, and the closing \r is added even without rows.
QString medicalText(const QList<StaffRow> &rows) {
    return staffText(
               rows, true, byStaffType,
               [](const StaffRow &row) {
                   switch (row.staffType) {
                   case 3:
                       return QStringLiteral("医务单位盖章:\t\t医生:");
                   case 4:
                       return QStringLiteral("联系人:");
                   default:
                       return QStringLiteral("工作人员:");
                   }
               },
               [](const StaffRow &row) {
                   QString s = woman(row.gender) ? QStringLiteral("(女)") : QString();
                   // The telephone number is printed for the contact person, type 4, alone.
                   if (row.staffType == 4)
                       s += QStringLiteral("【电话:") + row.telephone.trimmed() +
                            QStringLiteral("】");
                   return s;
               }) +
           QLatin1Char('\r');
}

// Merges neighbouring rows with the same event and entry into one line: event E, entry "1队" and
// delegations A and B give E, 1队 and "A、B", parted by two tabs. Equal rows that are not adjacent
// give separate lines, so the input must be sorted.
QList<Line> jointTeamLines(const QList<JointRow> &rows) {
    QList<Line> lines;
    QString title, entry, delegations;
    // Skips a line that lacks one of its three parts, which also covers the call before the first
    // row has been stored.
    auto flush = [&](int style) {
        if (!title.isEmpty() && !entry.isEmpty() && !delegations.isEmpty())
            lines.append(
                {title + QStringLiteral("\t\t") + entry + QStringLiteral("\t\t") + delegations,
                 style});
    };
    for (const JointRow &row : rows) {
        const QString t = row.eventTitle.trimmed();
        const QString e = row.entryName.trimmed();
        if (t != title || e != entry) {
            // The finished line has to be written before its parts are overwritten with those of
            // the new one.
            flush(12);
            title = t;
            entry = e;
            delegations = row.delegation.trimmed();
        } else {
            if (!delegations.isEmpty())
                delegations += QStringLiteral("、");
            delegations += row.delegation.trimmed();
        }
    }
    // The loop writes a line when the next one begins, so the last is still waiting here. It gets
    // style 11, the lines before it 12.
    flush(11);
    return lines;
}

// Takes codes in either letter case; a text that is no code gives an empty word. The word for
// mixed comes from the caller because title and heading use different ones.
QString genderWord(const QString &gender, const QString &mixed) {
    const QString g = gender.trimmed().toUpper();
    if (g == QStringLiteral("M"))
        return QStringLiteral("男子");
    if (g == QStringLiteral("F"))
        return QStringLiteral("女子");
    if (g == QStringLiteral("X"))
        return mixed;
    return {};
}

// A given group name wins. Otherwise the gender word and the group's own name are used, if a group
// id is set and the sport has more than one gender: gender M and own name "甲组" give
// game_sport_unit_男子甲组报名表. An appended form leaves the group part out.
QString printTitle(const TitleInput &in) {
    const GameReport::EntrySourceTables &tables = GameReport::entrySourceTables(in.selector);
    QString title = in.gameName.trimmed() + QLatin1Char('_') + in.sportName.trimmed() +
                    QLatin1Char('_') + in.unit.trimmed();
    if (!in.append) {
        title += QLatin1Char('_');
        if (!in.groupName.trimmed().isEmpty())
            title += in.groupName.trimmed();
        else if (in.genderCount > 1 && !in.groupId.isEmpty())
            title +=
                genderWord(in.groupGender, QStringLiteral("男女混合")) + in.groupOwnName.trimmed();
    }
    return title + QStringLiteral("报名表") + QString::fromUtf8(tables.printTitleTag);
}

QString heading(const TitleInput &in) {
    const GameReport::EntrySourceTables &tables = GameReport::entrySourceTables(in.selector);
    QString text = in.gameName.trimmed() + QStringLiteral("报名表\r");
    if (!in.unit.trimmed().isEmpty())
        text += in.unit.trimmed() + QLatin1Char(' ');
    text += in.sportName.trimmed() + QStringLiteral("  ");
    if (!in.groupName.trimmed().isEmpty())
        text += in.groupName.trimmed();
    else if (!in.groupId.isEmpty() && !in.groupOwnName.trimmed().isEmpty())
        text +=
            (in.genderCount > 1 ? genderWord(in.groupGender, QStringLiteral("混合")) : QString()) +
            in.groupOwnName.trimmed();
    return text + QString::fromUtf8(tables.headingTag);
}

// Compares whole names after trimming, so a longer or shorter form of a listed sport does not
// match.
bool printsByGroupName(const QString &sportEnroll) {
    static const QStringList kSports = {
        QStringLiteral("田径"), QStringLiteral("游泳"),     QStringLiteral("蹦床"),
        QStringLiteral("帆板"), QStringLiteral("帆船"),     QStringLiteral("高尔夫球"),
        QStringLiteral("击剑"), QStringLiteral("激流回旋"), QStringLiteral("皮划艇"),
        QStringLiteral("赛艇"), QStringLiteral("乒乓球"),   QStringLiteral("羽毛球"),
        QStringLiteral("网球"), QStringLiteral("射箭"),     QStringLiteral("体操"),
        QStringLiteral("跳水"), QStringLiteral("自行车")};
    return kSports.contains(sportEnroll.trimmed());
}

// Translates a case into the arguments of one form call: the selection, the notice and three
// switches. The combined cases pass no selection.
FormCall driverCall(DriverCase c, const QString &key, const QString &notice, bool written) {
    switch (c) {
    case DriverCase::Combined:
        return {QString(), notice, false, false, true};
    case DriverCase::FewAthletes:
        return {QString(), notice, false, true, true};
    case DriverCase::PerGroupId:
    case DriverCase::PerGroupName: {
        // The leading "|" marks the key as a group name; without it the key is a group id.
        const QString selection = c == DriverCase::PerGroupName ? QLatin1Char('|') + key : key;
        // Once a form has been written, the notice is dropped and the first switch turns on, so a
        // series of forms carries the notice just while written is false.
        return written ? FormCall{selection, QString(), true, true, false}
                       : FormCall{selection, notice, false, true, false};
    }
    }
    // Reached just for a value outside the named cases.
    return {};
}

} // namespace EntryForm

#include "Rveframe.h"

namespace EntryForm {

// Returns the unit, whether the form is restricted to it, and the declaring unit. An empty result
// means no restriction. Selectors 8 and 9, the results copies, are not restricted in either
// flavour.
FormScope formScope(const GameReport::OperatorRow &op, int gameClass, int entrySourceType,
                    int selector, Flavour flavour) {
    const int kind = op.staffType;
    const bool resultsSource = selector == 8 || selector == 9;
    if (flavour == Flavour::Paperline) {
        // Every operator with a unit sees that unit alone (a sports school its school's name),
        // except on the results copies and for management, judges and parents.
        const QString unit =
            kind == 30 && entrySourceType > 0 && !op.schoolName.isEmpty() ? op.schoolName : op.unit;
        if (resultsSource || kind == 22 || kind == 27 || kind == 29 || unit.isEmpty())
            return {};
        return {unit, true, {}};
    }
    const bool unitKind = kind == 20 || kind == 34 || kind == 24;
    // A school limits the form when all three hold: kind 30, a positive entry source type and a
    // school name.
    const bool schoolUnit = kind == 30 && entrySourceType > 0 && !op.schoolName.isEmpty();
    // In game class 1 kind 34 is held to its declaring unit, which is returned as the unit itself.
    // In the other classes the same kind is held to op.unit, and the declaring unit travels beside
    // it.
    if (gameClass == 1) {
        if (resultsSource)
            return {};
        if (kind == 34)
            return {op.unitDeclare, true, {}};
        if (kind == 24)
            return {op.unit, true, {}};
        if (schoolUnit)
            return {op.schoolName, true, {}};
        return {};
    }
    FormScope s;
    // Set before the return for the results copies, so these still carry the declaring unit
    // although they are not restricted.
    if (unitKind)
        s.declaringUnit = op.unitDeclare;
    if (resultsSource)
        return s;
    if (unitKind) {
        s.unit = op.unit;
        s.restricted = true;
    } else if (schoolUnit) {
        s.unit = op.schoolName;
        s.restricted = true;
    }
    return s;
}

// The first test is needed because an empty text differs from "0" and would otherwise count as
// set. The value is trimmed, so " 0 " is unset.
bool rowFlag(const QJsonArray *rows, int row, const QString &field) {
    return TRVE_Frame::HasRowText(rows, row, field) &&
           TRVE_Frame::GetRowText(rows, row, field).trimmed() != QStringLiteral("0");
}

} // namespace EntryForm
