// The page switcher walked over every function code: which page it hosts and the typed
// arguments that page's factory received, for an organisation administrator.
#include "AppForms.h"
#include "Datamodule.h"
#include "Frmmainnew.h"
#include "Openings.h"
#include "ShellFixture.h"
#include "Uform_athlete.h"
#include "Uform_building.h"
#include "Uform_entry.h"
#include "Uform_home.h"
#include "Uform_interfacetest.h"
#include "Uform_para.h"
#include "Uform_personal.h"
#include "Uform_result.h"
#include "Uform_schoolpara.h"
#include "Uform_staff.h"
#include "Uform_total.h"
#include "modules/Frmmain.h"

#include "StandinAccess.h"

#include "TwoLineList.h"
#include <QCoreApplication>
#include <QPushButton>
#include <set>

using namespace shelltest;
using namespace shell;

namespace {

// press() puts this text on the control, so a row expecting it shows the filter arriving
// unchanged, while a row with "" or another text shows the code's own filter in its place. The
// comparison is exact, outer spaces included.
const QString Hint = QStringLiteral(" a.fType=1 ");
constexpr int K = 22; // the session's kind and power
constexpr int P = 9;

// Kind and staff id are fixed to the session's, so a row lists just what its code decides. Code 22
// is the one row that replaces the default filter.
AthleteOpening athlete(int page, int start, int type, const char *flags, bool batch, int system,
                       const QString &filter = Hint) {
    return athleteOpening(K, "S1", filter, page, start, type, flags, batch, system);
}

// Code 118 passes a gameListMode of 1 and differs from codes 75 and 114, which are also mode 0, in
// that alone.
EntryOpening entry(int mode, bool test, std::optional<int> gameListMode = {}) {
    return {K, "S1", 0, {}, mode, test, gameListMode};
}

StaffOpening staff(StaffOpening::Opener opener, int type, int code, const QString &filter,
                   bool edit, bool own = false, int start = 0) {
    return staffOpening(opener, K, "S1", type, code, filter, edit, own, start);
}

// Code 21 expects the registration variant and code 40 the school one. Kind 22 hands over the bare
// staff id and power; FitnessPagesTest shows kind 30 sending 79 for the same power 9.
HomeOpening fitness(bool registration) {
    FitnessOpening f;
    f.staffText = "S1";
    f.powerCode = P;
    f.setGame = registration;
    f.enrollYear = registration ? "2026" : "";
    f.unitName = registration ? "测试市体育局" : "一校";
    f.queryAddon = Hint;
    f.school = !registration;
    f.mode = registration ? 4 : 3;
    // The leading false separates both variants from code 8, which expects true and no fitness
    // arguments although FrmHome hosts it too.
    return {false, f};
}

// Picks the form by the type the variant holds. The form pointers are read at call time, so it
// belongs after SetUp. A type without a branch, such as NoPage, gives nullptr, which the caller
// has to check.
THostedForm *formOf(const PageOpening &opening) {
    return std::visit(
        [](const auto &o) -> THostedForm * {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, HomeOpening>)
                return FrmHome;
            else if constexpr (std::is_same_v<T, BuildingOpening>)
                return FrmBuilding;
            else if constexpr (std::is_same_v<T, InterfaceTestOpening>)
                return FrmInterfaceTest;
            else if constexpr (std::is_same_v<T, PersonalOpening>)
                return FrmPersonal;
            else if constexpr (std::is_same_v<T, AthleteOpening>)
                return FrmAthlete;
            else if constexpr (std::is_same_v<T, EntryOpening>)
                return FrmEntry;
            else if constexpr (std::is_same_v<T, StaffOpening>)
                return FrmStaff;
            else if constexpr (std::is_same_v<T, ParaOpening>)
                return FrmPara;
            else if constexpr (std::is_same_v<T, TotalOpening>)
                return FrmTotal;
            else if constexpr (std::is_same_v<T, SchoolParaOpening>)
                return FrmSchoolPara;
            else if constexpr (std::is_same_v<T, ResultOpening>)
                return FrmResult;
            else
                return nullptr;
        },
        opening);
}

