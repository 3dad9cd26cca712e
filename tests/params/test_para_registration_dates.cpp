// The date boxes of the registration-year pages, the supplementary sports' deadline and the judge
// games, each saved as it is left or chosen: a wrong or missing date is named with its caption,
// nothing reaches the server, and the box keeps what was typed, also when the page is opened
// again.

#include "Found.h"
#include "JudgeParaRules.h"
#include "NullableDateEdit.h"
#include "ParaDateBoxes.h"
#include "PeriodWalk.h"
#include "RegistrationFixture.h"
#include "TypedDates.h"
#include "Uform_para_regyears.h"

#include <QComboBox>

#include <algorithm>
#include <functional>

namespace {

using namespace paramstest;

// Two texts shaped like dates that name no real day (30 February, month 13), one that is no date,
// and an empty box. These four entries are the factor 4 in the expected counts below, so a new
// entry changes those counts.
const char *const Typed[] = {"2026-02-30", "2026-13-01", "abc", ""};

// The values a setter sent, in order.
QStringList fieldValues(const std::vector<fake::Received> &requests) {
    // One value for each request, repeats included, so the list shows how often something was sent
    // as well as what.
    QStringList values;
    for (const fake::Received &r : requests)
        values << QString::fromStdString(r.member("fieldvalue"));
    return values;
}

// checkEvery takes each box through the wrong texts and one right date. check does a single entry
// and counts the refusals, and a test compares that count with its number of boxes times four.
class RegistrationDates : public RegistrationFixture {
protected:
    void SetUp() override {
        RegistrationFixture::SetUp();
        answerSql(YearRules::Of(YearRules::Kind::Athlete).fields,
                  R"([{"EnrollYear":"2026","InitFlag":"0","SBStartDate":"2026-01-10"}])");
        answerSql(YearRules::Of(YearRules::Kind::Coach).fields,
                  R"([{"EnrollYear":"2026","InitFlag":"0","SBStartDate":"2026-01-10"}])");
        // The only sport in the list, so index 0 in the deadline test is 田径.
        org.on("Interface_Org_Para_Function", "sportslist",
               fake::Answer::rows(R"([{"sportname":"田径"}])"));
        org.on("Interface_Org_Para_Function", "sportsaddon", fake::Answer::rows("[]"));
    }
    // Types `text` into the date box and does what sends it; checks what its rule says of it.
    void check(QWidget *box, const std::function<void()> &send, const QString &text) {
        SCOPED_TRACE(box->objectName().toStdString() + " " + text.toStdString());
        // Both counts are taken before typing, because leaving the box may already send or refuse,
        // ahead of send().
        const size_t before = org.received().size();
        const qsizetype told = dialogs.messages().size();
        arena::test::focusInto(box);
        arena::test::typeAndLeave(box, text);
        // Does nothing for boxes that save as they are left; for the sport's deadline it chooses
        // the sport, which is what sends there.
        send();
        // The expected wording comes from the rule attached to the box, and an empty refusal means
        // that the text is acceptable. A box passed in must therefore have a rule.
        const QString refusal = kit::dateRefusal(*views::dateRuleOf(box), text);
        if (refusal.isEmpty()) {
            EXPECT_GT(org.received().size(), before) << shown();
            // A right date leaves here, so it is not counted in checked.
            return;
        }
        ASSERT_GT(dialogs.messages().size(), told);
        EXPECT_EQ(dialogs.messages().last(), refusal);
        if (!text.isEmpty()) {
            EXPECT_TRUE(refusal.contains(views::dateRuleOf(box)->caption));
        }
        EXPECT_EQ(org.received().size(), before) << "nothing is sent";
        EXPECT_EQ(views::shownText(box), text);
        // Reached only if the ASSERT above held. A failed ASSERT leaves this function but not the
        // test, and the total then falls short too.
        ++checked;
    }
    void checkEvery(const QList<TNullableDateEdit *> &boxes, const std::function<void()> &send) {
        for (TNullableDateEdit *box : boxes) {
            for (const char *text : Typed)
                check(box, send, QString::fromUtf8(text));
            // The right date comes last, so each box is left holding a valid day. It is the same
            // day everywhere, so a period whose two boxes are both filled this way does not end
            // before it starts.
            check(box, send, QStringLiteral("2026-03-02"));
        }
    }
    int checked = 0;
};

TEST_F(RegistrationDates, EveryYearDateNamesWhatIsWrongAndSendsNothing) {
    open(1);
    checkEvery(form->AthleteYear->Dates, [] {});
    form->btnDeclareTime_CoachClick();
    checkEvery(form->CoachYear->Dates, [] {});
    form->btnDeclareTime_JudgeClick();
    checkEvery(form->JudgeYear->Dates, [] {});
    // 19 athlete, 4 coach and 4 judge boxes with four wrong texts each: 27 * 4 = 108 refusals.
    EXPECT_EQ(checked, (19 + 4 + 4) * 4);
    // One request for each of the 27 boxes, from its one right date; a refused text that was sent
    // anyway would raise this number.
    EXPECT_EQ(operations(org, "setenrollyear").size(), 19u + 4 + 4) << "each right date sent";
}

TEST_F(RegistrationDates, TheDeadlineOfASupplementarySportIsCheckedWhenTheSportIsChosen) {
    open(1);
    TEnrollYearPage &year = *form->AthleteYear;
    checkEvery({year.edtSportEndDate}, [&] {
        // The sport is set before the popup handler is called, as setting the index stands for the
        // user's choice and the handler acts on it.
        year.cmbEnrollSports->setCurrentIndex(0);
        year.cmbEnrollSportsClosePopup();
    });
    EXPECT_EQ(checked, 4);
}

TEST_F(RegistrationDates, EveryJudgeGameDateNamesWhatIsWrongAndSendsNothing) {
    answerSql("Counts", R"([{"Counts":"2"}])");
    answerSql(JudgeRules::JudgeGameFields,
              R"([{"OrgID":"DEV001","JudgeGameID":"5","GameName":"市运会","SportEnroll":"田径",
                   "GameClass":"市级比赛","GameClassID":"2"}])");
    org.on("Interface_Org_Para_Function", "judgegameinfo",
           fake::Answer::rows(
               R"([{"JudgeGameID":"5","GameName":"市运会","StartTime":"2026-08-08"}])"));
    open(2);
    ASSERT_GT(form->ListJudgeGames->count(), 0);
    form->ListJudgeGamesItemClick(form->ListJudgeGames->Row(0));
    // The boxes are typed into only once the game is loaded and its panel is open.
    ASSERT_TRUE(form->plJudgeGameInfo->isEnabled());
    QList<TNullableDateEdit *> dates;
    // The boxes come from the form's own table, narrowed to this page, so a date added there
    // reaches this test and shows up in the count of 6.
    for (QWidget *box : views::dateBoxesOf(form.get(), paraform::paraDateBoxes(), "裁判赛事"))
        dates << qobject_cast<TNullableDateEdit *>(box);
    ASSERT_EQ(dates.size(), 6);
    checkEvery(dates, [] {});
    EXPECT_EQ(checked, 6 * 4);
    // Its three periods, from the form's table, as each box is left (PeriodWalk).
    int periods = 0;
    for (const auto &[start, end] : views::datePeriods(paraform::paraDateBoxes())) {
        // The table covers the whole form; periods of other pages are passed over. The names are C
        // strings, so their characters are compared and not their pointers.
        if (qstrcmp(end.page, "裁判赛事") != 0)
            continue;
        SCOPED_TRACE(end.box);
        walkPeriod(
            {form->findChild<QWidget *>(start.box), form->findChild<QWidget *>(end.box),
             QString::fromUtf8(start.caption), QString::fromUtf8(end.caption)},
            [this] { form->ListJudgeGamesItemClick(form->ListJudgeGames->Row(0)); },
            [this] { return fieldValues(operations(platform, "setjudgegame")); }, dialogs);
        ++periods;
    }
    // Without this count the loop would pass having walked nothing if no period matched the page
    // name.
    EXPECT_EQ(periods, 3);
    // The game clicked again keeps a date typed wrong for the user to mend.
    arena::test::focusInto(dates[0]);
    arena::test::typeAndLeave(dates[0], QStringLiteral("2026-13-01"));
    form->ListJudgeGamesItemClick(form->ListJudgeGames->Row(0));
    EXPECT_EQ(dates[0]->edit()->text(), QStringLiteral("2026-13-01"));
}

