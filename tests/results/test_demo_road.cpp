// The demo's on-site road end to end, as scripts/run.sh runs it: the built devserver with the
// project's fixtures, the demo administrator, a game and a sport chosen, the schedule tree, a
// start list in the grid and the LED opening page written into the LED folder.

#include "ResultFormFixture.h"

#include "DemoSession.h"
#include "Found.h"
#include "Frame_led.h"
#include "Frame_ledpanel.h"
#include "Frame_stringgrid.h"
#include "RecordingOpener.h"
#include "ScheduleTreeView.h"
#include "Uform_result.h"
#include "platform/Dialogs.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace {

ScheduleTreeNode *child(ScheduleTreeNode *parent, const QString &start) {
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->text(0).startsWith(start))
            return parent->child(i);
    return nullptr;
}

class ResultsDemoRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.start(files.path()));
        resultstest::copyLedTemplates(start.path());
        dm = demo.dataModule();
        arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22); // the demo administrator
        dm->BaseFolder = start.path();
        form = std::make_unique<TFrmResult>(*dm);
    }
    void TearDown() override {
        form.reset();
        dm.reset();
    }
    void click(ScheduleTreeNode *item) {
        ASSERT_NE(item, nullptr);
        form->treeSchedlues->setCurrentItem(item);
        form->treeSchedluesClick();
    }
    // The demo game's athletics (or swimming) tree, as the administrator opens it.
    ScheduleTreeNode *openAthletics(int sport = 0) {
        form->OpenLiveResults();
        form->cmbEntryGame->setCurrentIndex(0);
        form->cmbEntryGameClosePopup();
        form->cmbGameSport_VRS->setCurrentIndex(sport);
        form->cmbGameSport_VRSChange();
        return form->treeSchedlues->topLevelItem(0);
    }
    ScheduleTreeNode *item(const QStringList &path) {
        ScheduleTreeNode *at = form->treeSchedlues->topLevelItem(0);
        for (const QString &start : path)
            at = child(at, start);
        return arena::test::found(at, QStringLiteral("the schedule node ") + path.join(u'/'));
    }
    // A finished edit of a grid cell, as the judge types it.
    void type(const char *title, int row, const char *text) {
        QAbstractItemModel *model = form->ResultGrid_VRS->myStringGrid->model();
        const int column = form->ResultGrid_VRS->FindColumn(QString::fromUtf8(title));
        ASSERT_TRUE(model->setData(model->index(row, column), QString::fromUtf8(text)));
    }
    QString cell(const char *title, int row) const {
        const QAbstractItemModel *model = form->ResultGrid_VRS->myStringGrid->model();
        const int column = form->ResultGrid_VRS->FindColumn(QString::fromUtf8(title));
        return model->index(row, column).data().toString();
    }

    QTemporaryDir files, start;
    arena::test::DemoSession demo;
    platform::ScriptedDialogs dialogs;
    arena::test::RecordingOpener opener;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmResult> form;
};

