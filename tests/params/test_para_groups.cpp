// Age groups: the group panel's loader and setters, new groups from the small form and from
// memo lines, the read-back into the memo, and deleting a group or its events.

#include "ItemsFixture.h"
#include "UserInput.h"

#include "NullableDateEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace paramstest;

// Each test begins with group 11 open and the requests of that loading wiped. Tests change what
// the server returns through groupAnswer for the record and answers for single operations, then
// count requests by operation name.
class GroupPanel : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        openGroup();
        org.clear();
    }
    // Queues one Yes per question expected. The number must match the questions the action asks,
    // because answers left over would be taken by a later dialog.
    void yes(int times = 1) {
        for (int i = 0; i < times; ++i)
            dialogs.nextAnswer(platform::Dialogs::Yes);
    }
};

TEST_F(GroupPanel, TheLoaderFillsTheRecordAndOpensWhatItsSwitchesAllow) {
    EXPECT_FALSE(form->plGroupInfo->isHidden());
    EXPECT_EQ(form->CurrentGroupID, "11");
    EXPECT_EQ(form->edtGroupID->text(), "11");
    EXPECT_EQ(form->edtGroupName->text(), QStringLiteral("甲组"));
    EXPECT_EQ(form->edtGroupNonLocalPercent->text(), "30");
    EXPECT_EQ(form->edtNonLocalPercent->text(), "") << "the sport panel's own field is untouched";
    EXPECT_EQ(form->cmbGroupEntrySourceType->currentIndex(), 1) << "code 28";
    EXPECT_EQ(form->edtGroupStartDate->Text(), "2010-01-01");
    EXPECT_TRUE(form->edtGroupStartDate->isEnabled()) << "ages counted to the month";
    EXPECT_FALSE(form->edtNonLocalStartBirthYear->isEnabled());
    // The list is built at run time, so its length is checked before index 1 is read.
    ASSERT_GT(form->GroupSwitches.size(), 1);
    EXPECT_TRUE(form->GroupSwitches[1]->isChecked()); // EnableCrossGroup
    EXPECT_TRUE(form->mGroupDelete->isVisible());
    EXPECT_FALSE(form->EditEntered || form->EditDirty || form->Loading);

    // The second record reverses both switches: the month switch is now 0 and the non-local ages
    // switch 1. Loading it over the first proves that enabling is worked out anew on each load, in
    // both directions, and that nothing lingers from the record before.
    groupAnswer = fake::Answer::rows(R"([{"GroupID":"11","BoneAgeNeedMonth":"0",)"
                                     R"("NonLocalGroupsAge":"1"}])");
    form->treeGameInfoClick();
    EXPECT_FALSE(form->edtGroupStartDate->isEnabled());
    EXPECT_TRUE(form->edtNonLocalStartBirthYear->isEnabled());
}

