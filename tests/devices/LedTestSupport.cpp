/*
 * Builds an LED frame that depends on no installed font, no real time and no folder of the user.
 * LedBench makes a temporary start folder, copies the templates into it and hands the frame a fake
 * measurer and timer. UseScreen then writes a settings file and lets the frame load it, and the
 * page the frame writes is read back through ReadBytes and GbkLines.
 */
#include "LedTestSupport.h"

#include "shared/GbkCodec.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace ledtest {

qreal FakeMeasurer::TextWidth(const QString &, int size, const QString &text) const {
    // One Chinese character and one letter are 3 bytes, so at size 16 they measure 3 * 16 / 2 =
    // 24.
    return toGbk(text).size() * size / 2.0;
}

qreal FakeMeasurer::TextHeight(const QString &, int size, const QString &) const {
    return size;
}

QString DataPath(const QString &name) {
    return QStringLiteral(ARENA_TEST_DATA "/devices/led/") + name;
}

QByteArray ReadBytes(const QString &path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QStringList GbkLines(const QByteArray &bytes) {
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList lines;
    for (const QByteArray &line : bytes.split('\n')) {
        // Splitting after the final CR LF leaves an empty last piece, which is skipped. A blank
        // line still holds its CR here, so it is kept as an empty string.
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        lines << fromGbk(line.chopped(1));
    }
    return lines;
}

LedBench::LedBench(bool withTemplates) {
    QDir(Start()).mkdir(QStringLiteral("templet"));
    const QDir source(QStringLiteral(ARENA_TEST_DATA "/../../client/devices/templet"));
    for (const QString &name : source.entryList({QStringLiteral("*.lbl")}, QDir::Files)) {
        if (withTemplates)
            QFile::copy(source.filePath(name), QDir(Templet()).filePath(name));
    }
    auto timer = std::make_unique<FakeTimer>();
    // The plain pointer is taken before the move. The frame owns the timer from then on, so Timer
    // is valid no longer than Led.
    Timer = timer.get();
    Led = std::make_unique<TfrmLED>(nullptr, Start(), std::make_unique<FakeMeasurer>(),
                                    std::move(timer));
}

void LedBench::WriteFile(const QString &path, const QByteArray &bytes) const {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

void LedBench::UseScreen(int width, int height, int lineHeight, int spaceHeight) {
    WriteFile(QDir(Templet()).filePath(QStringLiteral("LedshowSetting.ini")),
              QStringLiteral("[frmSetting]\r\nledw=%1\r\nledh=%2\r\nLineHeight=%3\r\n"
                             "SpaceHeight=%4\r\nmovespeed=3\r\nEmptyFirst=0\r\n")
                  .arg(width)
                  .arg(height)
                  .arg(lineHeight)
                  .arg(spaceHeight)
                  .toLatin1());
    Led->LoadSettings();
}

} // namespace ledtest
