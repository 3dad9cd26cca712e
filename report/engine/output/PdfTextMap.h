#pragma once
// The PDF writer builds each embedded font's text map by taking, for every glyph, the lowest
// code point that the font maps to it. CJK fonts map the radical code points (U+2E80-U+2FDF) to
// the same glyphs as the ideographs, so copied or searched text came out as radicals ("第1⻚"
// instead of "第1页"). This puts the ideographs back, in place, without moving a byte.

#include <QByteArray>
#include <QString>

namespace report::output {

QByteArray repairPdfTextMaps(QByteArray pdf);

// The same for a PDF the printer wrote into a file; false when it could not be rewritten.
bool repairPdfFileTextMaps(const QString &fileName);

} // namespace report::output
