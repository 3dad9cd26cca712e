// The spreadsheet importers of the data module against the fake organisation server: what each
// sends for the rows of a workbook, in which key order, and what it leaves in the workbook and
// the progress text.

#include "DmFixture.h"
#include "ImportTestSupport.h"

#include "platform/Dialogs.h"
#include "platform/Workbook.h"

#include <QFile>
#include <QTemporaryDir>

using namespace coretest;
using namespace importtest;

namespace {

constexpr int Yes = platform::Dialogs::Yes;
constexpr int No = platform::Dialogs::No;

using fake::member;

// Gives the importers a server that accepts rows, hands out numbered passwords and answers group
// counts, together with scripted dialogs and a recorded progress text. Tests change the members
// below, or register another answer, to steer a run.
class ImporterTest : public DmFixture {
protected:
    void SetUp() override {
        DmFixture::SetUp();
        dm->OrgID = QStringLiteral("O1");
        dm->UserID = QStringLiteral("U1");
        dm->StaffID = QStringLiteral("S1");
        // A stale password that the fake server never hands out, so a request carrying PASS2 shows
        // that a refresh took place.
        dm->FunctionPass = QStringLiteral("OLDPASS");
        for (const char *function :
             {"Interface_Athlete_Info_Function", "Interface_Athlete_Flags_Function",
              "Interface_Game_Para_Function"})
            org.on(function, fake::Answer::rows("[]"));
        // One server function serves two kinds of query, told apart by their SQL text: password
        // refreshes and the group counts of the eligibility list.
        org.on("APP_Open_Sql", [this](const fake::Received &r) {
            const QString sql = member(r, "sqlstr");
            // Password queries return before the text is recorded, so sqls holds just the other
            // queries and a test can expect exactly two of them.
            if (sql.contains(u"FunctionPass"))
                return fake::Answer::rows(R"([{"FunctionPass":"PASS)" + std::to_string(++passes) +
                                          R"("}])");
            sqls << sql;
            // The lambda reads the counts through this at call time, so a test can set them after
            // SetUp and even change them between two imports.
            return fake::Answer::rows(sql.contains(u">=1") ? countsAtLeastOne : countsAtMostOne);
        });
    }

    // The requests of one server function, in arrival order.
    std::vector<fake::Received> sent(const std::string &function) const {
        // Returns copies, so a result stays usable after org.clear().
        std::vector<fake::Received> out;
        for (const fake::Received &r : org.received())
            if (r.function == function)
                out.push_back(r);
        return out;
    }

    QString file(const QString &name, const Rows &rows) {
        return writeXlsx(dir.filePath(name), rows);
    }

    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
    RecordingProgress progress;
    QStringList sqls;
    int passes = 0;
    // By default both sides report groups, which is the mixed case of the eligibility condition.
    std::string countsAtLeastOne = R"([{"Counts":"2"}])";
    std::string countsAtMostOne = R"([{"Counts":"1"}])";
};

const QStringList kAthleteTitles{"姓名", "单位", "性别", "出生日期", "项目", "身份证号"};

} // namespace

