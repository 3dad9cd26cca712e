// The staff and judge tabs against the fake server: the candidates, one person's details, kind
// or duty and photo, entering, withdrawing, recording and cancelling, and the photo drop.

#include "EntryFixture.h"

#include "DropTarget.h"
#include "EntryWidgets.h"
#include "PictureBytes.h"
#include "TwoLineList.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

using namespace entrytest;

// The answer to both the staff and the judge list. T1 has every column the rows can show, T2 only
// a name and a status, so a row with missing columns is listed too. The key is Gender here but
// gender in a person's details.
const std::string Candidates =
    rows({{{"staffid", "T1"},
           {"name", "李领队"},
           {"status", "未报名"},
           {"unit", "一中"},
           {"sport", "田径"},
           {"Gender", "男"},
           {"stafftype", "1"},
           {"judgeclass", "一级"}},
          {{"staffid", "T2"}, {"name", "王教练"}, {"status", "已报名"}}});

// The nine boxes of one person's details, in the order of the panel.
QList<const QLineEdit *> personBoxes(const TFrmEntry::PersonBoxes &b) {
    // The tests that a panel is filled or emptied go through this list, so a box added to
    // PersonBoxes is covered only once it is named here.
    return {b.name, b.gender,    b.unit,    b.birthday, b.idCard,
            b.duty, b.telephone, b.address, b.postCode};
}

// Prepares answers for what the page asks while it opens, and offers the user's steps as helpers.
// They select a row and then call the click handler directly, so no mouse events are needed.
class StaffPage : public EntryForm {
protected:
    void SetUp() override {
        EntryForm::SetUp();
        // The kinds come from the platform server, the other answers here from the organisation's.
        // The box shows them in this order, so index 0 is kind 1 and index 1 is kind 2; the entry
        // sends the ID, not the index.
        platform.on("APP_Get_EntryStaffType_List",
                    fake::Answer::rows(rows({{{"id", "1"}, {"stafftype", "领队"}},
                                             {{"id", "2"}, {"stafftype", "教练员"}}})));
        answer("sportlist", rows({{{"sportid", "SP"},
                                   {"sportname", "田径"},
                                   {"sportenroll", "田径"},
                                   {"gameid", "7"},
                                   {"sportlogo", "0"}}}));
        answer("stafflist", Candidates);
        org.on("Interface_Get_GameList", "entrygamelist",
               fake::Answer::rows(rows({{{"gamename", "市运会"}, {"gameid", "7"}}})));
    }
    // Opens the page as kind 20 for game 7 and clicks the first sport, which loads the candidates.
    // Tests that count requests from a later point call org.clear() after it.
    void open(int mode) {
        form->OpenPage(20, "S1", 7, "市运会", mode, 0);
        form->ApplyPageMode();
        form->ListSports->setCurrentRow(0);
        // Checked before Row(0) is used. A fatal failure in a helper leaves only the helper, and
        // the calling test goes on.
        ASSERT_GT(form->ListSports->count(), 0);
        form->ListSportsItemClick(form->ListSports->Row(0));
    }
    // The person in row `row` shown as a click would, with the details given.
    void show(int row, const std::string &details) {
        // The answer has to stand before the click, because the click handler asks for the details
        // at once.
        answer("staffinfo", details);
        ASSERT_TRUE(row >= 0 && row < form->ListStaffs->count()) << row;
        form->ListStaffs->setCurrentRow(row);
        form->ListStaffsItemClick(form->ListStaffs->Row(row));
    }
    // An entry is sent when the box closes, and only if it was opened before: a close without a
    // popup sends nothing. A pick therefore has to run through both handlers.
    void pickKind(int index) {
        form->cmbStaffEntryType->setCurrentIndex(index);
        form->cmbStaffEntryTypePopup();
        form->cmbStaffEntryTypeClosePopup();
    }
};

