// The print library's game reports against the report library's: every place where the shared
// builders switch on the window's flavour, as a row with both outcomes, and the documents the
// print library's entry forms and entry summaries make.
#include "EntryForm.h"
#include "EntrySummary.h"
#include "GameReportFrame.h"
#include "GeneratorKit.h"
#include "ResultsBulletin.h"

#include "Paperline.h"
#include "PaperlineLibrary.h"
#include "Report_form_vcl.h"
#include "Rveframe.h"

#include "../report/generators/GeneratorTestKit.h"

#include <QApplication>

#include <functional>

using namespace gentest;
using GameReport::Flavour;

namespace {

// Each table below is run over both entries. The choices in this file are two-way, Docsmith or
// else Paperline, so a further flavour would silently be compared with the print library's column.
const Flavour kFlavours[] = {Flavour::Docsmith, Flavour::Paperline};

const char *name(Flavour f) {
    return f == Flavour::Docsmith ? "report library" : "print library";
}

// A rule's outcome in each library; a rule that throws reads as "error".
struct RuleRow {
    const char *what;
    // Called once for each flavour, so it must depend on its argument alone and keep nothing
    // between calls.
    std::function<QString(Flavour)> outcome;
    const char *docsmith, *paperline;
};

// Turns an exception into text so that throwing can stand in a table column like any other
// outcome. A rule must be wrapped in it to be covered: the number row does so, while an exception
// from another row fails the whole test.
QString caught(const std::function<QString()> &rule) {
    try {
        return rule();
    } catch (const std::exception &) {
        return QStringLiteral("error");
    }
}

// An entry of type 4 with mixed gender that has a result at hand. Seen in the table, a reserve
// shows no result in either library, while the regular team shows 3:45 in both and the team's
// number 一, taken from the entry name 一队, in the report library alone.
EntryForm::EventCellInput mixedTeam(bool reserve) {
    EntryForm::EventCellInput in;
    in.eventTypeNo = 4;
    in.genderX = true;
    in.reserve = reserve;
    in.entryName = QStringLiteral("一队");
    in.groupName1 = QStringLiteral("混合甲组");
    in.needResult = true;
    in.resultText = QStringLiteral("3:45");
    return in;
}

// The entry's status goes into isNonQuota and the athlete's into isNonQuotab; the two are easily
// swapped. The entry's status comes first when both are set: 4 with 1 gives △ in both libraries.
EntryForm::EventCellInput quota(int entry, int athlete) {
    EntryForm::EventCellInput in;
    in.eventTypeNo = 1;
    in.isNonQuota = entry;
    in.isNonQuotab = athlete;
    return in;
}

// The dash stands for an operator who sees everything. It is kept apart from a restriction to an
// empty unit, which would read as an empty string.
QString scope(const GameReport::OperatorRow &op, int selector, Flavour f) {
    const EntryForm::FormScope s = EntryForm::formScope(op, 2, 1, selector, f);
    return s.restricted ? s.unit : QStringLiteral("-");
}

// The school is left empty unless given. With kind 30 and both values set, the school and not the
// unit limits the form, as the sports school row shows.
GameReport::OperatorRow op(int kind, const char *unit, const char *school = "") {
    GameReport::OperatorRow row;
    row.staffType = kind;
    row.unit = QString::fromUtf8(unit);
    row.schoolName = QString::fromUtf8(school);
    return row;
}

TEST(PrintFlavour, TheRulesOfTheSharedBuildersDifferWhereTheFlavourSays) {
    using namespace EntrySummary;
    // Both flags set give the closed and brief form of the judge summary. Two rows capture it by
    // reference, so it has to be declared before the table and live as long as it.
    const Form judgesBrief = formOf(27, true, true);
    // The two strings after each rule are the report library's outcome and then the print
    // library's. Rows with equal strings are deliberate: they hold down the cases in which the
    // flavour must make no difference, such as the judge with a unit.
    const RuleRow table[] = {
        {"delegation column caption",
         [](Flavour f) {
             // A break inside a caption is a carriage return at this stage; in the dumped
             // documents further down the same break reads as a newline.
             return EntryForm::baseLayout(true, EntryForm::GameNeed::Neither, true, f).captions;
         },
         "队伍;姓名;注册号;性别;参赛\r年龄", "单位;姓名;注册号;性别;参赛\r年龄"},
        {"mixed team, reserve", [](Flavour f) { return EntryForm::eventCell(mixedTeam(true), f); },
         "[混合甲组](替补一)", "[混合甲组](替补)"},
        {"mixed team, with results",
         [](Flavour f) { return EntryForm::eventCell(mixedTeam(false), f); }, "[混合甲组](一)3:45",
         "[混合甲组]3:45"},
        {"entry's status 2", [](Flavour f) { return EntryForm::eventCell(quota(2, 0), f); }, "※",
         "√"},
        {"athlete's status 7", [](Flavour f) { return EntryForm::eventCell(quota(0, 7), f); }, "√",
         "※"},
        {"athlete's status 6", [](Flavour f) { return EntryForm::eventCell(quota(0, 6), f); }, "√",
         "□"},
        {"entry's status 4 before the athlete's",
         [](Flavour f) { return EntryForm::eventCell(quota(4, 1), f); }, "△", "△"},
        {"operator of another kind with a unit",
         [](Flavour f) { return scope(op(25, "一区"), 0, f); }, "-", "一区"},
        {"competing unit", [](Flavour f) { return scope(op(24, "一区"), 0, f); }, "一区", "一区"},
        {"competing unit on the VRS copies", [](Flavour f) { return scope(op(24, "一区"), 8, f); },
         "-", "-"},
        {"judge with a unit", [](Flavour f) { return scope(op(27, "一区"), 0, f); }, "-", "-"},
        {"sports school", [](Flavour f) { return scope(op(30, "一区", "实验小学"), 0, f); },
         "实验小学", "实验小学"},
        {"judge summary, first column",
         [](Flavour f) { return columns(Mode::Judges, {QStringLiteral("国家级")}, f).specs; },
         "60C;60C;60C", "100C;60C;60C"},
        {"judge summary, total row path",
         [&](Flavour f) { return judgeTotalPath(judgesBrief, QStringLiteral("1001"), 7, f); },
         "1001/7/XXXX///0/1/2/2", "1001/7////0/1/2/2"},
        {"judge summary, total row label",
         [](Flavour f) { return judgeTotalCells({}, {}, f).first(); }, "推荐指派总计",
         "指派裁判总计"},
        {"judge summary, brief closed title",
         [&](Flavour f) { return printTitle(judgesBrief, QStringLiteral("省运会"), f); },
         "省运会裁判员推荐及指派统计汇总表【已截止报名项目】",
         "省运会裁判员指派统计汇总简表【已截止报名项目】"},
        {"judge summary, full title",
         [](Flavour f) { return heading(formOf(27, false, false), QStringLiteral("省运会"), f); },
         "省运会裁判员推荐及指派统计汇总表", "省运会裁判员指派统计汇总表"},
        {"judge summary, full legend", [](Flavour f) { return legend(Mode::Judges, f); },
         "\r说明：每个方框中的并列的三个数字分别代表已确认指派人数、单位推荐人数、协会推荐人数\r",
         "\r说明：每个方框中的并列的三个数字分别代表男女总人数、男子人数、女子人数\r"},
        {"judge summary, brief legend", [](Flavour f) { return briefLegend(Mode::Judges, f); }, "",
         "\r说明：圆括号内数量为女子人数\r"},
        {"staff summary, brief legend", [](Flavour f) { return briefLegend(Mode::Staff, f); }, "",
         ""},
        {"bulletin kind 10", [](Flavour f) { return ResultsBulletin::kindTitle(10, f); },
         "名次公告", ""},
        {"bulletin kind 9", [](Flavour f) { return ResultsBulletin::kindTitle(9, f); }, "名次公告",
         "名次公告"},
        {"a number that is none",
         [](Flavour f) {
             // 1x begins with a digit but is not a number: the report library throws, the print
             // library reads 0. The staff type 2x in the document table shows what follows from
             // that for a whole form.
             return caught(
                 [f] { return QString::number(GameReport::readNumber(QStringLiteral("1x"), f)); });
         },
         "error", "0"},
    };
    for (const RuleRow &row : table)
        for (const Flavour f : kFlavours)
            EXPECT_EQ(row.outcome(f),
                      QString::fromUtf8(f == Flavour::Docsmith ? row.docsmith : row.paperline))
                << row.what << " (" << name(f) << ")";
}

} // namespace

