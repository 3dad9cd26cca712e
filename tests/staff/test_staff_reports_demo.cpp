// The staff reports on the demo's road: the staff page and the entry page of the program, the
// built report library libDocsmith.so and the built devserver with the project's fixtures, as
// scripts/run.sh runs them. Each item is triggered for a chosen person, and the document that
// the report window then holds is saved as PDF and read back with pdftotext: the person's values
// must stand in one line of the page, in the order of their columns. The library reads its
// deployment settings once, so these tests run in their own process with one server.

#include "Found.h"
#include "NullableDateEdit.h"
#include "RecordingHost.h"
#include "ReportLibraryDemo.h"
#include "TwoLineList.h"
#include "Uform_entry.h"
#include "Uform_staff.h"
#include "WalkLists.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Lines of the document that hold these cells, left to right.
using Row = std::vector<QString>;

struct Item {
    const char *name;       // the menu item
    std::vector<Row> shown; // rows that must be found; "@today" stands for today's date
    const char *hidden = nullptr;
};

// A demo user as the login leaves the session.
struct Login {
    const char *user;
    int kind, power;
    const char *org, *orgName;
};

const Login Administrator{"10001", 22, 9, "DEV001", "演示市体育局"};
const Login Coach{"10023", 23, 0, "DEV001", "演示市体育局"};
const Login Judge{"10027", 27, 6, "DEV001", "演示市体育局"};
const Login SecondAdministrator{"10039", 22, 9, "DEV002", "演示市青少年体育中心"};

// A page as the main window opens it, with the person shown.
struct Place {
    Login login;
    int staffType, code;
    bool own;
    const char *unit;     // chosen before the query; "" none
    const char *person;   // the row clicked; "" none
    const char *userType; // the user kind chosen on the user pages; "" none
};

struct Page {
    Place place;
    std::vector<Item> items;
};

QString today() {
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

bool lineHolds(const QString &line, const Row &cells) {
    qsizetype at = 0;
    for (QString cell : cells) {
        cell.replace(QStringLiteral("@today"), today());
        at = line.indexOf(cell, at);
        if (at < 0)
            return false;
        at += cell.size();
    }
    return true;
}

bool holds(const QString &document, const Row &cells) {
    // pdftotext reads the CJK font's glyph of 户 back as 戶.
    const QStringList lines = QString(document).replace(u'戶', u'户').split(u'\n');
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString &line) { return lineHolds(line, cells); });
}

QString joined(const Row &cells) {
    QStringList texts(cells.begin(), cells.end());
    return texts.join(QStringLiteral(" | "));
}

class StaffReportsDemo : public arena::test::ReportLibraryDemo {
protected:
    void SetUp() override {
        ReportLibraryDemo::SetUp();
        if (setUpStopped())
            return;
        dm->OrgType = 2;
        dm->OrgFuncType = 1;
        dm->EnrollYear = QStringLiteral("2026");
    }
    void TearDown() override {
        staff.reset();
        entry.reset();
        ReportLibraryDemo::TearDown();
    }

