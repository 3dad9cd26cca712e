// The record tabs' rules without widgets: list texts and titles, the coaching years, the record
// menu, and the key order of every request each tab sends.

#include "JsonKeys.h"
#include "QStringPrinting.h"
#include "StaffRecordTabs.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

using namespace staffpage;
using arena::test::keysOf;

// Runs the rules of the resume, judge, training and research tabs on made-up rows, with no widgets
// and no server. The tabs share the same functions and differ by the RecordTabSpec passed in,
// which holds their request keys, checks, captions, titles and picture type. The expected texts
// and key lists are written out here, so a change in a spec shows up as a difference. This session
// goes into the request bodies, whose tests compare the keys and their order but not the values.
const Session S{"org1", "u1", "s1", "fp1"};

// Stands in for a row of the server's answer. The returned function holds its own copy of the map,
// so it may outlive the temporary it was made from. A key that is not in the map reads as empty
// text, so a test needs to list just the fields it cares about.
RowText rowOf(const QMap<QString, QString> &values) {
    return [values](const QString &key) { return values.value(key); };
}

TEST(RecordTabs, ResumeLinesShowTheYearsTheSportAndTheEvent) {
    const struct {
        const char *years, *sport, *event;
        // Years of "0" and empty years both show as --, and an empty event shows as ----. An empty
        // sport shows the default passed as the last argument, 游泳 in the second row.
        const char *text, *detail;
    } cases[] = {
        {"12", "田径", "跳远", "2015-09-01\t\t2020-07-31\t\t一中【12年】",
         "田径\t\t跳远\t\t主教练\t\t省运会第一"},
        {"0", "", "", "2015-09-01\t\t2020-07-31\t\t一中【--年】",
         "游泳\t\t----\t\t主教练\t\t省运会第一"},
        {"", "田径", "", "2015-09-01\t\t2020-07-31\t\t一中【--年】",
         "田径\t\t----\t\t主教练\t\t省运会第一"},
    };
    for (const auto &c : cases) {
        // The row carries no staffid; that comes from the "C1" argument. The last argument is the
        // sport to show when the row has none.
        const ListItem item = recordListItem(resumeTab(),
                                             rowOf({{"resumeid", "R1"},
                                                    {"startdate", "2015-09-01"},
                                                    {"enddate", "2020-07-31"},
                                                    {"unit", "一中"},
                                                    {"years", c.years},
                                                    {"sport", c.sport},
                                                    {"event", c.event},
                                                    {"post", "主教练"},
                                                    {"bestresult", "省运会第一"}}),
                                             "C1", "游泳");
        EXPECT_EQ(item.text, QString::fromUtf8(c.text)) << c.years;
        EXPECT_EQ(item.detail, QString::fromUtf8(c.detail)) << c.years;
        // Asserted, because first() on an empty list is undefined behaviour.
        ASSERT_FALSE(item.data.isEmpty()) << c.years;
        EXPECT_EQ(item.data.first(), (QPair<QString, QString>("staffid", "C1")));
        // The default sport is for display alone: in the second case the line shows 游泳 while the
        // data still holds the empty text.
        EXPECT_TRUE(item.data.contains({"sport", c.sport})) << "the row's own sport is kept";
    }
}

TEST(RecordTabs, JudgeTrainingAndResearchLines) {
    const ListItem judge = recordListItem(judgeTab(),
                                          rowOf({{"dutyname", "主裁判"},
                                                 {"gamename", "市运会"},
                                                 {"gameclass", "市级"},
                                                 {"sportenroll", "田径"},
                                                 {"startdate", "2026-05-01"},
                                                 {"enddate", "2026-05-03"},
                                                 {"dutydays", "3"},
                                                 {"dutyscore", "2"},
                                                 {"score", "6"},
                                                 {"resumeid", "J1"},
                                                 {"enrollyear", "2026"}}),
                                          "J9", "");
    // These lines use single tabs, unlike the double ones of the resume lines.
    EXPECT_EQ(judge.text, "主裁判\t市运会【市级】\t田径");
    EXPECT_EQ(judge.detail, "2026-05-01至2026-05-03\t共3天\t每天2分\t共计6分");
    // The year is in neither line, yet the item has to carry it along.
    EXPECT_TRUE(judge.data.contains({"enrollyear", "2026"}));

    const ListItem training = recordListItem(trainingTab(),
                                             rowOf({{"startdate", "2024-03-01"},
                                                    {"enddate", "2024-03-10"},
                                                    {"trainingclass", "教练员进修班"},
                                                    {"trainingtype", "省级"},
                                                    {"trainingmode", "脱产"},
                                                    {"unit", "省体育局"},
                                                    {"place", "省城"},
                                                    {"teacher", "李教授"},
                                                    {"result", "优秀"}}),
                                             "C1", "");
    // The type and the mode share one pair of brackets, with a blank between them.
    EXPECT_EQ(training.text, "2024-03-01\t2024-03-10\t教练员进修班【省级 脱产】");
    EXPECT_EQ(training.detail, "省体育局\t省城\t李教授\t优秀");

    const ListItem research = recordListItem(researchTab(),
                                             rowOf({{"publishdate", "2025-06-01"},
                                                    {"publication", "体育科学"},
                                                    {"researchtype", "期刊论文"},
                                                    {"researchlevel", "国家级"},
                                                    {"content", "青少年耐力训练"},
                                                    {"authorrank", "第一作者"}}),
                                             "C1", "");
    EXPECT_EQ(research.text, "2025-06-01\t体育科学【期刊论文 国家级】");
    EXPECT_EQ(research.detail, "青少年耐力训练\t第一作者");
}

