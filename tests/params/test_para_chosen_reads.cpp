// Choosing a record on the rules page reads it. A read that fails (no usable answer, rows that
// cannot be read, a refusal), that brings no record, or whose answer is another record's (the
// record shown before, a row naming another id) leaves the page on no record: the boxes show
// nothing of either record, take no input, and what is typed and saved next reaches no record
// at all.

#include "FailedAnswers.h"
#include "Found.h"
#include "ItemsFixture.h"
#include "TwoLineList.h"
#include "UserInput.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <string_view>

namespace {

using namespace paramstest;

// Game 7 with two sports, the first with two groups, the first group with two events.
const char kRules[] = R"([{"gamename":"市运会","sportcounts":"2","orgid":"DEV001","gameid":"7",
  "gametype":"24","sports":[
  {"sportname":"田径","sportid":"1","sportenroll":"田径","groupcounts":"2","groups":[
   {"gender":"M","groupname":"甲组","startbirthyear":"2010","endbirthyear":"2011",
    "eventcounts":"2","groupid":"11","events":[
    {"eventname":"100米","groupname":"甲组","gender":"M","eventid":"111","eventtypeno":"0"},
    {"eventname":"200米","groupname":"甲组","gender":"M","eventid":"112","eventtypeno":"0"}]},
   {"gender":"F","groupname":"乙组","startbirthyear":"2012","endbirthyear":"2013",
    "eventcounts":"0","groupid":"12"}]},
  {"sportname":"游泳","sportid":"2","sportenroll":"游泳","groupcounts":"0"}]}])";

// Group 11's two age segments, the first with two delegations.
const char kSegments[] = R"([{"orgid":"DEV001","gameid":"7","sportid":"1","grouptitle":"男子甲组",
  "groupagecounts":"2","groupid":"11","groupname":"甲组","groupgender":"M","gendertitle":"男子",
  "groupages":[{"groupagetitle":"2010~2011年","delegationcounts":"2","startbirthyear":"2010",
   "delegations":[
   {"delegationtitle":"一中","startbirthyear":"2010","delegationid":"5","delegationname":"一中"},
   {"delegationtitle":"二中","startbirthyear":"2010","delegationid":"6","delegationname":"二中"}]},
  {"groupagetitle":"2012~2013年","delegationcounts":"0","startbirthyear":"2012"}]}])";

// One record read of the page: the request, the member naming the record, the record shown
// first (which answers its rows) and the one chosen next (which answers the failure), and the
// next record's row as it would come naming another id than the one asked.
struct Read {
    const char *functitle, *key, *shown, *next, *rows, *crossed;
};

const Read kReads[] = {
    {"gameinfo", "gameid", "7", "8", GameRow,
     R"([{"GameID":"9","GameName":"省运会","GameAddress":"省体育中心"}])"},
    {"sportinfo", "sportid", "1", "2", SportRow,
     R"([{"SportID":"3","SportName":"游泳","SportEnroll":"游泳"}])"},
    {"groupinfo", "groupid", "11", "12", R"([{"GroupID":"11","GroupName":"甲组"}])",
     R"([{"GroupID":"13","GroupName":"乙组"}])"},
    {"eventinfo", "eventid", "111", "112",
     R"([{"EventID":"111","EventName":"100米","Gender":"M","EventTypeNo":"0"}])",
     R"([{"EventID":"113","EventName":"200米","Gender":"M","EventTypeNo":"0"}])"},
    {"delegationinfo", "delegationid", "5", "6",
     R"([{"DelegationID":"5","DelegationName":"一中","ShowOrder":"1"}])",
     R"([{"DelegationID":"7","DelegationName":"二中","ShowOrder":"2"}])"},
    {"scoretypeinfo", "scoretype", "2", "3",
     R"([{"ScoreTypeNo":"2","ScoreTypeName":"前八名计分"}])",
     R"([{"ScoreTypeNo":"4","ScoreTypeName":"前六名计分"}])"},
    {"scoreplaceinfo", "scoretype", "2", "3", R"([{"ScoreTypeNo":"2","Place":"1","Score":"9"}])",
     R"([{"ScoreTypeNo":"3","Place":"2","Score":"5"}])"},
    {"groupageinfo", "startyear", "2010", "2012",
     R"([{"GroupID":"11","GenderTitle":"男子","GroupName":"甲组","StartBirthYear":"2010",)"
     R"("EndBirthYear":"2011","AthletesLimited":"3"}])",
     R"([{"GroupID":"11","GenderTitle":"男子","GroupName":"甲组","StartBirthYear":"2014",)"
     R"("EndBirthYear":"2015","AthletesLimited":"4"}])"},
    {"groupagedelegation", "delegationid", "5", "6",
     R"([{"DelegationID":"5","StartBirthYear":"2010","EndBirthYear":"2011",)"
     R"("DelegationName":"一中","AthletesLimited":"2"}])",
     R"([{"DelegationID":"8","StartBirthYear":"2010","EndBirthYear":"2011",)"
     R"("DelegationName":"三中","AthletesLimited":"1"}])"},
};