TEST_F(ResultsDemoRoad, TheAdministratorWalksFromTheGameToTheLedPage) {
    form->OpenLiveResults();
    ASSERT_EQ(form->cmbEntryGame->count(), 2) << dialogs.messages().join(u'|').toStdString();
    form->cmbEntryGame->setCurrentIndex(0);
    form->cmbEntryGameClosePopup();
    EXPECT_EQ(form->lbFormTitle->text(), "演示市第十届运动会-赛事编排及现场成绩处理");
    ASSERT_EQ(form->cmbGameSport_VRS->count(), 2);
    EXPECT_EQ(form->cmbGameSport_VRS->itemText(0), "田径");
    form->cmbGameSport_VRS->setCurrentIndex(0);
    form->cmbGameSport_VRSChange();

    ScheduleTreeNode *root = form->treeSchedlues->topLevelItem(0);
    ASSERT_NE(root, nullptr) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(root->text(0), "演示市第十届运动会-田径【共7项】");
    EXPECT_EQ(root->childCount(), 3);
    EXPECT_FALSE(form->imgQRCode->pixmap().isNull());

    ScheduleTreeNode *sprint = child(child(root, "第一单元"), "09:00 男子甲组100米");
    click(child(sprint, "秩序编排"));
    EXPECT_EQ(form->ResultGrid_VRS->GetRowCount(), 8);
    EXPECT_EQ(form->ResultGrid_VRS->lbGridTitle->text(), "男子甲组100米-预赛-小项秩序单，共8行");

    click(child(child(sprint, "轮次汇总成绩"), "第1组"));
    EXPECT_EQ(form->ResultGrid_VRS->GetRowCount(), 4);
    ASSERT_FALSE(form->plLED->isHidden());
    const QString page = form->plLED->myLED->GetTextFileName();
    EXPECT_EQ(page, start.filePath("templet/showtxt.txt"));
    form->plLED->btnLED_MatchInfo->click();
    EXPECT_TRUE(QFile::exists(page));
    EXPECT_GT(QFileInfo(page).size(), 0);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();

    // A new schedule item appears in the rebuilt tree, and goes again.
    form->btnAddSchedule_VRSClick();
    form->edtScheduleGender_VRS->setEditText("女子");
    form->edtScheduleGroup_VRS->setEditText("乙组");
    form->edtScheduleEvent_VRS->setEditText("铅球");
    form->edtScheduleRound_VRS->setEditText("决赛");
    form->edtScheduleTime_VRS->setText("16:00");
    form->edtScheduleMatch_VRS->setText("第四单元");
    form->btnSaveSchedule_VRSClick();
    root = form->treeSchedlues->topLevelItem(0);
    ASSERT_NE(root, nullptr) << dialogs.messages().join(u'|').toStdString();
    EXPECT_EQ(root->text(0), "演示市第十届运动会-田径【共8项】");
    ScheduleTreeNode *added = child(child(root, "第四单元"), "16:00 女子乙组铅球");
    click(added);
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->btnDeleteSchdule_VRSClick();
    EXPECT_EQ(arena::test::found(form->treeSchedlues->topLevelItem(0), "the schedule tree's root")
                  ->text(0),
              "演示市第十届运动会-田径【共7项】");
}

TEST_F(ResultsDemoRoad, TheAdministratorEntersAHeatConfirmsTheRoundAndPublishesIt) {
    ASSERT_NE(openAthletics(1), nullptr); // swimming, on the game's last day: today
    const QStringList sprint{"第一单元", "09:00 男子甲组50米自由泳"};
    click(item(sprint + QStringList{"轮次汇总成绩", "第2组"}));
    ASSERT_EQ(form->ResultGrid_VRS->GetRowCount(), 3);
    EXPECT_EQ(cell("成绩", 0), "");
    type("成绩", 0, "25.91");
    type("反应时", 0, "0.641");
    type("成绩", 1, "26.05");
    ASSERT_FALSE(form->plBtnHeatResult->isHidden());
    form->btnSaveResultHeat->click();
    EXPECT_TRUE(form->plBtnHeatResult->isHidden());
    EXPECT_EQ(cell("成绩", 0), "25.91") << "the reloaded heat shows what was saved";
    EXPECT_EQ(cell("反应时", 0), "0.641");
    EXPECT_EQ(cell("成绩", 1), "26.05");
    EXPECT_EQ(form->ResultGrid_VRS->lbGridTitle->text(),
              "男子甲组50米自由泳-预赛-小项小组成绩-第2组，共3行");

    ScheduleTreeNode *round = item(sprint + QStringList{"轮次汇总成绩"});
    click(round);
    ASSERT_TRUE(form->mConfirmResultRound->isVisible());
    ASSERT_TRUE(form->mPublishResult->isVisible());
    form->mConfirmResultRound->trigger();
    EXPECT_EQ(round->text(0), "轮次汇总成绩（已确认）");
    form->mPublishResult->trigger();
    EXPECT_EQ(round->text(0), "轮次汇总成绩（已确认）【已发布：成绩信息】");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();

    // The rebuilt tree shows the confirmed, published round as the service keeps it.
    form->Panel13DblClick();
    EXPECT_EQ(item(sprint + QStringList{"轮次汇总成绩"})->text(0),
              "轮次汇总成绩（已确认）【已发布：成绩信息】");
}