TEST_F(StaffPage, TheSportsCandidatesAreListedWithTheirCountAndAFailedListDisablesTheDetails) {
    open(5);
    const auto lists = sent("stafflist");
    ASSERT_EQ(lists.size(), 1u);
    // The keys are compared with their order. The first six are the same in every body whose keys
    // are checked here; those after them belong to the single request.
    EXPECT_EQ(fake::bodyKeys(lists[0]),
              (QStringList{"functype", "functitle", "orgid", "userid", "mstaffid", "functionpass",
                           "gameid", "sportid", "queryflag", "judgeflag"}));
    EXPECT_EQ(member(lists[0], "functype"), "12");
    EXPECT_EQ(member(lists[0], "gameid"), "7");
    EXPECT_EQ(member(lists[0], "sportid"), "SP");
    EXPECT_EQ(member(lists[0], "queryflag"), "0");
    EXPECT_EQ(member(lists[0], "judgeflag"), "0");
    EXPECT_EQ(form->Tab_Entry->currentWidget(), form->tabStaffEntry);
    EXPECT_EQ(form->lbFormTitle->text(), "市运会--工作人员参赛报名【田径】");
    ASSERT_EQ(form->ListStaffs->count(), 2);
    EXPECT_EQ(form->ListStaffs->Row(0)->text(), "李领队\t未报名");
    // The answer also carries 一级, but this tab leaves the judge class out of the detail line; the
    // judge tab adds it as a fourth part.
    EXPECT_EQ(form->ListStaffs->Row(0)->Detail(), "一中\t田径\t男");
    EXPECT_EQ(form->ListStaffs->Row(0)->DataValue("stafftype"), "1");
    EXPECT_EQ(form->lbStaffCounts->text(), "田径 共有：2 人");
    EXPECT_TRUE(form->plStaff_Entry_Info->isEnabled());

    // A refused list is silent: the rows, the count and the panel show the failure, and the
    // refusal's text does not reach the user.
    refuse("stafflist", "服务器忙");
    // Shown by hand, so that finding it hidden after the reload proves that the reload hid it.
    form->btnDeleteStaffEntry->show();
    form->SpeedButton1Click();
    // isHidden() reads the button's own state. isVisible() would also be false for a shown button
    // while its form is not on the screen.
    EXPECT_TRUE(form->btnDeleteStaffEntry->isHidden()) << "a reloaded list has no one chosen";
    EXPECT_EQ(form->ListStaffs->count(), 0);
    EXPECT_TRUE(form->lbStaffCounts->text().isEmpty());
    EXPECT_FALSE(form->plStaff_Entry_Info->isEnabled());
    EXPECT_TRUE(dialogs->messages().isEmpty());

    // With game 0 the load stops at the message. The requests are cleared first, so the empty
    // record below speaks of this call alone.
    form->GameID = 0;
    org.clear();
    form->LoadStaffList(0, "SP");
    EXPECT_EQ(dialogs->messages(),
              QStringList{"赛事信息不明确，不能查询！\r\r请从有效的功能入口进入！"});
    EXPECT_TRUE(org.received().empty());
}

TEST_F(StaffPage, APersonShowsDetailsKindAndPhotoAndOneWithoutDelegationMustPickOne) {
    open(5);
    org.on("Interface_Coach_Function", "photo",
           fake::Answer::rows(
               rows({{{"photo", arena::test::pictureBytes("PNG").toBase64().constData()}}})));
    // Kind 2 has to select the second item, 教练员. A kind other than 0 means that the person is
    // entered, so the withdraw button shows; the delegation D1 is known, so there is none to pick.
    show(0, rows({{{"name", "李领队"},
                   {"gender", "男"},
                   {"unit", "一中"},
                   {"birthday", "1980-01-02"},
                   {"idcard", "110101198001020011"},
                   {"duty", "一中 教师"},
                   {"telephone", "13900000000"},
                   {"address", "市中心路1号"},
                   {"postcode", "100000"},
                   {"delegationid", "D1"},
                   {"stafftype", "2"}}}));
    const auto details = sent("staffinfo");
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(details[0]),
              (QStringList{"functype", "functitle", "orgid", "userid", "mstaffid", "functionpass",
                           "gameid", "sportid", "staffid"}));
    EXPECT_EQ(member(details[0], "staffid"), "T1");
    EXPECT_EQ(form->StaffBoxes.idCard->text(), "110101198001020011");
    EXPECT_EQ(form->StaffBoxes.postCode->text(), "100000");
    EXPECT_EQ(form->cmbStaffEntryType->currentText(), "教练员");
    EXPECT_FALSE(form->btnDeleteStaffEntry->isHidden());
    EXPECT_TRUE(form->cmbStaffEntryType->isEnabled());
    EXPECT_TRUE(form->plStaff_Delegation->isHidden());
    const auto photos = fake::requestsOf(org, "Interface_Coach_Function");
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(photos[0]),
              (QStringList{"functype", "functitle", "orgid", "userid", "mstaffid", "functionpass",
                           "staffid", "phototype", "photoid"}));
    EXPECT_EQ(form->PersonHasPhoto, 1);
    EXPECT_TRUE(form->dtStaffphoto->isHidden()); // a photo is there: no upload offered

    // No delegation yet ("XX"): the offered delegations, and the kind waits for a pick.
    org.on("Interface_Coach_Function", "photo", fake::Answer::rows(rows({{{"photo", ""}}})));
    answer("staffinfo", "[]");
    // Written as plain JSON because the offered delegations are an array inside the row. Kind 0 is
    // no kind at all: nothing is selected in the kind box and there is no entry to withdraw.
    org.on("Interface_Entry_Function", "staffinfo",
           fake::Answer::rows(R"([{"delegationid":"XX","stafftype":"0","delegations":[)"
                              R"({"delegationname":"一中代表队","delegationid":"D7"},)"
                              R"({"delegationname":"二中代表队","delegationid":"D8"}]}])"));
    form->ListStaffs->setCurrentRow(1);
    ASSERT_GT(form->ListStaffs->count(), 1);
    form->ListStaffsItemClick(form->ListStaffs->Row(1));
    EXPECT_FALSE(form->plStaff_Delegation->isHidden());
    EXPECT_EQ(form->cmbDelegation_Staff->count(), 2);
    EXPECT_EQ(form->cmbDelegation_Staff->currentIndex(), -1) << "the user picks the delegation";
    EXPECT_EQ(form->cmbStaffEntryType->currentIndex(), -1);
    EXPECT_TRUE(form->btnDeleteStaffEntry->isHidden());
    EXPECT_FALSE(form->cmbStaffEntryType->isEnabled());
    EXPECT_FALSE(form->dtStaffphoto->isHidden());

    org.clear();
    // The kind box is disabled at this point, but the handlers are called directly. The missing
    // delegation must therefore stop the entry in the handler itself, not just through the
    // disabled box.
    pickKind(0);
    EXPECT_EQ(dialogs->messages(), QStringList{"请先选择报名队伍！"});
    EXPECT_TRUE(sent("entrystaff").empty());

    // Index 1 is the second delegation offered, so D8 is expected. The choice counts when the box
    // closes; it then hides the delegation panel and opens the kind box.
    form->cmbDelegation_Staff->setCurrentIndex(1);
    form->cmbDelegation_StaffClosePopup();
    EXPECT_EQ(form->PersonDelegationID, "D8");
    EXPECT_TRUE(form->plStaff_Delegation->isHidden());
    EXPECT_TRUE(form->cmbStaffEntryType->isEnabled());
}

