// The staff list query: power codes, the guards, the "stafflist" request with its list
// condition for the four cases, and the list item of an answer row.

#include "JsonKeys.h"
#include "StaffFixture.h"
#include "StaffListQuery.h"

namespace {

using namespace staffpage;

ListQuery coachQuery() {
    ListQuery q;
    q.session = {"org1", "u1", "s1", "fp1"};
    q.functionCode = 7;
    q.staffType = 23;
    q.pageUserKind = 20;
    q.userFlag = 20;
    q.userPower = 9;
    q.unitVisible = true;
    q.sportVisible = true;
    q.approveVisible = true;
    return q;
}

QString addonOf(const JsonValue &body) {
    const JsonValue *addon = body.value(QStringLiteral("addon"));
    return addon ? addon->text() : QStringLiteral("(none)");
}

using arena::test::keysOf;

TEST(ListQuery, PowerTextsMapToTheirCodes) {
    const struct {
        const char *text;
        int code;
    } cases[] = {{"管理员", 9},       {"审核管项", 6},  {"项目中心主管", 6}, {"市级项目中心", 6},
                 {"裁判管理", 7},     {"资料员", 2},    {"授权赛事管理", 2}, {"常规赛事管理", 1},
                 {"赛事身份验证", 4}, {"所有权限", -1}, {"校长", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(userPowerCode(QString::fromUtf8(c.text)), c.code) << c.text;
    ASSERT_EQ(powerFilterItems().size(), 9);
    EXPECT_EQ(powerFilterItems().first(), QStringLiteral("所有权限"));
}

TEST(ListQuery, TheListConditionOfTheFourCases) {
    // Own record: the id as a quoted literal, nothing else.
    ListQuery own = coachQuery();
    own.ownRecordOnly = true;
    own.ownStaffId = "S1' or '1'='1";
    own.unit = "一区";
    EXPECT_EQ(addonOf(staffListRequest(own)), QStringLiteral("a.staffid='S1'' or ''1''=''1'"));
    EXPECT_FALSE(keysOf(staffListRequest(own)).contains("unit"));

    // A tree node: its condition with the approval filter, no search keys.
    ListQuery node = coachQuery();
    node.extraCondition = "isnull(e.GroupName,a.Sport)='田''径' and a.OrgSchoolID='S1'";
    node.onlyFail = true;
    node.unit = "一区";
    EXPECT_EQ(addonOf(staffListRequest(node)),
              QStringLiteral("isnull(e.GroupName,a.Sport)='田''径' and a.OrgSchoolID='S1' and "
                             "a.EnrollStatus=3"));
    EXPECT_FALSE(keysOf(staffListRequest(node)).contains("unit"));

    // A name search looks past the filters; the account clerk rule still holds.
    ListQuery search = coachQuery();
    search.functionCode = 0;
    search.staffType = 20;
    search.userPower = 6;
    search.name = " 张三 ";
    search.onlyToDo = true;
    search.powerCode = 9;
    search.unit = "一区";
    const JsonValue found = staffListRequest(search);
    EXPECT_EQ(addonOf(found), QStringLiteral("OrgUserPower=2"));
    EXPECT_EQ(keysOf(found).mid(10), QStringList({"unit", "name", "addon"}));
    EXPECT_EQ(arena::test::valueOf(found, "name"), QStringLiteral("张三"));

    // The plain query: approval, clerk and power conditions after the always-true one.
    ListQuery plain = search;
    plain.name = "张";
    plain.functionCode = 9;
    EXPECT_EQ(addonOf(staffListRequest(plain)),
              QStringLiteral(" 1=1  and a.Status=2 and OrgUserPower=2 and OrgUserPower=9"));
    ListQuery registration = coachQuery();
    EXPECT_EQ(addonOf(staffListRequest(registration)),
              QStringLiteral(" 1=1  and a.EnrollStatus>=2"));
}

TEST(ListQuery, FixedKeysAndTheUserKindPicked) {
    ListQuery q = coachQuery();
    q.gameId = 5;
    q.pickedUserKind = "27";
    const JsonValue body = staffListRequest(q);
    EXPECT_EQ(keysOf(body).mid(0, 10),
              QStringList({"functype", "functitle", "orgid", "userid", "mstaffid", "functionpass",
                           "stafftype", "status", "gameid", "workmode"}));
    EXPECT_EQ(arena::test::valueOf(body, "stafftype"), QStringLiteral("27"));
    EXPECT_EQ(arena::test::valueOf(body, "status"), QStringLiteral("-1"));
    EXPECT_EQ(arena::test::valueOf(body, "workmode"), QStringLiteral("7"));
    // A search on the athletes' kind sends the fixed keys alone.
    q.staffType = 21;
    q.name = "张三";
    EXPECT_EQ(keysOf(staffListRequest(q)).size(), 10);
}

TEST(ListQuery, GuardsBeforeSending) {
    ListQuery q = coachQuery();
    q.functionCode = 1;
    q.userFlag = 22;
    EXPECT_EQ(guardMessage(listGuard(q)), QStringLiteral("请先选择单位或项目！"));
    q.unit = "typed only";
    EXPECT_EQ(listGuard(q), ListGuard::ChooseUnitOrSport) << "typed text is no choice";
    q.sportPicked = true;
    EXPECT_EQ(listGuard(q), ListGuard::Run);
    q.sportPicked = false;
    q.functionCode = 5;
    EXPECT_EQ(listGuard(q), ListGuard::Run) << "school staff are not guarded";
    q.staffType = 0;
    EXPECT_EQ(guardMessage(listGuard(q)),
              QStringLiteral("查询类别不明确，不能查询！\r\r请从有效的功能入口进入！"));
    q.functionCode = 21;
    EXPECT_EQ(listGuard(q), ListGuard::Skip);
}

TEST(ListQuery, ListItemsByPage) {
    const auto rows = JsonValue::parse(QStringLiteral(
        R"([{"name":"王一","enrollstatus":"待审核","status":"已审核","Stafftype":"27","stafftype":"23",)"
        R"("unit":"一区","sport":"田径","birthday":"1990-01-01","staffid":"7","idcard":"110"},)"
        R"({"name":"校长","status":"已审核","stafftype":"30","schoolname":"体校","birthday":"1970"}])"));
    ASSERT_TRUE(rows);
    const ListItem judge = staffListItem(&*rows, 0, 2);
    EXPECT_EQ(judge.text, QStringLiteral("王一\t待审核"));
    EXPECT_EQ(judge.detail, QStringLiteral("一区\t田径\t1990-01-01"));
    ASSERT_GT(judge.data.size(), 1);
    EXPECT_EQ(judge.data.at(1), (QPair<QString, QString>("stafftype", "27")));
    EXPECT_EQ(judge.data, (QList<QPair<QString, QString>>{{"staffid", "7"},
                                                          {"stafftype", "27"},
                                                          {"name", "王一"},
                                                          {"unit", "一区"},
                                                          {"sport", "田径"},
                                                          {"idcard", "110"}}));
    const ListItem account = staffListItem(&*rows, 0, 0);
    EXPECT_EQ(account.text, QStringLiteral("王一\t已审核【注册教练用户】"));
    const ListItem school = staffListItem(&*rows, 1, 9);
    EXPECT_EQ(school.text, QStringLiteral("校长\t已审核【体校管理用户】"));
    EXPECT_EQ(school.detail, QStringLiteral("体校\t1970"));
    EXPECT_EQ(newStaffListItem("9", "新人", "所有单位", "所有项目", 23).text,
              QStringLiteral("新人\t\t新添加"));
}

} // namespace
