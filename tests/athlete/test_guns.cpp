// The gun register: the path parameters and statements as tables, then the register, its
// holders and the end of a holding offscreen against the fake server.
#include "AthleteFixture.h"
#include "FailedAnswers.h"
#include "GunRules.h"
#include "TwoLineList.h"
#include "TypedDates.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <vector>

using namespace athleteform;
using namespace athletetest;

// The lists from values() are compared, not an encoded path, so a slash inside a value can be seen
// to stay within its own element, as G/1 does near the end.
TEST(GunRules, PathParameters) {
    using L = QStringList;
    // The first two arguments are joined by a bar into one element. The unit takes the third
    // element and the fourth is empty in both calls. An empty unit still holds its place, since
    // dropping it would move the last value forward.
    EXPECT_EQ(gunListParams("U1", "S1", "O1", "", "枪支管理").values(),
              L({"U1|S1", "O1", "", "", "枪支管理"}));
    EXPECT_EQ(gunListParams("U1", "S1", "O1", "市/射击队", "T").values(),
              L({"U1|S1", "O1", "市/射击队", "", "T"}));
    // The members are filled by position, so their order in GunFields matters here. Blanks
    // surround some of the values to show which ones the parameters trim.
    const GunFields g{" G-1 ",  "市射击队 ",  " 步枪",      "国产", "星火",    "M1",
                      " 8000 ", "2024-01-02", "2024-02-03", "Z123", "2024-03", " 备用 "};
    const QStringList params = gunSaveParams("O1", "S1", "P1", g).values();
    // An ASSERT, because params[3] is indexed below and a shorter list would be read out of range.
    ASSERT_EQ(params.size(), 4);
    EXPECT_EQ(params.mid(0, 3), L({"O1", "S1|P1", "G-1"}));
    // The fourth element packs twelve parts: the eleven fields after the gun's number, plus one
    // that is empty between the price and the first date. Type, price and remark lose their
    // blanks, while the unit keeps its trailing one. QString::split keeps empty parts, so the gap
    // is checked too.
    EXPECT_EQ(params[3].split(u'|'), L({"市射击队 ", "步枪", "国产", "星火", "M1", "8000", "",
                                        "2024-01-02", "2024-02-03", "Z123", "2024-03", "备用"}));
    // An empty text means that the fields can be sent; anything else is the problem to tell.
    EXPECT_EQ(gunFieldsProblem(g), "");
    GunFields slash = g;
    slash.model = "M1/2"; // travels inside its segment
    EXPECT_EQ(gunFieldsProblem(slash), "");
    EXPECT_EQ(gunSaveParams("O1", "S1", "P1", slash).values().size(), 4);
    GunFields bar = g;
    bar.remark = "a|b"; // would shift the parts
    // Only the presence of a problem is checked, so its wording may change freely.
    EXPECT_FALSE(gunFieldsProblem(bar).isEmpty());
    EXPECT_EQ(gunDeleteParams("O1", "S1", "P1", "G/1").values(), L({"O1", "S1|P1", "G/1"}));
    EXPECT_EQ(gunHoldingParams("O1", "S1", "P1", "A9", "G1", -1).values(),
              L({"O1", "S1|P1", "A9", "G1", "-1"}));
    // A holding that starts may name the athlete as name and id with a bar between. The bar goes
    // through untouched, as this value has an element to itself, unlike the packed gun fields.
    EXPECT_EQ(gunHoldingParams("O1", "S1", "P1", "张三|A1", "G1", 1).values(),
              L({"O1", "S1|P1", "张三|A1", "G1", "1"}));
}

