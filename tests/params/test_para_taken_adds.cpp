// The adds of the rules page whose list (the rule tree, a side panel's tree or list) cannot be
// read again after the server took them: told as taken, and not sent twice without a word.

#include "ItemsFixture.h"
#include "RuleSideTrees.h"
#include "TakenAddRoads.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using namespace paramstest;

constexpr int Yes = platform::Dialogs::Yes;

// The list each road reads again after its add.
enum class List { RuleTree, SegmentTree, Delegations, ScoreTypes };

struct Road {
    const char *name, *named, *add; // the add's "functitle"
    List list;
    int confirms; // the page's own questions answered Yes before the add goes
    std::function<void(TFrmPara &)> type;
    std::function<void(TFrmPara &)> press;
};

const Road kRoads[] = {
    {"NewGame", "赛事“春季联赛”", "newgame", List::RuleTree, 0,
     [](TFrmPara &f) { f.edtNewGameName->setText(QStringLiteral("春季联赛")); },
     [](TFrmPara &f) { f.btnNewGameClick(); }},
    {"NewSport", "竞赛项目“游泳（少年游泳）”", "newsport", List::RuleTree, 1,
     [](TFrmPara &f) {
         f.cmbSportEnroll->setCurrentIndex(f.cmbSportEnroll->findText(QStringLiteral("游泳")));
         f.edtSportNameNew->setText(QStringLiteral("少年游泳"));
     },
     [](TFrmPara &f) { f.cmbSportEnrollClosePopup(); }},
    {"CopiedSports", "复制的赛事项目“2025 12”", "newsportfrom", List::RuleTree, 1,
     [](TFrmPara &f) {
         f.edtSport_Year->setText(QStringLiteral("2025"));
         f.edtSport_Type->setText(QStringLiteral("12"));
     },
     [](TFrmPara &f) { f.btnCopySportClick(); }},
    {"NewGroups", "年龄组“男子乙组”", "newgroup", List::RuleTree, 1,
     [](TFrmPara &f) {
         f.chkMale->setChecked(true);
         f.edtGroupNewName->setText(QStringLiteral("乙组"));
         f.edtGroupNewStartYear->setText(QStringLiteral("2012"));
     },
     [](TFrmPara &f) { f.btnGroupNewClick(); }},
    {"ImportedGroups", "年龄组“乙组 男子2012-2013”", "newgroup", List::RuleTree, 1,
     [](TFrmPara &f) { f.edtGroups->setPlainText(QStringLiteral("乙组 男子2012-2013")); },
     [](TFrmPara &f) { f.btnImportGroupClick(); }},
    {"NewEvent", "小项“200米”", "newevent", List::RuleTree, 0,
     [](TFrmPara &f) { f.edtNewEventName->setText(QStringLiteral("200米")); },
     [](TFrmPara &f) { f.btnEventNewClick(); }},
    {"ImportedEvents", "小项“200米 3 1”", "newevent", List::RuleTree, 1,
     [](TFrmPara &f) { f.edtEvents->setPlainText(QStringLiteral("200米 3 1")); },
     [](TFrmPara &f) { f.btnEventImportClick(); }},
    {"Segment", "年龄段“男子甲组 2010-2011”", "newgroupage", List::SegmentTree, 0,
     [](TFrmPara &f) {
         f.cmbGroupAge_Gender->setCurrentIndex(0);
         f.edtGroupAge_Name->setText(QStringLiteral("甲组"));
         f.edtGroupAge_Start->setText(QStringLiteral("2010"));
         f.edtGroupAge_End->setText(QStringLiteral("2011"));
         f.edtGroupAge_Athletes->setText(QStringLiteral("3"));
     },
     [](TFrmPara &f) { f.btnGroupAgeNewClick(); }},
    {"DelegationSegment", "代表队年龄段“一中 2010-2011”", "newgroupagedelegation",
     List::SegmentTree, 0,
     [](TFrmPara &f) {
         f.edtGroupAge_D_Name->setText(QStringLiteral("一中"));
         f.edtGroupAge_D_Start->setText(QStringLiteral("2010"));
         f.edtGroupAge_D_End->setText(QStringLiteral("2011"));
         f.edtGroupAge_D_Athletes->setText(QStringLiteral("2"));
     },
     [](TFrmPara &f) { f.btnGroupAgeNew_DClick(); }},
    {"TypedDelegation", "参赛队伍“第三中学（三中）”", "newdelegation", List::Delegations, 1,
     [](TFrmPara &f) {
         f.edtDelegationNameNew->setText(QStringLiteral("第三中学"));
         f.edtTeamName->setText(QStringLiteral("三中"));
     },
     [](TFrmPara &f) { f.btnDelegationNewClick(); }},
    {"RegisteredDelegation", "参赛队伍“体校”", "newdelegation", List::Delegations, 1,
     [](TFrmPara &f) {
         f.cmbDelegationEnroll->clear();
         f.cmbDelegationEnroll->addItems({QStringLiteral("第一中学"), QStringLiteral("体校")});
         f.cmbDelegationEnroll->setCurrentIndex(1);
     },
     [](TFrmPara &f) { f.btnAddDelegationEnrollClick(); }},
    {"ScoreType", "名次计分类别“前六名计分”", "newscoretype", List::ScoreTypes, 1,
     [](TFrmPara &f) { f.edtScoreTypeNameNew->setText(QStringLiteral("前六名计分")); },
     [](TFrmPara &f) { f.btnAddScoreTypeClick(); }},
};

