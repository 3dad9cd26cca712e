// The demo's result-document, notice and coach-plan roads end to end against the built devserver
// with the project's fixtures, as scripts/run.sh serves them.

#include "ResultFormFixture.h"

#include "DemoSession.h"
#include "RecordingOpener.h"
#include "TeamScoreRules.h"
#include "TreeLines.h"
#include "TwoLineList.h"
#include "Uform_result.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Gives each test its own running demo server, data module and result form. The tests call the
// form's handlers directly and read the outcome from its lists, from the recorded dialogs and
// opened files, and from the temporary folders.
class DocsDemoRoad : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test's body, so no test runs against a server that did
        // not start. TearDown still runs then and finds empty pointers, which reset() accepts.
        ASSERT_TRUE(demo.start(files.path()));
        dm = demo.dataModule();
        // Both folders point into temporary directories before the form is built, so downloads
        // land where the tests look for them and vanish with the fixture.
        dm->BaseFolder = start.path();
        dm->DocumentsFolder = documents.path();
        form = std::make_unique<TFrmResult>(*dm);
    }
    void TearDown() override {
        // The form was built on a reference to the data module, so it has to go first.
        form.reset();
        dm.reset();
    }
    // Mostly streamed into failing checks, to show what the form told the user.
    QString messages() const { return dialogs.messages().join(u'|'); }
    // Walks the catalogue along the path, makes the node current and then calls the click handler
    // itself, because setting the current item is not a click.
    void click(const QStringList &path) {
        QTreeWidgetItem *at = resultstest::nodeAt(form->treeDocCatalog, path);
        ASSERT_NE(at, nullptr) << path.join(u'/').toStdString();
        form->treeDocCatalog->setCurrentItem(at);
        form->treeDocCatalogClick();
    }
    // The demo game's first day, as the server's clock moves it: the game ends today.
    QString firstDay(const QString &format = QStringLiteral("yyyy-MM-dd")) const {
        // Counts back from the server's date, not the test machine's. If the server says
        // 2026-05-22, the result is 2026-05-20, or 20260520 with the format used in file names.
        return QDate::fromString(dm->GetServerDate(u'-'), QStringLiteral("yyyy-MM-dd"))
            .addDays(-2)
            .toString(format);
    }
    // Returns the first row whose text begins with the given start, or -1. A start that ends in a
    // tab matches the whole title in front of a file name.
    int rowOf(TTwoLineList *list, const QString &start) const {
        for (int i = 0; i < list->count(); ++i)
            if (list->Row(i)->text().startsWith(start))
                return i;
        return -1;
    }

    // The server's files, the base folder, the downloads and the files to be dropped, in that
    // order. Members are destroyed in reverse order, so these folders outlast everything declared
    // below that works in them.
    QTemporaryDir files, start, documents, drops;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
    arena::test::RecordingOpener opener;
    // Declared before the form, so that the form is destroyed first even without TearDown.
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmResult> form;
};