namespace {

// Answers are registered under these field lists, so a list must stay the same text as the one the
// builder sends, including the StaffType that stands twice.
const QString kOperatorFields =
    QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit;SchoolName;UnitDeclare");
const QString kGameFields = QStringLiteral(
    "GameName;EntrySourceType;GameType;NonLocal_Title;GameClass;GameUnit;NeedSchoolGrade;"
    "NeedCountyScore");
// Used in three ways: as the key of the athlete answer, as the key by which statementFor finds the
// athlete query, and as the column order of the rows that athleteRows builds.
const QString kAthleteFieldList = QStringLiteral(
    "AthleteID;IsReserved;IsTeamMember;IsNonQuota;IsGenderX;fZJZCH;Name;Gender;DelegationName;"
    "EnrollID;Bone;SchoolGrade;School;IsNonQuotab;Unit2;EntryIsNonQuota;IsCrossDelegation;Height;"
    "Weight;IsNonLocal;IsFirstClass;ScoreType;Result;RankNo;EntryName;EntryID;EntryNo;EventID;"
    "EventName;EventTypeNo;EntriesLimited;IsFetchin;AgreementDelegationID;DoubleDelegationID;"
    "ShirtNo;Position;LeftRight;HandleType;HitNo;BibID;IsGoalKeeper;ResultTitle;Result2;"
    "ResultTitle2;Result3;ResultTitle3;Result4;ResultTitle4;Result5;ResultTitle5;GroupID;"
    "GroupName;GroupName1");
const QString kJointFields = QStringLiteral("DelegationName;EventID;EntryName;EventTitle;EntryID");

// One report window of a flavour whose server clients answer a game of two groups (甲组 for men,
// 乙组 for women) with the events 100米 and 跳远.
class Bench {
public:
    // The window has a flavour enumeration of its own, so the shared builders' value is translated
    // before the window is made. The answers are registered afterwards, because they live in
    // clients handed to that window.
    explicit Bench(Flavour flavour, const QString &staffId = QStringLiteral("S1")) {
        window = std::make_unique<TReportForm>(nullptr, flavour == Flavour::Paperline
                                                            ? TReportForm::Flavour::Paperline
                                                            : TReportForm::Flavour::Docsmith);
        serve(*window, staffId);
    }