// The helpers are public: the table of pages below drives them.
class ChosenReads : public ItemsFixture,
                    public ::testing::WithParamInterface<fake::PageAndFailure> {
public:
    void SetUp() override {
        ItemsFixture::SetUp();
        gamesJson = R"([{"GameName":"市运会","GameID":"7"},{"GameName":"省运会","GameID":"8"}])";
        org.on("Interface_Game_Para_Function", "rulelist", fake::Answer::rows(kRules));
        org.on("Interface_Game_Para_Function",
               [this](const fake::Received &r) { return recordAnswer(r); });
        moreSql = [](const fake::Received &r) -> std::optional<fake::Answer> {
            const std::string titles = r.member("titles");
            if (titles.rfind("orgid;gameid;delegationid", 0) == 0)
                return fake::Answer::rows(
                    R"([{"OrgID":"DEV001","GameID":"7","DelegationID":"5","DelegationName":"一中"},)"
                    R"({"OrgID":"DEV001","GameID":"7","DelegationID":"6","DelegationName":"二中"}])");
            if (titles.rfind("gameid;scoretypeno", 0) == 0)
                return fake::Answer::rows(
                    R"([{"GameID":"7","ScoreTypeNo":"2","ScoreTypeName":"前八名计分","Place":"1",)"
                    R"("Score":"9","MedalType":"0"},{"GameID":"7","ScoreTypeNo":"3",)"
                    R"("ScoreTypeName":"前六名计分","Place":"1","Score":"7","MedalType":"0"}])");
            return std::nullopt;
        };
    }

    fake::Answer recordAnswer(const fake::Received &r) {
        if (r.functitle == "groupagetree")
            return fake::Answer::rows(kSegments);
        for (const Read &read : kReads) {
            if (r.functitle != read.functitle)
                continue;
            return reads.answerOr(r.member(read.key) == read.next, fake::Answer::rows(read.rows));
        }
        return fake::Answer::rows("[]");
    }

    // The rules page on one of its two games, chosen as the user chooses it.
    void openGame(int index) {
        open(3);
        chooseGame(index);
    }
    void chooseGame(int index) {
        form->cmbGames->setCurrentIndex(index);
        form->cmbGamesClosePopup();
    }
    void clickNode(QTreeWidget *tree, std::initializer_list<int> path, void (TFrmPara::*click)()) {
        QTreeWidgetItem *item = tree->topLevelItem(0);
        for (int index : path)
            item = item ? item->child(index) : nullptr;
        tree->setCurrentItem(arena::test::found(item, QStringLiteral("the node to choose")));
        (form.get()->*click)();
    }
    void ruleNode(std::initializer_list<int> path) {
        clickNode(form->treeGameInfo, path, &TFrmPara::treeGameInfoClick);
    }
    void scoreNode(std::initializer_list<int> path) {
        clickNode(form->treeScoreTypes, path, &TFrmPara::treeScoreTypesClick);
    }
    void segmentNode(std::initializer_list<int> path) {
        clickNode(form->treeGroupAges, path, &TFrmPara::treeGroupAgesClick);
    }
    void delegation(int row) {
        form->listDelegationsItemClick(
            arena::test::found(form->listDelegations->Row(row), QStringLiteral("the delegation")));
    }

    using ItemsFixture::dialogs;
    using ItemsFixture::form;
    using ItemsFixture::ops;
    using ItemsFixture::org;

    fake::NextReadFails reads;
};

// A page: choosing its first record, choosing the next one, a box of the record, the first
// record's text in it, and the button that saves the record (none: leaving the box saves).
struct Page {
    const char *name;
    const char *read;
    void (*first)(ChosenReads &);
    void (*next)(ChosenReads &);
    QLineEdit *TFrmPara::*box;
    const char *shown;
    void (TFrmPara::*save)();
};