    void logIn(const Login &l) {
        dm->OrgID = QString::fromLatin1(l.org);
        dm->OrgName = QString::fromUtf8(l.orgName);
        arena::test::logInDemoUser(*dm, QString::fromLatin1(l.user), l.kind, l.power);
    }
    // The page as the main window opens it, queried, with the person shown.
    void openStaffPage(const Page &p) {
        logIn(p.place.login);
        staff = std::make_unique<TFrmStaff>(*dm);
        staff->OpenPageQuery(dm->UserFlag, dm->StaffID, p.place.staffType, p.place.code, QString(),
                             false, false, p.place.own, 0);
        staff->ApplyPageMode(nullptr);
        choose(staff->cmbUnit, p.place.unit);
        choose(staff->cmbUserType, p.place.userType);
        staff->btnQueryClick();
        if (!*p.place.person)
            return;
        for (int i = 0; i < staff->ListAthletes->count(); ++i)
            if (staff->ListAthletes->item(i)->text().startsWith(QString::fromUtf8(p.place.person) +
                                                                u'\t')) {
                staff->ListAthletes->setCurrentRow(i);
                staff->ListAthletesItemClick(staff->ListAthletes->item(i));
                return;
            }
        ADD_FAILURE() << p.place.person << " is not in the list of " << p.place.login.user;
    }
    // The entry page's judge work (page `code` in `mode`) as the login opens it, 田径 chosen.
    void openJudgeSportPage(const Login &login, int code, int mode) {
        logIn(login);
        entry = std::make_unique<TFrmEntry>(*dm);
        entry->SetHost(&entryHost);
        entry->OpenPage(code, dm->StaffID, 0, {}, mode, 0);
        entry->ApplyPageMode();
        TTwoLineListItem *sport = entrytest::rowNamed(entry->ListSports, "田径");
        ASSERT_NE(sport, nullptr);
        entry->ListSports->setCurrentItem(sport);
        entry->ListSportsItemClick(sport);
    }
    static void choose(QComboBox *box, const char *text) {
        if (*text)
            box->setCurrentIndex(box->findText(QString::fromUtf8(text)));
    }

    // What the report window holds after the item, read back from its PDF. A marker paper
    // goes first, so that an item that leaves the window as it was is seen.
    QString documentAfter(QObject *form, const char *item) {
        dm->NewTextPaper(QStringLiteral("标记"), QStringLiteral("上一份文档"));
        QAction *action = form->findChild<QAction *>(QLatin1String(item));
        if (!action)
            return QStringLiteral("<no item %1>").arg(QLatin1String(item));
        action->trigger();
        return shownDocumentText(QStringLiteral("%1.pdf").arg(++made));
    }
    void check(QObject *form, const Page &p) {
        for (const Item &item : p.items) {
            const QString text = documentAfter(form, item.name);
            EXPECT_FALSE(text.contains(QStringLiteral("上一份文档")))
                << p.place.login.user << " " << item.name;
            for (const char *failure : {"无法生成报表", "获取数据失败", "无查询数据"})
                EXPECT_FALSE(text.contains(QString::fromUtf8(failure)))
                    << p.place.login.user << " " << item.name << "\n"
                    << text.toStdString();
            for (const Row &row : item.shown)
                EXPECT_TRUE(holds(text, row)) << p.place.login.user << " " << item.name << ": "
                                              << joined(row).toStdString() << "\n"
                                              << text.toStdString();
            if (item.hidden)
                EXPECT_FALSE(text.contains(QString::fromUtf8(item.hidden)))
                    << p.place.login.user << " " << item.name << ": " << item.hidden;
        }
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    }

    int made = 0;
    std::unique_ptr<TFrmStaff> staff;
    entrytest::RecordingHost entryHost;
    std::unique_ptr<TFrmEntry> entry;
};

