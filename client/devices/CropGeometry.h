#pragma once
// The geometry of the camera frame: where the crop frame sits on the picture, how it moves and
// grows, which part of the picture a crop takes, and which camera setting is preferred.
// Rectangles are in the picture area's display units; the picture is shown fitted into the
// image rectangle, keeping its proportions, centred.

#include "platform/media/FrameSource.h"

#include <QRect>
#include <QSize>
#include <QString>

namespace crop {

// Neither the crop frame nor the zoomed picture gets smaller than this.
constexpr int MinimumSize = 16;
// Nor does zooming make the picture larger than this.
constexpr int MaximumImageSize = 16000;

// The crop frame of the requested size centred on the image; a size of 0, or one larger than
// the image less 10, becomes the image size less 10.
QRect placeFrame(int cropWidth, int cropHeight, const QRect &image);
// The free crop frame: the image size less 10, centred.
QRect freeFrame(const QRect &image);
// The crop size of a face capture: the fitted picture less 160 across and 80 down.
QSize automaticCropSize(QSize picture, QSize image);
// The rectangle of picture pixels under the crop frame.
QRect sourceRect(QSize picture, const QRect &image, const QRect &frame);

// The image size after one zoom step.
QSize zoomed(QSize image, double factor);
// The crop frame after growing (positive) or shrinking by `step` in both directions.
QRect resized(const QRect &frame, int step, const QRect &image);
// The crop frame after one step of 10 towards a side; it stops 10 from the image's edges.
enum class Direction { Left, Right, Up, Down };
QRect moved(const QRect &frame, Direction direction, const QRect &image);

// The camera setting chosen at first: 800 x 600 at 30, 800 x 600 at 20, 640 x 480 at 30,
// 640 x 480 at 20, in this order of preference wherever they stand, else the first; -1 for none.
int preferredSetting(const QList<platform::CaptureSetting> &settings);
// "800 x 600 x 30": the frame rate in its shortest form.
QString settingText(const platform::CaptureSetting &setting);

} // namespace crop
