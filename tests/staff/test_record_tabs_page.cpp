// The record tabs on the form: the record menu, the coaching resume from opening to deleting, the
// officiating record on its own page with the points, the checks before saving, and a training
// record's picture taken through the file-fed camera, enlarged and cleared.

#include "Datamodule.h"
#include "Found.h"
#include "Frame_imageprocess.h"
#include "NullableDateEdit.h"
#include "RotatedImage.h"
#include "RowMouse.h"
#include "StaffFixture.h"
#include "TwoLineList.h"
#include "TypedDates.h"
#include "platform/media/FileFrameSource.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace stafftest;
using platform::Dialogs;

// Members of a staff record without the enclosing braces. The read-only test replaces the text
// "enablemodify":"1" in it, so that spelling has to stay as it is: QString::replace changes
// nothing when it finds no match.
const char Coach[] = R"("staffid":"C1","name":"王一","stafftype":"23","unit":"一区",)"
                     R"("sport":"田径","enablemodify":"1")";

const char ResumeRows[] =
    R"([{"resumeid":"R1","startdate":"2010-09-01","enddate":"2015-07-31","years":"5",)"
    R"("unit":"一中","sport":"田径","event":"短跑","post":"主教练","bestresult":"省赛第一"},)"
    R"({"resumeid":"R2","startdate":"2015-09-01","enddate":"2020-07-31","years":"",)"
    R"("unit":"二中","sport":"","event":"","post":"助理","bestresult":""}])";

// Fixture for a coach whose record may be changed. Each test starts with C1 loaded on a page
// opened for kind 23, and drives the form through its handlers as well as its widgets.
class RecordTabsPage : public StaffFixture {
protected:
    // The record answer has to be in place before the load that asks for it. A fatal failure in
    // SetUp keeps the test body from running, so no test goes on with a record that lacks the
    // change right.
    void SetUp() override {
        StaffFixture::SetUp();
        record("C1", Coach);
        openQueryPage(23, 1);
        form->LoadStaffRecord("C1");
        ASSERT_TRUE(form->RecordModifiable);
    }
    // Looks a widget up by type and object name. Renaming a widget on the form therefore breaks
    // these tests at run time, not when they are built.
    template <class T> T *control(const char *name) const {
        return arena::test::found(form->findChild<T *>(QLatin1String(name)), name);
    }
    QLineEdit *edit(const char *name) const { return control<QLineEdit>(name); }
    TNullableDateEdit *date(const char *name) const { return control<TNullableDateEdit>(name); }
    QComboBox *combo(const char *name) const { return control<QComboBox>(name); }
    // Counts the requests with this title since the test began, opening loads included. The
    // expected numbers are running totals: 2u for a list means the first load plus one reload.
    size_t sent(const char *functitle) const {
        return titled(org, "Interface_Coach_Function", functitle).size();
    }
    // Gives an empty list when nothing with that title was sent, which is how a declined delete is
    // recognised. Comparing the result with a QStringList also checks the order of the parameters.
    QStringList lastBody(const char *functitle) const {
        const auto found = titled(org, "Interface_Coach_Function", functitle);
        return found.empty() ? QStringList() : bodyLines(found.back());
    }
    // Changing the current row does not emit itemClicked, so the signal is sent by hand after the
    // row is set. The ASSERT leaves this helper alone; the calling test carries on after it fails.
    void click(TTwoLineList *list, int row) {
        ASSERT_TRUE(row >= 0 && row < list->count()) << row;
        list->setCurrentRow(row);
        Q_EMIT list->itemClicked(list->item(row));
    }
};

TEST_F(RecordTabsPage, TheRecordMenuFollowsThePersonAndThePage) {
    form->pmFunc_CoachPopup();
    // The order is coaching resume, officiating resume, training, research. The values are
    // refreshed by pmFunc_CoachPopup, so it has to run again after each change of CurUserKind.
    const auto shown = [&] {
        return QList<bool>{form->mResume->isVisible(), form->mResume_Judge->isVisible(),
                           form->mTraining->isVisible(), form->mPublish->isVisible()};
    };
    EXPECT_EQ(shown(), QList<bool>({true, false, true, true}));
    // Kind 27 swaps the coaching resume for the officiating one and keeps the two shared entries;
    // kind 20 gets none of the four.
    form->CurUserKind = 27;
    form->pmFunc_CoachPopup();
    EXPECT_EQ(shown(), QList<bool>({false, true, true, true}));
    form->CurUserKind = 20;
    form->pmFunc_CoachPopup();
    EXPECT_EQ(shown(), QList<bool>({false, false, false, false}));

    form->FunctionCode = 10;
    form->btnFuncClick();
    EXPECT_FALSE(form->pmFunc_Coach->isVisible()) << "no record menu for game staff";

    form->FunctionCode = 1;
    form->mTrainingClick();
    EXPECT_EQ(form->TabStaffInfo->currentWidget(), form->tbTraining);
    form->btnBackEntryClick();
    EXPECT_EQ(form->TabStaffInfo->currentWidget(), form->tbEntry);
    // The form is back on the entry tab before the person is cleared, so staying there shows that
    // the click opened nothing.
    form->CurStaffID.clear();
    form->mResumeClick();
    EXPECT_EQ(form->TabStaffInfo->currentWidget(), form->tbEntry) << "no person, no tab";
}

