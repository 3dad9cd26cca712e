// The notice and coach-plan pages offscreen: the notice list's requests by mode, publishing,
// downloading and deleting; the coach tree and plan list, the remarks on view, saving and
// clearing a remark, and filing a plan.

#include "ResultFormFixture.h"

#include "NoRecordAnswers.h"
#include "ReceivedRequests.h"
#include "TreeLines.h"
#include "TwoLineList.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

using namespace resultstest;

// The first row has 12 downloads in total but 1 by the user, so the detail line reveals which of
// the two counts a mode shows.
const char kNotices[] = R"([{"docname":"报名通知","doctype":"PDF","uploadtime":"2026-03-01",
  "readtimes":"12","userreadtimes":"1","docsize":"2K","docid":"N7"},
  {"docname":"竞赛规程","doctype":"DOC","uploadtime":"2026-03-02","readtimes":"3",
  "userreadtimes":"0","docsize":"9K","docid":"N8"}])";

// Answers each notice function with success, so a test scripts just the refusal it is about. A
// later server.on for the same function and title takes the place of the one from SetUp.
class Circulation : public ResultFormFixture {
protected:
    void SetUp() override {
        ResultFormFixture::SetUp();
        // Downloads go below this folder, so they land in a temporary place where the test can
        // look for them.
        dm->DocumentsFolder = docs.path();
        server.on("Interface_Notice_Function", "noticelist", fake::Answer::rows(kNotices));
        // N9 is neither of the listed ids, so an upload that carries it must have taken it from
        // this answer.
        server.on("Interface_Notice_Function", "newnotice",
                  fake::Answer::rows(R"([{"docid":"N9"}])"));
        server.on("Interface_Notice_Function", "uploadnotice", fake::Answer::rows("[]"));
        server.on("Interface_Notice_Function", "deletenotice", fake::Answer::rows("[]"));
        // The file name carries folder parts on purpose: the download test expects the last part
        // alone to be used.
        server.on(
            "Interface_Notice_Function", "downloadnotice",
            fake::Answer::rows(R"([{"photo":"JVBERi0xLjQK","filename":"x/../报名通知.pdf"}])"));
    }

    // An empty functitle takes every request of the function. The result is a list of copies,
    // which is why tests copy an element out of it instead of keeping a reference into a
    // temporary.
    std::vector<fake::Received> sent(const char *function, const std::string &functitle) const {
        std::vector<fake::Received> out;
        for (const fake::Received &r : fake::requestsOf(server, function))
            if (r.functitle == functitle || functitle.empty())
                out.push_back(r);
        return out;
    }

    // The file is closed on return, so its bytes are on disk before the form reads them. Tests
    // later name the same file through files.filePath without writing it again.
    QString file(const char *name, const QByteArray &bytes = "content") {
        const QString path = files.filePath(QString::fromUtf8(name));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    // Setting the current row only highlights it; the handler is what makes the row the chosen
    // one. Both are needed to stand for a user's click.
    void clickNotice(int row) {
        form->ListNotices->setCurrentRow(row);
        form->ListNoticesItemClick();
    }

    QTemporaryDir docs, files;
};

TEST_F(Circulation, NoticeListsAskByModeCategoryAndTheUnreadChoice) {
    form->SetNoticeCategory(0);
    form->OpenNoticesQuery();
    auto lists = sent("Interface_Notice_Function", "noticelist");
    // The size is asserted, not just expected, because the next lines index the list and an empty
    // one must stop the test here.
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].member("unit"), "本机构");
    EXPECT_EQ(lists[0].member("onlyunread"), "1");
    EXPECT_EQ(lists[0].member("funcmode"), "0");
    EXPECT_EQ(form->lbNoticeCounts->text(), "共有：2 份通知或公告文档");
    ASSERT_GT(form->ListNotices->count(), 0);
    // Query mode shows the user's own count, userreadtimes 1; manage mode further down shows
    // readtimes 12 for the same row.
    EXPECT_EQ(form->ListNotices->Row(0)->Detail(),
              "PDF\t上传时间:2026-03-01\t本人下载次数:1\t文档大小:2K");
    EXPECT_EQ(form->ListNotices->currentRow(), 0);
    EXPECT_EQ(form->SelectedListDocID, "") << "the first row looks chosen but is no click";
    EXPECT_TRUE(form->plFunc_Notice->isHidden());

    // Ticking the box is enough to load the list again. Earlier requests are still recorded, so
    // back() is used to look at the latest one.
    form->chkAllNotices->setChecked(true);
    ASSERT_FALSE(sent("Interface_Notice_Function", "noticelist").empty());
    EXPECT_EQ(sent("Interface_Notice_Function", "noticelist").back().member("onlyunread"), "0");

    form->OpenNoticesManage();
    ASSERT_FALSE(sent("Interface_Notice_Function", "noticelist").empty());
    EXPECT_EQ(sent("Interface_Notice_Function", "noticelist").back().member("onlyunread"), "0");
    ASSERT_GT(form->ListNotices->count(), 0);
    EXPECT_EQ(form->ListNotices->Row(0)->Detail(),
              "PDF\t上传时间:2026-03-01\t下载次数:12\t文档大小:2K");

    // Without this the earlier list requests would still be there and the check for no traffic
    // could not hold.
    clearRequests();
    form->SetNoticeCategory(1); // a management user has no unit list
    form->RefreshNoticeList();
    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(form->ListNotices->count(), 2) << "the list keeps what it shows";

    // After a refusal the count line reads as for an empty list, and the server's own text goes to
    // a message.
    server.on("Interface_Notice_Function", "noticelist", fake::Answer::error(-3, "无权限！"));
    form->SetNoticeCategory(3);
    form->RefreshNoticeList();
    ASSERT_FALSE(sent("Interface_Notice_Function", "noticelist").empty());
    EXPECT_EQ(sent("Interface_Notice_Function", "noticelist").back().member("funcmode"), "1");
    EXPECT_EQ(form->lbNoticeCounts->text(), "没有符合条件通知或文档");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "无权限！");
}

