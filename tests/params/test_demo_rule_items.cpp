// The rules page's groups, events, delegations and rank-score types tried as a new user would,
// against the built devserver with the project's fixtures as scripts/run.sh runs it: the demo
// administrator opens the rules of the youth championship, imports two age groups from lines
// written like the examples, adds events with their limits, a delegation and a rank-score type,
// and the rule tree shows them with their counts, also on a second visit. With ARENA_SHOT_DIR
// set, the page is saved as pictures along the way.

#include "DemoRulesFixture.h"
#include "Found.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollArea>
#include <QTreeWidget>

namespace {

class DemoRuleItems : public paramstest::DemoRulesFixture {
protected:
    std::unique_ptr<TFrmPara> openRules(const QString &game) {
        auto form = DemoRulesFixture::openRules();
        form->cmbGames->setCurrentIndex(form->cmbGames->findText(game));
        form->cmbGamesClosePopup();
        return form;
    }
    static void open(TFrmPara &form, QTreeWidgetItem *node) {
        ASSERT_NE(node, nullptr);
        form.treeGameInfo->setCurrentItem(node);
        form.treeGameInfoClick();
    }
    // The node at `path` below the game's root; a tree without it fails the test.
    static QTreeWidgetItem *node(TFrmPara &form, std::initializer_list<int> path,
                                 const std::source_location &at = std::source_location::current()) {
        QTreeWidgetItem *item = form.treeGameInfo->topLevelItem(0);
        QStringList named;
        for (int index : path) {
            item = item ? item->child(index) : nullptr;
            named << QString::number(index);
        }
        return arena::test::found(item, QStringLiteral("the rule tree's node /") + named.join(u'/'),
                                  at);
    }
    QString told() const { return dialogs.messages().join(u'|'); }
    void yes() { dialogs.nextAnswer(platform::Dialogs::Yes); }