TEST_F(RecordTabsPage, ACoachingResumeIsListedAddedAndDeleted) {
    // Opening the tab loads the list at once, so the answer must be registered before
    // mResumeClick.
    answer("Interface_Coach_Function", "coachresume", ResumeRows);
    form->mResumeClick();
    EXPECT_EQ(form->TabStaffInfo->currentWidget(), form->tbResume);
    EXPECT_EQ(form->lbTitle_Resume->text(), "王一 执教简历 资料 共有：2 条");
    ASSERT_EQ(form->ListResume->count(), 2);
    // The empty years of R2 read as "--" in front of the unit.
    EXPECT_EQ(form->ListResume->Row(1)->text(), "2015-09-01\t\t2020-07-31\t\t二中【--年】");
    // R2 carries no sport, yet the line shows 田径, which is the sport in the coach's own record.
    // The empty event becomes "----", and the empty best result leaves nothing after the last
    // tabs.
    EXPECT_EQ(form->ListResume->Row(1)->Detail(), "田径\t\t----\t\t助理\t\t");
    EXPECT_FALSE(form->plResumeEntry->isEnabled());
    EXPECT_TRUE(form->btnAdd_Resume->isEnabled());
    EXPECT_FALSE(form->btnSave_Resume->isEnabled());

    click(form->ListResume, 0);
    EXPECT_EQ(form->CurResumeID, "R1");
    EXPECT_EQ(date("edtStardate_Resume")->Text(), "2010-09-01");
    EXPECT_EQ(edit("edtResult_Resume")->text(), "省赛第一");
    EXPECT_TRUE(form->btnDelete_Resume->isEnabled());
    EXPECT_FALSE(form->plResumeEntry->isEnabled()) << "a saved entry is only shown";
    // Calling the handler goes past the state of the button, so the handler itself has to refuse
    // an entry that was loaded from the list.
    form->btnSave_ResumeClick();
    EXPECT_EQ(sent("coachresumenew"), 0u) << "a saved entry is never sent again";

    form->btnAdd_ResumeClick();
    EXPECT_TRUE(form->plResumeEntry->isEnabled());
    // An empty CurResumeID marks the entry as a new one; R1 was selected a moment ago and must not
    // stay attached to it.
    EXPECT_TRUE(form->CurResumeID.isEmpty());
    EXPECT_TRUE(edit("edtResult_Resume")->text().isEmpty());
    date("edtStardate_Resume")->SetText("2016-09-01");
    date("edtEnddate_Resume")->SetText("2021-07-31");
    // Leaving the end date works out the years. From 2016-09-01 to 2021-07-31 is a month short of
    // five full years, and the box still reads 5.
    form->edtEnddate_ResumeExit();
    EXPECT_EQ(edit("edtYears_Resume")->text(), "5");
    // The spaces around the name are there to be trimmed: the request further down carries
    // unit=三中.
    edit("edtUnit_Resume")->setText(" 三中 ");
    form->edtUnit_ResumeExit();
    // Save is already on here although sport, event, post and best result are still empty.
    EXPECT_TRUE(form->btnSave_Resume->isEnabled());
    edit("edtSport_Resume")->setText("篮球");
    edit("edtEvent_Resume")->setText("三分球");
    edit("edtPost_Resume")->setText("领队");
    edit("edtResult_Resume")->setText("市赛第二");

    // Refused: the message, the entry still open with its values, nothing reloaded.
    answer("Interface_Coach_Function", "coachresumenew", "执教简历保存失败！", -7);
    form->btnSave_ResumeClick();
    // Stops the test on an empty list, because last() may not be called on one.
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "执教简历保存失败！");
    EXPECT_TRUE(form->plResumeEntry->isEnabled());
    EXPECT_EQ(edit("edtPost_Resume")->text(), "领队");
    // The one request is the load made when the tab was opened.
    EXPECT_EQ(sent("coachresume"), 1u);

    // Replaces the refusal, so that the same untouched entry can be saved on the second try.
    answer("Interface_Coach_Function", "coachresumenew", "[]");
    form->btnSave_ResumeClick();
    EXPECT_EQ(lastBody("coachresumenew"),
              QStringList({"orgid=org1", "staffid=C1", "startdate=2016-09-01", "enddate=2021-07-31",
                           "sport=篮球", "event=三分球", "post=领队", "years=5",
                           "bestresult=市赛第二", "unit=三中", "functionpass=fp1", "userid=u1",
                           "mstaffid=s1", "functitle=coachresumenew"}));
    EXPECT_EQ(sent("coachresume"), 2u) << "the list is loaded again";
    EXPECT_FALSE(form->btnSave_Resume->isEnabled());
    EXPECT_TRUE(form->plResumeEntry->isEnabled()) << "the typed values stay for a next entry";

    // The reload was answered with the same two rows, so row 1 is R2 again and the entry just
    // saved is not in the list.
    click(form->ListResume, 1);
    // No answer was prepared for the question, and that counts as declining it.
    form->btnDelete_ResumeClick();
    EXPECT_TRUE(lastBody("coachresumedelete").isEmpty()) << "declined";
    dialogs->nextAnswer(Dialogs::Yes);
    answer("Interface_Coach_Function", "coachresumedelete", "[]");
    form->btnDelete_ResumeClick();
    // The resumeid of the selected line travels as infoid.
    EXPECT_EQ(lastBody("coachresumedelete"),
              QStringList({"orgid=org1", "userid=u1", "mstaffid=s1", "functionpass=fp1",
                           "staffid=C1", "infoid=R2", "functitle=coachresumedelete"}));
    // The server's answer still holds both rows, so a count of 1 can only come from taking the
    // line out of the list itself, without a new load.
    ASSERT_EQ(form->ListResume->count(), 1);
    EXPECT_EQ(form->ListResume->Row(0)->DataValue("resumeid"), "R1") << "only that line goes";
    EXPECT_EQ(form->lbTitle_Resume->text(), "王一 执教简历 资料 共有：1 条");
    EXPECT_TRUE(form->CurResumeID.isEmpty());
    EXPECT_FALSE(form->btnDelete_Resume->isEnabled());
    EXPECT_EQ(sent("coachresume"), 2u) << "no reload after a delete";
}

