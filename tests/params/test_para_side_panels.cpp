// The side panels of the rules page: age segments, delegations and rank-score types, each with
// its tree or list, its loaders and what its buttons and fields send.

#include "Found.h"
#include "ItemsFixture.h"
#include "UserInput.h"

#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <functional>

namespace {

using namespace paramstest;

// Base for the three panels' tests. It opens a group and supplies the age segment answers; the
// derived fixtures add their own answers and open their own panel.
class SidePanels : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        // One group holding one span of years holding one delegation, so each level of the tree
        // has exactly one node and index 0 reaches it.
        answers["groupagetree"] = [](const fake::Received &) {
            return fake::Answer::rows(
                R"([{"orgid":"DEV001","gameid":"7","sportid":"1","grouptitle":"男子甲组",)"
                R"("groupagecounts":"1","groupid":"11","groupname":"甲组","groupgender":"M",)"
                R"("gendertitle":"男子","groupages":[{"groupagetitle":"2010~2011年",)"
                R"("delegationcounts":"1","startbirthyear":"2010","delegations":[)"
                R"({"delegationtitle":"一中","startbirthyear":"2010","delegationid":"5",)"
                R"("delegationname":"一中"}]}]}])");
        };
        // The limit of -1 is deliberate: it is what makes the loader tick the no-entry box.
        answers["groupageinfo"] = [](const fake::Received &) {
            return fake::Answer::rows(R"([{"GenderTitle":"男子","GroupName":"甲组",)"
                                      R"("StartBirthYear":"2010","EndBirthYear":"2011",)"
                                      R"("AthletesLimited":"-1","Gender":"男"}])");
        };
        answers["groupagedelegation"] = [](const fake::Received &) {
            return fake::Answer::rows(R"([{"StartBirthYear":"2010","EndBirthYear":"2011",)"
                                      R"("DelegationName":"一中","AthletesLimited":"2"}])");
        };
        openGroup();
        // Forgets the requests sent while opening, so the tests count from zero. The answers set
        // above stay in force.
        org.clear();
    }
    // Queues the replies before the action, because the handler asks its question while it runs.
    void yes(int times = 1) {
        for (int i = 0; i < times; ++i)
            dialogs.nextAnswer(platform::Dialogs::Yes);
    }
    // Selecting an item in code raises no click signal, so the handler is called directly once the
    // current item is set.
    void click(QTreeWidget *tree, QTreeWidgetItem *item, void (TFrmPara::*handler)()) {
        tree->setCurrentItem(item);
        (form.get()->*handler)();
    }
    // Walks down from the root: ageNode(-1) is the root, ageNode(0) the group, ageNode(0, 0) the
    // segment and ageNode(0, 0, 0) the delegation. A negative index is skipped and does not end
    // the walk, so leave no gap between indexes.
    QTreeWidgetItem *ageNode(int group, int segment = -1, int delegation = -1) {
        QTreeWidgetItem *item = form->treeGroupAges->topLevelItem(0);
        for (int index : {group, segment, delegation})
            if (item && index >= 0)
                item = item->child(index);
        return arena::test::found(item, QStringLiteral("the age segment node %1/%2/%3")
                                            .arg(group)
                                            .arg(segment)
                                            .arg(delegation));
    }
};

