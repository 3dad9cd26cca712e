// The team-score table and the result-processing statistics of the result-document page as the
// built report library shows them on the demo's road (ReportLibraryDemo.h), saved as a PDF and
// read back with pdftotext.

#include "PdfText.h"
#include "QStringPrinting.h"
#include "RecordingOpener.h"
#include "ReportLibraryDemo.h"
#include "Uform_result.h"

#include <QComboBox>
#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

namespace {

class TeamScoreDocument : public arena::test::ReportLibraryDemo {
protected:
    void SetUp() override {
        ReportLibraryDemo::SetUp();
        if (setUpStopped())
            return;
        arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
        form = std::make_unique<TFrmResult>(*dm);
    }
    void TearDown() override {
        form.reset();
        ReportLibraryDemo::TearDown();
    }

    // The manage page on the demo game's athletics.
    void openAthletics() {
        form->OpenResultDocManage();
        ASSERT_GT(form->cmbEntryGame->count(), 0) << messages();
        form->cmbEntryGame->setCurrentIndex(0);
        form->cmbEntryGameClosePopup();
        const int athletics = form->cmbGameSport->findText(QStringLiteral("田径"));
        ASSERT_GE(athletics, 0) << messages();
        form->cmbGameSport->setCurrentIndex(athletics);
        form->cmbGameSportClosePopup();
    }

    // The text of the document the report window shows, saved as a PDF by the library.
    QString shownDocumentText() {
        const QString text = ReportLibraryDemo::shownDocumentText(QStringLiteral("table.pdf"));
        return text.startsWith(u'<') ? text + QString::fromStdString(messages()) : text;
    }

    // The figures after `name` on its row, as pdftotext lays the table out (an empty cell, a
    // zero count, leaves no figure).
    static QStringList figuresOf(const QString &text, const QString &name) {
        for (const QString &line : text.split(u'\n')) {
            const int at = line.indexOf(name);
            if (at >= 0)
                return line.mid(at + name.size())
                    .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        }
        return {};
    }

    std::string messages() const { return dialogs.messages().join(u'|').toStdString(); }