// Follows one file through both steps. Registering gives the id, and the upload then sends the
// bytes under that id, so each refusal below is checked for what it keeps from happening
// afterwards.
TEST_F(Circulation, PublishingANoticeRegistersItThenSendsTheFile) {
    form->SetNoticeCategory(3);
    form->OpenNoticesManage();
    clearRequests();
    // Starts as Ignore, so a Copy afterwards can only have been set by the handler.
    Qt::DropAction op = Qt::IgnoreAction;
    form->DropTarget1DragOver({file("通知.pdf", "PDFDATA")}, op);
    EXPECT_EQ(op, Qt::CopyAction);
    form->DropTarget1DragDrop({files.filePath("通知.pdf")});
    const auto made = sent("Interface_Notice_Function", "newnotice");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].member("commonflag"), "1");
    EXPECT_EQ(made[0].member("filename"), "通知.pdf");
    // FP2 is the renewed password, so the renewal has to come before the registration is sent.
    EXPECT_EQ(made[0].member("functionpass"), "FP2");
    const auto uploads = sent("Interface_Notice_Function", "uploadnotice");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].member("docid"), "N9");
    // The content travels beside the JSON body, in extra, as Base64 text.
    EXPECT_EQ(uploads[0].extra, QByteArray("PDFDATA").toBase64().toStdString());
    EXPECT_EQ(sent("Interface_Notice_Function", "noticelist").size(), 1u) << "reloaded";
    EXPECT_EQ(form->lbFormTitle->text(), "注册及竞赛公用文档发布管理");

    // op still holds Copy from the accepted drag, so the handler has to set Ignore itself for a
    // type it does not take.
    form->DropTarget1DragOver({file("照片.jpg")}, op);
    EXPECT_EQ(op, Qt::IgnoreAction);
    // The drop is tried even though the drag was refused: it checks the type on its own and
    // reports it behind the form's title.
    form->DropTarget1DragDrop({files.filePath("照片.jpg")});
    EXPECT_TRUE(form->lbFormTitle->text().endsWith("--暂不支持该类文档上传！"));

    // A refused registration must end the upload, since there is no id to send the file under.
    server.on("Interface_Notice_Function", "newnotice", fake::Answer::error(-7, "文件名不合规则"));
    clearRequests();
    EXPECT_FALSE(form->UploadNoticeFile(files.filePath("通知.pdf")));
    EXPECT_TRUE(form->lbFormTitle->text().endsWith("--上传规则检查失败-文件名不合规则"));
    EXPECT_TRUE(sent("Interface_Notice_Function", "uploadnotice").empty());
    // newnotice still answers with an error here, so the missing-file text shows that the file is
    // looked for before anything is registered.
    EXPECT_FALSE(form->UploadNoticeFile(files.filePath("没有.pdf")));
    EXPECT_TRUE(form->lbFormTitle->text().endsWith("--文件不存在！"));

    // A file the server does not take after registering it: said, and nothing reloaded.
    server.on("Interface_Notice_Function", "newnotice", fake::Answer::rows(R"([{"docid":"N10"}])"));
    // Now the registration passes and the second step fails, which has its own wording in the
    // title.
    server.on("Interface_Notice_Function", "uploadnotice", fake::Answer::error(-8, "存储已满"));
    clearRequests();
    EXPECT_FALSE(form->UploadNoticeFile(files.filePath("通知.pdf")));
    EXPECT_TRUE(form->lbFormTitle->text().endsWith("--上传失败-存储已满"));
    EXPECT_TRUE(sent("Interface_Notice_Function", "noticelist").empty());
}