// Walks down the tree one level at a time and then back to the root, since what each click locks
// or keeps depends on the node chosen before it.
TEST_F(SidePanels, SegmentNodesFillTheInputsAndLockWhatAddressesThem) {
    form->btnGroupAgeInfoClick();
    ASSERT_FALSE(form->plGroupAgeInfo->isHidden());
    EXPECT_EQ(ops("groupagetree").size(), 1u);
    // Clicking the button while the panel is showing must not ask for the tree again; the count
    // stays at 1.
    form->btnGroupAgeInfoClick();
    EXPECT_EQ(ops("groupagetree").size(), 1u) << "an open panel is not built again";

    click(form->treeGroupAges, ageNode(0), &TFrmPara::treeGroupAgesClick);
    EXPECT_EQ(form->edtGroupAge_Name->text(), QStringLiteral("甲组"));
    EXPECT_EQ(form->cmbGroupAge_Gender->currentText(), QStringLiteral("男子"));
    // A group alone has no start year, and without one there is no segment to remove.
    EXPECT_FALSE(form->btnGroupAgeDelete->isEnabled());

    click(form->treeGroupAges, ageNode(0, 0), &TFrmPara::treeGroupAgesClick);
    const auto info = ops("groupageinfo");
    ASSERT_EQ(info.size(), 1u);
    // The key list is compared in order. Group id and start year together address the segment
    // within its game and sport.
    EXPECT_EQ(fake::bodyKeys(info[0]),
              (QStringList{"functitle", "orgid", "userid", "mstaffid", "functionpass", "gameid",
                           "sportid", "groupid", "startyear"}));
    EXPECT_EQ(member(info[0], "startyear"), "2010");
    EXPECT_TRUE(form->chkGroupAge_NoEntry->isChecked()) << "a negative limit: may not enter";
    EXPECT_EQ(form->edtGroupAge_Athletes->text(), "-1");
    // The start year is part of the segment's address, so changing it here would point at another
    // segment.
    EXPECT_FALSE(form->edtGroupAge_Start->isEnabled());
    EXPECT_TRUE(form->btnGroupAgeDelete->isEnabled());

    click(form->treeGroupAges, ageNode(0, 0, 0), &TFrmPara::treeGroupAgesClick);
    EXPECT_EQ(member(ops("groupagedelegation").at(0), "delegationid"), "5");
    EXPECT_EQ(form->edtGroupAge_D_Athletes->text(), "2");
    // With a delegation chosen, the segment's own inputs are locked but keep their values, and the
    // delegation's name is locked because it addresses the record.
    EXPECT_FALSE(form->plGroupAgeEntry->isEnabled());
    EXPECT_FALSE(form->edtGroupAge_D_Name->isEnabled());
    EXPECT_EQ(form->edtGroupAge_Name->text(), QStringLiteral("甲组")) << "the segment stays shown";

    // The root stands for no segment, so both keys must be emptied.
    click(form->treeGroupAges, ageNode(-1), &TFrmPara::treeGroupAgesClick);
    EXPECT_TRUE(form->SegmentGroupID.isEmpty() && form->CurrentDelegationID.isEmpty());
    // No reply is queued here: without keys both handlers must return before they ask anything.
    form->btnGroupAgeDeleteClick();
    form->btnGroupAgeDelete_DClick();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "no keys, no question";
}

// Hiding the panel does not clear its keys. Opening it again must, or a delete would hit the
// segment chosen earlier, perhaps under another sport.
TEST_F(SidePanels, AReopenedPanelKeepsNoSegmentOfBefore) {
    form->btnGroupAgeInfoClick();
    click(form->treeGroupAges, ageNode(0, 0, 0), &TFrmPara::treeGroupAgesClick);
    // Makes sure there is something to forget; otherwise the checks for empty fields below would
    // pass without proving anything.
    ASSERT_EQ(form->edtGroupAge_D_Name->text(), QStringLiteral("一中"));
    form->plGroupAgeInfo->hide(); // another panel came up, as a click in the rule tree does
    form->btnGroupAgeInfoClick(); // the panel again, perhaps for another sport
    EXPECT_TRUE(form->edtGroupAge_D_Name->text().isEmpty());
    // The locks set by the delegation click must be lifted too, or a new segment could not be
    // typed in.
    EXPECT_TRUE(form->edtGroupAge_D_Name->isEnabled() && form->plGroupAgeEntry->isEnabled());
    EXPECT_TRUE(form->CurrentDelegationID.isEmpty() && form->SegmentStartYear.isEmpty());
    form->btnGroupAgeDelete_DClick();
    form->btnGroupAgeDeleteClick();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "nothing chosen, nothing to remove";
    EXPECT_TRUE(ops("newgroupagedelegation").empty() && ops("newgroupage").empty());
}