    // The game answered to another window (the print library's own) from now on.
    void serve(TReportForm &w, const QString &staffId = QStringLiteral("S1")) {
        // Gives the window two new clients and fills the first with answers. The pointer is taken
        // before the move, since the unique pointer is null afterwards, and from then on the
        // window's frame owns the client. Called for another window, it redirects server, but
        // form, sheet and document still work on the bench's own window.
        w.myRVE->SetPumpMessages(false);
        auto a = std::make_unique<FieldListClient>();
        auto b = std::make_unique<FieldListClient>();
        server = a.get();
        w.myRVE->SetQueryClients(std::move(a), std::move(b));
        w.myRVE->SetUserIds(QStringLiteral("1001"), QStringLiteral("u1"), staffId);
        operatorKind(QStringLiteral("22"));
        game(QStringLiteral("0"), QStringLiteral("0"));
        // Counting statements are recognised by a piece of their text. The figures describe a
        // small game: three entries, one delegation for the counting query, two genders, two
        // events and no mixed group. A test that registers the same text again replaces the
        // figure.
        count("count(*) as Counts from Entry_Game_Event_Athletes", "3");
        count("count(distinct a.DelegationID)", "1");
        count("count(distinct Gender)", "2");
        count("count(distinct EventName)", "2");
        count("upper(a.Gender)='X'", "0");
        groupRow(QStringLiteral("田径"));
        server->answerFields(QStringLiteral("EventID;EventName"),
                             rows({"EventID", "EventName"}, {{"E1", "100米"}, {"E2", "跳远"}}));
        server->answerFields(kJointFields, QJsonArray());
        server->answerFields(
            QStringLiteral("GameName;SportName;SportEnroll"),
            rows({"GameName", "SportName", "SportEnroll"}, {{"全市运动会", "田径", "田径"}}));
        // One row per athlete and event, not per athlete: 张一 has two rows with the same id, which
        // the combined form merges into one line with a tick under both events.
        athletes({{"A1", "张一", "一区", "G1", "100米"},
                  {"A1", "张一", "一区", "G1", "跳远"},
                  {"A2", "王二", "二区", "G2", "跳远"}});
    }

    // Fills just three columns of the operator's list. No school is given, so kind 30 without a
    // unit is a sports school that has neither.
    void operatorKind(const QString &kind, const QString &unit = QString()) {
        server->answerFields(kOperatorFields,
                             rows({"Name", "StaffType", "Unit"}, {{"操作员", kind, unit}}));
    }
    void game(const QString &needSchool, const QString &entrySource) {
        // The values follow the order of kGameFields, not that of the parameters: the entry source
        // is the second column and the school flag the seventh.
        server->answerFields(
            kGameFields, rows(kGameFields.split(';'),
                              {{"全市运动会", entrySource, "10", "", "2", "", needSchool, "0"}}));
    }
    // The column is called Counts whatever is counted, so the text inside the statement, and not
    // the field list, has to tell the counts apart.
    void count(const char *contained, const char *value) {
        server->answerSql(QString::fromUtf8(contained),
                          rows({"Counts"}, {{QString::fromUtf8(value)}}));
    }
    // There is a single settings row, G1, whichever group is asked about. The argument changes
    // SportEnroll alone; the sport's name stays 田径 in the headings.
    void groupRow(const QString &sportEnroll) {
        server->answerSql(
            QStringLiteral("from Info_Game_Sport_Groups a left outer join Info_Games"),
            rows({"GroupID", "Gender", "GroupName", "GameName", "SportName", "SportEnroll",
                  "NeedRank", "NonQuotaLimited"},
                 {{"G1", "M", "甲组", "全市运动会", "田径", sportEnroll, "1", "1"}}));
    }
    // Athlete rows: id, name, delegation, group id, event; the group 甲组 is the men's.
    void athletes(const QList<QStringList> &values) {
        server->answerFields(kAthleteFieldList, athleteRows(values));
    }
    // Athlete rows of the form whose athlete query holds `contained`.
    void athletesWhere(const QString &contained, const QList<QStringList> &values) {
        // An answer found by statement text goes before the one under the field list. That is how
        // the form of each group gets its own athlete although serve has already registered all of
        // them.
        server->answerSql(contained, athleteRows(values));
    }
    // Expands five short values to a full row of the athlete list; columns not set stay empty.
    // Group G1 makes a man of 男子甲组, any other id a woman of 女子乙组, so the same athlete given with
    // G1 and G2 appears with two genders.
    static QJsonArray athleteRows(const QList<QStringList> &values) {
        const QStringList fields = kAthleteFieldList.split(';');
        QList<QStringList> full;
        for (const QStringList &v : values) {
            QStringList row(fields.size());
            auto set = [&](const char *field, const QString &value) {
                // The name must occur in kAthleteFieldList: for an unknown one indexOf gives -1,
                // which is no valid index into the row.
                row[fields.indexOf(QString::fromLatin1(field))] = value;
            };
            const bool men = v[3] == QStringLiteral("G1");
            set("AthleteID", v[0]);
            set("Name", v[1]);
            set("Gender", men ? QStringLiteral("男") : QStringLiteral("女"));
            set("DelegationName", v[2]);
            set("GroupID", v[3]);
            set("GroupName1", men ? QStringLiteral("男子甲组") : QStringLiteral("女子乙组"));
            set("EventName", v[4]);
            set("EventTypeNo", QStringLiteral("1"));
            set("EnrollID", QStringLiteral("R-") + v[0]);
            set("Bone", QStringLiteral("15"));
            full << row;
        }
        return rows(fields, full);
    }
    // One row per key, in the given order, which is also the order of the forms in the document.
    void groups(const QString &field, const QStringList &keys) {
        QList<QStringList> values;
        for (const QString &k : keys)
            values << QStringList{k};
        server->answerFields(field, rows({field}, values));
    }
    // The statement that ran under a field list; empty when none did.
    QString statementFor(const QString &fields) const {
        // Relies on the client recording field lists and statements side by side, so that one
        // index serves both. The comparison takes the whole list, and of several runs the first is
        // returned.
        const qsizetype i = server->fieldLists.indexOf(fields);
        return i < 0 ? QString() : server->statements.at(i);
    }
    // An empty selection means all groups of the sport. The result is the builder's own answer,
    // which the row without a staff id checks.
    bool form(const QString &selection = QString(), bool unitSections = false) {
        return window->BuildCombinedEntryForm(QStringLiteral("1001"), 7, QStringLiteral("S1"),
                                              selection, QString(), 0, false, unitSections, true);
    }
    void sheet(int mode) {
        window->GameSheet(QStringLiteral("1001"), 7, QStringLiteral("S1"), mode);
    }
    QStringList document() const { return dump(window->myRVE->rve->document()); }
    // The first line of the document holding `text`, or empty.
    QString lineWith(const QString &text) const {
        for (const QString &line : document())
            if (line.contains(text))
                return line;
        return {};
    }

