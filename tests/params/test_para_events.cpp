// Events: the event panel's loader by event kind, its setters and their gates, adding and
// deleting events, the imports from the group's memo and the group-wide updates.

#include "ItemsFixture.h"
#include "UserInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

using namespace paramstest;

// Exercises the event panel and the group's import memo by acting on the form's widgets and
// reading the operations and SQL that reach the fake server. EventPanel starts with event 111 open
// and an empty log; EventImport builds on it but moves up to the group, where the memo is used.
// Questions take their answers from a queue, so each Yes must be queued before the click that
// asks. Since several commands reopen the group, a test that goes on with the event opens it again
// and clears the log before counting.
class EventPanel : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        openEvent();
        org.clear();
    }
    // Queues one Yes per question; a command that asks twice, such as an import that fails on a
    // line, needs yes(2).
    void yes(int times = 1) {
        for (int i = 0; i < times; ++i)
            dialogs.nextAnswer(platform::Dialogs::Yes);
    }
    // Changes what the server says of the event, then clicks the tree node again so the loader
    // runs on the new row. The id stays 111; score type 7 is chosen to be absent from the game's
    // list.
    void load(const char *kind, const char *gender) {
        eventAnswer = fake::Answer::rows(QStringLiteral(R"([{"EventID":"111","EventTypeNo":"%1",)"
                                                        R"("Gender":"%2","ScoreTypeNo":"7"}])")
                                             .arg(kind, gender)
                                             .toStdString());
        form->treeGameInfoClick();
    }
    // One digit per box in the order listed: "11001" means the entry limit, the minimum and the
    // reserves are open while the male and female counts are closed.
    QString enabled() const {
        QStringList on;
        for (QLineEdit *e : {form->edtEntryAthletesLimited_Event, form->edtEntryAthletesNoLess,
                             form->edtEntryAthletesMale, form->edtEntryAthletesFemale,
                             form->edtEntryReservesLimited})
            on << (e->isEnabled() ? "1" : "0");
        return on.join("");
    }
};

TEST_F(EventPanel, TheLoaderShowsTheCodesAndTheLookOfTheEventsKind) {
    EXPECT_FALSE(form->plEventInfo->isHidden());
    EXPECT_EQ(form->edtEventName->text(), QStringLiteral("100米"));
    // The combo shows names and this list holds the codes at the same positions, so the second
    // name, 前八名计分, stands for code 2.
    EXPECT_EQ(form->ScoreTypeList, (QStringList{"0", "2"}));
    EXPECT_EQ(form->cmbScoreTypeNo->currentText(), QStringLiteral("前八名计分"));
    // Position and code differ here: the class at index 2 is code 6, and the code is what the
    // group-wide update writes.
    EXPECT_EQ(form->cmbEventClassNo->currentIndex(), 2) << "code 6";
    EXPECT_EQ(form->cmbHaveToEntryFlag->currentIndex(), 1);
    EXPECT_TRUE(form->edtOnlyOneCode->isEnabled());
    EXPECT_FALSE(form->edtTeamEventName->isEnabled());
    EXPECT_TRUE(form->mEventLimitedSport->isVisible());

    // Each row gives kind and gender, then the expected caption, the open boxes as enabled()
    // spells them, and whether chkOnlyMaleFlag shows. Kind 9 with gender X opens all five boxes,
    // kind 2 only the reserves, and an empty kind none.
    const struct {
        const char *kind, *gender, *caption, *enabled;
        bool singleGender;
    } cases[] = {
        {"8", "M", "每单位限报队数", "11001", false}, {"2", "x", "每单位限报对数", "00001", true},
        {"9", "X", "每单位限报数", "11111", true},    {"6", "F", "每单位限报数", "11001", false},
        {"", "", "每单位限报人数", "00000", false},
    };
    for (const auto &c : cases) {
        load(c.kind, c.gender);
        EXPECT_EQ(form->lbEntriesLimited->text(), QString::fromUtf8(c.caption)) << c.kind;
        EXPECT_EQ(enabled(), c.enabled) << c.kind;
        // isVisibleTo asks about the box within its panel, so the result does not hang on whether
        // the window itself is on screen.
        EXPECT_EQ(form->chkOnlyMaleFlag->isVisibleTo(form->plEventInfo), c.singleGender) << c.kind;
    }
    // The last case is still loaded here, the one with an empty kind.
    EXPECT_EQ(form->cmbEventTypeNo->currentIndex(), 0) << "a missing kind reads as single";
    EXPECT_EQ(form->cmbScoreTypeNo->currentIndex(), -1) << "type 7 is not the game's";
}

