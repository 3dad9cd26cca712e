// The school link of the personal centre against the fake organisation server.

#include "PersonalFixture.h"

#include "UserKinds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace personaltest;

namespace {

// Drives the school link panel of the personal page through its widgets and handlers, against
// scripted server answers. The fixture opens the panel as a coach, then clears the request logs,
// so a test sees just the requests it causes. The usual path is search, which fills the school
// names and the parallel list of ids, then pick, which chooses a school, loads its user kinds and
// sets one, then the click that attaches. The tests read back the request parameters, the
// messages, the widgets and the session's power and status in the data module.
const char SchoolsJson[] = R"([{"schoolname":"一体校","schoolid":"2101"},)"
                           R"({"schoolname":"二体校","schoolid":"2102"}])";

class SchoolLink : public PersonalFixture {
protected:
    void SetUp() override {
        PersonalFixture::SetUp();
        // The kind in UserFlag decides which request loads the user kinds: Coach asks
        // APP_Get_UserPower_List, and the None set in a later test asks
        // APP_School_Get_UserPower_List.
        dm->UserFlag = dm->AccountUserFlag = UserKind::Coach;
        // Status 3 and power 0 differ from the 4 and 2 in the attach answer below, so a test can
        // tell an updated session from an untouched one.
        dm->StatusInt = 3;
        dm->UserPower = 0;
        org.on("APP_School_Get_SchoolList", fake::Answer::rows(SchoolsJson));
        org.on("APP_Get_UserPower_List",
               fake::Answer::rows(R"([{"userpower":"体校教练员"},{"userpower":"体校主教练"}])"));
        org.on("APP_School_Get_UserPower_List",
               fake::Answer::rows(R"([{"userpower":"体校管理员"}])"));
        org.on("APP_School_User_Attach",
               fake::Answer::rows(R"([{"userpower":"2","statusint":"4"}])"));
        showPage();
        page->btnLinkSchoolClick();
        // Drops the requests logged while the page and the panel opened. The scripted answers stay
        // registered, and the searches in the tests rely on that.
        org.clear();
        platform.clear();
    }
    void search(const QString &keyword) {
        page->edtKey->setText(keyword);
        page->btnGetSchoolListClick();
    }
    // The index counts within the last search result. Setting it in code does not load the kinds,
    // so the change handler is called by hand, once per pick. The kind comes last because the
    // handler refills that box; -1 leaves it unchosen.
    void pick(int school, int kind = -1) {
        page->cmbSchoolList->setCurrentIndex(school);
        page->cmbSchoolListChange();
        page->cmbUserPower->setCurrentIndex(kind);
    }
};

TEST_F(SchoolLink, OpeningClearsThePanel) {
    // Put something into the inputs first, so that leftovers would show after the panel is opened
    // again.
    search("体校");
    pick(1, 0);
    page->edtSchoolPass->setText("pw");
    page->btnStopLinkSchoolClick();
    EXPECT_TRUE(page->School_Layout->isHidden());
    page->btnLinkSchoolClick();
    EXPECT_FALSE(page->School_Layout->isHidden());
    EXPECT_EQ(page->edtKey->text(), "");
    EXPECT_EQ(page->cmbSchoolList->count(), 0);
    EXPECT_TRUE(page->SchoolIDs.isEmpty());
    EXPECT_EQ(page->edtSchoolPass->text(), "");
    EXPECT_FALSE(page->btnSchoolLinkGo->isEnabled());
}

TEST_F(SchoolLink, KeywordIsRequiredAndSentTrimmed) {
    for (const char *blank : {"", "   "}) {
        search(blank);
        ASSERT_FALSE(messages().isEmpty());
        EXPECT_EQ(messages().last(),
                  "请输入体校名称包含的关键字,如‘广州’、‘中山’等,以缩小选取范围！");
    }
    // Neither blank reached the server: the keyword is trimmed and tested before a request is
    // made.
    EXPECT_TRUE(org.received().empty());

    search(" 体校 ");
    EXPECT_EQ(paramsOf(org, "APP_School_Get_SchoolList"), QStringList({"org9/S23/体校"}));
    EXPECT_EQ(items(page->cmbSchoolList), QStringList({"一体校", "二体校"}));
    EXPECT_EQ(page->SchoolIDs, QStringList({"2101", "2102"}));
    // Two results leave the choice to the user, so no school is current and the link button stays
    // off.
    EXPECT_EQ(page->cmbSchoolList->currentIndex(), -1);
    EXPECT_FALSE(page->btnSchoolLinkGo->isEnabled());
}

TEST_F(SchoolLink, ASingleSchoolIsChosenAtOnce) {
    org.on("APP_School_Get_SchoolList",
           fake::Answer::rows(R"([{"schoolname":"三体校","schoolid":"2103"}])"));
    search("三");
    EXPECT_EQ(page->cmbSchoolList->currentText(), "三体校");
    // The kinds are there without a pick, so a search with one result also runs the step that
    // loads them.
    EXPECT_EQ(items(page->cmbUserPower), QStringList({"体校教练员", "体校主教练"}));
    // The kind is still open although the button is on; the click itself checks for it.
    EXPECT_EQ(page->cmbUserPower->currentIndex(), -1);
    EXPECT_TRUE(page->btnSchoolLinkGo->isEnabled());
}

TEST_F(SchoolLink, KindsOfACoachAndOfASchoolUser) {
    search("体校");
    pick(1);
    pick(0);
    // A coach gets the coach kinds of the organisation whatever the school.
    EXPECT_EQ(paramsOf(org, "APP_Get_UserPower_List"), QStringList({"23/org9", "23/org9"}));
    dm->UserFlag = UserKind::None; // a school administrator below status 4
    pick(1);
    // The id comes from the list parallel to the names: index 1 gives 2102.
    EXPECT_EQ(paramsOf(org, "APP_School_Get_UserPower_List"), QStringList({"org9/2102"}));
    EXPECT_EQ(items(page->cmbUserPower), QStringList({"体校管理员"}));

    // A failed list stays empty without a message, and the attachment stops at the kind.
    org.on("APP_School_Get_UserPower_List", fake::Answer::error(-4, "体校未开通"));
    pick(0);
    EXPECT_EQ(page->cmbUserPower->count(), 0);
    // The message list grows through the whole test, so the count before the click marks where the
    // new messages begin.
    const int shown = int(messages().size());
    page->btnSchoolLinkGoClick();
    EXPECT_EQ(messages().mid(shown), QStringList({"请选择用户类别！"}));
}

TEST_F(SchoolLink, ASecondSearchReplacesNamesAndIds) {
    search("体校");
    org.on("APP_School_Get_SchoolList",
           fake::Answer::rows(R"([{"schoolname":"游泳基地","schoolid":"3301"},)"
                              R"({"schoolname":"射击基地","schoolid":"3302"}])"));
    search("基地");
    EXPECT_EQ(items(page->cmbSchoolList), QStringList({"游泳基地", "射击基地"}));
    // Index 0 must now mean 3301. Had the new ids been added behind the old ones, it would still
    // send 2101.
    pick(0, 1);
    // The outer blanks are cut off and the inner one stays, so "link pw" is sent.
    page->edtSchoolPass->setText(" link pw ");
    page->btnSchoolLinkGoClick();
    EXPECT_EQ(paramsOf(org, "APP_School_User_Attach"),
              QStringList({"org9/S23/3301/link pw/体校主教练"}));
}

TEST_F(SchoolLink, AttachmentChecksInOrder) {
    // The handler is called directly, so it has to refuse by itself even while the button is
    // disabled. The three clicks stop at no search, no school chosen and no kind chosen.
    page->btnSchoolLinkGoClick();
    search("体校");
    page->btnSchoolLinkGoClick();
    pick(0);
    page->btnSchoolLinkGoClick();
    EXPECT_EQ(messages(), QStringList({"请选择要关联的体校名称！", "请选择要关联的体校名称！",
                                       "请选择用户类别！"}));
    EXPECT_TRUE(fake::requestsOf(org, "APP_School_User_Attach").empty());
}

TEST_F(SchoolLink, SlashesInTheKeywordAndPasswordStayInTheirFields) {
    search("体/校");
    page->edtSchoolPass->setText("a/b");
    pick(0, 0);
    page->btnSchoolLinkGoClick();
    const auto searches = fake::requestsOf(org, "APP_School_Get_SchoolList");
    const auto attaches = fake::requestsOf(org, "APP_School_User_Attach");
    // The sizes are asserted before the elements are read, since an index past the end would be
    // undefined behaviour.
    ASSERT_EQ(searches.size(), 1u);
    ASSERT_EQ(attaches.size(), 1u);
    // Five fields with the keyword last; a slash that split the keyword would make six.
    ASSERT_EQ(searches[0].suffix.size(), 5u);
    EXPECT_EQ(searches[0].suffix.back(), "体/校");
    ASSERT_EQ(attaches[0].suffix.size(), 7u);
    EXPECT_EQ(attaches[0].suffix[5], "a/b");
    // The suffix holds the decoded fields, while the target holds the text as sent, where the
    // slash inside the password is %2F.
    EXPECT_NE(attaches[0].target.find("/a%2Fb/"), std::string::npos) << attaches[0].target;
}

TEST_F(SchoolLink, RefusalShowsTheServerTextAndKeepsTheInputs) {
    org.on("APP_School_User_Attach", fake::Answer::error(-2, "体校关联密码错误！"));
    search("体校");
    pick(1, 0);
    page->edtSchoolPass->setText("wrong");
    page->btnSchoolLinkGoClick();
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), "体校关联密码错误！");
    // The panel stays open with its inputs, so the user can correct the password and try again.
    EXPECT_FALSE(page->School_Layout->isHidden());
    EXPECT_EQ(page->edtSchoolPass->text(), "wrong");
    EXPECT_EQ(page->cmbSchoolList->currentIndex(), 1);
    EXPECT_EQ(dm->UserPower, 0);
    EXPECT_EQ(dm->StatusInt, 3);
}