// Logs in, then wraps the main window's page factories so that a press leaves its typed arguments
// in received and the number of openings in opened. The pages still open for real, so a test can
// check both the arguments and the window's state.
class PageSwitcherTest : public ShellFixture {
protected:
    // The order matters: the login answer is set before login(), and the factories are wrapped
    // last, so pages opened while logging in are not recorded.
    void SetUp() override {
        ShellFixture::SetUp();
        answerLogin({{"userflag", QString::number(K)},
                     {"userpower", QString::number(P)},
                     {"statusint", "4"},
                     {"staffid", "S1"},
                     {"unit", "U1"},
                     {"schoolid", "SC1"},
                     {"schoolname", "一校"},
                     {"enrollyear", "2026"}});
        login();
        // Every factory notes the arguments it is handed and then opens its page as always.
        forEachPageFactory(NewMainForm->PageFactories, [this](auto &factory) {
            // The original is copied out before factory.open is replaced. A wrapper that called
            // factory.open instead would call itself without end.
            auto open = factory.open;
            // The generic parameter lets one lambda serve factories with different argument types;
            // assigning to received selects the variant's alternative from that type.
            factory.open = [this, open](const auto &arguments, QWidget *pressed) {
                received = arguments;
                ++opened;
                open(arguments, pressed);
            };
        });
    }

    // Clears the record first, so a press that opens nothing leaves NoPage and 0 rather than the
    // result of the press before. The handler is called directly and gets its code and filter from
    // the button's dynamic properties.
    void press(int tag) {
        received = NoPage{};
        opened = 0;
        // One button serves all presses of a test, so its enabled state is set anew whatever the
        // last press did to it.
        control.setEnabled(true);
        control.setProperty("Tag", tag);
        control.setProperty("Hint", Hint);
        NewMainForm->btnTestInterfaceClick(&control);
    }

    QPushButton control;
    PageOpening received = NoPage{};
    int opened = 0;
};

} // namespace

