// The entry page's exports: the marks and labels of the list queries, which tables and units a
// list reads, the server-made athlete list, the judge lists, and the accreditation folders and
// photo files written into a temporary documents folder.

#include "EntryAccreditation.h"
#include "EntryFixture.h"
#include "EntryJudgeLists.h"
#include "Found.h"
#include "PictureBytes.h"
#include "ReportCalls.h"

#include <QDir>
#include <QFile>
#include <QMenu>

namespace {

using namespace entrytest;
using namespace entrypage;

// Where each of `pieces` stands in `text`, in order; -1 for the first one missing.
bool inOrder(const QString &text, const QStringList &pieces) {
    // The search resumes after the end of the previous match, so pieces cannot overlap and a piece
    // listed twice must occur twice. For the text "a b a" and the pieces a, b, a, from goes 0, 1,
    // 3, 5 and the result is true. An empty list of pieces is true as well.
    qsizetype from = 0;
    for (const QString &piece : pieces) {
        from = text.indexOf(piece, from);
        // A piece that stands only before the previous match counts as absent too, which is how a
        // swapped order fails.
        if (from < 0)
            return false;
        from += piece.size();
    }
    return true;
}

// Only fragments of the generated SQL are compared, so the text between them may change while the
// marks, their codes and their order may not. On failure the whole query is printed.
TEST(ExportQueries, TheNameMarksAndTheRemarkAreWrittenInTheirOrder) {
    // The marks come from separate case expressions joined by +, so one name can carry several,
    // for example ☆ followed by *. The else '' branches matter because a null operand would make
    // the joined name null.
    EXPECT_TRUE(inOrder(name1Sql(),
                        {"a.Name + case when a.IsFirstClass = 1 then '☆'",
                         "when a.IsFirstClass = 2 then '★'", "when a.IsFirstClass = 3 then '◎'",
                         "else '' end + case when a.IsNonLocal = 1 then '*' else '' end",
                         "+ case when a.IsNonQuota = 2 then '※'", "when a.IsNonQuota = 6 then '□'",
                         "when a.IsFetchin <> 0 then 'Θ' else '' end",
                         "+ case when h.ScoreType = 2 then '#'",
                         "when h.ScoreType in (5, 7) then '&' else '' end as Name1"}))
        << name1Sql().toStdString();
    // The piece else ' ' end is listed twice on purpose of the search: the second must be found
    // after the first, so both the number and the batting order need their own blank fallback. For
    // the goalkeeper only the value 0 gives a blank; a null value fails the comparison and falls
    // to the else branch.
    EXPECT_TRUE(inOrder(remarkSql(), {"'号码:'", "else ' ' end", "a.Position", "a.LeftRight",
                                      "a.HandleType", "'击球顺序:'", "else ' ' end",
                                      "when a.IsGoalKeeper = 0 then ' ' else '(守门员)' end"}))
        << remarkSql().toStdString();
}

TEST(ExportQueries, ListsReadTheTestTablesOnlyWhereTheyHonourTheTestModeAndNarrowToTheUnit) {
    // The sixth value is the user kind, the seventh the unit and the eighth the sport. The unit
    // contains a quote so that the escaping can be checked below.
    ExportScope scope{"O1", 7, 1, 48, true, 24, "一'中", "SP"};
    const QString all = gameWideListSql(GameWideList::Delegation, scope);
    // Both joined tables must switch to their _test names together; a mix would pair test entries
    // with live athletes.
    EXPECT_TRUE(all.contains("from Entry_Game_Event_Athletes_test b left join "
                             "Entry_Game_AthleteInfo_test a"));
    EXPECT_TRUE(all.contains("h.fZJZCH as EnrollID"));
    // The quote in the unit is doubled, so 一'中 becomes '一''中' and the SQL literal does not end
    // early.
    EXPECT_TRUE(all.contains(" and e.DelegationEnroll = '一''中'"));
    EXPECT_TRUE(all.endsWith("order by e.ShowOrder, a.DelegationID, a.SchoolGrade, a.Name"));
    EXPECT_TRUE(gradeCountSql(scope).contains("Entry_Game_AthleteInfo_test"));
    // These three lists are built from the same scope that gave the delegation list its _test
    // tables, yet they have to stay on the live ones. The loop may bind references because the
    // braced list lives until the loop ends.
    for (const QString &live :
         {gameWideListSql(GameWideList::Local, scope), twoStationSql(scope), paymentSql(scope)})
        EXPECT_FALSE(live.contains("_test")) << live.toStdString();
    EXPECT_FALSE(paymentSql(scope).contains("DelegationEnroll = '")); // kind 24: every unit

    // The whole scope is replaced, so from here on the user is of kind 20 and the unit needs no
    // escaping.
    scope = {"O1", 7, 0, 1, false, 20, "一中", "SP"};
    // An exchange athlete belongs to two units, and either one may see the row. The parentheses
    // keep the or inside this one condition; without them it would override the conditions joined
    // before it by and.
    EXPECT_TRUE(gameWideListSql(GameWideList::Exchange, scope)
                    .contains(" and (e.DelegationEnroll = '一中' or h.fYDBDW = '一中')"));
    EXPECT_TRUE(gameWideListSql(GameWideList::NonLocal, scope)
                    .endsWith("a.SportID, a.GroupID, a.Gender, a.Name"));
    // With kind 20 the payments are narrowed to the unit, in contrast to kind 24 above. The order
    // by directly after the unit shows that it is the last condition.
    EXPECT_TRUE(paymentSql(scope).contains("and e.DelegationEnroll = '一中' order by p.PaymentID"));
    // The subtitle follows the user kind and not merely whether a unit is given: the same unit
    // yields a text for kind 20 and an empty one for kind 24.
    EXPECT_EQ(unitSubtitle(20, "一中"), "单位：一中");
    EXPECT_EQ(unitSubtitle(24, "一中"), "");
}

TEST(ExportQueries, AccreditationListsNarrowByUserKindAndLabelAndOrderTheStaffKinds) {
    using K = AccreditationKind;
    // Each row pairs a list with a user kind, because the same kind is treated differently from
    // list to list. Kind 30, for example, is narrowed to its unit for athletes but not for staff
    // or judges, and kind 22 is not narrowed for athletes or delegation members.
    const struct {
        K kind;
        int userFlag;
        bool narrowed;
    } cases[] = {{K::Athletes, 20, true},   {K::Athletes, 24, true},   {K::Athletes, 30, true},
                 {K::Athletes, 22, false},  {K::Staff, 20, true},      {K::Staff, 24, true},
                 {K::Staff, 30, false},     {K::Judges, 24, true},     {K::Judges, 30, false},
                 {K::Delegation, 20, true}, {K::Delegation, 22, false}};
    for (const auto &c : cases) {
        const ExportScope scope{"O1", 7, 0, 1, false, c.userFlag, "一中", "SP"};
        const QString sql = accreditationListSql(c.kind, scope);
        // The check looks for the compared value without a column name, so it holds whichever
        // column a list keeps the unit in.
        EXPECT_EQ(sql.contains(" = '一中'"), c.narrowed)
            << int(c.kind) << " " << c.userFlag << " " << sql.toStdString();
    }
    // Team staff and delegation members: their kinds, labels and orders.
    const ExportScope scope{"O1", 7, 0, 1, false, 22, "", "SP"};
    const QString staff = accreditationListSql(K::Staff, scope);
    const QString delegation = accreditationListSql(K::Delegation, scope);
    // Having order by right after the staff type proves that no unit condition slipped in for kind
    // 22 with an empty unit.
    EXPECT_TRUE(staff.contains("a.SportID = 'SP' and a.StaffType < 18 order by"))
        << staff.toStdString();
    // The delegation list ignores the scope's sport SP and selects the fixed sport code XXXX. Its
    // limit is also higher, so types 18 and 19 appear here but not among the team staff.
    EXPECT_TRUE(delegation.contains("a.SportID = 'XXXX' and a.StaffType < 20 order by"))
        << delegation.toStdString();
    // Codes do not mean the same in both lists. Type 16 is 其他人员 here and 联络员 in the delegation
    // list, and type 13 sorts fourth here but third there, so the two mappings cannot be merged.
    EXPECT_TRUE(
        inOrder(staff, {"when 13 then '团部官员'", "when 16 then '其他人员'", "else '' end as Type",
                        "when 11 then 1", "when 13 then 4", "else 9 end as TypeOrder"}))
        << staff.toStdString();
    EXPECT_TRUE(
        inOrder(delegation, {"when 13 then '团部官员'", "when 16 then '联络员'",
                             "when 18 then '其他人员'", "else '' end as Type", "when 13 then 3",
                             "when 15 then 4", "else 9 end as TypeOrder"}))
        << delegation.toStdString();
}

// The order of the conditions is part of the rule, since a case expression takes the first one
// that matches. In the recommendation and register labels ApproveStatus 9 comes first and wins
// over any Status, while the assignment labels look at Status alone.
TEST(ExportQueries, JudgeLabelsFollowTheStatusAndGender1ReadsFAndNvAsWomen) {
    // Each row holds the expected conditions of one label set in a single string, separated by |.
    // Only the recommendation labels tell status 4 from status 5; the other two have no condition
    // for 5, which therefore ends in 其他.
    const struct {
        JudgeLabels labels;
        const char *whens;
    } cases[] = {
        {JudgeLabels::Recommendation,
         "when a.ApproveStatus = 9 then isnull(c.DutyName, '已确认指派')|when a.Status = 2 then "
         "'报名待指派'|when a.Status = 4 then '单位推荐待指派'|when a.Status = 5 then "
         "'协会推荐待指派'|when a.Status = 6 then isnull(c.DutyName, '指派') + '，待确认'"},
        {JudgeLabels::Assignment,
         "when a.Status = 2 then '报名待指派'|when a.Status = 4 then '推荐待指派'|when a.Status = "
         "6 then isnull(c.DutyName, '指派') + '，待确认'|when a.Status = 9 then "
         "isnull(c.DutyName, '已确认指派')"},
        {JudgeLabels::Register,
         "when a.ApproveStatus = 9 then isnull(c.DutyName, '已确认指派')|when a.Status = 2 then "
         "'报名待指派'|when a.Status = 4 then '推荐待指派'|when a.Status = 6 then "
         "isnull(c.DutyName, '指派') + '，待确认'"},
    };
    for (const auto &c : cases) {
        const QString sql = judgeTypeSql(c.labels);
        QStringList pieces = QString::fromUtf8(c.whens).split(u'|');
        // The fallback is added after splitting because it is common to the three label sets and
        // has to come last.
        pieces << " else '其他' end as Type";
        EXPECT_TRUE(inOrder(sql, pieces)) << sql.toStdString();
        // The order check alone would overlook an additional condition, so the number of
        // conditions is compared too. The recommendation labels split into five conditions plus
        // the fallback, six pieces, and must contain exactly five whens.
        EXPECT_EQ(sql.count(" when "), pieces.size() - 1) << sql.toStdString();
    }
    // Because of upper, a lower-case f counts as a woman as well. Everything else, including an
    // empty or null gender, falls to 男子.
    EXPECT_EQ(gender1Sql("b.Gender"),
              "case when upper(b.Gender) in ('F', '女') then '女子' else '男子' end as Gender1");

    // The judges without an entry: those of the sport, by sport, unit and name.
    const JudgeListQuery q{"O1", 31, "田径", QStringLiteral("一中")};
    const QString none = judgesNotRecommendedSql(q);
    // The subquery excludes staff already entered for this organisation and this judge game only,
    // so an entry in another game does not remove a person from the list. The sport is checked on
    // both f and s, the unit on s.
    EXPECT_TRUE(inOrder(none, {"'未推荐' as Type", "from Info_Staff s", "f.Sport = '田径'",
                               "s.StaffID not in (select distinct StaffID from Entry_Game_Judge "
                               "where OrgID = 'O1' and JudgeGameID = 31)",
                               "s.Sport = '田径' and s.Unit = '一中'"}))
        << none.toStdString();
    EXPECT_TRUE(none.endsWith(" order by f.Sport, s.Unit, s.Name")) << none.toStdString();
}

TEST(AccreditationNames, EachKindOfPersonGetsItsFileNameAndNoNameLeavesItsFolder) {
    using K = AccreditationKind;
    using Values = std::vector<std::pair<const char *, const char *>>;
    // Builds a lookup function from key and value pairs, the same shape as reading a field from a
    // database row. The pairs are captured by value, so the returned function stays usable after
    // row has returned.
    const auto row = [](Values values) {
        return [values](const char *key) {
            for (const auto &[k, v] : values)
                if (qstrcmp(k, key) == 0)
                    return QString::fromUtf8(v);
            // An absent key reads as an empty string, so a row can leave out a field simply by not
            // listing it.
            return QString();
        };
    };
    // The birth date in a file name comes from characters 7 to 14 of fsfz, here 20100315.
    // BirthDay, GroupName and fXB are used by the name for organisation 570 only.
    const auto athlete = row({{"fDBDW", "一中"},
                              {"fCSXM", "田径"},
                              {"fXM", "张三"},
                              {"fsfz", "110101201003150011"},
                              {"GroupName", "甲组"},
                              {"fXB", "男"},
                              {"BirthDay", "2010-03-15"}});
    const auto noId = row({{"fDBDW", "一中"}, {"fCSXM", "田径"}, {"fXM", "李四"}});
    // The blank at the end of Position has to be trimmed, since the expected name begins with
    // 第一考点_ directly.
    const auto site = row({{"Position", "第一考点 "},
                           {"fDBDW", "一中"},
                           {"fCSXM", "田径"},
                           {"fXM", "张三"},
                           {"fsfz", "110101201003150011"}});
    // The dots and slashes in the unit each become an underscore, so ../二中/ turns into ___二中_ and
    // the separator adds one more. The identity number has just 14 characters, which is enough to
    // reach the birth date 19800101.
    const auto staff = row({{"Unit", "../二中/"},
                            {"SportEnroll", "田径"},
                            {"StaffName", "王五"},
                            {"IDCard", "32010119800101"}});
    // The two flags choose between naming rules. A photo of an athlete without identity number
    // gets 00000000, while the list gets no name at all; a number that is present but too short,
    // such as 3201, leaves the date empty. Organisation 570 changes the photo name but not the
    // list's. An exam-site row without a position falls back to the unit, and a delegation member
    // without a sport gets 团部.
    const struct {
        K kind;
        std::function<QString(const char *)> row;
        bool forList, org570;
        const char *name; // nullptr: none
    } cases[] = {
        {K::Athletes, athlete, false, false, "一中_田径_张三_20100315.Jpg"},
        {K::Athletes, athlete, true, false, "一中_田径_张三_20100315.Jpg"},
        {K::Athletes, noId, false, false, "一中_田径_李四_00000000.Jpg"},
        {K::Athletes, noId, true, false, nullptr},
        {K::Athletes, athlete, false, true, "一中_甲组_男子_张三_2010-03_无注册号.Jpg"},
        {K::Athletes, athlete, true, true, "一中_田径_张三_20100315.Jpg"},
        {K::AthletesByExamSite, site, false, false, "第一考点_田径_张三_20100315.Jpg"},
        {K::AthletesByExamSite, noId, false, false, "一中_田径_李四_00000000.Jpg"},
        {K::Staff, staff, false, false, "___二中__田径_王五_19800101.Jpg"},
        {K::Delegation, row({{"Unit", ".."}, {"StaffName", "赵六"}}), true, false,
         "___团部_赵六_.Jpg"},
        {K::Judges, row({{"Unit", "一中"}, {"StaffName", "钱七"}}), false, false, nullptr},
        // Padded database values name the list's cell as the photo file, blanks only as none.
        {K::Staff, row({{"Unit", "一中  "}, {"SportEnroll", "田径 "}, {"StaffName", " 王五"}}),
         true, false, "一中_田径_王五_.Jpg"},
        {K::Athletes,
         row({{"fDBDW", "一中 "}, {"fCSXM", "田径"}, {"fXM", "张三 "}, {"fsfz", "3201"}}), true,
         false, "一中_田径_张三_.Jpg"},
        {K::Delegation, row({{"Unit", "  "}, {"StaffName", "赵六"}}), true, false, nullptr},
    };
    for (const auto &c : cases) {
        const std::optional<QString> name =
            accreditationFileName(c.kind, c.row, c.forList, c.org570);
        // Rows without an expected name end here; going on would read an empty optional.
        if (!c.name) {
            EXPECT_FALSE(name) << name->toStdString();
            continue;
        }
        // This has to be an assertion and not an expectation, because the lines below dereference
        // the optional.
        ASSERT_TRUE(name) << c.name;
        EXPECT_EQ(*name, QString::fromUtf8(c.name));
        // A slash left in a name would make part of it a folder when the file is written.
        EXPECT_FALSE(name->contains(u'/'));
    }
    // The game name and the unit are cleaned like the file names, so ../市运会 stays one folder
    // level. For the exam-site list of kind 24 the last folder carries the unit and not the sport.
    EXPECT_EQ(accreditationFolder("/docs", "../市运会", K::AthletesByExamSite, "田径", 24, "一/中"),
              "/docs/参赛人员制证信息/___市运会/运动员_一_中");
    // An empty game name drops its folder level instead of leaving a double slash, and the
    // delegation folder has neither sport nor unit behind its name.
    EXPECT_EQ(accreditationFolder("/docs", "", K::Delegation, "田径", 22, ""),
              "/docs/参赛人员制证信息/代表团成员");
    // Failures are the total less the saved ones, 5 - 3 = 2, so a person without a usable name and
    // one without a photo count alike.
    EXPECT_EQ(photoExportSummary(5, 3), "共5人，成功3张，失败2张");
}

// Puts the form into the state of an open page with game, sport and judge game chosen, without
// going through the page's own loading. The tests then trigger menu actions and read the outcome
// from the recorded requests, the report calls and the files under the documents folder.
class EntryExports : public EntryForm {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the lines below already write through dm and
        // form.
        EntryForm::SetUp();
        dm->ReportModuleFolder = reportStandinFolder();
        form->GameID = 7;
        form->GameName = QStringLiteral("市运会");
        form->SportID = QStringLiteral("SP");
        form->SportName = QStringLiteral("田径");
        form->SportEnroll = QStringLiteral("田径");
        form->JudgeGameID = 31;
        // Reading the report calls also empties their record, so this discards whatever the set-up
        // caused and each test counts from zero.
        reportCalls();
    }
    QAction *item(const char *name) { return arena::test::found(form->reportAction(name), name); }
    // The game folder is spelled out here and has to match the GameName given in SetUp; kind is
    // the last folder, for example 运动员_田径.
    QString folder(const char *kind) {
        return QDir(documents.path()).filePath(QStringLiteral("参赛人员制证信息/市运会/") + kind);
    }
};

