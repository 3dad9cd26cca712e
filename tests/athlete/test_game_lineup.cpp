// The game line-up: its statement, rows, title and add body as tables, then the tab offscreen
// against the fake server (opening by sport, a new entry with its whole body and its refused
// twin, the delete through the record menu).
#include "AthleteFixture.h"
#include "BodyText.h"
#include "Found.h"
#include "GameLineup.h"
#include "TwoLineList.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace athleteform;
using namespace athletetest;

namespace athletetest {
QString sqlOf(const fake::Received &r);
}

TEST(GameLineupRules, StatementTitleAndSport) {
    const QString select =
        "select a.Type,a.athleteID,b.fxm as Name,a.ResultID,a.gameClass,a.gameName,a.gameDate,"
        "a.gameAddr,a.GameGroup,a.EventName,a.GameGroup+a.EventName as EventName1,a.gameResult,"
        "a.gameRank,a.RecordType,a.Ismain,a.Coaches,a.Remark,a.SchoolID,a.SportName from "
        "IRS_GameResult_Athlete a left outer join tbAthlete_info b on a.OrgID=b.OrgID and "
        "a.AthleteID=b.fGlid where a.OrgID='O1' and a.SchoolID='X''1' and a.Type=9";
    const QString order = " order by a.SportName,a.EnrollYear desc,a.ResultID desc";
    const struct {
        const char *sport, *year;
        QString sql;
    } cases[] = {
        {"游泳", "2023", select + " and a.SportName='游泳' and a.EnrollYear='2023'" + order},
        {"", "2023", select + " and a.EnrollYear='2023'" + order},
        {"射'击", "", select + " and a.SportName='射''击'" + order},
        {"", "", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(lineupSql("O1", "X'1", c.sport, c.year), c.sql) << c.sport << c.year;
    EXPECT_EQ(lineupTitle("演示体校", "游泳", "2023"), "演示体校游泳项目2023年度 大赛备战名单");
    EXPECT_EQ(lineupTitle("演示体校", "", ""), "演示体校 大赛备战名单");
    EXPECT_EQ(lineupSport("游泳", "田径"), "游泳");
    EXPECT_EQ(lineupSport("", "田径"), "田径");
}

TEST(GameLineupRules, RowAndAddBody) {
    QMap<QString, QString> r{
        {"gameName", "全运会"}, {"SportName", "游泳"},    {"gameClass", "全运会"},
        {"gameAddr", "广州"},   {"Name", "张三"},         {"EventName1", "男子100米"},
        {"gameResult", "第五"}, {"RecordType", "前三名"}, {"Remark", "主力"},
        {"athleteID", "A1"},    {"ResultID", "31"}};
    RecordRow row = lineupRow([&r](const QString &c) { return r.value(c); });
    EXPECT_EQ(row.text, "全运会\t游泳\t全运会\t广州\t【主力】");
    EXPECT_EQ(row.detail, "张三\t游泳\t男子100米\t上届:第五\t目标:前三名");
    EXPECT_EQ(row.button, "删除");
    ASSERT_EQ(row.data.size(), 17);
    EXPECT_EQ(row.data.at(2), qMakePair(QString("resultid"), QString("31")));
    r.remove("Remark");
    EXPECT_EQ(lineupRow([&r](const QString &c) { return r.value(c); }).text,
              "全运会\t游泳\t全运会\t广州");

    const LineupEntry e{" 张三|A1 ", "全运会", "全运会", "广州",  "男子100米",
                        "第五",      "前三名", " 主力 ", "王教练"};
    const JsonValue body = lineupBody("O1", "游泳", e, "P1", "X1");
    EXPECT_EQ(keysOf(body),
              QStringList({"functype", "datatype", "orgid", "athleteid", "sportname", "gamename",
                           "gameclass", "gameaddress", "eventname", "result", "place", "remark",
                           "coach", "gender", "functionpass", "schoolid"}));
    EXPECT_EQ(valueOf(body, "datatype"), "9");
    EXPECT_EQ(valueOf(body, "athleteid"), "张三|A1");
    EXPECT_EQ(valueOf(body, "remark"), "主力");
}

namespace {

const char *kLineup =
    R"([{"gameClass":"全运会","gameName":"第十五届全运会","gameDate":"","gameAddr":"广州",)"
    R"("GameGroup":"男子","EventName":"100米自由泳","EventName1":"男子100米自由泳",)"
    R"("gameResult":"第五","gameRank":"","RecordType":"前三名","ResultID":"31","SchoolID":"X1",)"
    R"("athleteID":"A1","Name":"张三","Type":"9","SportName":"游泳","Coaches":"王教练",)"
    R"("Remark":""}])";

class GameLineupTab : public AthleteFixture {
protected:
    void SetUp() override {
        AthleteFixture::SetUp();
        showRecordAthlete();
        dm->SchoolName = "演示体校";
        dm->EnrollYear = "2026";
        form->CurSport = "游泳";
        form->cmbSport->addItems({"田径", "游泳"});
        form->cmbSport->setCurrentIndex(0);
        form->cmbGameT_GameName->addItems({"第十五届全运会", "省第十届运动会"});
        form->PlanGameClasses = {"全运会", "省运会"};
        form->PlanGameAddresses = {"广州", "演示市"};
        org.on("APP_Open_Sql", [](const fake::Received &r) {
            const QString sql = sqlOf(r);
            if (sql.contains("a.Type=9"))
                return fake::Answer::rows(kLineup, 1);
            if (sql.contains("FunctionPass"))
                return fake::Answer::rows(R"([{"FunctionPass":"P2"}])", 1);
            return fake::Answer::rows("[]", 1);
        });
        org.on("APP_School_Add_Result", fake::Answer::rows("[]", 1));
    }
    QStringList lineupStatements() const {
        QStringList out;
        for (const fake::Received &r : requestsOf(org, "APP_Open_Sql"))
            if (sqlOf(r).contains("a.Type=9") || sqlOf(r).startsWith("delete"))
                out << sqlOf(r);
        return out;
    }
    void enterNewEntry() {
        form->btnAdd_GameTrainingClick(nullptr);
        form->edtGameT_AthleteDblClick(nullptr);
        form->edtResult_GameName1Enter(form->cmbGameT_GameName);
        form->cmbGameT_GameName->setCurrentIndex(1);
        form->cmbGameT_GameNameChange(nullptr);
        form->edtGameT_AthleteExit(nullptr);
        const std::pair<QLineEdit *, const char *> typed[] = {{form->edtGameT_Event, "男子50米"},
                                                              {form->edtGameT_Result, "第二"},
                                                              {form->edtGameT_Coach, "王教练"},
                                                              {form->edtGameT_Remark, "新秀"}};
        for (const auto &[edit, text] : typed)
            edit->setText(text);
        form->cmbGameT_Rank->setCurrentIndex(1);
    }
};

} // namespace

TEST_F(GameLineupTab, OpensByTheShownAthletesSportAndShowsTheFirstEntryLocked) {
    arena::test::found(form->findChild<QPushButton *>("btnGameTraining"), "btnGameTraining")
        ->click();
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tabGameTraining);
    const QStringList sql = lineupStatements();
    ASSERT_EQ(sql.size(), 1);
    EXPECT_TRUE(sql[0].contains("a.SportName='游泳' and a.EnrollYear='2026'")); // not 田径
    EXPECT_EQ(form->lbGameTraining->text(), "演示体校游泳项目2026年度 大赛备战名单");
    ASSERT_EQ(form->listGameTraining->count(), 1);
    EXPECT_EQ(form->edtGameT_Athlete->text(), "张三|A1");
    EXPECT_EQ(form->cmbGameT_Rank->currentText(), "前三名");
    EXPECT_FALSE(form->plGameTraining_Entry->isEnabled());
    EXPECT_TRUE(form->btnAdd_GameTraining->isEnabled());
    form->ClearGameLineupForm();
    form->edtGameT_AthleteDblClick(nullptr); // no new entry: the athlete is not written
    EXPECT_TRUE(form->edtGameT_Athlete->text().isEmpty());

    form->CurSport.clear();
    form->cmbSport->setCurrentIndex(-1);
    form->TabControl1->setCurrentWidget(form->tbEntry);
    form->btnGameTrainingClick(nullptr);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "请先选定项目或运动员！");
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tbEntry);
}