// Follows one list through success, refusal and the end of the data. Titles stand in row 2 below a
// heading, so the data starts at row 3. Row 4 is refused, row 5 goes through, and the blank row 6
// ends the list, so row 7 is not sent.
TEST_F(ImporterTest, AthleteListRegistersRowsAndMarksTheRefusedOne) {
    // Replaces the answer from SetUp and refuses by identity number, so the result doesn't depend
    // on the order in which rows arrive.
    org.on("Interface_Athlete_Info_Function", [](const fake::Received &r) {
        return r.member("idcard") == "110101201111202345"
                   ? fake::Answer::error(-3, "该身份证号码已注册")
                   : fake::Answer::rows("[]");
    });
    const QString path =
        file(QStringLiteral("注册名单.xlsx"),
             {{"2026年注册名单"},
              kAthleteTitles,
              {"张小明", "某市体育局", "男", "2012-03-05", "游泳", "110101201203051234"},
              {"李小红", "体育局训练中心", "女", "2011-11-20", "田径", "110101201111202345"},
              {"王小刚", "第一中学", "", "2013-07-01", "体操", ""},
              {"", "", "", "", "", ""},
              {"赵六", "二中", "男", "", "足球", "1"}});
    // The answers are used in the order they are queued: Yes starts the import, No declines to
    // stop after the refused row.
    dialogs.nextAnswer(Yes);
    dialogs.nextAnswer(No);
    // A refused row doesn't make the import fail: the result is still 0, and the failure shows in
    // the texts and the workbook.
    EXPECT_EQ(dm->ImportAthleteListWorkbook(path, dm->OrgID, QString(), 11, &progress), 0);

    const auto rows = sent("Interface_Athlete_Info_Function");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(member(rows[0], "unit"), QStringLiteral("某市"));
    EXPECT_EQ(member(rows[1], "unit"), QStringLiteral("体育局训练中心"));
    EXPECT_EQ(member(rows[0], "functitle"), QStringLiteral("athletereg"));
    // This row has an identity number, so its gender cell is not sent even though it is filled.
    EXPECT_FALSE(bodyKeys(rows[0]).contains("gender"));
    EXPECT_EQ(member(rows[2], "gender"), QString()); // empty cell: no gender, not 女
    EXPECT_EQ(member(rows[2], "birth"), QStringLiteral("2013-07-01"));
    // The second refresh, after the confirmation, gives every row its password.
    EXPECT_EQ(member(rows[0], "functionpass"), QStringLiteral("PASS2"));
    EXPECT_EQ(workStarts, 1);
    EXPECT_EQ(workEnds, 1);

    // Row numbers are those of the sheet, heading included. The refused row 4 has no line of its
    // own and is counted in the closing text.
    EXPECT_EQ(progress.texts,
              (QStringList{"第3行导入成功", "第5行导入成功", "已完成上传，导入失败1行"}));
    EXPECT_EQ(progress.busyChanges, (QList<bool>{true, false}));
    // The first message is the question before the import, the second the one after the refusal.
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages()[1],
              QStringLiteral(
                  "该身份证号码已注册\r\r运动员信息添加失败，是否终止导入进程？\r如果继续导入，"
                  "后续类似错误将不再提示，仅在文档中标注 。"));
    const auto marked = platform::openWorkbook(path);
    ASSERT_EQ(marked.code, 0);
    // The server text goes into the refused row, right of the data. The same column in the
    // accepted row 3 stays empty, and the existing cells survive the saving.
    EXPECT_EQ(marked.workbook->cellText(4, 10),
              QStringLiteral("该身份证号码已注册")); // F + 2 empties
    EXPECT_EQ(marked.workbook->cellText(3, 10), QString());
    EXPECT_EQ(marked.workbook->cellText(4, 1), QStringLiteral("李小红"));
}

// Compares the file byte by byte, since even saving the workbook without a change could alter it.
TEST_F(ImporterTest, CancelledImportLeavesTheWorkbookUntouched) {
    const QString path =
        file("名单.xlsx", {kAthleteTitles, {"张三", "一中", "男", "", "游泳", "1"}});
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    // Closed before the import, so that this handle can't get in the way if the importer opens the
    // file.
    original.close();
    // Cancelling is not an error, so the result is 0; the progress text is what tells it from a
    // finished import.
    EXPECT_EQ(dm->ImportAthleteListWorkbook(path, "O1", "", 11, &progress), 0); // the answer is No
    EXPECT_EQ(progress.texts, QStringList{"已终止导入。"});
    EXPECT_TRUE(sent("Interface_Athlete_Info_Function").empty());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
    // Work has to be ended on the cancel path as well, or the started state would remain.
    EXPECT_EQ(workEnds, 1);
}