TEST_F(EntryExports, TheServerMakesTheAthleteListOfTheSportAndItOpensFromTheDocumentsFolder) {
    // The FunctionPass read by this query must come back as functionpass in the report request
    // below.
    org.on("APP_Open_Sql", fake::Answer::rows(rows({{{"FunctionPass", "P9"}}})));
    // The answer carries doctype 0 although the request asks for 2, and a title with a path in
    // front. The opened file must end in .pdf and keep only the last part of the title.
    org.on("APP_Create_Report", fake::Answer::rows(rows({{{"returndoc", "1"},
                                                          {"doctype", "0"},
                                                          {"title", "../田径运动员名单"},
                                                          {"content", "JVBERi0xLjQK"}}})));
    form->TestMode = 1;
    item("mExportAthleteList")->trigger();
    const auto calls = fake::requestsOf(org, "APP_Create_Report");
    ASSERT_EQ(calls.size(), 1u);
    // Comparing lists fixes the order of the members as well as their names.
    EXPECT_EQ(fake::bodyKeys(calls[0]),
              (QStringList{"reporttype", "doctype", "orgid", "gameid", "sportid", "staffid",
                           "functionpass", "returndoc", "testmode"}));
    EXPECT_EQ(member(calls[0], "reporttype"), "12");
    EXPECT_EQ(member(calls[0], "doctype"), "2");
    EXPECT_EQ(member(calls[0], "orgid"), "O1");
    EXPECT_EQ(member(calls[0], "gameid"), "7");
    EXPECT_EQ(member(calls[0], "sportid"), "SP");
    EXPECT_EQ(member(calls[0], "staffid"), "S1");
    EXPECT_EQ(member(calls[0], "returndoc"), "1");
    EXPECT_EQ(member(calls[0], "functionpass"), "P9");
    EXPECT_EQ(member(calls[0], "testmode"), "1");
    ASSERT_EQ(opener.files().size(), 1);
    // The path in the title must not lead out of the temporary documents folder.
    EXPECT_TRUE(opener.files()[0].startsWith(documents.path()));
    EXPECT_TRUE(opener.files()[0].endsWith("/田径运动员名单.pdf"))
        << opener.files()[0].toStdString();

    // The answer's document type names the extension, whatever was asked for.
    for (const auto &[docType, extension] :
         {std::pair{"1", ".doc"}, std::pair{"2", ".xls"}, std::pair{"7", ".xml"}}) {
        org.on("APP_Create_Report", fake::Answer::rows(rows({{{"returndoc", "1"},
                                                              {"doctype", docType},
                                                              {"title", "名单"},
                                                              {"content", "JVBERi0xLjQK"}}})));
        item("mExportAthleteList")->trigger();
        // Guards last(), which may not be called on an empty list.
        ASSERT_FALSE(opener.files().isEmpty());
        EXPECT_TRUE(opener.files().last().endsWith(QStringLiteral("/名单") + extension))
            << opener.files().last().toStdString();
    }

    opener.launched.clear();
    org.clear();
    // With returndoc 0 the answer gives an address in docurl in place of the content. An address
    // of the file scheme is turned down with one message.
    org.on("APP_Create_Report",
           fake::Answer::rows(rows({{{"returndoc", "0"}, {"docurl", "file:///etc/passwd"}}})));
    item("mExportAthleteList")->trigger();
    EXPECT_EQ(dialogs->messages().size(), 1); // no web address: nothing opens
    EXPECT_TRUE(opener.launched.isEmpty());
    // Without a sport the action stops before its first request, so not even the query for
    // FunctionPass goes out.
    form->SportID.clear();
    org.clear();
    item("mExportAthleteList")->trigger();
    EXPECT_TRUE(org.received().empty());
}