    std::unique_ptr<TReportForm> window;
    // Not owned: it points into the frame of the window served last and is invalid once that
    // window is gone.
    FieldListClient *server = nullptr;
};

struct DocumentRow {
    const char *what;
    // Gets a bench it may change freely. It first alters the answers, then builds, then reads the
    // document or the statements, because answers changed after the build would have no effect.
    std::function<QString(Bench &)> outcome;
    const char *docsmith, *paperline;
    const char *staffId = "S1";
};

QString yesNo(bool b) {
    return b ? QStringLiteral("yes") : QStringLiteral("no");
}

TEST(PrintFlavour, TheDocumentsOfTheSharedBuildersDifferWhereTheFlavourSays) {
    const DocumentRow table[] = {
        {"rows of an athlete entered in two groups",
         [](Bench &b) {
             // The report library prints one row for each group the athlete is in, the print
             // library one for the athlete, so the count of lines holding the name is 2 against 1.
             b.athletes(
                 {{"A1", "张一", "一区", "G1", "100米"}, {"A1", "张一", "一区", "G2", "跳远"}});
             b.form();
             return QString::number(b.document().filter(QStringLiteral("张一")).size());
         },
         "2", "1"},
        {"a form without entries",
         [](Bench &b) {
             b.count("count(*) as Counts from Entry_Game_Event_Athletes", "0");
             // A line is put on the paper beforehand to show that it goes in both libraries: one
             // replaces it with a heading and a notice, the other leaves an empty document.
             b.window->myRVE->AddTextLineToPaper(QStringLiteral("前一张表"), 11, 0);
             b.form();
             return b.document().join(QLatin1Char('|'));
         },
         "全市运动会报名表|没有报名数据！", ""},
        {"no staff id", [](Bench &b) { return yesNo(b.form()); }, "yes", "no", ""},
        {"a staff type that is no number",
         [](Bench &b) {
             // The print library reads this as 0 and goes on, so its first line is the usual
             // title. value(0) gives an empty string instead of failing if the document has no
             // lines.
             b.operatorKind(QStringLiteral("2x"));
             b.form();
             return b.document().value(0);
         },
         "无法生成报表", "全市运动会报名表"},
        {"a unit's events of a form of all groups",
         [](Bench &b) {
             b.operatorKind(QStringLiteral("24"), QStringLiteral("一区体育局"));
             b.form();
             return yesNo(b.statementFor(QStringLiteral("EventID;EventName"))
                              .contains(QStringLiteral("a.GroupID in (select distinct")));
         },
         "yes", "no"},
        {"an operator of another kind with a unit",
         [](Bench &b) {
             b.operatorKind(QStringLiteral("25"), QStringLiteral("一区体育局"));
             b.form();
             return b.document().value(1);
         },
         "田径  ", "一区体育局 田径  "},
        {"a game that asks for the school",
         [](Bench &b) {
             // The first argument is the school flag, the second the entry source. The caption row
             // is cut to its first three cells, since the school takes the third place in the
             // report library's form.
             b.game(QStringLiteral("1"), QStringLiteral("0"));
             b.form();
             return b.lineWith(QStringLiteral("姓名|")).section(QLatin1Char('|'), 0, 2);
         },
         "队伍|姓名|就读学校", "单位|姓名|注册号"},
        {"an equestrian sport's results",
         [](Bench &b) {
             // Changes SportEnroll alone and thereby shows that this value, not the sport's name,
             // decides whether the horse's name is asked for.
             b.groupRow(QStringLiteral("马术"));
             b.form();
             return yesNo(b.statementFor(kAthleteFieldList).contains(QStringLiteral("HorseName")));
         },
         "yes", "no"},
        {"a sports school without a unit of its own",
         [](Bench &b) {
             b.operatorKind(QStringLiteral("30"));
             b.form();
             return yesNo(
                 b.statementFor(kAthleteFieldList).contains(QStringLiteral("b.SchoolID=")));
         },
         "yes", "no"},
        {"the leaders of a unit with one delegation",
         [](Bench &b) {
             b.operatorKind(QStringLiteral("24"), QStringLiteral("一区体育局"));
             // The woman among the two is marked with (女), the man is not. Since serve counts one
             // delegation, the report library leaves its name out of the line, while the print
             // library still begins with it.
             b.server->answerSql(
                 QStringLiteral("TypeOrder from Entry_Game_Staff"),
                 rows({"DelegationName", "Gender", "Name", "StaffType", "TypeOrder"},
                      {{"一区", "M", "赵领队", "1", "3"}, {"一区", "F", "钱教练", "2", "4"}}));
             b.form(QStringLiteral("G1"), true);
             return b.lineWith(QStringLiteral("领队:"));
         },
         "领队:赵领队\t\t教练:钱教练(女)", "一区\t\t领队:赵领队\t\t教练:钱教练(女)"},
        {"a unit with few athletes",
         [](Bench &b) {
             b.operatorKind(QStringLiteral("24"), QStringLiteral("一区体育局"));
             // With this few athletes the report library makes one form for the whole sport, so no
             // group stands in the heading; the print library still makes one per group and names
             // 甲组.
             b.server->answerFields(QStringLiteral("Counts;GroupCounts"),
                                    rows({"Counts", "GroupCounts"}, {{"3", "2"}}));
             b.groups(QStringLiteral("GroupName"), {QStringLiteral("甲组")});
             b.sheet(0);
             return b.document().value(1);
         },
         "一区体育局 田径  ", "一区体育局 田径  甲组"},
        {"groups put away with show order 999",
         [](Bench &b) {
             b.sheet(0);
             return yesNo(b.statementFor(QStringLiteral("GroupName"))
                              .contains(QStringLiteral("GroupShowOrder<999")));
         },
         "yes", "no"},
        {"a count of mixed groups that did not come",
         [](Bench &b) {
             // Taking the answer away differs from answering 0: the query is now refused. The
             // report library passes the refusal on to the reader, the print library carries on
             // and prints the form of 甲组.
             b.server->bySql.removeIf([](const auto &rule) {
                 return rule.first.contains(QStringLiteral("upper(a.Gender)"));
             });
             b.groups(QStringLiteral("GroupName"), {QStringLiteral("甲组")});
             b.sheet(0);
             return b.document().value(1);
         },
         "测试服务器拒绝了查询", "田径  甲组"},
        {"the judge summary's rows",
         [](Bench &b) {
             b.server->answerFields(QStringLiteral("SportID;SportName"),
                                    rows({"SportID", "SportName"}, {{"S1", "田径"}}));
             b.server->answerFields(QStringLiteral("GameName"),
                                    rows({"GameName"}, {{"全市运动会"}}));
             // The summary is open and full, hence the zeros before the last field of the path
             // below; the 2 at its end belongs to the judge summary. The print library asks with
             // the sport id S1 in the path.
             b.window->BuildEntrySummary(QStringLiteral("1001"), 7, 27, false, false);
             return yesNo(b.server->calls.contains(
                 QStringLiteral("APP_Get_Game_Entry_Total 1001/7/S1///0/0/0/2")));
         },
         "no", "yes"},
    };
    for (const DocumentRow &row : table)
        for (const Flavour f : kFlavours) {
            // A new bench for every row and flavour, because the outcomes overwrite answers and
            // would otherwise affect the rows after them. The document is added to the failure
            // message, as many rows return just a yes or a no.
            Bench bench(f, QString::fromUtf8(row.staffId));
            EXPECT_EQ(row.outcome(bench),
                      QString::fromUtf8(f == Flavour::Docsmith ? row.docsmith : row.paperline))
                << row.what << " (" << name(f) << ")\n"
                << bench.document().join('\n').toStdString();
        }
}

} // namespace