TEST_F(EventPanel, SettersFollowTheirGates) {
    // An edit box sends when it loses focus, even with its text untouched, whereas the combos
    // below send only once an item is activated.
    focus(form->edtEntriesLimited, QEvent::FocusIn);
    focus(form->edtEntriesLimited, QEvent::FocusOut); // entered and unchanged: sent
    focus(form->cmbEventClassNo, QEvent::FocusIn);
    form->cmbEventClassNoClosePopup(); // closed without a change
    form->cmbScoreTypeNo->setCurrentIndex(-1);
    focus(form->cmbScoreTypeNo, QEvent::FocusIn);
    form->cmbScoreTypeNoClosePopup(); // no item: nothing
    // setCurrentIndex does not emit activated in Qt, so the user's choice is completed by emitting
    // the signal by hand.
    form->cmbScoreTypeNo->setCurrentIndex(0);
    Q_EMIT form->cmbScoreTypeNo->activated(0);
    // Of the four visits above only two send: the entry limit and the chosen score type. The popup
    // closed unchanged and the combo without an item add nothing.
    auto set = ops("setevent");
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(fake::bodyKeys(set[0]),
              (QStringList{"orgid", "gameid", "sportid", "groupid", "eventid", "mstaffid",
                           "functype", "paratype", "fieldname", "fieldvalue", "fieldtitle",
                           "functionpass", "userid", "functitle"}));
    EXPECT_EQ(member(set[0], "fieldname"), "EntriesLimited");
    EXPECT_EQ(member(set[0], "fieldvalue"), "3");
    EXPECT_EQ(member(set[0], "eventid"), "111");
    EXPECT_EQ(member(set[1], "fieldname"), "ScoreTypeNo");
    EXPECT_EQ(member(set[1], "fieldvalue"), "0") << "不计分";

    // A relay: sent as 4, counted in teams, its member limits closed until it is opened again.
    focus(form->cmbEventTypeNo, QEvent::FocusIn);
    // Captions and boxes follow the new kind at once, without the event being loaded again.
    form->cmbEventTypeNo->setCurrentIndex(4);
    Q_EMIT form->cmbEventTypeNo->activated(4);
    ASSERT_FALSE(ops("setevent").empty());
    EXPECT_EQ(member(ops("setevent").back(), "fieldvalue"), "4");
    EXPECT_EQ(form->lbEntriesLimited->text(), QStringLiteral("每单位限报队数"));
    EXPECT_EQ(enabled(), "00001");

    form->chkNeedTeamEvent->click();
    ASSERT_FALSE(ops("setevent").empty());
    EXPECT_EQ(member(ops("setevent").back(), "fieldvalue"), "1");
    EXPECT_TRUE(form->edtTeamEventName->isEnabled());

    // Clearing the id stands for no open event. The count stays at four: entry limit, score type,
    // relay and the team tick.
    form->CurrentEventID.clear();
    focus(form->edtEntriesLimited, QEvent::FocusIn);
    focus(form->edtEntriesLimited, QEvent::FocusOut);
    EXPECT_EQ(ops("setevent").size(), 4u) << "no event open: nothing sent";
}

TEST_F(EventPanel, AddingAndDeletingReopenTheGroup) {
    // The name is trimmed before it is checked, so blanks alone count as empty; further down "
    // 200米 " is sent as "200米".
    form->edtNewEventName->setText(QStringLiteral("  "));
    form->btnEventNewClick();
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("请先输入小项名称！")});
    form->edtNewEventName->setText(QStringLiteral(" 200米 "));
    form->btnEventNewClick();
    const auto added = ops("newevent");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(added[0]),
              (QStringList{"orgid", "gameid", "sportid", "gender", "groupname", "eventname",
                           "eventtype", "resulttype", "limited", "reservelimited", "functionpass",
                           "userid", "mstaffid", "functitle"}));
    EXPECT_EQ(member(added[0], "eventname"), QStringLiteral("200米"));
    EXPECT_EQ(member(added[0], "gender"), "M");
    EXPECT_EQ(member(added[0], "groupname"), QStringLiteral("甲组"));
    // Only a name was typed, so the rest goes out as defaults: limit 0 and event type -1.
    EXPECT_EQ(member(added[0], "limited"), "0");
    EXPECT_EQ(member(added[0], "eventtype"), "-1");
    EXPECT_FALSE(form->plGroupInfo->isHidden());

    // Adding has left the group on show, so the event must be opened again before it can be
    // deleted.
    openEvent();
    org.clear();
    dialogs.nextAnswer(platform::Dialogs::No);
    // Double-clicking the panel and the menu command lead to the same question; No sends nothing.
    form->plEventInfoDblClick();
    EXPECT_TRUE(ops("setevent").empty());
    yes();
    form->mEventDeleteClick();
    const auto deleted = ops("setevent");
    ASSERT_EQ(deleted.size(), 1u);
    // Deleting has no operation of its own: it is a setevent with paratype 9, and unlike the field
    // setters it carries no groupid.
    EXPECT_EQ(fake::bodyKeys(deleted[0]),
              (QStringList{"orgid", "gameid", "sportid", "eventid", "mstaffid", "functype",
                           "paratype", "fieldname", "fieldvalue", "fieldtitle", "functionpass",
                           "userid", "functitle"}));
    EXPECT_EQ(member(deleted[0], "paratype"), "9");
    EXPECT_EQ(ops("groupinfo").size(), 1u) << "the group opens again";
}