const Page CoachPages[] = {
    {{Administrator, 23, 1, false, "演示一区代表团", "李教练", ""},
     {{"mCoachPaper",
       {{"演示市体育局体育教练员资料表"},
        {"教练类别：省级运动队教练", "单位：演示一区代表团", "项目：田径"},
        {"姓名", "李教练", "性别", "男"},
        {"田径", "主教练【演示市体校】", "2014-2022【8年】"}}},
      // The registration form is the coach's training record: its last section.
      {"mCoachTrainingList",
       {{"培训班名称", "主办单位", "培训形式", "培训时间"},
        {"全国青少年田径教练员研修班", "国家体育总局【国家级】", "在职", "2025-10-13"},
        {"田径教练员岗位培训班", "演示省体育局【省级】", "脱产", "2024-03-04"}}},
      {"mCoachPublishList",
       {{"期刊论文：青少年短跑运动员起跑技术的训练方法，第一作者，省级，2023年"}}},
      {"mDeclareList_Confirm",
       {{"演示市体育局教练员带训运动员参赛成绩清单"},
        {"注册单位:演示一区代表团 注册项目:田径 教练员:李教练"},
        {"赵一鸣", "男", "2026-08-12", "省奥体中心", "演示省第十六届运动会", "100米", "10.92", "2",
         "破市纪录"},
        {"赵一鸣", "2026-04-10", "演示省田径锦标赛", "男子甲组100米", "11.01", "3"}},
       "孙悦"},
      {"mCoachAthleteList",
       {{"演示市体育局教练员带训运动员名单"},
        {"张小明", "男", "2010-03-15", "2021-09-01", "2020-03**"},
        {"赵一鸣", "男", "2008-11-11", "2021-09-01", "演示市东城区"},
        {"陈浩然", "男", "2009-05-12"}},
       "李小红"},
      {"mCoachList",
       {{"演示市体育局业余体校教练员名单"},
        {"李教练", "男", "1985-03", "主教练", "中级", "本科", "运动训练", "13800138023"},
        {"王建国", "男", "1979-08"}},
       "赵丽"},
      {"mCoachLog",
       {{"演示市体育局教练员个人注册档案"},
        {"@today 09:20", "李教练", "演示一区代表团", "田径", "教练员资料修改", "电子信箱"},
        {"2024-03-05 10:20", "李教练", "演示一区代表团", "田径", "教练员登记", "新增资料"}}},
      {"mCoachListSport",
       {{"2026年度演示市体育局注册教练员名单"},
        {"田径", "2026", "王建国", "男", "1979-08", "主教练", "申报待审"},
        {"游泳", "2026", "陈志强", "男", "1982-11", "主教练", "注册成功"}},
       "李教练"},
      {"mCoachListUnit", {{"游泳", "2026", "陈志强", "男", "1982-11", "注册成功"}}, "王建国"},
      // The unit's declared coaches by sport, sex, title and education, counted from the list.
      {"mCoachTotalList1",
       {{"教练员注册申报人数统计表"},
        {"演示市体育局 2026年度 单位：演示一区代表团"},
        {"游泳", "1", "1", "0", "1", "1"},
        {"田径", "1", "1", "0", "1", "1"},
        {"合计", "2", "2", "0", "2", "2"}}},
      {"mCoachTotalList2", {{"游泳", "1", "1", "0"}, {"合计", "1", "1", "0"}}, "田径"}}},
    {{Administrator, 27, 2, false, "演示一区代表团", "王裁判", ""},
     {{"MenuItem28",
       {{"演示市体育局裁判员注册登记表"},
        {"裁判等级", "一级", "籍贯", "演示市"},
        {"执裁经历", "演示省游泳冠军赛【省级比赛】", "2026-04-18至2026-04-19", "计时员（8分）"},
        {"演示市青少年游泳锦标赛【市级比赛】", "2025-07-10至2025-07-12", "计时员（6分）"},
        {"游泳裁判员晋级培训班", "演示省游泳协会【省级】", "脱产", "2025-04-01"}}},
      {"MenuItem29",
       {{"演示市体育局注册裁判员清单"}, {"王裁判", "男", "1981-07", "一级", "裁判员"}}},
      {"mJudgeResume_Indiv",
       {{"注册单位:演示一区代表团 注册项目:游泳 裁判员:王裁判 个人积分:14.00"},
        {"王裁判", "2026", "8", "演示省游泳冠军赛【省级比赛】", "计时员", "2026-04-18至2026-04-19",
         "2", "4.0", "8.0"},
        {"2025", "6", "演示市青少年游泳锦标赛【市级比赛】", "计时员", "3", "2.0", "6.0"},
        {"总计", "5", "14.0"}}},
      {"mLog_Judge",
       {{"演示市体育局裁判员个人注册档案"},
        {"2025-03-02 14:40", "王裁判", "裁判员注册审核", "注册状态", "申报待审", "注册成功"},
        {"2025-02-11 09:15", "王裁判", "裁判员登记", "新增资料"}}},
      {"mListJudge_Sport",
       {{"2026年度演示市体育局注册裁判员名单"},
        {"游泳", "2026", "王裁判", "男", "1981-07", "一级", "2019-05-20", "13800138027",
         "注册成功"},
        {"田径", "2026", "何静", "女", "1982-03", "一级", "2018-06-11", "13902020002", "注册成功"},
        {"2026", "黄志明", "男", "1977-11", "一级", "13700000001", "申报待审"}}},
      // The registered judges' list ends with the identity number.
      {"mListJudge_Unit",
       {{"游泳", "2026", "王裁判", "1981-07", "一级", "13800138027", "110101198107070038"}},
       "黄志明"},
      {"mListJudge_Class", {{"一级"}, {"游泳", "演示一区代表团", "2026", "王裁判", "男"}}},
      {"mJudgeResume_Sport",
       {{"演示市体育局注册裁判员执裁简历汇总表"},
        {"王裁判", "14", "2026", "8", "演示省游泳冠军赛【省级比赛】", "计时员"},
        {"2025", "6", "演示市青少年游泳锦标赛【市级比赛】"}}},
      {"mJudgeScore_Sport",
       {{"演示市体育局注册裁判员执裁积分汇总表"},
        {"演示一区代表团", "王裁判", "男", "1981-07", "一级", "训练科", "5", "14"}}},
      {"MenuItem37", {{"裁判员注册申报人数统计表"}, {"游泳", "1"}, {"田径", "2"}, {"合计", "3"}}},
      {"MenuItem41",
       {{"游泳", "1", "1", "0", "1"}, {"田径", "1", "0", "1", "1"}, {"合计", "2", "1", "1", "2"}},
       "二级"},
      {"mJudgeScore1_Sport",
       {{"演示市体育局注册裁判员执裁积分排行表"}, {"演示一区代表团", "王裁判", "5", "14"}}}}},
    {{Administrator, -35, 9, false, "", "李教练", "教练用户"},
     {{"mLog_Staff",
       {{"演示市体育局用户资料档案"},
        {"类别:教练用户 单位:演示一区代表团 姓名:李教练"},
        {"@today 09:20", "李教练", "教练员资料修改", "电子信箱"}}},
      {"mListStaffLog",
       {{"演示市体育局用户操作流水"}, {"@today 09:20", "李教练", "教练员资料修改", "电子信箱"}}},
      {"mUserList",
       {{"演示市体育局用户资料清单"}, {"李教练", "男", "1985-03", "主教练", "正常用户"}}}}},
    // The coach and the judge as they log in, on their own records.
    {{Coach, 23, 1, true, "", "", ""},
     {{"mCoachPaper", {{"姓名", "李教练", "性别", "男"}}},
      {"mCoachAthleteList", {{"张小明", "男", "2010-03-15"}}},
      {"mCoachLog", {{"2024-03-05 10:20", "李教练", "教练员登记", "新增资料"}}}}},
    {{Judge, 27, 2, true, "", "", ""},
     {{"MenuItem28", {{"执裁经历", "演示省游泳冠军赛【省级比赛】"}}},
      {"mJudgeResume_Indiv", {{"王裁判", "2026", "8", "演示省游泳冠军赛【省级比赛】"}}},
      {"mLog_Judge", {{"2025-07-14 16:20", "王裁判", "执裁简历录入", "执裁记录"}}}}},
    // The second organisation, with coaches, judges and athletes of its own.
    {{SecondAdministrator, 23, 1, false, "东城区代表团", "宋志远", ""},
     {{"mCoachPaper",
       {{"演示市青少年体育中心体育教练员注册登记表"},
        {"注册单位：东城区代表团", "注册项目：游泳"},
        {"姓名", "宋志远", "性别", "男"}}},
      {"mCoachAthleteList",
       {{"注册单位:东城区代表团 注册项目:游泳 教练员:宋志远"},
        {"林子轩", "男", "2011-05-12"},
        {"郭欣怡"},
        {"马俊杰"}},
       "黄诗涵"},
      {"mDeclareList_Confirm", {{"林子轩", "男", "2026-07-19", "演示市游泳馆", "58.72", "2"}}},
      {"mCoachLog", {{"@today 09:50", "宋志远", "东城区代表团", "教练员注册审核", "注册成功"}}},
      {"mCoachListSport",
       {{"2026年度演示市青少年体育中心注册教练员名单"}, {"游泳", "2026", "宋志远", "注册成功"}}}}},
    {{SecondAdministrator, 27, 2, false, "东城区代表团", "曹敏", ""},
     {{"mJudgeResume_Indiv",
       {{"裁判员:曹敏 个人积分:6.00"},
        {"曹敏", "2026", "6", "演示市青少年游泳锦标赛【市级比赛】", "计时员", "3", "2.0", "6.0"}}},
      {"mListJudge_Sport", {{"游泳", "2026", "曹敏", "女", "1987-05", "一级", "申报待审"}}}}},
};