TEST(GunRules, StatementsQuoteTheirValuesAndRowsTellEndedHoldings) {
    // The quote inside the value is doubled, so G'1 becomes 'G''1' and does not end the SQL
    // literal early.
    EXPECT_TRUE(oneGunSql("O1", "G'1").endsWith("GunID='G''1'"));
    // The flag chooses the column that the id is compared with: true for the athlete, false for
    // the gun.
    EXPECT_TRUE(gunHoldingsSql("O1", "A1", true).endsWith("h.AthleteID='A1'"));
    EXPECT_TRUE(gunHoldingsSql("O1", "G1", false).endsWith("h.GunID='G1'"));
    // The row is built through a callback that is asked for one column at a time. Columns not
    // listed here answer with their own name, so they are filled with something recognisable.
    const auto row = [](const char *inDuty) {
        return gunHoldingRow([inDuty](const QString &c) -> QString {
            if (c == "IsInDuty")
                return QString::fromUtf8(inDuty);
            return c == "GunID" ? "G1" : c == "GunType" ? "步枪" : c == "AthleteName" ? "张三" : c;
        });
    };
    // Two blanks stand for an ended holding, so the duty column has to be judged by more than
    // being empty.
    const RecordRow active = row("1"), ended = row("  ");
    // The tab separates the name from the gun, which is shown as its type with the id in brackets.
    EXPECT_EQ(active.text, "张三\t步枪(G1)");
    EXPECT_FALSE(active.detail.endsWith("已解除"));
    EXPECT_TRUE(ended.detail.endsWith("\t已解除"));
    // Calling last() on an empty list is not allowed, hence the ASSERT before it.
    ASSERT_FALSE(ended.data.isEmpty());
    // The row's data holds a plain "0" rather than the stored blanks, under a key in lower case.
    // The pair has to stay the last one for this check.
    EXPECT_EQ(ended.data.last(), qMakePair(QString("isinduty"), QString("0")));
}

namespace {

const char *kGunList = R"([{"gunid":"G1","guntype":"气步枪","status":"在用","unit":"市射击队",)"
                       R"("enrollyear":"2024","madein":"国产"}])";
// The price is a word, not a number, so that a test can see it shown unchanged. Columns such as
// Model are absent from the row.
const char *kGun = R"([{"GunID":"G1","GunType":"气步枪","UnitName":"市射击队","Madein":"国产",)"
                   R"("Brand":"星火","Price":"待定","ScrapDate":"2030-01-01"}])";

// Opens the gun page with one gun, G1, held by one athlete, A1. The tests change what the server
// answers through holdings, or by registering another answer under the same function name.
class GunTab : public AthleteFixture {
protected:
    // The answers are registered before the page opens and the list loads, because the load
    // already sends requests that need them.
    void SetUp() override {
        AthleteFixture::SetUp();
        logIn(20, 1);
        org.on("APP_Gun_Get_List", fake::Answer::rows(kGunList, 1));
        org.on("APP_Gun_SetAthlete", fake::Answer::rows("[]", 1));
        org.on("APP_Gun_Save_GunInfo", fake::Answer::rows("[]", 1));
        // One function serves several reads, so the answer is chosen by the text of the statement.
        // The holdings are converted at each request, which lets a test change them and see the
        // change at the next read. Other statements get an empty set.
        org.on("APP_Open_Sql", [this](const fake::Received &r) {
            const QString sql = member(r, "sqlstr");
            if (sql.contains("from Info_Athlete_Gun"))
                return fake::Answer::rows(holdings.toStdString(), 1);
            if (sql.contains("from Info_Guns where"))
                return fake::Answer::rows(kGun, 1);
            return fake::Answer::rows("[]", 1);
        });
        openPage(41, 3, 1, false, true);
        // The unit is added before the list loads, so that the unit of the loaded gun has an item
        // to match in the box.
        form->cmbUnit_Gun->addItem("市射击队");
        form->cmbGun_Athletes->addItem("张三|A1");
        form->LoadGunList();
    }
    // HoldingStartsAndEnds replaces the exact text "IsInDuty":"1" in this string. If it is spelled
    // differently here, the replacement does nothing and the holding stays active.
    QString holdings =
        R"([{"GunID":"G1","AthleteID":"A1","AthleteName":"张三","Unit":"市射击队",)"
        R"("StartDate":"2024-05-01","EndDate":"","IsInDuty":"1","GunType":"气步枪"}])";
};

} // namespace

// Nothing is clicked here: LoadGunList, called in SetUp, must itself choose the first gun, read it
// and fill its holders.
TEST_F(GunTab, ListShowsTheFirstGunAndItsHolders) {
    EXPECT_EQ(form->lbAthleteCounts->text(), "共有：1 支枪");
    EXPECT_EQ(form->CurGunID, "G1");
    EXPECT_EQ(form->edtBrand_Gun->text(), "星火");
    EXPECT_EQ(form->edtPrice_Gun->text(), "待定"); // shown as stored
    EXPECT_EQ(form->cmbUnit_Gun->currentText(), "市射击队");
    ASSERT_EQ(form->ListGun_Athletes->count(), 1);
    EXPECT_EQ(form->ListGun_Athletes->Row(0)->DataValue("isinduty"), "1");
    // A gun just loaded has no change to save, and the number of an existing gun cannot be edited.
    EXPECT_FALSE(form->btnSaveGun->isEnabled());
    EXPECT_FALSE(form->edtGunID_Gun->isEnabled());
}