// The freestyle's second heat: a typed 2x.2 is refused and kept, the service never gets it; the
// legend's DNS is saved, and the heat is then published.
TEST_F(ResultsDemoRoad, ABadMarkIsRefusedWhereTheLegendsCodeIsSavedAndPublished) {
    ASSERT_NE(openAthletics(1), nullptr);
    const QStringList heat{"第一单元", "09:00 男子甲组50米自由泳", "轮次汇总成绩", "第2组"};
    click(item(heat));
    ASSERT_GT(form->ResultGrid_VRS->GetRowCount(), 0);
    ASSERT_EQ(cell("成绩", 0), "");
    type("成绩", 0, "2x.2");
    form->btnSaveResultHeat->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].startsWith("第1行（"));
    EXPECT_TRUE(dialogs.messages()[0].contains("“成绩”的“2x.2”不是有效成绩"));
    EXPECT_EQ(cell("成绩", 0), "2x.2");
    EXPECT_FALSE(form->plBtnHeatResult->isHidden());
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->plResultFuntionDblClick(); // dropped: the heat is read again
    EXPECT_EQ(cell("成绩", 0), "") << "the service has no mark for the athlete";

    type("成绩", 0, "DNS");
    form->btnSaveResultHeat->click();
    EXPECT_EQ(cell("成绩", 0), "DNS") << "the reloaded heat shows what was saved";
    form->mPublishResultHeat->trigger();
    EXPECT_TRUE(item(heat)->text(0).contains("已发布")) << item(heat)->text(0).toStdString();
    EXPECT_EQ(dialogs.messages().size(), 2) << dialogs.messages().join(u'|').toStdString();
}

// The demo's results and places are whole and sound as the public would get them: every round's
// results and every event's places of both sports are published.
TEST_F(ResultsDemoRoad, EveryRoundsResultsAndEveryEventsPlacesArePublished) {
    int published = 0;
    for (const int sport : {0, 1}) {
        ScheduleTreeNode *root = openAthletics(sport);
        ASSERT_NE(root, nullptr);
        std::vector<ScheduleTreeNode *> documents;
        for (int m = 0; m < root->childCount(); ++m)
            for (int i = 0; i < root->child(m)->childCount(); ++i)
                for (int d = 0; d < root->child(m)->child(i)->childCount(); ++d)
                    documents.push_back(root->child(m)->child(i)->child(d));
        for (ScheduleTreeNode *document : documents) {
            const bool results = document->text(0).startsWith(QStringLiteral("轮次汇总成绩"));
            if (!results && !document->text(0).startsWith(QStringLiteral("小项名次")))
                continue;
            SCOPED_TRACE(document->parent()->text(0).toStdString());
            click(document);
            if (results)
                form->mPublishResultClick();
            else
                form->mPublishEventRankClick();
            EXPECT_TRUE(document->text(0).contains(QStringLiteral("已发布")))
                << document->text(0).toStdString();
            ++published;
        }
    }
    EXPECT_GE(published, 10);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
}

// Every live save of the demo: what the judge saved is what the reload shows.
TEST_F(ResultsDemoRoad, EverySaveKindKeepsWhatWasSaved) {
    ASSERT_NE(openAthletics(), nullptr);
    const struct {
        QStringList path;
        const char *column;
        int row;
        const char *text;
        QPushButton *TFrmResult::*save;
    } cases[] = {
        {{"第一单元", "09:00", "编排及录取计划"},
         "按成绩录取数",
         0,
         "4",
         &TFrmResult::btnSavePlanList},
        {{"第一单元", "09:00", "秩序编排"}, "道次", 0, "2", &TFrmResult::btnSaveStartList},
        {{"第一单元", "09:00", "检录结果", "第1组"},
         "检录结果",
         0,
         "缺席",
         &TFrmResult::btnSaveCheckList},
        {{"第二单元", "15:30", "轮次汇总成绩", "第1组"},
         "成绩",
         0,
         "16.05",
         &TFrmResult::btnSaveLapResult},
        // 徐静 failed twice at the height; 周敏 above her cleared it and jumps no more at it.
        {{"第一单元", "09:30", "轮次汇总成绩", "第1组"},
         "第三次",
         2,
         "O",
         &TFrmResult::btnSaveResultHeight},
        {{"第一单元", "10:00", "轮次汇总成绩", "第1组"},
         "第1轮",
         0,
         "6.48",
         &TFrmResult::btnSaveResultDistance},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.join(u'/').toStdString());
        click(item(c.path));
        type(c.column, c.row, c.text);
        (form.get()->*c.save)->click();
        EXPECT_FALSE(form->ResultGrid_VRS->IsModified());
        EXPECT_EQ(cell(c.column, c.row), QString::fromUtf8(c.text));
    }
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
}

