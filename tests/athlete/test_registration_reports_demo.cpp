// The registration reports of the demo logins through the whole program, against the built
// devserver with the project's fixtures and the built report library, as scripts/run.sh runs
// them: each login opens its page, chooses its record, triggers the report items and reads the
// document back with pdftotext. A shown report is read from the report window, an exported one
// from the file the program was asked to open. The library reads its deployment settings once,
// so this program has its own process and one server for all its tests.

#include "DemoSession.h"
#include "Oracles.h"
#include "RecordingOpener.h"
#include "TwoLineList.h"

#include "AppForms.h"
#include "Datamodule.h"
#include "Frame_stringgrid.h"
#include "Frmmainnew.h"
#include "Uform_athlete.h"
#include "Uform_staff.h"
#include "Uform_total.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"
#include "shared/JsonValue.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <utility>

namespace {

// The PDF's text with its lines laid out as printed, so that a table row stays one line.
QString layoutText(const QString &pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The printed line that holds `key`, blanks squeezed; empty when none does.
QString lineOf(const QString &text, const QString &key) {
    for (const QString &line : text.split(u'\n'))
        if (line.contains(key))
            return line.simplified();
    return {};
}

// The whole numbers of the count table's line that begins with `label`.
QList<int> numbersOf(const QString &text, const QString &label) {
    QList<int> numbers;
    for (const QString &raw : text.split(u'\n')) {
        const QStringList cells = raw.simplified().split(u' ', Qt::SkipEmptyParts);
        if (cells.size() < 2 || cells.first() != label)
            continue;
        for (qsizetype i = 1; i < cells.size(); ++i)
            numbers << cells.at(i).toInt();
        break;
    }
    return numbers;
}

// The first number of every row of a count table between its heading and its total line.
int sumOfRows(const QString &text, const QString &firstColumn) {
    int sum = 0;
    bool inTable = false;
    static const QRegularExpression row(QStringLiteral("^(\\S+)\\s+(\\d+)(\\s+\\d+)*$"));
    for (const QString &raw : text.split(u'\n')) {
        const QString line = raw.simplified();
        if (line.startsWith(firstColumn + QLatin1Char(' ')))
            inTable = true;
        else if (line.startsWith(QStringLiteral("合计")))
            inTable = false;
        else if (const auto m = row.match(line); inTable && m.hasMatch())
            sum += m.captured(2).toInt();
    }
    return sum;
}

// A report item and what its document shows: with `row`, the texts on the printed line that
// holds it (a record's or an athlete's row), otherwise anywhere on the document.
struct Item {
    const char *name;
    QStringList shown;
    const char *row = nullptr;
};

class RegistrationReportsDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server.start(); }
    static void TearDownTestSuite() { server.stop(); }
    void SetUp() override {
        ARENA_REQUIRE_ORACLE("pdftotext");
        ASSERT_TRUE(server.started());
        CreateApplicationForms(QStringLiteral(ARENA_BIN_DIR));
        DM->DocumentsFolder = documents.path();
    }
    void TearDown() override { DestroyApplicationForms(); }