TEST_F(GunTab, OnlyTheOrganisationsManagersFilterTheListByTheChosenUnit) {
    form->cmbUnit->addItem("市射击队");
    form->cmbUnit->setCurrentIndex(0);
    for (const int flag : {22, 20}) {
        // The same unit stays chosen in both turns and only the user's kind changes, so a
        // difference in the request comes from the kind alone.
        dm->UserFlag = flag;
        // Forgets the requests recorded so far, so that the count below is of this turn only; the
        // registered answers stay.
        org.clear();
        form->LoadGunList();
        const auto asked = requestsOf(org, "APP_Gun_Get_List");
        ASSERT_EQ(asked.size(), 1u);
        // The last four parameters joined by slashes are organisation, unit, an empty one and the
        // last value. Sections 1 to 2 are thus the unit, a slash and nothing: "市射击队/" for 22, and
        // just "/" for 20.
        EXPECT_EQ(lastParams(asked[0], 4).section(u'/', 1, 2), flag == 22 ? "市射击队/" : "/")
            << flag;
    }
}

TEST_F(GunTab, NewGunIsSavedWithItsUnitAndTheListReloads) {
    // Add empties CurGunID and opens the number box, which is locked for a gun already in the
    // register.
    form->btnAddGunClick(nullptr);
    EXPECT_TRUE(form->edtGunID_Gun->isEnabled());
    EXPECT_TRUE(form->CurGunID.isEmpty());
    form->edtGunID_Gun->setText("G2");
    form->cmbGameType_Gun->setEditText("手枪");
    form->cmbMadein_Gun->setEditText("进口");
    form->edtBrand_Gun->setText("雷鸣");
    // The fields are set from code, so the exit handler is called by hand before Save is checked.
    // The unit is still missing, yet Save is on: the unit is only checked at the click.
    form->cmbUnit_GunExit(nullptr);
    EXPECT_TRUE(form->btnSaveGun->isEnabled());
    org.clear();
    form->btnSaveGunClick(nullptr);
    // Guards last() below. The refusal must be told and must come before any save request is sent.
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "请先选择单位！");
    EXPECT_TRUE(requestsOf(org, "APP_Gun_Save_GunInfo").empty());
    form->cmbUnit_Gun->setCurrentIndex(0);
    form->btnSaveGunClick(nullptr);
    const auto saved = requestsOf(org, "APP_Gun_Save_GunInfo");
    ASSERT_EQ(saved.size(), 1u);
    // The last element again has twelve parts: the four that were filled, then eight empty ones,
    // hence the eight bars after the brand. Empty fields are sent as well, because the parts are
    // told apart by position.
    EXPECT_EQ(lastParams(saved[0], 4), "O1/S1|P1/G2/市射击队|手枪|进口|雷鸣||||||||");
    EXPECT_FALSE(requestsOf(org, "APP_Gun_Get_List").empty()); // a new gun reloads the list
    EXPECT_FALSE(form->NewRecordPending);
}

TEST_F(GunTab, ASlashInAFieldTravelsInsideItsOwnSegment) {
    form->edtModel_Gun->setText("M1/2");
    form->cmbUnit_GunExit(nullptr);
    org.clear();
    form->btnSaveGunClick(nullptr);
    const auto saved = requestsOf(org, "APP_Gun_Save_GunInfo");
    // The dialogs' texts are printed on failure, since a refused save sends nothing and only its
    // message tells why.
    ASSERT_EQ(saved.size(), 1u) << dialogs->messages().join('|').toStdString();
    // back() on an empty container is undefined, so the test stops here if no parameters were
    // recorded.
    ASSERT_FALSE(saved[0].suffix.empty());
    // Parts count from 0: unit, type, origin, brand, model. Part 4 is therefore the model, with
    // its slash decoded again.
    EXPECT_EQ(QString::fromStdString(saved[0].suffix.back()).section(u'|', 4, 4), "M1/2");
    EXPECT_EQ(lastParams(saved[0], 2).section(u'/', 0, 0), "G1");
    // In the raw target the slash must be %2F; a plain one would split the model into two path
    // segments.
    EXPECT_NE(saved[0].target.find("M1%2F2"), std::string::npos) << saved[0].target;
}

