#pragma once
// The print preview window's rules that need no window: the zoom text, its size by orientation
// and screen, and the page label.

#include <QString>

namespace report::output {

struct ZoomChoice {
    enum Kind { PageWidth, FullPage, Percent, Invalid };
    Kind kind = Invalid;
    int percent = 0;
};

// "Page width" and "Full page" (exactly, after trimming) choose a mode; otherwise a whole number
// of 10 to 500, with or without a trailing "%".
ZoomChoice parseZoomText(const QString &text);

QString zoomText(int percent);                     // "120%"
QString previewPageLabel(int page, int pageCount); // "3 of 12"

constexpr int kPreviewDesignWidth = 814;
constexpr int kPreviewDesignHeight = 666;

// Width when the window is shown: 830 for portrait; landscape 1000 up to a 1200-pixel screen,
// 1200 beyond.
int previewWindowWidth(int orientation, int screenWidth);
// Height at creation: 820 on screens higher than 820 pixels, else the design height.
int previewWindowHeight(int screenHeight);

} // namespace report::output