    void logIn(const char *phone) {
        LoginForm->edtuser->setEditText(QString::fromLatin1(phone));
        LoginForm->edtpwd->setText(QStringLiteral("Arena2026"));
        LoginForm->btnLoginClick();
        ASSERT_TRUE(NewMainForm->isVisible()) << dialogs.messages().join('|').toStdString();
    }
    void press(const char *button) {
        QPushButton *b = NewMainForm->Buttons.value(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }
    // The athlete page of `button` with `athleteId` chosen from the list of a unit and sport.
    void chooseAthlete(const char *button, const char *unit, const char *sport,
                       const char *athleteId) {
        press(button);
        TFrmAthlete *f = FrmAthlete;
        if (*unit) {
            f->cmbUnit->setCurrentIndex(f->cmbUnit->findText(QString::fromUtf8(unit)));
            f->cmbUnitClosePopup(f->cmbUnit);
        }
        f->cmbSport->setCurrentIndex(f->cmbSport->findText(QString::fromUtf8(sport)));
        ASSERT_GE(f->cmbSport->currentIndex(), 0) << sport;
        f->btnQueryClick(f->btnQuery);
        for (int i = 0; i < f->ListAthletes->count(); ++i)
            if (f->ListAthletes->Row(i)->DataValue(QStringLiteral("athleteid")) ==
                QLatin1String(athleteId)) {
                f->ListAthletes->setCurrentRow(i);
                f->ListAthletesItemClick(f->ListAthletes, f->ListAthletes->Row(i));
            }
        ASSERT_EQ(f->CurAthleteID, QLatin1String(athleteId))
            << dialogs.messages().join('|').toStdString();
    }

    static void *libraryExport(const char *name) {
        void *library = ::dlopen(ARENA_BIN_DIR "/libDocsmith.so", RTLD_NOW | RTLD_NOLOAD);
        return library ? ::dlsym(library, name) : nullptr;
    }
    // A one-line paper in the report window: what a shown report replaces.
    void clearWindow() {
        DM->ReportShowForm();
        using Text = void (*)(const char *);
        using Line = void (*)(const char *, int, int);
        using Plain = void (*)();
        if (auto paper = reinterpret_cast<Text>(libraryExport("InitNewPaper")))
            paper("-");
        if (auto line = reinterpret_cast<Line>(libraryExport("AddTextLineToPaper")))
            line("NOTHING-SHOWN", 1, 0);
        if (auto finish = reinterpret_cast<Plain>(libraryExport("FinishReport")))
            finish();
    }
    // Triggers a menu item of `form` and reads the document it made: the file the program was
    // asked to open, otherwise the report window's document.
    QString document(QObject *form, const char *item) {
        clearWindow();
        opener.launched.clear();
        QAction *action = form->findChild<QAction *>(QLatin1String(item));
        if (!action)
            return QStringLiteral("<no item %1>").arg(QLatin1String(item));
        action->trigger();
        if (!opener.files().isEmpty())
            return layoutText(opener.files().constLast());
        const QString pdf = documents.filePath(QStringLiteral("shown%1.pdf").arg(++shown));
        using Save = void (*)(const char *);
        if (auto save = reinterpret_cast<Save>(libraryExport("ReportSaveToPDFFile")))
            save(QFile::encodeName(pdf).constData());
        return layoutText(pdf);
    }

    void expectItems(QObject *form, const QList<Item> &items) {
        for (const Item &item : items) {
            const QString text = document(form, item.name);
            const QString where = QString::fromLatin1(item.name);
            for (const char *failure : {"NOTHING-SHOWN", "无法生成报表", "无查询数据", "失败"})
                EXPECT_FALSE(text.contains(QString::fromUtf8(failure)))
                    << where.toStdString() << ": " << text.toStdString();
            const QString line = item.row ? lineOf(text, QString::fromUtf8(item.row)) : text;
            for (const QString &value : item.shown)
                EXPECT_TRUE(line.contains(value))
                    << where.toStdString() << ": " << value.toStdString() << " in \""
                    << line.toStdString() << "\"\n"
                    << text.toStdString();
        }
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
    }

    static inline arena::test::LibraryDemoServer server;
    QTemporaryDir documents;
    platform::ScriptedDialogs dialogs;
    arena::test::RecordingOpener opener;
    int shown = 0;
};

// One login's athlete page: the record it chooses and the items it triggers.
struct AthletePage {
    const char *phone, *button, *unit, *sport, *athlete;
    QList<Item> items;
};

void PrintTo(const AthletePage &page, std::ostream *out) {
    *out << page.phone;
}

class AthletePageReports : public RegistrationReportsDemo,
                           public ::testing::WithParamInterface<AthletePage> {};

// The papers and records of the chosen athlete and the declaration summaries of his unit and
// sport, each value in the row of its athlete or record.
TEST_P(AthletePageReports, PrintTheChosenAthletesPapersAndSummaries) {
    const AthletePage &page = GetParam();
    logIn(page.phone);
    chooseAthlete(page.button, page.unit, page.sport, page.athlete);
    expectItems(FrmAthlete, page.items);
}

// A registration number and a unit wrap in their narrow columns: the rows are found by the
// values that print on one line.
INSTANTIATE_TEST_SUITE_P(
    DemoLogins, AthletePageReports,
    ::testing::Values(
        AthletePage{
            "13800138000",
            "btnAthleteManage",
            "第一中学",
            "游泳",
            "A10002",
            {{"MenuItem8", {"演示市体育局青少年运动员注册登记表", "李小红", "110101201108230026"}},
             {"MenuItem10", {"李小红", "注册申报", "未申报", "已申报"}, "2026-02-18"},
             {"MenuItem11", {"2025", "演示市青少年游泳锦标赛", "女子乙组"}, "100米蛙泳"},
             {"MenuItem20", {"游泳", "女", "2011-08", "110101201108230026", "待审核"}, "李小红"}}},
        AthletePage{"13800138000",
                    "btnAthleteManage",
                    "市体育运动学校",
                    "田径",
                    "A10011",
                    {{"MenuItem8",
                      {"演示市体育局青少年运动员注册登记表", "钱思远", "110103200901100030"}}}},
        AthletePage{
            "13800138020",
            "btnAthleteInfo",
            "",
            "田径",
            "A10001",
            {{"MenuItem12",
              {"2026", "演示市第十届运动会", "甲组", "男子", "10.95", "银牌"},
              "100米"},
             {"MenuItem21", {"男", "2010-03", "110101201003150011", "审核通过"}, "张小明"},
             // 第一中学's first registration of the year in 田径
             {"MenuItem20", {"田径", "女", "2011-06", "110101201106180029", "待审核"}, "何嘉怡"}}},
        AthletePage{
            "13800138031",
            "btnSchool_Athlete",
            "",
            "田径",
            "A10006",
            {{"MenuItem21",
              {"田径", "男", "2008-11", "110105200811110078", "★", "审核通过"},
              "赵一鸣"},
             // his results as his 参赛成绩管理 list holds them
             {"MenuItem12",
              {"演示省第十六届运动会", "男子", "100米", "银牌", "2026-08-12"},
              "10.92"},
             {"MenuItem12", {"全国青少年田径冠军赛", "U16", "100米", "6", "2025-10-18"}, "11.05"},
             {"MenuItem20", {"田径", "男", "2009-01", "110103200901100030", "待审核"}, "钱思远"}}},
        AthletePage{
            "13800138030",
            "btnSchool_Athlete",
            "",
            "游泳",
            "A10007",
            {{"MenuItem20", {"游泳", "女", "2009-02", "110105200902280080", "不合格"}, "孙悦"}}},
        AthletePage{"13800138032",
                    "btnSchool_Athlete",
                    "",
                    "田径",
                    "A10006",
                    {{"MenuItem39",
                      {"演示市体育运动学校青少年运动员资料表", "赵一鸣", "一级运动员", "李秀兰"}},
                     {"MenuItem40",
                      {"演示市体育运动学校运动员进队/离队申请表", "赵一鸣", "演示区少体校"}}}},
        // The school's second athlete of 田径 has his data sheet too.
        AthletePage{
            "13800138032",
            "btnSchool_Athlete",
            "",
            "田径",
            "A10011",
            {{"MenuItem39",
              {"演示市体育运动学校青少年运动员资料表", "钱思远", "110103200901100030",
               "演示县体校"}},
             {"MenuItem40", {"演示市体育运动学校运动员进队/离队申请表", "钱思远"}},
             {"MenuItem45", {"钱思远", "市体育运动学校", "运动员登记"}, "2024-09-02"},
             {"MenuItem47", {"演示市青少年田径锦标赛", "跳远", "6.42"}, "2026-05-04"},
             {"MenuItem52", {"演示市青少年田径锦标赛", "6.42", "二级运动员"}, "2026-05-04"}}},
        AthletePage{
            "13800138039",
            "btnAthleteManage",
            "东城区代表团",
            "游泳",
            "B20001",
            {{"MenuItem8", {"演示市青少年体育中心青少年运动员注册登记表", "林子轩"}},
             {"MenuItem10", {"林子轩", "注册审核", "已申报", "已注册"}, "2025-03-01"},
             {"MenuItem11", {"2025", "演示市青少年游泳锦标赛", "男子甲组"}, "100米自由泳"},
             {"MenuItem12", {"2025", "甲组", "男子", "1:02.35", "金牌"}, "100米自由泳"},
             {"MenuItem20", {"游泳", "女", "2012-09", "110101201209030461", "待审核"}, "郭欣怡"},
             {"MenuItem21",
              {"游泳", "男", "2011-05", "110101201105120315", "☆", "审核通过"},
              "林子轩"}}},
        AthletePage{
            "13800138040",
            "btnAthleteInfo",
            "",
            "射击",
            "G20001",
            // A shooter's own papers; the declaration summaries are of the unit's youth
            // registrations (its youth shooters).
            {{"MenuItem8", {"演示市射击运动管理中心青少年运动员注册登记表", "王射手"}},
             {"MenuItem10", {"王射手", "注册审核", "已申报", "已注册"}, "2026-02-10"},
             {"MenuItem12", {"2025", "青年组", "男子", "622.5", "银牌"}, "10米气步枪"},
             {"MenuItem20", {"射击", "男", "2013-01", "370102201301090015", "待审核"}, "吴子墨"},
             {"MenuItem21",
              {"射击", "女", "2012-08", "13060220120821002X", "审核通过"},
              "周若彤"}}},
        // A youth shooter of the same page: his own papers and records.
        AthletePage{"13800138040",
                    "btnAthleteInfo",
                    "",
                    "射击",
                    "G30001",
                    {{"MenuItem8", {"演示市射击运动管理中心青少年运动员注册登记表", "孙启明"}},
                     {"MenuItem10", {"孙启明", "注册审核", "已申报", "已注册"}, "2026-02-11"},
                     {"MenuItem11", {"2025", "演示市射击锦标赛", "男子少年组"}, "10米气步枪"},
                     {"MenuItem12", {"2025", "少年组", "男子", "598.3"}, "10米气步枪"}}}),
    [](const ::testing::TestParamInfo<AthletePage> &info) {
        return std::string("login") + info.param.phone + "_" + info.param.athlete;
    });

// An organisation's registrations as its statistics page exports them: the lists name its
// athletes, and every count table's total is the number of athletes of its list and the sum of
// its rows. A unit user's summaries hold his unit's declarations; the counts the whole year's.
struct StatisticsPage {
    const char *phone, *button;
    QStringList qualified, firstDeclared, confirmDeclared, others;
    int declared;
};

void PrintTo(const StatisticsPage &page, std::ostream *out) {
    *out << page.phone;
}

class StatisticsPageReports : public RegistrationReportsDemo,
                              public ::testing::WithParamInterface<StatisticsPage> {
protected:
    // The document of `item` names every athlete of `listed` and none of `absent` that is not
    // listed too (two athletes may share a name) or part of a listed name (孙浩 of 孙浩然).
    void expectNames(const char *item, const QStringList &listed, const QStringList &absent) {
        const QString text = document(FrmTotal, item);
        for (const QString &name : listed)
            EXPECT_TRUE(text.contains(name)) << item << ": " << name.toStdString() << "\n"
                                             << text.toStdString();
        for (const QString &name : absent) {
            if (std::any_of(listed.begin(), listed.end(),
                            [&](const QString &l) { return l.contains(name); }))
                continue;
            EXPECT_FALSE(text.contains(name)) << item << ": " << name.toStdString() << "\n"
                                              << text.toStdString();
        }
    }
    // A count table's total, after checking that its rows add up to it.
    int total(const char *item, const char *firstColumn) {
        const QString text = document(FrmTotal, item);
        const QList<int> totals = numbersOf(text, QStringLiteral("合计"));
        if (totals.isEmpty()) {
            ADD_FAILURE() << item << " has no total:\n" << text.toStdString();
            return -1;
        }
        EXPECT_EQ(sumOfRows(text, QString::fromUtf8(firstColumn)), totals.first())
            << item << "\n"
            << text.toStdString();
        return totals.first();
    }
};

TEST_P(StatisticsPageReports, ListsNameTheOrganisationsAthletesAndCountsAddUp) {
    const StatisticsPage &page = GetParam();
    logIn(page.phone);
    press(page.button);
    const QStringList declared = page.firstDeclared + page.confirmDeclared;
    expectNames("mListApproveOK", page.qualified, declared + page.others);
    expectNames("MenuItem182", page.firstDeclared, page.confirmDeclared + page.others);
    expectNames("MenuItem126", page.confirmDeclared, page.firstDeclared + page.others);
    for (const char *item : {"MenuItem26", "MenuItem123", "MenuItem155"})
        EXPECT_EQ(total(item, "单位"), page.qualified.size()) << item;
    EXPECT_EQ(total("MenuItem29", "项目"), page.qualified.size());
    EXPECT_EQ(total("MenuItem183", "单位"), page.declared);
    EXPECT_EQ(total("MenuItem61", "项目"), page.declared);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
}

// The registered athletes the two schools enter in the demo game, confirmed for the year.
const QStringList kGameEntrants{"李强", "赵磊", "陈静", "刘雨欣", "王浩然", "郑凯", "冯毅",
                                "吴昊", "孙浩", "钱丽", "王磊",   "杨帆",   "陈杰", "赵鹏",
                                "黄涛", "周敏", "吴婷", "徐静",   "林浩宇", "刘洋", "宋子航"};

INSTANTIATE_TEST_SUITE_P(
    DemoOrganisations, StatisticsPageReports,
    ::testing::Values(
        StatisticsPage{"13800138000",
                       "btnAthleteQuery_Manage",
                       QStringList{"吴俊杰", "周晓彤", "张小明", "刘思雨", "陈博文", "钱思雨",
                                   "赵一鸣", "蒋文博", "沈佳琪", "曹俊熙", "邓子健"} +
                           kGameEntrants,
                       {"李小红", "王子涵", "孙悦", "赵宇轩", "孙浩然", "周子涵", "郑雅琪",
                        "冯诗涵", "褚梓萱", "何嘉怡", "钱思远"},
                       QStringList{"张小明", "刘思雨", "赵一鸣", "周晓彤", "钱思雨", "李欣怡",
                                   "吴俊杰", "王宇航", "陈博文", "卫嘉豪", "蒋文博", "沈佳琪",
                                   "曹俊熙", "邓子健"} +
                           kGameEntrants,
                       {"陈浩然", "林子轩", "王射手"},
                       46},
        StatisticsPage{"13800138039",
                       "btnAthleteQuery_Manage",
                       {"林子轩", "黄诗涵"},
                       {"郭欣怡", "吴宇航"},
                       {"林子轩", "黄诗涵"},
                       {"马俊杰", "徐梓萱", "张小明", "王射手"},
                       4},
        // The shooting team's youth shooters; its gun athletes (type 29) are in
        // none of the lists and counts of youth registrations.
        StatisticsPage{"13800138040",
                       "btnAthleteQuery",
                       {"孙启明", "周若彤", "郑雨桐"},
                       {"吴子墨", "郑雨桐"},
                       {"孙启明", "周若彤"},
                       {"冯博涛", "王射手", "李神枪", "陈瞄准", "赵靶心", "张小明", "林子轩"},
                       4}),
    [](const ::testing::TestParamInfo<StatisticsPage> &info) {
        return std::string("login") + info.param.phone;
    });

// The classified lists of the statistics page: a statement of the report library (a
// document) or the page's own list (the grid), each naming the athletes of its category among
// the login's own and none of the others. A list that asks for a unit or a sport first runs with
// the one given.
struct ClassifiedList {
    const char *phone, *button, *item;
    bool grid;
    QStringList listed, absent;
    const char *unit = "", *sport = "";
};

void PrintTo(const ClassifiedList &list, std::ostream *out) {
    *out << list.phone << " " << list.item;
}

class ClassifiedLists : public RegistrationReportsDemo,
                        public ::testing::WithParamInterface<ClassifiedList> {
protected:
    // The rows of the grid, as JSON text, after the page's list item ran.
    QString gridNames(const char *item) {
        QAction *action = FrmTotal->findChild<QAction *>(QLatin1String(item));
        if (!action)
            return QStringLiteral("<no item %1>").arg(QLatin1String(item));
        action->trigger();
        const TfrmStringGrid *grid = FrmTotal->frmTotalSheet;
        const JsonValue *rows = grid ? grid->GetRows() : nullptr;
        return rows ? rows->toJsonText() : QString();
    }
};

TEST_P(ClassifiedLists, NameTheAthletesOfTheirCategory) {
    const ClassifiedList &list = GetParam();
    logIn(list.phone);
    press(list.button);
    for (const auto &[box, text] :
         {std::pair{FrmTotal->cmbUnit, list.unit}, std::pair{FrmTotal->cmbSport, list.sport}})
        if (*text) {
            box->setCurrentIndex(box->findText(QString::fromUtf8(text)));
            ASSERT_GE(box->currentIndex(), 0) << text;
        }
    const QString text = list.grid ? gridNames(list.item) : document(FrmTotal, list.item);
    EXPECT_FALSE(text.contains(QStringLiteral("无查询数据"))) << text.toStdString();
    for (const QString &name : list.listed)
        EXPECT_TRUE(text.contains(name)) << name.toStdString() << "\n" << text.toStdString();
    for (const QString &name : list.absent)
        EXPECT_FALSE(text.contains(name)) << name.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    DemoOrganisations, ClassifiedLists,
    ::testing::Values(
        // 演示市青少年体育中心: out-of-province, exchanged, agreement-scored and changed athletes.
        ClassifiedList{"13800138039",
                       "btnAthleteQuery_Manage",
                       "MenuItem130",
                       false,
                       {"林子轩", "黄诗涵"},
                       {"郭欣怡", "吴宇航", "马俊杰", "赵宇轩"}},
        ClassifiedList{"13800138039",
                       "btnAthleteQuery_Manage",
                       "MenuItem138",
                       false,
                       {"吴宇航"},
                       {"郭欣怡", "林子轩"}},
        ClassifiedList{"13800138039",
                       "btnAthleteQuery_Manage",
                       "MenuItem139",
                       false,
                       {"郭欣怡"},
                       {"吴宇航", "黄诗涵"}},
        ClassifiedList{"13800138039",
                       "btnAthleteQuery_Manage",
                       "MenuItem72",
                       false,
                       {"林子轩"},
                       {"黄诗涵", "周晓彤"}},
        ClassifiedList{"13800138039",
                       "btnAthleteQuery_Manage",
                       "mListDoubleScore",
                       false,
                       {"黄诗涵"},
                       {"郭欣怡", "赵一鸣"}},
        ClassifiedList{"13800138039",
                       "btnAthleteQuery_Manage",
                       "mListTrainingBase",
                       false,
                       {"郭欣怡"},
                       {"黄诗涵"}},
        ClassifiedList{"13800138039",
                       "btnAthleteQuery_Manage",
                       "MenuItem9",
                       true,
                       {"黄诗涵"},
                       {"林子轩", "赵宇轩", "李欣怡"}},
        // Its bone-age collection: 林子轩 in March, 吴宇航 today.
        ClassifiedList{"13800138039",
                       "btnAthleteQuery_Manage",
                       "mBonageList",
                       true,
                       {"林子轩", "吴宇航"},
                       {"郭欣怡", "黄诗涵", "赵宇轩", "张小明"}},
        ClassifiedList{"13800138039",
                       "btnAthleteQuery_Manage",
                       "mBoneageList_Today",
                       true,
                       {"吴宇航"},
                       {"林子轩", "赵宇轩"}},
        // 林子轩's national registration is a filing: the page's list of filings names him alone.
        ClassifiedList{"13800138039",
                       "btnAthleteQuery_Manage",
                       "mListNationRecord",
                       true,
                       {"林子轩"},
                       {"黄诗涵", "赵宇轩", "钱思雨"}},
        // Its middle-school students registered for the school championship too.
        ClassifiedList{"13800138039",
                       "btnAthleteQuery_Manage",
                       "MenuItem15",
                       false,
                       {"郭欣怡"},
                       {"黄诗涵", "吴宇航", "李小红"}},
        ClassifiedList{"13800138039",
                       "btnAthleteQuery_Manage",
                       "MenuItem16",
                       false,
                       {"吴宇航"},
                       {"郭欣怡", "陈浩然"}},
        // 演示市体育局: 李小红 came from outside the province; 冯诗涵 trains at a demonstration
        // base; 陈浩然's school-group declaration came back.
        ClassifiedList{"13800138000",
                       "btnAthleteQuery_Manage",
                       "MenuItem139",
                       false,
                       {"李小红"},
                       {"孙悦", "周晓彤"}},
        ClassifiedList{"13800138000",
                       "btnAthleteQuery_Manage",
                       "mListTrainingBase",
                       false,
                       {"冯诗涵"},
                       {"赵一鸣", "孙浩然"}},
        ClassifiedList{"13800138000",
                       "btnAthleteQuery_Manage",
                       "MenuItem16",
                       false,
                       {"陈浩然"},
                       {"李小红", "张小明"}},
        // 市射击队's youth shooters: 吴子墨 and 郑雨桐 came from outside the province (only
        // 郑雨桐 has her competition age and a national filing), 周若彤 came on exchange and
        // lacks her competition age; 周若彤's school-group declaration waits for review. The gun
        // athletes are in none of these lists.
        ClassifiedList{"13800138040",
                       "btnAthleteQuery",
                       "mEnroll_List_New",
                       true,
                       {"吴子墨", "郑雨桐"},
                       {"孙启明", "周若彤", "冯博涛", "李神枪", "李小红"}},
        ClassifiedList{"13800138040",
                       "btnAthleteQuery",
                       "MenuItem9",
                       true,
                       {"周若彤"},
                       {"孙启明", "郑雨桐", "王射手"}},
        ClassifiedList{"13800138040",
                       "btnAthleteQuery",
                       "MenuItem137",
                       false,
                       {"郑雨桐"},
                       {"周若彤", "吴子墨", "林子轩"}},
        ClassifiedList{"13800138040",
                       "btnAthleteQuery",
                       "MenuItem139",
                       false,
                       {"吴子墨"},
                       {"郑雨桐", "郭欣怡"}},
        ClassifiedList{"13800138040",
                       "btnAthleteQuery",
                       "mListChangeUnit",
                       false,
                       {"周若彤"},
                       {"孙启明", "郑雨桐"}},
        ClassifiedList{"13800138040",
                       "btnAthleteQuery",
                       "MenuItem15",
                       false,
                       {"周若彤"},
                       {"吴子墨", "郑雨桐", "郭欣怡"}},
        // The lists of a unit or a sport: 吴子墨 declared without his fingerprint, 孙启明's
        // national registration is no filing (郑雨桐's is), and 周若彤 (no competition age) and
        // 吴子墨 (waiting for review) may not compete this year.
        ClassifiedList{"13800138040",
                       "btnAthleteQuery",
                       "mEnroll_List_New_1",
                       true,
                       {"吴子墨"},
                       {"郑雨桐", "冯博涛", "李神枪"},
                       "市射击队"},
        ClassifiedList{"13800138040",
                       "btnAthleteQuery",
                       "mListNationValid2",
                       true,
                       {"孙启明"},
                       {"郑雨桐", "周若彤"},
                       "市射击队"},
        ClassifiedList{"13800138040",
                       "btnAthleteQuery",
                       "mAthelteList_NoGame",
                       true,
                       {"周若彤", "吴子墨"},
                       {"孙启明", "郑雨桐", "王射手"},
                       "市射击队"},
        // A unit the login is not lists none of its athletes.
        ClassifiedList{"13800138040",
                       "btnAthleteQuery",
                       "mEnroll_List_New_3",
                       true,
                       {},
                       {"吴子墨", "郑雨桐"},
                       "区少体校射击队"},
        // The declaring unit 第一中学 lists its own athletes only.
        ClassifiedList{"13800138020",
                       "btnAthleteQuery",
                       "mEnroll_List_New",
                       true,
                       {"李小红", "何嘉怡"},
                       {"张小明", "王子涵", "赵宇轩"}},
        // 第一中学's registered athletes: 蒋文博 from outside the province, without a
        // competition age, his identity card running out and his sport changed; 沈佳琪 of the
        // excellent team, exchanged from 第二中学, her national registration a filing; 曹俊熙
        // scored by agreement; 邓子健 applying to train at a demonstration base.
        ClassifiedList{
            "13800138020", "btnAthleteQuery", "MenuItem9", true, {"蒋文博"}, {"张小明", "黄诗涵"}},
        ClassifiedList{
            "13800138020", "btnAthleteQuery", "MenuItem10", true, {"蒋文博"}, {"李小红", "周晓彤"}},
        ClassifiedList{
            "13800138020", "btnAthleteQuery", "MenuItem1", true, {"蒋文博"}, {"张小明", "郭欣怡"}},
        ClassifiedList{"13800138020",
                       "btnAthleteQuery",
                       "MenuItem176",
                       true,
                       {"蒋文博"},
                       {"沈佳琪", "邓子健"}},
        ClassifiedList{
            "13800138020", "btnAthleteQuery", "MenuItem23", false, {"蒋文博"}, {"李小红", "孙悦"}},
        ClassifiedList{
            "13800138020", "btnAthleteQuery", "MenuItem12", true, {"沈佳琪"}, {"张小明", "林子轩"}},
        ClassifiedList{
            "13800138020", "btnAthleteQuery", "MenuItem13", true, {"沈佳琪"}, {"蒋文博", "周晓彤"}},
        ClassifiedList{"13800138020",
                       "btnAthleteQuery",
                       "MenuItem177",
                       true,
                       {"沈佳琪"},
                       {"刘思雨", "蒋文博"}},
        ClassifiedList{"13800138020",
                       "btnAthleteQuery",
                       "mListNationRecord",
                       true,
                       {"沈佳琪"},
                       {"林子轩", "张小明"}},
        ClassifiedList{
            "13800138020", "btnAthleteQuery", "MenuItem14", true, {"曹俊熙"}, {"赵一鸣", "沈佳琪"}},
        ClassifiedList{"13800138020",
                       "btnAthleteQuery",
                       "MenuItem178",
                       true,
                       {"曹俊熙"},
                       {"邓子健", "赵一鸣"}},
        ClassifiedList{"13800138020",
                       "btnAthleteQuery",
                       "MenuItem179",
                       true,
                       {"邓子健"},
                       {"曹俊熙", "郭欣怡"}},
        ClassifiedList{
            "13800138020", "btnAthleteQuery", "MenuItem128", true, {"李小红"}, {"孙悦", "张小明"}},
        ClassifiedList{"13800138020",
                       "btnAthleteQuery",
                       "mListFitnessOK",
                       true,
                       {"张小明"},
                       {"刘思雨", "赵一鸣", "赵宇轩"}},
        ClassifiedList{"13800138020",
                       "btnAthleteQuery",
                       "MenuItem20",
                       false,
                       {"李小红"},
                       {"张小明", "陈浩然"}},
        // 李小红 declared without her fingerprint; of 第一中学's runners 邓子健 holds a valid
        // national registration, while 何嘉怡 waits for review and 蒋文博 has no competition age,
        // so neither of them may compete this year.
        ClassifiedList{"13800138020",
                       "btnAthleteQuery",
                       "mEnroll_List_New_1",
                       true,
                       {"李小红"},
                       {"沈佳琪", "郭欣怡", "钱思雨"},
                       "",
                       "游泳"},
        ClassifiedList{"13800138020",
                       "btnAthleteQuery",
                       "mListNationValid2",
                       true,
                       {"邓子健"},
                       {"张小明", "蒋文博", "孙启明"},
                       "",
                       "田径"},
        ClassifiedList{"13800138020",
                       "btnAthleteQuery",
                       "mAthelteList_NoGame",
                       true,
                       {"何嘉怡", "蒋文博"},
                       {"张小明", "邓子健", "赵宇轩"},
                       "",
                       "田径"}),
    [](const ::testing::TestParamInfo<ClassifiedList> &info) {
        return std::string("login") + info.param.phone + "_" + info.param.item;
    });

// The coach and judge statistics of the staff pages: the lists of declared and of registered
// coaches and judges, and count tables whose totals are those lists' lengths.
struct StaffStatistics {
    const char *phone;
    QStringList coachesDeclared, coachesRegistered, judgesDeclared, judgesRegistered;
};

void PrintTo(const StaffStatistics &org, std::ostream *out) {
    *out << org.phone;
}

class StaffStatisticsReports : public RegistrationReportsDemo,
                               public ::testing::WithParamInterface<StaffStatistics> {
protected:
    void expectList(const char *item, const QStringList &names) {
        const QString text = document(FrmStaff, item);
        for (const QString &name : names)
            EXPECT_TRUE(text.contains(name)) << item << ": " << name.toStdString() << "\n"
                                             << text.toStdString();
        if (names.isEmpty()) { // nobody yet: the list says so
            EXPECT_TRUE(text.contains(QStringLiteral("无查询数据"))) << item << text.toStdString();
        }
    }
    void expectTotal(const char *item, qsizetype count) {
        const QString text = document(FrmStaff, item);
        const QList<int> totals = numbersOf(text, QStringLiteral("合计"));
        ASSERT_FALSE(totals.isEmpty()) << item << "\n" << text.toStdString();
        EXPECT_EQ(totals.first(), count) << item << "\n" << text.toStdString();
        EXPECT_EQ(sumOfRows(text, QStringLiteral("单位")), totals.first()) << item << "\n"
                                                                           << text.toStdString();
    }
};

TEST_P(StaffStatisticsReports, ListsAndCountsOfTheOrganisationsCoachesAndJudges) {
    const StaffStatistics &org = GetParam();
    logIn(org.phone);
    press("btnCoach_Info");
    expectList("mCoachListSport", org.coachesDeclared);
    expectList("mCoachListUnit", org.coachesRegistered);
    expectTotal("mCoachTotalList1", org.coachesDeclared.size());
    expectTotal("mCoachTotalList2", org.coachesRegistered.size());
    press("btnJudge_Info");
    expectList("mListJudge_Sport", org.judgesDeclared);
    expectList("mListJudge_Unit", org.judgesRegistered);
    expectTotal("MenuItem37", org.judgesDeclared.size());
    expectTotal("MenuItem40", org.judgesRegistered.size());
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    DemoOrganisations, StaffStatisticsReports,
    ::testing::Values(
        StaffStatistics{"13800138000",
                        {"王建国", "赵丽", "陈志强", "刘芳", "孙立新", "马晓燕", "何俊"},
                        {"陈志强", "孙立新", "马晓燕"},
                        {"王裁判", "黄志明", "林静", "吴刚", "马振东", "何静", "高翔", "杨帆"},
                        {"王裁判", "吴刚", "马振东", "何静", "高翔", "杨帆"}},
        StaffStatistics{"13800138039",
                        {"宋志远", "韩雪", "彭涛", "沈佳"},
                        {"宋志远", "沈佳"},
                        {"曹敏", "蒋宁"},
                        {"蒋宁"}},
        StaffStatistics{
            "13800138040", {"马振国", "田振宇"}, {"田振宇"}, {"冯立", "罗建华"}, {"罗建华"}}),
    [](const ::testing::TestParamInfo<StaffStatistics> &info) {
        return std::string("login") + info.param.phone;
    });

// The administrator's verification log of a game: his staff record carries his user power,
// which the log needs to let him read it.
TEST_F(RegistrationReportsDemo, TheAdministratorReadsAGamesVerificationLog) {
    logIn("13800138000");
    opener.launched.clear();
    DM->Standard_PDF_Game(21, DM->OrgID, 7, QStringLiteral("2"), 0, false);
    ASSERT_EQ(opener.files().size(), 1) << dialogs.messages().join('|').toStdString();
    const QString text = layoutText(opener.files().constFirst());
    EXPECT_TRUE(text.contains(QStringLiteral("演示市第十届运动会运动员参赛资格验证记录")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("权限"))) << text.toStdString();
}

} // namespace