TEST_F(GroupPanel, SettersSendOneFieldOnceAndTheNameRenewsTheTree) {
    focus(form->edtGroupName, QEvent::FocusIn);
    typeText(form->edtGroupName, QStringLiteral("A"));
    // Return sends the name and ends the edit, so the focus loss that follows must not send it
    // again. That is why exactly one setgroup is expected although two events could each trigger
    // it.
    QTest::keyClick(form->edtGroupName, Qt::Key_Return);
    focus(form->edtGroupName, QEvent::FocusOut);
    auto set = ops("setgroup");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(set[0]),
              (QStringList{"orgid", "gameid", "sportid", "groupid", "mstaffid", "functype",
                           "paratype", "fieldname", "fieldvalue", "fieldtitle", "functionpass",
                           "userid", "functitle"}));
    // typeText adds at the end of the loaded name, so 甲组 plus A is sent as 甲组A.
    EXPECT_EQ(member(set[0], "fieldvalue"), QStringLiteral("甲组A"));
    EXPECT_EQ(member(set[0], "functype"), "23");
    EXPECT_EQ(member(set[0], "functionpass"), "p2") << "read again before the write";
    EXPECT_EQ(ops("rulelist").size(), 1u) << "the new name shows in the tree";
    EXPECT_TRUE(ops("groupinfo").empty()) << "the panel is not loaded again";

    focus(form->edtEventsLimited, QEvent::FocusIn); // entered, left unchanged: still sent
    focus(form->edtEventsLimited, QEvent::FocusOut);
    form->chkNonLocalGroupsAge->click();
    // The birth year box follows the switch directly after the click, as it does when a record
    // with the switch on is loaded.
    EXPECT_TRUE(form->edtNonLocalEndBirthYear->isEnabled());
    focus(form->cmbGroupEntrySourceType, QEvent::FocusIn);
    // Combo boxes differ from edits here: an edit left unchanged is still sent, whereas choosing
    // the item already shown is not. Only the move from index 1 to index 4 goes out, as code 21.
    Q_EMIT form->cmbGroupEntrySourceType->activated(1); // the item it shows: no change
    form->cmbGroupEntrySourceType->setCurrentIndex(4);
    Q_EMIT form->cmbGroupEntrySourceType->activated(4);
    set = ops("setgroup");
    // The four are the name, EventsLimited, NonLocalGroupsAge and the entry source. The tree count
    // below stays at one, since only the name is shown there.
    ASSERT_EQ(set.size(), 4u);
    EXPECT_EQ(member(set[1], "fieldname"), "EventsLimited");
    EXPECT_EQ(member(set[2], "fieldname"), "NonLocalGroupsAge");
    EXPECT_EQ(member(set[2], "fieldvalue"), "1");
    EXPECT_EQ(member(set[3], "fieldvalue"), "21");
    EXPECT_EQ(ops("rulelist").size(), 1u);

    form->CurrentGroupID.clear(); // no group open: nothing goes out
    focus(form->edtEventsLimited, QEvent::FocusIn);
    focus(form->edtEventsLimited, QEvent::FocusOut);
    EXPECT_EQ(ops("setgroup").size(), 4u);
}

TEST_F(GroupPanel, ARefusalIsToldAlsoOnLeavingAndTheStoredValueComesBack) {
    org.on("Interface_Game_Para_Function", "setgroup", fake::Answer::error(-4, "年龄组已锁定"));
    focus(form->edtAthletesLimited, QEvent::FocusIn);
    typeText(form->edtAthletesLimited, QStringLiteral("9"));
    focus(form->edtAthletesLimited, QEvent::FocusOut);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("年龄组已锁定")});
    // Typing 9 after the loaded 3 made the box read 39. After the refusal it must show 3 again,
    // not the text that was turned down.
    EXPECT_EQ(form->edtAthletesLimited->text(), "3");
    EXPECT_FALSE(form->EditEntered || form->EditDirty);
}

TEST_F(GroupPanel, NewGroupsGoOnePerTickedGenderAfterTheirChecks) {
    form->CurrentSportID = "1"; // the small form sits on the sport panel of the open sport
    // The start year stays blank through the first three clicks, so each click stops one check
    // further on: the declined question, then no gender ticked, then no start year.
    form->edtGroupNewStartYear->setText(QStringLiteral("  "));
    dialogs.nextAnswer(platform::Dialogs::No);
    form->btnGroupNewClick();
    yes();
    form->btnGroupNewClick();
    form->chkMale->setChecked(true);
    form->chkMix->setChecked(true);
    yes();
    form->btnGroupNewClick();
    // Five messages arise in all. The first belongs to the declined click and is skipped, and the
    // other two clicks give a question and a refusal each. The order shows that confirmation comes
    // before the gender check, and gender before the year.
    EXPECT_EQ(dialogs.messages().mid(1),
              (QStringList{QStringLiteral("继续操作将导入左侧的年龄组设置！\r\r是否真的导入？"),
                           QStringLiteral("请至少勾选一个年龄组性别！"),
                           QStringLiteral("继续操作将导入左侧的年龄组设置！\r\r是否真的导入？"),
                           QStringLiteral("请先输入起始出生年份！")}));
    EXPECT_TRUE(ops("newgroup").empty());

    form->edtGroupNewStartYear->setText(QStringLiteral(" 2010 "));
    form->edtGroupNewName->setText(QStringLiteral("乙组"));
    yes();
    form->btnGroupNewClick();
    const auto added = ops("newgroup");
    // Male and mixed are still ticked after the failed year check, so two requests go out, in the
    // order of the boxes. Each repeats the same name and years with its own gender.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(fake::bodyKeys(added[0]),
              (QStringList{"orgid", "gameid", "sportid", "gender", "groupname", "startdate",
                           "enddate", "limited", "eventlimited", "functionpass", "userid",
                           "mstaffid", "functitle"}));
    EXPECT_EQ(member(added[0], "gender"), QStringLiteral("男子"));
    EXPECT_EQ(member(added[1], "gender"), QStringLiteral("混合"));
    // The year is typed with blanks around it and sent without them. An end year left empty is
    // sent as an empty field and not dropped from the body.
    EXPECT_EQ(member(added[0], "startdate"), "2010");
    EXPECT_EQ(member(added[0], "enddate"), "");
    // Ticks are cleared once the groups are sent, so a second click cannot add the same genders
    // again unnoticed.
    EXPECT_FALSE(form->chkMale->isChecked());
    EXPECT_FALSE(form->plSportInfo->isHidden()) << "the sport opens again with its groups";
}