// A line of the list shows a saved entry in place of the new one being typed: asked first.
TEST_F(RecordTabsPage, ALineClickedWhileANewEntryIsTypedAsksFirst) {
    answer("Interface_Coach_Function", "coachresume", ResumeRows);
    // The clicks below are aimed at rows through the list's model index, unlike click(), which
    // emits the signal itself. The form is therefore given a size, shown, and allowed to process
    // its events first.
    form->resize(1200, 800);
    form->show();
    form->mResumeClick();
    form->btnAdd_ResumeClick();
    QApplication::processEvents();
    const auto clickLine = [&](int row) {
        arena::test::clickRow(form->ListResume, form->ListResume->model()->index(row, 0));
    };
    // Add leaves a blank entry, and a blank entry may be replaced without a question.
    clickLine(0);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << "nothing typed: nothing to ask";
    EXPECT_EQ(form->CurResumeID, "R1");

    form->btnAdd_ResumeClick();
    // One typed field is enough to make the entry worth asking about.
    edit("edtUnit_Resume")->setText("三中");
    dialogs->nextAnswer(Dialogs::No);
    clickLine(1);
    // Comparing the whole list shows that exactly one question was asked since the test began, so
    // the first click stayed silent.
    EXPECT_EQ(dialogs->messages(),
              QStringList{"尚有新录入的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r"
                          "是否继续？"});
    EXPECT_EQ(edit("edtUnit_Resume")->text(), "三中");
    EXPECT_TRUE(form->plResumeEntry->isEnabled());
    // After No the entry is still a new one; the id of the clicked line R2 has not been taken
    // over.
    EXPECT_TRUE(form->CurResumeID.isEmpty());

    // Saved, the entry is no longer the user's alone: a line shows without a question.
    for (const auto &[name, text] : {std::pair{"edtSport_Resume", "篮球"},
                                     {"edtEvent_Resume", "三分球"},
                                     {"edtPost_Resume", "领队"},
                                     {"edtYears_Resume", "5"}})
        edit(name)->setText(QString::fromUtf8(text));
    // No exit handler runs here, which is why the years were typed in above. The best result stays
    // empty and the entry is still sent, so that field is not required.
    date("edtStardate_Resume")->SetText("2016-09-01");
    date("edtEnddate_Resume")->SetText("2021-07-31");
    answer("Interface_Coach_Function", "coachresumenew", "[]");
    form->btnSave_ResumeClick();
    // Prints the messages shown so far, since a check that stopped the save would have left its
    // reason there.
    ASSERT_EQ(sent("coachresumenew"), 1u) << dialogs->messages().join('|').toStdString();
    clickLine(1);
    // Still the single question from before. The saved values remain in the boxes, so their
    // presence alone must not bring the question up.
    EXPECT_EQ(dialogs->messages().size(), 1);
    EXPECT_EQ(form->CurResumeID, "R2");
}