// Every period of the three registration-year pages, from their date table, as each box is left
// (PeriodWalk); the year's declarations closed by a deadline before their start were the fault.
TEST_F(RegistrationDates, EveryPeriodOfTheYearPagesRunsForward) {
    open(1);
    TNullableDateEdit *start = form->AthleteYear->DateOf("SBStartDate");
    ASSERT_EQ(start->Text(), "2026-01-10");
    arena::test::focusInto(form->AthleteYear->DateOf("SBEndDate"));
    // A real day, but earlier than the stored start 2026-01-10, so it is refused for the order of
    // the two dates and not as a wrong date.
    arena::test::typeAndLeave(form->AthleteYear->DateOf("SBEndDate"), "2025-01-01");
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), "申报截止日期不能早于申报开始日期！");
    EXPECT_TRUE(operations(org, "setenrollyear").empty());

    // Pointers to members let one loop open each page through its own handler. The coach and judge
    // pages share one date list, hence the equal counts at the end.
    const struct {
        TEnrollYearPage *TFrmPara::*page;
        void (TFrmPara::*open)();
        const QList<YearRules::DateField> &dates;
    } pages[] = {
        {&TFrmPara::AthleteYear, &TFrmPara::btnDeclareTimeClick, YearRules::AthleteDates()},
        {&TFrmPara::CoachYear, &TFrmPara::btnDeclareTime_CoachClick, YearRules::StaffDates()},
        {&TFrmPara::JudgeYear, &TFrmPara::btnDeclareTime_JudgeClick, YearRules::StaffDates()},
    };
    const auto sent = [this] { return fieldValues(operations(org, "setenrollyear")); };
    int walked = 0;
    for (const auto &p : pages) {
        TEnrollYearPage &year = *((*form).*p.page);
        for (const YearRules::DateField &end : p.dates) {
            // Only the end of a period names its start; other entries have nothing to be compared
            // with.
            if (!end.periodStart)
                continue;
            const auto &starts = p.dates;
            // periodStart holds the start's control name, not its field, so the entry is looked up
            // in the same page's list to get the field and label.
            const auto start = std::find_if(starts.begin(), starts.end(), [&](const auto &f) {
                return qstrcmp(f.control, end.periodStart) == 0;
            });
            // Has to hold before start is dereferenced below.
            ASSERT_NE(start, starts.end()) << end.periodStart;
            SCOPED_TRACE(end.field);
            walkPeriod(
                {year.DateOf(start->field), year.DateOf(end.field), QString::fromUtf8(start->label),
                 QString::fromUtf8(end.label)},
                [&] { ((*form).*p.open)(); }, sent, dialogs);
            ++walked;
        }
    }
    // 9 athlete periods and 2 on each staff page, 13 in all; a period dropped from a table is
    // noticed here.
    EXPECT_EQ(walked, 9 + 2 + 2);
}