// The same two columns are enough for type 12, which does without a unit, and too few for type 11.
TEST_F(ImporterTest, AthleteListRequiredColumnsByAthleteType) {
    const Rows rows{{"姓名", "项目"}, {"张三", "游泳"}};
    dialogs.nextAnswer(Yes);
    EXPECT_EQ(dm->ImportAthleteListWorkbook(file("a.xlsx", rows), "O1", "", 12, &progress), 0);
    ASSERT_EQ(sent("Interface_Athlete_Info_Function").size(), 1u);
    // The missing column doesn't stop the row; its unit is sent empty.
    EXPECT_EQ(member(sent("Interface_Athlete_Info_Function")[0], "unit"), QString());

    // Without this the request of the first import would still be there and the check that nothing
    // was sent would fail.
    org.clear();
    // No answer is queued here. A declined question would give 0, so the -1 shows that the columns
    // are checked before the user is asked.
    EXPECT_EQ(dm->ImportAthleteListWorkbook(file("b.xlsx", rows), "O1", "", 11, &progress), -1);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(),
              QStringLiteral("缺少必要的数据列（姓名、单位、项目等），无法导入！"));
    EXPECT_TRUE(sent("Interface_Athlete_Info_Function").empty());
}

TEST_F(ImporterTest, LeavingListsSetTheFlag) {
    // The school id reaches the body just because the function type is 6; the rule table for
    // leaving bodies shows it missing for type 1.
    dm->OrgFuncType = 6;
    dm->SchoolID = QStringLiteral("SC1");
    dialogs.nextAnswer(Yes);
    // 退役 in the file name turns the list into a leaving list. Its row goes to the flags function
    // with functype 10 and flag 9 instead of being registered.
    dm->ImportAthleteListWorkbook(
        file("退役名单.xlsx", {kAthleteTitles, {"张三", "一中", "男", "", "游泳", "1"}}), "O1",
        "SC1", 11, &progress);
    const auto rows = sent("Interface_Athlete_Flags_Function");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(bodyKeys(rows[0]),
              (QStringList{"orgid", "userid", "mstaffid", "functionpass", "functype", "name",
                           "idcard", "sport", "unit", "remark", "schoolid", "athleteflag"}));
    EXPECT_EQ(member(rows[0], "functype"), QStringLiteral("10"));
    EXPECT_EQ(member(rows[0], "athleteflag"), QStringLiteral("9"));
}

TEST_F(ImporterTest, NationalRegistrationDates) {
    dialogs.nextAnswer(Yes);
    // Two titles contain 协议起始日期. The one with 双重 is excluded for the start date, so starttime is
    // 2024-01-01 and not the "x" beside it. One date is enough to send a row: the last row has a
    // start date but no end.
    const QString path =
        file("全国注册名单.xlsx",
             {{"姓名", "项目", "身份证号", "全国注册号", "协议起始日期", "双重注册协议起始日期",
               "协议截止日期", "注册类型"},
              {"张三", "游泳", "1101", "N1", "2024-01-01", "x", "2026-12-31", "单注册"},
              {"李四", "游泳", "1102", "N2", "", "", "", "单注册"},
              {"王五", "游泳", "1103", "N3", "2024-01-01", "", "", ""}});
    EXPECT_EQ(dm->ImportNationalRegistrationDates(path, "ORG", "", &progress), 0);
    const auto rows = sent("Interface_Athlete_Flags_Function");
    ASSERT_EQ(rows.size(), 2u); // the row without dates is skipped
    EXPECT_EQ(bodyKeys(rows[0]),
              (QStringList{"functype", "athletetype", "orgid", "athleteid", "idcardno", "flagvalue",
                           "starttime", "endtime", "athletename", "sport", "remark", "functionpass",
                           "userid", "mstaffid", "importflag"}));
    EXPECT_EQ(member(rows[0], "flagvalue"), QStringLiteral("单注册")); // the right-hand column
    EXPECT_EQ(member(rows[0], "starttime"), QStringLiteral("2024-01-01"));
    // The organisation comes from the argument and not from dm->OrgID, which is O1.
    EXPECT_EQ(member(rows[0], "orgid"), QStringLiteral("ORG"));
    // The sheet has no remark column, yet the import marker is still sent.
    EXPECT_EQ(member(rows[0], "remark"), QStringLiteral("【Excel导入】"));
    EXPECT_EQ(member(rows[1], "athletename"), QStringLiteral("王五"));
}

