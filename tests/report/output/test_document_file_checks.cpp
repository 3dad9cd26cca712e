// The report document reader against damaged and hostile files: what it refuses before building
// anything, where its limits lie, and that files of the previous writer still open.
#include "DocumentImages.h"
#include "OfficeExports.h"
#include "ReportDocumentFile.h"
#include "ReportFileCommands.h"
#include "ReportStyles.h"

#include <QBitArray>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <gtest/gtest.h>

using namespace report::output;

namespace {

// The items of a document body, written the way the format lays them out.
struct Body {
    // Grows with each call; the methods append in call order and check nothing, so a test can just
    // as well compose a body that breaks the rules.
    QByteArray bytes;

    // Each call opens a new stream at the end of the same bytes. The version has to be set every
    // time, since a new stream starts with the default of the Qt in use and the formats could then
    // be laid out differently. Returning the body lets calls be chained.
    template <typename Write> Body &put(Write write) {
        QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
        out.setVersion(QDataStream::Qt_6_4);
        write(out);
        return *this;
    }
    Body &block(const QTextFormat &format = QTextBlockFormat(),
                const QList<QPair<QTextFormat, QString>> &runs = {}) {
        return put([&](QDataStream &out) {
            // Layout of a paragraph: the mark, its block format, a character format, the number of
            // runs, then format and text for each run.
            out << quint8('B') << format << QTextFormat(QTextCharFormat()) << quint32(runs.size());
            for (const auto &[runFormat, text] : runs)
                out << runFormat << text;
        });
    }
    // Writes only the opening of a table. The caller adds the cells and closes with endTable();
    // the size given here need not agree with the cells that follow, which several refused cases
    // rely on.
    Body &table(const QTextFormat &format, int rows, int columns) {
        return put([&](QDataStream &out) {
            out << quint8('T') << format << qint32(rows) << qint32(columns);
        });
    }
    // A cell with one empty paragraph.
    Body &cell(int row, int column, int rowSpan = 1, int columnSpan = 1) {
        put([&](QDataStream &out) {
            out << qint32(row) << qint32(column) << qint32(rowSpan) << qint32(columnSpan)
                << QTextFormat(QTextTableCellFormat());
        });
        // The cell's content is closed by the same end mark as a frame.
        return block().end();
    }
    Body &endTable() {
        // Stands where the row of the next cell would be; as no row is negative, it marks the end
        // of the cells.
        return put([](QDataStream &out) { out << qint32(-1); });
    }
    Body &frame(const QTextFormat &format = QTextFrameFormat()) {
        // Opens a frame that needs an end() of its own, besides the one that closes the body.
        return put([&](QDataStream &out) { out << quint8('F') << format; });
    }
    Body &end() {
        return put([](QDataStream &out) { out << quint8('E'); });
    }
};

// Pictures are stored as encoded PNG data, so the bytes are made in memory without a file.
QByteArray png(const QImage &image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A whole file: header, no appended styles, the pictures and the body.
QByteArray documentFile(const Body &body, const QList<QPair<QString, QByteArray>> &pictures = {},
                        qint32 streamVersion = QDataStream::Qt_6_4) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    // The stream itself stays at Qt_6_4 whatever version is declared, so a test that passes
    // another one changes the declared number and nothing else.
    out << ReportDocumentFile::kMagic << ReportDocumentFile::kVersion << streamVersion;
    out << qint32(0) << qint32(0) << qint32(pictures.size());
    for (const auto &[name, data] : pictures)
        out << name << data;
    // A byte array is streamed with its length in front. Bytes added to the finished file
    // therefore lie outside the body.
    out << body.bytes;
    return bytes;
}

// Returned as a plain character format, which still carries the image properties because Qt keeps
// them in the shared format data and not in the subclass.
QTextCharFormat imageRun(const QString &name) {
    QTextImageFormat image;
    image.setName(name);
    return image;
}

// Qt's text for an embedded object: each picture in a run is one such character.
const QString kObject(QChar::ObjectReplacementCharacter);

struct DocumentFileChecks : ::testing::Test {
    QTemporaryDir dir;