TEST_F(GunTab, AChangedGunIsSavedInPlaceWithoutReloadingTheList) {
    // A save without a unit is refused, so the test first makes sure that the loaded gun has one.
    ASSERT_EQ(form->cmbUnit_Gun->currentText(), "市射击队");
    form->edtBrand_Gun->setText("雷鸣");
    form->cmbUnit_GunExit(nullptr);
    org.clear();
    form->btnSaveGunClick(nullptr);
    const auto saved = requestsOf(org, "APP_Gun_Save_GunInfo");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(lastParams(saved[0], 2).startsWith("G1/市射击队|气步枪|国产|雷鸣|"));
    EXPECT_TRUE(requestsOf(org, "APP_Gun_Get_List").empty());
    // The fake server still answers with the old brand, 星火, so this also shows that the box was
    // not refilled from a fresh read.
    EXPECT_EQ(form->edtBrand_Gun->text(), "雷鸣");
    EXPECT_FALSE(form->btnSaveGun->isEnabled());
}

TEST_F(GunTab, HoldingStartsAndEnds) {
    org.clear();
    form->cmbGun_Athletes->setCurrentIndex(0);
    form->btnAddGun_AthleteClick(nullptr);
    auto set = requestsOf(org, "APP_Gun_SetAthlete");
    ASSERT_EQ(set.size(), 1u);
    // Starting a holding sends the item's whole text, name and id, with 1 at the end. Ending one,
    // further down, sends the bare id A1 with -1.
    EXPECT_EQ(lastParams(set[0], 5), "O1/S1|P1/张三|A1/G1/1");
    // The choice is cleared after the start, so a second click does not find the same athlete
    // still chosen.
    EXPECT_EQ(form->cmbGun_Athletes->currentIndex(), -1);

    form->ListGun_Athletes->setCurrentRow(0);
    ASSERT_GT(form->ListGun_Athletes->count(), 0);
    form->ListGun_AthletesButtonClick(form->ListGun_Athletes->Row(0));
    // The row's button opens a menu instead of ending the holding at once; the request goes out
    // only from the menu's own handler.
    EXPECT_EQ(form->LastPopupMenu, form->pmGunCancel);
    org.clear();
    // The stored row changes before the click, so that the reload after the request shows the
    // holding as ended.
    holdings.replace(R"("IsInDuty":"1")", R"("IsInDuty":"")");
    form->mGunCancelClick(nullptr);
    set = requestsOf(org, "APP_Gun_SetAthlete");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(lastParams(set[0], 5), "O1/S1|P1/A1/G1/-1");
    // An ended holding stays in the list and is only marked, so the count is still one.
    ASSERT_EQ(form->ListGun_Athletes->count(), 1);
    EXPECT_TRUE(form->ListGun_Athletes->Row(0)->Detail().endsWith("已解除"));
    // An ended holding opens no menu.
    form->LastPopupMenu = nullptr;
    form->ListGun_AthletesButtonClick(form->ListGun_Athletes->Row(0));
    EXPECT_EQ(form->LastPopupMenu, nullptr);
}

// On the athlete's side the row's "操作" button ends the holding of that row, whichever row was
// chosen before.
TEST_F(GunTab, AnAthletesGunButtonEndsTheHoldingOfItsRow) {
    // Both holdings belong to A1, so only the gun's id can tell which row was ended.
    holdings = R"([{"GunID":"G1","AthleteID":"A1","AthleteName":"张三","IsInDuty":"1"},)"
               R"({"GunID":"G2","AthleteID":"A1","AthleteName":"张三","IsInDuty":"1"}])";
    openPage(42, 3, 1, false, true);
    form->CurAthleteID = "A1";
    form->LoadAthleteGuns("A1");
    ASSERT_EQ(form->ListCoachHistory->count(), 2);
    // Row 0 is chosen first on purpose: if the button left the choice alone, the request would
    // name G1 instead of G2.
    form->ListCoachHistory->setCurrentRow(0);
    // The signal is emitted instead of calling a handler, so the connection to the form is tested
    // too.
    Q_EMIT form->ListCoachHistory->buttonClicked(form->ListCoachHistory->Row(1));
    EXPECT_EQ(form->ListCoachHistory->currentRow(), 1);
    ASSERT_EQ(form->LastPopupMenu, form->pmGunCancel);
    org.clear();
    // Triggering the action runs what is connected to the menu item, as a click in the menu would.
    form->mGunCancel->trigger();
    const auto set = requestsOf(org, "APP_Gun_SetAthlete");
    ASSERT_EQ(set.size(), 1u) << dialogs->messages().join('|').toStdString();
    EXPECT_EQ(lastParams(set[0], 5), "O1/S1|P1/A1/G2/-1");
}