// The file name selects mode 1, in which the year is taken from the identity number:
// 110101201203051234 gives 2012. The result column says U14组 and is passed over.
TEST_F(ImporterTest, BoneAgeFromTheIdentityNumber) {
    dialogs.nextAnswer(Yes);
    const QString path =
        file("按身份证修改骨龄名单.xlsx", {{"序号", "姓名", "身份证号", "骨龄结果", "备注"},
                                           {"1", "张三", "110101201203051234", "U14组", "补测"},
                                           {"2", "李四", "11010", "", ""}});
    dm->ImportBoneAgeResults(path, "O1", "", &progress);
    const auto rows = sent("Interface_Athlete_Flags_Function");
    ASSERT_EQ(rows.size(), 1u); // a number too short gives no result: skipped
    EXPECT_EQ(bodyKeys(rows[0]),
              (QStringList{"functype", "athletetype", "orgid", "userid", "mstaffid", "athleteid",
                           "idcardno", "flagvalue", "athletename", "workmode", "remark",
                           "functionpass", "functitle"}));
    EXPECT_EQ(member(rows[0], "flagvalue"), QStringLiteral("2012"));
    EXPECT_EQ(member(rows[0], "workmode"), QStringLiteral("1"));
    // The marker is appended to the text of the cell and doesn't replace it.
    EXPECT_EQ(member(rows[0], "remark"), QStringLiteral("补测【Excel导入】"));
}

TEST_F(ImporterTest, CultureAndFitnessTests) {
    // The second data row has a serial number but neither name nor identity number. That ends the
    // list, so the row after it is not sent.
    const Rows noResult{
        {"序号", "姓名", "身份证号"}, {"1", "张三", "1101"}, {"2", "", ""}, {"3", "李四", "1102"}};
    dialogs.nextAnswer(Yes);
    // There is no result column, so the verdict comes from the file name: 不合格 gives 1 for the rows
    // sent.
    dm->ImportCultureTestResults(file("文化考试不合格名单.xlsx", noResult), "O1", &progress);
    auto rows = sent("Interface_Athlete_Flags_Function");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(bodyKeys(rows[0]),
              (QStringList{"athletetype", "orgid", "userid", "mstaffid", "athleteid", "idcardno",
                           "flagvalue", "athletename", "remark", "functionpass", "functitle"}));
    EXPECT_EQ(member(rows[0], "flagvalue"), QStringLiteral("1"));
    EXPECT_EQ(member(rows[0], "functitle"), QStringLiteral("resultculture"));

    org.clear();
    // With neither a result column nor a verdict in the name there is nothing to send, so the
    // import stops with -1.
    EXPECT_EQ(dm->ImportCultureTestResults(file("文化考试成绩.xlsx", noResult), "O1", &progress),
              -1);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("缺少必要的结果数据列，无法导入！"));

    // The file exists from the step before, so the refusal concerns its name: a culture test list
    // is not accepted as a fitness list.
    EXPECT_EQ(dm->ImportFitnessTestResults(dir.filePath("文化考试成绩.xlsx"), "O1", &progress), -1);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("文件名称不符合规范!"));
    // The two starts belong to the culture imports. org.clear() leaves this counter alone, and the
    // fitness import adds nothing to it.
    EXPECT_EQ(workStarts, 2); // the refused name opened nothing

    dialogs.nextAnswer(Yes);
    // 未测 in the result column gives 0. That is a result like the others and must be sent, not
    // taken for a missing one.
    dm->ImportFitnessTestResults(
        file("素质测试.xlsx", {{"姓名", "身份证号", "成绩"}, {"张三", "1101", "未测"}}), "O1",
        &progress);
    rows = sent("Interface_Athlete_Flags_Function");
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_FALSE(bodyKeys(rows[0]).isEmpty());
    // The fitness body begins with functype, whereas the culture body above has no such key.
    EXPECT_EQ(bodyKeys(rows[0]).first(), QStringLiteral("functype"));
    EXPECT_EQ(member(rows[0], "functype"), QStringLiteral("17"));
    EXPECT_EQ(member(rows[0], "flagvalue"), QStringLiteral("0"));
}