// A new user's trial of the 800 m laps: a lap saved without a place comes back as no place,
// and its row saves again.
TEST_F(ResultsDemoRoad, ALapSavedWithoutAPlaceKeepsNoPlaceAndSavesAgain) {
    ASSERT_NE(openAthletics(), nullptr);
    click(item({"第二单元", "15:30", "轮次汇总成绩", "第1组"}));
    ASSERT_EQ(cell("名次", 1), "");
    type("成绩", 1, "16.07");
    form->btnSaveLapResult->click();
    EXPECT_EQ(cell("成绩", 1), "16.07");
    EXPECT_EQ(cell("名次", 1), "") << "no place stays no place";
    type("成绩", 1, "16.10");
    type("成绩", 0, "15.92");
    form->btnSaveLapResult->click();
    EXPECT_FALSE(form->ResultGrid_VRS->IsModified());
    EXPECT_EQ(cell("成绩", 1), "16.10");
    EXPECT_EQ(cell("名次", 0), "");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
}

// A new user's trial of the high jump: a bar height below the current one is refused, and 陈静,
// out at 1.6 with XXX, takes no trial at the next height; nothing follows a pass.
TEST_F(ResultsDemoRoad, TheHighJumpFollowsItsRules) {
    ASSERT_NE(openAthletics(), nullptr);
    click(item({"第一单元", "09:30", "轮次汇总成绩", "第1组"}));
    ASSERT_EQ(form->NodeTrialNo, 3);
    form->edtNewHeight->setText("1.5");
    form->btnHeightNew->click();
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0],
              "“新高度”的“1.5”不是有效高度\r\r新高度须高于本组当前高度1.6\r"
              "横杆只在第一名的决名次赛中降低：并列第一名的运动员在当前高度全"
              "部失败，其他运动员均已淘汰（本组没有并列第一名）");
    EXPECT_EQ(form->NodeTrialNo, 3) << "no height was opened";
    form->edtNewHeight->setText("1.65");
    form->btnHeightNew->click();
    ASSERT_EQ(form->NodeTrialNo, 4);
    ASSERT_EQ(cell("姓名", 2), "陈静");
    // Out after XXX at 1.60: the new bar says so before any trial is typed.
    EXPECT_EQ(cell("允许", 2), "0");
    EXPECT_EQ(cell("备注", 2), "已淘汰");
    EXPECT_EQ(cell("允许", 0), "3") << "周敏 jumps on";
    type("第一次", 2, "O");
    form->btnSaveResultHeight->click();
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(dialogs.messages()[1].startsWith("第3行（陈静）“第一次”的“O”不是有效成绩\r\r"))
        << dialogs.messages()[1].toStdString();
    dialogs.nextAnswer(platform::Dialogs::Yes);
    form->plResultFuntionDblClick();
    type("第一次", 0, "-");
    type("第二次", 0, "O");
    const qsizetype asked = dialogs.messages().size(); // the discard's question too
    form->btnSaveResultHeight->click();
    ASSERT_EQ(dialogs.messages().size(), asked + 1);
    EXPECT_TRUE(dialogs.messages().last().startsWith("第1行（周敏）“第二次”的“O”不是有效成绩\r\r"));
    type("第二次", 0, "");
    form->btnSaveResultHeight->click();
    EXPECT_EQ(cell("第一次", 0), "-") << "saved and read back";
    EXPECT_EQ(dialogs.messages().size(), asked + 1) << dialogs.messages().last().toStdString();
}