// For kind 20 the first unit counts even if another is given, and kind 22 uses the second. Kind 22
// without a second unit, and kind 10 even with one, get a range of years that starts three before
// the given year: 2022 gives 2019 and 2026 gives 2023.
TEST(BuyPlanRules, TotalsScopeByUserKind) {
    const struct {
        BuyPlanScope scope;
        const char *condition;
    } cases[] = {
        {{20, "市射击队", QString("区射击队"), 2022}, "UnitName='市射击队'"},
        {{22, "市射击队", QString("区射击队"), 2022}, "UnitName='区射击队'"},
        {{22, "市射击队", std::nullopt, 2022}, "EnrollYear>='2019'"},
        {{10, "", QString("区射击队"), 2026}, "EnrollYear>='2023'"},
    };
    for (const auto &c : cases) {
        const QString sql = buyPlanTotalsSql("O1", c.scope);
        // The condition is matched together with what stands before and after it, so a second
        // condition slipping in would fail the check.
        EXPECT_TRUE(sql.contains(QString("where OrgID='O1' and ") + QString::fromUtf8(c.condition) +
                                 " group by"))
            << sql.toStdString();
        EXPECT_TRUE(sql.endsWith("order by EnrollYear desc,UnitName"));
    }
}

TEST(BuyPlanRules, SaveParametersAndPrices) {
    const BuyPlanFields p{"市射击队", " 子弹 ", "国产", "星火", "5.6mm", "", "2", "12.5", ""};
    // The nine fields become nine parts in one element, with the type trimmed and empty parts
    // kept. The id -1 is the one sent for a new plan.
    EXPECT_EQ(buyPlanSaveParams("O1", "S1", "P1", -1, p).values(),
              QStringList({"O1", "S1|P1", "-1", "市射击队|子弹|国产|星火|5.6mm||2|12.5|"}));
    EXPECT_EQ(buyPlanSaveParams("O1", "S1", "P1", 7, p).values().value(2), "7");
    BuyPlanFields bar = p;
    bar.remark = "a|b";
    EXPECT_FALSE(buyPlanFieldsProblem(bar).isEmpty());
    BuyPlanFields slash = p;
    slash.model = "5.6/6mm";
    EXPECT_EQ(buyPlanFieldsProblem(slash), "");
    EXPECT_EQ(buyPlanDeleteParams("O1", "S1", "P1", "9").values(),
              QStringList({"O1", "S1|P1", "9"}));
    // A number is shown with two decimals, while text that is not a number passes unchanged.
    EXPECT_EQ(planPriceText("12.5"), "12.50");
    EXPECT_EQ(planPriceText("待定"), "待定");
    // Of the three values tried only 0 gives 万发; -1 and 2 both give 支.
    EXPECT_EQ(planCountUnit(0), "万发");
    EXPECT_EQ(planCountUnit(-1), "支");
    EXPECT_EQ(planCountUnit(2), "支");
    // The plan's id goes in as a bare number, while the organisation is quoted as text.
    EXPECT_EQ(oneBuyPlanSql("O1", 7),
              "select * from Info_Gun_BuyPlan where OrgID='O1' and PlanID=7");
}