TEST_F(StaffPage, EnteringAndWithdrawingSendTheWholeBodyAndARefusalKeepsTheRow) {
    open(5);
    // A person with a delegation but no entry yet: kind 0 keeps the withdraw button hidden, so its
    // showing later comes from the entry.
    show(0, rows({{{"delegationid", "D1"}, {"stafftype", "0"}}}));
    org.clear();
    // An outdated value is planted here, so that P9 in the body can only have come from the read
    // that precedes the entry.
    dm->FunctionPass = QStringLiteral("old");
    org.on("APP_Open_Sql", fake::Answer::rows(rows({{{"FunctionPass", "P9"}}})));

    // A pick without opening the box sends nothing.
    form->cmbStaffEntryType->setCurrentIndex(1);
    form->cmbStaffEntryTypeClosePopup();
    EXPECT_TRUE(sent("entrystaff").empty());

    // After a refusal the user sees the server's own words, the row keeps its old status and no
    // withdraw button appears, since nothing was entered.
    refuse("entrystaff", "报名已截止");
    pickKind(1);
    EXPECT_EQ(dialogs->messages(), QStringList{"报名已截止"});
    ASSERT_GT(form->ListStaffs->count(), 0);
    EXPECT_EQ(form->ListStaffs->Row(0)->text(), "李领队\t未报名");
    EXPECT_TRUE(form->btnDeleteStaffEntry->isHidden());

    answer("entrystaff", rows({{{"status", "已报名：教练员"}}}));
    // The same kind is picked again after the refusal and must be sent again. Both requests are on
    // record, hence two entries, with the accepted one at index 1.
    pickKind(1);
    const auto entries = sent("entrystaff");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(
        fake::bodyKeys(entries[1]),
        (QStringList{"functype", "functitle", "orgid", "userid", "mstaffid", "functionpass",
                     "gameid", "stafftype", "sportid", "delegationid", "staffid", "testmode"}));
    EXPECT_EQ(member(entries[1], "functype"), "15");
    EXPECT_EQ(member(entries[1], "functionpass"), "P9"); // read anew before the entry
    EXPECT_EQ(member(entries[1], "gameid"), "7");
    // The box's second item is sent by its ID, 2, not by its index 1.
    EXPECT_EQ(member(entries[1], "stafftype"), "2");
    EXPECT_EQ(member(entries[1], "sportid"), "SP");
    EXPECT_EQ(member(entries[1], "delegationid"), "D1");
    EXPECT_EQ(member(entries[1], "staffid"), "T1");
    EXPECT_EQ(member(entries[1], "testmode"), "0");
    ASSERT_GT(form->ListStaffs->count(), 0);
    // The new status is taken from the server's answer as it stands, kind included; the page does
    // not put it together from the picked kind.
    EXPECT_EQ(form->ListStaffs->Row(0)->text(), "李领队\t已报名：教练员");
    EXPECT_FALSE(form->btnDeleteStaffEntry->isHidden());

    // A refused withdrawal: the message, and the row and its button as they were.
    refuse("entrystaffundo", "报名已审核，不能取消");
    form->btnDeleteStaffEntryClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "报名已审核，不能取消");
    ASSERT_GT(form->ListStaffs->count(), 0);
    EXPECT_EQ(form->ListStaffs->Row(0)->text(), "李领队\t已报名：教练员");
    EXPECT_FALSE(form->btnDeleteStaffEntry->isHidden());

    answer("entrystaffundo", rows({{{"status", "未报名"}}}));
    form->btnDeleteStaffEntryClick();
    const auto undo = sent("entrystaffundo");
    // The refused withdrawal is the first of the two, so the body checked is that of the accepted
    // one.
    ASSERT_EQ(undo.size(), 2u);
    EXPECT_EQ(fake::bodyKeys(undo[1]),
              (QStringList{"functype", "functitle", "orgid", "userid", "mstaffid", "functionpass",
                           "gameid", "sportid", "staffid", "delegationid"}));
    const QList<QPair<const char *, QString>> undone = {{"functype", "18"},
                                                        {"gameid", "7"},
                                                        {"sportid", "SP"},
                                                        {"staffid", "T1"},
                                                        {"delegationid", "D1"}};
    for (const auto &[key, value] : undone)
        EXPECT_EQ(member(undo[1], key), value) << key;
    ASSERT_GT(form->ListStaffs->count(), 0);
    EXPECT_EQ(form->ListStaffs->Row(0)->text(), "李领队\t未报名");
    EXPECT_TRUE(form->btnDeleteStaffEntry->isHidden());
    // A withdrawal changes the row and hides the button but leaves the kind picked, so the person
    // can be entered again with the same kind.
    EXPECT_EQ(form->cmbStaffEntryType->currentIndex(), 1);
}