// A registration whose answer names no entry: the file goes to none, the failure is said as a
// refused registration is, and nothing is reloaded.
TEST_F(Circulation, ANoticeRegisteredWithoutAnIdSendsNoFile) {
    form->SetNoticeCategory(3);
    form->OpenNoticesManage();
    const QString path = file("通知.pdf", "PDFDATA");
    // Each kind of answer goes through the whole upload again, with the trace naming the kind in a
    // failure.
    for (const fake::NoRecordAnswer &a : fake::answersNamingNoRecord("docid")) {
        SCOPED_TRACE(a.kind);
        server.on("Interface_Notice_Function", "newnotice", a.answer);
        // Cleared in every round, so the empty checks speak for this answer and not for an earlier
        // one.
        clearRequests();
        EXPECT_FALSE(form->UploadNoticeFile(path));
        EXPECT_TRUE(sent("Interface_Notice_Function", "uploadnotice").empty());
        EXPECT_TRUE(sent("Interface_Notice_Function", "noticelist").empty());
        // The wording is the one for a refused registration, followed by the text that belongs to
        // this kind of answer.
        EXPECT_TRUE(form->lbFormTitle->text().endsWith(QStringLiteral("--上传规则检查失败-") +
                                                       QString::fromUtf8(a.reported)))
            << form->lbFormTitle->text().toStdString();
    }
}

TEST_F(Circulation, ANoticeDownloadsIntoMyNoticeAndADeleteAsksFirst) {
    form->SetNoticeCategory(0);
    form->OpenNoticesQuery();
    // The first row is highlighted after loading, but that must not be enough to download it.
    form->mNotice_DownloadClick();
    EXPECT_TRUE(sent("Interface_Notice_Function", "downloadnotice").empty()) << "no row clicked";
    clickNotice(0);
    form->mNotice_DownloadClick();
    // at(0) throws if nothing was sent, so a missing request fails the test instead of reading
    // past the end.
    EXPECT_EQ(sent("Interface_Notice_Function", "downloadnotice").at(0).member("docid"), "N7");
    // The server named the file "x/../报名通知.pdf"; the folder parts are dropped and the rest is
    // stored under myNotice.
    const QString path = QDir(docs.path()).filePath("myNotice/报名通知.pdf");
    EXPECT_TRUE(QFile::exists(path));
    // Comparing the whole list also proves that the file was opened once and nothing else was.
    EXPECT_EQ(opener->files(), QStringList({path}));
    // The popup handler decides which entries the menu shows, so it has to run before visibility
    // is read.
    form->pmFunc_NoticePopup();
    EXPECT_FALSE(form->mNotice_Delete->isVisible()) << "query mode";

    form->OpenNoticesManage();
    clickNotice(1);
    // Answers are queued before the click, because the question is asked and answered inside the
    // handler.
    dialogs->nextAnswer(platform::Dialogs::No);
    form->mNotice_DeleteClick();
    EXPECT_TRUE(sent("Interface_Notice_Function", "deletenotice").empty());
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->mNotice_DeleteClick();
    EXPECT_EQ(sent("Interface_Notice_Function", "deletenotice").at(0).member("docid"), "N8");
    // Scripted after the delete that worked, so just the next attempt is refused.
    server.on("Interface_Notice_Function", "deletenotice", fake::Answer::error(-2, "已被引用！"));
    clickNotice(1);
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->mNotice_DeleteClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "已被引用！") << "a failed delete says so";
}

