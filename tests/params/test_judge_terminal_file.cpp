// The judge-terminal file: its bytes, its name, its replacement and who may read it.

#include "JudgeTerminalFile.h"
#include "shared/GbkCodec.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test writes into its own temporary folder and checks the resulting bytes, name or error
// text. FileName gives only the name, which the test joins to the folder, and Write returns an
// empty text on success and a message otherwise. This helper gives empty bytes for a file that
// cannot be opened, so the comparisons expect non-empty content.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(JudgeTerminalFile, GoldenBytesInGbkWithCrLfAndTheKeysInOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(JudgeTerminalFile::FileName(" 运动会 ", "田径"));
    EXPECT_TRUE(path.endsWith(QStringLiteral("GameLoad- 运动会 -田径.ini")));
    ASSERT_EQ(JudgeTerminalFile::Write(path, {"DEV001", " 运动会 ", "田径", "ST-42"}), "");
    const QByteArray expected =
        toGbk(QStringLiteral("[Game]\r\nOrgID=DEV001\r\nGameName= 运动会 \r\n"
                             "SportName=田径\r\nGameToken=ST-42\r\n"),
              GbkUnmappable::Gb18030);
    EXPECT_EQ(readAll(path), expected);
    // The mask drops the write bits; a read bit for group or others would remain and fail the
    // comparison.
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                          QFileDevice::ReadUser | QFileDevice::ReadOwner),
              QFileDevice::ReadOwner | QFileDevice::ReadUser)
        << "it holds the sport's token";
}

TEST(JudgeTerminalFile, ASecondExportReplacesEverythingOfTheFirst) {
    QTemporaryDir dir;
    const QString path = dir.filePath("GameLoad-a-b.ini");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // A merge would keep [Other] or the old token; the new empty token is still written, as
    // "GameToken=".
    old.write("[Other]\r\nKeep=1\r\n[Game]\r\nGameToken=OLD\r\n");
    old.close();
    ASSERT_EQ(JudgeTerminalFile::Write(path, {"O", "a", "b", ""}), "");
    EXPECT_EQ(readAll(path), "[Game]\r\nOrgID=O\r\nGameName=a\r\nSportName=b\r\nGameToken=\r\n");
}

TEST(JudgeTerminalFile, NamesStayInTheirFolderAndBadTextLeavesNoFile) {
    // Each character unfit for a file name becomes one underscore, so "a:b*?" gives "a_b__", while
    // dots stay.
    EXPECT_EQ(JudgeTerminalFile::FileName("../赛事/2026", "a:b*?"),
              QStringLiteral("GameLoad-.._赛事_2026-a_b__.ini"));
    QTemporaryDir dir;
    const QString path = dir.filePath("GameLoad-x-y.ini");
    // A line break inside a value would start a new line in the file, so the text is refused
    // before a file exists.
    EXPECT_FALSE(JudgeTerminalFile::Write(path, {"O", "第一行\n第二行", "y", "t"}).isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    // The missing folder is not created; the write reports an error.
    EXPECT_FALSE(JudgeTerminalFile::Write(dir.filePath("missing/GameLoad.ini"), {}).isEmpty());
}

} // namespace