TEST_F(PageSwitcherTest, EveryFunctionCodeOpensItsPageWithItsArguments) {
    using O = StaffOpening::Opener;
    using V = ResultOpening::View;
    // staff() leaves the school fields alone, so code 37's are filled in here with the id and name
    // from the login answer.
    StaffOpening schoolUsers = staff(O::Plain, 30, 0, Hint, false);
    schoolUsers.school = StaffOpening::School::After;
    schoolUsers.schoolId = "SC1";
    schoolUsers.schoolName = "一校";
    struct Case {
        int tag;
        PageOpening expected;
    };
    // Codes that share a page are told apart by their arguments: 11 and 51 both open athlete page
    // 3, but 11 expects type 11 with flag "I" and 51 type -3 without flags. Codes 23 and 122
    // expect exactly the same opening.
    const Case cases[] = {
        {7, PersonalOpening{}},
        {8, HomeOpening{true, {}}},
        {9, InterfaceTestOpening{}},
        {14, TotalOpening{}},
        {54, TotalOpening{}},
        {23, ParaOpening{1, false}},
        {122, ParaOpening{1, false}},
        {98, ParaOpening{2, false}},
        {113, ParaOpening{3, true}},
        {39, SchoolParaOpening{}},
        {57, ResultOpening{V::BoneAgeVerification, {}}},
        {115, ResultOpening{V::EntryVerification, {}}},
        {116, ResultOpening{V::ResultDocManage, {}}},
        {117, ResultOpening{V::ResultDocQuery, {}}},
        {119, ResultOpening{V::LiveResults, {}}},
        {126, ResultOpening{V::NoticesManage, 0}},
        {127, ResultOpening{V::NoticesQuery, 0}},
        {21, fitness(true)},
        {40, fitness(false)},
        {11, athlete(3, -1, 11, "I", true, 1)},
        {12, athlete(1, -1, -3, "E", false, 1)},
        {13, athlete(10, -1, -3, "", true, 1)},
        {16, athlete(4, -2, -3, "L", true, 1)},
        {17, athlete(15, -1, -3, "", true, 1)},
        {18, athlete(2, -1, 16, "", false, 1)},
        {19, athlete(11, -1, -3, "E", false, 1)},
        {20, athlete(12, -1, -3, "E", false, 1)},
        {22, athlete(26, -1, -3, "", false, 1, " a.Status=4 ")},
        {24, athlete(18, -1, 11, "I", true, 1)},
        {25, athlete(5, -2, 11, "", true, 1)},
        {26, athlete(20, -2, -3, "L", true, 1)},
        {27, athlete(8, -1, -3, "", false, 1)},
        {31, athlete(9, -1, 12, "", false, 2)},
        {32, athlete(1, -1, -3, "E", false, 1)},
        {33, athlete(7, -2, 12, "", false, 2)},
        {35, athlete(9, -1, -3, "E", false, 1)},
        {41, athlete(33, -1, 12, "", false, 2)},
        {42, athlete(32, -1, 12, "", false, 2)},
        {43, athlete(36, -1, 12, "", false, 2)},
        {44, athlete(38, -1, 12, "", false, 2)},
        {47, athlete(25, -1, 12, "", false, 2)},
        {51, athlete(3, -1, -3, "", true, 1)},
        {52, athlete(2, -1, -3, "", false, 1)},
        {53, athlete(6, -2, -3, "L", true, 1)},
        {58, athlete(18, -1, -3, "", true, 1)},
        {59, athlete(13, -1, -3, "", false, 1)},
        {60, athlete(14, -1, -3, "", false, 1)},
        {61, athlete(16, -2, -3, "L", false, 1)},
        {62, athlete(17, -2, -3, "", false, 1)},
        {63, athlete(9, -1, 16, "", false, 1)},
        {71, athlete(9, -1, 28, "I", true, 4)},
        {111, athlete(21, -1, 28, "L", true, 4)},
        {72, entry(1, false)},
        {76, entry(1, true)},
        {75, entry(0, false)},
        {114, entry(0, false)},
        {74, entry(5, false)},
        {95, entry(2, false)},
        {96, entry(2, false)},
        {97, entry(3, false)},
        {118, entry(0, false, 1)},
        {36, staff(O::WithFlags, 23, 3, "", false)},
        {48, staff(O::WithFlags, 23, 3, "", false)},
        {37, schoolUsers},
        {73, staff(O::WithFlags, 26, 10, "", true)},
        {112, staff(O::WithFlags, 26, 10, "", false)},
        {93, staff(O::WithFlags, 27, 23, Hint, false)},
        {104, staff(O::WithFlags, 27, 23, Hint, true)},
        {81, staff(O::Query, 23, 1, Hint, false)},
        {82, staff(O::Query, 23, 7, Hint, false, false, -2)},
        {91, staff(O::Query, 27, 2, Hint, false)},
        {92, staff(O::Query, 27, 8, "", false, false, -2)},
        {101, staff(O::Query, 23, 1, Hint, false, true)},
        {103, staff(O::Query, 27, 2, Hint, false, true)},
        {121, staff(O::Query, -40, 0, "", false, false, -2)},
        {123, staff(O::Query, -35, 9, "", false, false, 0)},
    };
    // Collects the codes of the table, so a row added there drops out of the placeholder loop
    // below by itself.
    std::set<int> listed;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        listed.insert(c.tag);
        press(c.tag);
        // Exactly one factory may run per press; a second opening would overwrite received and
        // could otherwise go unnoticed.
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(received == c.expected);
        THostedForm *form = formOf(c.expected);
        // Stops the test before the null form would be dereferenced in the checks that follow.
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(NewMainForm->CurrentPageLayout, form->LayoutForm);
        // isVisibleTo asks about visibility relative to the main window, so the check does not
        // depend on that window being on screen.
        EXPECT_TRUE(form->LayoutForm->isVisibleTo(NewMainForm));
        EXPECT_EQ(NewMainForm->HomePageShown, form == FrmHome);
    }
    // Every other code shows the placeholder, except 10, which shows nothing at all.
    for (int tag = 0; tag <= 130; ++tag) {
        if (listed.count(tag))
            continue;
        SCOPED_TRACE(tag);
        press(tag);
        // The loop's order gives this case its meaning: 7, 8 and 9 are listed, so the last press
        // was 6, which showed the placeholder and set HomePageShown. Code 10 must hide the one and
        // clear the other without calling a factory.
        if (tag == 10) {
            EXPECT_EQ(opened, 0);
            EXPECT_TRUE(FrmBuilding->LayoutForm->isHidden()) << "the page before stays hidden";
            EXPECT_FALSE(NewMainForm->HomePageShown);
            continue;
        }
        EXPECT_TRUE(received == PageOpening(BuildingOpening{}));
        EXPECT_EQ(NewMainForm->CurrentPageLayout, FrmBuilding->LayoutForm);
        // The placeholder counts as the home page although its form is not FrmHome, unlike the
        // pages in the table above.
        EXPECT_TRUE(NewMainForm->HomePageShown);
    }
}

namespace {

// The program's forms with the recording stand-in of the registration-control module.
class FitnessPagesTest : public PageSwitcherTest {
protected:
    QString moduleFolder() const override { return QStringLiteral(ARENA_TEST_MODULES "/full"); }
    const QString module = arena::test::standinFile("libSignupmod.so");
};

} // namespace

