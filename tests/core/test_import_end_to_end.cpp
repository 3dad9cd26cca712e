// The example athlete list imported end to end, as a new user can repeat it: the built
// devserver answers from its fixtures, one row is refused, and the refusal ends up beside that
// row in the workbook, which LibreOffice then opens.

#include "DemoSession.h"
#include "ImportTestSupport.h"

#include "Datamodule.h"
#include "platform/Dialogs.h"
#include "platform/OfficeConverter.h"
#include "platform/Workbook.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kExample = QStringLiteral(ARENA_TEST_DATA "/imports/athletes.xlsx");
const QString kRefusal =
    QStringLiteral("身份证号110101201111202345已在演示市游泳队注册，不能重复注册！");

class DevServerSession : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.start(files.path()));
        dm = demo.dataModule();
        // The demo user of the devserver's login answer; the import asks for his function pass.
        dm->UserID = QStringLiteral("10020");
        dm->StaffID = QStringLiteral("S10020");
    }
    void TearDown() override { dm.reset(); }

    QTemporaryDir files;
    arena::test::DemoSession demo;
    std::unique_ptr<TDM> dm;
};

} // namespace

TEST_F(DevServerSession, ExampleAthleteListWithOneRefusedRow) {
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("2026年注册名单.xlsx"));
    ASSERT_TRUE(QFile::copy(kExample, path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);

    platform::ScriptedDialogs dialogs;
    dialogs.nextAnswer(platform::Dialogs::Yes); // import the list
    dialogs.nextAnswer(platform::Dialogs::No);  // go on after the refused row
    importtest::RecordingProgress progress;
    EXPECT_EQ(dm->ImportAthleteListWorkbook(path, dm->OrgID, QString(), 11, &progress), 0);

    EXPECT_EQ(dm->FunctionPass, QStringLiteral("DEVFUNCPASS10020"));
    EXPECT_EQ(progress.texts,
              (QStringList{"第3行导入成功", "第5行导入成功", "已完成上传，导入失败1行"}));
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(dialogs.messages()[1].startsWith(kRefusal));

    // Titles A-G, H and I empty: the mark stands in K.
    const platform::WorkbookOpen marked = platform::openWorkbook(path);
    ASSERT_EQ(marked.code, 0) << marked.reason.toStdString();
    EXPECT_EQ(marked.workbook->activeSheetName(), QStringLiteral("名单"));
    EXPECT_EQ(marked.workbook->cellText(4, 11), kRefusal);
    EXPECT_EQ(marked.workbook->cellText(3, 11), QString());
    EXPECT_EQ(marked.workbook->cellText(5, 11), QString());
    EXPECT_EQ(marked.workbook->cellText(4, 1), QStringLiteral("李小红"));

    // LibreOffice opens the marked copy and finds the mark where the import wrote it.
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) {
        EXPECT_TRUE(qEnvironmentVariableIsEmpty("CI")) << "soffice is missing";
        GTEST_SKIP() << "soffice missing";
    }
    platform::OfficeConverter office;
    const QString reopened = work.filePath(QStringLiteral("reopened.xlsx"));
    ASSERT_EQ(office.convert(path, reopened, QStringLiteral("xlsx")),
              platform::OfficeResult::Converted)
        << office.lastError().toStdString();
    const platform::WorkbookOpen again = platform::openWorkbook(reopened);
    ASSERT_EQ(again.code, 0);
    EXPECT_EQ(again.workbook->cellText(4, 11), kRefusal);
    EXPECT_EQ(again.workbook->cellText(4, 6), QStringLiteral("110101201111202345"));
}