TEST_F(GunTab, NewPurchasePlanFirstOfItsLineReloadsTheTotals) {
    // Replaces the handler from SetUp. The second test matches the read of a list of plans as well
    // as that of a single plan, so both get the same row.
    org.on("APP_Open_Sql", [](const fake::Received &r) {
        const QString sql = member(r, "sqlstr");
        if (sql.contains("sum(Total)"))
            return fake::Answer::rows(
                R"([{"EnrollYear":"2026","UnitName":"市射击队","Total":"16000"}])", 1);
        if (sql.contains("from Info_Gun_BuyPlan where"))
            return fake::Answer::rows(
                R"([{"EnrollYear":"2026","UnitName":"市射击队","GunType":"气步枪","Madein":"国产",)"
                R"("Brand":"星火","Model":"M1","Counts":"2","GunUnit":"支","Price":"8000",)"
                R"("PlanID":"1"}])",
                1);
        return fake::Answer::rows("[]", 1);
    });
    org.on("APP_Gun_Save_BuyPlan",
           fake::Answer::rows(R"([{"enrollyear":"2026","unitname":"市射击队","planid":"1"}])", 1));
    form->cmbUnit_ByuPlan->addItem("市射击队");
    // Loading the totals also loads the plans of the first line, which is why ListBuyPlan is
    // filled without a click.
    form->LoadBuyPlanTotals();
    ASSERT_EQ(form->ListAthletes->count(), 1);
    EXPECT_EQ(form->ListAthletes->Row(0)->Detail(), "总采购金额：16000 元");
    ASSERT_EQ(form->ListBuyPlan->count(), 1);
    EXPECT_TRUE(form->ListBuyPlan->Row(0)->Detail().endsWith("单价：8000.00元"));
    EXPECT_FALSE(form->plBuyPlanInfo->isEnabled());

    form->btnAddBuyPlanClick(nullptr);
    form->cmbUnit_ByuPlan->setCurrentIndex(0);
    form->cmbBuyPlan_GunType->setEditText("气步枪");
    form->edtButPlan_Madein->setEditText("国产");
    form->edtBuyPlan_Model->setText("M1");
    form->edtBuyPlan_Brand->setText("星火");
    // As with the gun, the exit handler is called by hand once the needed fields are set. Count
    // and price stay empty, and Save is on nevertheless.
    form->edtButPlan_MadeinExit(nullptr);
    ASSERT_TRUE(form->btnSaveBuyPlan->isEnabled());
    org.clear();
    form->btnSaveBuyPlanClick(nullptr);
    const auto saved = requestsOf(org, "APP_Gun_Save_BuyPlan");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(lastParams(saved[0], 4), "O1/S1|P1/-1/市射击队|气步枪|国产|星火|M1||||");
    // Gathers the statements in the order they were sent, so that the sequence of reloads can be
    // checked.
    QStringList sql;
    for (const fake::Received &r : requestsOf(org, "APP_Open_Sql"))
        sql << member(r, "sqlstr");
    ASSERT_EQ(sql.size(), 3); // the totals, then the plans of the first line and of the answer
    EXPECT_TRUE(sql[0].contains("sum(Total)"));
    EXPECT_FALSE(form->NewRecordPending);
}

TEST_F(GunTab, APlanThatCannotBeReadIsNeverSavedOverByTheShownOne) {
    bool readable = true;
    // The flag is captured by reference, so flipping it later changes the answer without
    // registering a new handler.
    org.on("APP_Open_Sql", [&readable](const fake::Received &r) {
        const QString sql = member(r, "sqlstr");
        // The narrow tests on PlanID come first, because the statement for one plan also contains
        // the general text tested last.
        if (sql.contains("PlanID=7") && !readable)
            return fake::Answer::error(-7, "数据库忙");
        if (sql.contains("PlanID=1"))
            return fake::Answer::rows(
                R"([{"EnrollYear":"2026","UnitName":"市射击队","GunType":"气步枪","Madein":"国产",)"
                R"("Brand":"星火","Model":"M1","Counts":"2","Price":"8000","PlanID":"1"}])",
                1);
        if (sql.contains("from Info_Gun_BuyPlan where"))
            return fake::Answer::rows(
                R"([{"EnrollYear":"2026","UnitName":"市射击队","GunType":"气步枪","Madein":"国产",)"
                R"("Brand":"星火","Model":"M1","Counts":"2","Price":"8000","PlanID":"1"},)"
                R"({"EnrollYear":"2026","UnitName":"市射击队","GunType":"手枪","Madein":"进口",)"
                R"("Brand":"雷鸣","Model":"P2","Counts":"1","Price":"9000","PlanID":"7"}])",
                1);
        return fake::Answer::rows("[]", 1);
    });
    org.on("APP_Gun_Save_BuyPlan", fake::Answer::rows("[]", 1));
    form->cmbUnit_ByuPlan->addItem("市射击队");
    form->LoadBuyPlans("2026", "市射击队");
    ASSERT_EQ(form->ListBuyPlan->count(), 2);
    form->ListBuyPlan->setCurrentRow(0);
    form->ListBuyPlanClick(nullptr);
    ASSERT_EQ(form->CurrentPlanID, 1);
    // From here on plan 7 is still in the list but reading it fails.
    readable = false;
    form->ListBuyPlan->setCurrentRow(1);
    form->ListBuyPlanClick(nullptr);
    EXPECT_EQ(form->edtBuyPlan_Brand->text(), "星火"); // the form keeps plan 1
    EXPECT_EQ(form->CurrentPlanID, 1);
    org.clear();
    form->btnSaveBuyPlanClick(nullptr);
    const auto saved = requestsOf(org, "APP_Gun_Save_BuyPlan");
    ASSERT_EQ(saved.size(), 1u);
    // The id and the values both belong to plan 1. Had the id moved to 7 while the form still
    // showed plan 1, this save would have overwritten plan 7 with the values of plan 1.
    EXPECT_TRUE(lastParams(saved[0], 4).startsWith("O1/S1|P1/1/市射击队|气步枪|国产|星火|M1|"));
}

