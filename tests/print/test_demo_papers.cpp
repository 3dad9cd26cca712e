// The print library's papers on the demo's road: the built devserver with the project's fixtures
// answers libPaperline.so, driven by the plain-C host program as a host would drive it for a
// logged-in demo user. Each paper is saved as PDF and read back with pdftotext: the chosen
// record's values stand in their rows, in the order the paper prints them.
#include "DevServerProcess.h"
#include "LibraryHost.h"
#include "Oracles.h"
#include "PdfTablePages.h"
#include "PdfText.h"
#include "QStringPrinting.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using arena::test::HostRun;

struct DemoPaper {
    const char *name;
    QStringList call; // org, user, staff, registration year, the export and its arguments
    QString file; // the PDF, named by the paper's print title: {day1} and {day2} the demo game's
                  // first and second days, as the server's clock moves them
    // Lines of the paper, each the cells that stand on it from left to right, in print order.
    QList<QStringList> lines;
};

void PrintTo(const DemoPaper &paper, std::ostream *out) {
    *out << paper.name;
}

const QStringList kAdministrator{"DEV001", "10001", "S10001", "2026"};
const QStringList kSchool{"DEV001", "10031", "S10031", "2026"};
const QStringList kShootingTeam{"DEV010", "10040", "S10040", "2026"};