TEST_F(FitnessPagesTest, FitnessCodesDriveTheRegistrationControlModuleOverTheHomePage) {
    // The classic window mirrors the main window once its pending moves have been handled.
    NewMainForm->setGeometry(37, 21, 1100, 700);
    QCoreApplication::processEvents();
    const QRect classic = FrmMainForm->geometry();
    // The left edge comes from the main window, while top, width and height come from the classic
    // window.
    const QByteArray position = QStringLiteral("SetPosition(%1,%2,%3,%4)")
                                    .arg(NewMainForm->geometry().left())
                                    .arg(classic.top())
                                    .arg(classic.width())
                                    .arg(classic.height())
                                    .toUtf8();
    struct Case {
        int tag, kind;
        QList<QByteArray> calls;
    };
    const QByteArray server = "SetOrgServer(127.0.0.1," + QByteArray::number(org.port()) + ")";
    // Left open after the second argument; each row appends the staff text and the power code.
    const QByteArray user = "SetUserID(ORG1," + DM->UserID.toUtf8() + ",";
    const QByteArray addon = "SetQueryAddon( a.fType=1 )";
    // The login's power 9 stays in force while the kind changes: kind 30 sends 79 with the school
    // in the staff text, kind 34 sends 89 with the school parts empty, and code 40 sends the plain
    // 9.
    const Case cases[] = {
        {21,
         30,
         {server, user + "U1|SC1|一校|S1,79)", "SetGame(0,,2026)",
          "SetTitle(测试市体育局--身体机能素质测试成绩管理)", position, addon,
          "GoFitnessResult(4)"}},
        {21,
         34,
         {server, user + "U1|||S1,89)", "SetGame(0,,2026)",
          "SetTitle(测试市体育局--身体机能素质测试成绩管理)", position, addon,
          "GoFitnessResult(3)"}},
        // The school page sets no game; kind 34 counts as any other kind there.
        {40,
         34,
         {server, user + "S1,9)", "SetTitle(一校--身体机能素质测试成绩管理)", position, addon,
          "GoFitnessResult_School(3)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " kind " << c.kind);
        DM->UserFlag = c.kind;
        press(c.tag);
        QList<QByteArray> calls = arena::test::standinCalls(module);
        // The first press loads the module, which sets itself up before the page's calls.
        calls = calls.mid(calls.indexOf(server));
        // Joining the lists compares number, order and text of the calls at once and prints both
        // sequences in full on failure.
        EXPECT_EQ(calls.join('\n').toStdString(), c.calls.join('\n').toStdString());
        EXPECT_EQ(NewMainForm->CurrentPageLayout, FrmHome->LayoutForm);
        EXPECT_TRUE(NewMainForm->HomePageShown);
    }
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(FitnessPagesTest, AthleteFormOpensTheFitnessPageForItsListedAthletes) {
    FrmAthlete->ListAthletes->clear();
    FrmAthlete->mInfo_FitnessClick(nullptr); // an empty list: the module is not even loaded
    EXPECT_FALSE(FrmMainForm->EnrollModule.IsLoaded());
    // The apostrophe in the second id is there to test the quoting of the filter built from this
    // list.
    for (const char *id : {"A1", "A'2", "A3"})
        FrmAthlete->ListAthletes->AddRow(QStringLiteral("运动员"))->SetDataValue("athleteid", id);
    // The current athlete is separate from the list: it becomes the second argument of
    // GoFitnessResult_Athlete, while all three ids go into the filter.
    FrmAthlete->CurAthleteID = QStringLiteral("A3");
    // The power code again depends on the kind: kind 20 with power 3 gives 83, kind 30 with power
    // 0 gives 70, and kind 22 with power 10 stays 10.
    const struct {
        int kind, power;
        QByteArray user, mode;
    } cases[] = {
        {20, 3, "U1|||S1,83)", "GoFitnessResult_Athlete(4,A3)"},
        {30, 0, "U1|SC1|一校|S1,70)", "GoFitnessResult_Athlete(4,A3)"},
        {22, 10, "S1,10)", "GoFitnessResult_Athlete(3,A3)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        DM->UserFlag = c.kind;
        DM->UserPower = c.power;
        FrmAthlete->mInfo_FitnessClick(nullptr);
        QList<QByteArray> calls = arena::test::standinCalls(module);
        const QByteArray server = "SetOrgServer(127.0.0.1," + QByteArray::number(org.port()) + ")";
        calls = calls.mid(calls.indexOf(server));
        // An assertion rather than an expectation, because the lines below index the list up to 6.
        ASSERT_EQ(calls.size(), 7) << calls.join('\n').toStdString();
        EXPECT_EQ(calls[1], "SetUserID(ORG1," + DM->UserID.toUtf8() + "," + c.user);
        EXPECT_EQ(calls[2], "SetGame(0,,2026)");
        // Only the two ends of the title are compared, so the unit name between them may vary with
        // the kind.
        EXPECT_TRUE(calls[3].startsWith("SetTitle(") &&
                    calls[3].endsWith("--身体机能素质测试成绩管理)"));
        // The apostrophe of A'2 must arrive doubled, or it would end the SQL string early. The
        // space before the closing bracket is part of the expected text.
        EXPECT_EQ(calls[5], "SetQueryAddon( a.fGlid in ('A1','A''2','A3' ))");
        EXPECT_EQ(calls[6], c.mode);
    }
}