TEST_F(SchoolLink, AttachingUpdatesPowerAndStatusAndRefillsThePage) {
    search("体校");
    pick(1, 0);
    const int reloads = page->ReloadCount();
    page->btnSchoolLinkGoClick(); // an empty link password is an empty field
    // The empty password still takes its place between two slashes, so the kind after it does not
    // move up.
    EXPECT_EQ(paramsOf(org, "APP_School_User_Attach"), QStringList({"org9/S23/2102//体校教练员"}));
    EXPECT_EQ(dm->UserPower, 2);
    EXPECT_EQ(dm->StatusInt, 4);
    // Nothing is left pending and the count has risen by one: the page was refilled within the
    // click.
    EXPECT_FALSE(dm->PersonalReloadPending);
    EXPECT_EQ(page->ReloadCount(), reloads + 1);
    EXPECT_TRUE(page->School_Layout->isHidden());
    EXPECT_TRUE(messages().isEmpty());
    // The session's school is the server's to change at the next login: the row stays.
    EXPECT_EQ(dm->SchoolID, "");
    EXPECT_FALSE(page->btnLinkSchool->isHidden());
    // The refill does not fetch the photo again.
    EXPECT_TRUE(fake::requestsOf(platform, "APP_Get_User_Photo").empty());
}

// A success that brings no row of the account at the school links nothing: said as a failed
// link, and the session keeps its power and status.
TEST_F(SchoolLink, AnAnswerWithoutARowIsAFailedLink) {
    fake::Answer bare = fake::Answer::rows("[]");
    // Without its data text the answer is still a success, but has no Data at all, unlike the
    // empty array of the other case.
    bare.dataJson.clear();
    const struct {
        const char *kind;
        fake::Answer answer;
    } answers[] = {{"Data []", fake::Answer::rows("[]")}, {"no Data", bare}};
    search("体校");
    for (const auto &a : answers) {
        SCOPED_TRACE(a.kind);
        org.on("APP_School_User_Attach", a.answer);
        // One search serves both rounds, because a failed link leaves the school list filled.
        pick(1, 0);
        // Both counts run on from round to round, so they are taken afresh before the click.
        const int reloads = page->ReloadCount();
        const int shown = int(messages().size());
        page->btnSchoolLinkGoClick();
        EXPECT_EQ(messages().mid(shown),
                  QStringList({"关联体校失败：服务器没有返回关联后的用户资料，请重新关联！"}));
        EXPECT_EQ(dm->UserPower, 0);
        EXPECT_EQ(dm->StatusInt, 3);
        EXPECT_FALSE(dm->PersonalReloadPending);
        EXPECT_EQ(page->ReloadCount(), reloads);
        EXPECT_FALSE(page->School_Layout->isHidden());
    }
}

TEST_F(SchoolLink, AnAnswerWithoutPowerAndStatusSetsBothToZero) {
    // Starts from 6 so that the 0 expected below can come from the answer alone: an empty text is
    // stored as zero and does not keep the old value.
    dm->UserPower = 6;
    org.on("APP_School_User_Attach", fake::Answer::rows(R"([{"userpower":"","statusint":""}])"));
    search("体校");
    pick(0, 0);
    page->btnSchoolLinkGoClick();
    EXPECT_EQ(dm->UserPower, 0);
    EXPECT_EQ(dm->StatusInt, 0);
}

} // namespace
