// The organisation page: a record loads locked from the platform, the unlock gesture opens what
// the power allows for the organisation shown, new organisations take the prefix, and the three
// pictures are set (PNG only for two of them) and cleared.

#include "NoRecordAnswers.h"
#include "RegistrationFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using namespace paramstest;

// Puts the page in front of fake servers that answer by the id asked, so a test picks a record by
// its row and reads the controls. DEV001 and CHILD02 sit on the address set in dm, CHILD01 on
// another; the unlock test turns on that difference.
class Organisations : public RegistrationFixture {
protected:
    void SetUp() override {
        RegistrationFixture::SetUp();
        dm->UserPower = 188;
        dm->ServerIP = "127.0.0.1";
        // Each organisation's record by its id: the own one, a child elsewhere and one here.
        handle(platform, "orginfo", [](const fake::Received &r) {
            // The row is built from the id asked, so an id that no list names is answered too:
            // DE101 comes back as 机构DE101 with prefix DE. That is how a newly added organisation
            // can be shown without an answer of its own.
            const std::string id = r.member("orgid");
            const std::string server = id == "CHILD01" ? "127.0.0.9" : "127.0.0.1";
            return fake::Answer::rows(
                R"([{"OrgID":")" + id + R"(","OrgName":"机构)" + id + R"(","OrgPrefix":")" +
                id.substr(0, 2) + R"(","APP_Server_Address":")" + server +
                R"(","OrgFuncType":"12","Status":"1","EnableAppEnroll":"1"}])");
        });
        // Row order matters to showFromList: 0 is CHILD01, 1 is CHILD02. The names differ from
        // those in the records (机构CHILD01), so a name on the page tells which answer it came from.
        answerSql("OrgID;OrgName;OrgFuncType;APP_Server_Address",
                  R"([{"OrgID":"CHILD01","OrgName":"演示一区体育局","OrgFuncType":"12"},
                      {"OrgID":"CHILD02","OrgName":"演示二区体育局","OrgFuncType":"8"}])");
    }
    // The handler is called directly and is given no row, so the current row has to be set first.
    void showFromList(int row) {
        form->ListOrgs->setCurrentRow(row);
        form->ListOrgsDblClick();
    }
    // Makes the gesture and then reads both panels, so a call changes the page as well as
    // reporting on it. The first value is plOrgPara_Admin, the second plOrgPara: (false, true)
    // means that only the second one is open.
    std::pair<bool, bool> unlocked() {
        form->plGridButtonsDblClick();
        return {form->plOrgPara_Admin->isEnabled(), form->plOrgPara->isEnabled()};
    }
};

TEST_F(Organisations, RecordsLoadLockedAndUnlockByPowerAndServer) {
    open(1);
    form->btnParaOrgsClick();
    ASSERT_EQ(form->edtOrgID->text(), "DEV001") << shown();
    EXPECT_EQ(form->edtOrgName->text(), QStringLiteral("机构DEV001"));
    EXPECT_EQ(form->cmbOrgFuncType->currentIndex(), -1) << "no item for type 12";
    // Stops the test before index 9 is read from a shorter list.
    ASSERT_GT(form->OrgSwitches.size(), 9);
    EXPECT_TRUE(form->OrgSwitches[9]->isChecked()); // EnableAppEnroll
    EXPECT_EQ(form->OrgPrefix, "DE");
    EXPECT_FALSE(form->plOrgPara_Admin->isEnabled());
    EXPECT_FALSE(form->plOrgPara->isEnabled());
    // The own record is read once, and from the platform; the organisation's own server is not
    // asked.
    EXPECT_EQ(operations(platform, "orginfo").size(), 1u);
    EXPECT_TRUE(operations(org, "orginfo").empty());
    EXPECT_EQ(unlocked(), std::pair(false, true)) << "188 on its own organisation";

    ASSERT_EQ(texts(form->ListOrgs),
              (QStringList{QStringLiteral("演示一区体育局"), QStringLiteral("演示二区体育局")}));
    ASSERT_GT(details(form->ListOrgs).size(), 0);
    EXPECT_EQ(details(form->ListOrgs)[0], QStringLiteral("公开赛事类别"));
    EXPECT_TRUE(form->ListOrgs->Row(0)->ButtonText().isEmpty()) << "organisations are not deleted";
    ASSERT_FALSE(statements(platform).isEmpty());
    // Looks at the last statement alone, so it has to stand before any step that sends the
    // platform another one.
    EXPECT_TRUE(statements(platform).last().contains("(OrgID='DEV001' or ParentOrgID='DEV001')"));

    showFromList(0);
    EXPECT_EQ(form->edtOrgID->text(), "CHILD01");
    // CHILD01's record carries the prefix CH, so DE here shows that reading a child did not
    // replace it.
    EXPECT_EQ(form->OrgPrefix, "DE") << "only the own record sets the prefix";
    // The gesture on DEV001 had left plOrgPara open, so the second false also shows that it was
    // locked again for this child.
    EXPECT_EQ(unlocked(), std::pair(false, false)) << "a child on another server";
    showFromList(1);
    EXPECT_EQ(unlocked(), std::pair(true, true)) << "a child on the same server";

    form->btnParaUnitsClick(); // the gesture counts on the organisation page only
    // The gesture on CHILD02 left this panel open. It is locked by hand, or the check below would
    // see that earlier state and not the effect of the gesture on the units page.
    form->plOrgPara_Admin->setEnabled(false);
    form->plGridButtonsDblClick();
    EXPECT_FALSE(form->plOrgPara_Admin->isEnabled());
}