TEST_F(StaffReportsDemo, EveryPersonReportAndListShowsTheChosenPersonsRecord) {
    for (const Page &page : CoachPages) {
        openStaffPage(page);
        check(staff.get(), page);
    }
}

// The papers read the tables the pages write: a course added on the record tab is in the
// training record the coach menu prints next.
TEST_F(StaffReportsDemo, ACourseAddedOnThePageIsInTheTrainingRecord) {
    const Page page{
        {Administrator, 23, 1, false, "演示一区代表团", "李教练", ""},
        {{"mCoachTrainingList",
          {{"体能训练专题研修班", "演示市体育局", "2026-07-06"}, {"田径教练员岗位培训班"}}}}};
    openStaffPage(page);
    staff->mTrainingClick();
    staff->btnAdd_TrainingClick();
    const auto date = [this](const char *name) {
        return arena::test::found(staff->findChild<TNullableDateEdit *>(QLatin1String(name)), name);
    };
    date("edtStart_Training")->SetText("2026-07-06");
    date("edtEnd_Training")->SetText("2026-07-10");
    const auto edit = [this](const char *name, const char *text) {
        arena::test::found(staff->findChild<QLineEdit *>(QLatin1String(name)), name)
            ->setText(QString::fromUtf8(text));
    };
    edit("edtUnit_Training", "演示市体育局");
    edit("edtName_Training", "体能训练专题研修班");
    edit("edtPlace_Training", "演示市体校");
    edit("edtTeacher_Training", "王强");
    arena::test::found(staff->findChild<QComboBox *>("cmbType_Training"), "cmbType_Training")
        ->setCurrentIndex(0);
    arena::test::found(staff->findChild<QComboBox *>("cmbClass_Training"), "cmbClass_Training")
        ->setCurrentIndex(2);
    staff->edtName_TrainingExit();
    staff->btnSave_TrainingClick();
    ASSERT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
    check(staff.get(), page);
}

