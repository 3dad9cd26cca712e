// The one-person form kit.
#include "FormKit.h"

#include "ReportEditor.h"
#include "ReportTable.h"
#include "Rveframe.h"

#include <QBuffer>
#include <QImageReader>
#include <QTextBlock>
#include <QTextCursor>

namespace FormKit {

ReportTableLook formLook() {
    ReportTableLook look;
    look.outerWidth = 1;
    look.outerColor = Qt::black;
    look.outerStyle = QTextFrameFormat::BorderStyle_Solid;
    look.cellBorderColor = Qt::black;
    look.cellStyle = QTextFrameFormat::BorderStyle_Solid;
    look.cellPadding = 4;
    return look;
}

int photoScale(int width) {
    if (width < 100)
        return 1;
    if (width < 300)
        return 2;
    if (width < 600)
        return 4;
    return 8;
}

QSize scaledPhotoSize(QSize size) {
    const int scale = photoScale(size.width());
    return {(size.width() + scale - 1) / scale, (size.height() + scale - 1) / scale};
}

std::optional<QImage> decodePhoto(const QString &storedText, bool scaled) {
    const QString text = storedText.trimmed();
    if (text == QStringLiteral("0"))
        return std::nullopt;
    QByteArray base64 = text.toLatin1();
    base64.replace('\r', QByteArray()).replace('\n', QByteArray()).replace(' ', QByteArray());
    const auto decoded =
        QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return QImage();
    QBuffer buffer;
    buffer.setData(*decoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "JPEG");
    if (scaled && reader.size().isValid())
        reader.setScaledSize(scaledPhotoSize(reader.size()));
    return reader.read(); // null when the bytes are no JPEG picture
}

void photoCell(TReportTable &table, int row, int col, const QJsonArray *rows, const QString &field,
               bool scaled, QSize shown, const QString &name) {
    if (!rows || rows->isEmpty())
        return;
    const std::optional<QImage> photo = decodePhoto(TRVE_Frame::GetRowText(rows, 0, field), scaled);
    if (!photo)
        return;
    if (photo->isNull())
        return caption(table, row, col, kNoPhotoText);
    // Centred with single line spacing ("Center_100"): the spaced paragraph styles of the text
    // cells would make the photo's line half again as tall as the photo and push the form's last
    // lines onto a second page.
    constexpr int kCentredSingleSpaced = 4;
    table.addPicture(row, col, *photo, shown.isEmpty() ? photo->size() : shown,
                     kCentredSingleSpaced, name);
}

void caption(TReportTable &table, int row, int col, const QString &text) {
    table.addText(row, col, text, 0, 1, 1);
}

void value(TReportTable &table, int row, int col, const QString &text) {
    table.addText(row, col, text, 0, 0, 0);
}

int singleSpaced(int paraStyle) {
    return paraStyle >= 0 && paraStyle <= 2 ? paraStyle + 3 : paraStyle;
}

void openEditor(TRVE_Frame &frame) {
    frame.HideEditTools();
    frame.rve->setReadOnly(false);
}

void endForm(TRVE_Frame &frame, bool moveToTop) {
    // The last line's end leaves an empty paragraph, which would print as an empty page.
    QTextCursor last(frame.rve->document());
    last.movePosition(QTextCursor::End);
    if (last.block().text().isEmpty() && last.block().previous().isValid())
        last.deletePreviousChar();
    frame.rve->document()->setModified(true);
    if (moveToTop)
        frame.MoveToTop();
    frame.LockDocument();
}

} // namespace FormKit