// Both coaches share group, plan type and month, so they meet under one branch, and their counts
// add up: 2 + 1 gives the 3 shown on each level above them.
const char kCoachRows[] = R"([
  {"groupname":"田径组","doctype":"周计划","name":"王教练","planyear":"2026","planmonth":"03",
   "counts":"2","schoolid":"X1","staffid":"S7","docclass":"1","doctypeint":"104"},
  {"groupname":"田径组","doctype":"周计划","name":"李教练","planyear":"2026","planmonth":"03",
   "counts":"1","schoolid":"X1","staffid":"S8","docclass":"1","doctypeint":"104"}])";

// Adds a school login and opens the coach page, so each test starts with the tree already loaded
// and its request on record.
class CoachPlans : public Circulation {
protected:
    void SetUp() override {
        Circulation::SetUp();
        // With this flag and power the user counts as the medical reviewer: the medical memo can
        // be written, the technical and management ones are read-only.
        dm->UserFlag = 30;
        dm->UserPower = 1;
        // The same name stands as medical_staff on plan P1, which makes this user the writer of
        // that remark.
        dm->UserName = QStringLiteral("刘医生");
        dm->SchoolID = QStringLiteral("X1");
        server.on("Interface_School_Function", "plancoachlist", fake::Answer::rows(kCoachRows));
        // Encoding the remark with the program's own function keeps the stored form out of the
        // test.
        const QString remark = results::circulation::encodeRemark({"注意恢复"});
        // Three plans, one of each kind, are the rows 0 to 2 of clickPlan: P1 is a weekly plan
        // with a medical remark, P2 a yearly summary, P3 a meeting record without a remark.
        server.on("Interface_School_Function", "planlist",
                  fake::Answer::rows(R"([{"docname":"三月周计划","doctype":"周计划",
                      "doctypeint":"104","docid":"P1","staffid":"S7","schoolid":"X1",
                      "medical_remark":")" +
                                     remark.toStdString() +
                                     R"(","medical_staff":"刘医生"},
                     {"docname":"年度总结","doctype":"年度总结","doctypeint":"107",
                      "docid":"P2","staffid":"S7","schoolid":"X1"},
                     {"docname":"例会","doctype":"例会记录","doctypeint":"110","docid":"P3",
                      "staffid":"S7","schoolid":"X1"}])"));
        // Viewing, saving and clearing a remark share this function and differ in functype: 10, 4
        // and 7 in the tests below.
        server.on("APP_School_PlanDoc_Func", fake::Answer::rows("[]"));
        server.on("Interface_CoachPlan_Function", "newplan",
                  fake::Answer::rows(R"([{"plandate":"2026-03-02","docid":"41","doctype":"104",
                                         "pageno":"1","docstatus":"1"}])"));
        server.on("Interface_CoachPlan_Function", "uploadplan", fake::Answer::rows("[]"));
        // Comes last, because opening the page requests the tree at once and needs the login
        // values and answers above.
        form->OpenCoachPlans(3, QStringLiteral("X1"), QStringLiteral("第一体校"));
    }

    // Walks down the first branch: school, group, plan type, coach, month. Each level is asserted
    // before the next is touched, since child(0) of a node without children is null. The leaf
    // reached belongs to coach S7.
    void clickLeaf() {
        ASSERT_GT(form->treeCoachs->topLevelItemCount(), 0);
        ASSERT_GT(form->treeCoachs->topLevelItem(0)->childCount(), 0);
        ASSERT_GT(form->treeCoachs->topLevelItem(0)->child(0)->childCount(), 0);
        ASSERT_GT(form->treeCoachs->topLevelItem(0)->child(0)->child(0)->childCount(), 0);
        ASSERT_GT(form->treeCoachs->topLevelItem(0)->child(0)->child(0)->child(0)->childCount(), 0);
        QTreeWidgetItem *leaf =
            form->treeCoachs->topLevelItem(0)->child(0)->child(0)->child(0)->child(0);
        // As with the notices, selecting the item does not stand for the click; the handler is
        // called to load the plans.
        form->treeCoachs->setCurrentItem(leaf);
        form->treeCoachsClick();
    }

    // Needs a plan list already loaded, so clickLeaf goes first.
    void clickPlan(int row) {
        form->ListCoachPlans->setCurrentRow(row);
        form->ListCoachPlansItemClick();
    }
};