// The demo users' papers, with the ids of the demo's records.
const DemoPaper kPapers[] = {
    {"StartListOfAHeat",
     kAdministrator + QStringList{"Create_Game_Report", "DEV001", "7", "1", "1", "0", "101", "1"},
     "演示市第十届运动会田径男子甲组100米秩序单-预赛第1组-{day1}-0900.PDF",
     {{"秩序单"},
      {"男子甲组100米", "预赛-第1组", "市体育中心田径场"},
      {"1", "3", "第一中学", "张小明", "0101"},
      {"1", "6", "第二中学", "孙浩", "0301"}}},
    {"ResultsOfAHeatWithItsWind",
     kAdministrator + QStringList{"Create_Game_Report", "DEV001", "7", "1", "2", "0", "101", "1"},
     "演示市第十届运动会田径男子甲组100米成绩公告-预赛第1组-{day1}-0900.PDF",
     {{"排名", "组次", "道次", "单位", "姓名", "参赛号", "出发反应", "成绩"},
      {"1", "1", "3", "第一中学", "张小明", "0101", "0.152", "10.95"},
      {"4", "1", "6", "第二中学", "孙浩", "0301", "0.170", "11.40"},
      {"本组风速：+0.8m/s"},
      {"DNF-中退"}}},
    {"CheckInListOfTheSecondHeat",
     kAdministrator + QStringList{"Create_Game_Report", "DEV001", "7", "1", "3", "0", "101", "2"},
     "演示市第十届运动会田径男子甲组100米检录名单-预赛第2组-{day1}-0900.PDF",
     {{"2", "3", "第二中学", "陈杰", "0305", "已检录", "08:40"},
      {"2", "6", "第一中学", "赵磊", "0106", "已检录", "08:40"}}},
    {"AllRoundResults",
     kAdministrator + QStringList{"Create_Game_Report", "DEV001", "7", "1", "4", "0", "106", "0"},
     "演示市第十届运动会田径男子甲组十项全能全能成绩公告-决赛-{day2}-0900.PDF",
     {{"男子甲组十项全能", "决赛"},
      {"1", "第一中学", "冯毅", "0111", "847", "797", "1644"},
      {"2", "第二中学", "赵鹏", "0306", "775", "740", "1515"}}},
    {"RankListOfTheFinal",
     kAdministrator + QStringList{"Create_Game_Report", "DEV001", "7", "1", "9", "0", "104", "0"},
     "演示市第十届运动会田径男子甲组100米名次公告-决赛-{day1}-1500.PDF",
     {{"1", "第二中学", "陈杰", "10.88"}, {"6", "第一中学", "邓子健", "11.21"}}},
    {"RegistrationTotalsByUnit",
     kAdministrator +
         QStringList{"Print_Standard_TotalList", "DEV001", "", "", "", "", "", "0", "0", "0"},
     "2026年度注册合格运动员人数统计表.PDF",
     {{"单位", "人数", "男", "女", "男(%)", "女(%)", "首次注册", "年度确认", "可参赛"},
      {"1", "市体校代表团", "2", "2", "100.0", "0.0", "1", "1", "1"},
      {"3", "演示一区代表团", "2", "1", "1", "50.0", "50.0", "1", "1"},
      {"总计", "6", "3", "3", "3", "3", "2"}}},
    {"DeclaredSwimmersByBirthYear",
     kAdministrator +
         QStringList{"Print_Standard_TotalList", "DEV001", "", "游泳", "", "", "", "11", "3", "1"},
     "2026年度申报运动员人数统计表.PDF",
     {{"出生年份"}, {"1", "2009", "1", "1"}, {"3", "2013", "1", "1"}, {"总计", "3", "2", "1"}}},
    {"JudgeAssignments",
     kAdministrator + QStringList{"Print_Game_Judge_EntryTotal", "DEV001", "7", "0", "0"},
     "演示市第十届运动会裁判员指派统计汇总表.PDF",
     {{"项目", "国际级", "国家级", "一级", "二级", "三级", "总人数"},
      {"田径", "0", "0", "0", "1", "0", "1"},
      {"指派裁判总计", "0", "0", "0", "1", "0", "1"}}},
    {"StaffEntries",
     kAdministrator + QStringList{"Print_Game_Staff_EntryTotal", "DEV001", "7", "0", "0"},
     "演示市第十届运动会工作人员参赛报名统计汇总表.PDF",
     {{"第一中学代表队", "第二中学代表队", "单项总人数"},
      {"游泳", "1(1)", "1(1)"},
      {"田径", "1(1)", "0", "1(1)"},
      {"领队人数", "1", "1", "2"},
      {"其他人数", "1", "1"}}},
    {"OrderOfPlayWithResults",
     kAdministrator + QStringList{"PrintGameList_Result", "DEV001", "7", "1"},
     "演示市第十届运动会_田径_报名秩序单_IRS成绩.PDF",
     {{"第一中学代表队"},
      {"领", "队：周建华"},
      {"教", "练：林晓燕(女)"},
      {"第一中学代表队", "1", "1(1)", "1", "3(1)", "7", "5", "2", "[5](2)"}}},
    {"MedicalRecordCard",
     kSchool + QStringList{"Print_Medical_Paper", "DEV001", "A10006", "2026-03-02", "1"},
     "运动员医疗记录卡-赵一鸣-2026-03-02.PDF",
     {{"运动员：赵一鸣", "日期：2026-03-02"},
      {"姓名", "赵一鸣", "性别", "男", "生日", "2008-11-11"},
      {"项目", "田径", "从训时间", "2020-03", "籍贯", "演示省演示市"},
      {"训练后右膝前侧疼痛两周，上下楼梯加重。"},
      {"右膝髌腱压痛，无肿胀，活动度正常。"},
      {"髌腱炎（轻度）。"},
      {"冰敷，理疗每日一次。"},
      {"两周内减少跳跃和冲刺训练量。"}}},
    {"GunOrderPlan",
     kShootingTeam + QStringList{"Print_Gun_Paper", "DEV010", "市射击队", "2026"},
     "2026年度演示市射击运动管理中心射击运动枪弹订购计划明细表.PDF",
     {{"申请单位：市射击队"},
      {"专业队编制(人)", "4", "现有", "专业运动员(人)", "2", "现", "堪用(支)", "3"},
      {"业余队编制(人)", "2", "业余运动员(人)", "1", "报废(支)", "0"},
      {"合计(人)", "6", "合计(人)", "3", "合计(支)", "3"},
      {"6", "差额(支)", "3"},
      {"2", "0.00"},
      {"0", "5.00"},
      {"主管人姓名", "刘志远", "联系电话", "13901040001"},
      {"单位地址", "演示市海淀路18号"}}},
};

class DemoPapers : public ::testing::TestWithParam<DemoPaper> {
protected:
    static void SetUpTestSuite() {
        files = new QTemporaryDir;
        server = new arena::test::DevServerProcess;
        started = server->start(QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/deployment.ini"),
                                QStringLiteral(ARENA_SOURCE_DIR "/tools/devserver/fixtures"),
                                files->path());
    }
    static void TearDownTestSuite() {
        delete server;
        delete files;
    }

    // The host reads the devserver's deployment settings, with the platform on its port.
    void writeDeployment() {
        ASSERT_TRUE(
            server->writeDeployment(QDir(work.path()).filePath(QStringLiteral("deployment.ini"))));
    }

    HostRun call(const QStringList &arguments) {
        arena::test::writeOpenerNote(work.path());
        return arena::test::runLibraryHost(
            QStringLiteral(ARENA_BIN_DIR "/paperline_host"),
            QStringList{ARENA_BIN_DIR, "call", work.path(), server->portText()} + arguments,
            work.path());
    }