// Each click meets one more missing input and adds one message, so the message list records the
// order of the checks: gender, name, start year, end year, then at least one limit.
TEST_F(SidePanels, ASegmentIsCheckedInOrderAndSentTrimmed) {
    form->btnGroupAgeInfoClick();
    form->btnGroupAgeNewClick();
    form->cmbGroupAge_Gender->setCurrentIndex(2);
    form->btnGroupAgeNewClick();
    // The name check looks at the text before trimming, so two spaces pass it and the next message
    // is about the start year. The trimmed name then goes out empty, as checked below.
    form->edtGroupAge_Name->setText("  ");
    form->btnGroupAgeNewClick();
    form->edtGroupAge_Start->setText("2012");
    form->btnGroupAgeNewClick();
    form->edtGroupAge_End->setText("2013");
    form->btnGroupAgeNewClick();
    EXPECT_EQ(dialogs.messages(),
              (QStringList{"请先选择年龄组性别！", "请输入年龄组名称！", "请输入起始年份！",
                           "请输入截止年份！", "请至少输入一个控制数据！"}));
    // Both a limit of 5 and the no-entry box are set. The box wins, and athleteslimited goes out
    // as -1.
    form->edtGroupAge_Athletes->setText("5");
    form->chkGroupAge_NoEntry->setChecked(true);
    form->btnGroupAgeNewClick();
    const auto sentSegments = ops("newgroupage");
    ASSERT_EQ(sentSegments.size(), 1u);
    EXPECT_EQ(
        fake::bodyKeys(sentSegments[0]),
        (QStringList{"orgid", "gameid", "sportid", "gender", "groupname", "startyear", "endyear",
                     "athleteslimited", "eventslimited", "athleteslimitedevent", "athletespercent",
                     "athletegender", "functionpass", "userid", "mstaffid", "functitle"}));
    // Index 2 of the gender list, sent as its text and not as a number.
    EXPECT_EQ(member(sentSegments[0], "gender"), QStringLiteral("混合"));
    EXPECT_EQ(member(sentSegments[0], "groupname"), "");
    EXPECT_EQ(member(sentSegments[0], "athleteslimited"), "-1");
    // One load came from opening the panel and the second from the save, which has to show the new
    // segment.
    EXPECT_EQ(ops("groupagetree").size(), 2u);
    EXPECT_EQ(form->edtGroupAge_End->text(), "") << "cleared for the next one";
}

