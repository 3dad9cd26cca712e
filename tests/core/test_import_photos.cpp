// Picture uploads: the request each member builds, the picture beside it, and the files that
// are refused before anything is sent.

#include "DmFixture.h"
#include "ImportTestSupport.h"

#include "platform/Dialogs.h"

#include <QFile>
#include <QTemporaryDir>

using namespace coretest;
using importtest::bodyKeys;

namespace {

// The explicit length 4 takes exactly the opening JPEG bytes. With the 60 filler bytes the picture
// is 64 bytes long, well below the 1024-byte limit one test sets.
const QByteArray kJpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(60, 'j');

class PhotoTest : public DmFixture {
protected:
    // The base SetUp has to run first, because the lines after it use dm and org.
    void SetUp() override {
        DmFixture::SetUp();
        dm->UserID = QStringLiteral("U1");
        dm->StaffID = QStringLiteral("S1");
        dm->FunctionPass = QStringLiteral("PASS");
        // An empty row list counts as success here: the uploads return 0 on it. A test that wants
        // a refusal registers its own answer over this one.
        org.on("Interface_Photo_Function", fake::Answer::rows("[]"));
    }
    // Returns the full path. The file closes when the local QFile goes out of scope, so the bytes
    // are on disk before an importer opens it.
    QString write(const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    QTemporaryDir dir;
    platform::ScriptedDialogs dialogs;
};

} // namespace

// Compares key lists as QStringList, so a key in the wrong position fails just as a missing one
// does.
TEST_F(PhotoTest, EachMemberNamesTheFileInItsOwnKeyOrder) {
    // The name carries a blank, a number and an upper-case extension. The server must receive it
    // unchanged, without the directory.
    const QString path = write(QStringLiteral("张三 110101.JPG"), kJpeg);
    const struct {
        const char *name;
        // The two staff overloads take school, athlete and type in different orders. Swapping two
        // strings would still compile, so the values below pin where "SC" and "P9" end up.
        std::function<int(TDM &)> upload;
        QStringList keys;
        std::map<std::string, std::string> values;
    } cases[] = {
        {"staff",
         [&](TDM &dm) { return dm.ImportStaffPhotoFiles(path, "O1", "SC", "P9", 5); },
         {"orgid", "userid", "mstaffid", "functionpass", "stafftype", "athletetype", "schoolid",
          "sport", "addon", "name", "idcard", "athleteid", "phototype", "filename", "importflag"},
         {{"stafftype", "5"}, {"athletetype", "0"}, {"athleteid", "P9"}, {"phototype", "20"}}},
        {"staff, the entry form's order",
         [&](TDM &dm) { return dm.ImportStaffPhotoFiles(path, "O1", 5, "P9", "SC"); },
         {"orgid", "userid", "mstaffid", "functionpass", "stafftype", "athletetype", "schoolid",
          "sport", "addon", "name", "idcard", "athleteid", "phototype", "filename", "importflag"},
         {{"schoolid", "SC"}, {"athleteid", "P9"}}},
        {"game",
         [&](TDM &dm) { return dm.ImportGamePhotoFiles(path, "O1", "17"); },
         {"orgid", "stafftype", "gameid", "sport", "addon", "name", "idcard", "athleteid",
          "phototype", "filename", "userid", "mstaffid", "functionpass", "importflag", "functype",
          "functitle"},
         {{"stafftype", "21"}, {"gameid", "17"}, {"functype", "1"}, {"functitle", "athletephoto"}}},
        {"athlete",
         [&](TDM &dm) { return dm.ImportAthletePhotoFiles(path, "O1", "", 11); },
         {"orgid", "stafftype", "athletetype", "schoolid", "sport", "addon", "name", "idcard",
          "athleteid", "phototype", "filename", "userid", "mstaffid", "functionpass", "importflag"},
         {{"athletetype", "11"}, {"phototype", "0"}, {"athleteid", ""}}},
    };
    for (const auto &c : cases) {
        // Drops the requests of the previous case, so that last() can't return one of them when an
        // upload sends nothing.
        org.clear();
        // The counters keep running through a test, so they go back to zero here for the check
        // that one upload starts and ends work exactly once.
        workStarts = workEnds = 0;
        EXPECT_EQ(c.upload(*dm), 0) << c.name;
        const fake::Received r = org.last();
        EXPECT_EQ(bodyKeys(r), c.keys) << c.name;
        EXPECT_EQ(r.member("filename"), "张三 110101.JPG") << c.name;
        EXPECT_EQ(r.member("importflag"), "1") << c.name;
        for (const auto &[key, value] : c.values)
            EXPECT_EQ(r.member(key), value) << c.name << " " << key;
        // The picture travels beside the body members, as the Base64 text of the whole file.
        EXPECT_EQ(QByteArray::fromStdString(r.extra), kJpeg.toBase64()) << c.name;
        EXPECT_EQ(workStarts, 1) << c.name;
        EXPECT_EQ(workEnds, 1) << c.name;
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(PhotoTest, RefusedFilesSendNothing) {
    // A limit this small lets a 2064-byte file (64 + 2000) count as too large. The message gives
    // the limit in whole megabytes, hence "0MB".
    dm->MaxPhotoBytes = 1024;
    // The format is judged by content: GIF bytes are refused despite the .png name. An empty file
    // can be read, so it gets the format message and not the read error.
    const struct {
        const char *name;
        QString path;
        QString message;
    } cases[] = {
        {"missing", dir.filePath("无此文件.jpg"), dir.filePath("无此文件.jpg") + "-读取文件出错！"},
        {"no picture", write("a.png", "GIF89a"),
         dir.filePath("a.png") + "-不是JPG或PNG格式的图片，无法上传！"},
        {"empty", write("b.jpg", ""),
         dir.filePath("b.jpg") + "-不是JPG或PNG格式的图片，无法上传！"},
        {"too large", write("c.jpg", kJpeg + QByteArray(2000, 'x')),
         dir.filePath("c.jpg") + "-图片文件超过0MB，无法上传！"},
    };
    for (const auto &c : cases) {
        // The four refusals share the code -92; just the message tells them apart.
        EXPECT_EQ(dm->ImportAthletePhotoFiles(c.path, "O1", "", 11), -92) << c.name;
        // last() must not be called on an empty list, so a missing message has to stop the test
        // here.
        ASSERT_FALSE(dialogs.messages().isEmpty()) << c.name;
        EXPECT_EQ(dialogs.messages().last(), c.message) << c.name;
    }
    EXPECT_TRUE(org.received().empty());
    // A PNG passes.
    EXPECT_EQ(dm->ImportAthletePhotoFiles(write("d.png", QByteArray("\x89PNG\r\n\x1A\n", 8)), "O1",
                                          "", 11),
              0);
}

// A server refusal passes through: its own negative code is returned instead of -92, and its text
// follows the path in the message.
TEST_F(PhotoTest, ARefusedPictureShowsTheServerTextAndReturnsItsCode) {
    org.on("Interface_Photo_Function", fake::Answer::error(-21, "未找到对应的运动员"));
    const QString path = write("王五.jpg", kJpeg);
    EXPECT_EQ(dm->ImportGamePhotoFiles(path, "O1", "17"), -21);
    EXPECT_EQ(dialogs.messages(), QStringList{path + "-未找到对应的运动员"});
}