// A gun's or a purchase plan's Save, off after Add, says which fields it waits for, one fewer as
// each is typed, until it is on.
TEST_F(GunTab, ASaveThatWaitsSaysForWhat) {
    // Sends the button a tooltip event, as resting the pointer on it would, and reads the text
    // afterwards. sendEvent returns only once the event is handled, so a text made on demand is
    // ready by then.
    const auto tip = [](QPushButton *save) {
        QHelpEvent pointed(QEvent::ToolTip, QPoint(2, 2), save->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(save, &pointed);
        return save->toolTip();
    };
    struct Typed {
        QWidget *field;
        const char *text, *waiting; // what Save waits for then
    };
    // Each tab brings its own Save, its way to add and the fields in typing order. For the plan
    // the brand is typed first although it is named last, so the message has to follow what is
    // empty, not a fixed sequence.
    const struct {
        QPushButton *save;
        std::function<void()> add;
        const char *waiting; // after Add
        std::vector<Typed> fields;
    } tabs[] = {
        {form->btnSaveGun,
         [this] { form->btnAddGunClick(nullptr); },
         "请先填写枪号、枪支类型、国产/进口、品牌",
         {{form->edtGunID_Gun, "G2", "请先填写枪支类型、国产/进口、品牌"},
          {form->cmbGameType_Gun, "手枪", "请先填写国产/进口、品牌"},
          {form->cmbMadein_Gun, "进口", "请先填写品牌"},
          {form->edtBrand_Gun, "雷鸣", ""}}},
        {form->btnSaveBuyPlan,
         [this] { form->btnAddBuyPlanClick(nullptr); },
         "请先填写购买枪支类型、国产/进口、型号规格、品牌",
         {{form->edtBuyPlan_Brand, "星火", "请先填写购买枪支类型、国产/进口、型号规格"},
          {form->cmbBuyPlan_GunType, "气步枪", "请先填写国产/进口、型号规格"},
          {form->edtButPlan_Madein, "国产", "请先填写型号规格"},
          {form->edtBuyPlan_Model, "M1", ""}}},
    };
    for (const auto &t : tabs) {
        SCOPED_TRACE(t.waiting);
        t.add();
        ASSERT_FALSE(t.save->isEnabled());
        EXPECT_EQ(tip(t.save), QString::fromUtf8(t.waiting));
        for (const Typed &f : t.fields) {
            arena::test::typeInto(f.field, QString::fromUtf8(f.text));
            EXPECT_EQ(tip(t.save), QString::fromUtf8(f.waiting)) << f.text;
            // The same text must reach assistive tools, not only the tooltip.
            EXPECT_EQ(t.save->accessibleDescription(), QString::fromUtf8(f.waiting));
        }
        EXPECT_TRUE(t.save->isEnabled());
    }
}

// A gun or purchase plan whose read answers another one's row (the one shown before, a row
// naming another id) is refused: typed over and saved, it would write the other's values into
// the one chosen, or, as the gun's id box takes the answer's id, into the other gun itself.
TEST_F(GunTab, AGunOrPlanAnsweredForAnotherIsRefusedAndNothingIsSavedIntoEither) {
    const std::string plan1 =
        R"([{"EnrollYear":"2026","UnitName":"市射击队","GunType":"气步枪","Madein":"国产",)"
        R"("Brand":"星火","Model":"M1","Counts":"2","Price":"8000","PlanID":"1"}])";
    // Drops the closing bracket of plan1 and appends a second row, so the first row of the list is
    // the very one that the single read answers.
    const std::string plans =
        plan1.substr(0, plan1.size() - 1) +
        R"(,{"EnrollYear":"2026","UnitName":"市射击队","GunType":"手枪","Madein":"进口",)"
        R"("Brand":"雷鸣","Model":"P2","Counts":"1","Price":"9000","PlanID":"7"}])";
    const char *const gun9 = R"([{"GunID":"G9","GunType":"手枪","UnitName":"市射击队",)"
                             R"("Madein":"进口","Brand":"雷鸣"}])";
    const char *const plan9 =
        R"([{"EnrollYear":"2026","UnitName":"市射击队","GunType":"手枪","Madein":"进口",)"
        R"("Brand":"雷鸣","Model":"P9","Counts":"1","Price":"9000","PlanID":"9"}])";
    // For each kind of record, previous is the row of the one shown before, and crossed is a row
    // whose id, G9 or 9, is not in the list.
    struct Case {
        const char *name;
        std::string previous, crossed;
    } const cases[] = {{"gun", kGun, gun9}, {"plan", plan1, plan9}};
    form->cmbUnit_ByuPlan->addItem("市射击队");
    org.on("APP_Gun_Get_List",
           fake::Answer::rows(R"([{"gunid":"G1","guntype":"气步枪"},{"gunid":"G2"}])", 1));
    org.on("APP_Gun_Save_BuyPlan", fake::Answer::rows("[]", 1));
    for (const Case &c : cases)
        for (size_t kind : {0, 1}) {
            const fake::FailedAnswer other = fake::otherRecordAnswer(kind, c.previous, c.crossed);
            SCOPED_TRACE(std::string(c.name) + "_" + other.kind);
            const bool gun = std::string_view(c.name) == "gun";
            // Registered anew in each turn, because it answers with the wrong row of that turn.
            // The requests for G2 and plan 7 are caught first; everything else is answered
            // properly, so the first record loads normally.
            org.on("APP_Open_Sql", [&](const fake::Received &r) {
                const QString sql = member(r, "sqlstr");
                if (sql.contains("GunID='G2'") || sql.contains("PlanID=7"))
                    return other.answer;
                if (sql.contains("from Info_Guns where"))
                    return fake::Answer::rows(kGun, 1);
                if (sql.contains("from Info_Gun_BuyPlan where"))
                    return fake::Answer::rows(sql.contains("PlanID=") ? plan1 : plans, 1);
                return fake::Answer::rows("[]", 1);
            });
            TTwoLineList *list = gun ? form->ListAthletes : form->ListBuyPlan;
            if (gun) {
                form->LoadGunList();
                // The first record must really be shown, or there would be no earlier values that
                // could be left behind.
                ASSERT_EQ(form->CurGunID, "G1");
            } else {
                form->LoadBuyPlans("2026", "市射击队");
                form->ListBuyPlan->setCurrentRow(0);
                form->ListBuyPlanClick(nullptr);
                ASSERT_EQ(form->CurrentPlanID, 1);
            }
            ASSERT_EQ(list->count(), 2);
            // Counted before the read, so that a message from an earlier turn cannot pass for this
            // refusal.
            const qsizetype told = dialogs->messages().size();
            list->setCurrentRow(1);
            if (gun)
                form->ShowGunInfo("G2");
            else
                form->ListBuyPlanClick(nullptr);
            ASSERT_GT(dialogs->messages().size(), told) << "the refusal is told";
            EXPECT_TRUE(fake::toldFailure(dialogs->messages().last(), other));
            // The choice is dropped as well, so no row looks chosen while the form is empty.
            EXPECT_EQ(list->currentRow(), -1);
            QLineEdit *brand = gun ? form->edtBrand_Gun : form->edtBuyPlan_Brand;
            EXPECT_EQ(brand->text(), QString()) << "nothing of the other shows";

            org.clear();
            // setText also works on a disabled field, so the test types only where a user could.
            if (brand->isEnabled() && brand->parentWidget()->isEnabled())
                brand->setText("新品牌");
            // Both exit handlers run in each turn, giving either Save the chance to switch on
            // wrongly.
            form->cmbUnit_GunExit(nullptr);
            form->edtButPlan_MadeinExit(nullptr);
            for (QPushButton *save : {form->btnSaveGun, form->btnSaveBuyPlan})
                if (save->isEnabled())
                    save->click();
            form->btnAddGun_AthleteClick(nullptr);
            // No request of any sort may go out: neither a save nor the start of a holding, which
            // has no gun to name.
            EXPECT_EQ(functionsOf(org), QStringList{}) << "sent for no record";
            EXPECT_TRUE(form->CurGunID.isEmpty());
            EXPECT_EQ(form->CurrentPlanID, -1);
        }
}
