/*
 * Turns the preview's zoom entry into a checked choice and works out its labels and window size,
 * from the arguments alone.
 */
#include "PreviewRules.h"

#include <QRegularExpression>

namespace report::output {

ZoomChoice parseZoomText(const QString &text) {
    QString value = text.trimmed();
    if (value == QLatin1String("Page width"))
        return {ZoomChoice::PageWidth, 0};
    if (value == QLatin1String("Full page"))
        return {ZoomChoice::FullPage, 0};
    if (value.endsWith(u'%'))
        value.chop(1);
    // At most nine digits, so toInt() cannot overflow. Text that does not match, such as "12.5%",
    // counts as 0 and falls below the lower limit of 10.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    const int number = whole.match(value).hasMatch() ? value.toInt() : 0;
    if (number < 10 || number > 500)
        return {ZoomChoice::Invalid, number};
    return {ZoomChoice::Percent, number};
}

QString zoomText(int percent) {
    return QString::number(percent) + u'%';
}

QString previewPageLabel(int page, int pageCount) {
    return QStringLiteral("%1 of %2").arg(page).arg(pageCount);
}

int previewWindowWidth(int orientation, int screenWidth) {
    if (orientation == 0)
        return 830;
    return screenWidth <= 1200 ? 1000 : 1200;
}

// A screen of exactly 820 pixels still gets the design height, 666.
int previewWindowHeight(int screenHeight) {
    return screenHeight > 820 ? 820 : kPreviewDesignHeight;
}

} // namespace report::output