TEST(RecordTabs, TitlesByTabAndState) {
    const struct {
        const RecordTabSpec &tab;
        // The count matters in the Loaded state alone. A loaded list of none says 共有：0 条, whereas
        // a failed one says 暂无记录.
        TitleState state;
        int count;
        const char *title;
    } cases[] = {
        {resumeTab(), TitleState::Opening, 0, "王一 执教简历 资料"},
        {resumeTab(), TitleState::Loaded, 3, "王一 执教简历 资料 共有：3 条"},
        {resumeTab(), TitleState::Failed, 0, "王一 执教简历 资料 暂无记录"},
        {judgeTab(), TitleState::Opening, 0, "王一 执裁简历 资料"},
        {judgeTab(), TitleState::Failed, 0, "王一 执裁简历 资料 暂无记录"},
        {trainingTab(), TitleState::Loaded, 0, "王一 培训经历 资料 共有：0 条"},
        {trainingTab(), TitleState::Failed, 0, "王一 培训经历  资料 暂无记录"},
        {researchTab(), TitleState::Opening, 0, "王一 科研成果 资料"},
        {researchTab(), TitleState::Failed, 0, "王一 科研成果  资料 暂无记录"},
    };
    // The comparison is exact down to the blanks: the failed titles of training and research have
    // two before 资料, the others one.
    for (const auto &c : cases)
        EXPECT_EQ(recordTitle(c.tab, "王一", c.state, c.count), QString::fromUtf8(c.title));
    // The scores are passed as this year, last year and total, but the title names last year
    // first: "8", "5" reads as 5 for 上年度 and 8 for 本年度.
    EXPECT_EQ(judgeLoadedTitle("王一", 2, {"8", "5", "30"}),
              "王一 执裁简历资料 共有：2 条，上年度积分：5分，本年度积分：8分，个人总积分：30分");
    // Empty scores are left out and not turned into 0, so just the unit remains.
    EXPECT_EQ(judgeLoadedTitle("王一", 0, {"", "", ""}),
              "王一 执裁简历资料 共有：0 条，上年度积分：分，本年度积分：分，个人总积分：分");
}

