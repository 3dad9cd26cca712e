#pragma once
// What the one-person forms share: the table look (single black lines, padding 4), the photo
// stored as Base64 text of a JPEG file and its decoding scale, and the start and end of a form
// that either begins a document or follows a page break in one.

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class QJsonArray;

class TReportTable;
class TRVE_Frame;
struct ReportTableLook;

namespace FormKit {

// White background, every visible border a single black line, cell padding 4.
ReportTableLook formLook();

// The divisor a photo of `width` pixels is decoded at: 1 under 100, 2 from 100, 4 from 300 and
// 8 from 600.
int photoScale(int width);
// The decoded size: each side divided by the scale, rounded up.
QSize scaledPhotoSize(QSize size);

// The photo of a stored text: none for "0"; a null image for a text that is no Base64 of a
// picture, an empty one included. `scaled` decodes it by the photo scale, otherwise at full size.
std::optional<QImage> decodePhoto(const QString &storedText, bool scaled);

inline const QString kNoPhotoText = QStringLiteral("照片获取失败");

// Puts the photo of `field` in the first of `rows` into a cell, as a picture named `name` shown
// at `shown` (at its decoded size when that is empty), or "照片获取失败" when it cannot be
// decoded; nothing without a row or for the text "0".
void photoCell(TReportTable &table, int row, int col, const QJsonArray *rows, const QString &field,
               bool scaled, QSize shown, const QString &name);

// A caption (centred) and a value (left) of a form cell, in the plain text style.
void caption(TReportTable &table, int row, int col, const QString &text);
void value(TReportTable &table, int row, int col, const QString &text);

// The single-spaced form of a paragraph style: "Left", "CenterStyle" and "RightStyle" (150 %)
// become "Left_100", "Center_100" and "Right_100"; the others stay.
int singleSpaced(int paraStyle);

// The read-only report layout with the editor writable while the form is drawn.
void openEditor(TRVE_Frame &frame);
// Ends a form: the caret at the start when asked, the document locked.
void endForm(TRVE_Frame &frame, bool moveToTop);

} // namespace FormKit
