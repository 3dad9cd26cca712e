// The game reports of the built report library on the demo's road (ReportLibraryDemo.h).

#include "ViewsFixture.h"

#include "PdfText.h"
#include "ReportLibraryDemo.h"
#include "XlsSheet.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace {

using namespace viewstest;

using arena::test::pdfText;

class GameReportsDemo : public arena::test::ReportLibraryDemo {
protected:
    // The text of the document that the library made, or what went wrong.
    QString documentText() {
        if (opener.launched.size() != 1)
            return QStringLiteral("<no document: %1>").arg(dialogs.messages().join(u'|'));
        const QString pdf = opener.launched.takeFirst().toLocalFile();
        return pdfText(pdf);
    }
    // Game report `code` of the demo game's athletics, as the entry page's menus ask for it.
    QString gameReport(int code) {
        dm->Standard_PDF_Game(code, dm->OrgID, 7, QStringLiteral("1"), 0, false);
        return documentText();
    }

    RecordingOpener opener;
};

TEST_F(GameReportsDemo, TheDeclaringUnitPrintsTheEntryFormOfItsSport) {
    arena::test::logInDemoUser(*dm, QStringLiteral("10020"), 20);
    const QString text = gameReport(1);
    for (const char *shown : {"演示市第十届运动会报名表", "第一中学 田径", "单位盖章:第一中学",
                              "领队:周建华", "男子100米", "女子跳高", "张小明", "男子甲组", "11.86",
                              "郭医生【电话:13901010003】", "【备注："})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("孙浩"))) << "another school's athlete";
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
}