// The birth years of a segment, and of a delegation's, run forward: a span turned back is
// refused naming both years, nothing is sent and the years stay as typed; one typed as an input
// method types it goes out in its plain form.
TEST_F(SidePanels, ASegmentsYearsRunForward) {
    // Member pointers let one body run both forms, which differ in their fields, their add handler
    // and the request they send.
    const struct {
        const char *name;
        QLineEdit *TFrmPara::*start, *TFrmPara::*end;
        void (TFrmPara::*add)();
        const char *functitle;
        // Fills the other required inputs, so that the check on the years is the one that decides
        // the outcome.
        std::function<void(TFrmPara &)> fill;
    } cases[] = {
        {"segment", &TFrmPara::edtGroupAge_Start, &TFrmPara::edtGroupAge_End,
         &TFrmPara::btnGroupAgeNewClick, "newgroupage",
         [](TFrmPara &f) {
             f.cmbGroupAge_Gender->setCurrentIndex(0);
             f.edtGroupAge_Name->setText("甲组");
             f.edtGroupAge_Athletes->setText("5");
         }},
        {"delegation's segment", &TFrmPara::edtGroupAge_D_Start, &TFrmPara::edtGroupAge_D_End,
         &TFrmPara::btnGroupAgeNew_DClick, "newgroupagedelegation",
         [](TFrmPara &f) {
             f.edtGroupAge_D_Name->setText("一中");
             f.edtGroupAge_D_Athletes->setText("2");
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // In the second round the panel is already open, so this changes nothing there.
        form->btnGroupAgeInfoClick();
        c.fill(*form);
        QLineEdit *start = form.get()->*c.start, *end = form.get()->*c.end;
        start->setText("2012");
        end->setText("2010");
        // Messages pile up across both rounds, so the count is taken first and just the new ones
        // are compared.
        const qsizetype told = dialogs.messages().size();
        (form.get()->*c.add)();
        EXPECT_EQ(dialogs.messages().mid(told), QStringList{"截止年份不能早于起始年份！"});
        EXPECT_TRUE(ops(c.functitle).empty());
        EXPECT_EQ(start->text(), "2012");
        EXPECT_EQ(end->text(), "2010");

        // Full-width digits, as a Chinese input method may produce. They must be read as 2012,
        // which equals the start year: a span of one year is allowed, and the plain digits are
        // what is sent.
        end->setText(QStringLiteral("２０１２"));
        (form.get()->*c.add)();
        const auto sent = ops(c.functitle);
        // Prints the messages on failure, since a refused input would show its reason there.
        ASSERT_EQ(sent.size(), 1u) << dialogs.messages().join('|').toStdString();
        EXPECT_EQ(member(sent[0], "startyear"), "2012");
        EXPECT_EQ(member(sent[0], "endyear"), "2012") << "a span of one year, in its plain form";
        // Drops this round's requests; the dialog messages stay, which is why they are counted
        // above.
        org.clear();
    }
}

// There is no separate delete request. Removal sends the segment again under the same start year,
// with limits of 0 and an empty end year.
TEST_F(SidePanels, RemovingASegmentZeroesItOnceAndForgetsItsKeys) {
    form->btnGroupAgeInfoClick();
    click(form->treeGroupAges, ageNode(0, 0), &TFrmPara::treeGroupAgesClick);
    // A single reply for a single question. The second click below gets none, as it must stop
    // before asking.
    yes();
    form->btnGroupAgeDeleteClick();
    const auto removed = ops("newgroupage");
    ASSERT_EQ(removed.size(), 1u);
    for (const auto &[key, value] :
         std::initializer_list<std::pair<const char *, const char *>>{{"startyear", "2010"},
                                                                      {"endyear", ""},
                                                                      {"athleteslimited", "0"},
                                                                      {"athletespercent", "0"},
                                                                      {"athletegender", ""}})
        EXPECT_EQ(member(removed[0], key), QString::fromUtf8(value)) << key;
    // Once the start year is forgotten, a second click has nothing to address and the request
    // count stays at 1.
    EXPECT_TRUE(form->SegmentStartYear.isEmpty());
    form->btnGroupAgeDeleteClick();
    EXPECT_EQ(ops("newgroupage").size(), 1u) << "nothing left to remove";

    // The delegation's own segment: removed by name and start year alone.
    click(form->treeGroupAges, ageNode(0, 0, 0), &TFrmPara::treeGroupAgesClick);
    yes();
    form->btnGroupAgeDelete_DClick();
    const auto gone = ops("newgroupagedelegation");
    ASSERT_EQ(gone.size(), 1u);
    // No group id or delegation id is sent: the name and start year identify the record, so both
    // must still be held when the delete is clicked.
    EXPECT_EQ(fake::bodyKeys(gone[0]),
              (QStringList{"orgid", "gameid", "sportid", "delegationname", "startyear", "endyear",
                           "athleteslimited", "eventslimited", "functionpass", "userid", "mstaffid",
                           "functitle"}));
    EXPECT_EQ(member(gone[0], "delegationname"), QStringLiteral("一中"));
    EXPECT_TRUE(form->CurrentDelegationID.isEmpty());
}

// Opens the delegation panel on a list of one delegation, with two registration units to add from.
// The answer to the clearing statement can be swapped in the middle of a test.
class DelegationPanel : public SidePanels {
protected:
    void SetUp() override {
        SidePanels::SetUp();
        // Captures the fixture and not a fixed answer, so a test that assigns clearAnswer changes
        // what the next clearing statement gets.
        org.on("APP_Open_Sql", [this](const fake::Received &r) {
            if (member(r, "sqltype") == "1")
                return clearAnswer;
            // The list query is recognised by its first column titles; other queries get an empty
            // result.
            if (member(r, "titles").startsWith("orgid;gameid;delegationid"))
                return fake::Answer::rows(
                    R"([{"OrgID":"DEV001","GameID":"7","DelegationID":"5","DelegationName":"一中",)"
                    R"("DelegationEnroll":"演示市第一中学","ShortName":"一中","ShowOrder":"1",)"
                    R"("NoScorePlace":"1","Status":"1"}])");
            return fake::Answer::rows("[]");
        });
        answers["delegationinfo"] = [](const fake::Received &) {
            return fake::Answer::rows(R"([{"DelegationID":"5","DelegationName":"一中",)"
                                      R"("ShowOrder":"1","AutoDoubleMedal":"1"}])");
        };
        // Filled by hand, because adding all units walks through this box in order; the test below
        // relies on the first unit being sent first.
        form->cmbDelegationEnroll->addItems({"演示市第一中学", "体校"});
        form->btnGoDelegationClick();
        org.clear();
    }
    // Starts as a success with no rows; a test sets an error here to make the clearing fail.
    fake::Answer clearAnswer = fake::Answer::rows("[]");
};

// The fixture row has ShowOrder 1 and NoScorePlace 1, which show as the leading "1-" and as the
// note after the tab in the detail line.
TEST_F(DelegationPanel, TheListShowsEachDelegationAndAClickLoadsIt) {
    ASSERT_FALSE(form->plDelegationInfo->isHidden());
    auto *row = form->listDelegations->Row(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(), QStringLiteral("1-一中【一中】※"));
    EXPECT_EQ(row->Detail(), QStringLiteral("演示市第一中学\t不参与总分排名"));
    EXPECT_EQ(row->ButtonText(), QStringLiteral("删除"));
    EXPECT_EQ(form->cmbDelegationEnroll->currentIndex(), -1);

    // Leaving a field normally sends it. With no delegation clicked there is no id to send it for,
    // so nothing may go out.
    focus(form->edtDelegationName, QEvent::FocusIn);
    focus(form->edtDelegationName, QEvent::FocusOut);
    EXPECT_TRUE(ops("setdelegation").empty()) << "none clicked yet";
    form->listDelegationsItemClick(row);
    EXPECT_EQ(form->CurrentDelegationID, "5");
    EXPECT_TRUE(form->chkAutoDoubleMedal->isChecked());
    EXPECT_EQ(fake::bodyKeys(ops("delegationinfo").at(0)),
              (QStringList{"functitle", "orgid", "userid", "mstaffid", "functionpass", "gameid",
                           "delegationid"}));
    // Nothing is typed, yet leaving the field sends ShortName: the trigger is the focus leaving
    // and not a changed text.
    focus(form->edtShortNameDelgation, QEvent::FocusIn);
    focus(form->edtShortNameDelgation, QEvent::FocusOut);
    // The loaded record has no NoScorePlace, so the box starts unticked and one click sends "1".
    form->chkNoScorePlace->click();
    const auto set = ops("setdelegation");
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(member(set[0], "fieldname"), "ShortName");
    EXPECT_EQ(member(set[0], "functype"), "26");
    EXPECT_EQ(member(set[1], "fieldvalue"), "1");

    // Deleting uses the same request as the field edits and differs by paratype 9, so it becomes
    // the third setdelegation.
    yes();
    form->listDelegationsButtonClick(row);
    const auto deleted = ops("setdelegation");
    ASSERT_EQ(deleted.size(), 3u);
    EXPECT_EQ(member(deleted[2], "paratype"), "9");
    EXPECT_EQ(member(deleted[2], "delegationid"), "5");
}

// After a reload the list shows no chosen delegation. If the old id were kept, leaving an emptied
// field would overwrite that delegation's name with nothing.
TEST_F(DelegationPanel, AReloadedListEditsNoDelegationUntilOneIsClicked) {
    ASSERT_GT(form->listDelegations->count(), 0);
    form->listDelegationsItemClick(form->listDelegations->Row(0));
    ASSERT_EQ(form->edtDelegationName->text(), QStringLiteral("一中"));
    form->edtDelegationNameNew->setText(QStringLiteral("演示区体育局"));
    yes();
    form->btnDelegationNewClick(); // the list reloads and its detail fields empty
    ASSERT_EQ(ops("newdelegation").size(), 1u);
    // Shows that the reload really emptied the fields, the state in which a stray focus change
    // would do harm.
    ASSERT_TRUE(form->edtDelegationName->text().isEmpty());
    focus(form->edtDelegationName, QEvent::FocusIn);
    focus(form->edtDelegationName, QEvent::FocusOut);
    form->chkAutoDoubleScore->click();
    EXPECT_TRUE(ops("setdelegation").empty()) << "nothing sent for a delegation not shown";
    ASSERT_GT(form->listDelegations->count(), 0);
    // Clicking the row again restores the id, and the same focus change that sent nothing before
    // now sends the name.
    form->listDelegationsItemClick(form->listDelegations->Row(0));
    focus(form->edtDelegationName, QEvent::FocusIn);
    focus(form->edtDelegationName, QEvent::FocusOut);
    const auto set = ops("setdelegation");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(member(set[0], "fieldvalue"), QStringLiteral("一中"));
}

// Adding all units first clears the old delegations and then sends one request per unit, so a
// failed clearing has to stop the run before the first unit.
TEST_F(DelegationPanel, AddingAllUnitsStopsWhenTheClearingFailsAndListsFailedUnits) {
    form->edtDelegationNameNew->setText(QStringLiteral(" 演示区体育局 "));
    yes();
    form->btnDelegationNewClick();
    auto added = ops("newdelegation");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(added[0]),
              (QStringList{"orgid", "gameid", "delegationenroll", "delegationname", "shortname",
                           "functionpass", "userid", "mstaffid", "functitle"}));
    // The typed name goes out trimmed as the registration unit, while the delegation name stays
    // empty.
    EXPECT_EQ(member(added[0], "delegationenroll"), QStringLiteral("演示区体育局"));
    EXPECT_EQ(member(added[0], "delegationname"), "");

    clearAnswer = fake::Answer::error(-999, "删除失败");
    yes();
    // Two questions are asked. Yes followed by No must leave everything as it was.
    dialogs.nextAnswer(platform::Dialogs::No);
    form->btnAllDelegationEnrollClick();
    EXPECT_EQ(ops("newdelegation").size(), 1u) << "the second answer was No";
    // Both questions get Yes this time, so it is the refused clearing that stops the run. Its
    // error text is shown and the count stays at 1.
    yes(2);
    form->btnAllDelegationEnrollClick();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(), QStringLiteral("删除失败"));
    EXPECT_EQ(ops("newdelegation").size(), 1u) << "nothing added over old delegations";

    clearAnswer = fake::Answer::rows("[]");
    // Refuses one unit and accepts the other, so the final message can be checked to name the
    // refused one with its reason.
    answers["newdelegation"] = [](const fake::Received &r) {
        return r.member("delegationenroll") == "体校" ? fake::Answer::error(-2, "单位已停用")
                                                      : fake::Answer::rows("[]");
    };
    yes(2);
    form->btnAllDelegationEnrollClick();
    added = ops("newdelegation");
    // One request from the single add plus one for each of the two units; the refused one counts
    // as well, since it was sent.
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(member(added[1], "delegationenroll"), QStringLiteral("演示市第一中学"));
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_EQ(dialogs.messages().last(),
              QStringLiteral("以下注册单位未能添加为参赛队伍：\r体校：单位已停用"));
}

