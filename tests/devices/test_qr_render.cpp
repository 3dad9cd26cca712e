/*
 * Draws texts with RenderQRCodeImage and checks the picture itself: size, border, single modules,
 * format bits and the text read back from it. Draw starts from a null picture, while the tests for
 * blank and cleared pictures call the renderer directly, because there the earlier content of the
 * picture matters. Helpers address modules and convert them to pixels through the border width and
 * module size.
 */
#include "Qr_render.h"
#include "ZbarReader.h"
#include "shared/GbkCodec.h"

#include <gtest/gtest.h>

namespace {

constexpr int kM = kQrDefaultModuleSize;

// Samples the middle pixel of a module, so it holds only for pictures drawn at module size kM.
// With 3 pixels per module and a border of 4, module (8, 0) is read at pixel (29, 5).
bool DarkModule(const QImage &picture, int x, int y) {
    const QPoint centre(kQrBorderPixels + x * kM + kM / 2, kQrBorderPixels + y * kM + kM / 2);
    return qGray(picture.pixel(centre)) < 128;
}

// The 15 format bits from their copy around the top-left finder, bit 14 first.
int FormatBits(const QImage &picture) {
    // The cell at (8, 0) becomes bit 0 and the one at (0, 8) bit 14. Row 6 and column 6 are left
    // out because the timing patterns run there.
    const QPoint cells[15] = {{8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 7}, {8, 8},
                              {7, 8}, {5, 8}, {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8}};
    int bits = 0;
    for (int i = 0; i < 15; ++i)
        bits |= DarkModule(picture, cells[i].x(), cells[i].y()) << i;
    return bits;
}

// Takes the width for both directions, so the picture must be square. White has to be fully opaque
// to pass.
bool BorderIsWhite(const QImage &picture) {
    for (int i = 0; i < picture.width(); ++i) {
        for (int d = 0; d < kQrBorderPixels; ++d) {
            const int far = picture.width() - 1 - d;
            for (QPoint p : {QPoint(i, d), QPoint(i, far), QPoint(d, i), QPoint(far, i)}) {
                if (picture.pixel(p) != 0xFFFFFFFFu)
                    return false;
            }
        }
    }
    return true;
}

// A wrong result is recorded without stopping the test, and the picture is returned either way.
QImage Draw(const QString &text, QrDrawResult expected = QrDrawResult::Drawn) {
    QImage picture;
    EXPECT_EQ(RenderQRCodeImage(text, kM, picture), expected) << text.toStdString();
    return picture;
}

} // namespace

TEST(QrRender, ShortLinkIsVersion11AtLevelQWithMask0) {
    const QString link = "https://127.0.0.1/arena/game?gameid=2026"; // 40 characters
    const QImage picture = Draw(link);
    EXPECT_EQ(picture.size(), QSize(191, 191)); // 61 modules x 3 + 8
    // Exclusive-or with the fixed format pattern 101010000010010 gives 110000101001101: level Q is
    // 11, mask 0 is 000, and ten check bits follow.
    EXPECT_EQ(FormatBits(picture), 0b011010101011111);
    EXPECT_TRUE(DarkModule(picture, 0, 0));
    EXPECT_EQ(picture.pixel(4, 4), 0xFF000000u);
    EXPECT_TRUE(BorderIsWhite(picture));
    EXPECT_EQ(ReadQr(picture), link.toUtf8());
}

TEST(QrRender, TextsReadBackAsTheirGbkBytes) {
    const QString cases[] = {
        "20261217",
        "AB12CD 2026-12-17 $%*+-./:",
        "李婷 报名成功",
        // lead bytes of 婷 琪 瑜 lie in the Shift JIS Kanji ranges
        "运动员：王琪、赵瑜、陈婷婷 https://127.0.0.1/q?id=88",
    };
    // Even the short texts come out at 191 pixels, since version 11 is the smallest the renderer
    // is expected to use.
    for (const QString &text : cases) {
        const QImage picture = Draw(text);
        EXPECT_EQ(picture.size(), QSize(191, 191)) << text.toStdString();
        EXPECT_EQ(ReadQr(picture, true), toGbk(text)) << text.toStdString();
    }
}

TEST(QrRender, LongTextsAroundTheVersion11Boundary) {
    struct Case {
        int length, pixels;
    };
    // Version 12 has 65 modules, 65 x 3 + 8 = 203 pixels; version 40 has 177, which gives 539.
    for (const Case c : {Case{177, 191}, Case{178, 203}, Case{1663, 539}}) {
        const QString text(c.length, QChar('q'));
        const QImage picture = Draw(text);
        EXPECT_EQ(picture.width(), c.pixels) << c.length;
        EXPECT_EQ(ReadQr(picture), text.toUtf8()) << c.length;
    }
}

TEST(QrRender, TooLongTextLeavesABlankPicture) {
    QImage picture(50, 50, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    EXPECT_EQ(RenderQRCodeImage(QString(1664, QChar('q')), kM, picture),
              QrDrawResult::EncodeFailed);
    // Two borders of 4 pixels with no modules between them, so the border check below covers every
    // pixel.
    EXPECT_EQ(picture.size(), QSize(8, 8));
    EXPECT_TRUE(BorderIsWhite(picture));
}

TEST(QrRender, EmptyTextClearsThePicture) {
    QImage picture(20, 30, QImage::Format_RGB32);
    picture.fill(Qt::black);
    EXPECT_EQ(RenderQRCodeImage(QString(), kM, picture), QrDrawResult::Cleared);
    EXPECT_EQ(picture.size(), QSize(20, 30));
    // White with alpha 0, unlike the opaque white of a drawn border; the size stays as the caller
    // had it.
    EXPECT_EQ(picture.pixel(0, 0), 0x00FFFFFFu);
    EXPECT_EQ(picture.pixel(19, 29), 0x00FFFFFFu);

    QImage none;
    EXPECT_EQ(RenderQRCodeImage(QString(), kM, none), QrDrawResult::Cleared);
    EXPECT_TRUE(none.isNull());
}

TEST(QrRender, ModuleSizeScalesThePicture) {
    QImage picture;
    ASSERT_EQ(RenderQRCodeImage("ARENA", 5, picture), QrDrawResult::Drawn);
    // The border adds 8 pixels whatever the module size: 305 + 8 = 313.
    EXPECT_EQ(picture.size(), QSize(61 * 5 + 8, 61 * 5 + 8));
    EXPECT_EQ(ReadQr(picture), QByteArray("ARENA"));
}

TEST(QrRender, GbkConversion) {
    EXPECT_EQ(toGbk("中文 abc"), QByteArray("\xd6\xd0\xce\xc4 abc"));
    EXPECT_EQ(toGbk("婷"), QByteArray("\xe6\xc3"));
    // The emoji is a surrogate pair, two QChars, yet has to become a single question mark.
    EXPECT_EQ(toGbk(QString::fromUtf8("a\xF0\x9F\x98\x80z")), QByteArray("a?z"));
    EXPECT_EQ(toGbk(QString()), QByteArray());
}
