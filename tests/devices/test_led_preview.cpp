// The preview: colours, the lines drawn and recorded, the settings page and the scroll cycle.
#include "LedTestSupport.h"
#include "shared/GbkCodec.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace ledtest;

namespace {

QByteArray PageBytes(const QStringList &lines) {
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toGbk(line) + "\r\n";
    return bytes;
}

// Renders a hand-made page file on a screen of the given size.
void Render(LedBench &bench, int width, int height, const QStringList &lines) {
    bench.UseScreen(width, height);
    const QString path = QDir(bench.Start()).filePath(QStringLiteral("page.txt"));
    bench.WriteFile(path, PageBytes(lines));
    bench.Led->RenderTextFile(path);
}

bool BandHas(const QImage &image, int top, int bottom, QRgb colour) {
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

bool BandIsBlack(const QImage &image, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0xFF000000u)
                return false;
    return true;
}

} // namespace

TEST(LedPreview, ColourTable) {
    const struct {
        int colour;
        QRgb argb;
    } cases[] = {
        {0, 0xFF000000},     {255, 0xFFFF0000},        {32768, 0xFF008000},
        {65535, 0xFFFFFF00}, {16711680, 0xFF0000FF},   {16777215, 0xFFFFFFFF},
        {56283, 0xFF00DBDB}, {0x7F123456, 0x7F123456}, // any other number is the ARGB value
    };
    for (const auto &c : cases)
        EXPECT_EQ(TfrmLED::PreviewColour(c.colour), c.argb) << c.colour;

    LedBench bench;
    Render(bench, 200, 100,
           {"255", "宋体", "20", "<font color=56283 size=30>我们", "<font color=0 size=30>我们"});
    const QImage &image = bench.Led->Bitmap();
    EXPECT_TRUE(BandHas(image, 0, 30, 0xFF00DBDB));
    EXPECT_TRUE(BandIsBlack(image, 40, 100)); // black on black
}