    static inline QTemporaryDir *files = nullptr;
    static inline arena::test::DevServerProcess *server = nullptr;
    static inline bool started = false;
    QTemporaryDir work;
};

// The first place at or after `from` where the cells stand on one line in this order, or -1.
qsizetype lineAt(const QString &text, const QStringList &cells, qsizetype from) {
    QStringList escaped;
    for (const QString &cell : cells)
        escaped << QRegularExpression::escape(cell);
    const QRegularExpression line(escaped.join(QStringLiteral("[ \\t]+")));
    const QRegularExpressionMatch match = line.match(text, from);
    return match.hasMatch() ? match.capturedEnd() : -1;
}

TEST_P(DemoPapers, ShowTheChosenRecordsValuesInTheirPlaces) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ASSERT_TRUE(started);
    writeDeployment();
    const DemoPaper &paper = GetParam();
    const HostRun r = call(paper.call);
    ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();

    const QDir folder(arena::test::hostReportFolder(work.path()));
    // The demo game ends today.
    const QString file =
        QString(paper.file)
            .replace("{day1}", QDate::currentDate().addDays(-2).toString("yyyyMMdd"))
            .replace("{day2}", QDate::currentDate().addDays(-1).toString("yyyyMMdd"));
    ASSERT_EQ(folder.entryList(QDir::Files), QStringList{file}) << r.errors.toStdString();
    const QString text = arena::test::pdfText(folder.filePath(file), true);
    for (const char *failure : {"失败", "无查询数据", "请先指定", "无效", "开发服务器"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(failure))) << failure << "\n"
                                                                << text.toStdString();
    qsizetype at = 0;
    for (const QStringList &cells : paper.lines) {
        const qsizetype next = lineAt(text, cells, at);
        EXPECT_GE(next, 0) << cells.join(u' ').toStdString() << " after place " << at << "\n"
                           << text.toStdString();
        at = next < 0 ? at : next;
    }
}

INSTANTIATE_TEST_SUITE_P(PrintLibrary, DemoPapers, ::testing::ValuesIn(kPapers),
                         [](const auto &info) { return std::string(info.param.name); });

// The demo organisation's registered athletes, in the register's order (unit, sport, name).
const QStringList kRegisterNames{"卫嘉豪", "吴俊杰", "冯诗涵", "孙浩然", "李欣怡", "陈博文",
                                 "赵宇轩", "郑雅琪", "王宇航", "钱思雨", "周子涵", "褚梓萱"};

using DemoRegisterList = DemoPapers;

// The register list of 28 columns on landscape pages, alone and by its page-break twin, read back
// from the PDF's words and lines: every row once, whole on one page below the heading, nothing over
// other text nor outside the text area. The list ended its fourth page inside its tenth row and
// drew the rest of it over the next page's heading.
TEST_F(DemoRegisterList, EveryRowStandsWholeBelowTheHeadingOfItsPage) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ARENA_REQUIRE_ORACLE("pdftocairo");
    ASSERT_TRUE(started);
    writeDeployment();
    const QStringList list{"DEV001", "", "", "", "", ""};
    const struct {
        const char *name;
        QStringList call;
    } cases[] = {
        {"the list", QStringList{"Print_Standard_AthleteList"} + list + QStringList{"0", "0"}},
        {"its page-break twin",
         QStringList{"Print_Standard_AthleteList_PageBreak"} + list + QStringList{"0", "0", ""}},
    };
    const QDir folder(arena::test::hostReportFolder(work.path()));
    for (const auto &c : cases) {
        for (const QString &old : folder.entryList(QDir::Files))
            QFile::remove(folder.filePath(old));
        const HostRun r = call(kAdministrator + c.call);
        ASSERT_EQ(r.exitCode, 0) << c.name << ": " << r.errors.toStdString();
        const QStringList files = folder.entryList(QDir::Files);
        ASSERT_EQ(files.size(), 1) << c.name;
        const arena::test::TableReadBack back =
            arena::test::readTablePages(folder.filePath(files.front()), true);
        EXPECT_TRUE(back.faults.isEmpty())
            << c.name << ": " << back.faults.mid(0, 5).join(QStringLiteral("; ")).toStdString();
        QStringList numbers;
        for (int i = 1; i <= int(kRegisterNames.size()); ++i)
            numbers << QString::number(i);
        EXPECT_EQ(arena::test::rowColumn(back.rows, 0), numbers) << c.name;
        EXPECT_EQ(arena::test::rowColumn(back.rows, 1), kRegisterNames) << c.name;
        EXPECT_EQ(arena::test::rowsOverPages(back.rows), QList<int>()) << c.name;
    }
}

} // namespace