    arena::test::RecordingOpener opener;
    std::unique_ptr<TFrmResult> form;
};

// Medals and places are counts: whole numbers in the cells and in the totals row; the points keep
// their decimals.
TEST_F(TeamScoreDocument, TheSportTablePrintsItsCountsAsWholeNumbers) {
    openAthletics();
    form->mScoreTableSportClick();
    ASSERT_TRUE(dialogs.messages().isEmpty()) << messages();
    const QString text = shownDocumentText();
    ASSERT_TRUE(text.contains(QStringLiteral("项目团体总分表"))) << text.toStdString();
    // 第二中学's medals and places by kind, its medals, its 参赛分 (the page's award points),
    // 总积分 and the two ranks; 第一中学's, with its 参赛分.
    EXPECT_EQ(figuresOf(text, QStringLiteral("第二中学")),
              QStringList({"2", "2", "3", "2", "7", "8.0", "68.000", "1", "1"}))
        << text.toStdString();
    EXPECT_EQ(figuresOf(text, QStringLiteral("第一中学")),
              QStringList({"1", "1", "1", "2", "1", "2", "12.5", "44.500", "2", "2"}))
        << text.toStdString();
    const QStringList totals = figuresOf(text, QStringLiteral("总计"));
    ASSERT_GE(totals.size(), 3) << text.toStdString();
    EXPECT_EQ(totals.mid(0, 3), QStringList({"3", "3", "3"})) << "gold, silver and bronze medals";
}

struct StatisticsCase {
    const char *name;
    std::function<void(TFrmResult &)> print;
    const char *title;
    // A row's first word and the words that follow it on the row.
    std::vector<std::pair<const char *, QStringList>> rows;
};

// Every print shows the demo game's athletics as the rank list and the processing documents of the
// other result fixtures hold them: the same athletes, delegations, places and documents.
TEST_F(TeamScoreDocument, EveryStatisticOfTheSportShowsTheDemoGamesRows) {
    const StatisticsCase cases[] = {
        {"rank summary",
         [](TFrmResult &f) { f.mRankListClick(); },
         "名次汇总表",
         {{"甲组男子100米", {"10.88▲", "10.95", "11.02"}},
          {"第二中学", {"第一中学", "第二中学", "第二中学", "第一中学", "第一中学"}},
          {"陈杰", {"张小明", "杨帆", "王磊", "李强", "邓子健"}},
          {"甲组女子800米", {"2:15.32", "2:18.05", "2:20.47", "2:22.90"}},
          {"周敏", {"吴婷", "徐静", "刘雨欣"}}}},
        {"athletes placed 1 to 8",
         [](TFrmResult &f) { f.mResultAthleteList_SportClick(); },
         "获得前8名的运动员名单",
         {{"陈杰", {"2010", "1", "0", "1", "0", "0", "审核通过", "注册有效"}},
          {"张小明", {"2010", "0", "1", "0", "0", "0", "审核通过", "注册有效"}},
          {"赵磊", {"2010", "0", "0", "0", "0", "1", "审核通过", "注册有效"}}}},
        {"upload completion",
         [](TFrmResult &f) { f.mResultTotal_SportClick(); },
         "成绩上传完成情况统计表",
         {{"男子甲组100米", {"2", "2", "3", "缺", "1", "缺", "0", "1", "0", "0", "0", "0"}},
          {"男子甲组跳远",
           {"缺", "无", "未上传", "缺", "缺", "缺", "0", "缺", "0", "0", "0", "0"}}}},
        {"upload statistics",
         [](TFrmResult &f) { f.mDocTotalDateClick(); },
         "成绩上传统计表",
         {{"未处理", {"田径", "破纪录信息", "1", "1"}}, {"总秩序册", {"1", "1"}}}},
        {"upload details",
         [](TFrmResult &f) { f.mDocDetailsDateClick(); },
         "成绩上传明细表",
         {{"男子100米决赛", {"15:00", "5", "演示管理员", "已确认", "127.0.0.1"}},
          {"名次信息", {"待确认", "127.0.0.1"}},
          {"田径项目总秩序册", {"08:00", "总秩序册", "4", "演示管理员", "已确认"}}}},
    };
    openAthletics();
    for (const StatisticsCase &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = dialogs.messages().size();
        c.print(*form);
        ASSERT_EQ(dialogs.messages().size(), before) << messages();
        const QString text = shownDocumentText();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.title))) << text.toStdString();
        for (const auto &[first, words] : c.rows) {
            const QStringList shown = figuresOf(text, QString::fromUtf8(first));
            ASSERT_GE(shown.size(), words.size()) << first << "\n" << text.toStdString();
            EXPECT_EQ(shown.mid(0, words.size()), words) << first << "\n" << text.toStdString();
        }
    }
}

// The papers of a sport print that sport's results: swimming has no final placed yet, so its
// team-score table, rank summary and list of placed athletes hold none of the athletics figures.
TEST_F(TeamScoreDocument, ASportsPapersHoldThatSportsResultsOnly) {
    openAthletics();
    const int swimming = form->cmbGameSport->findText(QStringLiteral("游泳"));
    ASSERT_GE(swimming, 0) << messages();
    form->cmbGameSport->setCurrentIndex(swimming);
    form->cmbGameSportClosePopup();
    const struct {
        const char *name;
        void (TFrmResult::*print)();
    } papers[] = {{"team scores", &TFrmResult::mScoreTableSportClick},
                  {"rank summary", &TFrmResult::mRankListClick},
                  {"athletes placed 1 to 8", &TFrmResult::mResultAthleteList_SportClick}};
    for (const auto &paper : papers) {
        SCOPED_TRACE(paper.name);
        (form.get()->*paper.print)();
        const QString text = shownDocumentText();
        for (const char *athletics : {"田径", "陈杰", "23.000", "10.88"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(athletics))) << text.toStdString();
    }
}

} // namespace