TEST_F(EntryExports, JudgeListsOfAUnitUserShowHisUnitAndTheAnnouncementShowsEveryUnit) {
    item("mListJudges")->trigger();
    item("mListJudgesPublic")->trigger();
    const QStringList calls = reportCalls();
    ASSERT_EQ(calls.size(), 2);
    // The unit stands directly before order by, so it is the last condition of the list for this
    // user.
    EXPECT_TRUE(calls[0].contains("b.StaffType = 27 and b.Unit = '一中' order by"))
        << calls[0].toStdString();
    // The end of the call holds the title, which starts with the game name, then the subtitle with
    // its trailing blank and the fixed arguments.
    EXPECT_TRUE(calls[0].endsWith(",市运会推荐裁判名单,单位：一中 ,,0,1,32)"))
        << calls[0].toStdString();
    // The announcement is triggered by the same user, so the absent unit is a property of the list
    // and not of the user kind. Its subtitle names the sport instead.
    EXPECT_FALSE(calls[1].contains("b.Unit = '一中'"));
    EXPECT_TRUE(calls[1].endsWith(",市运会推荐裁判公示名单,赛事：田径 ,,0,1,32)"))
        << calls[1].toStdString();

    // Sport and judge game are both cleared, as the judge lists need at least one of them to
    // select anything.
    form->SportID.clear();
    form->JudgeGameID = 0;
    // Walking the list table means that a judge list added to it is covered here without changing
    // the test.
    for (const JudgeListSpec &spec : judgeListSpecs())
        item(spec.item)->trigger();
    item("mListPayment")->trigger(); // the payments are those of one sport
    EXPECT_TRUE(reportCalls().isEmpty());
}