const Page kPages[] = {
    {"game", "gameinfo", [](ChosenReads &t) { t.openGame(0); },
     [](ChosenReads &t) { t.chooseGame(1); }, &TFrmPara::edtGameAddress, "体育中心", nullptr},
    {"sport", "sportinfo",
     [](ChosenReads &t) {
         t.openGame(0);
         t.ruleNode({0});
     },
     [](ChosenReads &t) { t.ruleNode({1}); }, &TFrmPara::edtSportName, "田径", nullptr},
    {"group", "groupinfo",
     [](ChosenReads &t) {
         t.openGame(0);
         t.ruleNode({0, 0});
     },
     [](ChosenReads &t) {
         t.ruleNode({0, 1});
     },
     &TFrmPara::edtGroupName, "甲组", nullptr},
    {"event", "eventinfo",
     [](ChosenReads &t) {
         t.openGame(0);
         t.ruleNode({0, 0, 0});
     },
     [](ChosenReads &t) {
         t.ruleNode({0, 0, 1});
     },
     &TFrmPara::edtEventName, "100米", nullptr},
    {"delegation", "delegationinfo",
     [](ChosenReads &t) {
         t.openGame(0);
         t.form->btnGoDelegationClick();
         t.delegation(0);
     },
     [](ChosenReads &t) { t.delegation(1); }, &TFrmPara::edtDelegationName, "一中", nullptr},
    {"scoretype", "scoretypeinfo",
     [](ChosenReads &t) {
         t.openGame(0);
         t.form->btnGoRankScoreClick();
         t.scoreNode({0});
     },
     [](ChosenReads &t) { t.scoreNode({1}); }, &TFrmPara::edtScoreTypeName, "前八名计分",
     &TFrmPara::btnSaveScoreTypeClick},
    {"scoreplace", "scoreplaceinfo",
     [](ChosenReads &t) {
         t.openGame(0);
         t.form->btnGoRankScoreClick();
         t.scoreNode({0, 0});
     },
     [](ChosenReads &t) {
         t.scoreNode({1, 0});
     },
     &TFrmPara::edtScore, "9", &TFrmPara::btnSaveScorePlaceClick},
    {"segment", "groupageinfo",
     [](ChosenReads &t) {
         t.openGame(0);
         t.ruleNode({0, 0});
         t.form->btnGroupAgeInfoClick();
         t.segmentNode({0, 0});
     },
     [](ChosenReads &t) {
         t.segmentNode({0, 1});
     },
     &TFrmPara::edtGroupAge_Athletes, "3", &TFrmPara::btnGroupAgeNewClick},
    {"segmentdelegation", "groupagedelegation",
     [](ChosenReads &t) {
         t.openGame(0);
         t.ruleNode({0, 0});
         t.form->btnGroupAgeInfoClick();
         t.segmentNode({0, 0, 0});
     },
     [](ChosenReads &t) {
         t.segmentNode({0, 0, 1});
     },
     &TFrmPara::edtGroupAge_D_Athletes, "2", &TFrmPara::btnGroupAgeNew_DClick},
};

// The page on its first record; the next record's read answered `answer`: the page says what
// `told` names, shows nothing of either record, and sends nothing for what is typed and saved.
void nextReadLeavesNoRecord(ChosenReads &t, const Page &page, const fake::FailedAnswer &told) {
    page.first(t);
    QLineEdit *box = t.form.get()->*page.box;
    ASSERT_EQ(box->text(), QString::fromUtf8(page.shown))
        << t.dialogs.messages().join('|').toStdString();
    ASSERT_TRUE(box->isEnabled());

    t.reads.arm(told.answer);
    t.org.clear();
    const qsizetype toldBefore = t.dialogs.messages().size();
    page.next(t);
    ASSERT_EQ(t.ops(page.read).size(), 1u) << "the next record is read";
    ASSERT_GT(t.dialogs.messages().size(), toldBefore) << "the failure is told";
    EXPECT_TRUE(fake::toldFailure(t.dialogs.messages().last(), told));
    EXPECT_EQ(box->text(), QString()) << "nothing of the record shown before stays";
    EXPECT_FALSE(box->isEnabled()) << "no record to edit";

    t.org.clear();
    focus(box, QEvent::FocusIn);
    typeText(box, QStringLiteral("新地址"));
    QTest::keyClick(box, Qt::Key_Return);
    focus(box, QEvent::FocusOut);
    if (page.save) {
        t.dialogs.nextAnswer(platform::Dialogs::Yes);
        (t.form.get()->*page.save)();
    }
    QStringList sentAfter;
    for (const fake::Received &r : t.org.received())
        sentAfter << QString::fromStdString(r.function + " " + r.functitle);
    EXPECT_TRUE(sentAfter.isEmpty())
        << "sent for no record: " << sentAfter.join(", ").toStdString();
    EXPECT_EQ(box->text(), QString());
}

TEST_P(ChosenReads, AFailedReadLeavesNoRecordAndWhatIsTypedReachesNone) {
    nextReadLeavesNoRecord(*this, kPages[std::get<0>(GetParam())],
                           fake::failedRecordReads().at(std::get<1>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(RulesPage, ChosenReads,
                         fake::pagesAndFailedReads(std::size(kPages), fake::failedRecordReads),
                         fake::pageAndFailureName(kPages, fake::failedRecordReads));

// Typed over, the other record's row would be saved into the record chosen (an event renamed
// after the other), or, where the answer's ids fill the boxes that address a save, into the
// other record itself.
class OtherRecordReads : public ChosenReads {};

TEST_P(OtherRecordReads, AnAnswerForAnotherRecordIsRefusedAndWhatIsTypedReachesNone) {
    const Page &page = kPages[std::get<0>(GetParam())];
    const Read &read = *std::find_if(std::begin(kReads), std::end(kReads), [&page](const Read &r) {
        return std::string_view(r.functitle) == page.read;
    });
    nextReadLeavesNoRecord(
        *this, page, fake::otherRecordAnswer(std::get<1>(GetParam()), read.rows, read.crossed));
}

INSTANTIATE_TEST_SUITE_P(RulesPage, OtherRecordReads, fake::pagesAndOtherRecords(std::size(kPages)),
                         fake::pageAndOtherRecordName(kPages));

} // namespace
