// The field binding: the Hint format, the edit flags' rules, the setter table's gates and what
// follows a send, and the user's event sequences on real controls.

#include "FieldBinding.h"
#include "NullableDateEdit.h"
#include "UserInput.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using paramstest::typeText;

// Hint parsing and the flag rules are checked against plain tables of cases; the other tests put
// Qt controls or direct commits through the setter table. An event on a control reaches
// TFieldBinding, which begins or marks the edit and calls TSetterTable::Commit, and that ends in a
// lambda that records or counts the send. Binding and table share one TEditFlags, so what the
// binding marks is what the table's gates read. Tests on the fixture call wire() first, because
// SetUp only parents, hints and fills the controls.
TEST(HintFieldBinding, SplitsAtTheFirstBarAndTrimsOnlyPlainNames) {
    const struct {
        const char *hint, *name, *title;
    } cases[] = {
        {"OrgName", "OrgName", ""},
        {"  EndBirthYear ", "EndBirthYear", ""},
        {"EndBirthYear|截止申报年龄", "EndBirthYear", "截止申报年龄"},
        {"SPStartDate|审批开始日期", "SPStartDate", "审批开始日期"},
        {" Field |标题|二", " Field ", "标题|二"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        // Without a bar the name loses its outer blanks; with one both parts stay as written, so "
        // Field |标题|二" gives " Field " and "标题|二", the second bar being part of the title.
        const THintField f = HintFieldBinding(QString::fromUtf8(c.hint));
        EXPECT_EQ(f.name, QString::fromUtf8(c.name)) << c.hint;
        EXPECT_EQ(f.title, QString::fromUtf8(c.title)) << c.hint;
    }
}

struct Flags {
    bool entered, dirty, loading;
};

// BeginEdit clears a leftover dirty flag only when no edit is open. Of the marks, Changed needs an
// open edit and no loading, ChangedWhileLoading needs only the open edit, and Typed needs no open
// edit but is still stopped by loading.
TEST(EditRules, BeginAndMarkFollowTheirVariants) {
    enum Action { Begin, Changed, ChangedWhileLoading, Typed };
    const struct {
        Flags before;
        Action action;
        Flags after;
    } cases[] = {
        {{false, true, false}, Begin, {true, false, false}},
        {{true, true, false}, Begin, {true, true, false}}, // an open edit stays as it is
        {{true, false, false}, Changed, {true, true, false}},
        {{false, false, false}, Changed, {false, false, false}},
        {{true, false, true}, Changed, {true, false, true}},
        {{true, false, true}, ChangedWhileLoading, {true, true, true}},
        {{false, false, true}, ChangedWhileLoading, {false, false, true}},
        {{false, false, false}, Typed, {false, true, false}},
        {{false, false, true}, Typed, {false, false, true}},
    };
    for (const auto &c : cases) {
        TEditFlags f{c.before.entered, c.before.dirty, c.before.loading};
        if (c.action == Begin)
            EditRules::BeginEdit(f);
        else
            EditRules::MarkDirty(f, c.action == Changed ? DirtyRule::Changed
                                    : c.action == ChangedWhileLoading
                                        ? DirtyRule::ChangedWhileLoading
                                        : DirtyRule::Typed);
        // The number printed on a failure is the row's index in the table, counted from 0.
        EXPECT_EQ(f.EditEntered, c.after.entered) << int(&c - cases);
        EXPECT_EQ(f.EditDirty, c.after.dirty) << int(&c - cases);
        EXPECT_EQ(f.Loading, c.after.loading) << int(&c - cases);
    }
}

// A page with one setter per control kind and a road that records what it sends.
class BindingPage : public ::testing::Test {
protected:
    struct Sent {
        QString field, title, value;
    };

    void SetUp() override {
        for (QWidget *w : QList<QWidget *>{&edit, &date, &combo, &box})
            w->setParent(&page);
        SetHint(&edit, QStringLiteral("GameName|赛事名称"));
        SetHint(&date, QStringLiteral("StartDate"));
        SetHint(&combo, QStringLiteral("Status"));
        SetHint(&box, QStringLiteral("InfoStatus"));
        combo.addItems({QStringLiteral("关闭"), QStringLiteral("正常")});
    }

    // The failure mode goes in by value when the setter is built, so a test has to set it before
    // this call; `succeed` is read through `this` at each send and can still be changed after
    // wire().
    TSetter setter(Gate gate, FieldValues::Reader value) {
        return {gate,
                failure,
                [this](const THintField &f, const QString &v) {
                    sent.push_back({f.name, f.title, v});
                    return succeed;
                },
                std::move(value),
                [this] { ++successes; },
                [this] { ++reloads; }};
    }

    // Only the edit's gate varies between tests. The combo sits behind Dirty, so choosing the
    // current item again sends nothing, while the date and the check box need no more than an open
    // edit.
    void wire(Gate editGate) {
        table.Add(&edit, setter(editGate, FieldValues::text(&edit)));
        table.Add(&date, setter(Gate::Entered, FieldValues::dateText(&date)));
        table.Add(&combo, setter(Gate::Dirty, FieldValues::itemIndex(&combo)));
        table.Add(&box, setter(Gate::Entered, FieldValues::checked(&box)));
        const auto commit = [this] { table.Commit(&edit); };
        // The same commit serves the Return key and leaving the box. A send ends the edit, so
        // leaving right after Return finds nothing open and does not send twice.
        binding.WireEdit(&edit, DirtyRule::Changed, commit, commit);
        binding.WireDate(&date, [this] { table.Commit(&date); });
        binding.WireCombo(&combo, DirtyRule::Changed, [this] { table.Commit(&combo); });
        binding.WireCheck(&box, [this] { table.Commit(&box); });
    }

    // The event is delivered straight to the control, so no window has to be shown or active.
    static void focus(QWidget *w, QEvent::Type type) {
        QFocusEvent event(type, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(w, &event);
    }
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is emitted by hand after the index has changed.
    void pick(int index) {
        focus(&combo, QEvent::FocusIn);
        combo.setCurrentIndex(index);
        Q_EMIT combo.activated(index);
    }

    // Declared before its children, the page is destroyed after them. The other way round, its
    // destructor would delete controls that are members and not on the heap.
    QWidget page;
    QLineEdit edit;
    TNullableDateEdit date;
    QComboBox combo;
    QCheckBox box;
    // Table and binding are both built on these flags and so have to be declared after them.
    TEditFlags flags;
    int tells = 0, successes = 0, reloads = 0;
    bool succeed = true;
    Failure failure = Failure::Shown;
    TSetterTable table{flags, [this] { ++tells; }};
    TFieldBinding binding{flags};
    std::vector<Sent> sent;
};

TEST_F(BindingPage, EnterTypeConfirmAndLeaveSendsOnceAndTypingOnBeginsAnotherEdit) {
    wire(Gate::Entered);
    focus(&edit, QEvent::FocusIn);
    typeText(&edit, QStringLiteral(" 运动会 "));
    QTest::keyClick(&edit, Qt::Key_Return);
    focus(&edit, QEvent::FocusOut);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field, "GameName");
    EXPECT_EQ(sent[0].title, QStringLiteral("赛事名称"));
    EXPECT_EQ(sent[0].value, QStringLiteral("运动会"));
    EXPECT_FALSE(flags.EditEntered);

    focus(&edit, QEvent::FocusIn); // confirmed, and the user types on before leaving
    QTest::keyClick(&edit, Qt::Key_Return);
    typeText(&edit, QStringLiteral("2"));
    focus(&edit, QEvent::FocusOut);
    ASSERT_EQ(sent.size(), 3u);
    // Only the sent value is trimmed, not the box: the blank left after the name is now inside the
    // text, so the "2" arrives as "运动会 2". The second of the three sends was the Return on
    // unchanged text, which the Entered gate lets through.
    EXPECT_EQ(sent[2].value, QStringLiteral("运动会 2"));
}

TEST(SetterGates, AnEnteredButUnchangedControlSendsOnlyBehindTheEnteredGate) {
    for (const Gate gate : {Gate::Entered, Gate::Dirty}) {
        TEditFlags flags;
        QLineEdit edit;
        int sends = 0;
        TSetterTable table(flags, [] {});
        // The send reports success each time, and the null callbacks show that a setter can do
        // without a success or reload step.
        table.Add(&edit, {gate, Failure::Shown,
                          [&](const THintField &, const QString &) { return ++sends > 0; },
                          FieldValues::text(&edit), nullptr, nullptr});
        TFieldBinding binding(flags);
        binding.WireEdit(&edit, DirtyRule::Changed, nullptr, [&] { table.Commit(&edit); });
        QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
        QCoreApplication::sendEvent(&edit, &in);
        QCoreApplication::sendEvent(&edit, &out);
        EXPECT_EQ(sends, gate == Gate::Entered ? 1 : 0);
        // A control left unchanged keeps the edit open, so the next one needs no new begin.
        EXPECT_EQ(flags.EditEntered, gate == Gate::Dirty);
    }
}

TEST_F(BindingPage, LoadingNeverSendsEvenWhenTheControlHasTheFocus) {
    wire(Gate::Entered);
    focus(&edit, QEvent::FocusIn);
    // What a loader does: it ends the open edit and fills under the loading flag.
    flags = {false, false, true};
    edit.setText(QStringLiteral("从服务器"));
    box.setChecked(true);
    combo.setCurrentIndex(1);
    date.SetText(QStringLiteral("2026-05-01"));
    // Loading ends before the focus leaves, so it is the closed edit, not the loading flag, that
    // has to stop this last commit.
    flags.Loading = false;
    focus(&edit, QEvent::FocusOut);
    EXPECT_TRUE(sent.empty());
}

TEST_F(BindingPage, ListsSendOnlyAChangedChoiceAndNothingWithoutOne) {
    wire(Gate::Entered);
    combo.setCurrentIndex(0);
    pick(0); // the same item again
    EXPECT_TRUE(sent.empty());
    pick(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value, "1");
    combo.setCurrentIndex(-1);
    // Both flags are set by hand so that the Dirty gate would pass, and only the missing choice
    // can hold the send back.
    flags = {true, true, false};
    table.Commit(&combo);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(flags.EditEntered && flags.EditDirty) << "no choice: the edit stays open";
}

TEST_F(BindingPage, DatesSendTheDatePickedWhenTheCalendarCloses) {
    wire(Gate::Entered);
    date.show();
    date.ShowPopup();
    // Opening the calendar begins the edit by itself; no focus event was sent before it.
    EXPECT_TRUE(flags.EditEntered);
    auto *calendar = date.findChild<QCalendarWidget *>();
    ASSERT_NE(calendar, nullptr);
    Q_EMIT calendar->clicked(QDate(2026, 5, 20));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value, "2026-05-20");
    focus(date.edit(), QEvent::FocusIn); // leaving without the calendar sends nothing
    focus(date.edit(), QEvent::FocusOut);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(BindingPage, CheckBoxesSendTheirNewStateOnEveryClick) {
    wire(Gate::Entered);
    // No focus event comes first, so the click itself has to begin the edit that the Entered gate
    // asks for.
    box.click();
    box.click();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value, "1");
    EXPECT_EQ(sent[1].value, "0");
}