TEST(LedPreview, LinesAreFittedPlacedAndRecorded) {
    LedBench bench;
    Render(bench, 100, 60,
           {"65535", "宋体", "10", "<-L>Lane", "<font size=20>ABCDEFGHIJKLMNOP",
            "<font size=10><-P>xyz", "<-H>", "<font size=20><-R>  RIGHT", " "});
    const TfrmLED &led = *bench.Led;
    ASSERT_EQ(led.DrawnLines.size(), 4);
    const struct {
        int size, left;
        bool leftAligned, rightAligned;
        QString text;
    } expected[] = {
        {10, 0, true, false, QStringLiteral("Lane")},
        {12, 0, false, false, QStringLiteral("ABCDEFGHIJKLMNOP")}, // 16 x 6 fits 100 pixels
        {12, 2, true, false, QStringLiteral("xyz")},   // at the centred line's left edge and size
        {20, 0, false, true, QStringLiteral("RIGHT")}, // below the bottom: recorded, not drawn
    };
    for (int i = 0; i < 4; ++i) {
        const WriteTxtStru &line = led.DrawnLines[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(line.FontName, QStringLiteral("宋体"));
        EXPECT_EQ(line.Colour, 65535);
        EXPECT_EQ(line.FontSize, expected[i].size);
        EXPECT_EQ(line.Left, expected[i].left);
        EXPECT_EQ(line.LeftAligned, expected[i].leftAligned);
        EXPECT_EQ(line.RightAligned, expected[i].rightAligned);
        EXPECT_EQ(line.Text, expected[i].text);
    }
    // y: 0, 14, 30, then the blank line 10 + 4 high: "RIGHT" would end at 80.
    EXPECT_TRUE(BandHas(led.Bitmap(), 0, 44, 0xFFFFFF00));
    EXPECT_TRUE(BandIsBlack(led.Bitmap(), 48, 60));
    EXPECT_FALSE(bench.Timer->Enabled());
    EXPECT_TRUE(QFile::exists(QDir(bench.Start()).filePath(QStringLiteral("LedShow.jpg"))));
}

TEST(LedPreview, CentredLinesWithNoShrinkWhileAutoCentring) {
    LedBench bench;
    const QString wide = QString(30, u'W');
    Render(bench, 100, 80, {"255", "宋体", "10", "<L>" + wide, "  " + wide, "<A>" + wide});
    ASSERT_EQ(bench.Led->AutoCenter, 1);
    ASSERT_EQ(bench.Led->DrawnLines.size(), 3);
    EXPECT_EQ(bench.Led->DrawnLines[0].FontSize, 10); // drawn as it is, wider than the screen
    EXPECT_EQ(bench.Led->DrawnLines[1].FontSize, 10); // "<L>" holds for the next lines
    EXPECT_EQ(bench.Led->DrawnLines[1].Text, wide);   // leading blanks dropped
    EXPECT_EQ(bench.Led->DrawnLines[2].FontSize, 8);  // "<A>" ends it: shrunk to the least
}

TEST(LedPreview, SettingsPageAndMissingPageFile) {
    LedBench bench;
    TfrmLED &led = *bench.Led;
    led.LoadSettings();
    bench.Timer->On = true;
    led.SetLEDSize(300, 150);
    EXPECT_FALSE(bench.Timer->Enabled());
    // Lines at 40, 80 and 120: size, title font in the title colour, content font in its own.
    EXPECT_TRUE(BandHas(led.Bitmap(), 40, 60, 0xFFFF0000));
    EXPECT_TRUE(BandHas(led.Bitmap(), 120, 134, 0xFFFFFF00));
    EXPECT_FALSE(BandHas(led.Bitmap(), 0, 110, 0xFFFFFF00));
    EXPECT_TRUE(BandIsBlack(led.Bitmap(), 0, 30));

    led.RenderTextFile(QDir(bench.Start()).filePath(QStringLiteral("none.txt")));
    EXPECT_TRUE(BandIsBlack(led.Bitmap(), 0, 150));
    EXPECT_TRUE(led.DrawnLines.isEmpty());
    EXPECT_FALSE(bench.Timer->Enabled());
    EXPECT_FALSE(QFile::exists(QDir(bench.Start()).filePath(QStringLiteral("LedShow.jpg"))));
}

TEST(LedPreview, ScrollCycle) {
    LedBench bench;
    bench.UseScreen(384, 256); // movespeed 3
    TfrmLED &led = *bench.Led;
    QStringList rows;
    for (int i = 1; i <= 12; ++i)
        rows << QStringLiteral("%1|10%1|选手%1|单位%1").arg(i);
    led.SetFontSizes(QStringLiteral("微软雅黑"), 13, 11);
    led.WritePage(QStringLiteral("全市运动会"), {}, QStringLiteral("男子100米预赛"),
                  QStringLiteral("第1组"), {}, QStringLiteral("ShowStartList.lbl"), 8, &rows);

    // The move line names line 7 after it, blank lines counted as the writer counts them: the
    // first row. Four title lines were drawn above it.
    EXPECT_EQ(led.MoveStartLine, 7);
    EXPECT_EQ(led.MoveStartIndex, 4);
    EXPECT_EQ(led.MoveTop, 143);
    EXPECT_EQ(led.DrawnLines.size(), 16);
    EXPECT_TRUE(bench.Timer->Enabled());
    EXPECT_EQ(bench.Timer->Interval(), 1000);

    const QImage header = led.Bitmap().copy(0, 0, 384, 140);
    QImage last = led.Bitmap();
    // Standstill of three ticks, one line a tick until the last row shows with room to spare,
    // six ticks at the end, back to the first row and three ticks again.
    const int index[] = {4, 4, 4, 5, 6, 7, 8, 9, 9, 9, 9, 9, 9, 9, 4, 4, 4, 4, 5};
    const int countdown[] = {2, 1, 0, 0, 0, 0, 0, 6, 5, 4, 3, 2, 1, 0, 3, 2, 1, 0, 0};
    for (int tick = 0; tick < int(std::size(index)); ++tick) {
        bench.Timer->Tick();
        SCOPED_TRACE(tick + 1);
        EXPECT_EQ(led.ScrollIndex, index[tick]);
        EXPECT_EQ(led.ScrollCountdown, countdown[tick]);
        EXPECT_EQ(led.ScrollAtEnd, tick >= 7 && tick <= 13);
        const bool moved = tick == 3 || tick == 18;
        if (moved) {
            EXPECT_TRUE(led.Bitmap() != last);
        }
        last = led.Bitmap();
    }
    EXPECT_TRUE(led.Bitmap().copy(0, 0, 384, 140) == header); // the titles stand
}

TEST(LedPreview, SongFontsMeasureBlanksAtHalfACharacter) {
    // The page's columns are counted in half characters; the installed face must keep that.
    const TQtLedTextMeasurer measurer;
    for (const QString &font : {QStringLiteral("新宋体"), QStringLiteral("宋体")}) {
        const qreal character = measurer.TextWidth(font, 20, QStringLiteral("我"));
        EXPECT_NEAR(measurer.TextWidth(font, 20, QStringLiteral(" ")) * 2, character, 0.05);
        EXPECT_NEAR(measurer.TextWidth(font, 20, QStringLiteral("1")) * 2, character, 0.05);
    }
}