TEST_F(GameLineupTab, NewEntrySendsTheWholeBodyAndReloadsLocked) {
    form->btnGameTrainingClick(nullptr);
    enterNewEntry();
    EXPECT_EQ(form->edtGameT_Athlete->text(), "张三|A1");
    EXPECT_EQ(form->cmbGameT_GameClass->currentText(), "省运会");
    EXPECT_EQ(form->edtGameT_Address->text(), "演示市");
    EXPECT_TRUE(form->btnSave_GameTraining->isEnabled());
    EXPECT_FALSE(form->btnAdd_GameTraining->isEnabled());
    org.clear();
    form->btnSave_GameTrainingClick(nullptr);
    const auto saved = requestsOf(org, "APP_School_Add_Result");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(lastParams(saved[0], 1), "S1");
    const std::pair<const char *, const char *> body[] = {
        {"functype", "3"},         {"datatype", "9"},
        {"orgid", "O1"},           {"athleteid", "张三|A1"},
        {"sportname", "游泳"},     {"gamename", "省第十届运动会"},
        {"gameclass", "省运会"},   {"gameaddress", "演示市"},
        {"eventname", "男子50米"}, {"result", "第二"},
        {"place", "争金B类"},      {"remark", "新秀"},
        {"coach", "王教练"},       {"gender", ""},
        {"functionpass", "P2"},    {"schoolid", "X1"}};
    for (const auto &[key, value] : body)
        EXPECT_EQ(member(saved[0], key), value) << key;
    EXPECT_EQ(lineupStatements().size(), 1); // reloaded
    EXPECT_FALSE(form->ResultAddPending);
    EXPECT_FALSE(form->plGameTraining_Entry->isEnabled());
    EXPECT_FALSE(form->btnSave_GameTraining->isEnabled());
}

