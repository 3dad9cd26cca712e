/*
 * Gives the LED frame its fonts, text sizes and scroll ticks through Qt. Measuring and drawing
 * both take their font from LedFont, so the layout is computed with the same face and pixel size
 * that the preview paints.
 */
#include "Frame_led_seams.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTimer>

namespace {

QStringList ledFamilies(const QString &name) {
    const QString mono = QStringLiteral("Noto Sans Mono CJK SC");
    const QString serif = QStringLiteral("Noto Serif CJK SC");
    const QString sans = QStringLiteral("Noto Sans CJK SC");
    // The Song faces set Latin letters and blanks at half the width of a Chinese character, which
    // the columns of a page rely on; the monospaced CJK face keeps that.
    static const QStringList songNames = {QStringLiteral("宋体"), QStringLiteral("新宋体"),
                                          QStringLiteral("SimSun"), QStringLiteral("NSimSun")};
    // Case is ignored, so "simsun" matches too. Any other name is tried first under its own name,
    // with the CJK faces as fallbacks.
    if (songNames.contains(name, Qt::CaseInsensitive))
        return {mono, serif, sans};
    return {name, sans, serif};
}

} // namespace

QFont LedFont(const QString &fontName, int size) {
    QFont font;
    font.setFamilies(ledFamilies(fontName));
    // Qt accepts only pixel sizes above zero, so 0 or less becomes 1.
    font.setPixelSize(qMax(1, size));
    return font;
}

qreal TQtLedTextMeasurer::TextWidth(const QString &fontName, int size, const QString &text) const {
    return QFontMetricsF(LedFont(fontName, size)).horizontalAdvance(text);
}

// The height belongs to the font, not the text, so a blank line measures as high as a full one.
qreal TQtLedTextMeasurer::TextHeight(const QString &fontName, int size, const QString &) const {
    return QFontMetricsF(LedFont(fontName, size)).height();
}

TQtLedTimer::TQtLedTimer() : Timer(new QTimer) {
    // The lambda captures this without a context object; deleting Timer in the destructor is what
    // ends the connection. OnTimer is checked because calling an empty std::function throws.
    QObject::connect(Timer, &QTimer::timeout, [this] {
        if (OnTimer)
            OnTimer();
    });
}

TQtLedTimer::~TQtLedTimer() {
    delete Timer;
}

void TQtLedTimer::SetInterval(int milliseconds) {
    Timer->setInterval(milliseconds);
}

int TQtLedTimer::Interval() const {
    return Timer->interval();
}

void TQtLedTimer::SetEnabled(bool enabled) {
    if (enabled)
        Timer->start();
    else
        Timer->stop();
}

bool TQtLedTimer::Enabled() const {
    return Timer->isActive();
}