TEST_F(GameReportsDemo, TheDeclaringUnitsBookletHoldsItsOwnSchoolOnly) {
    arena::test::logInDemoUser(*dm, QStringLiteral("10020"), 20);
    const QString text = gameReport(2);
    for (const char *shown :
         {"第一中学报名清单", "第一中学代表队", "张小明 (16)", "第一中学报项清单", "男子100米(4人)",
          "代表队报名人数统计表", "第一中学 田径", "3(1)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
    for (const char *hidden : {"孙浩", "钱丽", "第二中学代表队", "实验中学代表队"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(hidden))) << hidden;
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
}

// Each sport's booklet counts what it lists: the entry statistics hold every event of the event
// list with its number of entries, and their total is the list's; the head counts have a row for
// every delegation of the delegation list.
TEST_F(GameReportsDemo, EachSportsBookletCountsTheEntriesItLists) {
    arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
    for (const char *sport : {"1", "2"}) {
        dm->Standard_PDF_Game(2, dm->OrgID, 7, QString::fromUtf8(sport), 0, false);
        ASSERT_EQ(opener.launched.size(), 1) << dialogs.messages().join(u'|').toStdString();
        const QString pdf = opener.launched.takeFirst().toLocalFile();
        const QStringList lines = arena::test::pdfText(pdf, true).split(u'\n');
        // The lines below each heading of a section, up to the foot of its page.
        const auto section = [&](const QString &heading) {
            QStringList out;
            bool in = false;
            for (const QString &line : lines) {
                if (line.trimmed().endsWith(heading))
                    in = true;
                else if (line.contains(QStringLiteral("生成时间")))
                    in = false;
                else if (in)
                    out << line.trimmed();
            }
            return out;
        };
        std::map<QString, int> listed; // event: entries the event list names
        int entries = 0;
        static const QRegularExpression event(QStringLiteral("^(\\S+)\\((\\d+)人\\)$"));
        for (const QString &line : section(QStringLiteral("各项目参赛运动员名单")))
            if (const auto m = event.match(line); m.hasMatch()) {
                listed[m.captured(1)] = m.captured(2).toInt();
                entries += m.captured(2).toInt();
            }
        ASSERT_FALSE(listed.empty()) << sport;
        const QStringList statistics = section(QStringLiteral("各项目报名统计表"));
        const auto cells = [&](const QString &label) {
            for (const QString &line : statistics)
                if (line.startsWith(label + u' '))
                    return line.mid(label.size()).simplified().split(u' ');
            return QStringList();
        };
        for (const auto &[name, count] : listed)
            EXPECT_EQ(cells(name).value(0), QString::number(count))
                << sport << " " << name.toStdString();
        EXPECT_EQ(cells(QStringLiteral("总计(项次、人次)")).value(0), QString::number(entries))
            << sport << "\n"
            << statistics.join(u'\n').toStdString();

        static const QRegularExpression delegation(QStringLiteral("^\\S+代表队$"));
        const QStringList headcounts = section(QStringLiteral("各代表队报名人数统计表"));
        int delegations = 0;
        for (const QString &line : section(QStringLiteral("各代表队名单")))
            if (delegation.match(line).hasMatch()) {
                ++delegations;
                EXPECT_TRUE(
                    std::any_of(headcounts.begin(), headcounts.end(),
                                [&](const QString &row) { return row.startsWith(line + u' '); }))
                    << sport << " " << line.toStdString() << "\n"
                    << headcounts.join(u'\n').toStdString();
            }
        EXPECT_GT(delegations, 0) << sport;
    }
}

// The identity-check papers of the demo game's athletics: its log and both summaries, of the sport
// on every day, and of every sport today and yesterday, each with the checks of its day and the
// summaries with their counts.
TEST_F(GameReportsDemo, TheVerificationPapersPrintTheChecksOfTheirDays) {
    arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
    const struct {
        int code;
        const char *title, *shown, *hidden;
    } cases[] = {
        {21, "运动员参赛资格验证记录", "陈浩然", ""},
        {22, "运动员参赛资格验证记录【", "钱思远", "赵鹏"},
        {23, "运动员参赛资格验证记录【", "赵鹏", "钱思远"},
        {24, "运动员参赛资格验证统计汇总", "冯毅", ""},
        {25, "运动员参赛资格验证统计汇总", "钱思远", "冯毅"},
        {26, "运动员参赛资格验证统计汇总", "黄涛", "张小明"},
        {27, "运动员参赛资格验证统计汇总", "赵一鸣", ""},
        {28, "运动员参赛资格验证统计汇总", "张小明", "黄涛"},
        {29, "运动员参赛资格验证统计汇总", "赵鹏", "陈浩然"},
    };
    for (const auto &c : cases) {
        const QString text = gameReport(c.code);
        for (const char *shown : {c.title, c.shown})
            EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << c.code << ": " << shown << "\n"
                                                                 << text.toStdString();
        EXPECT_FALSE(*c.hidden && text.contains(QString::fromUtf8(c.hidden)))
            << c.code << ": " << c.hidden << "\n"
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("获取数据失败"))) << c.code;
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
}

TEST_F(GameReportsDemo, TheResultsPrintOfAHeatIsABulletinWithHeaderAndLegend) {
    arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
    dm->Standard_PDF_VRS(2, dm->OrgID, 7, QStringLiteral("1"), 101, 1);
    const QString text = documentText();
    for (const char *shown : {"演示市第十届运动会", "成绩公告", "男子甲组100米", "预赛-第1组",
                              "市体育中心田径场", "10.95", "本组风速", "DNF-中退"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
}

// A heat's results print, then the first-registration summary of a unit's swimmers in the shown
// report window: the summary and its PDF carry nothing of the bulletin, and number their rows.
TEST_F(GameReportsDemo, TheSummaryAfterAHeatsBulletinShowsNothingOfTheBulletin) {
    arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
    dm->Standard_PDF_VRS(2, dm->OrgID, 7, QStringLiteral("1"), 101, 1);
    ASSERT_TRUE(documentText().contains(QStringLiteral("成绩公告")));
    dm->Standard_Report_Athlete_Total(102, dm->OrgID, dm->EnrollYear, QStringLiteral("第一中学"),
                                      QStringLiteral("游泳"), QStringLiteral(" and a.status>=2"));
    const QString text = shownDocumentText(QStringLiteral("summary.pdf"));
    for (const char *shown : {"序号", "李小红", "生成时间:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
    for (const char *gone : {"成绩公告", "2026-05-20 09:00", "男子甲组100米", "注释", "DNF-中退"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(gone))) << gone << "\n" << text.toStdString();
}

// A bulletin whose game session does not open (here for a game the server refuses; the
// library's host tests take a server that is down) is said as a failure, with its reason, in the
// page's message, for each bulletin the on-site page prints (a heat's start
// list, results and check-in list, a round's results, the combined event's, the rank list), as
// PDF or as a workbook: no file is shown, and none is said to be saved.
TEST_F(GameReportsDemo, ABulletinWhoseSessionDoesNotOpenIsSaidAsAFailureAndShowsNoFile) {
    arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
    const struct {
        int kind, heat;
    } prints[] = {{1, 1}, {2, 1}, {3, 1}, {2, -1}, {4, -1}, {9, -1}, {2502, 1}};
    for (const auto &p : prints) {
        SCOPED_TRACE(p.kind);
        const qsizetype before = dialogs.messages().size();
        dm->Standard_PDF_VRS(p.kind, dm->OrgID, 9999, QStringLiteral("1"), 101, p.heat);
        EXPECT_TRUE(opener.launched.isEmpty()) << documentText().left(300).toStdString();
        EXPECT_EQ(dialogs.messages().mid(before),
                  QStringList{QStringLiteral("报表赛事打开失败！原因：赛事代码无效！")});
    }

    // The game held: the bulletin shows, and nothing is said.
    const qsizetype before = dialogs.messages().size();
    dm->Standard_PDF_VRS(2, dm->OrgID, 7, QStringLiteral("1"), 101, 1);
    EXPECT_TRUE(documentText().contains(QStringLiteral("成绩公告")));
    EXPECT_EQ(dialogs.messages().size(), before);
}

TEST_F(GameReportsDemo, TheAdministratorPrintsTheBookletTheSummaryARosterAndTheSheets) {
    arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
    struct Case {
        int code;
        QStringList shown;
    };
    const Case cases[] = {
        {2,
         {"演示市第十届运动会田径", "各代表队名单", "张小明 (16)", "各项目参赛运动员名单",
          "男子100米(8人)", "孙浩 [二中 11.52]", "各代表队报名人数统计表", "各项目报名统计表",
          "总计(项次、人次)"}},
        {6,
         {"演示市第十届运动会参赛报名统计汇总表", "第一中学代表", "田径", "游泳", "运动员总计",
          "教练人数"}},
        {12, {"演示市第十届运动会田径项目参赛运动员名单", "陈静", "50.00"}},
        {13, {"演示市第十届运动会田径项目各代表队报名清单", "男子100米", "张小明", "11.86"}},
        {14, {"演示市第十届运动会田径项目各小项报名清单", "女子100米", "13.05"}},
        {3, {"演示市第十届运动会工作人员报名表", "周建华", "体育组长", "何志远"}},
    };
    for (const Case &c : cases) {
        const QString text = gameReport(c.code);
        for (const QString &shown : c.shown)
            EXPECT_TRUE(text.contains(shown)) << c.code << ": " << shown.toStdString() << "\n"
                                              << text.toStdString();
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
}

// The Word save of a heat's results bulletin keeps the legend that the PDF notes at the foot of
// every page; LibreOffice reads the file back (its page footers included, as HTML).
TEST_F(GameReportsDemo, TheWordBulletinOfAHeatKeepsItsPageNote) {
    ARENA_REQUIRE_ORACLE("soffice");
    arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
    dm->Standard_PDF_VRS(1502, dm->OrgID, 7, QStringLiteral("1"), 101, 1);
    ASSERT_EQ(opener.launched.size(), 1) << dialogs.messages().join(u'|').toStdString();
    const QString doc = opener.launched.takeFirst().toLocalFile();
    QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("bulletin.doc"));
    ASSERT_TRUE(QFile::copy(doc, copy));
    QFile file(arena::test::officeConverted(copy, QStringLiteral("html"), work.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The words without the page's markup and the spans it sets between scripts.
    const QString text = QString::fromUtf8(file.readAll())
                             .remove(QRegularExpression(QStringLiteral("<[^>]*>|\\s+")));
    for (const char *shown : {"男子甲组100米", "10.95", "注释：DNF-中退DNS-弃权"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();
}

// The two Excel saves of the issue on the demo's road: the statistics page's first-registration
// summary with its Excel switch (code 2102), and the entry statistics shown in the report window
// and saved as Excel there; LibreOffice reads the workbooks the library opened.
TEST_F(GameReportsDemo, TheExcelSavesKeepIdentityNumbersAndEveryRowInItsColumns) {
    ARENA_REQUIRE_ORACLE("soffice");
    arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
    dm->Standard_PDF_Athlete_Total(2102, dm->OrgID, QString(), QString(), QString(), QString(),
                                   false);
    ASSERT_EQ(opener.launched.size(), 1) << dialogs.messages().join(u'|').toStdString();
    const arena::test::XlsSheet athletes =
        arena::test::readXlsSheet(opener.launched.takeFirst().toLocalFile());
    ASSERT_TRUE(athletes.error.isEmpty()) << athletes.error.toStdString();
    // The headings stand below the title and the lines the PDF prints above the table.
    int headings = 0;
    while (headings < athletes.rows.size() && !athletes.rowText(headings).contains(u"身份证号"))
        ++headings;
    ASSERT_LT(headings + 1, athletes.rows.size());
    const int idColumn = int(athletes.rows.at(headings).size()) - 4; // "身份证号"
    ASSERT_EQ(athletes.at(headings, idColumn).text, QStringLiteral("身份证号"));
    EXPECT_EQ(athletes.at(headings + 1, idColumn).text, QStringLiteral("110101201209151087"));
    for (int r = headings + 1; r < athletes.rows.size(); ++r)
        if (!athletes.at(r, idColumn).shown().isEmpty())
            EXPECT_EQ(athletes.at(r, idColumn).kind, arena::test::XlsCell::Text) << r;

    dm->Standard_Report_Game(6, dm->OrgID, 7, QStringLiteral("1"), 0);
    dm->ReportSaveToExcel();
    // The library opens its workbook through the desktop itself: it lies in the report folder.
    const QString workbook = QDir::home().filePath(
        QStringLiteral("Documents/myReport/演示市第十届运动会参赛报名统计汇总表.xls"));
    const arena::test::XlsSheet summary = arena::test::readXlsSheet(workbook);
    ASSERT_TRUE(summary.error.isEmpty()) << summary.error.toStdString();
    QStringList rows;
    for (int r = 4; r < summary.rows.size(); ++r)
        rows << summary.rowText(r).replace(u'\n', u'/');
    // After the totals row (6 of 9 cells) the staff rows stand in their columns, and the legend
    // below the table as the PDF prints it.
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows.takeLast().startsWith(QStringLiteral("说明：")));
    EXPECT_EQ(rows, (QStringList{"运动员总计|10/8/2|13/9/4|2|23/17/6|0", "团部人数|1| | | | | | |1",
                                 "领队人数|1|1| | | |2| | ", "教练人数|2| | | | | |2| ",
                                 "其他人数|1| | | | | | |1"}))
        << rows.join(u'\n').toStdString();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
}

} // namespace