TEST_F(GameLineupTab, RefusedSaveKeepsTheEntryToSendAgain) {
    form->btnGameTrainingClick(nullptr);
    enterNewEntry();
    org.on("APP_School_Add_Result", fake::Answer::error(-4, "赛事名称无效"));
    org.clear();
    form->btnSave_GameTrainingClick(nullptr);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "\r保存成绩数据失败！\r赛事名称无效");
    EXPECT_TRUE(lineupStatements().isEmpty());
    EXPECT_TRUE(form->ResultAddPending);
    EXPECT_TRUE(form->plGameTraining_Entry->isEnabled());
    EXPECT_TRUE(form->btnSave_GameTraining->isEnabled());
    EXPECT_EQ(form->edtGameT_Event->text(), "男子50米");
}

TEST_F(GameLineupTab, DeleteThroughTheRecordMenuRemovesTheRowAndReloadsItsSport) {
    form->btnGameTrainingClick(nullptr);
    form->RecordListButtonClick(form->listGameTraining, 13);
    dialogs->nextAnswer(platform::Dialogs::Yes);
    org.clear();
    form->mDeleteListItemClick(nullptr);
    const QStringList sql = lineupStatements();
    ASSERT_EQ(sql.size(), 2);
    EXPECT_EQ(sql[0], "delete from IRS_GameResult_Athlete where OrgID='O1' and ResultID=31");
    EXPECT_TRUE(sql[1].contains("a.SportName='游泳'"));
}