TEST_F(BindingPage, FailuresAreToldUnlessSilentAndTheControlIsReadBack) {
    wire(Gate::Entered);
    succeed = false;
    box.click();
    EXPECT_EQ(tells, 1);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(flags.EditEntered) << "a failed send ends the edit too";

    failure = Failure::Silent;
    // The second table counts into the same `tells`, so a silent failure that was told would make
    // it 2. The binding does not know this table, which is why the edit is opened by hand and
    // committed directly.
    TSetterTable quiet(flags, [this] { ++tells; });
    quiet.Add(&edit, setter(Gate::Entered, FieldValues::text(&edit)));
    flags.EditEntered = true;
    quiet.Commit(&edit);
    EXPECT_EQ(tells, 1);
    EXPECT_EQ(reloads, 2);
}

TEST_F(BindingPage, ACommitWhileAnotherOnesRequestRunsSendsNothing) {
    TSetterTable reentrant(flags, [] {});
    int sends = 0;
    reentrant.Add(&edit, {Gate::Entered, Failure::Shown,
                          [&](const THintField &, const QString &) {
                              ++sends;
                              // If this nested commit sent as well, it would call itself again
                              // without end; one send shows that it stopped at once.
                              reentrant.Commit(&edit); // a focus change while the call waits
                              return true;
                          },
                          FieldValues::text(&edit), nullptr, nullptr});
    flags.EditEntered = true;
    EXPECT_TRUE(reentrant.Commit(&edit));
    EXPECT_EQ(sends, 1);
}

} // namespace
