/*
 * Computes where a crop frame lies over a shown image and which picture pixels it covers. Frame
 * and image rectangles share one coordinate system, and the image's origin need not be 0,0.
 * placeFrame sets up a frame, resized and moved adjust it, and sourceRect converts it to picture
 * pixels. The picture is taken as fitted into the image with its proportions kept and centred.
 */
#include "CropGeometry.h"

#include <algorithm>
#include <cmath>

namespace crop {

namespace {

// A request of 0 means as large as possible. For an image side of 400, 0 and 395 both give 390 and
// 200 stays 200, each raised to MinimumSize if smaller.
int fitSide(int requested, int imageSide) {
    const int available = imageSide - 10;
    const int side = requested == 0 || requested > available ? available : requested;
    return std::max(MinimumSize, side);
}

QRect centred(QSize size, const QRect &image) {
    return QRect(image.x() + (image.width() - size.width()) / 2,
                 image.y() + (image.height() - size.height()) / 2, size.width(), size.height());
}

} // namespace

QRect placeFrame(int cropWidth, int cropHeight, const QRect &image) {
    return centred(QSize(fitSide(cropWidth, image.width()), fitSide(cropHeight, image.height())),
                   image);
}

QRect freeFrame(const QRect &image) {
    return placeFrame(0, 0, image);
}

QSize automaticCropSize(QSize picture, QSize image) {
    // No picture yet (the camera has not delivered): the crop follows the image.
    const double q = image.isEmpty() || picture.isEmpty()
                         ? 0
                         : std::max(double(picture.width()) / image.width(),
                                    double(picture.height()) / image.height());
    if (q == 0)
        return {image.width() - 160, image.height() - 120};
    const int d = int(picture.width() / q);
    const int e = int(picture.height() / q);
    // Picture 1600x1200 in an image of 800x500 has q 2.4 and is shown as 666x500, giving a crop of
    // 506x420. A side too short for its margin keeps its full length.
    return {d > 160 ? d - 160 : d, e > 80 ? e - 80 : e};
}

QRect sourceRect(QSize picture, const QRect &image, const QRect &frame) {
    if (image.isEmpty() || picture.isEmpty())
        return {};
    const double sx = double(picture.width()) / image.width();
    const double sy = double(picture.height()) / image.height();
    const double q = std::max(sx, sy);
    double offX = 0;
    double offY = 0;
    // A picture wider in shape than the image leaves bars above and below, otherwise at the sides.
    // For 1600x800 in 800x600, q is 2 and offY 100, so a frame at y 150 starts at picture row 100.
    if (sx > sy)
        offY = std::floor((image.height() - picture.height() / q) / 2);
    else
        offX = std::floor((image.width() - picture.width() / q) / 2);
    return QRect(int(std::floor((frame.x() - image.x() - offX) * q)),
                 int(std::floor((frame.y() - image.y() - offY) * q)),
                 int(std::floor(frame.width() * q)), int(std::floor(frame.height() * q)));
}

QSize zoomed(QSize image, double factor) {
    const auto side = [factor](int length) {
        // Each side is limited separately, so the proportions can change once one side reaches a
        // limit.
        return std::clamp(int(length * factor), MinimumSize, MaximumImageSize);
    };
    return {side(image.width()), side(image.height())};
}

QRect resized(const QRect &frame, int step, const QRect &image) {
    // The inner max keeps the upper bound from falling below the lower one, for which std::clamp
    // is undefined.
    const int width =
        std::clamp(frame.width() + step, MinimumSize, std::max(MinimumSize, image.width()));
    const int height =
        std::clamp(frame.height() + step, MinimumSize, std::max(MinimumSize, image.height()));
    return QRect(frame.topLeft(), QSize(width, height));
}

QRect moved(const QRect &frame, Direction direction, const QRect &image) {
    const int x = frame.x() - image.x();
    const int y = frame.y() - image.y();
    switch (direction) {
    case Direction::Left:
        // The strict test keeps a gap to the edge: from 11 the frame moves to 1, at 10 it stays.
        return x > 10 ? frame.translated(-10, 0) : frame;
    case Direction::Up:
        return y > 10 ? frame.translated(0, -10) : frame;
    case Direction::Right:
        return x + frame.width() < image.width() - 10 ? frame.translated(10, 0) : frame;
    case Direction::Down:
        return y + frame.height() < image.height() - 10 ? frame.translated(0, 10) : frame;
    }
    return frame;
}

QString settingText(const platform::CaptureSetting &setting) {
    // preferredSetting compares this exact text, so a changed format would leave its list without
    // matches.
    return QStringLiteral("%1 x %2 x %3")
        .arg(setting.width)
        .arg(setting.height)
        .arg(QString::number(setting.frameRate));
}

int preferredSetting(const QList<platform::CaptureSetting> &settings) {
    if (settings.isEmpty())
        return -1;
    const char *const preferred[] = {"800 x 600 x 30", "800 x 600 x 20", "640 x 480 x 30",
                                     "640 x 480 x 20"};
    // The wanted texts form the outer loop, so their order decides, not the order of the settings.
    // Without a match the first setting is taken.
    for (const char *wanted : preferred)
        for (int i = 0; i < settings.size(); ++i)
            if (settingText(settings.at(i)) == QLatin1String(wanted))
                return i;
    return 0;
}

} // namespace crop