TEST_F(ImporterTest, CardNumbers) {
    dialogs.nextAnswer(Yes);
    // Both 注册卡号 and 制证卡号 end in 卡号, so the filled row uses different numbers: cardno must be C9
    // and not C1.
    const QString path =
        file("制证卡号.xlsx", {{"姓名", "单位", "身份证号", "注册卡号", "制证卡号"},
                               {"张三", "某市体育局", "1101", "C1", "C9"},
                               {"李四", "一中", "1102", "", ""},
                               {"", "", "1103", "", ""},
                               {"王五", "一中", "1104", "C3", "C4"}});
    dm->ImportRegistrationCardNumbers(path, "O1", "SCH", &progress);
    const auto rows = sent("Interface_Athlete_Flags_Function");
    ASSERT_EQ(rows.size(), 1u); // 李四 skipped; the row with only an identity number ends
    EXPECT_EQ(bodyKeys(rows[0]),
              (QStringList{"functype", "orgid", "athleteid", "idcard", "enrollid", "cardno",
                           "schoolid", "athletename", "unit", "sport", "functionpass", "userid",
                           "mstaffid", "importflag"}));
    EXPECT_EQ(member(rows[0], "cardno"), QStringLiteral("C9"));
    // The unit loses its 体育局 here by the same rule as in the athlete list.
    EXPECT_EQ(member(rows[0], "unit"), QStringLiteral("某市"));
    EXPECT_EQ(member(rows[0], "schoolid"), QStringLiteral("SCH"));
    EXPECT_EQ(progress.last(), QStringLiteral("已完成上传"));
}

TEST_F(ImporterTest, EligibilityConditionFollowsTheGroupCounts) {
    // A zero count is what decides. No group at 1 or more means that they are all at 0; no group
    // at 1 or less means that they are all above 1. If both sides have groups, the condition is
    // a.fType=4. A query without rows is not a zero and must lead to that same condition.
    const struct {
        const char *name;
        std::string atLeastOne, atMostOne;
        const char *condition;
    } cases[] = {
        {"all groups at 0", R"([{"Counts":"0"}])", R"([{"Counts":"3"}])", "a.fType in (0,1)"},
        {"all groups at 2", R"([{"Counts":"3"}])", R"([{"Counts":"0"}])", "AND (a.AthleteType>20"},
        {"both sides", R"([{"Counts":"2"}])", R"([{"Counts":"2"}])", "a.fType=4"},
        {"count failed", R"([])", R"([])", "a.fType=4"},
    };
    for (const auto &c : cases) {
        org.clear();
        // The list keeps growing through a test, so it is emptied for the count of two queries per
        // import.
        sqls.clear();
        // Set before the import starts, because the fake server reads them when the count queries
        // arrive.
        countsAtLeastOne = c.atLeastOne;
        countsAtMostOne = c.atMostOne;
        dialogs.nextAnswer(Yes);
        dm->ImportEligibilityListWorkbook(
            file("田径体能黑名单.xlsx", {{"姓名", "单位"}, {"张三", "一中"}}), "O1", 7, "SP'1", -1,
            0, 2, &progress);
        const auto rows = sent("Interface_Game_Para_Function");
        ASSERT_EQ(rows.size(), 1u) << c.name;
        EXPECT_EQ(bodyKeys(rows[0]),
                  (QStringList{"rowno", "orgid", "gameid", "listtype", "type", "athletetype",
                               "remark", "name", "sportid", "idcardno", "addon", "functionpass",
                               "userid", "mstaffid", "functitle"}))
            << c.name;
        EXPECT_TRUE(member(rows[0], "addon").startsWith(u"AND ")) << c.name;
        EXPECT_TRUE(member(rows[0], "addon").contains(QString::fromUtf8(c.condition))) << c.name;
        ASSERT_EQ(sqls.size(), 2) << c.name;
        // The quote in the sport id must arrive doubled inside the literal, or it would end the
        // string early.
        EXPECT_TRUE(sqls[0].contains(u"SportID='SP''1'")) << c.name;
    }
}