// Leaving the page hides the kind box, which closes no list: the entry is not sent again (sent
// again while the next page asks its server, it stood in that request's way).
TEST_F(StaffPage, LeavingThePageAfterAnEntrySendsItNoSecondTime) {
    open(5);
    show(0, rows({{{"delegationid", "D1"}, {"stafftype", "0"}}}));
    answer("entrystaff", rows({{{"status", "已报名：教练员"}}}));
    // The form has to be on the screen: a widget that was never shown gets no hide event, and the
    // test would pass without trying anything.
    form->show();
    ASSERT_TRUE(form->cmbStaffEntryType->isVisible());
    pickKind(1);
    ASSERT_EQ(sent("entrystaff").size(), 1u);

    form->hide();
    // Lets events queued by the hiding run before the count, so that an entry sent a little late
    // would be seen as well.
    QCoreApplication::processEvents();
    EXPECT_EQ(sent("entrystaff").size(), 1u);
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(StaffPage, TheKindBoxFollowsTheEntryModeAndThePickedDelegation) {
    open(5);
    org.on("Interface_Coach_Function", "photo",
           fake::Answer::rows(
               rows({{{"photo", arena::test::pictureBytes("PNG").toBase64().constData()}}})));
    // On the athlete page (mode 0) the kind cannot be changed here and a photo can always be
    // dropped, even over a shown one.
    form->EntryMode = 0;
    show(0, rows({{{"delegationid", "D1"}, {"stafftype", "1"}}}));
    EXPECT_EQ(form->PersonHasPhoto, 1);
    EXPECT_FALSE(form->cmbStaffEntryType->isEnabled());
    EXPECT_FALSE(form->dtStaffphoto->isHidden());

    // Modes 0, 2 and 3 keep the kind closed even when the delegation is known; modes 1 and 5 open
    // it as soon as one is picked.
    const struct {
        int mode;
        bool kindEnabled;
    } cases[] = {{0, false}, {2, false}, {3, false}, {1, true}, {5, true}};
    for (const auto &c : cases) {
        form->EntryMode = c.mode;
        org.on("Interface_Entry_Function", "staffinfo",
               fake::Answer::rows(R"([{"delegationid":"XX","stafftype":"0","delegations":[)"
                                  R"({"delegationname":"一中代表队","delegationid":"D7"}]}])"));
        ASSERT_GT(form->ListStaffs->count(), 1) << c.mode;
        form->ListStaffs->setCurrentRow(1);
        form->ListStaffsItemClick(form->ListStaffs->Row(1));
        // Without a delegation the box is closed in every mode, so only the pick that follows
        // shows the difference between them.
        EXPECT_FALSE(form->cmbStaffEntryType->isEnabled()) << c.mode;
        form->cmbDelegation_Staff->setCurrentIndex(0);
        form->cmbDelegation_StaffClosePopup();
        EXPECT_EQ(form->PersonDelegationID, "D7") << c.mode;
        EXPECT_EQ(form->cmbStaffEntryType->isEnabled(), c.kindEnabled) << c.mode;
    }

    // Without a person no photo is asked for.
    org.clear();
    // Starts at 1 so that the 0 below must have been set by ShowStaffPhoto, which gets an empty
    // staff ID and so has nobody to ask for.
    int shown = 1;
    form->ShowStaffPhoto(QString(), shown);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(org.received().empty());
}

// A details read that fails leaves the panel empty: no kind can be picked for the person chosen
// and nothing of the one shown before (his delegation above all) is sent for him.
TEST_F(StaffPage, AFailedReadLeavesNothingOfThePersonShownBefore) {
    open(5);
    // The first person is given a value for every box, a delegation and a kind, so that whatever
    // the failed read fails to clear would be seen under the next person.
    show(0, rows({{{"name", "李领队"},
                   {"gender", "男"},
                   {"unit", "第一中学"},
                   {"birthday", "1980-01-02"},
                   {"idcard", "110101198001020011"},
                   {"duty", "领队"},
                   {"telephone", "13900000000"},
                   {"address", "演示市东城区一号"},
                   {"postcode", "100000"},
                   {"delegationid", "D1"},
                   {"stafftype", "2"}}}));
    // A box that was empty already would make the check after the failed read prove nothing.
    for (const QLineEdit *box : personBoxes(form->StaffBoxes))
        ASSERT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
    ASSERT_EQ(form->cmbStaffEntryType->currentText(), "教练员");
    ASSERT_TRUE(form->cmbStaffEntryType->isEnabled());

    refuse("staffinfo", "服务器忙");
    form->ListStaffs->setCurrentRow(1);
    form->ListStaffsItemClick(form->ListStaffs->Row(1));
    // The new person counts as chosen even though his details did not come, which is why the old
    // delegation must be gone: an entry would otherwise pair T2 with D1.
    EXPECT_EQ(form->SelectedStaffID, "T2");
    for (const QLineEdit *box : personBoxes(form->StaffBoxes))
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(form->PersonDelegationID.isEmpty());
    EXPECT_EQ(form->cmbStaffEntryType->currentIndex(), -1);
    EXPECT_FALSE(form->cmbStaffEntryType->isEnabled());
    EXPECT_TRUE(form->btnDeleteStaffEntry->isHidden());
    EXPECT_TRUE(form->plStaff_Delegation->isHidden());
    EXPECT_TRUE(dialogs->messages().isEmpty()) << "a failed read says nothing";

    org.clear();
    // Both handlers are called directly, past the disabled kind box and the hidden button. They
    // have to hold back by themselves while no details have been read for T2.
    pickKind(1);
    form->btnDeleteStaffEntryClick();
    EXPECT_TRUE(sent("entrystaff").empty());
    EXPECT_TRUE(sent("entrystaffundo").empty());

    // Once his details come, he is entered with his own delegation.
    show(1, rows({{{"name", "王教练"}, {"delegationid", "D9"}, {"stafftype", "0"}}}));
    EXPECT_EQ(form->StaffBoxes.name->text(), "王教练");
    ASSERT_TRUE(form->cmbStaffEntryType->isEnabled());
    answer("entrystaff", rows({{{"status", "已报名：教练员"}}}));
    pickKind(1);
    const auto entries = sent("entrystaff");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(member(entries[0], "staffid"), "T2");
    EXPECT_EQ(member(entries[0], "delegationid"), "D9");
}

TEST_F(StaffPage, ANewLoginShowsNothingOfTheLastOnesPerson) {
    open(5);
    org.on("Interface_Coach_Function", "photo",
           fake::Answer::rows(
               rows({{{"photo", arena::test::pictureBytes("PNG").toBase64().constData()}}})));
    // Delegation XX with one offer opens the delegation panel, so the list of offers and its IDs
    // also hold something that the new login must not find.
    org.on("Interface_Entry_Function", "staffinfo",
           fake::Answer::rows(
               R"([{"name":"李领队","idcard":"110101198001020011",)"
               R"("telephone":"13900000000","delegationid":"XX","stafftype":"1",)"
               R"("delegations":[{"delegationname":"一中代表队","delegationid":"D7"}]}])"));
    form->ListStaffs->setCurrentRow(0);
    ASSERT_GT(form->ListStaffs->count(), 0);
    form->ListStaffsItemClick(form->ListStaffs->Row(0));
    // Filled by hand because no judge is clicked in this test; the judge panel has to be emptied
    // along with the staff panel.
    form->JudgeBoxes.idCard->setText("320101197001010011");
    // The photo and the open delegation panel are checked beforehand, so that finding them gone
    // later is the work of ForgetSession.
    ASSERT_EQ(form->PersonHasPhoto, 1);
    ASSERT_FALSE(form->plStaff_Delegation->isHidden());

    ASSERT_NE(form->GameID, 0);
    form->ForgetSession();
    EXPECT_EQ(form->GameID, 0) << "nothing is sent for the last login's game";
    EXPECT_TRUE(form->SportID.isEmpty());
    EXPECT_TRUE(form->SelectedStaffID.isEmpty());
    for (const TFrmEntry::PersonBoxes *boxes : {&form->StaffBoxes, &form->JudgeBoxes})
        for (const QLineEdit *box : personBoxes(*boxes))
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(form->imgPhoto->pixmap().isNull());
    EXPECT_EQ(form->PersonHasPhoto, 0);
    EXPECT_TRUE(form->lbStaffCounts->text().isEmpty());
    EXPECT_EQ(form->cmbDelegation_Staff->count(), 0);
    // The IDs behind the delegation box go together with its items; left behind, they would no
    // longer match what the next login is offered.
    EXPECT_TRUE(form->StaffDelegationIDs.isEmpty());
    EXPECT_TRUE(form->PersonDelegationID.isEmpty());
    EXPECT_TRUE(form->plStaff_Delegation->isHidden());
    EXPECT_TRUE(form->btnDeleteStaffEntry->isHidden());
    EXPECT_EQ(form->ListStaffs->count(), 0);
}

TEST_F(StaffPage, TheDelegationPageAsksItsOwnKindsAndSendsTheSportXXXX) {
    platform.on("APP_Get_DelegationStaffType_List",
                fake::Answer::rows(rows({{{"id", "11"}, {"stafftype", "团长"}}})));
    // Opened in mode 1 with a sport chosen, from where the menu item leads to the delegation page.
    // The requests are cleared before that step, so the one list counted below is the delegation
    // page's own.
    open(1);
    form->ListSports->setCurrentRow(0);
    org.clear();
    form->mDelegationEntryGoClick();
    EXPECT_EQ(form->lbFormTitle->text(), "市运会--团部人员参赛报名");
    EXPECT_EQ(form->cmbStaffEntryType->count(), 1);
    // The sport kinds 1 and 2 loaded earlier are replaced, not added to: only the ID 11 stays
    // behind the box's single item.
    EXPECT_EQ(form->StaffEntryTypeIDs, QStringList{"11"});
    const auto lists = sent("stafflist");
    ASSERT_EQ(lists.size(), 1u);
    // XXXX goes out although SP is the chosen sport, in the list and again in the person's
    // details. In the count caption, likewise, 团部人员 takes the place of the sport's name.
    EXPECT_EQ(member(lists[0], "sportid"), "XXXX");
    EXPECT_EQ(member(lists[0], "queryflag"), "0");
    show(0, rows({{{"delegationid", "D1"}, {"stafftype", "0"}}}));
    EXPECT_EQ(member(sent("staffinfo").at(0), "sportid"), "XXXX");
    EXPECT_EQ(form->lbStaffCounts->text(), "团部人员 共有：2 人");
}

TEST_F(StaffPage, OnlyOneJpegOrPngFileIsTakenAsThePersonsPhoto) {
    const struct {
        const char *file;
        bool accepted;
    } cases[] = {{"/tmp/a.jpg", true},   {"/tmp/a.JPG", true},  {"/tmp/a.png", true},
                 {"/tmp/a.jpeg", false}, {"/tmp/a.bmp", false}, {"/tmp/jpg", false}};
    for (const auto &c : cases) {
        // Starts as refused, so that a copy action at the end is the handler's own answer.
        Qt::DropAction operation = Qt::IgnoreAction;
        // While dragging, only the name counts. Case does not matter, .jpeg is refused although
        // .jpg passes, and /tmp/jpg fails because it has no dot before the ending.
        form->dtStaffphotoDragOver({QString::fromUtf8(c.file)}, operation);
        EXPECT_EQ(operation == Qt::CopyAction, c.accepted) << c.file;
    }
    open(5);
    show(0, rows({{{"delegationid", "D1"}, {"stafftype", "1"}}}));
    org.clear();
    // More than one file stops the drop with its message before anything is sent, the photo reload
    // included.
    form->dtStaffphotoDragDrop({"/tmp/a.jpg", "/tmp/b.jpg"});
    EXPECT_EQ(dialogs->messages(), QStringList{"只能拖入单一文件！"});
    EXPECT_TRUE(org.received().empty());

    // A file that is no picture is refused with a message and not sent.
    const QString fake = documents.filePath("fake.jpg");
    QFile text(fake);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    // The name passes the drag check, so the refusal has to come from the content. The expected
    // count of 2 includes the message of the two-file drop above.
    form->dtStaffphotoDragDrop({fake});
    EXPECT_EQ(dialogs->messages().size(), 2);
    // The local string called fake does not stand in the way here: a name before :: is looked up
    // among namespaces and types only.
    EXPECT_TRUE(fake::requestsOf(org, "Interface_Photo_Function").empty());

    const QString file = documents.filePath("photo.png");
    QFile png(file);
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write(arena::test::pictureBytes("PNG"));
    png.close();
    form->dtStaffphotoDragDrop({file});
    // One upload in all, so the two refused drops sent none. It carries T1, the person selected by
    // the click, which is why somebody has to be shown before a photo is dropped.
    const auto uploads = fake::requestsOf(org, "Interface_Photo_Function");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(member(uploads[0], "athleteid"), "T1");
    EXPECT_EQ(member(uploads[0], "stafftype"), "1");
    EXPECT_EQ(member(uploads[0], "phototype"), "20");
    // The photo is shown again after each drop, refused or not.
    EXPECT_EQ(fake::requestsOf(org, "Interface_Coach_Function").size(), 2u);
}

// Reuses the answers and candidates of StaffPage for the judge tab. The sport answered here
// carries its own game 31, and that is the game the judge requests are expected to name.
class JudgePage : public StaffPage {
protected:
    // Hides the open of StaffPage rather than overriding it, since that one is not virtual. The
    // page is opened without a game, so the 31 seen in the requests comes from the sport's row and
    // not from the opening.
    void open(int mode) {
        // The order matters to the tests: index 0 in the duty box is 裁判长 and index 1 is 裁判员, whose
        // ID is 6.
        answer("judgedutylist", rows({{{"dutyid", "5"}, {"dutyname", "裁判长"}},
                                      {{"dutyid", "6"}, {"dutyname", "裁判员"}}}));
        answer("sportlist", rows({{{"sportid", "SP"},
                                   {"sportname", "田径"},
                                   {"sportenroll", "田径"},
                                   {"gameid", "31"},
                                   {"sportlogo", "0"}}}));
        form->OpenPage(22, "S1", 0, {}, mode, 0);
        form->ApplyPageMode();
        form->ListSports->setCurrentRow(0);
        ASSERT_GT(form->ListSports->count(), 0);
        form->ListSportsItemClick(form->ListSports->Row(0));
    }
    // The judge tab's counterpart to show(): it sets the same staffinfo answer but clicks in
    // ListJudges, so the details land in the judge boxes.
    void showJudge(int row, const std::string &details) {
        answer("staffinfo", details);
        ASSERT_TRUE(row >= 0 && row < form->ListJudges->count()) << row;
        form->ListJudges->setCurrentRow(row);
        form->ListJudgesItemClick(form->ListJudges->Row(row));
    }
};

TEST_F(JudgePage, TheJudgesOfTheJudgeGameAreListedForTheModeAndShowTheirDuty) {
    for (const auto &[mode, flag] : {std::pair{2, "10"}, std::pair{3, "11"}}) {
        // Drops the recorded requests but keeps the prepared answers, so the page can be opened
        // again and each mode counts exactly one list.
        org.clear();
        open(mode);
        const auto lists = sent("stafflist");
        ASSERT_EQ(lists.size(), 1u) << mode;
        EXPECT_EQ(member(lists[0], "gameid"), "31");
        // The mode decides the flag: 10 for mode 2 and 11 for mode 3, where the staff tab sends 0
        // in the same field.
        EXPECT_EQ(member(lists[0], "judgeflag"), flag);
        EXPECT_EQ(member(lists[0], "queryflag"), "0");
    }
    EXPECT_EQ(form->Tab_Entry->currentWidget(), form->tabJudgeEntry);
    ASSERT_GT(form->ListJudges->count(), 0);
    EXPECT_EQ(form->ListJudges->Row(0)->Detail(), "一中\t田径\t男\t一级");
    EXPECT_EQ(form->lbJudgeCounts->text(), "田径 共有：2 人");

    // A delegation is planted so that the request and its answer differ: D0 goes out with the
    // request, and D1 from the answer takes its place.
    form->PersonDelegationID = QStringLiteral("D0");
    showJudge(0, rows({{{"delegationid", "D1"}, {"dutyid", "6"}, {"idcard", "3201"}}}));
    const auto details = sent("staffinfo");
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(details[0]),
              (QStringList{"functype", "functitle", "orgid", "userid", "mstaffid", "functionpass",
                           "gameid", "sportid", "staffid", "delegationid", "judgeflag"}));
    EXPECT_EQ(member(details[0], "delegationid"), "D0"); // the one held before the answer
    EXPECT_EQ(form->PersonDelegationID, "D1");
    EXPECT_EQ(form->JudgeBoxes.idCard->text(), "3201");
    EXPECT_EQ(form->cmbJudgeEntryType->currentText(), "裁判员");
    EXPECT_FALSE(form->btnDeleteJudgeEntry->isHidden());

    // A duty of -1 means that none is recorded, so the box selects nothing and there is nothing to
    // cancel.
    showJudge(1, rows({{{"dutyid", "-1"}}}));
    EXPECT_EQ(form->cmbJudgeEntryType->currentIndex(), -1);
    EXPECT_TRUE(form->btnDeleteJudgeEntry->isHidden());
    // A missing duty reads 0, which is a duty: the cancel button shows.
    showJudge(1, rows({{{"name", "王教练"}}}));
    EXPECT_FALSE(form->btnDeleteJudgeEntry->isHidden());
}