TEST_F(DocsDemoRoad, TheAdministratorUploadsConfirmsAndDownloadsAResultDocument) {
    arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
    form->OpenResultDocManage();
    ASSERT_EQ(form->cmbEntryGame->count(), 2) << messages().toStdString();
    // Setting the index only makes the choice; the ClosePopup handler acts on it. The sport box is
    // therefore checked after that call, and the same pair of steps then chooses the sport.
    form->cmbEntryGame->setCurrentIndex(0);
    form->cmbEntryGameClosePopup();
    ASSERT_EQ(form->cmbGameSport->count(), 2) << messages().toStdString();
    form->cmbGameSport->setCurrentIndex(0);
    form->cmbGameSportClosePopup();
    EXPECT_EQ(form->lbGameName->text(), "演示市第十届运动会【田径】");
    ASSERT_GT(form->treeDocCatalog->topLevelItemCount(), 0);
    EXPECT_EQ(form->treeDocCatalog->topLevelItem(0)->text(0), "演示市第十届运动会【共8项】");

    // The name itself says where the document belongs: event, round, kind, day and time. With a
    // first day of 2026-05-20 it ends in -20260520-1500.pdf, and the document is later found under
    // that day's 15:00 item.
    const QString name = "男子甲组100米-决赛-成绩公告-" + firstDay("yyyyMMdd") + "-1500.pdf";
    const QString pdf = drops.filePath(name);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n% demo\n");
    // Closing flushes the buffered bytes to disk, so the form reads a complete file.
    file.close();
    // Starts as refused, so the copy action seen below must have been set by the handler.
    Qt::DropAction op = Qt::IgnoreAction;
    form->dtResultDocDragOver({pdf}, op);
    EXPECT_EQ(op, Qt::CopyAction);
    form->dtResultDocDragDrop({pdf});
    EXPECT_TRUE(dialogs.messages().isEmpty()) << messages().toStdString();
    // No node has been clicked yet: the drop alone brings up the documents of the item the name
    // points to.
    const int uploaded = rowOf(form->ListSchdules, "成绩公告\t");
    ASSERT_GE(uploaded, 0) << "the uploaded item's documents are listed";
    EXPECT_TRUE(form->ListSchdules->Row(uploaded)->Detail().startsWith("待审核"));

    click({"田径", firstDay(), "15:00"});
    // The handler works on the current row, so the row is set first. The click then decides which
    // menu entries are visible for it.
    form->ListSchdules->setCurrentRow(rowOf(form->ListSchdules, "成绩公告\t"));
    form->ListSchdulesItemClick();
    EXPECT_TRUE(form->mResultDoc_Confirm->isVisible());
    // Remembered so that the end of the test can prove that the confirmation's question was the
    // one dialog raised from here on.
    const int asked = dialogs.messages().size();
    // The answer is queued beforehand because the handler asks its question inside the call.
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->mResultDoc_ConfirmClick();
    // The row is looked up again, since its place in the list may have changed with its status.
    const int confirmed = rowOf(form->ListSchdules, "成绩公告\t");
    ASSERT_GE(confirmed, 0);
    EXPECT_TRUE(form->ListSchdules->Row(confirmed)->Detail().startsWith("已确认"));

    form->ListSchdules->setCurrentRow(confirmed);
    form->ListSchdulesItemClick();
    form->mResultDoc_DownloadClick();
    // The download keeps the name it was uploaded under, in the Export folder below the documents
    // folder, and is handed to the opener exactly once.
    const QString saved = documents.filePath("Export/" + name);
    EXPECT_TRUE(QFile::exists(saved)) << messages().toStdString();
    EXPECT_EQ(opener.files(), QStringList({saved}));

    // A rank list's rows show beside the documents.
    click({"田径", firstDay(), "09:00"});
    form->ListSchdules->setCurrentRow(rowOf(form->ListSchdules, "名次信息"));
    form->ListSchdulesItemClick();
    // These are the demo's own three ranks, the same number the paste test builds on.
    EXPECT_EQ(form->ListResults->count(), 3);
    EXPECT_EQ(dialogs.messages().size(), asked + 1) << messages().toStdString();
}

// The query page lists the whole game, both its sports in one catalogue, and the catalogue's menu
// acts on the sport right-clicked, not on the one clicked before.
TEST_F(DocsDemoRoad, TheQueryPagesCatalogueMenuActsOnTheSportRightClicked) {
    arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
    // The form needs a real size and must be shown, because the position of a tree item is taken
    // from the laid-out view further down.
    form->resize(1200, 700);
    form->show();
    form->OpenResultDocQuery();
    ASSERT_EQ(form->cmbEntryGame->count(), 2) << messages().toStdString();
    form->cmbEntryGame->setCurrentIndex(0);
    form->cmbEntryGameClosePopup();
    EXPECT_EQ(form->cmbGameSport->count(), 0) << "two sports: no sport choice";
    click({"田径"});
    QTreeWidgetItem *swimming = resultstest::nodeAt(form->treeDocCatalog, {"游泳"});
    ASSERT_NE(swimming, nullptr)
        << arena::test::treeLines(*form->treeDocCatalog).join('|').toStdString();
    // A position is only hit inside the visible part of the tree, so the item is scrolled into
    // view before its rectangle is taken.
    form->treeDocCatalog->scrollToItem(swimming);
    const QPoint at = form->treeDocCatalog->visualItemRect(swimming).center();
    // Proves that the point lies on the swimming node; otherwise the menu could act on another
    // node and the folder checks would mislead.
    ASSERT_EQ(form->treeDocCatalog->itemAt(at), swimming);
    // Emitting the signal stands in for the right click and passes the same kind of position,
    // relative to the tree's viewport.
    Q_EMIT form->treeDocCatalog->customContextMenuRequested(at);
    // The opened menu is closed by hand and its action triggered directly, as choosing the entry
    // would do.
    form->pmReport->hide();
    form->mResultDocPDF->trigger();
    // Collected files go into a folder per game and below it one per sport, named after the sport
    // with 项目 appended. The missing athletics folder shows that the sport clicked earlier was not
    // collected.
    const QString collected = documents.filePath("成绩报表汇总/演示市第十届运动会");
    EXPECT_TRUE(QDir(collected).exists("游泳项目")) << messages().toStdString();
    EXPECT_FALSE(QDir(collected).exists("田径项目"));
    form->hide();
}