namespace {

class PrintGameSheets : public ::testing::Test {
protected:
    Bench b{Flavour::Paperline};
};

// Closes each entry form as its last line, after a line holding a single blank.
const QString kLegend = QStringLiteral(
    "【备注：*:外地户籍,☆优秀队,#示范基地,◎解放军双计,Θ港澳籍,★不占名额,□获名次不占名额,※自费,"
    "△特别名额, ◇候补,(R)替补队员,(T)参加团体】");

TEST_F(PrintGameSheets, OneFormPerGroupOrPerGroupNameChainedIntoOneDocument) {
    struct Case {
        // The enrolment sport decides how the forms are split: 篮球 gives one per GroupID, 田径 one
        // per GroupName. The key field is the list under which the builder asks for the keys.
        const char *sportEnroll, *keyField;
        int mode;
        QStringList keys;
        // Pieces of the two athlete queries. They reach into the order clause, which ties the
        // answer to the athlete query of that group rather than to any statement that names the
        // group.
        const char *athletesOf1, *athletesOf2;
        QStringList document;
        const char *printTitle;
    };
    // The two splits differ in the fourth column. A form per id shows the gender, 男子 for the 男 of
    // the row; a form per name shows the group's full name, 男子甲组.
    const QString byId = QStringLiteral("单位|姓名|注册号|性别|参赛\n年龄|100米|跳远");
    const QString byName = QStringLiteral("单位|姓名|注册号|年龄组别|参赛\n年龄|100米|跳远");
    const Case cases[] = {
        // per group: the rule check's failure heads the first form only (the bench answers the
        // settings row of 甲组 for every group, so both headings name it)
        {"篮球",
         "GroupID",
         0,
         {"G1", "G2"},
         "a.GroupID='G1' order by e.ShowOrder",
         "a.GroupID='G2' order by e.ShowOrder",
         {"全市运动会报名表", "田径  男子甲组", "测试服务器拒绝了查询", byId,
          "一区|张一|R-A1|男子|15|√| ", " ", kLegend, "全市运动会报名表", "田径  男子甲组", byId,
          "二区|王二|R-A2|女子|15| |√", " ", kLegend},
         "全市运动会_田径_报名表"},
        // per group name, on the IRS copies: no rule check, the tag in both titles
        {"田径",
         "GroupName",
         9,
         {"甲组", "乙组"},
         "f.GroupName='甲组' order by e.ShowOrder",
         "f.GroupName='乙组' order by e.ShowOrder",
         {"全市运动会报名表", "田径  甲组【IRS成绩】", byName, "一区|张一|R-A1|男子甲组|15|√| ",
          " ", kLegend, "全市运动会报名表", "田径  乙组【IRS成绩】", byName,
          "二区|王二|R-A2|女子乙组|15| |√", " ", kLegend},
         "全市运动会_田径_报名表_IRS成绩"},
    };
    for (const Case &c : cases) {
        // Each case has its own bench instead of the fixture's, since answers registered for the
        // first split would remain in place for the second.
        Bench bench(Flavour::Paperline);
        bench.server->answerFields(
            QStringLiteral("GameName;SportName;SportEnroll"),
            rows({"GameName", "SportName", "SportEnroll"},
                 {{"全市运动会", "田径", QString::fromUtf8(c.sportEnroll)}}));
        bench.groups(QString::fromUtf8(c.keyField), c.keys);
        bench.athletesWhere(QString::fromUtf8(c.athletesOf1),
                            {{"A1", "张一", "一区", "G1", "100米"}});
        bench.athletesWhere(QString::fromUtf8(c.athletesOf2),
                            {{"A2", "王二", "二区", "G2", "跳远"}});
        bench.sheet(c.mode);
        EXPECT_EQ(bench.document(), c.document) << c.keyField;
        EXPECT_EQ(bench.window->myRVE->PrnTitle(), QString::fromUtf8(c.printTitle));
        // One check covers the whole sheet, not one per form: two groups in mode 0 still give a
        // single call, and mode 9 gives none.
        EXPECT_EQ(bench.server->calls.filter(QStringLiteral("APP_Game_Check_Entry")).size(),
                  c.mode == 0 ? 1 : 0);
    }
}

TEST_F(PrintGameSheets, ACombinedFormOfTheWholeSport) {
    // The three athlete rows become two lines, 张一 with a tick under both events and 王二 with one
    // under 跳远 alone. The events and their order come from the answer to EventID;EventName.
    EXPECT_TRUE(b.form());
    EXPECT_EQ(b.document(), (QStringList{"全市运动会报名表", "田径  ",
                                         "单位|姓名|注册号|年龄组别|参赛\n年龄|100米|跳远",
                                         "一区|张一|R-A1|男子甲组|15|√|√",
                                         "二区|王二|R-A2|女子乙组|15| |√", " ", kLegend}));
    // No group name stands between the two underscores, unlike in the title of the sheets made per
    // group, which has a single one.
    EXPECT_EQ(b.window->myRVE->PrnTitle(), QStringLiteral("全市运动会_田径__报名表"));
    EXPECT_EQ(b.window->myRVE->Orientation(), 1);
    // A form of all groups must not narrow its athlete query to one of them.
    EXPECT_FALSE(b.statementFor(kAthleteFieldList).contains(QStringLiteral("a.GroupID=")));
}

TEST_F(PrintGameSheets, TheEntrySummaryOfEachKindFullAndBrief) {
    FieldListClient &s = *b.server;
    // Some names end in a blank on purpose: 一区, 国家级 and the game's name all have to be printed
    // without it.
    s.answerFields(QStringLiteral("ShowOrder;DelegationID;DelegationName"),
                   rows({"DelegationName"}, {{"一区 "}, {"二区"}}));
    s.answerFields(QStringLiteral("SportID;SportName"),
                   rows({"SportID", "SportName"}, {{"S1", "田径"}, {"S2", "游泳"}}));
    s.answerFields(QStringLiteral("GameName"), rows({"GameName"}, {{"全市运动会 "}}));
    s.answerFunction("APP_Get_CoachClass_List 1", rows({"coachclass"}, {{"国家级 "}, {"一级"}}));
    // The keys of a sport's row are the column names themselves. 一区 is the key without its blank,
    // while 国家级 keeps the blank in the key and loses it in the caption, so trimming the class name
    // too early would leave that column empty.
    const QStringList keys{"项目",     "一区",       "二区",     "国家级 ", "一级", "总人数",
                           "参赛队数", "运动员总数", "自费总数", "领队",    "教练", "其他人员"};
    // One row serves all kinds, each summary taking the columns it shows. Bars become line breaks,
    // 3|2|1 printing as three lines, except that of the team count 2|1 the first figure alone is
    // shown.
    const QJsonArray sportRow = rows(keys, {{"田径", "3|2|1", "1|1|0", "2|1|1", "1|0|1", "3|1|2",
                                             "2|1", "4|3|1", "1", "1", "2(1)", "0"}});
    // S2 (and every row without a rule) answers without rows: its row is left out.
    s.answerFunctionAnyPath(QStringLiteral("APP_Get_Game_Entry_Total"), QJsonArray());
    // The judge paths end in 2 and carry a 1 for closed entries, because the loop below asks for
    // judges with that flag set. Their brief form sends a 2 in the place before the last, not a 1.
    // These exact paths go before the empty answer given for any path.
    for (const char *path : {"1001/7/S1///0/0/0/0", "1001/7/S1///0/0/1/0", "1001/7/S1///0/0/0/1",
                             "1001/7/S1///0/0/1/1", "1001/7/S1///0/1/0/2", "1001/7/S1///0/1/2/2"})
        s.answerFunction(QStringLiteral("APP_Get_Game_Entry_Total ") + QString::fromUtf8(path),
                         sportRow);
    // The total rows ask without a sport, leaving that part of the path empty, or name 领队 for the
    // leaders. The last path is the one the rule table expects for the brief judge summary.
    s.answerFunction("APP_Get_Game_Entry_Total 1001/7////0/0/0", sportRow);
    s.answerFunction("APP_Get_Game_Entry_Total 1001/7/领队///0/0/2", sportRow);
    s.answerFunction("APP_Get_Game_Entry_Total 1001/7////0/1/2/2", sportRow);
    struct Case {
        int kind;
        bool brief;
        QStringList document;
    };
    // The kinds do not shorten alike when brief: entries lose both total row and legend, staff
    // lose the legend but keep the leaders' row, and judges gain a total row and a different
    // legend that follows without a blank line.
    const Case cases[] = {
        {0,
         false,
         {"全市运动会参赛报名统计汇总表",
          "项目|一区|二区|参赛队数|运动员总数|增加名额|领队|教练|其他",
          "田径|3\n2\n1|1\n1\n0|2|1|4\n3\n1|1|1|2(1)|0",
          "运动员总计|3\n2\n1|1\n1\n0|2|1|4\n3\n1|1|||", " ",
          "说明：每个方框中的并列的三个数字分别代表男女总人数、男子人数、女子人数，括号内数字为增加"
          "名额人数"}},
        {0,
         true,
         {"全市运动会参赛报名统计汇总简表",
          "项目|一区|二区|参赛队数|运动员总数|增加名额|领队|教练|其他",
          "田径|3\n2\n1|1\n1\n0|2|1|4\n3\n1|1|1|2(1)|0"}},
        {10,
         false,
         {"全市运动会工作人员参赛报名统计汇总表", "项目|一区|二区|单项总人数",
          "田径|3\n2\n1|1\n1\n0|3\n1\n2", "领队人数|3\n2\n1|1\n1\n0|1", " ",
          "说明：单项行每个方框中的并列的三个数字分别代表领队人数、教练人数、其他工作人员数，括号内"
          "数字为对应类别的女性人数"}},
        {10,
         true,
         {"全市运动会工作人员参赛报名统计汇总简表", "项目|一区|二区|单项总人数",
          "田径|3\n2\n1|1\n1\n0|3\n1\n2", "领队人数|3\n2\n1|1\n1\n0|1"}},
        {27,
         false,
         {"全市运动会裁判员指派统计汇总表【已截止报名项目】", "项目|国家级|一级|总人数",
          "田径|2\n1\n1|1\n0\n1|3\n1\n2", " ",
          "说明：每个方框中的并列的三个数字分别代表男女总人数、男子人数、女子人数"}},
        {27,
         true,
         {"全市运动会裁判员指派统计汇总简表【已截止报名项目】", "项目|国家级|一级|总人数",
          "田径|2\n1\n1|1\n0\n1|3\n1\n2", "指派裁判总计|2\n1\n1|1\n0\n1|3\n1\n2",
          "说明：圆括号内数量为女子人数"}},
    };
    for (const Case &c : cases) {
        // The same window builds all six summaries in turn, so comparing the whole document also
        // shows that nothing of the previous one remains. Entries count as closed for the judges
        // alone, which puts the addition into their titles.
        b.window->BuildEntrySummary(QStringLiteral("1001"), 7, c.kind, c.kind == 27, c.brief);
        EXPECT_EQ(b.document(), c.document) << c.kind << (c.brief ? " brief" : " full");
        // The print title is the document's own first line, including the closed addition.
        EXPECT_EQ(b.window->myRVE->PrnTitle(), c.document.first());
        EXPECT_EQ(b.window->myRVE->Orientation(), c.kind == 27 ? 0 : 1);
    }
}

} // namespace