TEST_F(JudgePage, ADutyIsRecordedByItsNameAndCancelledAsQuxiao) {
    open(3);
    // Begins without a duty, so the cancel button is hidden until one is recorded.
    showJudge(0, rows({{{"dutyid", "-1"}}}));
    org.clear();
    refuse("entryjudge", "该裁判已指派");
    form->cmbJudgeEntryType->setCurrentIndex(0);
    // The index stays where it was set; opening and closing the box is what sends it. After the
    // refusal the same two calls send the same duty once more.
    form->cmbJudgeEntryTypePopup();
    form->cmbJudgeEntryTypeClosePopup();
    EXPECT_EQ(dialogs->messages(), QStringList{"该裁判已指派"});
    ASSERT_GT(form->ListJudges->count(), 0);
    EXPECT_EQ(form->ListJudges->Row(0)->text(), "李领队\t未报名");

    answer("entryjudge", rows({{{"status", "指派：裁判长"}}}));
    form->cmbJudgeEntryTypePopup();
    form->cmbJudgeEntryTypeClosePopup();
    auto records = sent("entryjudge");
    ASSERT_EQ(records.size(), 2u);
    // A judge's record is shorter than a staff entry: it names neither the sport nor the
    // delegation, and the duty goes by its name, not by the ID 5 that the box was filled with.
    EXPECT_EQ(fake::bodyKeys(records[1]),
              (QStringList{"functype", "functitle", "orgid", "userid", "mstaffid", "functionpass",
                           "gameid", "dutyname", "staffid", "testmode"}));
    EXPECT_EQ(member(records[1], "gameid"), "31");
    EXPECT_EQ(member(records[1], "dutyname"), "裁判长");
    ASSERT_GT(form->ListJudges->count(), 0);
    EXPECT_EQ(form->ListJudges->Row(0)->text(), "李领队\t指派：裁判长");
    EXPECT_FALSE(form->btnDeleteJudgeEntry->isHidden());
    // The duty is sent once: a further close-up without opening the box sends nothing.
    form->cmbJudgeEntryTypeClosePopup();
    EXPECT_EQ(sent("entryjudge").size(), 2u);

    // A refused cancel: the message, and the row and its button as they were.
    refuse("entryjudge", "该裁判已确认，不能取消");
    form->btnDeleteJudgeEntryClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "该裁判已确认，不能取消");
    ASSERT_GT(form->ListJudges->count(), 0);
    EXPECT_EQ(form->ListJudges->Row(0)->text(), "李领队\t指派：裁判长");
    EXPECT_FALSE(form->btnDeleteJudgeEntry->isHidden());

    // An empty answer is no refusal here. It brings no status for the row, so the page writes 已取消
    // itself.
    answer("entryjudge", "[]");
    form->btnDeleteJudgeEntryClick();
    records = sent("entryjudge");
    // The record and the cancel share one request type, told apart by the duty name. The four are
    // the refused duty, the recorded one, the refused cancel and the accepted cancel at index 3.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(member(records[3], "dutyname"), "取消");
    ASSERT_GT(form->ListJudges->count(), 0);
    EXPECT_EQ(form->ListJudges->Row(0)->text(), "李领队\t已取消");
    EXPECT_TRUE(form->btnDeleteJudgeEntry->isHidden());
    // As on the staff tab, the box keeps its pick after the cancel; only the row and the button
    // change.
    EXPECT_EQ(form->cmbJudgeEntryType->currentIndex(), 0);
}

TEST_F(JudgePage, WithoutAJudgeGameTheListIsNotAskedFor) {
    // No page is opened in this test. The load is called directly, with sport SP but judge game 0,
    // and must end at the message without asking for a list.
    form->JudgeGameID = 0;
    form->LoadJudgeList(0, "SP");
    EXPECT_EQ(dialogs->messages(),
              QStringList{"赛事信息不明确，不能查询！\r\r请从有效的功能入口进入！"});
    EXPECT_TRUE(sent("stafflist").empty());
}

} // namespace