// Opens the rank-score panel on one type with one place. The loaded DoubleScoreType of 3 has no
// item in its box, which tests how an unknown code is shown and saved.
class RankScorePanel : public SidePanels {
protected:
    void SetUp() override {
        SidePanels::SetUp();
        org.on("APP_Open_Sql", [](const fake::Received &r) {
            // Matches titles that begin with this text; rfind from position 0 compares at the
            // start and nowhere else.
            if (r.member("titles").rfind("gameid;scoretypeno", 0) == 0)
                return fake::Answer::rows(
                    R"([{"GameID":"7","ScoreTypeNo":"2","ScoreTypeName":"前八名计分",)"
                    R"("Place":"1","Score":"9","MedalType":"0"}])");
            return fake::Answer::rows("[]");
        });
        answers["scoretypeinfo"] = [](const fake::Received &) {
            return fake::Answer::rows(R"([{"ScoreTypeName":"前八名计分","MaxRank":"8",)"
                                      R"("TiedScoreType":"1","DoubleScoreType":"3"}])");
        };
        form->btnGoRankScoreClick();
        org.clear();
    }
    // scoreNode() is the root, scoreNode(0) the type and scoreNode(0, 0) its first place.
    QTreeWidgetItem *scoreNode(int type = -1, int place = -1) {
        QTreeWidgetItem *item = form->treeScoreTypes->topLevelItem(0);
        for (int index : {type, place})
            if (item && index >= 0)
                item = item->child(index);
        return arena::test::found(item,
                                  QStringLiteral("the rank score node %1/%2").arg(type).arg(place));
    }
};

