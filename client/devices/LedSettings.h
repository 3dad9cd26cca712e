#pragma once
// The settings file that the LED display program and the LED frame share: screen size, page
// file, line spacing and scrolling. It lives in the template folder as "LedshowSetting.ini"
// (section "frmSetting") or, from the other display program, "OmegaSBToShowSet.ini" (section
// "ShowSetting"), and is 8-bit text in code page 936 with CR LF line ends.

#include <QString>

struct TLedSettings {
    int ledw = 400;
    int ledh = 200;
    QString TxtFileName = QStringLiteral("showtxt.txt");
    int timer = 100;
    int movespeed = 5;
    int GDFontColor = 255;
    int GDFontSize = 10;
    QString GDFontName = QStringLiteral("Times New Roman");
    int GDFontBold = 0;
    int LineHeight = 4;
    int SpaceHeight = 4;
    int EmptyFirst = 0;
    int AutoCenter = 1;
};

// Which file and section hold the settings; `Exists` false when neither file is there, and then
// the first file and section are the ones a save creates.
struct TLedSettingsPlace {
    QString File;
    QString Section;
    bool Exists = false;
};

inline constexpr char kLedSettingsFile[] = "LedshowSetting.ini";
inline constexpr char kLedSettingsSection[] = "frmSetting";
inline constexpr char kLedOtherSettingsFile[] = "OmegaSBToShowSet.ini";
inline constexpr char kLedOtherSettingsSection[] = "ShowSetting";

TLedSettingsPlace ChooseLedSettingsFile(const QString &templateFolder);

// Every key with its default; a file that cannot be read gives the defaults.
TLedSettings ReadLedSettings(const QString &file, const QString &section);

// Writes the keys the display program takes from us, in its order; the four "GD" font keys are
// the display program's own and are never written. False with `error` set when the file cannot
// be written.
bool SaveLedSettings(const QString &file, const QString &section, const TLedSettings &settings,
                     QString *error = nullptr);

// A file of `folder` by name whatever the case of the name on disk (the deployment's files come
// from Windows); the exact path when there is no such file.
QString LedFolderFile(const QString &folder, const QString &name);