// The span runs forward as the group's own year boxes hold theirs; a span of one year, and a
// text that is no year alone, go as before.
TEST_F(GroupPanel, ANewGroupsSpanOfBirthYearsRunsForward) {
    form->CurrentSportID = "1";
    form->chkMale->setChecked(true);
    // Only two plain years are compared. Full-width digits with blanks around them still read as
    // 2014 and are refused against 2010, while 2014-01 is not a year alone and passes, although
    // its first part is later than 2010.
    const struct {
        const char *start, *end;
        bool refused;
    } spans[] = {{"2014", "2010", true},
                 {" ２０１４ ", "2010", true},
                 {"2010", "2010", false},
                 {"2010", "2014", false},
                 {"2014-01", "2010", false}};
    for (const auto &span : spans) {
        SCOPED_TRACE(span.start);
        org.clear();
        form->edtGroupNewStartYear->setText(QString::fromUtf8(span.start));
        form->edtGroupNewEndYear->setText(QString::fromUtf8(span.end));
        // The tick has to be set again on each round because a successful round clears it. Without
        // it the next round would stop at the gender check and never reach the years.
        form->chkMale->setChecked(true);
        const int shown = int(dialogs.messages().size());
        yes();
        form->btnGroupNewClick();
        EXPECT_EQ(ops("newgroup").size(), span.refused ? 0u : 1u);
        if (!span.refused)
            continue;
        // The message at position shown is the import question, so the span is checked after the
        // user confirms. Skipping it leaves the refusal alone.
        EXPECT_EQ(dialogs.messages().mid(shown + 1),
                  QStringList{QStringLiteral("截止出生年份不能早于起始出生年份！")});
        // This covers more than newgroup: the other writes read the function password again first,
        // and a refused span must not get even that far.
        EXPECT_TRUE(org.received().empty()) << "nothing at all is sent";
        EXPECT_EQ(form->edtGroupNewStartYear->text(), QString::fromUtf8(span.start));
        // Everything typed and ticked stays in place, so the user can correct one year and click
        // again.
        EXPECT_EQ(form->edtGroupNewEndYear->text(), QString::fromUtf8(span.end));
        EXPECT_TRUE(form->chkMale->isChecked());
    }
}