TEST_F(EntryExports, TheSummaryListGoesOverTheSourceGameOrElseTheJudgeGameAlone) {
    // Installs one handler that answers the SQL queries by their text. A null sourceGameName makes
    // the query for the source game return no rows.
    const auto judgeGame = [this](const char *sourceGameName) {
        org.on("APP_Open_Sql", [sourceGameName](const fake::Received &r) {
            const QString sql = member(r, "sqlstr");
            if (sql.contains("from Info_Games_Judge"))
                return fake::Answer::rows(rows({{{"JudgeGameID", "31"}, {"FromGameID", "5"}}}));
            // The blank after Info_Games keeps this test from matching Info_Games_Judge.
            if (sql.contains("from Info_Games ") && sourceGameName)
                return fake::Answer::rows(rows({{{"GameID", "5"}, {"GameName", sourceGameName}}}));
            return fake::Answer::rows("[]");
        });
    };
    judgeGame("省运会");
    item("mListJudgesPublic_Game")->trigger();
    // The judge game still points to source game 5, but its name cannot be had. The list then
    // falls back to judge game 31 and to the page's own game name in the title, and must not
    // filter by the source game.
    judgeGame(nullptr); // the source game cannot be read
    item("mListJudgesPublic_Game")->trigger();
    const QStringList calls = reportCalls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_TRUE(calls[0].contains("and h.FromGameID = 5 and")) << calls[0].toStdString();
    EXPECT_TRUE(calls[0].contains(",省运会推荐裁判公示名单,,,0,1,32)")) << calls[0].toStdString();
    EXPECT_TRUE(calls[1].contains("and a.JudgeGameID = 31 and")) << calls[1].toStdString();
    EXPECT_FALSE(calls[1].contains("FromGameID = 5")) << calls[1].toStdString();
    EXPECT_TRUE(calls[1].contains(",市运会推荐裁判公示名单,,,0,1,32)")) << calls[1].toStdString();
}

