// Result documents: the file-name preparation and its dispatch by document type, the whole-file
// uploads and their refusals.
#include "FakeWorkbook.h"
#include "VrsTestBed.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vrstest;

namespace {
// The document exists twice: as bytes on disk, which whole-file uploads read, and as an in-memory
// grid under the same path, which workbook kinds read. The path must be set before the opener is
// built, because the opener is keyed by it.
class Documents : public ::testing::Test {
protected:
    void SetUp() override {
        bed.openSession(QString()); // a session without sport
        bed.answerAll();
        file = dir.filePath(QStringLiteral("男子甲组100米成绩公告-决赛-20260501-0900.xlsx"));
        write(file, "bytes of a document");
        // Workbook kinds are read through an in-memory sheet of the right map.
        bed.client().SetWorkbookOpener(gridOpener({{file, gridForMap(VrsMaps::ResultList, 1)}}));
    }
    // The ASSERT macros of googletest return without a value, so they need a void function; a
    // failure here ends this helper but not the caller.
    static void write(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void answerPrepare(const char *rows) {
        bed.server().on("Interface_VRS_Info_Func", "prepare_result_filename",
                        fake::Answer::rows(rows));
    }
    TSQLServerFunc &c() { return bed.client(); }
    VrsTestBed bed;
    QTemporaryDir dir;
    QString file;
};
} // namespace

TEST_F(Documents, DispatchByTheAnsweredDocumentType) {
    struct Case {
        const char *doctype;
        int code;
        const char *then; // the functitle of the request after the preparation, nullptr: none
    };
    // Types 16, 8, 21 and 40 go on to the whole-file upload and 15 to the result-list call. 0, 20
    // and an empty type end after the preparation with -987.
    const Case cases[] = {
        {"16", 0, "upload_result_file"},
        {"8", 0, "upload_result_file"},
        {"21", 0, "upload_result_file"},
        {"40", 0, "upload_result_file"},
        {"15", 0, "add_resultlist_data"},
        {"0", -987, nullptr},
        {"20", -987, nullptr},
        {"", -987, nullptr},
    };
    for (const Case &k : cases) {
        bed.clear();
        answerPrepare(QStringLiteral(R"([{"scheduleid":"33","doctype":"%1","sportid":"S07"}])")
                          .arg(QString::fromLatin1(k.doctype))
                          .toUtf8()
                          .constData());
        EXPECT_EQ(c().PrepareResultFilename(file, -1), k.code) << k.doctype;
        const std::vector<Seen> sent = bed.sent();
        ASSERT_EQ(sent.size(), k.then ? 2u : 1u) << k.doctype;
        EXPECT_EQ(sent[0].value("filename"), QFileInfo(file).fileName());
        EXPECT_FALSE(sent[0].has("datamode"));
        if (!k.then) {
            EXPECT_EQ(c().LastErrorText(), QStringLiteral("不支持的文档类别！"));
            continue;
        }
        EXPECT_EQ(sent[1].functitle, QString::fromLatin1(k.then)) << k.doctype;
        EXPECT_EQ(sent[1].value("scheduleid"), QStringLiteral("33")) << k.doctype;
        // The schedule id given was -1; the answered 33 becomes the client's own and goes into the
        // following request.
        EXPECT_EQ(c().GetScheduleId(), 33);
        if (QString::fromLatin1(k.then) == u"upload_result_file") {
            // The file content travels as base64 outside the body's keys, in the request's extra
            // part.
            EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(sent[1].extra)),
                      QByteArray("bytes of a document"));
            EXPECT_EQ(sent[1].value("doctype"), QString::fromLatin1(k.doctype));
            EXPECT_EQ(sent[1].value("sportid"), QStringLiteral("S07"));
        }
    }
}