TEST(RecordTabs, CoachingYearsComeFromTheDatesOnlyIntoAnEmptyBox) {
    const struct {
        // The span from September 2015 to July 2020 gives 5, although the fifth year is not
        // complete. Dates in the wrong order are not refused but give a negative number, -5 in the
        // second row.
        const char *start, *end, *years;
        // No value means that the box is left as it is. That holds when it already has a number,
        // such as the 8, and when a date is empty or blank. A box with just a blank counts as
        // empty and is filled.
        std::optional<QString> filled;
    } cases[] = {
        {"2015-09-01", "2020-07-31", "", QStringLiteral("5")},
        {"2020-09-01", "2015-07-31", " ", QStringLiteral("-5")},
        {"2015-09-01", "2020-07-31", "8", std::nullopt},
        {"", "2020-07-31", "", std::nullopt},
        {"2015-09-01", " ", "", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(resumeYears(c.start, c.end, c.years), c.filled) << c.start << c.end << c.years;
}

TEST(RecordTabs, TheRecordMenuByStaffTypeAndPage) {
    // Staff types 23 and 27 differ in the first two entries, where one has what the other lacks,
    // and share the last two. Type 20 gets the default, which has none.
    EXPECT_EQ(recordMenuItems(23), (RecordMenuItems{true, false, true, true}));
    EXPECT_EQ(recordMenuItems(27), (RecordMenuItems{false, true, true, true}));
    EXPECT_EQ(recordMenuItems(20), RecordMenuItems{});
    // The sweep also covers the codes between and around the listed ones, so a page that opens the
    // menu without being in this list fails here.
    for (int code = -1; code <= 25; ++code)
        EXPECT_EQ(opensRecordMenu(code), QList<int>({1, 2, 3, 7, 8, 21, 22}).contains(code))
            << code;
}

// A Save that waits names every field its save asks for, in the save's order, and those only
// while they are empty: no check of any tab is left out of what the tip says.
TEST(RecordTabs, WhatASaveWaitsForIsEveryFieldItsSaveAsksFor) {
    for (const RecordTabSpec *tab : recordTabs()) {
        SCOPED_TRACE(tab->suffix.toStdString());
        // The function asks the callback whether the field of a key is filled. Answering false
        // throughout stands for an empty form, so each check of the tab has to be named.
        const QStringList none = fieldsSaveWaitsFor(*tab, [](const QString &) { return false; });
        // The loop below reads both lists by the same index, so the sizes have to agree before it
        // starts.
        ASSERT_EQ(none.size(), tab->checks.size());
        for (qsizetype i = 0; i < none.size(); ++i)
            EXPECT_EQ(none[i], tab->field(tab->checks[i].key)->caption);
        const QString first = tab->checks.first().key;
        // With just the first field filled, its caption drops out and the others keep their order.
        const QStringList rest =
            fieldsSaveWaitsFor(*tab, [&first](const QString &key) { return key == first; });
        EXPECT_EQ(rest, none.mid(1));
        EXPECT_TRUE(fieldsSaveWaitsFor(*tab, [](const QString &) { return true; }).isEmpty());
    }
    // The loop above takes its expectation from the spec itself, so it would follow a check that
    // was removed. These six captions are written out and would not.
    EXPECT_EQ(
        fieldsSaveWaitsFor(judgeTab(), [](const QString &) { return false; }),
        (QStringList{"开始时间", "结束时间", "执裁赛事名称", "赛事地点", "赛事级别", "执裁岗位"}));
}

TEST(RecordTabs, EveryRequestSendsItsKeysInOrder) {
    const QStringList list = {"orgid",        "userid",  "mstaffid",
                              "functionpass", "staffid", "functitle"};
    // The body of a new record is this head, then the tab's own values, then the tail. For
    // research that is orgid and staffid, the six values from publishdate to authorrank, then
    // functionpass, userid, mstaffid and functitle.
    const QStringList head = {"orgid", "staffid"};
    const QStringList tail = {"functionpass", "userid", "mstaffid", "functitle"};
    const struct {
        const RecordTabSpec &tab;
        QStringList values;
    } cases[] = {
        {resumeTab(),
         {"startdate", "enddate", "sport", "event", "post", "years", "bestresult", "unit"}},
        {judgeTab(),
         {"startdate", "enddate", "sport", "gamename", "address", "gameclass", "dutyname", "id"}},
        {trainingTab(),
         {"startdate", "enddate", "unit", "trainingclass", "trainingmode", "trainingtype",
          "teacher", "place", "result"}},
        {researchTab(),
         {"publishdate", "publication", "content", "researchtype", "researchlevel", "authorrank"}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(keysOf(recordListBody(c.tab, S, "C1")), list);
        // The values are built from the spec's requestKeys, while the expected order is the one in
        // the table above, so the two are checked against each other. The "-v" texts are filler.
        Keys values;
        for (const QString &key : c.tab.requestKeys)
            values.append({key, key + "-v"});
        EXPECT_EQ(keysOf(recordNewBody(c.tab, S, "C1", values, "")), head + c.values + tail)
            << c.tab.newTitle.toStdString();
        // Deleting knows two key orders. With deleteInPersonOrder the session keys come before
        // staffid and infoid; otherwise infoid stands between the head and tail used for a new
        // record.
        const QStringList remove =
            c.tab.deleteInPersonOrder ? QStringList{"orgid",   "userid", "mstaffid", "functionpass",
                                                    "staffid", "infoid", "functitle"}
                                      : head + QStringList{"infoid"} + tail;
        EXPECT_EQ(keysOf(recordDeleteBody(c.tab, S, "C1", "R1")), remove)
            << c.tab.deleteTitle.toStdString();
        // Every checked and sent key has its field.
        for (const FieldCheck &check : c.tab.checks)
            EXPECT_NE(c.tab.field(check.key), nullptr) << check.key.toStdString();
        // A key sent without a field would make the lookup return nullptr.
        for (const QString &key : c.tab.requestKeys)
            EXPECT_NE(c.tab.field(key), nullptr) << key.toStdString();
    }
    // The body for a picture names the picture type and number after staffid, where the record
    // bodies have infoid. Type 24 is the research tab's, as the next test shows.
    EXPECT_EQ(keysOf(recordPictureDeleteBody(S, "C1", 24, "15")),
              QStringList({"orgid", "userid", "mstaffid", "functionpass", "staffid", "phototype",
                           "photoid", "functitle"}));
}

TEST(RecordTabs, APictureIsAddressedByStaffTypeAndRecord) {
    // The four parts are joined by slashes in the order they are passed. The type keeps pictures
    // of different tabs apart: record 15 is 7/502/23/15 for training and 7/502/24/15 for research.
    EXPECT_EQ(recordPictureParams("7", "502", trainingTab().photoType, "15"), "7/502/23/15");
    EXPECT_EQ(recordPictureParams("7", "502", researchTab().photoType, "15"), "7/502/24/15");
}

} // namespace