// The officiating summaries of this and last calendar year follow the program's clock: on a day of
// 2026 they list the demo judges' duties of 2026 and of 2025, whatever the day the test runs.
TEST_F(StaffReportsDemo, TheYearlyOfficiatingSummariesListTheYearsDuties) {
    const platform::ManualClock clock(QDateTime(QDate(2026, 9, 1), QTime(9, 0)));
    const Page page{{Administrator, 27, 2, false, "演示一区代表团", "王裁判", ""}, {}};
    openStaffPage(page);
    const struct {
        const char *item;
        Row heading, row;
    } items[] = {
        {"mJudgeResume_ThisYear",
         {"游泳", "2026年度"},
         {"王裁判", "14", "2026", "8", "演示省游泳冠军赛【省级比赛】", "2026-04-18至2026-04-19"}},
        {"mJudgeResume_LastYear",
         {"游泳", "2025年度"},
         {"王裁判", "14", "2025", "6", "演示市青少年游泳锦标赛【市级比赛】",
          "2025-07-10至2025-07-12"}},
    };
    for (const auto &i : items) {
        const QString text = documentAfter(staff.get(), i.item);
        for (const Row &row : {i.heading, i.row})
            EXPECT_TRUE(holds(text, row)) << i.item << "\n" << text.toStdString();
    }
}