// Blanks one required field at a time in an otherwise complete entry, then sends the complete one
// and compares its request. It ends with a research list that the server refuses.
TEST_F(RecordTabsPage, ATrainingRecordIsCheckedFieldByFieldBeforeItIsSent) {
    answer("Interface_Coach_Function", "training", "[]");
    form->mTrainingClick();
    // A list that loads with no rows reads 共有：0 条, while a refused load reads 暂无记录, as the
    // research tab shows at the end of this test.
    EXPECT_EQ(form->lbTitle_Training->text(), "王一 培训经历 资料 共有：0 条");
    form->btnAdd_TrainingClick();
    EXPECT_FALSE(form->btnAdd_Training->isEnabled());
    // Makes an entry that passes every check. The result is left empty on purpose: it is optional
    // and goes out as "result=".
    const auto fillAll = [&] {
        date("edtStart_Training")->SetText("2024-03-01");
        date("edtEnd_Training")->SetText("2024-03-10");
        edit("edtUnit_Training")->setText("省体育局");
        edit("edtName_Training")->setText("教练员进修班");
        edit("edtPlace_Training")->setText("省城");
        edit("edtTeacher_Training")->setText("李教授");
        combo("cmbType_Training")->setCurrentIndex(1);
        combo("cmbClass_Training")->setCurrentIndex(0);
        edit("edtResult_Training")->clear();
    };
    // Each case spoils one field of a complete entry, so the message can only be about that field.
    // The unit gets two spaces instead of nothing, because blanks must count as empty too.
    const struct {
        std::function<void()> blank;
        const char *message;
    } cases[] = {
        {[&] { date("edtStart_Training")->SetText(""); }, "请输入开始日期"},
        {[&] { date("edtEnd_Training")->SetText(""); }, "请输入结束日期"},
        {[&] { edit("edtUnit_Training")->setText("  "); }, "请输入培训举办单位"},
        {[&] { edit("edtName_Training")->clear(); }, "请输入培训班名称"},
        {[&] { edit("edtPlace_Training")->clear(); }, "请输入培训地点"},
        {[&] { edit("edtTeacher_Training")->clear(); }, "请输入培训教师"},
        {[&] { combo("cmbType_Training")->setCurrentIndex(-1); }, "请选择培训形式"},
        {[&] { combo("cmbClass_Training")->setCurrentIndex(-1); }, "请选择培训级别"},
    };
    for (const auto &c : cases) {
        // Also restores the field that the previous case blanked; without it the earlier message
        // would come up again.
        fillAll();
        c.blank();
        form->btnSave_TrainingClick();
        ASSERT_FALSE(dialogs->messages().isEmpty()) << c.message;
        EXPECT_EQ(dialogs->messages().last(), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(sent("trainingnew"), 0u);

    fillAll();
    answer("Interface_Coach_Function", "trainingnew", "[]");
    form->edtName_TrainingExit();
    form->btnSave_TrainingClick();
    // Index 1 of cmbType_Training is 在职 and goes out as trainingmode; index 0 of cmbClass_Training
    // is 国家级 and goes out as trainingtype. Swapping the two would show here.
    EXPECT_EQ(lastBody("trainingnew"),
              QStringList({"orgid=org1", "staffid=C1", "startdate=2024-03-01", "enddate=2024-03-10",
                           "unit=省体育局", "trainingclass=教练员进修班", "trainingmode=在职",
                           "trainingtype=国家级", "teacher=李教授", "place=省城",
                           "result=", "functionpass=fp1", "userid=u1", "mstaffid=s1",
                           "functitle=trainingnew"}));
    // One load on opening the tab and one after the save.
    EXPECT_EQ(sent("training"), 2u);

    // The research list is refused to show that the title and an empty list tell of the failure.
    answer("Interface_Coach_Function", "research", "服务器忙", -9);
    form->mPublishClick();
    EXPECT_EQ(form->lbTitle_Publish->text(), "王一 科研成果  资料 暂无记录");
    EXPECT_EQ(form->ListPublish->count(), 0);
}

// Follows one picture through its whole life: none yet, taken, enlarged, a refused clearing, then
// cleared. At each stage the Add and Delete picture buttons are opposites, since a record holds
// one picture at most.
TEST_F(RecordTabsPage, ATrainingPictureIsTakenEnlargedAndCleared) {
    // The level 其它级 is not among the combo's items, so selecting this record must leave
    // cmbClass_Training without a choice instead of keeping or inventing one.
    answer("Interface_Coach_Function", "training",
           R"([{"trainingid":"15","startdate":"2024-03-01","enddate":"2024-03-10",)"
           R"("unit":"省体育局","trainingclass":"进修班","trainingtype":"其它级",)"
           R"("trainingmode":"脱产","teacher":"李教授","place":"省城","result":"优秀"}])");
    // A photo value of "0" stands for a record without a picture: Add picture comes on and Delete
    // picture stays off.
    answer("Interface_Coach_Function", "photo", R"([{"photo":"0"}])");
    form->mTrainingClick();
    click(form->ListTraining, 0);
    EXPECT_EQ(combo("cmbType_Training")->currentText(), "脱产");
    EXPECT_EQ(combo("cmbClass_Training")->currentIndex(), -1) << "no such level among the items";
    // Selecting the line asks for its picture once, with the trainingid 15 as photoid.
    const auto photo = titled(org, "Interface_Coach_Function", "photo");
    ASSERT_EQ(photo.size(), 1u);
    EXPECT_EQ(photo[0].member("phototype"), "23");
    EXPECT_EQ(photo[0].member("photoid"), "15");
    EXPECT_TRUE(form->btnAddPic_Training->isEnabled()) << "no picture yet: one may be added";
    EXPECT_FALSE(form->btnDelPic_Training->isEnabled());
    // Compared with the count after the save, so that only a message caused by that click would
    // fail the test.
    const qsizetype said = dialogs->messages().size();
    form->btnSave_TrainingClick();
    EXPECT_EQ(dialogs->messages().size(), said) << "a shown record is not checked nor sent";
    EXPECT_EQ(sent("trainingnew"), 0u);

    // Set up before the camera is started so that its frames come from this 800 by 600 image; it
    // has to live until the capture is done.
    platform::FileFrameSources sources(QImage(800, 600, QImage::Format_RGB32), {{800, 600, 30}});
    form->btnAddPic_TrainingClick();
    TfrrmImage *camera = form->frrmImage1;
    // The path is built from organisation, person, phototype and photoid, the same 23 and 15 that
    // the photo request carried.
    EXPECT_EQ(camera->UploadPathParams, "org1/C1/23/15");
    EXPECT_EQ(QSize(camera->CropWidth, camera->CropHeight), QSize(640, 480));
    EXPECT_EQ(camera->TargetImage, form->Image_Training);
    EXPECT_EQ(std::tuple(camera->PhotoType, camera->PhotoId), std::tuple(23, 15));
    // The form is not shown in this test, so isVisible would be false for every child widget.
    // isHidden tells whether the panel itself was hidden.
    EXPECT_FALSE(form->plPhoto->isHidden());
    camera->btnStartClick();
    // Capture needs a frame to work on, so one is delivered between start and capture. The first
    // half of the condition guards against there being no source.
    ASSERT_TRUE(sources.last() && sources.last()->deliverFrame());
    camera->btnCaptureClick();
    // The upload goes to its own interface, which is why it is answered and counted apart from the
    // coach requests.
    org.on("Interface_Photo_Function", fake::Answer::rows("[]"));
    camera->btnSaveClick();
    ASSERT_EQ(fake::requestsOf(org, "Interface_Photo_Function").size(), 1u)
        << dialogs->messages().join(u'|').toStdString();
    EXPECT_TRUE(form->plPhoto->isHidden());
    EXPECT_FALSE(form->Image_Training->pixmap().isNull());
    EXPECT_FALSE(form->btnAddPic_Training->isEnabled());
    EXPECT_TRUE(form->btnDelPic_Training->isEnabled());

    // The button is off, but the handler is called directly and has to refuse by itself while a
    // picture is present.
    form->btnAddPic_TrainingClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "需要先删除原有图片才能录入！");
    form->Image_TrainingDblClick();
    EXPECT_FALSE(form->plBigImage->isHidden());
    // The big view holds a pixmap as large as the one on the tab.
    EXPECT_EQ(form->ImageBig->pixmap().size(), form->Image_Training->pixmap().size());

    // A refused clearing keeps the picture and its buttons.
    dialogs->nextAnswer(Dialogs::Yes);
    answer("Interface_Coach_Function", "photodelete", "图片删除失败！", -6);
    form->btnDelPic_TrainingClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "图片删除失败！");
    EXPECT_FALSE(form->Image_Training->pixmap().isNull());
    EXPECT_FALSE(form->btnAddPic_Training->isEnabled());
    EXPECT_TRUE(form->btnDelPic_Training->isEnabled());

    dialogs->nextAnswer(Dialogs::Yes);
    answer("Interface_Coach_Function", "photodelete", "[]");
    form->btnDelPic_TrainingClick();
    // A clearing names the picture by phototype and photoid, not by infoid as the deletes of
    // records do.
    EXPECT_EQ(lastBody("photodelete"),
              QStringList({"orgid=org1", "userid=u1", "mstaffid=s1", "functionpass=fp1",
                           "staffid=C1", "phototype=23", "photoid=15", "functitle=photodelete"}));
    EXPECT_TRUE(form->Image_Training->pixmap().isNull());
    EXPECT_TRUE(form->btnAddPic_Training->isEnabled());
    EXPECT_FALSE(form->btnDelPic_Training->isEnabled());
    form->btnDelPic_TrainingClick();
    // The two requests are the refused clearing and the accepted one; the third click adds none.
    EXPECT_EQ(sent("photodelete"), 2u) << "an empty image asks nothing";

    // A new record takes no picture until saved; choosing a record shows it read-only again.
    form->btnAdd_TrainingClick();
    EXPECT_TRUE(form->plTrainingEntry->isEnabled());
    EXPECT_FALSE(form->btnAddPic_Training->isEnabled());
    click(form->ListTraining, 0);
    EXPECT_FALSE(form->plTrainingEntry->isEnabled());
}