    QString write(const QString &name, const QByteArray &bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        // EXPECT and not ASSERT, since ASSERT leaves the function with a bare return and this one
        // returns a value. The file is closed when it goes out of scope, so the path handed back
        // can be read at once.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

struct RefusedCase {
    const char *name;
    QByteArray file;
    const char *reason; // part of the reason given
};

// Gives a paragraph an object number although the file defines no such object, so the reader has
// nothing to connect it to.
QTextBlockFormat namingObject(int index) {
    QTextBlockFormat format;
    format.setObjectIndex(index);
    return format;
}

QTextBlockFormat withProperty(int property, const QVariant &value) {
    QTextBlockFormat format;
    format.setProperty(property, value);
    return format;
}

QTextTableFormat headerRows(int rows) {
    QTextTableFormat format;
    format.setHeaderRowCount(rows);
    return format;
}

// Opens the frames and closes them with one end mark more, the last being for the body: 2 frames
// give F F E E E. The nesting is therefore well formed and depth is its only defect.
Body nested(int frames) {
    Body body;
    for (int i = 0; i < frames; ++i)
        body.frame();
    for (int i = 0; i <= frames; ++i)
        body.end();
    return body;
}

QList<RefusedCase> refusedCases() {
    Body counts;
    counts.put([](QDataStream &out) {
        // Announces 2147483647 runs and then stops. The count has to be checked against the bytes
        // that are left before room is made for it.
        out << quint8('B') << QTextFormat(QTextBlockFormat()) << QTextFormat(QTextCharFormat())
            << quint32(0x7FFFFFFF);
    });
    const QByteArray valid = documentFile(Body().block().end());
    // Each file has one defect, with the rest kept well formed, so the reason can be pinned down.
    // The 3-row merge starts at row 0 of a 2-row table; the overlapping one covers (0, 1), which
    // is then stored again. 1001 rows of 250 columns make 250250 cells while staying below the 257
    // columns refused just before. The 10001 by 1 picture has few bytes, so it is its width that
    // counts.
    return {
        {"paragraph naming an object", documentFile(Body().block(namingObject(3)).end()),
         "不存在的对象"},
        {"merge beyond the table",
         documentFile(Body().table(QTextTableFormat(), 2, 2).cell(0, 0, 3, 1).endTable().end()),
         "不在表格之内"},
        {"overlapping merges",
         documentFile(
             Body().table(QTextTableFormat(), 1, 2).cell(0, 0, 1, 2).cell(0, 1).endTable().end()),
         "重叠"},
        {"cell missing",
         documentFile(Body().table(QTextTableFormat(), 2, 1).cell(0, 0).endTable().end()),
         "缺少单元格"},
        {"frame stored with a table format",
         documentFile(Body().frame(QTextTableFormat()).end().end()), "框架的格式种类不符"},
        {"table stored with a frame format",
         documentFile(Body().table(QTextFrameFormat(), 1, 1).cell(0, 0).endTable().end()),
         "表格的格式种类不符"},
        {"property of a type no report holds",
         documentFile(Body().block(withProperty(QTextFormat::UserProperty, QBitArray(9))).end()),
         "不支持的格式属性类型"},
        {"count beyond the rest of the file", documentFile(counts), "超出文件的剩余部分"},
        {"more columns than a report has",
         documentFile(Body().table(QTextTableFormat(), 1, 257).endTable().end()), "无效"},
        {"more cells than the limit",
         documentFile(Body().table(QTextTableFormat(), 1001, 250).endTable().end()),
         "单元格总数超过上限"},
        {"frames nested too deep", documentFile(nested(ReportDocumentLimits::MaxDepth + 1)),
         "嵌套过深"},
        {"picture beyond the size limit",
         documentFile(Body().block().end(),
                      {{QStringLiteral("p"), png(QImage(10'001, 1, QImage::Format_Mono))}}),
         "图片过大"},
        {"run holding a paragraph mark",
         documentFile(Body().block(QTextBlockFormat(), {{QTextCharFormat(), "a\u2029b"}}).end()),
         "结构标记"},
        {"data after the end", valid + "E", "多余的数据"},
        {"more header rows than rows",
         documentFile(Body().table(headerRows(2), 1, 1).cell(0, 0).endTable().end()), "表头行数"},
        {"distance no page holds",
         documentFile(Body().block(withProperty(QTextFormat::BlockTopMargin, 1e9)).end()),
         "超出范围"},
        {"other stream version", documentFile(Body().block().end(), {}, QDataStream::Qt_5_15),
         "数据版本"},
    };
}

} // namespace

TEST_F(DocumentFileChecks, DamagedFilesAreRefusedBeforeAnythingIsBuilt) {
    for (const RefusedCase &c : refusedCases()) {
        // New for each case, so that the checks below can tell whether this load left anything
        // behind.
        QTextDocument document;
        ReportStyleSheet styles;
        QString error;
        EXPECT_FALSE(ReportDocumentFile::load(write("case.rvf", c.file), document, styles, &error))
            << c.name;
        // Checking the reason shows that the file failed on the intended rule and not on some
        // other mistake in how it was built.
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason)))
            << c.name << ": " << error.toStdString();
        // Both targets must be as they were: no text in the document and no styles beyond the
        // standard ones.
        EXPECT_TRUE(document.isEmpty()) << c.name;
        EXPECT_EQ(styles.textStyleCount(), ReportStyleSheet::StandardTextStyles) << c.name;
    }
}

TEST_F(DocumentFileChecks, PicturesComeOnlyFromTheFile) {
    // A picture on disk under the name a run gives must not be read: the file holds no such
    // picture, so the run shows the placeholder.
    QImage onDisk(7, 5, QImage::Format_RGB32);
    // The sizes tell the sources apart: 7 by 5 on disk, 3 by 2 in the file, 1 by 1 for the
    // placeholder.
    onDisk.fill(Qt::red);
    const QString diskPicture = dir.filePath("on-disk.png");
    ASSERT_TRUE(onDisk.save(diskPicture));
    QImage stored(3, 2, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    // The first run names the picture by its full path on disk, which really exists; the second
    // names the stored one twice.
    const Body body = Body()
                          .block(QTextBlockFormat(), {{imageRun(diskPicture), kObject},
                                                      {imageRun("stored"), kObject + kObject}})
                          .end();
    QTextDocument document;
    ReportStyleSheet styles;
    QString error;
    ASSERT_TRUE(ReportDocumentFile::load(
        write("pictures.rvf", documentFile(body, {{QStringLiteral("stored"), png(stored)}})),
        document, styles, &error))
        << error.toStdString();
    QList<QSize> shown;
    for (auto it = document.begin().begin(); !it.atEnd(); ++it) {
        const QString name = it.fragment().charFormat().toImageFormat().name();
        // A fragment may hold several pictures of equal format, one per character, so its length
        // is counted and not just the fragment.
        for (int i = 0; i < it.fragment().length(); ++i)
            shown << documentImage(document, name).size();
    }
    // The first entry would be 7 by 5 if the disk had been read.
    EXPECT_EQ(shown, (QList<QSize>{{1, 1}, {3, 2}, {3, 2}}));
}

TEST_F(DocumentFileChecks, FilesOfThePreviousWriterStillOpen) {
    const QString data = QStringLiteral(ARENA_TEST_DATA "/report");
    QTextDocument report;
    ReportStyleSheet styles;
    QString error;
    ASSERT_TRUE(
        ReportDocumentFile::load(data + "/previous_writer_report.rvf", report, styles, &error))
        << error.toStdString();
    const QStringList lines = report.toPlainText().split(u'\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), QStringLiteral("title"));
    EXPECT_TRUE(lines.contains(QStringLiteral("in frame")));
    // The builder's table, a frame holding a table with a merged first row and a table nested in
    // a cell.
    QList<QTextTable *> tables;
    // Looks two levels deep, at the frames of the root and at their children. The table nested in
    // a cell lies one level further down, so it is not collected here and is checked separately
    // through its parent.
    for (QTextFrame *frame : report.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            tables << table;
        for (QTextFrame *inner : frame->childFrames())
            if (auto *table = qobject_cast<QTextTable *>(inner))
                tables << table;
    }
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0]->rows(), 3);
    // Asking for column 1 returns the merged cell, which reports the column where it starts, 0.
    EXPECT_EQ(tables[1]->cellAt(0, 1).column(), 0) << "the merge survives";
    // Asserted before first() is called on the list, which must not be empty.
    ASSERT_EQ(tables[1]->childFrames().size(), 1);
    EXPECT_TRUE(qobject_cast<QTextTable *>(tables[1]->childFrames().first()));

    QTextDocument imported;
    ReportStyleSheet importedStyles;
    ASSERT_TRUE(ReportDocumentFile::load(data + "/previous_writer_word_import.rvf", imported,
                                         importedStyles, &error))
        << error.toStdString();
    EXPECT_TRUE(imported.toPlainText().contains(QStringLiteral("after")));
}

TEST_F(DocumentFileChecks, AdjacentEqualPicturesAllComeBack) {
    QTextDocument document;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    document.addResource(QTextDocument::ImageResource, QUrl("p"), picture);
    QTextCursor cursor(&document);
    QTextImageFormat image;
    image.setName("p");
    cursor.insertImage(image);
    cursor.insertImage(image); // one run of two pictures
    const QString file = dir.filePath("two.rvf");
    ASSERT_TRUE(ReportDocumentFile::save(file, document, nullptr));
    QTextDocument loaded;
    ReportStyleSheet styles;
    ASSERT_TRUE(ReportDocumentFile::load(file, loaded, styles));
    // Compares characters and not fragments: writing one picture per run would bring back a single
    // character here.
    EXPECT_EQ(loaded.toPlainText(), kObject + kObject);
}

TEST_F(DocumentFileChecks, SaveWritesNothingThatCouldNotBeOpenedAgain) {
    // Puts earlier content at the target, so the test can see whether a refused save touches it.
    const QString file = write("kept.rvf", "earlier");
    QTextDocument wide;
    // One column over the limit the reader applies, so a file with this table could be written but
    // not opened again.
    QTextCursor(&wide).insertTable(1, ReportDocumentLimits::MaxColumns + 1);
    QString error;
    EXPECT_FALSE(ReportDocumentFile::save(file, wide, nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The old bytes must still be there in full: the refusal has to come before the target is
    // opened for writing or replaced.
    EXPECT_EQ(kept.readAll(), QByteArray("earlier"));
}

// The damaged and hostile files that users were handed: each is refused with the open-failure
// message.
TEST_F(DocumentFileChecks, HostileCasesAreRefusedWithTheOpenFailureMessage) {
    const QDir cases(QStringLiteral(ARENA_TEST_DATA "/hostile/rvf"));
    const QStringList files = cases.entryList(QDir::Files);
    // With an empty folder the loop would run no check and the test would pass.
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        QStringList messages;
        OfficeContext context;
        // The handler holds a reference to the list, which is why both are made anew for every
        // file and live equally long.
        context.messages = [&](ReportMessageKind, const QString &text) { messages << text; };
        QTextDocument scratch;
        ReportStyleSheet styles;
        EXPECT_FALSE(ReportFileCommands::open(OpenFileType::OwnFormat, cases.filePath(name),
                                              scratch, styles, context))
            << name.toStdString();
        // Comparing whole lists demands exactly one message, so a second one or a more detailed
        // text fails as well.
        EXPECT_EQ(messages, QStringList{ReportFileCommands::openFailedMessage()})
            << name.toStdString();
    }
}
