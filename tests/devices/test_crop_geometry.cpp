// The camera frame's geometry: crop-frame placement, the crop's source rectangle, the automatic
// face crop, the step limits and the preferred camera setting.

#include "CropGeometry.h"

#include <gtest/gtest.h>

using platform::CaptureSetting;

namespace {

TEST(CropGeometry, FramePlacement) {
    const QRect image(0, 0, 400, 300);
    struct Case {
        int width, height;
        QRect expected;
    } cases[] = {
        {120, 160, QRect(140, 70, 120, 160)}, // centred as asked
        {0, 160, QRect(5, 70, 390, 160)},     // 0: follows the picture
        {500, 0, QRect(5, 5, 390, 290)},      // larger than the image less 10
        {391, 290, QRect(5, 5, 390, 290)},
        {5, 5, QRect(192, 142, 16, 16)}, // never below the minimum
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(crop::placeFrame(c.width, c.height, image), c.expected);
    }
    EXPECT_EQ(crop::freeFrame(QRect(20, 10, 100, 50)), QRect(25, 15, 90, 40));
}

TEST(CropGeometry, SourceRectangleFollowsTheFittedPicture) {
    struct Case {
        const char *what;
        QSize picture;
        QRect image, frame, expected;
    } cases[] = {
        // A 1600 x 600 picture in a 400 x 300 image: 4 pixels a unit, 75 units of band above.
        {"wide", {1600, 600}, {0, 0, 400, 300}, {100, 100, 50, 40}, {400, 100, 200, 160}},
        // A 300 x 600 picture in the same image: 2 pixels a unit, 125 units of band at the left.
        {"tall", {300, 600}, {0, 0, 400, 300}, {150, 20, 40, 60}, {50, 40, 80, 120}},
        // One unit a pixel, image moved inside the area.
        {"imported", {400, 300}, {10, 20, 400, 300}, {15, 25, 120, 160}, {5, 5, 120, 160}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(crop::sourceRect(c.picture, c.image, c.frame), c.expected);
    }
}

TEST(CropGeometry, AutomaticFaceCrop) {
    EXPECT_EQ(crop::automaticCropSize({800, 600}, {400, 300}), QSize(240, 220));
    EXPECT_EQ(crop::automaticCropSize({1600, 600}, {400, 300}), QSize(240, 150 - 80));
    EXPECT_EQ(crop::automaticCropSize({200, 100}, {100, 150}), QSize(100, 50)); // small stays
    EXPECT_EQ(crop::automaticCropSize({}, {400, 300}), QSize(240, 180));
}

TEST(CropGeometry, StepsStopAtTheEdgesAndSizesAreClamped) {
    const QRect image(0, 0, 200, 100);
    using D = crop::Direction;
    EXPECT_EQ(crop::moved({11, 50, 20, 20}, D::Left, image).x(), 1);
    EXPECT_EQ(crop::moved({10, 50, 20, 20}, D::Left, image).x(), 10);
    EXPECT_EQ(crop::moved({50, 11, 20, 20}, D::Up, image).y(), 1);
    EXPECT_EQ(crop::moved({50, 10, 20, 20}, D::Up, image).y(), 10);
    EXPECT_EQ(crop::moved({169, 50, 20, 20}, D::Right, image).x(), 179); // 169 + 20 < 190
    EXPECT_EQ(crop::moved({170, 50, 20, 20}, D::Right, image).x(), 170);
    EXPECT_EQ(crop::moved({50, 69, 20, 20}, D::Down, image).y(), 79);
    EXPECT_EQ(crop::moved({50, 70, 20, 20}, D::Down, image).y(), 70);

    EXPECT_EQ(crop::resized({0, 0, 20, 30}, -10, image).size(), QSize(16, 20));
    EXPECT_EQ(crop::resized({0, 0, 195, 95}, 10, image).size(), QSize(200, 100));
    EXPECT_EQ(crop::zoomed({100, 20}, 0.95), QSize(95, 19));
    EXPECT_EQ(crop::zoomed({16, 16}, 0.95), QSize(16, 16));
    EXPECT_EQ(crop::zoomed({15900, 100}, 1.05), QSize(crop::MaximumImageSize, 105));
}

TEST(CropGeometry, PreferredCameraSetting) {
    struct Case {
        const char *what;
        QList<CaptureSetting> settings;
        int expected;
    } cases[] = {
        {"800x600@30 first, 640x480 after", {{800, 600, 30}, {640, 480, 30}, {640, 480, 20}}, 0},
        {"800x600@30 anywhere wins", {{640, 480, 30}, {1280, 720, 30}, {800, 600, 30}}, 2},
        {"then 800x600@20", {{640, 480, 30}, {800, 600, 20}}, 1},
        {"then 640x480@30", {{1920, 1080, 30}, {640, 480, 20}, {640, 480, 30}}, 2},
        {"then 640x480@20", {{1920, 1080, 30}, {640, 480, 20}}, 1},
        {"none preferred: the first", {{1920, 1080, 30}, {1280, 720, 25}}, 0},
        {"29.97 is not 30", {{1280, 720, 30}, {800, 600, 29.97}}, 0},
        {"no camera", {}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(crop::preferredSetting(c.settings), c.expected);
    }
    EXPECT_EQ(crop::settingText({800, 600, 30.0}), "800 x 600 x 30");
    EXPECT_EQ(crop::settingText({1280, 720, 29.97}), "1280 x 720 x 29.97");
}

} // namespace