TEST_F(Documents, TheAnsweredSportFillsAnEmptySessionSportOnly) {
    answerPrepare(R"([{"scheduleid":"33","doctype":"16","sportid":"S07"}])");
    ASSERT_EQ(c().PrepareResultFilename(file, 4), 0);
    EXPECT_EQ(c().SportID, QStringLiteral("S07"));
    ASSERT_GT(bed.sent().size(), 0u);
    EXPECT_EQ(bed.sent()[0].value("scheduleid"), QStringLiteral("4"));

    // The session is opened again with a sport of its own. The preparation must send S01 and the
    // upload the answered S07, while SportID stays S01.
    bed.openSession(QStringLiteral("S01"));
    answerPrepare(R"([{"scheduleid":"33","doctype":"16","sportid":"S07"}])");
    ASSERT_EQ(c().PrepareResultFilename(file, 4), 0);
    EXPECT_EQ(c().SportID, QStringLiteral("S01"));
    ASSERT_GT(bed.sent().size(), 1u);
    EXPECT_EQ(bed.sent()[0].value("sportid"), QStringLiteral("S01"));
    EXPECT_EQ(bed.sent()[1].value("sportid"), QStringLiteral("S07"));
}

TEST_F(Documents, PreparationRefusals) {
    // Type 21 leads to the whole-file upload, so the refusal of the empty file comes from reading
    // it and not from its type.
    answerPrepare(R"([{"scheduleid":"33","doctype":"21"}])");
    const QString empty = dir.filePath(QStringLiteral("空.pdf"));
    write(empty, QByteArray());
    EXPECT_EQ(c().PrepareResultFilename(empty, 1), -989);
    EXPECT_EQ(c().LastErrorText(), QStringLiteral("成绩文档打开失败！"));
    EXPECT_EQ(bed.sent().size(), 1u); // the service was asked first

    bed.clear();
    // Same code as for the empty file but another text, and refused before the service is asked:
    // the list was cleared just above and is still empty at the end of the test.
    EXPECT_EQ(c().PrepareResultFilename(dir.filePath(QStringLiteral("none.pdf")), 1), -989);
    EXPECT_EQ(c().LastErrorText(), QStringLiteral("文档打开失败！"));

    TSQLServerFunc fresh;
    EXPECT_EQ(fresh.PrepareResultFilename(file, 1), -999);
    EXPECT_EQ(fresh.LastErrorText(), QStringLiteral("服务器地址没有初始化！"));
    // The address is checked before the game, so setting it moves the refusal from the first text
    // to the second.
    fresh.ServerAddress = QStringLiteral("127.0.0.1");
    EXPECT_EQ(fresh.PrepareResultFilename(file, 1), -999);
    EXPECT_EQ(fresh.LastErrorText(), QStringLiteral("赛事未设置！"));
    EXPECT_TRUE(bed.sent().empty());
}

TEST_F(Documents, WholeFileUpload) {
    c().SetGameToken(QStringLiteral("TOK"));
    ASSERT_EQ(c().UploadResultFile(file, 31, QStringLiteral("S09")), 0);
    Seen seen = bed.sent().at(0);
    EXPECT_EQ(seen.value("scheduleid"), QStringLiteral("1"));
    EXPECT_EQ(seen.value("sportid"), QStringLiteral("S09"));
    EXPECT_EQ(seen.value("gametoken"), QStringLiteral("TOK"));
    EXPECT_FALSE(seen.extra.empty());

    bed.clear();
    // An empty path means no file: the call still succeeds, without a filename key or content. A
    // path that names no file is refused below with nothing sent.
    ASSERT_EQ(c().UploadResultFile(QString(), 31, QStringLiteral("S09")), 0);
    seen = bed.sent().at(0);
    EXPECT_FALSE(seen.has("filename"));
    EXPECT_TRUE(seen.extra.empty());

    bed.clear();
    EXPECT_EQ(c().UploadResultFile(dir.filePath(QStringLiteral("none.pdf")), 31, {}), -989);
    EXPECT_EQ(c().LastErrorText(), QStringLiteral("文档打开失败！"));
    EXPECT_TRUE(bed.sent().empty());
}

TEST_F(Documents, OversizedFilesAreRefusedWithTheLimitInTheMessage) {
    const QString big = dir.filePath(QStringLiteral("big.pdf"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte over the limit: 100 * 1024 * 1024 = 104857600, so the file has 104857601 bytes.
        // The inner block closes the file before the upload looks at it.
        ASSERT_TRUE(f.resize(100LL * 1024 * 1024 + 1)); // sparse: nothing is written
    }
    EXPECT_EQ(c().UploadResultFile(big, 31, {}), -989);
    EXPECT_EQ(c().LastErrorText(), QStringLiteral("文档太大，不能上传（上限 100 MB）！"));
    EXPECT_TRUE(bed.sent().empty());
}
