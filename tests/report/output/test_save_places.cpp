// Every save road of both libraries into a folder that refuses its file: one that does not exist,
// one that cannot be written, one without room for the file. A road that shows a message names
// that cause, never a file in use (a refusal before anything is written names it alone, a write
// that fails gives the road's own words first); a road that shows none stays silent; none leaves
// a file behind, opens one or says it saved one.
#include "FolderFileSystem.h"
#include "ReportTestSupport.h"
#include "SampleDocuments.h"
#include "SavingFrame.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace report::output;
using arena::test::FolderFileSystem;

namespace {

enum class Place { Missing, ReadOnly, Full };

QString causeAt(Place place, const QString &file) {
    const QString shown = QDir::toNativeSeparators(file);
    switch (place) {
    case Place::Missing:
        return QStringLiteral("文件夹不存在，未能保存：") + shown;
    case Place::ReadOnly:
        return QStringLiteral("文件夹不能写入，未能保存：") + shown;
    case Place::Full:
        break;
    }
    return QStringLiteral("磁盘空间不足，未能保存：") + shown;
}

struct Road {
    const char *name;
    bool printLibrary;
    const char *file;   // as the road names it, in the report folder or as the dialog's answer
    bool asks;          // for the file, in a save dialog
    bool silent;        // the road shows no message (its Part shows none)
    const char *failed; // the road's own words where a write fails; nullptr: the cause alone
    bool checksFirst;   // it refuses a place before it writes: the cause alone then
    std::function<void(TRVE_FrameOutput &)> run;
};

// A frame of either library with a query table long enough for files of more than a page, the
// details of the same rows, and an office program that keeps what it is given.
struct PlaceFrame : SavingFrame {
    explicit PlaceFrame(const TRVE_FrameVariant &variant) : SavingFrame(variant) {
        output.office.sofficePath = report::output::testing::fakeOfficeProgram(dir.path());
        const QStringList fields = {"name", "unit", "score"};
        QList<QStringList> values;
        for (int i = 1; i <= 600; ++i)
            values << QStringList{QStringLiteral("选手%1").arg(i),
                                  QStringLiteral("市体校%1队").arg(i % 40), QString::number(i)};
        QJsonArray rows = makeRows(fields, values);
        frame.StandardTableFromRows(&rows, fields.join(u';'), QStringLiteral("姓名;单位;成绩"),
                                    "80L;120L;40R", "", QStringLiteral("报名表"), "", "", 0, 0, 0);
        auto details = std::make_unique<FakeQueryClient>();
        details->answers.append(makeRows(fields, values));
        frame.SetQueryClients(std::move(details), std::make_unique<FakeQueryClient>());
        frame.StandardDetailsPaper(fields.join(u';'), QStringLiteral("姓名;单位;成绩"),
                                   "80L;120L;40R", "select d", "", QStringLiteral("明细"), "");
        frame.FillDetailsTable("select d", false);
    }
};

// The files a save left in `folder`, but the filler that leaves no room.
QStringList filesIn(const QString &folder) {
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeAll(QStringLiteral(".filler"));
    return files;
}

} // namespace

