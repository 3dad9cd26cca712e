// The drop targets: the routing of workbooks by the words of their path, the file kinds, and the
// picture loop in a temporary folder against the fake server.
#include "AthleteFixture.h"
#include "DropRouting.h"
#include "DropTarget.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace athleteform;
using namespace athletetest;

TEST(DropRouting, FirstMatchingRuleWinsAndFoldersCount) {
    ASSERT_EQ(workbookRoutes().size(), 6);
    const struct {
        const char *path;
        WorkbookImporter importer;
    } cases[] = {
        {"/d/2023制证卡号清单.xls", WorkbookImporter::RegistrationCards},
        {"/d/注册证卡号.xlsx", WorkbookImporter::RegistrationCards},
        {"/d/2023全国运动员注册名单.xls", WorkbookImporter::NationalRegistration},
        {"/d/骨龄检测表.xls", WorkbookImporter::BoneAge},
        {"/d/骨龄结果.xls", WorkbookImporter::None},
        {"/d/运动员注册名单/新建.xls", WorkbookImporter::AthleteList},
        {"/d/文化测试体能名单.xls", WorkbookImporter::CultureTests},
        {"/d/文化考试清单.xls", WorkbookImporter::CultureTests},
        {"/d/体能测试成绩表.xlsx", WorkbookImporter::FitnessTests},
        {"/d/素质测试名单.xlsx", WorkbookImporter::FitnessTests},
        {"/d/体能测试.xlsx", WorkbookImporter::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(workbookImporter(QString::fromUtf8(c.path)), c.importer) << c.path;
    EXPECT_TRUE(isTrainingListPath("/d/2024集训名单.xls"));
    EXPECT_TRUE(isTrainingListPath("/退训/a.xls"));
    EXPECT_FALSE(isTrainingListPath("/d/名单.xls"));
}

TEST(DropRouting, KindsByUpperCasedExtension) {
    const struct {
        const char *path;
        DroppedKind kind;
    } cases[] = {
        {"/p/photo.png", DroppedKind::Picture}, {"/p/A.JPG", DroppedKind::Picture},
        {"/p/LIST.Xls", DroppedKind::Workbook}, {"/p/list.xlsx", DroppedKind::Workbook},
        {"/p/photo.jpeg", DroppedKind::Other},  {"/p/list.csv", DroppedKind::Other},
        {"/p.xls/noext", DroppedKind::Other},
    };
    for (const auto &c : cases)
        EXPECT_EQ(droppedKind(QString::fromUtf8(c.path)), c.kind) << c.path;
    EXPECT_EQ(refusedPictureName("/p/a.jpg", "照片不合格/请重拍:\r\n\"x\""),
              "/p/a.jpg.照片不合格_请重拍_ x");
    EXPECT_EQ(refusedPictureName("/p/a.jpg", QString(100, u'长')).size(),
              QString("/p/a.jpg.").size() + 60);
    EXPECT_EQ(refusedPictureName("/p/a.jpg", " .. "), "");
    EXPECT_EQ(droppedFileProgress(2, "/p/q/张三.jpg"), "2-张三.jpg");
}

namespace {

class DropForm : public AthleteFixture {
protected:
    void SetUp() override {
        AthleteFixture::SetUp();
        ASSERT_TRUE(folder.isValid() && trash.isValid());
        oldDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", trash.path().toUtf8());
        openPage(99, 3, 1, false, true);
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", oldDataHome);
        AthleteFixture::TearDown();
    }
    QString write(const char *name, const QByteArray &content) {
        const QString path = QDir(folder.path()).filePath(QString::fromUtf8(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }
    QTemporaryDir folder, trash;
    QByteArray oldDataHome;
};

const QByteArray kJpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(60, 'j');

} // namespace

TEST_F(DropForm, PicturesAreSentInOrderAndSettledByTheirAnswer) {
    org.on("Interface_Photo_Function", [](const fake::Received &r) {
        return member(r, "filename") == "李四.jpg" ? fake::Answer::error(-21, "未找到对应的运动员")
                                                   : fake::Answer::rows("[]", 1);
    });
    const QString accepted = write("张三.jpg", kJpeg);
    const QString refused = write("李四.jpg", kJpeg);
    const QString taken = write("李四.jpg.未找到对应的运动员", "older");
    const QString unreadable = write("王五.png", "not a picture");
    Qt::DropAction operation = Qt::IgnoreAction;
    form->dtResultDoc2DragOver({accepted, refused, unreadable}, operation);
    EXPECT_EQ(operation, Qt::MoveAction);
    form->dtResultDoc2DragDrop({accepted, refused, unreadable});
    const auto sent = requestsOf(org, "Interface_Photo_Function");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(member(sent[0], "filename"), "张三.jpg");
    EXPECT_FALSE(QFile::exists(accepted));
    EXPECT_FALSE(QFile::exists(refused));
    EXPECT_TRUE(QFile::exists(taken + "(2)")); // never over another file
    QFile older(taken);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), "older");
    EXPECT_TRUE(QFile::exists(unreadable));
    EXPECT_EQ(form->lbTarget1_Title->text(), "2-王五.png");
    EXPECT_TRUE(form->dtResultDoc2->isEnabled());
}

TEST_F(DropForm, WorkbooksOneAtATimeAndOnlyWhereARuleHolds) {
    const QString a = write("体能测试.xlsx", "x"), b = write("名单.xls", "x");
    Qt::DropAction operation = Qt::IgnoreAction;
    form->dtResultDoc2DragOver({a, b}, operation);
    EXPECT_EQ(operation, Qt::CopyAction);
    form->dtResultDoc2DragDrop({a, b});
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "只能拖入单一文件！");
    form->dtResultDoc2DragDrop({a});
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "暂不支持该文件导入！");
    EXPECT_TRUE(QFile::exists(a));

    // The team target takes workbooks only, and silently passes over other lists.
    operation = Qt::IgnoreAction;
    form->DropTarget2DragOver({write("a.jpg", kJpeg)}, operation);
    EXPECT_EQ(operation, Qt::IgnoreAction);
    const qsizetype shown = dialogs->messages().size();
    form->DropTarget2DragOver({b}, operation);
    form->DropTarget2DragDrop({b});
    EXPECT_EQ(dialogs->messages().size(), shown);
}