TEST_F(RecordTabsPage, WithoutTheChangeRightEveryTabIsReadOnly) {
    // Registers the same person again without the change right. SetUp has already loaded the
    // record with it, so a second load is needed before the form takes it over.
    record("C1", QString(Coach).replace(R"("enablemodify":"1")", R"("enablemodify":"0")"));
    form->LoadStaffRecord("C1");
    ASSERT_FALSE(form->RecordModifiable);
    for (const char *list : {"coachresume", "training", "research"})
        answer("Interface_Coach_Function", list, "[]");
    // Pairs the handler that opens a tab with the buttons that must be gone there. They have to be
    // hidden, not merely disabled.
    const struct {
        void (TFrmStaff::*open)();
        QList<QPushButton *> buttons;
    } tabs[] = {
        {&TFrmStaff::mResumeClick,
         {form->btnAdd_Resume, form->btnSave_Resume, form->btnDelete_Resume}},
        {&TFrmStaff::mTrainingClick,
         {form->btnAdd_Training, form->btnSave_Training, form->btnDelete_Training,
          form->btnAddPic_Training, form->btnDelPic_Training}},
        {&TFrmStaff::mPublishClick,
         {form->btnAdd_Publish, form->btnSave_Publish, form->btnDelete_Publish,
          form->btnAddPic_Publish, form->btnDelPic_Publish}},
    };
    for (const auto &tab : tabs) {
        (form.get()->*tab.open)();
        for (QPushButton *b : tab.buttons)
            EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    }
    // The research tab starts a new record without taking the focus or the add button.
    form->btnAdd_PublishClick();
    EXPECT_TRUE(form->plPublishEntry->isEnabled());
    // Enabled and hidden are separate states in Qt, so the hidden button can still be enabled. On
    // the training and officiating tabs, starting a new record switches Add off instead.
    EXPECT_TRUE(form->btnAdd_Publish->isEnabled());
}

// Reaches the officiating tab from an ordinary query page through btnJudgeResume. Unlike on the
// judge's own page below, Delete stays off for a selected line, and Back returns to the entry tab.
TEST_F(RecordTabsPage, OnAJudgePageTheTabFollowsTheChangeRightAndLoadsTheJudgesLists) {
    record("J2", R"("staffid":"J2","name":"林静","stafftype":"27","sport":"游泳",)"
                 R"("enablemodify":"1")");
    answer("Interface_Entry_Function", "judgedutylist", R"([{"dutyname":"计时员","dutyid":"3"}])");
    // The empty gameclass must leave the level combo without a choice after the line is clicked.
    answer("Interface_Coach_Function", "judgeresume",
           R"([{"resumeid":"5","dutyname":"计时员","gamename":"游泳赛","gameclass":"",)"
           R"("sportenroll":"游泳"}])");
    openQueryPage(27, 2);
    form->LoadStaffRecord("J2");
    ASSERT_FALSE(form->btnJudgeResume->isHidden());
    form->btnJudgeResumeClick();
    EXPECT_EQ(form->TabStaffInfo->currentWidget(), form->tbResume_Judge);
    EXPECT_FALSE(form->btnAdd_Judge->isHidden());
    EXPECT_TRUE(form->btnAdd_Judge->isEnabled());
    EXPECT_EQ(form->cmbJudgeDuty->count(), 1) << "the duties of the judge's sport";
    ASSERT_GT(form->ListResume_Judge->count(), 0);
    form->ListResume_JudgeItemClick(form->ListResume_Judge->item(0));
    EXPECT_FALSE(form->btnDelete_Judge->isEnabled()) << "deleting needs the add right";
    EXPECT_EQ(form->cmbJudgeGameClass->currentIndex(), -1);
    form->btnBackEntryClick();
    EXPECT_EQ(form->TabStaffInfo->currentWidget(), form->tbEntry);
}