class TakenAdds : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        answers["newgame"] = [](const fake::Received &) {
            return fake::Answer::rows(R"([{"gameid":"9","gamename":"春季联赛"}])");
        };
        answers["newsport"] = [](const fake::Received &) {
            return fake::Answer::rows(R"([{"sportid":"3"}])");
        };
        answers["gamesportlist"] = [](const fake::Received &) {
            return fake::Answer::rows(R"([{"sportid":"4","gameid":"5"}])");
        };
        answers["newsportfrom"] = answers["newsport"];
        openGroup();
        org.clear();
    }
    // The list read after an add fails as `failure` does from now on.
    void failList(List list, const fake::Answer &failure) {
        const auto titled = [failure](const QString &fields) {
            return [failure, fields](const fake::Received &r) -> std::optional<fake::Answer> {
                if (QString::fromStdString(r.member("titles"))
                        .compare(fields, Qt::CaseInsensitive) == 0)
                    return failure;
                return std::nullopt;
            };
        };
        switch (list) {
        case List::RuleTree:
            org.on("Interface_Game_Para_Function", "rulelist", failure);
            break;
        case List::SegmentTree:
            answers["groupagetree"] = [failure](const fake::Received &) { return failure; };
            break;
        case List::Delegations:
            moreSql = titled(RuleRequests::DelegationsFields());
            break;
        case List::ScoreTypes:
            moreSql = titled(RuleTree::ScoreTypeTreeFields());
            break;
        }
    }
    fake::TakenAddRoad road(const Road &r) {
        return {r.name, r.named,
                [this, &r] {
                    r.type(*form);
                    for (int i = 0; i < r.confirms; ++i)
                        dialogs.nextAnswer(Yes);
                    r.press(*form);
                },
                [this, &r] { return ops(r.add).size(); }};
    }
};

class TakenAddRoads : public TakenAdds, public ::testing::WithParamInterface<size_t> {};

TEST_P(TakenAddRoads, AreToldAsTakenAndNotSentTwiceWithoutAWord) {
    const Road &r = kRoads[GetParam()];
    const fake::FailedAnswer failure = fake::failedAnswers().front(); // no connection
    failList(r.list, failure.answer);
    fake::pressTwice(road(r), dialogs, failure);
}

INSTANTIATE_TEST_SUITE_P(RulesPage, TakenAddRoads, ::testing::Range<size_t>(0, std::size(kRoads)),
                         [](const ::testing::TestParamInfo<size_t> &info) {
                             return std::string(kRoads[info.param].name);
                         });

// With the server gone once it took the add, neither the list nor the record the page opens
// again can be read: the user is told once, that the record was added, not once more for the
// record.
TEST_P(TakenAddRoads, WithEveryReadAfterTheAddFailingTheAddIsToldOnce) {
    const Road &r = kRoads[GetParam()];
    const fake::FailedAnswer failure = fake::failedAnswers().front(); // no connection
    failList(r.list, failure.answer);
    gameAnswer = sportAnswer = groupAnswer = eventAnswer = failure.answer;
    for (const char *read : {"delegationinfo", "scoretypeinfo", "scoreplaceinfo", "groupageinfo",
                             "groupagedelegation"})
        answers[read] = [failure](const fake::Received &) { return failure.answer; };
    const qsizetype before = dialogs.shown().size();
    road(r).press();
    ASSERT_EQ(ops(r.add).size(), 1u);
    const QStringList told = fake::toldSince(dialogs, before);
    ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
    EXPECT_TRUE(told.first().startsWith(fake::takenNote(r.named)));
}

// Where the list reads again and only the record opened then does not, the record's failure is
// the one message: the add itself is shown in the list.
TEST_F(TakenAdds, ARecordThatCannotBeReadAfterAListedAddIsToldOnItsOwn) {
    const fake::FailedAnswer failure = fake::failedAnswers().back(); // refused
    gameAnswer = failure.answer;
    const qsizetype before = dialogs.shown().size();
    road(kRoads[0]).press();
    ASSERT_EQ(ops(kRoads[0].add).size(), 1u);
    const QStringList told = fake::toldSince(dialogs, before);
    ASSERT_EQ(told.size(), 1) << told.join(" | ").toStdString();
    EXPECT_TRUE(fake::toldFailure(told.first(), failure));
}

// Asked, the user may add it again; once a list read after an add shows them, the records
// before are no longer asked about, and an add whose list reads says nothing more.
TEST_F(TakenAdds, AnAnswerYesAddsAgainAndAListReadForgetsTheTaken) {
    const Road &game = kRoads[0];
    failList(List::RuleTree, fake::Answer::error(-1, "规程服务暂停"));
    fake::TakenAddRoad again = road(game);
    again.press();
    dialogs.nextAnswer(Yes); // add it again
    const qsizetype asked = dialogs.messages().size();
    again.press();
    EXPECT_EQ(again.adds(), 2u);
    ASSERT_GT(dialogs.messages().size(), asked);
    EXPECT_EQ(dialogs.messages().at(asked), fake::takenQuestion(game.named));
    EXPECT_EQ(dialogs.messages().last(),
              fake::takenNote(game.named) +
                  QStringLiteral("列表：\r规程服务暂停\r\r请稍后刷新查看，不要重复添加。"));

    org.on("Interface_Game_Para_Function", "rulelist", fake::Answer::rows(R"([{"gameid":"9"}])"));
    dialogs.nextAnswer(Yes);
    again.press();
    EXPECT_EQ(again.adds(), 3u);
    const qsizetype shown = dialogs.messages().size();
    again.press();
    EXPECT_EQ(again.adds(), 4u) << "the tree shows the games now: nothing to ask";
    EXPECT_EQ(dialogs.messages().size(), shown) << dialogs.messages().join(" | ").toStdString();
}

} // namespace
