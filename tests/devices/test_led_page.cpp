// Writing a page: sizes fitted to the screen, the page file's lines and bytes, refusals.
#include "LedTestSupport.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <gtest/gtest.h>

using namespace ledtest;

namespace {

const QString kGame = QStringLiteral("全市运动会");
const QString kEvent = QStringLiteral("男子100米预赛");
const QString kHeat = QStringLiteral("第1组");

QStringList StartListRows(int count) {
    const QStringList sample = {
        QStringLiteral("1|1001|张三|市第一中学"),
        QStringLiteral("2|1002|欧阳娜娜|体校"),
        QStringLiteral("3||王五|三中"), // the empty number is dropped: the cells move left
        QStringLiteral("4|1004|李四|市实验中学附属学校"),
    };
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << sample[i % sample.size()];
    return rows;
}

class LedPage : public ::testing::Test {
protected:
    void SetUp() override { bench.UseScreen(384, 256); }
    void Write(const QStringList &rows, int rowsToFit,
               const QString &templ = QStringLiteral("ShowStartList.lbl")) {
        bench.Led->SetFontSizes(QStringLiteral("微软雅黑"), 13, 11);
        bench.Led->WritePage(kGame, {}, kEvent, kHeat, {}, templ, rowsToFit, &rows);
    }
    TfrmLED &led() { return *bench.Led; }
    LedBench bench;
};

} // namespace

TEST_F(LedPage, OverflowingStartListGolden) {
    Write(StartListRows(12), 8);
    EXPECT_EQ(ReadBytes(led().GetTextFileName()), ReadBytes(DataPath("page_startlist.txt")));
    EXPECT_EQ(led().TitleSize, 22);
    EXPECT_EQ(led().ContentSize, 10);
    // Written beside the page and renamed over it: nothing else is left in the folder.
    EXPECT_EQ(QDir(bench.Templet()).entryList({QStringLiteral("showtxt*")}, QDir::Files),
              QStringList{QStringLiteral("showtxt.txt")});
}

TEST_F(LedPage, PageWithoutRowsGolden) {
    // No column title in the template and none given: the column-title line is a bare font tag.
    led().SetFontStyle(QStringLiteral("微软雅黑"), 20, 255, 16, 65535);
    const QStringList none;
    led().WritePage(kGame, QStringLiteral("田径"), QStringLiteral("第一单元"), {}, {},
                    QStringLiteral("ShowMatchInfo.lbl"), 0, &none);
    EXPECT_EQ(ReadBytes(led().GetTextFileName()), ReadBytes(DataPath("page_matchinfo.txt")));
}

TEST_F(LedPage, ContentSizeFitsTheRowsToFit) {
    // Header 141 pixels high, so 115 are left; a row is the content size + 4 high.
    const struct {
        int rows, rowsToFit, contentSize;
        bool moves;
    } cases[] = {
        {12, 8, 10, true}, // shrunk until eight rows fit; twelve still overflow
        {3, 8, 17, false}, // three rows fit at once
        {5, 8, 17, false}, // five rows at 21 pixels: 105
        {12, 0, 17, true}, // nothing to fit: no shrinking
        {12, 20, 8, true}, // the smallest size, still too many
        {0, 8, 17, false}, // no rows, no move line
    };
    for (const auto &c : cases) {
        Write(StartListRows(c.rows), c.rowsToFit);
        const QStringList lines = bench.PageLines();
        SCOPED_TRACE(c.rows * 100 + c.rowsToFit);
        EXPECT_EQ(led().ContentSize, c.contentSize);
        EXPECT_EQ(lines.value(3) == QStringLiteral("<move-7>"), c.moves);
        EXPECT_EQ(lines.size(), 3 + (c.moves ? 1 : 0) + 6 + c.rows + 1);
    }
}

// At 246 pixels high the rows have 105 of them, five rows of 21 exactly: they fit, a sixth
// overflows and makes the page move.
TEST_F(LedPage, RowsThatFillTheScreenExactlyDoNotMove) {
    bench.UseScreen(384, 246);
    for (const auto &[rows, moves] : {std::pair{5, false}, std::pair{6, true}}) {
        Write(StartListRows(rows), 0);
        SCOPED_TRACE(rows);
        EXPECT_EQ(led().ContentSize, 17);
        EXPECT_EQ(bench.PageLines().value(3) == QStringLiteral("<move-7>"), moves);
    }
}

TEST_F(LedPage, TitleSizeFollowsTheScreen) {
    const struct {
        int width, height;
        QString mainTitle;
        int titleSize, contentSize;
    } cases[] = {
        {384, 200, kGame, 21, 17}, // a column title: at most four above the content size
        {384, 300, kGame, 22, 17}, // five
        {384, 301, kGame, 23, 17}, // six
        {384, 256, QString(40, u'赛'), 8, 17}, // too wide: shrinks to the smallest size
    };
    for (const auto &c : cases) {
        bench.UseScreen(c.width, c.height);
        const QStringList none;
        led().SetFontSizes(QStringLiteral("微软雅黑"), 13, 11);
        led().WritePage(c.mainTitle, {}, kEvent, kHeat, {}, QStringLiteral("ShowStartList.lbl"), 8,
                        &none);
        SCOPED_TRACE(c.height);
        EXPECT_EQ(led().TitleSize, c.titleSize);
        EXPECT_EQ(led().ContentSize, c.contentSize);
        EXPECT_EQ(bench.PageLines().value(2), QString::number(c.titleSize));
    }
}

TEST_F(LedPage, MissingTemplateFallsBackAndForgetsTheLastTemplate) {
    Write(StartListRows(2), 8);
    Write({QStringLiteral("1|张三|一中")}, 8, QStringLiteral("NoSuchPage.lbl"));
    EXPECT_FALSE(led().TemplateLoaded);
    const QStringList lines = bench.PageLines();
    EXPECT_EQ(lines.value(1), QStringLiteral("宋体"));
    // No column title of the start list above these rows, and the cells as they are.
    EXPECT_EQ(lines.value(lines.size() - 3), QStringLiteral("<font size=12>"));
    EXPECT_EQ(lines.value(lines.size() - 2),
              QStringLiteral("<font color=65535 size=12><-P>1张三一中"));
}

TEST_F(LedPage, RefusedWrites) {
    platform::ScriptedDialogs dialogs;
    const QStringList rows = StartListRows(2);
    led().WritePage(kGame, {}, kEvent, kHeat, {}, QStringLiteral("ShowStartList.lbl"), 8, nullptr);
    EXPECT_FALSE(QFile::exists(led().GetTextFileName()));

    QSaveFile other(QDir(bench.Start()).filePath(QStringLiteral("other.txt")));
    led().PageStream = &other;
    Write(rows, 8);
    led().PageStream = nullptr;
    EXPECT_FALSE(QFile::exists(led().GetTextFileName()));

    // The page file's name is taken by a folder: the page cannot be created.
    QDir(bench.Templet()).mkdir(QStringLiteral("showtxt.txt"));
    Write(rows, 8);
    EXPECT_EQ(led().PageStream, nullptr);
    EXPECT_TRUE(led().DrawnLines.isEmpty());
    EXPECT_EQ(dialogs.messages(),
              (QStringList{QStringLiteral("前序文件尚未完成!"), QStringLiteral("生成文件出错!")}));
}