// The thirteen fields are the keys from maxrank to doublescoretype, and each must carry its
// control's hint in lower case.
TEST_F(RankScorePanel, ATypeSavesItsThirteenFieldsUnderTheirHintsInLowerCase) {
    EXPECT_EQ(scoreNode(0, 0)->text(0), QStringLiteral("第1名:计9.0分;默认方式计牌"));
    click(form->treeScoreTypes, scoreNode(0), &TFrmPara::treeScoreTypesClick);
    EXPECT_EQ(form->CurrentScoreTypeNo, 2);
    EXPECT_EQ(form->cmbTiedScoreType->currentIndex(), 1);
    EXPECT_EQ(form->cmbDoubleScoreType->currentIndex(), -1) << "3 is not an item";
    // Saving opens with the first edit, whereas deleting is possible as soon as a type is chosen.
    EXPECT_FALSE(form->btnSaveScoreType->isEnabled());
    EXPECT_TRUE(form->btnDeleteScoreType->isEnabled());

    focus(form->edtScoreRank1, QEvent::FocusIn);
    // The loaded record has no value for this field, so typing 9 leaves exactly "9".
    typeText(form->edtScoreRank1, "9");
    EXPECT_TRUE(form->btnSaveScoreType->isEnabled());
    yes();
    form->btnSaveScoreTypeClick();
    const auto saved = ops("newscoretype");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(saved[0]), (QStringList{"orgid",
                                                     "gameid",
                                                     "funcmode",
                                                     "scoretypename",
                                                     "scoretypeno",
                                                     "maxrank",
                                                     "scorerank1",
                                                     "scorediff1",
                                                     "scorediff2",
                                                     "scoremulti",
                                                     "medalratio",
                                                     "agreementscore",
                                                     "agreementmedal",
                                                     "doublescore",
                                                     "doublemedal",
                                                     "tiedscoretype",
                                                     "agreementscoretype",
                                                     "doublescoretype",
                                                     "functionpass",
                                                     "userid",
                                                     "mstaffid",
                                                     "functitle"}));
    EXPECT_EQ(member(saved[0], "scoretypeno"), "2");
    EXPECT_EQ(member(saved[0], "scorerank1"), "9");
    EXPECT_EQ(member(saved[0], "tiedscoretype"), "1");
    // An unknown code is not kept: 3 selected no item, so saving writes -1 in its place.
    EXPECT_EQ(member(saved[0], "doublescoretype"), "-1") << "no item chosen";
    EXPECT_EQ(member(saved[0], "funcmode"), "0");
}