TEST_F(EntryExports, PhotosAreSavedUnderTheirNamesAndThePersonWithoutOneCountsAsMissing) {
    // The four people cover the outcomes: A1 is saved, A2 has a name but no photo, A3 needs its
    // unit cleaned and has a short identity number, and A4 has no unit and so no file name.
    org.on("APP_Open_Sql",
           fake::Answer::rows(
               rows({{{"PersonID", "A1"},
                      {"fDBDW", "一中"},
                      {"fCSXM", "田径"},
                      {"fXM", "张三"},
                      {"fsfz", "110101201003150011"}},
                     {{"PersonID", "A2"}, {"fDBDW", "一中"}, {"fCSXM", "田径"}, {"fXM", "李四"}},
                     {{"PersonID", "A3"},
                      {"fDBDW", "../一中"},
                      {"fCSXM", "田径"},
                      {"fXM", "王五"},
                      {"fsfz", "3201"}},
                     {{"PersonID", "A4"}, {"fCSXM", "田径"}, {"fXM", "无单位"}}})));
    const std::string picture = arena::test::pictureBytes("JPG").toBase64().toStdString();
    org.on("Interface_Athlete_Info_Function", [picture](const fake::Received &r) {
        // The text 0 in the photo member means that there is no picture, so A2 fails after its
        // request.
        const bool has = r.member("athleteid") != "A2";
        return fake::Answer::rows(rows({{{"photo", has ? picture.c_str() : "0"}}}));
    });
    item("mPhoto_Athelte")->trigger();
    const QString target = folder("运动员_田径");
    // QDir sorts by name, which puts the file beginning with underscores first.
    EXPECT_EQ(QDir(target).entryList(QDir::Files),
              (QStringList{"___一中_田径_王五_.Jpg", "一中_田径_张三_20100315.Jpg"}));
    // The total counts the rows of the query, not the attempted downloads, so A2 and A4 both end
    // up among the two failures.
    EXPECT_EQ(dialogs->messages(), QStringList{"共4人，成功2张，失败2张"});
    ASSERT_EQ(opener.launched.size(), 1);
    EXPECT_EQ(opener.launched[0].toLocalFile(), target);
    EXPECT_TRUE(form->plDownloadPhotos->isHidden());

    // The data list names the same files, and a person without identity number none.
    org.on("APP_Open_Sql", fake::Answer::rows(rows({{{"DelegationName", "一中队"},
                                                     {"fDBDW", "一中"},
                                                     {"fCSXM", "田径"},
                                                     {"fXM", "张三"},
                                                     {"fsfz", "110101201003150011"}},
                                                    {{"DelegationName", "一中队"},
                                                     {"fDBDW", "一中"},
                                                     {"fCSXM", "田径"},
                                                     {"fXM", "李四"}}})));
    item("mCardInfo_Athlete")->trigger();
    const QStringList calls = reportCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].startsWith("StandardTableExcel(")) << calls[0].toStdString();
    // The name in the list must equal the name of the saved photo, because the two are matched
    // through it.
    EXPECT_TRUE(calls[0].contains(R"("PhotoFile":"一中_田径_张三_20100315.Jpg")"))
        << calls[0].toStdString();
    EXPECT_TRUE(calls[0].contains(R"("PhotoFile":"")")) << calls[0].toStdString();
    EXPECT_TRUE(calls[0].contains("市运会一中报名运动员制证信息名单,项目：田径,"))
        << calls[0].toStdString();

    // The unit in the title for kinds 20 and 30 only; the delegation list without a subtitle.
    dm->UserFlag = 30;
    item("mCardInfo_Athlete")->trigger();
    // The kind changes between the triggers, so each call has to read it afresh. The last two
    // calls both run with kind 24.
    dm->UserFlag = 24;
    item("mCardInfo_Athlete")->trigger();
    item("mCardInfo_Delegation")->trigger();
    const QStringList more = reportCalls();
    ASSERT_EQ(more.size(), 3);
    EXPECT_TRUE(more[0].contains(",市运会一中报名运动员制证信息名单,项目：田径,"))
        << more[0].toStdString();
    EXPECT_TRUE(more[1].contains(",市运会报名运动员制证信息名单,项目：田径,"))
        << more[1].toStdString();
    // Three commas in a row are an empty subtitle.
    EXPECT_TRUE(more[2].contains(",市运会代表团成员制证信息表,,,")) << more[2].toStdString();
}