TEST_F(ImporterTest, ParticipatingUnitListsSendTheUnitAndFailuresNameTheRow) {
    org.on("Interface_Game_Para_Function", fake::Answer::error(-5, "单位不存在"));
    // Yes starts the import; No continues after the first failure.
    dialogs.nextAnswer(Yes);
    dialogs.nextAnswer(No);
    dm->ImportEligibilityListWorkbook(
        file("不可报名参赛单位黑名单.xlsx",
             {{"单位", "备注"}, {"某市体育局", "x"}, {"二中", ""}, {"", "y"}}),
        "O1", 7, "", -1, 0, 10, &progress);
    const auto rows = sent("Interface_Game_Para_Function");
    // The last row has a remark but no unit, and no request is made for it.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(member(rows[0], "unit"), QStringLiteral("某市"));
    // In a unit list the name key is still sent, but empty.
    EXPECT_EQ(member(rows[0], "name"), QString());
    EXPECT_FALSE(bodyKeys(rows[0]).contains("addon"));
    EXPECT_TRUE(sqls.isEmpty()); // no sport: no counts
    ASSERT_FALSE(dialogs.messages().isEmpty());
    // The first failure, in row 2, is put as a question with its row number. After the No, the
    // failure in row 3 goes to the progress text, so this question is still the last message.
    EXPECT_EQ(
        dialogs.messages().last(),
        QStringLiteral("第2行,\r单位不存在\r\r报名运动员黑白名单添加失败，是否终止导入进程？"));
    EXPECT_EQ(progress.texts, (QStringList{"第3行导入失败，单位不存在", "已完成上传"}));
}

