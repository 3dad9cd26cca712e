/*
 * Sets up the LED frame, owns its screen-sized preview bitmap and moves the settings between the
 * fields and the settings file. The constructor takes a measurer and a timer or creates the Qt
 * ones, then gives the bitmap its first size. Size changes go through SetScreenSize, which
 * replaces the bitmap that imgLED reads through a pointer, so the widget shows whatever was drawn
 * last. SetTextFileName and SetLEDSize save the settings at once, while the font setters change
 * only the fields.
 */
#include "Frame_led.h"

#include "LedSettings.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The frame's design size; the preview starts at the image's size.
constexpr int kDesignWidth = 410;
constexpr int kDesignHeight = 251;

} // namespace

// Only the pointer is kept. The frame assigns new images to the same object, so the next paint
// picks up a new screen size without being told.
TLedImage::TLedImage(const QImage *bitmap, QWidget *parent) : QWidget(parent), Bitmap(bitmap) {
    setObjectName(QStringLiteral("imgLED"));
}

void TLedImage::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (Bitmap->isNull())
        return;
    // The bitmap is scaled as a whole and centred: 410x251 in a widget of 820x600 becomes 820x502,
    // with 49 black pixels above and below.
    const QSize fitted = Bitmap->size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                       fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, *Bitmap);
}

TfrmLED::TfrmLED(QWidget *owner, const QString &startFolder,
                 std::unique_ptr<TLedTextMeasurer> measurer, std::unique_ptr<TLedTimer> timer)
    : QWidget(owner), Measurer(std::move(measurer)), ScrollTimer(std::move(timer)) {
    setObjectName(QStringLiteral("frmLED"));
    resize(kDesignWidth, kDesignHeight);
    if (!Measurer)
        Measurer = std::make_unique<TQtLedTextMeasurer>();
    if (!ScrollTimer)
        ScrollTimer = std::make_unique<TQtLedTimer>();
    // A plain view of the timer; ScrollTimer owns it.
    Timer_Scroll = ScrollTimer.get();
    Timer_Scroll->SetInterval(100);
    Timer_Scroll->SetEnabled(false);
    Timer_Scroll->OnTimer = [this] { Timer_ScrollTimer(); };

    imgLED = new TLedImage(&Preview, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imgLED);

    StartFolder = startFolder.isEmpty() ? QDir::currentPath() : startFolder;
    TextFileName = QDir(StartFolder).filePath(QStringLiteral("ledshow.txt"));
    TemplateFolder = LedFolderFile(StartFolder, QStringLiteral("templet"));
    // Has to follow the creation of imgLED, because ClearPreview calls update() on it.
    SetScreenSize(kDesignWidth, kDesignHeight);
}

// Stops the ticks before the bitmap and the measurer that a tick draws with are destroyed.
TfrmLED::~TfrmLED() {
    Timer_Scroll->SetEnabled(false);
}

// File and section are remembered even when the file does not exist yet, so a later SaveSettings
// writes to the same place. In that case the fields keep their current values.
void TfrmLED::LoadSettings() {
    const TLedSettingsPlace place = ChooseLedSettingsFile(TemplateFolder);
    SettingsFile = place.File;
    SettingsSection = place.Section;
    if (place.Exists)
        ReadSettings(SettingsFile, SettingsSection);
}

void TfrmLED::ReadSettings(const QString &settingsFile, const QString &section) {
    const TLedSettings s = ReadLedSettings(settingsFile, section);
    TextFileName = s.TxtFileName;
    TimerSetting = s.timer;
    MoveSpeed = s.movespeed;
    // Positional: the order must match the fields of TLedIniFont. These values do not touch
    // FontName, TitleSize or ContentSize, so loading settings leaves the page style alone.
    IniFont = {s.GDFontName, s.GDFontColor, s.GDFontSize, s.GDFontBold};
    LineHeight = s.LineHeight;
    SpaceHeight = s.SpaceHeight;
    EmptyFirst = s.EmptyFirst;
    AutoCenter = s.AutoCenter;
    SetScreenSize(s.ledw, s.ledh);
}

bool TfrmLED::SaveSettings() {
    // Saving without an earlier LoadSettings picks the place here, by the same rule.
    if (SettingsFile.isEmpty()) {
        const TLedSettingsPlace place = ChooseLedSettingsFile(TemplateFolder);
        SettingsFile = place.File;
        SettingsSection = place.Section;
    }
    TLedSettings s;
    s.ledw = ScreenWidth;
    s.ledh = ScreenHeight;
    s.TxtFileName = TextFileName;
    s.timer = TimerSetting;
    s.LineHeight = LineHeight;
    s.SpaceHeight = SpaceHeight;
    s.AutoCenter = AutoCenter;
    s.movespeed = MoveSpeed;
    s.EmptyFirst = EmptyFirst;
    QString error;
    if (SaveLedSettings(SettingsFile, SettingsSection, s, &error))
        return true;
    platform::Dialogs::instance().warning(QStringLiteral("大屏设置保存失败：%1\n%2")
                                              .arg(QDir::toNativeSeparators(SettingsFile), error));
    return false;
}

// An absolute name is used as it is; a relative one such as "show.txt" is looked up in
// TemplateFolder, not in the current folder.
QString TfrmLED::GetTextFileName() const {
    if (QFileInfo(TextFileName).isAbsolute())
        return QDir::cleanPath(TextFileName);
    return QDir::cleanPath(QDir(TemplateFolder).filePath(TextFileName));
}

// Returns an empty string and changes nothing when the path is not an existing file. If saving
// fails, SaveSettings shows the warning, and the new path still applies to this frame.
QString TfrmLED::SetTextFileName(const QString &path) {
    if (!QFileInfo(path).isFile())
        return {};
    TextFileName = path;
    SaveSettings();
    return path;
}

void TfrmLED::SetLEDSize(int width, int height) {
    SetScreenSize(width, height);
    // Drawn after the resize, since SetScreenSize replaces the bitmap and leaves it black.
    DrawSettingsPage();
    SaveSettings();
}

void TfrmLED::SetFontStyle(const QString &fontName, int titleSize, int titleColour, int contentSize,
                           int contentColour) {
    // An empty name falls back to the default face here, whereas SetFontSizes keeps the current
    // one.
    FontName = fontName.isEmpty() ? QStringLiteral("新宋体") : fontName;
    TitleSize = titleSize;
    TitleColour = titleColour;
    ContentSize = contentSize;
    ContentColour = contentColour;
}

void TfrmLED::SetFontSizes(const QString &fontName, int titleSize, int contentSize) {
    if (!fontName.isEmpty())
        FontName = fontName;
    TitleSize = titleSize;
    ContentSize = contentSize;
}

void TfrmLED::SetScreenSize(int width, int height) {
    // A size below one pixel would leave no bitmap to draw on.
    ScreenWidth = qMax(1, width);
    ScreenHeight = qMax(1, height);
    // The new bitmap's pixels are undefined until ClearPreview fills them, and whatever was drawn
    // before is gone.
    Preview = QImage(ScreenWidth, ScreenHeight, QImage::Format_ARGB32);
    ClearPreview();
}

void TfrmLED::ClearPreview() {
    Preview.fill(QColor::fromRgba(0xFF000000));
    imgLED->update();
}

qreal TfrmLED::Width(const QString &font, int size, const QString &text) const {
    return Measurer->TextWidth(font, size, text);
}

qreal TfrmLED::Height(const QString &font, int size, const QString &text) const {
    return Measurer->TextHeight(font, size, text);
}