// Here the registration number is present and takes the last place of the name, where 无注册号 stands
// when there is none. The month is the first seven characters of BirthDay, and the name ends in
// .Jpg although the answer is a PNG.
TEST_F(EntryExports, TheOrganisation570NamesAthletePhotosByGroupGenderBirthMonthAndNumber) {
    dm->OrgID = QStringLiteral("570");
    org.on("APP_Open_Sql", fake::Answer::rows(rows({{{"PersonID", "A1"},
                                                     {"fDBDW", "一中"},
                                                     {"fCSXM", "田径"},
                                                     {"fXM", "张三"},
                                                     {"GroupName", "甲组"},
                                                     {"fXB", "男"},
                                                     {"BirthDay", "2010-03-15"},
                                                     {"EnrollID", "R0001"}}})));
    org.on("Interface_Athlete_Info_Function",
           fake::Answer::rows(
               rows({{{"photo", arena::test::pictureBytes("PNG").toBase64().constData()}}})));
    item("mPhoto_Athelte")->trigger();
    EXPECT_EQ(QDir(folder("运动员_田径")).entryList(QDir::Files),
              QStringList{"一中_甲组_男子_张三_2010-03_R0001.Jpg"});
}

TEST_F(EntryExports, TheExamSiteExportOfAUnitUserNeedsNoSportAndGoesToHisUnitsFolder) {
    dm->UserFlag = 24;
    // For kind 24 the unit takes the place of the sport, both in the query and in the folder name.
    form->SportID.clear();
    org.on("APP_Open_Sql", fake::Answer::rows(rows({{{"PersonID", "A1"},
                                                     {"Position", "一中考点"},
                                                     {"fDBDW", "一中"},
                                                     {"fCSXM", "田径"},
                                                     {"fXM", "张三"}}})));
    org.on("Interface_Athlete_Info_Function",
           fake::Answer::rows(
               rows({{{"photo", arena::test::pictureBytes("PNG").toBase64().constData()}}})));
    item("mCardInfo_Position")->trigger();
    const auto queries = fake::requestsOf(org, "APP_Open_Sql");
    ASSERT_EQ(queries.size(), 1u);
    // The unit's text is compared with the position column, and no other condition follows it.
    EXPECT_TRUE(member(queries[0], "sqlstr").contains("and a.Position = '一中' order by"));
    // The file name begins with the row's position, while the folder carries the user's unit. The
    // row has no identity number, hence the zeros.
    EXPECT_EQ(QDir(folder("运动员_一中")).entryList(QDir::Files),
              QStringList{"一中考点_田径_张三_00000000.Jpg"});

    // Other photo exports need a sport, and so does the exam-site export of a manager.
    org.clear();
    item("mPhoto_Staff")->trigger();
    item("mCardInfo_Staff")->trigger();
    // Only the user kind changes here; the sport is still empty, so the export that worked for
    // kind 24 now sends nothing.
    dm->UserFlag = 22;
    item("mCardInfo_Position")->trigger();
    EXPECT_TRUE(org.received().empty());
}

} // namespace