class EventImport : public EventPanel {
protected:
    // The handler reads clearAnswer at each request, so a test can turn the clearing into a
    // failure, and back, by assigning the field. Statements with sqltype 1 get that answer; other
    // queries get no rows.
    void SetUp() override {
        EventPanel::SetUp();
        openGroup();
        org.clear();
        org.on("APP_Open_Sql", [this](const fake::Received &r) {
            return member(r, "sqltype") == "1" ? clearAnswer : fake::Answer::rows("[]");
        });
    }
    // The statements that change something (the password is read by a query too).
    std::vector<QString> writes() const {
        std::vector<QString> out;
        for (const QString &sql : sqlSent())
            if (!sql.startsWith("select"))
                out.push_back(sql);
        return out;
    }
    fake::Answer clearAnswer = fake::Answer::rows("[]");
};

// Three runs in a row: nothing to import, a clearing that fails, and a full import. The order
// matters, since the later checks build on what the earlier runs left.
TEST_F(EventImport, TheLinesAreCheckedBeforeTheGroupIsCleared) {
    form->chkAutoClearEvents->setChecked(true);
    // A line in 【】 describes the format and is not an event, so the memo counts as empty although
    // it holds text.
    form->edtEvents->setPlainText(QStringLiteral("【单项名称 限报人数 替补人数】添加单项格式"));
    yes();
    form->btnEventImportClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("没有输入要导入的信息！"));
    EXPECT_TRUE(sqlSent().empty()) << "nothing deleted for nothing";
    EXPECT_TRUE(form->chkAutoClearEvents->isChecked());

    clearAnswer = fake::Answer::error(-999, "删除失败");
    form->edtEvents->setPlainText(QStringLiteral("【单项名称】\n 100米 3 1 "));
    yes();
    form->btnEventImportClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("删除失败"));
    EXPECT_TRUE(ops("newevent").empty()) << "a failed clearing stops the import";
    // The log was not cleared since the start, so a count of one also shows that the refused first
    // run did not rebuild the tree.
    EXPECT_EQ(ops("rulelist").size(), 1u) << "and the tree shows the group as it is";

    clearAnswer = fake::Answer::rows("[]");
    // The counts start afresh, but memo and tick are not set again: the failed run must have kept
    // both for this retry to work.
    org.clear();
    yes();
    form->btnEventImportClick();
    // The delete is bound to organisation, game, sport and group, so other groups keep their
    // events.
    EXPECT_EQ(writes(), std::vector<QString>{"delete from Info_Game_Sport_Events where "
                                             "OrgID='DEV001' and GameID=7 and SportID='1' and "
                                             "GroupID='11'"});
    const auto added = ops("newevent");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(added[0]),
              (QStringList{"orgid", "gameid", "sportid", "gender", "groupname", "groupid",
                           "eventtitle", "eventtype", "resulttype", "limited", "reservelimited",
                           "functionpass", "userid", "mstaffid", "functitle"}));
    // The line goes out as typed, blanks included, unlike the name of a single new event.
    EXPECT_EQ(member(added[0], "eventtitle"), QStringLiteral(" 100米 3 1 "));
    EXPECT_FALSE(form->chkAutoClearEvents->isChecked());
}

TEST_F(EventImport, TheMemoAsAGameLeavesItClearsNothing) {
    // The two format lines and a line of one blank: nothing to send, so nothing to replace.
    form->chkAutoClearEvents->setChecked(true);
    // Unlike the lone format line in the test before, this memo gets as far as rebuilding the
    // tree, yet the group must still not be cleared.
    form->edtEvents->setPlainText(
        QStringLiteral("【单项名称 限报人数 替补人数】添加单项格式\n"
                       "【全能名称 小项1 小项2 小项3 小项4 小项5】全能设置格式\n "));
    yes();
    form->btnEventImportClick();
    // writes() is checked and not sqlSent(), because a query for the password is allowed here.
    EXPECT_TRUE(writes().empty()) << "the group keeps its events";
    EXPECT_TRUE(ops("newevent").empty());
    EXPECT_TRUE(form->chkAutoClearEvents->isChecked());
    EXPECT_EQ(ops("rulelist").size(), 1u) << "the tree is rebuilt as after any import";
}