// The reports of the people the demo lists without other records of their own: the trainees,
// results and transferred athletes of 王建国, the coaches and judges of the second organisation
// that are still waiting or already registered.
TEST_F(StaffReportsDemo, TheListedCoachesAndJudgesHaveTheirTraineesAndRegistrations) {
    const Page pages[] = {
        {{Administrator, 23, 1, false, "演示一区代表团", "王建国", ""},
         {{"mCoachAthleteList",
           {{"教练员:王建国"}, {"林雨萱", "女", "2011-06-02"}, {"杨子豪", "男", "2010-03-14"}},
           "张小明"},
          {"mDeclareList_Confirm",
           {{"杨子豪", "男", "2025-11-08", "演示市体育中心", "演示市中学生运动会", "11.62", "3"},
            {"林雨萱", "女", "演示市中学生运动会", "女子乙组跳远", "5.12", "2"}},
           "赵一鸣"},
          {"mAthleteFeedList", {{"杨博文", "男", "2007-02-17", "演示省田径队", "输送省队"}}}}},
        {{SecondAdministrator, 23, 7, false, "东城区代表团", "彭涛", ""},
         {{"mCoachAthleteList", {{"赵俊豪", "男", "2011-05-19"}}, "林子轩"},
          {"mAthleteFeedList", {{"孔令宇", "男", "演示省田径队"}}},
          {"mCoachLog", {{"彭涛", "东城区代表团", "田径", "教练员登记", "新增资料"}}},
          {"mCoachListUnit",
           {{"田径", "2026", "沈佳", "女", "1986-07", "注册成功"}, {"宋志远", "注册成功"}},
           "彭涛"}}},
        {{SecondAdministrator, 27, 2, false, "东城区代表团", "蒋宁", ""},
         {{"mListJudge_Unit",
           {{"游泳", "2026", "蒋宁", "男", "1982-04", "国家级", "CJ60008"}},
           "曹敏"},
          {"mJudgeScore1_Sport", {{"东城区代表团", "蒋宁", "3", "9"}, {"曹敏", "6"}}}}},
    };
    for (const Page &page : pages) {
        openStaffPage(page);
        check(staff.get(), page);
    }
}

// A judge's resume of this and last calendar year carries the years of the clock: 马振东's
// two duties and the points of each year.
TEST_F(StaffReportsDemo, AJudgesResumeOfThisAndLastYearFollowsTheClock) {
    const QString year = QString::number(QDate::currentDate().year());
    const QString last = QString::number(QDate::currentDate().year() - 1);
    const Page page{
        {Administrator, 27, 2, false, "市体校代表团", "马振东", ""},
        {{"mJudgeResume_Indiv",
          {{"裁判员:马振东 个人积分:27.00"},
           {"马振东", year, "15", "演示省田径锦标赛【省级比赛】", "径赛裁判长",
            year + "-04-11至" + year + "-04-13", "3", "5.0", "15.0"},
           {last, "12", "演示市中学生田径运动会【市级比赛】", "裁判长",
            last + "-05-16至" + last + "-05-18"},
           {"总计", "6", "27.0"}}},
         {"mJudgeResume_ThisYear", {{"马振东", "27", year, "15", "演示省田径锦标赛【省级比赛】"}}},
         {"mJudgeResume_LastYear",
          {{"马振东", "27", last, "12", "演示市中学生田径运动会【市级比赛】"}}}}};
    openStaffPage(page);
    check(staff.get(), page);
}

