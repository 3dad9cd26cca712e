#pragma once
// The report style sheet names Windows fonts; this maps them once onto the fonts installed
// here, so that print, preview and PDF pick the same CJK faces and embed them.

#include <QString>

namespace report::output {

void installReportFontSubstitutes();

// The font of the page decorations: "新宋体" for Chinese reports, "Arial" otherwise.
QString pageFontFamily(int language);

} // namespace report::output