TEST_F(Organisations, ANewOrganisationTakesThePrefixAndIsShown) {
    platform.on("Interface_Org_Para_Function", "neworg",
                fake::Answer::rows(R"([{"orgid":"DE101"}])"));
    open(1);
    form->btnParaOrgsClick();
    // The spaces are part of the check: " 101 " is trimmed to 101 and joined to the own prefix DE,
    // which gives the DE101 expected below.
    form->edtNewOrgID->setText(QStringLiteral(" 101 "));
    form->edtNewOrgName->setText(QStringLiteral("演示三区体育局"));
    form->btnAddOrgClick();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "an empty box: nothing asked, nothing sent";
    EXPECT_TRUE(operations(platform, "neworg").empty());

    form->edtNewOrgCode->setText(QStringLiteral("三区"));
    // The answer is queued before the press, because the question comes up inside the click
    // handler.
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->btnAddOrgClick();
    const auto added = operations(platform, "neworg");
    ASSERT_EQ(added.size(), 1u) << shown();
    EXPECT_EQ(member(added[0], "neworgid"), "DE101");
    EXPECT_EQ(member(added[0], "serverip"), "127.0.0.1") << "power 188 keeps its own server";
    EXPECT_EQ(member(added[0], "functionpass"), "p2") << "read again first";
    EXPECT_EQ(form->edtOrgID->text(), "DE101");
    // Compares the whole list of messages, so it also proves that the first press, with the code
    // box empty, asked nothing.
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("是否确定添加该赛事管理机构？")});
}

// A new organisation that the answer does not name is not shown: the reason is told and the
// organisation shown before stays.
TEST_F(Organisations, ANewOrganisationThatTheAnswerDoesNotNameIsNotShown) {
    open(1);
    form->btnParaOrgsClick();
    const QString shownOrg = form->edtOrgID->text();
    for (const fake::NoRecordAnswer &a : fake::answersNamingNoRecord("orgid")) {
        SCOPED_TRACE(a.kind);
        // Replaces the answer of the round before. The boxes are filled again as well, so no round
        // depends on what the last press left in them.
        platform.on("Interface_Org_Para_Function", "neworg", a.answer);
        form->edtNewOrgID->setText(QStringLiteral("101"));
        form->edtNewOrgName->setText(QStringLiteral("演示三区体育局"));
        form->edtNewOrgCode->setText(QStringLiteral("三区"));
        dialogs.nextAnswer(platform::Dialogs::Yes);
        // Messages pile up over the rounds; counting them here lets mid() take only this round's
        // two, the question and then the reason.
        const int before = int(dialogs.messages().size());
        form->btnAddOrgClick();
        EXPECT_EQ(dialogs.messages().mid(before),
                  (QStringList{QStringLiteral("是否确定添加该赛事管理机构？"),
                               QString::fromUtf8(a.reported)}));
        EXPECT_EQ(form->edtOrgID->text(), shownOrg);
    }
}

TEST_F(Organisations, PicturesAreSetAsPngWhereAskedAndClearedOnlyWhenShown) {
    QTemporaryDir folder;
    // One JPEG serves both pictures: refused for the logo and taken for the title, so the
    // difference lies in the control and not in the file.
    const QString jpeg = folder.filePath("title.jpg");
    QImage picture(40, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(jpeg, "JPG"));
    org.on("Interface_Org_Para_Function", "setorglogo", fake::Answer::rows("[]"));
    open(1);
    form->btnParaOrgsClick();

    // Answers are queued in the order the dialogs come: the confirmation first, then the path of
    // the chosen file.
    dialogs.nextAnswer(platform::Dialogs::Yes);
    dialogs.nextAnswer(jpeg);
    form->imgOrg_LogoDblClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("只支持PNG格式图片"));
    EXPECT_TRUE(operations(org, "setorglogo").empty());

    dialogs.nextAnswer(platform::Dialogs::Yes);
    dialogs.nextAnswer(jpeg);
    form->imgOrg_TitleDblClick();
    const auto uploads = operations(org, "setorglogo");
    ASSERT_EQ(uploads.size(), 1u) << shown();
    EXPECT_EQ(member(uploads[0], "phototype"), "1");
    EXPECT_EQ(member(uploads[0], "orgid"), "DEV001");
    EXPECT_FALSE(uploads[0].extra.empty()) << "the picture travels beside the request";
    // Filtered by its text, since the messages of the refused logo are still in the list.
    EXPECT_EQ(dialogs.messages().filter(QStringLiteral("是否设置机构标题图片？")).size(), 1);

    const int asked = int(dialogs.messages().size());
    form->lbInterfaceTitleDblClick(); // its picture is empty
    EXPECT_EQ(dialogs.messages().size(), asked);
    // A picture is put into the label directly, because the clearing gesture asks its question
    // only when there is one to clear.
    form->imgOrg_Title->setPixmap(QPixmap::fromImage(picture));
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->lbOrgTitleDblClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("是否删除机构标题图片？"));
    // Clearing goes to the platform, while the upload above went to the organisation's server.
    ASSERT_EQ(operations(platform, "clearorglogo").size(), 1u) << shown();
    EXPECT_TRUE(form->imgOrg_Title->pixmap().isNull());
}

} // namespace