// A declaring unit's user reads the journals of his unit's users and the reports of his unit's
// judges, whatever the unit box holds: 第一中学's recommendation of the day and its own judge.
TEST_F(StaffReportsDemo, ADeclaringUnitsUserReadsHisUnitsJournalsAndJudges) {
    const Login unitUser{"10020", 20, 4, "DEV001", "演示市体育局"};
    dm->Unit = QStringLiteral("第一中学");
    const Page pages[] = {
        {{unitUser, -35, 9, false, "", "", ""},
         {{"mProcessLog_Games",
           {{"@today 09:35", "黄志明", "裁判员执裁推荐", "推荐状态", "未推荐", "127.0.0.1"}},
           "高翔"},
          {"mProcessLog_School",
           {{"@today 10:25", "陈浩然", "第一中学", "体校学员申报"}},
           "孙立新"}}},
        {{unitUser, 27, 2, false, "", "杨帆", ""},
         {{"mJudgeScore_Sport",
           {{"第一中学", "杨帆", "男", "1985-11", "二级", "5", "15"}},
           "马振东"},
          {"mJudgeResume_LastYear", {{"杨帆", "15"}, {"演示市中学生田径运动会【市级比赛】"}}}}},
    };
    for (const Page &page : pages) {
        openStaffPage(page);
        check(staff.get(), page);
    }
}

// The day's journals and the statistics of seven periods count the same entries of the log:
// the period totals come first and add up the units' rows.
TEST_F(StaffReportsDemo, OperationJournalsAndStatisticsCountTheLogsEntries) {
    const Page page{
        {Administrator, -35, 9, false, "", "", ""},
        {{"mProcessLog_Enroll",
          {{"演示市体育局演示体育管理平台用户操作流水清单【注册类】"},
           {"操作日期:@today"},
           {"@today 10:12", "孙立新", "市体校代表团", "田径", "教练员资料修改", "职称", "中级",
            "高级", "127.0.0.1"},
           {"@today 09:02", "刘芳", "演示二区代表团", "田径", "教练员注册审核", "注册状态",
            "申报待审", "审核驳回", "127.0.0.1", "资格证书过期"}},
          "高翔"},
         {"mProcessLog_Games",
          {{"@today 10:40", "高翔", "田径", "裁判员执裁指派", "执裁岗位", "检录员"}},
          "刘芳"},
         {"mProcessLog_School",
          {{"@today 11:15", "市体育运动学校", "体校参数设置", "训练场地"},
           {"@today 10:12", "孙立新", "教练员资料修改", "职称"}}},
         {"mProcessTotal_Today",
          {{"期间总计", "注册管理", "教练员注册审核", "注册状态", "1"},
           {"系统管理", "用户登录", "登录", "2"},
           {"演示市体育局", "注册管理", "教练员注册审核", "注册状态", "1"},
           {"第一中学", "注册管理", "教练员资料修改", "电子信箱", "1"}}},
         {"mProcessTotal_Lastday",
          {{"期间总计", "注册管理", "用户审核", "用户状态", "1"},
           {"裁判员注册申报", "注册状态", "2"},
           {"第一中学", "注册管理", "裁判员注册申报", "注册状态", "2"}}},
         {"mProcessTotal_Month",
          {{"教练员注册申报", "注册状态", "3"},
           {"市体育运动学校", "注册管理", "教练员注册申报", "注册状态", "1"}}},
         {"mProcessTotal_LastMonth",
          {{"期间总计", "注册管理", "教练员资料修改", "手机号码", "1"},
           {"裁判员登记", "新增资料", "1"},
           {"演示一区代表团", "执裁记录", "1"},
           {"第一中学", "注册管理", "教练员资料修改", "手机号码", "1"}}},
         {"mProcessTotal_Year",
          {{"操作日期:2026"}, {"期间总计", "注册管理", "教练员注册审核", "注册状态", "3"}}},
         {"mProcessTotal_fouryears",
          {{"期间总计", "注册管理", "教练员注册审核", "注册状态", "4"},
           {"教练员登记", "新增资料", "2"},
           {"演示一区代表团", "注册管理", "用户注册", "新增资料", "1"},
           {"赛事管理", "执裁简历录入", "执裁记录", "2"}}}}};
    openStaffPage(page);
    check(staff.get(), page);
    // Last year's statistics of a day in 2026: the demo log's entries of 2025.
    const platform::ManualClock clock(QDateTime(QDate(2026, 9, 1), QTime(9, 0)));
    const QString text = documentAfter(staff.get(), "mProcessTotal_Lastyear");
    for (const Row &row :
         {Row{"操作日期:2025"}, Row{"期间总计", "注册管理", "教练员注册审核", "注册状态", "1"},
          Row{"裁判员注册审核", "注册状态", "1"}, Row{"裁判员登记", "新增资料", "1"}})
        EXPECT_TRUE(holds(text, row)) << joined(row).toStdString() << "\n" << text.toStdString();
}