// Each results page lists the games of the login's organisation, and none of another's: the youth
// centre holds no game, so its pages offer none to print from.
TEST_F(DocsDemoRoad, TheResultPagesListTheGamesOfTheLoginsOrganisation) {
    const struct {
        const char *org;
        int games;
    } logins[] = {{"DEV001", 2}, {"DEV002", 0}, {"DEV010", 0}};
    const struct {
        const char *page;
        // A pointer to the opening method lets one loop run the same checks on three pages.
        void (TFrmResult::*open)();
    } pages[] = {{"成绩信息发布处理", &TFrmResult::OpenResultDocManage},
                 {"赛事成绩信息查询", &TFrmResult::OpenResultDocQuery},
                 {"竞赛编排及现场成绩处理", &TFrmResult::OpenLiveResults}};
    for (const auto &login : logins)
        for (const auto &page : pages) {
            arena::test::logInDemoUser(*dm, QStringLiteral("10039"), 22);
            // Set after the login and before the page opens, so that the page lists the games of
            // the organisation under test.
            dm->OrgID = QString::fromLatin1(login.org);
            (form.get()->*page.open)();
            // One form serves all nine openings, so each must replace the earlier list: DEV002 has
            // to show 0 right after DEV001 showed 2.
            EXPECT_EQ(form->cmbEntryGame->count(), login.games) << login.org << " " << page.page;
            // GameOrgIDs runs parallel to the entries of the game box, one organisation per index.
            for (int i = 0; i < form->cmbEntryGame->count(); ++i)
                EXPECT_EQ(form->GameOrgIDs.value(i), login.org) << page.page;
        }
}