    const QString game = QStringLiteral("演示市青少年田径锦标赛");
};

TEST_F(DemoRuleItems, GroupsEventsADelegationAndAScoreTypeShowInTheTree) {
    auto form = openRules(game);
    ASSERT_EQ(form->CurrentGameID, 8) << told().toStdString();
    open(*form, node(*form, {0}));
    ASSERT_FALSE(form->plSportInfo->isHidden());

    form->edtGroups->appendPlainText(QStringLiteral("甲组 男子2010-2011，限报3人，每人限报2项"));
    form->edtGroups->appendPlainText(QStringLiteral("甲组 女子2010以后，限报2人，每人限报2项"));
    shoot(*form, "items-1-group-lines");
    yes();
    form->btnImportGroupClick();
    ASSERT_EQ(node(*form, {0})->childCount(), 2) << told().toStdString();
    EXPECT_EQ(node(*form, {0})->text(0), QStringLiteral("田径 2026-04-01~2026-04-20【2组】"));
    EXPECT_EQ(node(*form, {0, 0})->text(0), QStringLiteral("男子甲组 2010~2011"));
    EXPECT_EQ(node(*form, {0, 1})->text(0), QStringLiteral("女子甲组 2010~"));

    open(*form, node(*form, {0, 0}));
    EXPECT_EQ(form->edtAthletesLimited->text(), "3");
    form->edtNewEventName->setText(QStringLiteral("100米"));
    form->edtNewEventLimited->setText("2");
    form->btnEventNewClick();
    form->edtEvents->setPlainText(QStringLiteral("【单项名称 限报人数 替补人数】添加单项格式\n"
                                                 "4×100米接力 1 2\n跳远 2"));
    yes();
    form->btnEventImportClick();
    EXPECT_EQ(node(*form, {0, 0})->text(0), QStringLiteral("男子甲组 2010~2011【3项】"))
        << told().toStdString();
    ASSERT_EQ(node(*form, {0, 0})->childCount(), 3);
    EXPECT_EQ(node(*form, {0, 0, 1})->text(0), QStringLiteral("4×100米接力"));
    shoot(*form, "items-2-group-events");

    open(*form, node(*form, {0, 0, 1}));
    EXPECT_EQ(form->edtEntriesLimited->text(), "1");
    EXPECT_EQ(form->edtEntryReservesLimited->text(), "2");
    shoot(*form, "items-3-event");

    // A delegation from the registration units and a rank-score type of the game.
    open(*form, node(*form, {}));
    form->btnGoDelegationClick();
    form->cmbDelegationEnroll->setCurrentIndex(
        form->cmbDelegationEnroll->findText(QStringLiteral("演示市第一中学")));
    yes();
    form->btnAddDelegationEnrollClick();
    ASSERT_EQ(form->listDelegations->count(), 1) << told().toStdString();
    EXPECT_EQ(form->listDelegations->Row(0)->Detail(), QStringLiteral("演示市第一中学"));
    shoot(*form, "items-4-delegation");

    form->btnGoRankScoreClick();
    form->edtScoreTypeNameNew->setText(QStringLiteral("青少年前八名计分"));
    yes();
    form->btnAddScoreTypeClick();
    ASSERT_NE(form->treeScoreTypes->topLevelItem(0), nullptr) << told().toStdString();
    QTreeWidgetItem *type = form->treeScoreTypes->topLevelItem(0)->child(0);
    ASSERT_NE(type, nullptr) << told().toStdString();
    form->treeScoreTypes->setCurrentItem(type);
    form->treeScoreTypesClick();
    form->edtScoreRank1->setText("9");
    form->edtMaxRank->setText("8");
    yes();
    form->btnSaveScoreTypeClick();
    ASSERT_NE(form->treeScoreTypes->topLevelItem(0), nullptr) << told().toStdString();
    type = form->treeScoreTypes->topLevelItem(0)->child(0);
    ASSERT_NE(type, nullptr) << told().toStdString();
    EXPECT_TRUE(type->text(0).endsWith(QStringLiteral(")-1项"))) << type->text(0).toStdString();
    ASSERT_NE(type->child(0), nullptr);
    EXPECT_EQ(type->child(0)->text(0), QStringLiteral("第1名:计9.0分;默认方式计牌"));
    EXPECT_EQ(form->cmbScoreTypeNo->count(), 2) << "the events may score by it";
    shoot(*form, "items-5-score-type");
    EXPECT_TRUE(dialogs.messages().filter(QStringLiteral("失败")).isEmpty())
        << told().toStdString();

    // A second visit finds all of it on the server.
    form.reset();
    auto again = openRules(game);
    EXPECT_EQ(node(*again, {0})->text(0), QStringLiteral("田径 2026-04-01~2026-04-20【2组】"));
    EXPECT_EQ(node(*again, {0, 0})->text(0), QStringLiteral("男子甲组 2010~2011【3项】"));
    again->btnGoDelegationClick();
    EXPECT_EQ(again->listDelegations->count(), 1);
}

TEST_F(DemoRuleItems, TheGamesAgeSegmentsShowForItsGroups) {
    auto form = openRules(QStringLiteral("演示市第十届运动会"));
    open(*form, node(*form, {0, 0}));
    form->btnGroupAgeInfoClick();
    QTreeWidgetItem *root = form->treeGroupAges->topLevelItem(0);
    ASSERT_NE(root, nullptr) << told().toStdString();
    EXPECT_EQ(root->text(0), QStringLiteral("年龄组分段设置【3组】"));
    ASSERT_EQ(root->childCount(), 3) << told().toStdString();
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("男子甲组【2段】"));
    ASSERT_EQ(root->child(0)->childCount(), 2) << told().toStdString();
    EXPECT_EQ(root->child(0)->child(0)->text(0),
              QStringLiteral("2010~2010年出生 限报2人【1代表团分段】"));
    form->treeGroupAges->setCurrentItem(root->child(0)->child(1));
    form->treeGroupAgesClick();
    EXPECT_TRUE(form->chkGroupAge_NoEntry->isChecked());
    shoot(*form, "items-6-age-segments");
}

// Run only by the test below: it reads a node that the rule tree lacks.
TEST_F(DemoRuleItems, DISABLED_ReadsANodeTheTreeLacks) {
    auto form = openRules(game);
    EXPECT_EQ(node(*form, {0, 7})->text(0), QStringLiteral("男子甲组 2010~2011"));
}

// A node the tree lacks fails the test that reads it with the node's path, and the program
// goes on: the run ends as a failed test, not as a crash.
TEST(DemoRuleItemsMissingNode, FailsTheTestWithTheNodesPathInsteadOfCrashing) {
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("GTEST_OUTPUT")); // the child writes no report over ours
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_also_run_disabled_tests"),
               QStringLiteral("--gtest_filter=DemoRuleItems.DISABLED_ReadsANodeTheTreeLacks")});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QString out = QString::fromUtf8(run.readAll());
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(run.exitCode(), 1) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("missing: the rule tree's node /0/7")))
        << out.toStdString();
    EXPECT_TRUE(
        out.contains(QStringLiteral("[  FAILED  ] DemoRuleItems.DISABLED_ReadsANodeTheTreeLacks")))
        << out.toStdString();
}

} // namespace