// The judge lists of the entry page's sport list, in the assignment mode of the administrator.
TEST_F(StaffReportsDemo, TheJudgeListsOfTheEntryPageShowTheSportsJudges) {
    Page page{{Administrator, 0, 0, false, "", "", ""},
              {{"mListJudges",
                {{"田径推荐裁判名单"},
                 {"田径", "检录员，待确认", "高翔", "男子", "110101198808080036", "二级"},
                 {"田径", "单位推荐待指派", "马振东", "男子", "110101197501010012", "国家级"},
                 {"田径", "报名待指派", "何静", "女子", "一级"},
                 {"田径", "裁判员，待确认", "刘建军", "男子", "110101198304160059", "一级"}},
                "黄志明"},
               {"mListJudges_None",
                {{"田径未推荐裁判员名单"},
                 {"田径", "未推荐", "黄志明", "男子", "110101197711110118", "一级", "13700000001"},
                 {"田径", "未推荐", "吴刚", "男子", "110102198405050111"}},
                "马振东"},
               {"mListJudges_Approved",
                {{"田径裁判指派名单"}, {"高翔", "男子", "二级"}, {"刘建军", "男子", "一级"}},
                "马振东"},
               {"mListJudges_Reg",
                {{"田径注册裁判员名单"},
                 {"未推荐", "黄志明"},
                 {"推荐待指派", "马振东"},
                 {"报名待指派", "何静"}}},
               {"mListJudgesPublic", {{"田径推荐裁判公示名单"}, {"单位推荐待指派", "马振东"}}},
               {"mListJudgesPublic_Game", {{"田径推荐裁判公示名单"}, {"报名待指派", "何静"}}},
               {"mJudgeEntryTotal",
                {{"演示市第十届运动会裁判员推荐及指派统计汇总表"},
                 {"项目", "国际级", "国家级", "一级", "二级", "三级", "总人数"},
                 {"田径", "1", "0", "0", "4"},
                 {"推荐指派总计", "1", "0", "0", "4"}}}}};
    ASSERT_NO_FATAL_FAILURE(openJudgeSportPage(page.place.login, 22, 3));
    check(entry.get(), page);
}

// A declaring unit's judge lists hold only its own judges: 第一中学's 刘建军 assigned, with the
// sizes of his staff record, and 杨帆 not yet recommended.
TEST_F(StaffReportsDemo, ADeclaringUnitsJudgeListsHoldItsOwnJudges) {
    const Login unitUser{"10020", 20, 4, "DEV001", "演示市体育局"};
    dm->Unit = QStringLiteral("第一中学");
    const Page page{
        {unitUser, 0, 0, false, "", "", ""},
        {{"mListJudges",
          {{"田径推荐裁判名单", "单位：第一中学"},
           {"田径", "第一中学", "裁判员，待确认", "刘建军", "男子", "110101198304160059"}},
          "马振东"},
         {"mListJudges_Approved",
          {{"田径裁判指派名单"},
           {"刘建军", "男子", "一级", "181", "75", "13902020004", "XL", "XL", "43",
            "第一中学 体育教师"}},
          "高翔"},
         {"mListJudges_None",
          {{"田径未推荐裁判员名单"}, {"田径", "第一中学", "未推荐", "杨帆", "男子"}},
          "刘建军"}}};
    ASSERT_NO_FATAL_FAILURE(openJudgeSportPage(page.place.login, 20, 2));
    check(entry.get(), page);
}

} // namespace
