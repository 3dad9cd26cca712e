/*
 * Works out where the report window goes and remembers it.
 */
#include "ReportLibrarySettings.h"

QRect ReportLibrarySettings::autoCentreRect(const QSize &screen) {
    constexpr int kWidth = 800;
    if (screen.width() <= kWidth)
        return {0, 0, screen.width(), screen.height()};
    // A 1920 by 1080 screen gives left 560, top 0, width 800, height 1080.
    return {(screen.width() - kWidth) / 2, 0, kWidth, screen.height()};
}

QRect ReportLibrarySettings::placementFor(const QSize &screen) {
    // Overwrites the stored rectangle, so later calls to showForm() reuse it.
    if (autoCentre)
        windowRect = autoCentreRect(screen);
    return windowRect;
}

void ReportLibrarySettings::setPosition(int left, int top, int width, int height) {
    windowRect = QRect(left, top, width, height);
    autoCentre = false;
}