// Fixture for the officiating page itself, with J1 added and his records loaded. Tests replace
// single answers and trigger a new load where they need another outcome.
class JudgeRecordPage : public StaffFixture {
protected:
    // All answers are registered before the page is opened, because opening it and adding the
    // person already load from them. The lists fix the combo positions used later: level 1 is 省级,
    // duty 0 is 主裁判, duty 1 is 记录员.
    void SetUp() override {
        StaffFixture::SetUp();
        record("J1", R"("staffid":"J1","name":"张三","stafftype":"27","unit":"一区",)"
                     R"("sport":"田径","enablemodify":"1")");
        answer("Interface_Common_Function_Portal", "judgegameclasses",
               R"([{"gameclass":"市级"},{"gameclass":"省级"}])");
        answer("Interface_Entry_Function", "judgedutylist",
               R"([{"dutyname":"主裁判","dutyid":"1"},{"dutyname":"记录员","dutyid":"2"}])");
        answer("Interface_Coach_Function", "gamelist", R"([{"gamename":"市运会"}])");
        // Read against the title in the first test, judgescore1 is this year's points (8),
        // judgescore2 last year's (5) and judgescore the total (30).
        answer("Interface_Coach_Function", "judgescore",
               R"([{"judgescore1":"8","judgescore":"30","judgescore2":"5"}])");
        // Three days at two points a day make the score of 6 that the list line repeats.
        answer("Interface_Coach_Function", "judgeresume",
               R"([{"resumeid":"9","dutyname":"主裁判","gamename":"市运会","gameclass":"市级",)"
               R"("sportenroll":"田径","startdate":"2026-05-01","enddate":"2026-05-03",)"
               R"("address":"体育中心","dutydays":"3","dutyscore":"2","score":"6"}])");
        openQueryPage(27, 23, true);
        form->AddNewListItem("J1", "张三", "一区", "田径");
    }
};

TEST_F(JudgeRecordPage, TheJudgeSeesHisPointsAndAddsARecord) {
    EXPECT_EQ(form->TabStaffInfo->currentWidget(), form->tbResume_Judge);
    // On this page the officiating tab is the home tab, so Back must not lead to the entry tab.
    form->btnBackEntryClick();
    EXPECT_EQ(form->TabStaffInfo->currentWidget(), form->tbResume_Judge) << "the page's own tab";
    EXPECT_EQ(form->lbTitle_Judge->text(), "张三 执裁简历资料 共有：1 条，上年度积分：5分，"
                                           "本年度积分：8分，个人总积分：30分");
    ASSERT_EQ(form->ListResume_Judge->count(), 1);
    EXPECT_EQ(form->ListResume_Judge->Row(0)->Detail(),
              "2026-05-01至2026-05-03\t共3天\t每天2分\t共计6分");
    EXPECT_EQ(form->cmbJudgeDuty->count(), 2);
    EXPECT_TRUE(form->btnAdd_Judge->isEnabled());

    form->ListResume_JudgeItemClick(form->ListResume_Judge->item(0));
    EXPECT_EQ(form->cmbJudgeDuty->currentText(), "主裁判");
    EXPECT_EQ(form->edtGameAddress_Judge->text(), "体育中心");
    EXPECT_TRUE(form->btnDelete_Judge->isEnabled());

    form->btnAdd_JudgeClick();
    // The sport comes from the judge, not from the line selected before; both are 田径 here.
    EXPECT_EQ(form->edtSport_Judge->text(), "田径");
    EXPECT_TRUE(form->plResumeEntry_Judge->isEnabled());
    EXPECT_FALSE(form->btnAdd_Judge->isEnabled());
    form->edtStardate_Judge->SetText("2026-06-01");
    form->edtEnddate_Judge->SetText("2026-06-02");
    // The game is not in the loaded list, which holds 市运会 alone, so a name typed freely must be
    // accepted.
    form->edtGameName_Judge->setEditText("市青少年锦标赛");
    form->edtGameAddress_Judge->setText("二中操场");
    form->edtGameName_JudgeExit();
    // Save is on while level and duty are still open, so the missing duty has to be caught by the
    // save itself.
    EXPECT_TRUE(form->btnSave_Judge->isEnabled());
    form->cmbJudgeGameClass->setCurrentIndex(1);
    form->btnSave_JudgeClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "请选择裁判岗位");
    EXPECT_TRUE(titled(org, "Interface_Coach_Function", "judgeresumenew").empty());

    form->cmbJudgeDuty->setCurrentIndex(1);
    answer("Interface_Coach_Function", "judgeresumenew", "赛事日期不在注册年度内！", -4);
    form->btnSave_JudgeClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "赛事日期不在注册年度内！");
    EXPECT_TRUE(form->plResumeEntry_Judge->isEnabled());
    EXPECT_EQ(form->edtGameAddress_Judge->text(), "二中操场");

    answer("Interface_Coach_Function", "judgeresumenew", "[]");
    form->btnSave_JudgeClick();
    const auto saved = titled(org, "Interface_Coach_Function", "judgeresumenew");
    // The refused attempt and the accepted one; the request compared below is the later.
    ASSERT_EQ(saved.size(), 2u);
    // A new record goes out with an empty id, and level and duty travel as their names although
    // the duty list also carries ids.
    EXPECT_EQ(bodyLines(saved.back()),
              QStringList({"orgid=org1", "staffid=J1", "startdate=2026-06-01", "enddate=2026-06-02",
                           "sport=田径", "gamename=市青少年锦标赛", "address=二中操场",
                           "gameclass=省级", "dutyname=记录员", "id=", "functionpass=fp1",
                           "userid=u1", "mstaffid=s1", "functitle=judgeresumenew"}));
    EXPECT_EQ(titled(org, "Interface_Coach_Function", "judgeresume").size(), 2u);
    // The entry closes after a save here, whereas the coaching resume keeps it open for a next
    // one.
    EXPECT_FALSE(form->plResumeEntry_Judge->isEnabled());
    EXPECT_TRUE(form->btnAdd_Judge->isEnabled());
}

