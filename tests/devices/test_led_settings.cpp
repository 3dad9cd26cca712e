// The settings file shared with the LED display program: which file, defaults, save order and
// encoding.
#include "LedTestSupport.h"
#include "platform/Dialogs.h"
#include "shared/GbkCodec.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace ledtest;

namespace {

QString InTemplet(const LedBench &bench, const char *name) {
    return QDir(bench.Templet()).filePath(QString::fromLatin1(name));
}

} // namespace

// With no file the values stay at 410 x 251 and speed 50; these are not the defaults for missing
// keys, which apply once a file exists.
TEST(LedSettings, NoSettingsFileKeepsTheFramesValuesAndSavesInOrderInGbk) {
    LedBench bench;
    TfrmLED &led = *bench.Led;
    led.LoadSettings();
    EXPECT_EQ(led.GetTextFileName(), QDir(bench.Start()).filePath(QStringLiteral("ledshow.txt")));
    // The path is set although the file does not exist yet, so the save below has a target.
    EXPECT_EQ(led.SettingsFile, InTemplet(bench, "LedshowSetting.ini"));
    EXPECT_EQ(led.SettingsSection, QStringLiteral("frmSetting"));
    EXPECT_EQ(QSize(led.ScreenWidth, led.ScreenHeight), QSize(410, 251));
    EXPECT_EQ(led.MoveSpeed, 50);
    EXPECT_EQ(led.EmptyFirst, 1);
    EXPECT_EQ(led.AutoCenter, 0);

    // Set directly, because SetTextFileName refuses a file that does not exist. The Chinese name
    // makes the byte comparison cover the encoding too.
    led.TextFileName = QStringLiteral("大屏文件.txt");
    // Setting the size also saves the settings and resizes the bitmap, which the next two checks
    // rely on.
    led.SetLEDSize(384, 256);
    EXPECT_EQ(ReadBytes(led.SettingsFile), ReadBytes(DataPath("settings_saved.ini")));
    EXPECT_EQ(led.Bitmap().size(), QSize(384, 256));
}

// Each file holds just a section header, so every value checked comes from a key's default.
TEST(LedSettings, KeysReadWithTheirDefaultsFromTheFileThatExists) {
    const struct {
        const char *file;
        QByteArray content;
        // The section name depends on which file was found.
        const char *section;
    } cases[] = {
        {"LedshowSetting.ini", "[frmSetting]\r\n", "frmSetting"},
        {"OmegaSBToShowSet.ini", "[ShowSetting]\r\n", "ShowSetting"},
        {"ledshowsetting.INI", "[FRMSETTING]\r\n", "frmSetting"}, // names from Windows
    };
    for (const auto &c : cases) {
        // A new bench for each case keeps values loaded earlier from passing for defaults.
        LedBench bench;
        bench.WriteFile(InTemplet(bench, c.file), c.content);
        TfrmLED &led = *bench.Led;
        led.LoadSettings();
        SCOPED_TRACE(c.file);
        // The path keeps the spelling found on disk, while the section keeps the program's own
        // spelling.
        EXPECT_EQ(led.SettingsFile, InTemplet(bench, c.file));
        EXPECT_EQ(led.SettingsSection, QString::fromLatin1(c.section));
        EXPECT_EQ(QSize(led.ScreenWidth, led.ScreenHeight), QSize(400, 200));
        // Loading alone sizes the bitmap, without a call to SetLEDSize.
        EXPECT_EQ(led.Bitmap().size(), QSize(400, 200));
        EXPECT_EQ(led.GetTextFileName(), InTemplet(bench, "showtxt.txt"));
        EXPECT_EQ(led.MoveSpeed, 5);
        EXPECT_EQ(led.TimerSetting, 100);
        EXPECT_EQ(led.LineHeight, 4);
        EXPECT_EQ(led.SpaceHeight, 4);
        EXPECT_EQ(led.EmptyFirst, 0);
        EXPECT_EQ(led.AutoCenter, 1);
        EXPECT_EQ(led.IniFont.Name, QStringLiteral("Times New Roman"));
        EXPECT_EQ(led.IniFont.Size, 10);
    }
}

// Flags load as any number but are saved as 0 or 1: here 7 and -1 both become 1, while the
// comment, the foreign font key and the order of the lines stay.
TEST(LedSettings, SavingKeepsTheDisplayProgramsKeysAndTheFilesEncoding) {
    LedBench bench;
    const QString file = InTemplet(bench, "OmegaSBToShowSet.ini");
    bench.WriteFile(file, "; display program\r\n[ShowSetting]\r\nGDFontName=Arial\r\n"
                          "ledw=320\r\nledh=160\r\nEmptyFirst=7\r\nAutoCenter=-1\r\n");
    TfrmLED &led = *bench.Led;
    led.LoadSettings();
    EXPECT_EQ(led.EmptyFirst, 7);
    const QString page = QDir(bench.Start()).filePath(QStringLiteral("赛场/大屏.txt"));
    QDir(bench.Start()).mkdir(QStringLiteral("赛场"));
    // The page file must exist before its name is accepted; an empty one will do.
    bench.WriteFile(page, {});
    // An accepted name is returned and saved at once, so the file can be read straight after.
    EXPECT_EQ(led.SetTextFileName(page), page);

    const QByteArray bytes = ReadBytes(file);
    EXPECT_TRUE(bytes.startsWith("; display program\r\n[ShowSetting]\r\nGDFontName=Arial\r\n"
                                 "ledw=320\r\nledh=160\r\nEmptyFirst=1\r\nAutoCenter=1\r\n"));
    EXPECT_TRUE(bytes.contains("TxtFileName=" + toGbk(page) + "\r\n"));

    // Read back, the flags give the same settings.
    LedBench other;
    other.WriteFile(InTemplet(other, "OmegaSBToShowSet.ini"), bytes);
    other.Led->LoadSettings();
    EXPECT_EQ(other.Led->GetTextFileName(), page);
    // Compared with zero and not with 7, since the saved flag is 1.
    EXPECT_NE(other.Led->EmptyFirst, 0);
    EXPECT_NE(other.Led->AutoCenter, 0);
}

TEST(LedSettings, PageFileAndSaveRefusals) {
    LedBench bench;
    platform::ScriptedDialogs dialogs;
    TfrmLED &led = *bench.Led;
    led.LoadSettings();
    const QString before = led.GetTextFileName();
    // A missing page file is refused quietly: an empty result, the old name kept, nothing saved
    // and no message.
    EXPECT_EQ(led.SetTextFileName(QDir(bench.Start()).filePath(QStringLiteral("none.txt"))),
              QString());
    EXPECT_EQ(led.GetTextFileName(), before);
    EXPECT_FALSE(QFile::exists(led.SettingsFile));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Without its folder the settings file cannot be written, so the save inside SetLEDSize fails
    // and reports once.
    QDir(bench.Templet()).removeRecursively();
    led.SetLEDSize(200, 100);
    ASSERT_EQ(dialogs.messages().size(), 1);
    // Just the start of the message is compared; the text after the colon is left open.
    EXPECT_TRUE(dialogs.messages().first().startsWith(QStringLiteral("大屏设置保存失败：")));
}