TEST_F(CoachPlans, TheTreeAndALeafsPlanListComeFromTheSchool) {
    const auto tree = sent("Interface_School_Function", "plancoachlist");
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0].member("schoolid"), "X1");
    EXPECT_EQ(tree[0].member("listtype"), "1");
    EXPECT_EQ(tree[0].member("onlyhave"), "1");
    EXPECT_EQ(tree[0].member("funcmode"), "1");
    // The first four lines end at the first coach, leaving out his month node and the second
    // coach.
    EXPECT_EQ(arena::test::treeLines(*form->treeCoachs).mid(0, 4),
              QStringList({"第一体校【共3篇】", "  田径组【共3篇】", "    周计划【共3篇】",
                           "      王教练【共2篇】"}));
    ASSERT_GT(form->treeCoachs->topLevelItemCount(), 0);
    ASSERT_GT(form->treeCoachs->topLevelItem(0)->childCount(), 0);
    // A node on the second level covers many coaches, so clicking it must not ask for a plan list.
    form->treeCoachs->setCurrentItem(form->treeCoachs->topLevelItem(0)->child(0));
    form->treeCoachsClick();
    EXPECT_TRUE(sent("Interface_School_Function", "planlist").empty()) << "a group node";

    clickLeaf();
    // The leaf has to carry the values of its row in kCoachRows, which are checked one by one
    // here.
    const fake::Received list = sent("Interface_School_Function", "planlist").at(0);
    EXPECT_EQ(list.member("staffid"), "S7");
    EXPECT_EQ(list.member("docclass"), "1");
    EXPECT_EQ(list.member("doctype"), "104");
    EXPECT_EQ(list.member("planmonth"), "03");
    // The kinds are counted by doctypeint: 104 as a plan, 107 as a summary, 110 as a meeting
    // record. The month in front is planyear 2026 joined to planmonth 03.
    EXPECT_EQ(form->lbCoachPlanList->text(),
              "王教练 202603共有训练计划：1篇，训练总结：1篇，例会记录：1篇");

    // Switching the order after entering the radio loads once, by year and month.
    clearRequests();
    // Ticking one radio button unticks the other, so two buttons change; the size of 1 below makes
    // sure that just one load comes of it.
    form->rdOrderCoachEnter();
    form->raOrderYearMonth->setChecked(true);
    const auto reloads = sent("Interface_School_Function", "plancoachlist");
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_EQ(reloads[0].member("listtype"), "0");
    EXPECT_FALSE(form->rdOrderCoach->isChecked());
}

// Runs through the three rows in turn: a stored remark, a kind of document that takes none, and a
// document still open for one.
TEST_F(CoachPlans, APlanShowsItsRemarksToTheirReviewers) {
    clickLeaf();
    clickPlan(0);
    EXPECT_EQ(form->SelectedListDocID, "P1");
    // isVisibleTo tells whether the panel would show along with the form, so the answer does not
    // depend on the form being on screen.
    EXPECT_TRUE(form->plRemark_Medical->isVisibleTo(form.get()));
    EXPECT_EQ(form->edtRemark_Medical->toPlainText(), "注意恢复");
    EXPECT_TRUE(form->edtRemark_Medical->isReadOnly()) << "a stored remark";
    EXPECT_TRUE(form->mDeleteRemark_Medical->isVisible()) << "its writer may clear it";
    EXPECT_TRUE(form->mDeleteRemark->isVisible());
    EXPECT_TRUE(form->edtRemark_Technical->isReadOnly()) << "not this user's area";

    clickPlan(1);
    EXPECT_FALSE(form->plRemark_Medical->isVisibleTo(form.get())) << "summaries take none";
    // P3 has no remark yet, so its memo is open for writing and there is nothing to delete.
    clickPlan(2);
    EXPECT_FALSE(form->edtRemark_Medical->isReadOnly()) << "the medical reviewer writes";
    EXPECT_TRUE(form->edtRemark_Manage->isReadOnly());
    EXPECT_FALSE(form->mDeleteRemark->isVisible());
}

