// The order-of-play booklet of the print library: the rules in which it parts from the report
// library's booklet (one row each, run in both flavours), the booklet's sections as documents
// against the same rows in both flavours, and PrintGameList driven from the plain C host against
// the fake server, read back from the PDF it saved.
#include "../report/generators/GeneratorTestKit.h"

#include "../report/generators/WindowSaves.h"
#include "../report/output/OdtReadBack.h"
#include "EntryCells.h"
#include "GeneratorKit.h"
#include "LibraryHost.h"
#include "Oracles.h"
#include "PdfText.h"
#include "RecordingOpener.h"

#include "FailedAnswers.h"
#include "FakeServer.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>

namespace {

using gentest::FieldListClient;
using gentest::rows;
using Flavour = TReportForm::Flavour;

// Drives the booklet builders of a TReportForm in two ways. In the first, Bench makes a window
// whose clients answer from canned rows, a test calls a Build method, and the document's lines,
// the print title or the recorded calls are compared with expected texts. In the second, the C
// host runs as a program of its own against a fake server and its PDF is read back as text. Canned
// answers are keyed by pieces of SQL, field lists or function calls with their arguments, so
// rewording a statement can leave a test without its rows.
const QStringList kGameFields = {"GameName",      "EntrySourceType", "SportName", "NeedResult",
                                 "SportEnroll",   "EntryListType",   "NeedBibID", "NonQuotaLimited",
                                 "NonQuotaTitle", "NonLocal_Title",  "GameClass", "GameUnit"};

// The columns of the sport's row that cases change; Bench::game fills the others with constants. A
// case starts from these defaults and alters one member, which keeps its rule apart from the rest.
// needBib is empty unless set.
struct Game {
    QString gameName = QStringLiteral("全市运动会");
    QString sportName = QStringLiteral("田径");
    QString enroll = QStringLiteral("田径");
    QString sourceType = QStringLiteral("1");
    QString listType = QStringLiteral("4");
    QString needBib;
};

// A report window of one flavour whose two clients answer from rows; operator "S1" of
// organisation "1001", an organisation administrator unless a case says otherwise.
struct Bench {
    // kitWindow fills in server and second, which are null until then, so the window has to be
    // made before game() and staff() use them.
    explicit Bench(Flavour flavour) {
        window = gentest::kitWindow(flavour, server, second);
        game(Game());
        staff(QStringLiteral("22"), QString());
    }
    // Cases call this again after the constructor did, and count on the later answer for the same
    // piece of SQL replacing the earlier one. The values stand in the order of kGameFields.
    void game(const Game &g) {
        server->answerSql(QStringLiteral("from Info_Game_Sports a"),
                          rows(kGameFields, {{g.gameName, g.sourceType, g.sportName, "", g.enroll,
                                              g.listType, g.needBib, "0", "", "", "2", ""}}));
    }
    // Gives the operator's row, again replacing an earlier one. Type, unit and school steer the
    // print titles and whether the contact list is added, so cases about those set them here.
    void staff(const QString &type, const QString &unit, const QString &school = QString()) {
        server->answerSql(QStringLiteral("StaffID="),
                          rows({"Name", "StaffType", "Unit", "SchoolName", "OrgSchoolID"},
                               {{"操作员", type, unit, school, "X1"}}));
    }
    QStringList document() const { return gentest::dump(window->myRVE->rve->document()); }
    QString printTitle() const { return window->myRVE->PrnTitle(); }