// At a new bar the judge saves trial after trial and types the next at once: each save leaves
// the grid on the next athlete who still has a trial at the bar, never on 陈静 (out after XXX
// at 1.60), nor on one who cleared the bar or passed it.
TEST_F(ResultsDemoRoad, AfterAHeightSaveTheJudgeGoesOnWithTheNextAthleteAtTheBar) {
    ASSERT_NE(openAthletics(), nullptr);
    click(item({"第一单元", "09:30", "轮次汇总成绩", "第1组"}));
    form->edtNewHeight->setText("1.65");
    form->btnHeightNew->click();
    ASSERT_EQ(form->NodeTrialNo, 4);
    ASSERT_EQ(cell("姓名", 2), "陈静");
    // 周敏, 吴婷, 陈静, 刘雨欣, 钱丽 in the grid's order.
    const struct {
        const char *name;
        std::vector<std::tuple<const char *, int, const char *>> typed;
        int row;
        const char *trial;
    } saves[] = {
        {"past the athlete out", {{"第一次", 0, "O"}, {"第一次", 1, "X"}}, 3, "第一次"},
        {"past a clear and a pass", {{"第一次", 3, "X"}, {"第一次", 4, "-"}}, 1, "第二次"},
        {"the next failure", {{"第二次", 1, "X"}}, 3, "第二次"},
        {"the third trials", {{"第二次", 3, "O"}}, 1, "第三次"},
    };
    QTableView *grid = form->ResultGrid_VRS->myStringGrid;
    for (const auto &save : saves) {
        SCOPED_TRACE(save.name);
        for (const auto &[trial, row, mark] : save.typed)
            type(trial, row, mark);
        form->btnSaveResultHeight->click();
        ASSERT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
        ASSERT_EQ(cell(std::get<0>(save.typed[0]), std::get<1>(save.typed[0])),
                  std::get<2>(save.typed[0]))
            << "saved and read back";
        const QModelIndex current = grid->currentIndex();
        EXPECT_EQ(current.row(), save.row);
        EXPECT_EQ(current.column(), form->ResultGrid_VRS->FindColumn(save.trial));
    }
}

// The steps and the wind of the demo: a new bar height, the laps up to the last, the wind.
TEST_F(ResultsDemoRoad, HeightsLapsAndWindFollowTheService) {
    ASSERT_NE(openAthletics(), nullptr);
    click(item({"第一单元", "09:30", "轮次汇总成绩", "第1组"}));
    EXPECT_EQ(form->NodeTrialNo, 3);
    form->edtNewHeight->setText("1,65");
    form->btnHeightNew->click();
    EXPECT_EQ(form->NodeTrialNo, 4);
    EXPECT_EQ(cell("高度", 0), "1.65");
    EXPECT_EQ(cell("第一次", 0), "");
    form->btnLastHeightNo->click();
    EXPECT_EQ(cell("高度", 0), "1.6");
    EXPECT_EQ(cell("第一次", 0), "O");

    click(item({"第二单元", "15:30", "轮次汇总成绩", "第1组"}));
    for (int step = 1; step <= 16; ++step)
        form->btnNextLapNo->click();
    EXPECT_EQ(form->NodeLapNo, 800);
    EXPECT_EQ(cell("成绩", 0), "2:15.32");
    form->btnNextLapNo->click(); // past the finish the laps start again
    EXPECT_EQ(form->NodeLapNo, 0);

    click(item({"第一单元", "09:00", "轮次汇总成绩", "第1组"}));
    ASSERT_FALSE(form->plResultWind->isHidden());
    EXPECT_EQ(form->edtResultWind->text(), "+0.8");
    form->edtResultWind->setText("-0.4");
    form->edtResultWind->setModified(true);
    Q_EMIT form->edtResultWind->editingFinished();
    EXPECT_FALSE(form->btnSaveResultWind->isEnabled());
    click(item({"第一单元", "09:00", "轮次汇总成绩", "第1组"}));
    EXPECT_EQ(form->edtResultWind->text(), "-0.4");
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(u'|').toStdString();
}

} // namespace