// Adding rows, confirming schedules and recounting scores are three stages. The ids returned by
// the first decide what the second confirms, and the answers of the second decide whether the
// third runs.
TEST_F(ImporterTest, RecordListConfirmsEachScheduleOnceAndRecounts) {
    int row = 0;
    org.on("APP_Add_VRS_RecordList", [&row](const fake::Received &) {
        // The ids follow the order of arrival: 501, 502, 501 again and one that is no number. This
        // covers a duplicate and an unusable id in a single run.
        const char *ids[] = {"501", "502", "501", "x"};
        return fake::Answer::rows(std::string(R"([{"schduleid":")") + ids[row++ % 4] + R"("}])");
    });
    org.on("APP_Confirm_VRS_ResultDoc", [](const fake::Received &r) {
        // Just one of the two schedules asks for a recount, which is enough to run it once for the
        // sport.
        return fake::Answer::rows(r.member("scheduleid") == "502" ? R"([{"needsumscore":"1"}])"
                                                                  : R"([{"needsumscore":"0"}])");
    });
    QStringList recounts;
    // Takes the place of the data module's own recount, so the test sees its arguments and no
    // request is made for it.
    dm->SumSportScoreHook = [&](const QString &o, const QString &g, const QString &s) {
        recounts << o + u'/' + g + u'/' + s;
        return 0;
    };
    // The row without names, row 4 of the sheet, is skipped but doesn't end the list: the progress
    // texts go on with rows 5 and 6.
    const QString path =
        file("破纪录表-游泳.xlsx",
             {{"代表队", "姓名", "性别", "组别", "项目", "成绩", "原纪录", "破纪录类别", "比赛日期",
               "时间"},
              {"一中", "张三\n李四", "男子", "甲组", "50米", "25.1", "25.3", "市纪录", "2022/5/3",
               "09:30:00"},
              {"二中", "王五", "女子", "甲组", "50米", "26.1", "", "市纪录", "", ""},
              {"三中", "", "女子", "甲组", "50米", "26.1", "", "市纪录", "", ""},
              {"一中", "赵六", "混合", "乙组", "4x50米", "2:01", "", "市纪录", "", ""},
              {"二中", "钱七", "男女", "乙组", "4x50米", "2:02", "", "市纪录", "", ""}});
    dialogs.nextAnswer(Yes);
    dm->ImportRecordListWorkbook(path, "GO", "G7", "SP3", &progress);

    const auto rows = sent("APP_Add_VRS_RecordList");
    ASSERT_EQ(rows.size(), 4u); // the row without names is skipped
    EXPECT_EQ(bodyKeys(rows[0]),
              (QStringList{"orgid", "gameid", "sportid", "groupname", "gender", "eventname",
                           "delegationname", "round", "phase", "result", "oldresult", "recordbreak",
                           "gamedate", "resulttime", "matchcode", "athletenames", "athleteids",
                           "functionpass"}));
    // The line break inside the cell separates two athletes and is sent as a bar.
    EXPECT_EQ(member(rows[0], "athletenames"), QStringLiteral("张三|李四"));
    EXPECT_EQ(member(rows[0], "gender"), QStringLiteral("M"));
    EXPECT_EQ(member(rows[0], "gamedate"), QStringLiteral("2022-05-03"));
    // The time is sent without its seconds: 09:30:00 becomes 09:30.
    EXPECT_EQ(member(rows[0], "resulttime"), QStringLiteral("09:30"));
    // The titles 原纪录 and 破纪录类别 share the word 纪录. The two checks here make sure that the old
    // result and the kind of record don't change places.
    EXPECT_EQ(member(rows[0], "recordbreak"), QStringLiteral("市纪录"));
    EXPECT_EQ(member(rows[0], "oldresult"), QStringLiteral("25.3"));
    EXPECT_EQ(member(rows[3], "gender"), QStringLiteral("X"));
    // back() needs a non-empty suffix. The staff id is sent there, as its last entry, and is not
    // among the body keys.
    ASSERT_FALSE(rows[0].suffix.empty());
    EXPECT_EQ(rows[0].suffix.back(), "S1");

    const auto confirms = sent("APP_Confirm_VRS_ResultDoc");
    ASSERT_EQ(confirms.size(), 2u); // 501 and 502 once each; "x" names none
    EXPECT_EQ(member(confirms[0], "scheduleid"), QStringLiteral("501"));
    EXPECT_EQ(member(confirms[1], "scheduleid"), QStringLiteral("502"));
    EXPECT_EQ(bodyKeys(confirms[0]),
              (QStringList{"orgid", "gameid", "sportid", "scheduleid", "doctype", "disableautosum",
                           "disableautorank", "functionpass"}));
    EXPECT_EQ(recounts, QStringList{"GO/G7/SP3"});
    // Rows are numbered as in the sheet, while the confirmed schedules are numbered from 0.
    EXPECT_EQ(progress.texts, (QStringList{"正在导入第2行", "正在导入第3行", "正在导入第5行",
                                           "正在导入第6行", "正在处理第0项目", "正在处理第1项目",
                                           "正在进行计分处理", "已完成上传"}));
    ASSERT_FALSE(dialogs.messages().isEmpty());
    // The question before the import must be the first message shown.
    EXPECT_EQ(dialogs.messages().first(), QString::fromUtf8(imports::kImportConfirmText));
}

TEST_F(ImporterTest, RecordListStopAtAFailureStillConfirms) {
    int row = 0;
    org.on("APP_Add_VRS_RecordList", [&row](const fake::Received &) {
        // The counter is raised before it is compared, so the third row is the one that fails; the
        // two before it return the same schedule.
        return ++row == 3 ? fake::Answer::error(-7, "项目不存在")
                          : fake::Answer::rows(R"([{"schduleid":"9"}])");
    });
    org.on("APP_Confirm_VRS_ResultDoc", fake::Answer::rows(R"([{"needsumscore":"1"}])"));
    Rows rows{{"代表队", "姓名", "性别", "项目", "成绩", "纪录"}};
    for (int i = 0; i < 5; ++i)
        rows.append({"一中", "张三", "男", "50米", "25", "市纪录"});
    dialogs.nextAnswer(Yes);
    // The second Yes answers the question after the failure and stops the import, so rows four and
    // five are not sent.
    dialogs.nextAnswer(Yes);
    // No hook is set in this test, so the recount goes to the server, where it needs an answer of
    // its own.
    org.on("Interface_VRS_Info_Func", "sum_sport_score", fake::Answer::rows("[]"));
    dm->ImportRecordListWorkbook(file("破记录表-1.xlsx", rows), "GO", "G7", "SP3", &progress);
    EXPECT_EQ(sent("APP_Add_VRS_RecordList").size(), 3u);
    const auto recounts = sent("Interface_VRS_Info_Func"); // the data module's own recount
    ASSERT_EQ(recounts.size(), 1u);
    EXPECT_EQ(member(recounts[0], "orgid"), QStringLiteral("GO"));
    EXPECT_EQ(member(recounts[0], "sportid"), QStringLiteral("SP3"));
    // Both added rows belong to schedule 9, so it is confirmed once. Stopping must not leave rows
    // that were already added without their confirmation and recount.
    EXPECT_EQ(sent("APP_Confirm_VRS_ResultDoc").size(), 1u);
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(),
              QStringLiteral("项目不存在\r\r破纪录信息添加失败，是否终止导入进程？"));
    EXPECT_EQ(progress.last(), QStringLiteral("已完成上传"));
}