// Places and types share one request name; a place is told apart by its place key and carries none
// of the type's thirteen fields.
TEST_F(RankScorePanel, PlacesSaveAloneAndTheRootOrAnotherGameForgetTheType) {
    answers["scoreplaceinfo"] = [](const fake::Received &) {
        return fake::Answer::rows(R"([{"Place":"1","Score":"9","MedalType":"5"}])");
    };
    click(form->treeScoreTypes, scoreNode(0, 0), &TFrmPara::treeScoreTypesClick);
    EXPECT_EQ(member(ops("scoreplaceinfo").at(0), "place"), "1");
    // The type's inputs are locked while a place is chosen, so an edit belongs to the place alone.
    EXPECT_FALSE(form->plScoreTypeEntry->isEnabled());
    focus(form->edtScore, QEvent::FocusIn);
    // Typing adds to what is there: the box was loaded with 9, so 8 makes it 98, the score checked
    // below.
    typeText(form->edtScore, "8");
    yes();
    form->btnSaveScorePlaceClick();
    const auto place = ops("newscoretype").at(0);
    EXPECT_EQ(
        fake::bodyKeys(place),
        (QStringList{"orgid", "gameid", "funcmode", "scoretypeno", "place", "score", "medalamount",
                     "medaltype", "functionpass", "userid", "mstaffid", "functitle"}));
    EXPECT_EQ(member(place, "score"), "98");
    EXPECT_EQ(member(place, "medaltype"), "-1") << "5 is no medal kind";

    // A type is chosen first so that the click on the root has something to forget.
    click(form->treeScoreTypes, scoreNode(0), &TFrmPara::treeScoreTypesClick);
    click(form->treeScoreTypes, scoreNode(), &TFrmPara::treeScoreTypesClick);
    EXPECT_EQ(form->CurrentScoreTypeNo, -1);
    EXPECT_EQ(form->edtMaxRank->text(), "");
    EXPECT_FALSE(form->btnDeleteScoreType->isEnabled());

    click(form->treeScoreTypes, scoreNode(0), &TFrmPara::treeScoreTypesClick);
    form->cmbGames->setCurrentIndex(0);
    // Called directly, as setting the index in code does not stand for the user closing the list.
    form->cmbGamesClosePopup();
    EXPECT_EQ(form->CurrentScoreTypeNo, -1) << "another game: no type of the last one";
    EXPECT_EQ(form->edtScoreTypeName->text(), "");
    // With no type chosen, both handlers must return before asking, so no reply is queued and the
    // message count stays at 1.
    form->btnSaveScoreTypeClick();
    form->btnDeleteScoreTypeClick();
    EXPECT_TRUE(dialogs.messages().size() == 1) << "only the place's question was asked";
}

TEST_F(RankScorePanel, NewTypesNeedANameAndJoinTheEventsList) {
    // A name of spaces counts as none: no question, no message and no request.
    form->edtScoreTypeNameNew->setText("  ");
    form->btnAddScoreTypeClick();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    form->edtScoreTypeNameNew->setText(QStringLiteral("团体项目"));
    yes();
    form->btnAddScoreTypeClick();
    const auto added = ops("newscoretype");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(added[0]),
              (QStringList{"orgid", "gameid", "funcmode", "scoretypename", "scoretypeno",
                           "functionpass", "userid", "mstaffid", "functitle"}));
    // A new type has no number yet, so -1 is sent in its place.
    EXPECT_EQ(member(added[0], "scoretypeno"), "-1");
    const auto queries = sqlSent();
    // Searches all statements sent, since adding a type may run others besides this one.
    EXPECT_TRUE(std::any_of(queries.begin(), queries.end(), [](const QString &q) {
        return q.startsWith("select ScoreTypeName,ScoreTypeNo from Info_Rank_ScoreType");
    })) << "the events' list of score types is read again";
}

} // namespace