TEST_F(DocsDemoRoad, APastedRankTableIsImportedAndTheSportRecounted) {
    arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
    form->OpenResultDocManage();
    form->cmbEntryGame->setCurrentIndex(0);
    form->cmbEntryGameClosePopup();
    form->cmbGameSport->setCurrentIndex(0);
    form->cmbGameSportClosePopup();
    click({"田径", firstDay(), "09:00"});
    // Leads to the import panel used below; a click on a row of the document list hides it again.
    form->btnChangeFuncClick();
    // The ticked captions are the columns of the pasted rows in the same order: place, team,
    // athlete, result. click() emits clicked() as a user's click does, which setChecked() would
    // not.
    for (const char *caption : {"名次", "队伍或单位", "参赛运动员", "比赛成绩"})
        for (QCheckBox *box : form->RankImportBoxes)
            if (box->text() == QString::fromUtf8(caption))
                box->click();
    // Keeps the first line of the text already in the box and replaces what follows with two rows,
    // their fields separated by tabs.
    form->edtResults->setPlainText(
        form->edtResults->toPlainText().section(u'\n', 0, 0) +
        QStringLiteral("\n4\t第三中学\t孙明\t11.10\n5\t第四中学\t周涛\t11.25"));
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->btnAddRankClick();
    // Two dialogs in all: the question answered with Yes above and the closing advice checked
    // next.
    EXPECT_EQ(dialogs.messages().size(), 2) << messages().toStdString();
    EXPECT_TRUE(messages().endsWith("请自行确认所导入的成绩，完成成绩发布！"));

    form->ListSchdules->setCurrentRow(rowOf(form->ListSchdules, "名次信息"));
    form->ListSchdulesItemClick();
    EXPECT_TRUE(form->plRankImport->isHidden());
    ASSERT_EQ(form->ListResults->count(), 5) << "three rows of the demo and two pasted";
    // Place 5 and the athlete's name make up the title; the rank is the last of the five, at index
    // 4.
    EXPECT_EQ(form->ListResults->Row(4)->text(), "第5名  周涛");

    // The recount raises no dialog of its own, so the count stays at 2.
    form->mTeamScoreSportClick();
    EXPECT_EQ(dialogs.messages().size(), 2) << messages().toStdString();

    // A figure of the table opens the scoring details of its delegation alone, as the report
    // window asks for them: the link's conditions after every part of the details.
    namespace ts = results::teamscore;
    // Adds the condition to each part of the union: "A union B" becomes "A c union B c". Appended
    // once at the end, it would filter the last part alone.
    const auto details = [&](const QString &condition) {
        const QString sql =
            ts::DetailsSql(ts::SportTable, QStringLiteral("DEV001"), 7, QStringLiteral("1"))
                .replace(QStringLiteral(" union "), condition + " union ") +
            condition;
        const JsonValue *rows = dm->OpenSql(QStringLiteral("names;DelegationName;MedalType"), sql);
        QStringList names;
        // A null result skips the loop and leaves the list empty, so a failed query shows up in
        // the comparison.
        for (int i = 0; rows && i < rows->size(); ++i)
            names << TDM::GetJsonArrayText(rows, i, "DelegationName") + ":" +
                         TDM::GetJsonArrayText(rows, i, "names");
        return names;
    };
    EXPECT_EQ(details(" and a.DelegationID='D01' and a.MedalType=2 "),
              QStringList({"第一中学:张小明"}));
    // The condition 1=1 filters nothing further, which leaves all of the delegation's rows. 李强
    // stands there twice, so rows are not merged by athlete, and one row has no name at all.
    EXPECT_EQ(details(" and a.DelegationID='D01' and 1=1"),
              QStringList({"第一中学:", "第一中学:李强", "第一中学:张小明", "第一中学:刘雨欣",
                           "第一中学:李强", "第一中学:赵磊", "第一中学:邓子健"}))
        << "the award points and the places";
}

// The award points the page lists are the sport's own: athletics has two delegations' points,
// swimming none.
TEST_F(DocsDemoRoad, TheAwardPointListHoldsTheSportsOwnPoints) {
    arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
    TTwoLineList list;
    const struct {
        const char *sport;
        QStringList rows;
    } sports[] = {{"1", {"第一中学", "第二中学"}}, {"2", {}}};
    for (const auto &sport : sports) {
        // The same list is filled for both sports, so loading swimming must also clear the two
        // rows athletics left behind.
        results::LoadAwardPointList(*dm, &list, QStringLiteral("DEV001"), QStringLiteral("7"),
                                    QString::fromLatin1(sport.sport));
        QStringList rows;
        for (int i = 0; i < list.count(); ++i)
            rows << list.Row(i)->text();
        EXPECT_EQ(rows, sport.rows) << sport.sport;
    }
}

TEST_F(DocsDemoRoad, ANoticeUploadedByTheAdministratorReachesTheDeclaringUnit) {
    arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
    form->SetNoticeCategory(0);
    form->OpenNoticesManage();
    // The upload is measured against this count, so the demo may gain notices without breaking the
    // test.
    const int before = form->ListNotices->count();
    EXPECT_GE(before, 3);
    const QString notice = drops.filePath("第十届运动会补充通知.pdf");
    QFile file(notice);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n% notice\n");
    file.close();
    EXPECT_TRUE(form->UploadNoticeFile(notice)) << form->lbFormTitle->text().toStdString();
    // The upload refreshes the list by itself; the page is not opened again.
    EXPECT_EQ(form->ListNotices->count(), before + 1);

    // The same form and data module now work for another account, so the notice found below has
    // come back through the server.
    arena::test::logInDemoUser(*dm, QStringLiteral("10020"), 20, 9);
    form->OpenNoticesQuery();
    const int row = rowOf(form->ListNotices, "第十届运动会补充通知.pdf");
    ASSERT_GE(row, 0);
    form->ListNotices->setCurrentRow(row);
    form->ListNoticesItemClick();
    form->mNotice_DownloadClick();
    const QString saved = documents.filePath("myNotice/第十届运动会补充通知.pdf");
    QFile back(saved);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly)) << messages().toStdString();
    // Compares every byte, which proves that upload and download leave the content unchanged.
    EXPECT_EQ(back.readAll(), "%PDF-1.4\n% notice\n");
    // Checked before the second download, while the opener's list still holds one file.
    EXPECT_EQ(opener.files(), QStringList({saved}));

    // The demo's own notices are documents an office program opens (a zip package).
    form->ListNotices->setCurrentRow(rowOf(form->ListNotices, "第十届运动会竞赛规程.docx"));
    form->ListNoticesItemClick();
    form->mNotice_DownloadClick();
    QFile document(documents.filePath("myNotice/第十届运动会竞赛规程.docx"));
    ASSERT_TRUE(document.open(QIODevice::ReadOnly)) << messages().toStdString();
    // Four bytes suffice: the signature a zip file starts with. The explicit length makes the
    // comparison cover exactly these bytes.
    EXPECT_TRUE(document.read(4) == QByteArray("PK\x03\x04", 4));
}

