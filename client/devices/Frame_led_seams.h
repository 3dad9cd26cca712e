#pragma once
// What the LED frame measures with and what drives its scrolling, replaceable so that page
// layout and the scroll cycle can be tested exactly.

#include <QFont>
#include <QString>

#include <functional>

class QTimer;

// Text measurement of the page font, as the display program measures on its canvas.
class TLedTextMeasurer {
public:
    virtual ~TLedTextMeasurer() = default;
    virtual qreal TextWidth(const QString &fontName, int size, const QString &text) const = 0;
    virtual qreal TextHeight(const QString &fontName, int size, const QString &text) const = 0;
};

// Measures with the installed font that stands for the named one (LedFont).
class TQtLedTextMeasurer final : public TLedTextMeasurer {
public:
    qreal TextWidth(const QString &fontName, int size, const QString &text) const override;
    qreal TextHeight(const QString &fontName, int size, const QString &text) const override;
};

// The page names Windows fonts and keeps them; drawing and measuring use an installed CJK face
// in their place. `size` is in pixels.
QFont LedFont(const QString &fontName, int size);

// The scroll timer: interval and switch, and the tick it calls.
class TLedTimer {
public:
    virtual ~TLedTimer() = default;
    virtual void SetInterval(int milliseconds) = 0;
    virtual int Interval() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    std::function<void()> OnTimer;
};

class TQtLedTimer final : public TLedTimer {
public:
    TQtLedTimer();
    ~TQtLedTimer() override;
    void SetInterval(int milliseconds) override;
    int Interval() const override;
    void SetEnabled(bool enabled) override;
    bool Enabled() const override;

private:
    QTimer *Timer;
};