TEST_F(GroupPanel, TheImportSendsRealLinesAsTypedAndAsksWhetherToStopAtAFailure) {
    form->CurrentSportEnroll = QStringLiteral("田径");
    // Of six lines three go out: 乙组, 丁组 and 戊组. The line of blanks is left out, and so are the two
    // lines that contain 【】, whether the brackets wrap the whole example or only part of a line,
    // as in 丙组【新】.
    form->edtGroups->setPlainText(QStringLiteral(
        "【例如：甲组 男子女子2001-2003，限报3人，每人限报2项】\n乙组 男子2004-2005\n \n"
        "丙组【新】 女子2006\n丁组 女子2007以后 \n戊组 混合2008-2009"));
    int calls = 0;
    // The second newgroup call fails and the others succeed. The counter is held by reference, so
    // setting it back to 0 later makes the second import fail at the same place.
    answers["newgroup"] = [&calls](const fake::Received &) {
        return ++calls == 2 ? fake::Answer::error(-7, "格式不对") : fake::Answer::rows("[]");
    };
    yes();
    dialogs.nextAnswer(platform::Dialogs::No); // go on after the failure
    form->btnImportGroupClick();
    auto sentLines = ops("newgroup");
    ASSERT_EQ(sentLines.size(), 3u);
    EXPECT_EQ(fake::bodyKeys(sentLines[0]),
              (QStringList{"orgid", "gameid", "sportid", "sportenroll", "grouptitle",
                           "functionpass", "intelligentmode", "userid", "mstaffid", "functitle"}));
    // The trailing blank is kept: a line is sent exactly as typed, unlike the small form's start
    // year.
    EXPECT_EQ(member(sentLines[1], "grouptitle"), QStringLiteral("丁组 女子2007以后 "));
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(),
              QStringLiteral(
                  "丁组 女子2007以后 \r添加年龄组数据失败！\r格式不对\r\r 是否终止添加后续记录？"));
    // The tree is asked for once for the whole import, not once per line.
    EXPECT_EQ(ops("rulelist").size(), 1u);

    org.clear();
    calls = 0;
    yes(2); // import, then stop at the failure
    form->btnImportGroupClick();
    // Stopping leaves 戊组 unsent, so two requests remain: the line that went in and the one
    // refused. The tree is still renewed, because the first line was stored.
    EXPECT_EQ(ops("newgroup").size(), 2u);
    EXPECT_EQ(ops("rulelist").size(), 1u) << "the tree shows what was added";
}

TEST_F(GroupPanel, GroupsReadBackAfterTheMemosLines) {
    org.on("APP_Open_Sql", [](const fake::Received &) {
        return fake::Answer::rows(
            R"([{"Gender":"M","GroupName":"甲组","StartDate":"2010",)"
            R"("EndDate":"2011","AthletesLimited":"3","EventsLimited":"2"}])");
    });
    form->CurrentSportID = "1";
    form->edtGroups->setPlainText(QStringLiteral("旧行"));
    yes();
    form->edtGroupsDblClick();
    // The row read back is added below the existing text, not put in its place. Gender M becomes
    // 男子, the two years are joined by 至, and the limits 3 and 2 follow as 限报3人 and 每人限报2项.
    EXPECT_EQ(form->edtGroups->toPlainText(),
              QStringLiteral("旧行\n男子甲组，2010至2011，限报3人，每人限报2项"));
    ASSERT_FALSE(sqlSent().empty());
    EXPECT_TRUE(sqlSent().back().contains("from Info_Game_Sport_Groups where OrgID='DEV001'"));
}

TEST_F(GroupPanel, DeletesAskFirstAndOpenWhatRemains) {
    // Both an empty id and "0" stand for no open group. The action must return before asking,
    // since no answer is queued for it.
    for (const char *id : {"", "0"}) {
        form->CurrentGroupID = id;
        form->mGroupDeleteClick();
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "no group, no question";
    form->CurrentGroupID = "11";
    yes();
    form->mGroupDeleteEventClick();
    const auto events = ops("setevent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(member(events[0], "functype"), "25");
    EXPECT_EQ(member(events[0], "paratype"), "9");
    EXPECT_EQ(member(events[0], "groupid"), "11");
    // The request names the group and no event, which is how it covers all the group's events
    // rather than one.
    EXPECT_FALSE(fake::bodyKeys(events[0]).contains("eventid"));
    EXPECT_FALSE(form->plGroupInfo->isHidden()) << "the group opens again";

    yes();
    // Double-clicking the panel's entry runs the group's own deletion. It uses the setgroup
    // operation with paratype 9 and an empty fieldname, where a changed field would give its name.
    form->plGroupInfoEntryDblClick();
    const auto deleted = ops("setgroup");
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(member(deleted[0], "paratype"), "9");
    EXPECT_EQ(member(deleted[0], "fieldname"), "");
    EXPECT_FALSE(form->plSportInfo->isHidden()) << "its sport opens";
}

} // namespace