// 申报开始日期 typed wrong is told as it is left; opening the page again keeps it for the user to
// mend instead of the stored date coming back unsaid.
TEST_F(RegistrationDates, ADateTypedWrongStaysWhenThePageIsOpenedAgain) {
    open(1);
    TNullableDateEdit *start = form->AthleteYear->DateOf("SBStartDate");
    ASSERT_EQ(start->Text(), "2026-01-10");
    arena::test::focusInto(start);
    arena::test::typeAndLeave(start, QStringLiteral("2026-13-01"));
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("申报开始日期“2026-13-01”不是有效日期！"));
    form->btnParaUnitsClick();
    form->btnDeclareTimeClick();
    EXPECT_EQ(start->edit()->text(), "2026-13-01");
    EXPECT_TRUE(operations(org, "setenrollyear").empty());
    // The one request expected next also shows that neither the refused text nor opening the page
    // again had sent anything.
    arena::test::typeAndLeave(start, QStringLiteral("2026-01-12"));
    const auto sent = operations(org, "setenrollyear");
    ASSERT_EQ(sent.size(), 1u) << shown();
    EXPECT_EQ(member(sent[0], "fieldvalue"), "2026-01-12");

    // From here the server answers with year 2027. The wrong text typed next belongs to 2026, so
    // opening the page must replace it with 2027's own start date.
    answerSql(YearRules::Of(YearRules::Kind::Athlete).fields,
              R"([{"EnrollYear":"2027","InitFlag":"0","SBStartDate":"2027-01-10"}])");
    arena::test::typeAndLeave(start, QStringLiteral("2026-13-01"));
    form->btnDeclareTimeClick();
    EXPECT_EQ(start->edit()->text(), "2027-01-10") << "another year shows its own";
}

} // namespace
