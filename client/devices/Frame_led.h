#pragma once
// TfrmLED: the frame that feeds the venue's LED big screen. It writes the page file that the LED
// display program on this machine shows, laid out to fit the screen's pixel size; draws that page
// on its preview as the display program would, scrolling the rows that do not fit; and reads and
// writes the settings file it shares with the display program.
//
// The page file, the preview picture and a relative page-file name from the settings all live in
// the LED folder: the folder of the page file that the settings name (the template folder below
// the start folder unless the settings give an absolute path).

#include "Frame_led_seams.h"
#include "LedMarkup.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class QSaveFile;

// One text line drawn by the last preview.
struct WriteTxtStru {
    QString FontName;
    int Colour = 0; // colour number as read, before the colour table
    int FontSize = 0;
    int Left = 0;
    bool LeftAligned = false;
    bool RightAligned = false;
    QString Text;
};

// The fonts of the settings file; read and kept, not used.
struct TLedIniFont {
    QString Name = QStringLiteral("Arial");
    int Colour = 255;
    int Size = 0;
    int Bold = 0;
};

// The preview's image: the screen-sized bitmap, fitted into the frame.
class TLedImage final : public QWidget {
    Q_OBJECT
public:
    explicit TLedImage(const QImage *bitmap, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage *Bitmap;
};

class TfrmLED : public QWidget {
    Q_OBJECT
public:
    // `startFolder` empty: the current folder. Null seams: the installed fonts and a Qt timer.
    explicit TfrmLED(QWidget *owner = nullptr, const QString &startFolder = {},
                     std::unique_ptr<TLedTextMeasurer> measurer = {},
                     std::unique_ptr<TLedTimer> timer = {});
    ~TfrmLED() override;

    TLedImage *imgLED = nullptr;
    TLedTimer *Timer_Scroll = nullptr;

    // Settings.
    void LoadSettings();
    void ReadSettings(const QString &settingsFile, const QString &section);
    bool SaveSettings();
    QString GetTextFileName() const;
    QString SetTextFileName(const QString &path);
    void SetLEDSize(int width, int height);
    void SetFontStyle(const QString &fontName, int titleSize, int titleColour, int contentSize,
                      int contentColour);
    void SetFontSizes(const QString &fontName, int titleSize, int contentSize);

    // Pages.
    void WritePage(const QString &mainTitle, const QString &mainTitle2, const QString &title,
                   const QString &subTitle, const QString &columnTitle, const QString &templateName,
                   int rowsToFit, const QStringList *rows);
    void LoadTemplate(const QString &templatePath);

    // Preview.
    void DrawSettingsPage();
    void RefreshPreview();
    void RenderTextFile(const QString &path);
    const QImage &Bitmap() const { return Preview; }
    // Preview colour of a colour number (0x00BBGGRR numbers of the page file).
    static QRgb PreviewColour(int colour);

    // Page style and screen.
    QString FontName = QStringLiteral("新宋体");
    int TitleSize = 20;
    int ContentSize = 14;
    int TitleColour = 255;
    int ContentColour = 65535;
    int ScreenWidth = 0;
    int ScreenHeight = 0;

    // Files.
    QString StartFolder;
    QString TextFileName; // as the settings give it; GetTextFileName() resolves it
    QString TemplateFolder;
    QString SettingsFile;
    QString SettingsSection;

    // Settings values.
    int MoveSpeed = 50;
    int TimerSetting = 100;
    int LineHeight = 4;
    int SpaceHeight = 4;
    int EmptyFirst = 1;
    int AutoCenter = 0;
    TLedIniFont IniFont;
    // No Windows here, so the Windows 10 font swap never applies.
    bool IsWindows10 = false;

    // The last template.
    bool TemplateLoaded = false;
    LedPageTemplate Template;

    // The page file being written; set only inside WritePage.
    QSaveFile *PageStream = nullptr;

    // The last rendered page.
    int DefaultColour = 255;
    QString DefaultFontName = QStringLiteral("宋体");
    int DefaultFontSize = 10;
    QList<WriteTxtStru> DrawnLines;
    bool HasMovingPart = false;
    int MoveStartLine = 0;  // N of the move line
    int MoveStartIndex = 0; // first drawn line at or after line N
    int MoveTop = 0;
    int ScrollIndex = 0;
    int ScrollCountdown = 0;
    bool ScrollAtEnd = false;

public Q_SLOTS:
    void Timer_ScrollTimer();
    void imgLEDResize() {}

private:
    struct HeaderLine;
    struct PageTitles;
    QList<HeaderLine> HeaderLines(const PageTitles &titles, const QString &columnTitle) const;
    void FitTitleSize(const QString &mainTitle);
    void FitContentSize(int templateChars);
    QString LayOutRow(const QString &row) const;
    bool WritePageFile(const QStringList &lines);
    QString PageFontFamily() const;
    qreal Width(const QString &font, int size, const QString &text) const;
    qreal Height(const QString &font, int size, const QString &text) const;
    qreal HalfWidthUnit(int size) const;
    void SetScreenSize(int width, int height);
    void ClearPreview();
    void DrawText(const QString &font, int size, int colour, const QRectF &rect,
                  Qt::Alignment alignment, const QString &text);
    void DrawScrollRegion();
    QString PreviewPicturePath(const QString &pagePath) const;

    std::unique_ptr<TLedTextMeasurer> Measurer;
    std::unique_ptr<TLedTimer> ScrollTimer;
    QImage Preview;
};