TEST_F(DocsDemoRoad, TheSportsSchoolReadsAndReviewsItsCoachesPlans) {
    arena::test::logInDemoUser(*dm, QStringLiteral("10030"), 30, 6);
    // School and user name are set by hand after the login. The school selects the plans, and the
    // user name returns below as the signature of the review.
    dm->SchoolID = QStringLiteral("SCH01");
    dm->UserName = QStringLiteral("周科长");
    form->OpenCoachPlans(3, dm->SchoolID, QStringLiteral("演示市体育运动学校"));
    const QStringList tree = arena::test::treeLines(*form->treeCoachs);
    ASSERT_GT(tree.size(), 5) << messages().toStdString();
    EXPECT_EQ(tree[0], "演示市体育运动学校【共16篇】");
    // The path runs from the group through the kind of plan and the coach down to the month, here
    // March 2026.
    QTreeWidgetItem *leaf =
        resultstest::nodeAt(form->treeCoachs, {"田径组", "周计划", "王建国", "202603"});
    ASSERT_NE(leaf, nullptr);
    form->treeCoachs->setCurrentItem(leaf);
    form->treeCoachsClick();
    ASSERT_EQ(form->ListCoachPlans->count(), 2) << messages().toStdString();
    form->ListCoachPlans->setCurrentRow(0);
    form->ListCoachPlansItemClick();
    EXPECT_EQ(form->edtRemark_Medical->toPlainText(), "王同学踝关节旧伤，跳跃训练量减半。");
    // This remark's Base64 holds "/", which the server sends as an escape token.
    EXPECT_EQ(form->edtRemark_Manage->toPlainText(), "训练负荷安排合理，注意周末恢复课。");
    // The first plan already carries a manager's remark and its box is locked; the second plan's
    // box is open to the same user.
    EXPECT_TRUE(form->edtRemark_Manage->isReadOnly());

    form->ListCoachPlans->setCurrentRow(1);
    form->ListCoachPlansItemClick();
    ASSERT_FALSE(form->edtRemark_Manage->isReadOnly()) << "the school's manager reviews";
    // setPlainText() moves no focus, so the enter handler is called by hand, before the text
    // changes, as it would happen when typing.
    form->edtRemark_ManageEnter();
    form->edtRemark_Manage->setPlainText("同意，按计划执行。");
    form->btnSave_ManageClick();
    // Choosing the row again makes the form fill the box anew, so the check does not merely read
    // back what was typed.
    form->ListCoachPlans->setCurrentRow(1);
    form->ListCoachPlansItemClick();
    EXPECT_EQ(form->edtRemark_Manage->toPlainText(), "同意，按计划执行。");
    ASSERT_GT(form->ListCoachPlans->count(), 1);
    EXPECT_TRUE(form->ListCoachPlans->Row(1)->text().contains("队伍意见【周科长】"));
    EXPECT_TRUE(form->mDeleteRemark->isVisible());
    // Viewing the plan hands exactly one file to the opener, and the whole road up to here raises
    // no dialog.
    form->mCoachPlan_ViewClick();
    EXPECT_EQ(opener.files().size(), 1) << messages().toStdString();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << messages().toStdString();
}

} // namespace