TEST(SavePlaces, AFolderThatRefusesTheFileIsNamedOnEveryRoadThatSpeaks) {
    const auto saveAs = [](TRVE_FrameOutput &o) { o.btnSaveAsClick(); };
    const auto pdf = [](TRVE_FrameOutput &o) { o.ExportPdf(); };
    const auto word = [](TRVE_FrameOutput &o) { o.SaveToDoc(); };
    const auto excel = [](TRVE_FrameOutput &o) { o.SaveToExcel(); };
    const auto excelDir = [](TRVE_FrameOutput &o) { o.SaveToExcelDir(QDir::homePath()); };
    const auto wordButton = [](TRVE_FrameOutput &o) { o.btnCopyToWordClick(false); };
    const auto detailsWord = [](TRVE_FrameOutput &o) { o.btnCopyToWordClick(true); };
    const auto detailsExcel = [](TRVE_FrameOutput &o) { o.btnToExcelClick(true); };
    const char *const saveError = "保存出错!";
    const Road roads[] = {
        {"PDF", false, "报名表.pdf", false, true, nullptr, false, pdf},
        {"Word", false, "报名表.doc", false, false, nullptr, true, word},
        {"Excel", false, "报名表.xls", false, false, nullptr, true, excel},
        {"Excel into a folder", false, "报名表.xls", true, true, nullptr, true, excelDir},
        {"Word button", false, "复制.doc", true, false, nullptr, true, wordButton},
        {"details Word", false, "明细.doc", true, false, nullptr, true, detailsWord},
        {"details Excel", false, "明细.xls", true, false, nullptr, true, detailsExcel},
        {"save as Word", false, "另存.doc", true, false, nullptr, true, saveAs},
        {"save as HTML", false, "另存.htm", true, false, saveError, false, saveAs},
        {"save as Excel", false, "另存.xls", true, false, nullptr, true, saveAs},
        {"save as own format", false, "另存.rvf", true, false, saveError, false, saveAs},
        {"save as RTF", false, "另存.rtf", true, false, saveError, false, saveAs},
        {"PDF", true, "报名表.pdf", true, false, "转换未正常完成！", true, pdf},
        {"Word", true, "报名表.doc", true, false, nullptr, true, word},
        {"Excel", true, "报名表.xls", true, false, nullptr, true, excel},
        {"Excel into a folder", true, "报名表.xls", true, true, nullptr, true, excelDir},
        {"save as Excel", true, "另存.xls", true, false, nullptr, true, saveAs},
        {"save as RTF", true, "另存.rtf", true, false, saveError, false, saveAs},
    };
    for (const Place place : {Place::Missing, Place::ReadOnly, Place::Full})
        for (const Road &road : roads) {
            // The report library names its files itself, in a report folder it makes as it goes.
            if (place == Place::Missing && !road.asks)
                continue;
            SCOPED_TRACE(QStringLiteral("%1 (%2), place %3")
                             .arg(QString::fromUtf8(road.name),
                                  road.printLibrary ? "print library" : "report library")
                             .arg(int(place))
                             .toStdString());
            PlaceFrame w(road.printLibrary ? TRVE_FrameVariant::Paperline()
                                           : TRVE_FrameVariant::Docsmith());
            const QString folder = place == Place::Missing
                                       ? QDir(w.dir.path()).filePath(QStringLiteral("无此文件夹"))
                                       : w.frame.ReportFolder();
            std::optional<FolderFileSystem> mounted;
            if (place != Place::Missing) {
                mounted.emplace(QFile::encodeName(folder).toStdString(),
                                place == Place::ReadOnly ? FolderFileSystem::ReadOnly
                                                         : FolderFileSystem::AlmostFull);
                if (!mounted->ok())
                    GTEST_SKIP() << "no file system of its own for a folder (not root)";
            }
            const QString file = QDir(folder).filePath(QString::fromUtf8(road.file));
            if (road.asks)
                w.dialogs.nextAnswer(file);
            road.run(w.output);

            QStringList expected;
            if (!road.silent) {
                const bool atWriting = place == Place::Full || !road.checksFirst;
                expected << (road.failed && atWriting
                                 ? QString::fromUtf8(road.failed) + u'\r' + causeAt(place, file)
                                 : causeAt(place, file));
            }
            EXPECT_EQ(w.dialogs.messages(), expected);
            EXPECT_EQ(w.dialogs.pendingAnswers(), 0) << "no other file is asked for";
            EXPECT_NE(w.frame.ExportState(), ExportDone);
            EXPECT_TRUE(w.opener.files().isEmpty());
            if (place == Place::Missing)
                EXPECT_FALSE(QFileInfo::exists(folder));
            else
                EXPECT_EQ(filesIn(folder), QStringList()) << "nothing is left behind";
        }
}

// An office program that runs and converts nothing: the Excel save of either library says so
// and leaves nothing in the folder, neither a workbook nor a page of the table.
// The office program gives no workbook: the failure is said, and the table stays in a page of
// its own beside where the workbook should be, nothing else.
TEST(SavePlaces, AFailedConversionLeavesOnlyTheTablesPage) {
    for (const bool printLibrary : {false, true})
        for (const bool queryTable : {true, false}) {
            SCOPED_TRACE(std::string(printLibrary ? "print library" : "report library") +
                         (queryTable ? ", query table" : ", document"));
            PlaceFrame w(printLibrary ? TRVE_FrameVariant::Paperline()
                                      : TRVE_FrameVariant::Docsmith());
            w.output.office.sofficePath = QStringLiteral("/bin/true");
            if (!queryTable) { // a free-form paper: the workbook of the document as it shows
                w.frame.InitNewPaper(QStringLiteral("报名表"));
                ASSERT_NE(w.frame.BeginTitledTable(QStringLiteral("项目"), "60", 3, 1, 3), nullptr);
                const QStringList row = {QStringLiteral("跳远")};
                w.frame.WriteTxtToTableRow(&row, 1, 1);
                w.frame.WriteTableToPaper(1);
                ASSERT_FALSE(w.frame.TemplateExportable());
            }
            const QString folder = w.frame.ReportFolder();
            w.dialogs.nextAnswer(QDir(folder).filePath(QStringLiteral("报名表.xls")));
            w.output.btnSaveAsClick();
            EXPECT_EQ(w.dialogs.messages(), QStringList{QStringLiteral("Office工作异常！")});
            EXPECT_EQ(filesIn(folder), QStringList{QStringLiteral("报名表.htm")});
        }
}