// The dates are judged as typed: a day that does not exist is named as such, not taken for an
// empty box, nor sent as the date the box held before; nothing goes out and the text stays.
TEST_F(JudgeRecordPage, EachDateIsJudgedAsTyped) {
    form->btnAdd_JudgeClick();
    // Writes into the inner line edit and signals that editing is finished, as leaving the box
    // would. This way the text gets no help from SetText.
    const auto type = [](TNullableDateEdit *box, const char *text) {
        box->edit()->setText(QString::fromUtf8(text));
        Q_EMIT box->edit()->editingFinished();
    };
    const auto fillAll = [&] {
        type(form->edtStardate_Judge, "2026-11-30");
        type(form->edtEnddate_Judge, "2026-12-02");
        form->edtGameName_Judge->setEditText("市青少年锦标赛");
        form->edtGameAddress_Judge->setText("二中操场");
        form->cmbJudgeGameClass->setCurrentIndex(1);
        form->cmbJudgeDuty->setCurrentIndex(0);
    };
    // November has 30 days and 2026 is not a leap year, so 2026-11-31 and 2026-02-29 are well
    // formed but do not exist. Slashes or a missing year are errors of format, and an empty box
    // gets a message of its own.
    const struct {
        bool start;
        const char *typed, *message;
    } cases[] = {
        {true, "2026-11-31", "开始时间“2026-11-31”不是有效日期！"},
        {true, "2026/11/30", "开始时间的格式应为yyyy-mm-dd！"},
        {true, "", "请输入开始日期"},
        {false, "2026-02-29", "结束时间“2026-02-29”不是有效日期！"},
        {false, "12-02", "结束时间的格式应为yyyy-mm-dd！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        fillAll(); // the box holds a right date before the wrong one is typed
        TNullableDateEdit *box = c.start ? form->edtStardate_Judge : form->edtEnddate_Judge;
        type(box, c.typed);
        form->btnSave_JudgeClick();
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_EQ(dialogs->messages().last(), QString::fromUtf8(c.message));
        // The wrong text has to stay in the box for the user to correct.
        EXPECT_EQ(box->edit()->text(), QString::fromUtf8(c.typed));
        EXPECT_TRUE(form->plResumeEntry_Judge->isEnabled());
    }
    EXPECT_TRUE(titled(org, "Interface_Coach_Function", "judgeresumenew").empty());

    fillAll();
    // The box last accepted 2026-11-30 from fillAll. The request must carry 2026-11-29, so the
    // save has to read the text and not the date stored earlier.
    form->edtStardate_Judge->edit()->setText("2026-11-29"); // typed, the box not left yet
    answer("Interface_Coach_Function", "judgeresumenew", "[]");
    form->btnSave_JudgeClick();
    const auto saved = titled(org, "Interface_Coach_Function", "judgeresumenew");
    ASSERT_EQ(saved.size(), 1u) << dialogs->messages().join('|').toStdString();
    EXPECT_EQ(bodyLines(saved.back()),
              QStringList({"orgid=org1", "staffid=J1", "startdate=2026-11-29", "enddate=2026-12-02",
                           "sport=田径", "gamename=市青少年锦标赛", "address=二中操场",
                           "gameclass=省级", "dutyname=主裁判", "id=", "functionpass=fp1",
                           "userid=u1", "mstaffid=s1", "functitle=judgeresumenew"}));
}

TEST_F(JudgeRecordPage, ARecordIsDeletedOnYesAloneAndARefusalReloadsNothing) {
    // Counterpart of sent() in the other fixture: a running total that includes the load made in
    // SetUp.
    const auto asked = [this](const char *functitle) {
        return titled(org, "Interface_Coach_Function", functitle).size();
    };
    ASSERT_GT(form->ListResume_Judge->count(), 0);
    form->ListResume_JudgeItemClick(form->ListResume_Judge->item(0));
    ASSERT_EQ(form->CurResumeID, "9");
    // With no answer prepared the question counts as declined, and no request may go out.
    form->btnDelete_JudgeClick();
    EXPECT_EQ(asked("judgeresumedelete"), 0u) << "declined";

    dialogs->nextAnswer(Dialogs::Yes);
    answer("Interface_Coach_Function", "judgeresumedelete", "该记录已计分，不能删除！", -5);
    form->btnDelete_JudgeClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "该记录已计分，不能删除！");
    EXPECT_EQ(asked("judgeresume"), 1u) << "nothing reloaded";
    // After a refusal the line stays selected, so the next attempt can delete it without another
    // click.
    EXPECT_EQ(form->CurResumeID, "9");

    dialogs->nextAnswer(Dialogs::Yes);
    answer("Interface_Coach_Function", "judgeresumedelete", "[]");
    form->btnDelete_JudgeClick();
    const auto deleted = titled(org, "Interface_Coach_Function", "judgeresumedelete");
    ASSERT_EQ(deleted.size(), 2u);
    // The resumeid 9 goes out as infoid. The order of the parameters differs from that of the
    // coaching delete.
    EXPECT_EQ(bodyLines(deleted.back()),
              QStringList({"orgid=org1", "staffid=J1", "infoid=9", "functionpass=fp1", "userid=u1",
                           "mstaffid=s1", "functitle=judgeresumedelete"}));
    EXPECT_EQ(asked("judgeresume"), 2u) << "list, count and points are read again";
    EXPECT_TRUE(form->CurResumeID.isEmpty());

    // Without a registered sport no record can be started.
    form->CurSport.clear();
    form->btnAdd_JudgeClick();
    EXPECT_FALSE(form->plResumeEntry_Judge->isEnabled());
    EXPECT_TRUE(form->btnAdd_Judge->isEnabled());
}

