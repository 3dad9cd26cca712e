// The date and time boxes of the rules pages (game, sport, group), from the form's own table:
// each is saved as it is left, so a wrong or missing value is named with its caption as it is
// left, nothing reaches the server, and the box keeps what was typed.

#include "Found.h"
#include "ItemsFixture.h"
#include "NullableDateEdit.h"
#include "ParaDateBoxes.h"
#include "PeriodWalk.h"
#include "TypedDates.h"

#include <QCheckBox>
#include <QLineEdit>

#include <functional>
#include <map>

namespace {

using namespace paramstest;

const char *const Typed[] = {"2026-02-30", "2026-13-01", "abc", ""};
const char *const TypedYears[] = {"0000", "20", "abc", ""};

// A right value for the box: the date of the other box of its period where that holds one (a
// period of one day runs forward), else a date or time of its kind.
QString rightValue(const QWidget *form, const views::DateBoxRow &row) {
    for (const auto &[start, end] : views::datePeriods(paraform::paraDateBoxes()))
        for (const auto &[self, other] : {std::pair(start.box, end.box), {end.box, start.box}})
            if (qstrcmp(self, row.box) == 0)
                if (const QString date = views::shownText(form->findChild<QWidget *>(other));
                    !date.isEmpty())
                    return date;
    if (row.kind == kit::DateKind::Year)
        return QStringLiteral("2011");
    return row.kind == kit::DateKind::Time ? QStringLiteral("09:30") : QStringLiteral("2026-03-02");
}

class RulesDateBoxes : public ItemsFixture {
protected:
    // Types `text` into the box as a user and leaves it; checks what its rule says of it.
    // A box whose keys are held to their shape (a time's digits and colon) takes what it takes.
    void check(QWidget *box, const kit::DateRule &rule, const QString &typed) {
        SCOPED_TRACE(box->objectName().toStdString() + " " + typed.toStdString());
        const size_t before = org.received().size();
        const qsizetype told = dialogs.messages().size();
        arena::test::focusInto(box);
        arena::test::typeInto(box, typed);
        const QString text = views::shownText(box);
        arena::test::leave(box);
        const QString refusal = kit::dateRefusal(rule, text);
        if (refusal.isEmpty()) {
            EXPECT_GT(org.received().size(), before) << "saved as it is left";
            EXPECT_EQ(dialogs.messages().size(), told);
            return;
        }
        ASSERT_GT(dialogs.messages().size(), told);
        EXPECT_EQ(dialogs.messages().last(), refusal);
        if (!text.isEmpty()) {
            EXPECT_TRUE(refusal.contains(rule.caption));
        }
        EXPECT_EQ(org.received().size(), before) << "nothing is sent";
        EXPECT_EQ(views::shownText(box), text);
        ++checked;
    }
    int checked = 0;
};

TEST_F(RulesDateBoxes, EveryBoxNamesWhatIsWrongAsItIsLeftAndSendsNothing) {
    const std::map<std::string, std::function<void()>> pages = {
        {"赛事信息", [this] { open(3, 7); }},
        {"大项信息", [this] { openSport(); }},
        {"组别信息", [this] { openGroup(); }},
    };
    int rows = 0;
    for (const views::DateBoxRow &row : paraform::paraDateBoxes()) {
        const auto page = pages.find(row.page);
        if (page == pages.end())
            continue;
        page->second();
        auto *box = arena::test::found(form->findChild<QWidget *>(row.box), row.box);
        if (!box->isEnabled() || QLatin1String(row.box) == "edtEndDateUp1")
            continue; // closed by the record's switches, or never shown
        ++rows;
        for (const char *text : row.kind == kit::DateKind::Year ? TypedYears : Typed)
            check(box, row.rule(), QString::fromUtf8(text));
        check(box, row.rule(), rightValue(form.get(), row));
    }
    EXPECT_GE(rows, 14);
    EXPECT_GE(checked, rows * 3);
}

// Every period of the rules pages' table, walked as its boxes are left (PeriodWalk).
TEST_F(RulesDateBoxes, EveryPeriodOfThePagesRunsForward) {
    const std::map<std::string, std::function<void()>> pages = {
        {"赛事信息", [this] { open(3, 7); }},
        {"大项信息", [this] { openSport(); }},
        {"组别信息", [this] { openGroup(); }},
    };
    const auto sentDates = [this] {
        QStringList values;
        for (const fake::Received &r : sent("Interface_Game_Para_Function"))
            if (r.member("functitle").rfind("set", 0) == 0)
                values << member(r, "fieldvalue");
        return values;
    };
    QStringList walked;
    for (const auto &[start, end] : views::datePeriods(paraform::paraDateBoxes())) {
        const auto page = pages.find(start.page);
        if (page == pages.end())
            continue; // 裁判赛事: RegistrationDates
        // The non-local years open with their switch, which the user ticks (and which is saved).
        const std::function<void()> show = QLatin1String(start.box) == "edtNonLocalStartBirthYear"
                                               ? std::function<void()>([this, open = page->second] {
                                                     open();
                                                     if (!form->chkNonLocalGroupsAge->isChecked())
                                                         form->chkNonLocalGroupsAge->click();
                                                 })
                                               : page->second;
        show();
        const PeriodBoxes boxes{
            arena::test::found(form->findChild<QWidget *>(start.box), start.box),
            arena::test::found(form->findChild<QWidget *>(end.box), end.box),
            QString::fromUtf8(start.caption), QString::fromUtf8(end.caption), start.kind};
        SCOPED_TRACE(end.box);
        walkPeriod(boxes, show, sentDates, dialogs);
        walked << QLatin1String(end.box);
    }
    EXPECT_EQ(walked, QStringList({"edtEndDate", "edtInfoEndDate", "edtCardInfoEndDate",
                                   "edtEntryEndDate", "edtTestEndDate", "edtGroupEndDate",
                                   "edtEndBirthYear", "edtNonLocalEndBirthYear"}));
}

// A record shown again (the page opened anew, its node clicked again, after an upload or a new
// token) keeps a date or time typed wrong for the user to mend; another record shows its own.
TEST_F(RulesDateBoxes, ARecordShownAgainKeepsWhatWasTypedWrong) {
    const struct {
        const char *box, *typed, *stored;
        std::function<void()> show, showAnother;
    } cases[] = {
        {"edtEndDate", "2026-13-01", "", [this] { open(3, 7); },
         [this] { form->LoadGameInfo(QStringLiteral("8")); }},
        {"edtStartDate", "2026-02-30", "2026-08-08", [this] { form->LoadGameInfo("7"); },
         [this] { form->LoadGameInfo(QStringLiteral("8")); }},
        {"edtEntryStartTime", "25:00", "", [this] { open(3, 7); },
         [this] { form->LoadGameInfo(QStringLiteral("8")); }},
        {"edtEntryEndDate", "abc", "2026-06-30", [this] { openSport(); },
         [this] { form->LoadSportInfo(QStringLiteral("7"), QStringLiteral("2")); }},
        {"edtGroupStartDate", "2010-13-01", "2010-01-01", [this] { openGroup(); },
         [this] {
             form->LoadGroupInfo(QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("12"));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        c.show();
        QWidget *box = arena::test::found(form->findChild<QWidget *>(c.box), c.box);
        ASSERT_EQ(views::shownText(box), QString::fromUtf8(c.stored));
        arena::test::focusInto(box);
        arena::test::typeAndLeave(box, QString::fromUtf8(c.typed));
        ASSERT_FALSE(dialogs.messages().isEmpty());
        EXPECT_EQ(dialogs.messages().last(),
                  kit::dateRefusal(*views::dateRuleOf(box), QString::fromUtf8(c.typed)));
        org.clear();
        c.show();
        EXPECT_EQ(views::shownText(box), QString::fromUtf8(c.typed)) << "kept to be mended";
        EXPECT_TRUE(ops("setgame").empty() && ops("setsport").empty() && ops("setgroup").empty());
        c.showAnother();
        EXPECT_EQ(views::shownText(box), QString::fromUtf8(c.stored)) << "another shows its own";
    }
    // Mended, the date goes out.
    open(3, 7);
    arena::test::focusInto(form->edtEndDate);
    arena::test::typeAndLeave(form->edtEndDate, QStringLiteral("2026-13-01"));
    form->LoadGameInfo(QStringLiteral("7"));
    EXPECT_EQ(form->edtEndDate->edit()->text(), QStringLiteral("2026-13-01"));
    org.clear();
    arena::test::typeAndLeave(form->edtEndDate, QStringLiteral("2026-08-10"));
    const auto sets = sent("Interface_Game_Para_Function", "setgame");
    ASSERT_EQ(sets.size(), 1u) << dialogs.messages().join('|').toStdString();
    EXPECT_EQ(member(sets[0], "fieldname"), QStringLiteral("EndDate"));
    EXPECT_EQ(member(sets[0], "fieldvalue"), QStringLiteral("2026-08-10"));
}

} // namespace