TEST_F(CoachPlans, ViewingAPlanAsksForTheClickedPlanOfItsSchool) {
    clickLeaf();
    // Choosing a coach's month loads the plans but picks none of them.
    form->mCoachPlan_ViewClick();
    EXPECT_TRUE(sent("APP_School_PlanDoc_Func", "").empty()) << "no plan clicked";
    clickPlan(1);
    dm->SchoolID = QStringLiteral("X9"); // the plan's school decides, not the login's
    form->mCoachPlan_ViewClick();
    const auto viewed = sent("APP_School_PlanDoc_Func", "");
    ASSERT_EQ(viewed.size(), 1u);
    // The comparison covers the order of the keys as well as their names.
    EXPECT_EQ(fake::bodyKeys(viewed[0]),
              QStringList({"orgid", "functype", "schoolid", "docid", "staffid", "functionpass"}));
    EXPECT_EQ(viewed[0].member("functype"), "10");
    EXPECT_EQ(viewed[0].member("schoolid"), "X1");
    EXPECT_EQ(viewed[0].member("docid"), "P2");
    EXPECT_EQ(viewed[0].member("staffid"), "S7");
}

TEST_F(CoachPlans, DeletingAPlanAsksAndNeedsAClickedRow) {
    // SetUp has no answer for deleteplan, so this test brings its own.
    server.on("Interface_CoachPlan_Function", "deleteplan", fake::Answer::rows("[]"));
    clickLeaf();
    clearRequests();
    // With a Yes at hand, an empty result can only come from the missing click and not from a
    // declined question.
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->mCoachPlan_DeleteClick();
    EXPECT_TRUE(sent("Interface_CoachPlan_Function", "deleteplan").empty()) << "no row clicked";

    clickPlan(1);
    dialogs->nextAnswer(platform::Dialogs::No);
    form->mCoachPlan_DeleteClick();
    EXPECT_TRUE(sent("Interface_CoachPlan_Function", "deleteplan").empty());
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->mCoachPlan_DeleteClick();
    const auto deleted = sent("Interface_CoachPlan_Function", "deleteplan");
    // The requests were not cleared after the No, so a size of 1 covers both attempts.
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].member("docid"), "P2");
    EXPECT_EQ(deleted[0].member("staffid"), "S7");
    EXPECT_EQ(deleted[0].member("functionpass"), "FP2") << "renewed";
    // The listing done by clickLeaf was cleared above; the one counted here follows the delete.
    EXPECT_EQ(sent("Interface_School_Function", "planlist").size(), 1u) << "the list reloads";

    server.on("Interface_CoachPlan_Function", "deleteplan", fake::Answer::error(-3, "已审阅！"));
    clickPlan(1);
    // Clears the reload of the first delete, so the last check sees the refused one alone.
    clearRequests();
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->mCoachPlan_DeleteClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "已审阅！");
    EXPECT_TRUE(sent("Interface_School_Function", "planlist").empty()) << "nothing reloaded";
}

TEST_F(CoachPlans, SavingAndClearingARemarkReloadTheList) {
    clickLeaf();
    form->mDeleteRemark_MedicalClick();
    EXPECT_TRUE(sent("APP_School_PlanDoc_Func", "").empty()) << "no plan clicked";
    clickPlan(2);
    // Saving without having typed anything is answered by a message asking for the text.
    form->btnSave_MedicalClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "请先输入训科医工作意见！");

    // The enter handler is called before the text changes, the order in which a user's focus and
    // typing would arrive.
    form->edtRemark_ManageEnter();
    // A lone line break counts as input: it enables the button and is sent as encoded content
    // further down.
    form->edtRemark_Medical->setPlainText("\n");
    EXPECT_TRUE(form->btnSave_Medical->isEnabled());
    // While one remark is being edited, a change in another memo must not open a second save.
    form->edtRemark_Technical->setPlainText("x");
    EXPECT_FALSE(form->btnSave_Technical->isEnabled()) << "only the first changed memo";
    clearRequests();
    form->btnSave_MedicalClick();
    const fake::Received saved = sent("APP_School_PlanDoc_Func", "").at(0);
    EXPECT_EQ(fake::bodyKeys(saved),
              QStringList({"orgid", "functype", "docid", "staffid", "content", "functionpass"}));
    EXPECT_EQ(saved.member("functype"), "4");
    EXPECT_EQ(saved.member("content"), "DQo=");
    EXPECT_EQ(saved.member("docid"), "P3");
    // The coach is taken from the plan's row, not from the login.
    EXPECT_EQ(saved.member("staffid"), "S7") << "the plan's coach";
    EXPECT_EQ(saved.member("orgid"), "DEV9");
    EXPECT_EQ(sent("Interface_School_Function", "planlist").size(), 1u) << "the list reloads";
    // Saving ends the edit, so the next memo that changes can start a new one.
    EXPECT_FALSE(form->RemarkEditStarted);

    // P1 is chosen because it holds a remark written by this user.
    clickPlan(0);
    clearRequests();
    form->mDeleteRemark_MedicalClick();
    const fake::Received cleared = sent("APP_School_PlanDoc_Func", "").at(0);
    // Clearing has its own functype and an empty content.
    EXPECT_EQ(cleared.member("functype"), "7");
    EXPECT_EQ(cleared.member("content"), "");
    EXPECT_EQ(dialogs->pendingAnswers(), 0);

    // A refused save must not cost the user the text, so the memo is read again after the message.
    server.on("APP_School_PlanDoc_Func", fake::Answer::error(-4, "批注已锁定"));
    clickPlan(2);
    form->edtRemark_ManageEnter();
    form->edtRemark_Medical->setPlainText("同意");
    form->btnSave_MedicalClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "批注已锁定");
    EXPECT_EQ(form->edtRemark_Medical->toPlainText(), "同意") << "the memo keeps its text";
}

