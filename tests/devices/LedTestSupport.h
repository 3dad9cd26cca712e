#pragma once
// The LED frame under test: a fake measurer (a half-width unit is half the size in pixels, a
// line is as high as its size), a timer ticked by hand, and a start folder of its own whose
// template folder holds the templates the program ships.

#include "Frame_led.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace ledtest {

// Widths count code-page bytes: a Chinese character is as wide as its size, a blank half of it.
class FakeMeasurer final : public TLedTextMeasurer {
public:
    qreal TextWidth(const QString &fontName, int size, const QString &text) const override;
    qreal TextHeight(const QString &fontName, int size, const QString &text) const override;
};

class FakeTimer final : public TLedTimer {
public:
    void SetInterval(int milliseconds) override { Milliseconds = milliseconds; }
    int Interval() const override { return Milliseconds; }
    void SetEnabled(bool enabled) override { On = enabled; }
    bool Enabled() const override { return On; }
    // One timeout, as the running timer would deliver it.
    void Tick() {
        if (On && OnTimer)
            OnTimer();
    }

    int Milliseconds = 0;
    bool On = false;
};

QString DataPath(const QString &name); // below tests/data/devices/led
QByteArray ReadBytes(const QString &path);
// A file's lines decoded from code page 936; each line must end in CR LF.
QStringList GbkLines(const QByteArray &bytes);

class LedBench {
public:
    // The shipped templates (client/devices/templet) are copied into the template folder.
    explicit LedBench(bool withTemplates = true);

    QString Start() const { return Dir.path(); }
    QString Templet() const { return Dir.filePath(QStringLiteral("templet")); }
    void WriteFile(const QString &path, const QByteArray &bytes) const;
    // The frame loaded from a settings file of the given screen size in the template folder.
    void UseScreen(int width, int height, int lineHeight = 4, int spaceHeight = 4);
    QStringList PageLines() const { return GbkLines(ReadBytes(Led->GetTextFileName())); }

    QTemporaryDir Dir;
    FakeTimer *Timer = nullptr;
    std::unique_ptr<TfrmLED> Led;
};

} // namespace ledtest