TEST_F(ImporterTest, ASecondImportWaitsForTheFirst) {
    // Starts a second import from inside the first one's progress callback, so the two overlap on
    // one thread without any timing.
    class Reentrant final : public platform::ProgressText {
    public:
        explicit Reentrant(TDM &dm) : m_dm(dm) {}
        void setText(const QString &) override {
            // The starting value 1 means that no attempt was made yet. The refused import returns
            // -1, so later texts don't try again. The inner call gets no progress object and
            // therefore can't call back in here.
            if (result == 1)
                result =
                    m_dm.ImportCultureTestResults(QStringLiteral("/d/文化考试.xls"), "O1", nullptr);
        }
        void setBusy(bool busy) override { busyChanges << busy; }
        int result = 1;
        QList<bool> busyChanges;

    private:
        TDM &m_dm;
    } reentrant(*dm);
    dialogs.nextAnswer(Yes);
    dm->ImportRegistrationCardNumbers(
        file("卡号.xlsx", {{"姓名", "身份证号", "卡号"}, {"张三", "1101", "C1"}}), "O1", "",
        &reentrant);
    // The path doesn't have to exist, because the running import is reported before the file
    // matters, as the message below shows.
    EXPECT_EQ(reentrant.result, -1);
    EXPECT_TRUE(
        dialogs.messages().contains(QStringLiteral("正在导入数据，请等待当前导入结束后再试！")));
    // The refused import must not switch the busy state of the running one, so there is a single
    // change to true and a single one back.
    EXPECT_EQ(reentrant.busyChanges, (QList<bool>{true, false}));
    // The running state has to be released at the end, or later imports would be refused as well.
    EXPECT_FALSE(dm->IsImportRunning());
}