TEST_F(CoachPlans, FilingAPlanRegistersItUploadsItAndReloadsTheTree) {
    // An unsupported type is reported in a message here, while the notice page puts it in the
    // title. The refusal needs no chosen coach.
    form->PreparePlanUpload(file("计划.xls"));
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().back(), "暂不支持该类文档上传！");
    clickLeaf();
    // The clicked plan supplies the coach: the registration below carries S7.
    clickPlan(0);
    clearRequests();
    // With this ticked the registration carries a composed name. Its start and its ending are
    // checked, and the part between them is left open.
    form->chkFormatFileName->setChecked(true);
    form->cmbPlanType->setCurrentIndex(3);
    form->show();
    form->PreparePlanUpload(file("计划.pdf", "PLAN"));
    const fake::Received made = sent("Interface_CoachPlan_Function", "newplan").at(0);
    EXPECT_EQ(made.member("staffid"), "S7");
    EXPECT_TRUE(
        QString::fromStdString(made.member("filename")).startsWith("教练项目-周计划-教练姓名-"));
    EXPECT_TRUE(QString::fromStdString(made.member("filename")).endsWith(".PDF"));
    const fake::Received upload = sent("Interface_CoachPlan_Function", "uploadplan").at(0);
    // The upload keeps the file's own name; the composed one belongs to the registration.
    EXPECT_EQ(upload.member("filename"), "计划.pdf");
    // 41 comes from the newplan answer and ties the bytes to the entry just made.
    EXPECT_EQ(upload.member("docid"), "41");
    EXPECT_EQ(upload.extra, QByteArray("PLAN").toBase64().toStdString());
    // The tree is loaded again because its counts include the plans.
    EXPECT_EQ(sent("Interface_School_Function", "plancoachlist").size(), 1u);

    server.on("Interface_CoachPlan_Function", "uploadplan", fake::Answer::error(-9, "磁盘已满"));
    // Called directly with an empty second argument, so the result can be read from the return
    // value.
    EXPECT_FALSE(form->UploadPlanFile(files.filePath("计划.pdf"), QString()));
    EXPECT_TRUE(form->lbFormTitle->text().endsWith("--上传失败--磁盘已满"));
    // A failed upload must leave the list with its normal pointer.
    EXPECT_EQ(form->ListCoachPlans->cursor().shape(), Qt::ArrowCursor);

    server.on("Interface_CoachPlan_Function", "newplan", fake::Answer::error(-6, "计划已审阅"));
    // Earlier uploads are still on record; they have to go before the last check can show that a
    // refused registration sends no file.
    clearRequests();
    EXPECT_FALSE(form->UploadPlanFile(files.filePath("计划.pdf"), QString()));
    EXPECT_TRUE(form->lbFormTitle->text().endsWith("--上传规则检查未通过--计划已审阅"));
    EXPECT_TRUE(sent("Interface_CoachPlan_Function", "uploadplan").empty()) << "refused first";
}

} // namespace