// Replaces two answers of SetUp with refusals and loads again. The points must fall back to the
// text "0", and the title reports the missing list without a message box.
TEST_F(JudgeRecordPage, FailedPointsReadZeroAndAFailedListSaysSo) {
    answer("Interface_Coach_Function", "judgescore", "无积分", -2);
    answer("Interface_Coach_Function", "judgeresume", "无记录", -2);
    form->LoadJudgeResume("J1");
    EXPECT_EQ(form->JudgeScoreTotal, "0");
    EXPECT_EQ(form->lbTitle_Judge->text(), "张三 执裁简历 资料 暂无记录");
    EXPECT_EQ(form->ListResume_Judge->count(), 0);
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(JudgeRecordPage, ANewLoginShowsNothingOfTheLastOnesRecords) {
    // Makes sure there is something to clear, since the checks below would pass on a form that had
    // never loaded records.
    ASSERT_EQ(form->ListResume_Judge->count(), 1);
    // The same form object is opened for another staff member, s2, so whatever J1 left behind has
    // to be removed by the form.
    form->OpenPageWithFlags(27, "s2", 27, 23, QString(), true, false);
    form->ApplyPageMode(nullptr);
    EXPECT_EQ(form->ListAthletes->count(), 0);
    EXPECT_EQ(form->ListResume_Judge->count(), 0);
    EXPECT_TRUE(form->lbTitle_Judge->text().isEmpty());
    // Empty and not "0", the value a failed load leaves: no points have been read for the new user
    // yet.
    EXPECT_TRUE(form->JudgeScoreTotal.isEmpty());
}

TEST_F(JudgeRecordPage, ARecordTheUserMayNotChangeTakesNoOfficiatingRecords) {
    // The button is there for J1, so its absence further down is due to J3 lacking the change
    // right.
    EXPECT_FALSE(form->btnAdd_Judge->isHidden());
    record("J3", R"("staffid":"J3","name":"吴刚","stafftype":"27","sport":"田径",)"
                 R"("enablemodify":"0")");
    form->AddNewListItem("J3", "吴刚", "二区", "田径");
    for (QPushButton *b : {form->btnAdd_Judge, form->btnSave_Judge, form->btnDelete_Judge})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_EQ(form->ListResume_Judge->count(), 1) << "his records can still be read";
}

// Save, off after Add, says what it waits for until the entry switches it on: every field the
// save will ask for that is still empty, so that no save asks for one the tip did not name.
TEST_F(JudgeRecordPage, ASaveThatWaitsSaysForWhat) {
    // Sends the event a resting pointer would cause before reading the text, so that a tip put
    // together on demand is up to date.
    const auto tip = [this] {
        QHelpEvent pointed(QEvent::ToolTip, QPoint(2, 2), QPoint(2, 2));
        QApplication::sendEvent(form->btnSave_Judge, &pointed);
        return form->btnSave_Judge->toolTip();
    };
    // Before Add there is no entry to fill in, so there is nothing to name.
    EXPECT_EQ(tip(), "");
    form->btnAdd_JudgeClick();
    EXPECT_EQ(tip(), "请先填写开始时间、结束时间、执裁赛事名称、赛事地点、赛事级别、执裁岗位");
    arena::test::typeAndLeave(form->edtStardate_Judge, "2026-06-01");
    form->cmbJudgeGameClass->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user;
    // the form is told of the choice by hand.
    Q_EMIT form->cmbJudgeGameClass->activated(1);
    EXPECT_FALSE(form->btnSave_Judge->isEnabled());
    // The start date and the level have dropped out of the six; the other four keep their order.
    EXPECT_EQ(tip(), "请先填写结束时间、执裁赛事名称、赛事地点、执裁岗位");
    arena::test::typeInto(form->edtGameAddress_Judge, "二中操场");
    // The place alone switches Save on. With the button enabled the tip is gone, even though the
    // end date, the game and the duty are still empty.
    EXPECT_TRUE(form->btnSave_Judge->isEnabled());
    EXPECT_EQ(tip(), "");
}

// Choosing the level after the place and the duty keeps both, and the save sends them.
TEST_F(JudgeRecordPage, ChoosingTheLevelKeepsThePlaceAndTheDutyTyped) {
    form->btnAdd_JudgeClick();
    arena::test::typeAndLeave(form->edtStardate_Judge, "2026-06-01");
    arena::test::typeAndLeave(form->edtEnddate_Judge, "2026-06-02");
    arena::test::typeInto(form->edtGameName_Judge, "市青少年锦标赛");
    arena::test::typeAndLeave(form->edtGameAddress_Judge, "二中操场");
    form->cmbJudgeDuty->setCurrentIndex(1);
    Q_EMIT form->cmbJudgeDuty->activated(1);
    // The level is chosen last, after the place was typed and the duty picked, so anything its
    // handler resets in those fields would be lost and noticed below.
    form->cmbJudgeGameClass->setCurrentIndex(1);
    Q_EMIT form->cmbJudgeGameClass->activated(1);
    EXPECT_EQ(form->edtGameAddress_Judge->text(), "二中操场");
    EXPECT_EQ(form->cmbJudgeDuty->currentText(), "记录员");
    answer("Interface_Coach_Function", "judgeresumenew", "[]");
    form->btnSave_JudgeClick();
    const auto saved = titled(org, "Interface_Coach_Function", "judgeresumenew");
    ASSERT_EQ(saved.size(), 1u) << dialogs->messages().join('|').toStdString();
    // Checked by name, unlike the full comparisons above, so this test does not depend on the
    // order of the parameters.
    EXPECT_EQ(saved[0].member("address"), "二中操场");
    EXPECT_EQ(saved[0].member("gameclass"), "省级");
    EXPECT_EQ(saved[0].member("dutyname"), "记录员");
}

} // namespace