    std::unique_ptr<TReportForm> window;
    FieldListClient *server = nullptr;
    // Answers the queries made per delegation and per event: the staff of one delegation and the
    // entry count of one event are registered here, not on server.
    FieldListClient *second = nullptr;
};

QString flavourName(Flavour f) {
    return f == Flavour::Paperline ? QStringLiteral("print library")
                                   : QStringLiteral("report library");
}

// ---- the flavour table -------------------------------------------------------------------------

struct RuleCase {
    const char *rule;
    std::function<QString(Bench &)> run; // arranges, builds, and tells what came of it
    // What run must return under Docsmith and under Paperline, in that order. The rows fill them
    // by position, so exchanging the two strings exchanges the libraries.
    QString reportLibrary, printLibrary;
};

// The column order of the delegation list's rows: each canned row needs twelve values in this
// order.
const QStringList kListFields = {
    "AthleteID", "DelegationID", "DelegationName", "Name",         "GroupName",       "GroupGender",
    "Bone",      "EventName",    "EventTypeNo",    "IsFirstClass", "AthletesLimited", "IsNonQuota"};

// Gives the first line whose first cell is 100米, or the words "no table", so that a table that was
// not made can be an expected result like any other.
QString statisticsRow(Bench &b) {
    for (const QString &line : b.document())
        if (line.startsWith(QStringLiteral("100米|")))
            return line;
    return QStringLiteral("no table");
}

// Made at the first call and shared afterwards. The lambdas capture nothing and work on the Bench
// they are handed, so no case leaves anything behind in this list.
const QList<RuleCase> &ruleCases() {
    static const QList<RuleCase> cases = {
        {"a number that is no whole number",
         [](Bench &b) {
             // The ninth value, EventTypeNo, is "x", the text that is no whole number.
             b.server->answerSql(QStringLiteral("e.ShowOrder,b.DelegationID"),
                                 rows(kListFields, {{"A1", "D1", "一区", "张一", "甲组", "M",
                                                     "2012", "100米", "x", "0", "6", "0"}}));
             try {
                 b.window->BuildDelegationEntryList(QStringLiteral("1001"), 7, QStringLiteral("01"),
                                                    0, false, false);
             } catch (const ReportGen::ConversionError &) {
                 // The exception becomes a text, so that stopping can be compared in the same way
                 // as a document.
                 return QStringLiteral("stops");
             }
             // When the row is not as expected, the whole document is returned and the failure
             // message shows what was built instead.
             return b.document().contains(QStringLiteral("|张一 (2012)||||"))
                        ? QStringLiteral("reads 0")
                        : b.document().join('/');
         },
         "stops", "reads 0"},
        {"no staff id",
         [](Bench &b) {
             // The third argument is the staff id, left empty here after the organisation and the
             // user.
             b.window->myRVE->SetUserIds(QStringLiteral("1001"), QStringLiteral("u1"), QString());
             b.window->BuildEntryHeadcount(QStringLiteral("1001"), 7, QStringLiteral("01"), 0,
                                           false, false);
             // first() needs a list that is not empty, so the empty document is handled before it.
             return b.document().isEmpty() ? QStringLiteral("nothing") : b.document().first();
         },
         "全市运动会各代表队报名人数统计表", "nothing"},
        {"a booklet of a sport without a row",
         [](Bench &b) {
             // Field names without a row replace the sport's row that Bench has set up.
             b.server->answerSql(QStringLiteral("from Info_Game_Sports a"), rows(kGameFields, {}));
             b.window->BuildOrderOfPlay(QStringLiteral("1001"), 7, QStringLiteral("01"), 0);
             // Here the recorded calls are the result: the report library still asks for the entry
             // rule check, the print library calls nothing.
             return b.server->calls.join(',');
         },
         "APP_Game_Check_Entry 1001/S1/7/01//0/1", ""},
        {"a coach's unit in the delegation list",
         [](Bench &b) {
             // With this operator the print library puts the unit 一区 in the title where the report
             // library keeps 各代表队.
             b.staff(QStringLiteral("23"), QStringLiteral("一区"));
             b.window->BuildDelegationEntryList(QStringLiteral("1001"), 7, QStringLiteral("01"), 0,
                                                false, false);
             return b.printTitle();
         },
         "全市运动会_田径_各代表队报名清单", "全市运动会_田径_一区_报名清单"},
        {"a sports school in the IRS head counts",
         [](Bench &b) {
             Game g;
             g.sourceType = QStringLiteral("21");
             b.game(g);
             // A unit and a school are both given; the print library's title takes the school 体校,
             // not the unit 一区.
             b.staff(QStringLiteral("30"), QStringLiteral("一区"), QStringLiteral("体校"));
             b.window->BuildEntryHeadcount(QStringLiteral("1001"), 7, QStringLiteral("01"), 9,
                                           false, false);
             return b.printTitle();
         },
         "全市运动会_田径_报名人数统计表_IRS成绩", "全市运动会_田径_体校_报名人数统计表_IRS成绩"},
        {"quota 7 before a negative athletes limit",
         [](Bench &b) {
             // Calls the mark function by itself and takes nothing but the flavour from the
             // window: 7 gives a box in the print library and a blank in the report library.
             EntryCells::MarkInput in;
             in.isNonQuota = 7;
             return EntryCells::delegationListMarks(in, GameReport::flavourOf(*b.window));
         },
         " ", "□"},
        {"an equestrian event list",
         [](Bench &b) {
             Game g;
             g.enroll = QStringLiteral("马术");
             b.game(g);
             b.window->BuildEventEntryList(QStringLiteral("1001"), 7, QStringLiteral("01"), 0,
                                           false, false);
             // Reads the SQL that was sent, not the document, as no rows are canned for this
             // statement. Where horses are listed, the horse's name is selected under the name
             // Result.
             return b.server->statementWith(QStringLiteral("h.ShowOrder,a.EntryID"))
                            .contains(QStringLiteral("b.HorseName as Result"))
                        ? QStringLiteral("horses")
                        : QStringLiteral("results");
         },
         "horses", "results"},
        {"names with blanks in the contact list",
         [](Bench &b) {
             Game g;
             // Blanks on both sides of the name: the report library's heading drops them, the
             // print library's keeps them.
             g.gameName = QStringLiteral(" 全市运动会 ");
             b.game(g);
             // The number of units and the units themselves are two statements, so both need an
             // answer, and the two agree on two units.
             b.server->answerSql(QStringLiteral("as Counts from Info_Unit"),
                                 rows({"Counts"}, {{"2"}}));
             b.server->answerSql(QStringLiteral("a.AdminMobile=b.OrgUserID"),
                                 rows({"fUnitName"}, {{"一区体育局"}, {"二区体育局"}}));
             b.window->BuildContactList(QStringLiteral("1001"), 7, QStringLiteral("01"), 0, true);
             return b.document().value(0);
         },
         "全市运动会参赛单位联系人名单", " 全市运动会 参赛单位联系人名单"},
        {"statistics without a gender count",
         [](Bench &b) {
             // The count of genders gets no answer while the statistics have their row. The print
             // library then still makes the table, without a group column: 100米|4|4.
             b.server->answerSql(
                 QStringLiteral("as Athlete_Counts"),
                 rows({"EventName", "Gender", "GroupName", "Athlete_Counts", "Entry_Counts"},
                      {{"100米", "男", "甲组", "4", "4"}}));
             b.window->BuildEventEntryStatistics(QStringLiteral("1001"), 7, QStringLiteral("01"), 0,
                                                 false, false);
             return statisticsRow(b);
         },
         "no table", "100米|4|4"},
        {"statistics of a sport without a row",
         [](Bench &b) {
             // Without the sport's row the print library still writes the bare heading, with
             // neither game nor sport in it, and the report library writes nothing.
             b.server->answerSql(QStringLiteral("from Info_Game_Sports a"), rows(kGameFields, {}));
             b.window->BuildEventEntryStatistics(QStringLiteral("1001"), 7, QStringLiteral("01"), 0,
                                                 false, false);
             return b.document().join('/');
         },
         "", "各项目报名统计表"},
        {"a group name in another case",
         [](Bench &b) {
             // The groups are named U15 and U17, the counted row says u15. The print library
             // matches them regardless of case and writes 3(3) under U15; the report library
             // leaves both group cells blank.
             b.server->answerSql(QStringLiteral("count(distinct Gender)"),
                                 rows({"Counts"}, {{"1"}}));
             b.server->answerSql(
                 QStringLiteral("order by min(a.GroupID)"),
                 rows({"GroupName", "Counts", "Gender"}, {{"U15", "1", "M"}, {"U17", "1", "M"}}));
             b.server->answerSql(
                 QStringLiteral("as Athlete_Counts"),
                 rows({"EventName", "Gender", "GroupName", "Athlete_Counts", "Entry_Counts"},
                      {{"100米", "男", "u15", "3", "3"}}));
             b.window->BuildEventEntryStatistics(QStringLiteral("1001"), 7, QStringLiteral("01"), 0,
                                                 false, false);
             return statisticsRow(b);
         },
         "100米|3|3| | ", "100米|3|3|3(3)| "},
    };
    return cases;
}

TEST(BookletFlavours, EachRuleOfThePrintLibraryIsItsOwnSwitch) {
    for (const RuleCase &c : ruleCases()) {
        for (Flavour flavour : {Flavour::Docsmith, Flavour::Paperline}) {
            // A new bench for each run, because a case changes the answers and the window it is
            // given.
            Bench bench(flavour);
            const QString expected =
                flavour == Flavour::Paperline ? c.printLibrary : c.reportLibrary;
            EXPECT_EQ(c.run(bench).toStdString(), expected.toStdString())
                << c.rule << " in the " << flavourName(flavour).toStdString();
        }
    }
}

// ---- the booklet's sections as documents ---------------------------------------------------

// One sport of one game with its entries, staff, counts and units, as the sections ask for them.
void bookletRows(Bench &b) {
    // The key spells out the call with its arguments, so it holds for operator S1, game 7 and
    // sport 01 alone. With Ret 0 the document starts straight with the booklet's title.
    b.server->answerFunction(QStringLiteral("APP_Game_Check_Entry 1001/S1/7/01//0/1"),
                             rows({"Ret"}, {{"0"}}));
    // Delegation list: quota 7 before any negative limit, two athletes of one name.
    b.server->answerSql(
        QStringLiteral("e.ShowOrder,b.DelegationID"),
        rows(kListFields,
             {{"A1", "D1", "一区代表团", "张一", "甲组", "M", "2012", "100米", "1", "0", "6", "7"},
              {"A2", "D1", "一区代表团", "张一", "甲组", "M", "2013", "100米", "1", "0", "6", "0"},
              {"A3", "D1", "一区代表团", "李二", "甲组", "M", "2012", "100米", "1", "0", "6",
               "0"}}));
    // Types 1 and 5 share the 领队 line and type 2 goes on the 教练 line. The second leader, type 5
    // and F, prints as 钱领队【男队】(女). Nobody here is a doctor, so the 队医 line stays empty.
    b.second->answerSql(QStringLiteral("a.DelegationID='D1'"),
                        rows({"Name", "StaffType", "Gender"},
                             {{"赵领队", "1", "M"}, {"钱领队", "5", "F"}, {"孙教练", "2", "M"}}));
    // Event list: five athletes in 100米, one team of three in the relay.
    QList<QStringList> entries;
    // Five names at four to a row: the fifth opens a second row, whose other cells stay empty.
    for (const char *name : {"张一", "张二", "张三", "张四", "张五"})
        entries << QStringList{"E1",         QString::fromUtf8(name),
                               "甲组",       "M",
                               "100米",      "1",
                               "1",          "1",
                               "一区代表团", "一区",
                               "0",          ""};
    // Three rows of one event that carry the entry name 一区队. They print as a single cell,
    // 一区代表团队(3人), not as three names.
    for (int m = 1; m <= 3; ++m)
        entries << QStringList{"E2",          QStringLiteral("队员%1").arg(m),
                               "甲组",        "M",
                               "4x100米接力", "4",
                               "1",           QString::number(m),
                               "一区代表团",  "一区",
                               "0",           "一区队"};
    b.server->answerSql(QStringLiteral("h.ShowOrder,a.EntryID"),
                        rows({"EventID", "Name", "GroupName", "GroupGender", "EventName",
                              "EventTypeNo", "EntriesLimited", "EntryID", "EntryDelegationName",
                              "ShortName", "IsNonQuota", "EntryName"},
                             entries));
    // The counts agree with the rows above and with the headings: 100米(5人), and 4x100米接力(1队) for
    // the relay, where teams are counted.
    b.second->answerSql(QStringLiteral("a.EventID='E1'"), rows({"Counts"}, {{"5"}}));
    b.second->answerSql(QStringLiteral("a.EventID='E2'"), rows({"Counts"}, {{"1"}}));
    // Head counts: two age groups, one delegation and the totals.
    b.server->answerSql(QStringLiteral("min(GroupShowOrder)"),
                        rows({"GroupName"}, {{"甲组"}, {"乙组"}}));
    b.server->answerSql(
        QStringLiteral("select distinct e.ShowOrder,a.DelegationID"),
        rows({"ShowOrder", "DelegationID", "DelegationName"}, {{"1", "D1", "一区代表团"}}));
    // Each value packs several counts between bars. For the staff the first part is printed and
    // the last follows in brackets: 2|1|1 gives 2(1), 3|1|2 gives 3(2). The group's key has the
    // delegation's name in front of it.
    b.server->answerFunction(QStringLiteral("APP_Get_Game_Entry_Total 1001/7/01///0/0/0/D1"),
                             QJsonArray{QJsonObject{{"领队", "2|1|1"},
                                                    {"教练", "3|1|2"},
                                                    {"运动员总数", "8|8|0"},
                                                    {"一区代表团甲组", "8|8|0"}}});
    // The totals come from the same function with 9 where a delegation's id stood. Values may have
    // two parts here: 2|1 prints as 2 and 3|1 as 3(0). The group's key is now the bare group name.
    b.server->answerFunction(
        QStringLiteral("APP_Get_Game_Entry_Total 1001/7/01///0/0/0/9"),
        QJsonArray{QJsonObject{
            {"领队", "2|1"}, {"教练", "3|1"}, {"运动员总数", "8|8"}, {"甲组", "8|8|0"}}});
    // Statistics: one gender, the two groups, the individual event and the relay.
    b.server->answerSql(QStringLiteral("count(distinct Gender)"), rows({"Counts"}, {{"1"}}));
    // Two groups of one gender make one column each. 乙组 has no counted row below, so its cells
    // stay blank and its total is 0.
    b.server->answerSql(
        QStringLiteral("order by min(a.GroupID)"),
        rows({"GroupName", "Counts", "Gender"}, {{"甲组", "1", "M"}, {"乙组", "1", "M"}}));
    // 100米 has 5 entries by 5 athletes, the relay 1 entry by 3, so the totals are 5+1=6 and 5+3=8,
    // printed as 6(8) under 甲组. The relay, marked as a team event, prints as 4x100米接力+团体.
    b.server->answerSql(
        QStringLiteral("as Athlete_Counts"),
        rows(
            {"EventName", "IsTeamMember", "Gender", "GroupName", "Athlete_Counts", "Entry_Counts"},
            {{"100米", "", "男", "甲组", "5", "5"}, {"4x100米接力", "1", "男", "甲组", "3", "1"}}));
    // Contact list: two units, the second without a contact person.
    b.server->answerSql(QStringLiteral("as Counts from Info_Unit"), rows({"Counts"}, {{"2"}}));
    // The second unit has no name to show but keeps its numbered row, with that cell empty.
    b.server->answerSql(QStringLiteral("a.AdminMobile=b.OrgUserID"),
                        rows({"fUnitName", "fUnitShortName", "Name", "AdminMobile"},
                             {{"一区体育局", "一区", "王联络", "13800000001"},
                              {"二区体育局", "二区", "", "13800000002"}}));
}

// The parameter is the flavour. One expected document serves both libraries, apart from the single
// line with the quota box.
class BookletDocument : public ::testing::TestWithParam<Flavour> {};

TEST_P(BookletDocument, TheSectionsFollowEachOtherWithTheirRows) {
    Bench b(GetParam());
    bookletRows(b);
    b.window->BuildOrderOfPlay(QStringLiteral("1001"), 7, QStringLiteral("01"), 0);
    const bool print = GetParam() == Flavour::Paperline;
    // A table row is written as its cells with bars between them. A row of names has six cells: an
    // empty indent, four names and an empty last one, so three names end in two bars.
    const QStringList expected = {
        "全市运动会田径",
        "各 代 表 队 名 单",
        "一区代表团",
        "领    队：赵领队 钱领队【男队】(女)",
        "教    练：孙教练",
        "队    医：",
        "运 动 员：",
        "甲组男子",
        // the quota box of the print library; two athletes of one name stay two
        print ? "|张一□(2012)|张一 (2013)|李二 (2012)||" : "|张一 (2012)|张一 (2013)|李二 (2012)||",
        " ",
        "【备注：*外地户籍,☆优秀队,#示范基地,Θ港澳籍,⊙双计分,★不占名额,△特别名额, "
        "◇候补,(R)替补队员,"
        "(T)参加团体】",
        "全市运动会田径",
        "各项目参赛运动员名单",
        "甲组男子",
        "100米(5人)",
        "|张一 [一区]|张二 [一区]|张三 [一区]|张四 [一区]|",
        "|张五 [一区]||||",
        "4x100米接力(1队)",
        "|一区代表团队(3人)||||",
        " ",
        "【备注：*外地户籍,☆优秀队,#示范基地,Θ港澳籍,⊙双计分,★不占名额,△特别名额, "
        "◇候补,(R)替补队员,"
        "(T)参加团体】",
        "全市运动会各代表队报名人数统计表",
        "田径",
        "单位|领队\n人数|教练\n人数|医生\n及其他|工作人\n员总数|运动员\n总数|运动员\n男子|"
        "运动员\n女子|"
        "甲组|乙组",
        "一区代表团|2(1)|3(2)| | |8|8| |[8]| ",
        "总计|2|3(0)| | |8|8| |[8]| ",
        "【运动员年龄组人数，方括号[]内为男子运动员人数，圆括号()内为女子运动员人数】",
        "全市运动会各项目报名统计表",
        "田径",
        "项目名称|报名项数|报名人数|甲组\n报名项数\n(人数)|乙组\n报名项数\n(人数)",
        "100米|5|5|5(5)| ",
        "4x100米接力+团体|1|3|1(3)| ",
        "总计(项次、人次)|6|8|6(8)|0",
        "全市运动会参赛单位联系人名单",
        "项目：田径 ",
        "序号|参赛单位名称|参赛单位简称|联系人姓名|联系电话",
        "1|一区体育局|一区|王联络|13800000001",
        "2|二区体育局|二区||13800000002",
    };
    const QStringList doc = b.document();
    // Compared as one text, so a missing, extra or moved line fails as well as a changed one.
    EXPECT_EQ(doc.join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(b.printTitle(), QStringLiteral("全市运动会_田径_报名秩序单"));
    EXPECT_EQ(b.window->myRVE->Orientation(), 0) << "the booklet ends in portrait";
}

INSTANTIATE_TEST_SUITE_P(BothLibraries, BookletDocument,
                         ::testing::Values(Flavour::Docsmith, Flavour::Paperline));

// ---- the booklet saved as Word -------------------------------------------------------------

// Two delegations of nine athletes in two age groups, with their staff: a delegation list that
// the PDF holds on one page, and the Word file too where its empty lines and paragraphs beside
// the tables take the room they take on the PDF's page.
void twoDelegations(Bench &b) {
    // Has to be called after bookletRows: it replaces that function's delegation list and the
    // staff of D1, and adds the staff of D2. The other sections keep their rows.
    QList<QStringList> athletes;
    for (int d = 1; d <= 2; ++d) {
        const QString id = QStringLiteral("D%1").arg(d), name = QStringLiteral("%1区代表团").arg(d);
        // The first six are men of 甲组 and the last three women of 乙组, so each delegation brings
        // two groups and the document four name lists, the number the Word test counts.
        for (int a = 0; a < 9; ++a)
            athletes << QStringList{QStringLiteral("A%1%2").arg(d).arg(a),
                                    id,
                                    name,
                                    QStringLiteral("选手%1-%2").arg(d).arg(a + 1),
                                    a < 6 ? QStringLiteral("甲组") : QStringLiteral("乙组"),
                                    a < 6 ? QStringLiteral("M") : QStringLiteral("F"),
                                    QStringLiteral("2012"),
                                    QStringLiteral("100米"),
                                    "1",
                                    "0",
                                    "6",
                                    "0"};
        // One person of each type 1, 2 and 3, so that no staff line of the delegation is left
        // empty.
        b.second->answerSql(
            QStringLiteral("a.DelegationID='%1'").arg(id),
            rows({"Name", "StaffType", "Gender"}, {{QStringLiteral("%1领队").arg(d), "1", "M"},
                                                   {QStringLiteral("%1教练").arg(d), "2", "F"},
                                                   {QStringLiteral("%1队医").arg(d), "3", "M"}}));
    }
    b.server->answerSql(QStringLiteral("e.ShowOrder,b.DelegationID"), rows(kListFields, athletes));
}

// Whether every side of every cell of the table is drawn, or none is.
bool bordered(const report::output::testing::OdtDocument &odt,
              const report::output::testing::OdtCell &cell, bool drawn) {
    for (const char *side :
         {"fo:border-top", "fo:border-left", "fo:border-bottom", "fo:border-right"}) {
        QString line = odt.property(cell.style, QString::fromLatin1(side));
        // A style may give its four sides in the one property fo:border, which is read when the
        // side has none of its own. If both are missing, the side counts as not drawn.
        if (line.isEmpty())
            line = odt.property(cell.style, QStringLiteral("fo:border"));
        // A side is drawn when its value is neither missing nor "none". The first side that
        // differs from what the caller asks for settles the answer.
        if ((!line.isEmpty() && line != QLatin1String("none")) != drawn)
            return false;
    }
    return true;
}

// The booklet as the print library's window saves it as Word, read back by the office program:
// its borderless name lists stay borderless, empty cells and the lists' outer columns included,
// while its count tables keep their grid; its lines stand in the order of the PDF's, each row of
// names on one line of it; and it takes as many pages.
TEST(BookletAsWord, TheNameListsAndPagesAreAsThePdfDrawsThem) {
    ARENA_REQUIRE_ORACLE("soffice");
    ARENA_REQUIRE_ORACLE("pdftotext");
    Bench b(Flavour::Paperline);
    // The order matters: twoDelegations replaces answers that this call gives.
    bookletRows(b);
    twoDelegations(b);
    b.window->BuildOrderOfPlay(QStringLiteral("1001"), 7, QStringLiteral("01"), 0);
    QTemporaryDir folder;
    // Stands in for the user at the save dialogs; its messages are printed when the Word save
    // yields no file.
    platform::ScriptedDialogs dialogs;
    // Never read again; it is held for its lifetime, which has to span both saves below.
    const arena::test::RecordingOpener opener;
    const QString pdf = gentest::savedPdf(*b.window, dialogs, folder.path());
    const QString word = gentest::savedAsWord(*b.window, dialogs, folder.path());
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_FALSE(word.isEmpty()) << dialogs.messages().join('|').toStdString();
    // The Word file is converted to flat OpenDocument, one XML file in which the styles of its
    // cells can be looked up.
    const report::output::testing::OdtDocument odt = report::output::testing::readOdtFile(
        gentest::officeConverted(word, QStringLiteral("fodt")));
    ASSERT_TRUE(odt.ok) << odt.error.toStdString();
    const gentest::PdfLines shown = gentest::pdfLines(pdf, b.printTitle());
    // A Word file has no pages until it is laid out, so the office program turns it into a PDF and
    // the pages of that are counted.
    EXPECT_EQ(gentest::pdfLines(gentest::officeConverted(word, QStringLiteral("pdf"))).pages,
              shown.pages);

    // The name lists are the tables whose rows start with the lists' empty indent column.
    int lists = 0, grids = 0;
    for (const report::output::testing::OdtTable &table : odt.tables) {
        // value() gives an empty cell where a table has no rows, so such a table would count as a
        // list and upset the totals below instead of crashing here.
        const bool list = table.rows.value(0).value(0).text.isEmpty();
        (list ? lists : grids) += 1;
        for (const QList<report::output::testing::OdtCell> &row : table.rows) {
            EXPECT_EQ(row.size(), table.rows[0].size()) << "no column of its own";
            // A cell covered by a neighbour's span is not drawn itself, so its borders are not
            // looked at.
            for (const report::output::testing::OdtCell &cell : row)
                EXPECT_TRUE(cell.covered || bordered(odt, cell, !list))
                    << (list ? "a line in a name list at " : "no line around ")
                    << cell.text.toStdString();
        }
    }
    EXPECT_EQ(lists, 6) << "four delegation groups and two events";
    // The head counts, the event statistics and the contact list.
    EXPECT_EQ(grids, 3);

    // Its paragraphs and rows of one-line cells, in order, each a line of the PDF.
    QStringList lines;
    // Two cursors, one into the paragraphs and one into the tables. The outline tells which comes
    // next: a P takes the next paragraph, anything else the next table.
    int paragraph = 0, table = 0;
    for (const QChar item : odt.outline) {
        if (item == u'P') {
            lines << odt.paragraphs.at(paragraph++).text;
            continue;
        }
        for (const QList<report::output::testing::OdtCell> &row : odt.tables.at(table).rows) {
            QString joined;
            for (const report::output::testing::OdtCell &cell : row)
                joined += cell.text;
            // A row with a cell of several lines, such as the heading row of the head counts, does
            // not stand on one line of the PDF and is left out.
            if (!joined.contains(u'\n'))
                lines << joined;
        }
        ++table;
    }
    // Where the next search starts. Each line has to be found behind the one before it, so the
    // order is checked and not just the presence.
    qsizetype at = 0;
    for (QString line : lines) {
        // Lines are matched with all white space taken out. One that is empty after that has
        // nothing to be found by and is skipped.
        line.remove(QRegularExpression(QStringLiteral("\\s")));
        if (line.isEmpty())
            continue;
        const qsizetype found = shown.lines.indexOf(line, at);
        EXPECT_GE(found, 0) << "not on a line of the PDF after line " << at << ": "
                            << line.toStdString();
        // A hit moves the search past its line, so a repeated text needs a second line in the PDF.
        // A miss leaves the position alone, so one missing line does not make the later ones fail
        // too.
        at = found < 0 ? at : found + 1;
    }
}

// The booklet's own choices in the print library: the title, the entry rule check and whether
// the contact list closes the booklet.
TEST(PrintBooklet, TitleCheckAndContactListFollowTheModeAndTheOperator) {
    struct Case {
        const char *what;
        // 0 builds the booklet of the entries, 9 that of the IRS results.
        int mode;
        const char *staffType, *unit;
        // False takes the canned answer to the entry rule check away, so the call fails and its
        // reason must stand as the second line of the document.
        bool checkAnswers;
        // calls holds the recorded calls with "Check" in them; empty means that none may be made.
        QString title, calls;
        QStringList firstLines;
        bool contactList;
    };
    // Serves both as the key of the answer to remove and as the expected call, so it must be
    // spelled as in bookletRows.
    const QString check = QStringLiteral("APP_Game_Check_Entry 1001/S1/7/01//0/1");
    const QList<Case> cases = {
        {"an administrator's entries",
         0,
         "22",
         "一区",
         true,
         "全市运动会_田径_报名秩序单",
         check,
         {"全市运动会田径", "各 代 表 队 名 单"},
         true},
        {"a failed entry rule check heads the booklet with its reason",
         0,
         "22",
         "",
         false,
         "全市运动会_田径_报名秩序单",
         check,
         {"全市运动会_田径_报名秩序单", "测试服务器拒绝了查询", "全市运动会田径"},
         true},
        {"a unit's IRS results: its unit, no check, no contact list",
         9,
         "24",
         " 一区 ",
         true,
         "全市运动会_田径_一区_报名秩序单_IRS成绩",
         "",
         {"全市运动会田径【IRS成绩】", "各 代 表 队 名 单"}, // the lists drop it for results
         false},
    };
    for (const Case &c : cases) {
        Bench b(Flavour::Paperline);
        bookletRows(b);
        if (!c.checkAnswers)
            b.server->functionRows.removeIf([&](const auto &rule) { return rule.first == check; });
        // Replaces the operator set up by Bench. An administrator's unit stays out of the title,
        // as in the first case; a unit's operator brings it in, without the blanks around it, as
        // in the last.
        b.staff(QString::fromLatin1(c.staffType), QString::fromUtf8(c.unit));
        b.window->BuildOrderOfPlay(QStringLiteral("1001"), 7, QStringLiteral("01"), c.mode);
        const QStringList doc = b.document();
        EXPECT_EQ(b.printTitle(), c.title) << c.what;
        EXPECT_EQ(b.server->calls.filter(QStringLiteral("Check")).join(','), c.calls) << c.what;
        // Compares the opening lines alone. mid() gives fewer lines when the document is shorter,
        // so that ends in a plain mismatch.
        EXPECT_EQ(doc.mid(0, c.firstLines.size()), c.firstLines) << c.what;
        EXPECT_EQ(doc.join('\n').contains(QStringLiteral("参赛单位联系人名单")), c.contactList)
            << c.what;
        EXPECT_EQ(b.window->myRVE->Orientation(), 0) << c.what;
    }
}

// The delegation list's layouts and its first rows without a delegation, in both flavours.
struct LayoutCase {
    const char *what;
    // Becomes the sport's EntryListType, which picks the layout.
    const char *listType;
    // athlete id, delegation, name, event, shirt number, height
    QList<QStringList> athletes;
    QStringList lines; // between the title and the legend
};

// The parameter is the flavour; the expected lines are the same for both libraries.
class DelegationLayouts : public ::testing::TestWithParam<Flavour> {};

TEST_P(DelegationLayouts, AthletesAreLaidOutAsTheSportsListTypeSays) {
    // No staff is canned in this test, so each delegation's block shows these four headings with
    // nothing behind them.
    const QStringList staffLines = {"领    队：", "教    练：", "队    医：", "运 动 员："};
    // Rows with one athlete id make one name: A1's two rows in the first case give a single cell
    // with "100米 跳远". In the second, an empty shirt number prints as three blanks and 5 as " 5 ".
    const QList<LayoutCase> cases = {
        {"two athletes a row with bib numbers and the events in one cell",
         "2",
         {{"A1", "一区", "张一", "100米", "", ""},
          {"A1", "一区", "张一", "跳远", "", ""},
          {"A2", "一区", "李二", "100米", "", ""},
          {"A3", "一区", "王三", "跳远", "", ""}},
         QStringList{"一区"} + staffLines +
             QStringList{"甲组男子", "|  7|张一 (2012)|100米 跳远|  7|李二 (2012)|100米|",
                         "|  7|王三 (2012)|跳远||||"}},
        {"a header row, numbers and heights",
         "3",
         {{"A1", "一区", "张一", "100米", "", "175"}, {"A2", "一区", "李二", "100米", "5", "180"}},
         QStringList{"一区"} + staffLines +
             QStringList{"甲组男子",
                         "|号码|姓  名|参赛年龄|身高(CM)|号码|姓  名|参赛年龄|身高(CM)|",
                         "|   |张一 |(2012)|175| 5 |李二 |(2012)|180|"}},
        {"first rows without a delegation get no delegation block",
         "4",
         {{"A0", "", "无名", "100米", "", ""}, {"A1", "一区", "张一", "100米", "", ""}},
         QStringList{"甲组男子", "|无名 (2012)||||", "一区"} + staffLines +
             QStringList{"甲组男子", "|张一 (2012)||||"}},
    };
    for (const LayoutCase &c : cases) {
        Bench b(GetParam());
        Game g;
        g.listType = QString::fromLatin1(c.listType);
        g.needBib = QStringLiteral("1");
        b.game(g);
        // The statement holding BibID=0 counts none, and the first layout prints the number 7 that
        // each athlete gets below.
        b.server->answerSql(QStringLiteral("BibID=0"), rows({"Counts"}, {{"0"}}));
        QList<QStringList> values;
        // An athlete without a delegation name gets no delegation id either; the rest belong to
        // D1. The shirt number goes into both ShirtNo and ShirtNo1.
        for (const QStringList &a : c.athletes)
            values << QStringList{a[0],   a[1].isEmpty() ? QString() : QStringLiteral("D1"),
                                  a[1],   a[2],
                                  "甲组", "M",
                                  "2012", a[3],
                                  "1",    "0",
                                  "6",    "0",
                                  "7",    a[4],
                                  a[4],   a[5]};
        b.server->answerSql(
            QStringLiteral("e.ShowOrder,b.DelegationID"),
            rows({"AthleteID", "DelegationID", "DelegationName", "Name", "GroupName", "GroupGender",
                  "Bone", "EventName", "EventTypeNo", "IsFirstClass", "AthletesLimited",
                  "IsNonQuota", "BibID", "ShirtNo", "ShirtNo1", "Height"},
                 values));
        // The last argument is true here, unlike in the rule table, and the document is expected
        // to be read-only afterwards.
        b.window->BuildDelegationEntryList(QStringLiteral("1001"), 7, QStringLiteral("01"), 0,
                                           false, true);
        const QStringList doc = b.document();
        EXPECT_EQ(doc.mid(2, doc.size() - 4).join('\n').toStdString(),
                  c.lines.join('\n').toStdString())
            << c.what;
        EXPECT_TRUE(b.window->myRVE->rve->isReadOnly()) << c.what << ": finished";
    }
}

INSTANTIATE_TEST_SUITE_P(BothLibraries, DelegationLayouts,
                         ::testing::Values(Flavour::Docsmith, Flavour::Paperline));

// ---- the booklet from the plain C host -------------------------------------------------------

const char kSignKey[] = "QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVphYmNkZWZnaGlq";
// Both keys go to the fake server and, through the deployment file, to the host. The two sides
// have to hold the same pair.
const char kCipherKey[] = "0123456789abcdef";

// rfind from position 0 can match at the very start alone, so this tests a prefix without
// searching the rest of the text.
bool starts(const std::string &text, const char *prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The organisation's server as the booklet asks it: statements by their field lists (and, for
// the counts, by what they count), the entry rule check and the head-count function.
fake::Answer bookletStatement(const fake::Received &r) {
    // The field list tells the statements apart. Most are known by its first names, so fields
    // further back may change without touching this function.
    const std::string fields = r.member("titles");
    const std::string sql = r.member("sqlstr");
    if (starts(fields, "Name;OrgSchoolID;StaffType"))
        return fake::Answer::rows(R"([{"Name":"管理员","StaffType":"22","Unit":""}])");
    if (starts(fields, "GameName;"))
        return fake::Answer::rows(
            R"([{"GameName":"全市运动会","SportName":"田径",)"
            R"("SportEnroll":"田径","EntryListType":"4","EntrySourceType":"1"}])");
    // The delegation list and the event list both start with AthleteID, so the second field has to
    // be part of the prefix.
    if (starts(fields, "AthleteID;IsReserved"))
        return fake::Answer::rows(
            R"([{"AthleteID":"A1","DelegationName":"一区代表团","Name":"张一",)"
            R"("GroupName":"甲组","GroupGender":"M","Bone":"2012",)"
            R"("EventName":"100米","EventTypeNo":"1"}])");
    if (starts(fields, "AthleteID;EventID"))
        return fake::Answer::rows(R"([{"EventID":"E1","Name":"张一","GroupName":"甲组",)"
                                  R"("GroupGender":"M","EventName":"100米","EventTypeNo":"1",)"
                                  R"("ShortName":"一区"}])");
    if (starts(fields, "Name;StaffType;Gender"))
        return fake::Answer::rows(R"([{"Name":"赵领队","StaffType":"1","Gender":"M"}])");
    // Several statements ask for Counts and nothing else, so the SQL decides: the count of units
    // is 2, as many as the contact rows below, and any other count is 1.
    if (fields == "Counts")
        return fake::Answer::rows(sql.find("Info_Unit") != std::string::npos
                                      ? R"([{"Counts":"2"}])"
                                      : R"([{"Counts":"1"}])");
    if (starts(fields, "GroupName;Counts"))
        return fake::Answer::rows(R"([{"GroupName":"甲组","Counts":"1","Gender":"M"}])");
    if (starts(fields, "ShowOrder;DelegationID"))
        return fake::Answer::rows(
            R"([{"ShowOrder":"1","DelegationID":"D1","DelegationName":"一区代表团"}])");
    if (starts(fields, "EventName;IsTeamMember"))
        return fake::Answer::rows(R"([{"EventName":"100米","Gender":"男","GroupName":"甲组",)"
                                  R"("Athlete_Counts":"1","Entry_Counts":"1"}])");
    if (starts(fields, "fUnitName"))
        return fake::Answer::rows(R"([{"fUnitName":"一区体育局","fUnitShortName":"一区",)"
                                  R"("Name":"王联络","AdminMobile":"13800000001"},)"
                                  R"({"fUnitName":"二区体育局","fUnitShortName":"二区",)"
                                  R"("Name":"","AdminMobile":"13800000002"}])");
    // A statement that matches nothing is answered with an error, not with an empty result that
    // would look like a sport without entries.
    return fake::Answer::error(-1, "unexpected statement");
}

// The booklet scenario of the plain-C host against `server`: its run, and the text of the
// booklet's PDF, which went to the report folder under the booklet's print title.
std::pair<arena::test::HostRun, QString> bookletOfHost(const fake::FakeServer &server) {
    // The folder is deleted when this function returns, so the PDF has to be read before that, and
    // its text is returned instead of its path.
    QTemporaryDir work;
    // The deployment file carries the keys and the server's port, so it must be in place before
    // the host starts.
    arena::test::writeDeploymentFile(work.path(), kSignKey, kCipherKey, server.port());
    arena::test::writeOpenerNote(work.path());
    // The arguments follow the host's usage: library folder, scenario, output folder and server
    // port.
    arena::test::HostRun r =
        arena::test::runLibraryHost(QStringLiteral(ARENA_BIN_DIR "/paperline_host"),
                                    {QStringLiteral(ARENA_BIN_DIR), QStringLiteral("booklet"),
                                     work.path(), QString::number(server.port())},
                                    work.path());
    // The scenario saves once, after the booklet of the entries, so the file bears that booklet's
    // title and not one of the results.
    return {r, arena::test::hostReportPdfText(work.path(),
                                              QStringLiteral("全市运动会_田径_报名秩序单.PDF"))};
}

TEST(BookletHost, PrintGameListBuildsTheBookletThatThePdfShows) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    fake::FakeServer server(fake::Keys{kSignKey, kCipherKey});
    // Statements, the entry rule check and the head counts are three functions of the server, and
    // the booklet needs an answer to each.
    server.on("APP_Open_Sql", bookletStatement);
    server.on("APP_Game_Check_Entry", fake::Answer::rows(R"([{"Ret":"0"}])"));
    server.on("APP_Get_Game_Entry_Total",
              fake::Answer::rows(R"([{"领队":"1|1|0","运动员总数":"1|1|0"}])"));
    const auto [r, text] = bookletOfHost(server);
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    qsizetype at = 0;
    for (const char *section :
         {"各代表队名单", "张一", "各项目参赛运动员名单", "100米(1人)", "各代表队报名人数统计表",
          "一区代表团", "各项目报名统计表", "参赛单位联系人名单", "王联络"}) {
        const qsizetype found = text.indexOf(QString::fromUtf8(section), at);
        // A text that is not found gives -1, which is below at, so one comparison checks both that
        // the section is there and that it follows the one before.
        EXPECT_GE(found, at) << section << " after offset " << at << '\n' << text.toStdString();
        if (found >= 0)
            at = found;
    }
    // Only the entries' booklet checks the entry rules; each results booklet reads its own
    // copy of the entries; nothing ran before the window was made.
    int checks = 0;
    std::string athleteTables;
    for (const fake::Received &q : server.received()) {
        checks += q.function == "APP_Game_Check_Entry" ? 1 : 0;
        // Each booklet sends this statement for its delegation list, so the tables it reads tell
        // which booklets ran and in what order.
        if (starts(q.member("titles"), "AthleteID;IsReserved")) {
            const std::string sql = q.member("sqlstr");
            // The 6 is the length of " from " with both blanks: the name starts right behind it
            // and ends at the next blank.
            const size_t from = sql.find(" from ") + 6;
            athleteTables += sql.substr(from, sql.find(' ', from) - from) + ' ';
        }
    }
    // One check, although the host builds three booklets.
    EXPECT_EQ(checks, 1);
    // The entries first, then the VRS and the IRS results, as the host calls them. A call before
    // the window that did read the server would add a name in front.
    EXPECT_EQ(athleteTables, "Entry_Game_Event_Athletes VRS_Entry_Game_Event_Athletes "
                             "Entry_Game_Event_Athletes_IRS ");
}

TEST(BookletHost, HeadCountsThatTheServerCouldNotGiveAreNamedInThePdf) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    fake::FakeServer server(fake::Keys{kSignKey, kCipherKey});
    server.on("APP_Open_Sql", [](const fake::Received &r) {
        // Tested before the shared answers are asked, as those would give a single delegation for
        // the same field list.
        if (starts(r.member("titles"), "ShowOrder;DelegationID"))
            return fake::Answer::rows(
                R"([{"ShowOrder":"1","DelegationID":"D1","DelegationName":"一区代表团"},)"
                R"({"ShowOrder":"2","DelegationID":"D2","DelegationName":"二区代表团"},)"
                R"({"ShowOrder":"3","DelegationID":"D3","DelegationName":"三区代表团"}])");
        return bookletStatement(r);
    });
    server.on("APP_Game_Check_Entry", fake::Answer::rows(R"([{"Ret":"0"}])"));
    // Head counts are asked for delegation by delegation, so the three rows above give three calls
    // that can fail.
    server.on("APP_Get_Game_Entry_Total", fake::entryTotalsFailingByRow());
    const auto [r, text] = bookletOfHost(server);
    // Failed head counts do not fail the run: the host still ends with 0 and its PDF is saved.
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
    // All three delegations must be named in the PDF as rows whose counts are missing.
    EXPECT_TRUE(fake::namesFailedRows(text, {"一区代表团", "二区代表团", "三区代表团"}));
}

} // namespace