namespace {

// The game exports of the library reach the shared builders with the mode, kind and flags their
// names stand for; flags count by their lowest byte.
TEST(PrintGameExports, EachExportPassesItsModeKindAndFlags) {
    // The exports take no window argument and act on the one held by the library, so any window
    // left by an earlier test is closed and a new one made first.
    PaperlineLibrary &lib = PaperlineLibrary::instance();
    lib.quitForm();
    QApplication::processEvents();
    lib.createForm();
    ASSERT_NE(lib.window(), nullptr);
    Bench b(Flavour::Paperline);
    // From here on server answers for the library's window. The bench's own document would stay
    // empty, which is why the checks below read the frame of the library's window.
    b.serve(*lib.window());
    b.server->answerFields(QStringLiteral("GameName"), rows({"GameName"}, {{"全市运动会"}}));
    // The sheets need this list of keys; with one group each of them makes a single form. The
    // game's name above is for the summaries' titles.
    b.groups(QStringLiteral("GroupName"), {QStringLiteral("甲组")});
    struct Case {
        const char *name;
        std::function<void()> call;
        const char *statementHolds; // empty: no such check
        const char *printTitle;     // empty: no such check
        bool entryCheck;            // the entry rules are checked (entries only)
    };
    // The statement pieces separate the three sources: the leading from keeps the VRS table out,
    // and the alias after the blank keeps the IRS table out. The value 256 has a lowest byte of 0
    // and so counts as not set, giving the full open title, while 1 and 1 give the brief closed
    // one.
    const Case cases[] = {
        {"Print_GameSheet", [] { Print_GameSheet("1001", 7, "S1"); },
         "from Entry_Game_Event_Athletes a", "", true},
        {"Print_GameSheet_Result", [] { Print_GameSheet_Result("1001", 7, "S1"); },
         "from Entry_Game_Event_Athletes_IRS a", "", false},
        {"Print_GameSheet_VRS", [] { Print_GameSheet_VRS("1001", 7, "S1"); },
         "from VRS_Entry_Game_Event_Athletes a", "", false},
        {"Print_GameSheet_NoGroup", [] { Print_GameSheet_NoGroup("1001", 7, "S1"); },
         "from Entry_Game_Event_Athletes a", "全市运动会_田径__报名表", false},
        {"Print_Game_EntryTotal 256, 256", [] { Print_Game_EntryTotal("1001", 7, 256, 256); }, "",
         "全市运动会参赛报名统计汇总表", false},
        {"Print_Game_EntryTotal 1, 1", [] { Print_Game_EntryTotal("1001", 7, 1, 1); }, "",
         "全市运动会参赛报名统计汇总简表【已截止报名项目】", false},
        {"Print_Game_Judge_EntryTotal", [] { Print_Game_Judge_EntryTotal("1001", 7, 0, 0); }, "",
         "全市运动会裁判员指派统计汇总表", false},
        {"Print_Game_Staff_EntryTotal", [] { Print_Game_Staff_EntryTotal("1001", 7, 0, 0); }, "",
         "全市运动会工作人员参赛报名统计汇总表", false},
    };
    TRVE_Frame &f = *lib.window()->myRVE;
    for (const Case &c : cases) {
        // Puts a foreign title and line on the paper before each call, so an export that did
        // nothing could not pass on the title left by the one before it.
        f.InitNewPaper(QStringLiteral("前一份文档"));
        f.AddTextLineToPaper(QStringLiteral("前一份文档"), 0, 0);
        // One client serves all the exports, so its records are emptied; otherwise the rule check
        // of the first sheet would be counted for the later ones.
        b.server->statements.clear();
        b.server->calls.clear();
        c.call();
        // Tests the first character: an empty string begins with its terminator, and the check is
        // skipped.
        if (*c.statementHolds)
            EXPECT_FALSE(b.server->statementWith(QString::fromUtf8(c.statementHolds)).isEmpty())
                << c.name << "\n"
                << b.server->statements.join('\n').toStdString();
        if (*c.printTitle)
            EXPECT_EQ(f.PrnTitle(), QString::fromUtf8(c.printTitle)) << c.name;
        // Exactly one check for the plain sheet and none for the rest, including the combined
        // form, which reads the same entry table without checking it.
        EXPECT_EQ(b.server->calls.filter(QStringLiteral("APP_Game_Check_Entry")).size(),
                  c.entryCheck ? 1 : 0)
            << c.name;
    }
    // The combined form of the whole sport starts a new document and ends at its top.
    Print_GameSheet_NoGroup("1001", 7, "S1");
    EXPECT_FALSE(dump(f.rve->document()).contains(QStringLiteral("前一份文档")));
    // Position 0 is the start of the text, so the reader sees the title and not the end of a long
    // form.
    EXPECT_EQ(f.rve->textCursor().position(), 0);
    // This closes the window whose frame owns the client, so the bench's server pointer must not
    // be used after it.
    lib.quitForm();
    QApplication::processEvents();
}

} // namespace