TEST_F(EventImport, AllRoundLinesGoOneByOneUntilTheUserStops) {
    form->chkAutoClearEvents->setChecked(true);
    form->edtEvents->setPlainText(
        QStringLiteral("【全能名称 小项1】\n五项全能 100米 跳远\n七项全能 100米\n十项全能 跳高"));
    // Fails each line, so the first one already brings up the question whether to stop.
    answers["newallaroundevent"] = [](const fake::Received &) {
        return fake::Answer::error(-3, "小项不存在");
    };
    // The first Yes starts the import, the second agrees to stop after the failed line; that is
    // why one request goes out for three lines.
    yes(2);
    form->btnAllRoundImportClick();
    const auto added = ops("newallaroundevent");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(
        fake::bodyKeys(added[0]),
        (QStringList{"paratype", "orgid", "gameid", "sportid", "gender", "groupname", "groupid",
                     "eventtitle", "functionpass", "userid", "mstaffid", "functitle"}));
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(
        dialogs.messages().last(),
        QStringLiteral(
            "五项全能 100米 跳远\r添加全能小项数据失败！\r小项不存在\r\r 是否终止添加后续记录？"));
    EXPECT_TRUE(writes().empty()) << "the all-round import deletes nothing";
    // The tick goes off even though the user stopped early and this import never used it.
    EXPECT_FALSE(form->chkAutoClearEvents->isChecked());
    EXPECT_EQ(ops("rulelist").size(), 1u);
}

TEST_F(EventImport, EventsReadBackInTheirUnits) {
    // Replaces the handler from SetUp, so the read-back finds one relay.
    org.on(
        "APP_Open_Sql",
        fake::Answer::rows(R"([{"EventName":"4×100米接力","EntriesLimited":"2","EventTypeNo":"4",)"
                           R"("EntryReservesLimited":"2","SportEnroll":"田径"}])"));
    form->edtEvents->clear();
    yes();
    form->edtEventsDblClick();
    // Type 4 is counted in teams, but its reserves stay persons: both values are 2, giving 限报2队
    // and 替补2人.
    EXPECT_EQ(form->edtEvents->toPlainText(), QStringLiteral("4×100米接力，限报2队，替补2人"));
}

TEST_F(EventPanel, GroupWideUpdatesCopyTheOpenEventsValues) {
    // Each fragment pins the columns written: the one ending in "EntriesLimited=3 where" sets the
    // entry limit alone, while mEventLimitedClick sets the reserves with it.
    const struct {
        void (TFrmPara::*command)();
        const char *set;
    } cases[] = {
        {&TFrmPara::mEventScoreTypeClick, "set ScoreTypeNo=2 where"},
        {&TFrmPara::mEventResultTypeClick, "set EventClassNo=6 where"},
        {&TFrmPara::mEventLimitedSportClick, "set EntriesLimited=3 where"},
        {&TFrmPara::mEventLimitedClick, "set EntriesLimited=3,EntryReservesLimited=1,"},
    };
    // Captured by reference below, so assigning it later changes the answer to updates without a
    // new handler.
    fake::Answer write = fake::Answer::rows("[]");
    // The open event's values are read back; the page's own look-ups keep the fixture's rows.
    moreSql = [&write](const fake::Received &r) -> std::optional<fake::Answer> {
        if (r.member("sqltype") == "1")
            return write;
        // Only queries that name the open event are answered here; an empty optional hands the
        // others back to the fixture.
        if (r.member("sqlstr").find("EventID='111'") == std::string::npos)
            return std::nullopt;
        return fake::Answer::rows(R"([{"ScoreTypeNo":"2","EntriesLimited":"3","EventClassNo":"6",)"
                                  R"("EntryReservesLimited":"1"}])");
    };
    for (const auto &c : cases) {
        // Each command ends on the group, so the event is opened anew for the next, and the log is
        // cleared so that only the command's own statements count.
        openEvent();
        org.clear();
        yes();
        (form.get()->*c.command)();
        const auto sql = sqlSent();
        // Two statements in this order: read the open event's values, then write them to the
        // group.
        ASSERT_EQ(sql.size(), 2u) << c.set;
        EXPECT_TRUE(sql[0].endsWith("and EventID='111'")) << c.set;
        EXPECT_TRUE(sql[1].contains(QLatin1String(c.set))) << sql[1].toStdString();
        EXPECT_FALSE(form->plGroupInfo->isHidden()) << "the group opens again";
    }
    openEvent();
    org.clear();
    write = fake::Answer::error(-999, "更新失败");
    yes();
    form->mEventScoreTypeClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("更新失败"));
    // A failed update leaves the event panel on show, whereas a successful one moves to the group.
    EXPECT_FALSE(form->plEventInfo->isHidden()) << "nothing reloaded";
}

} // namespace
