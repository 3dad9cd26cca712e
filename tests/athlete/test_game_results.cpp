// Game results: the statements of both storage modes, the rows, the add body and the
// game-class keywords as plain values; then the tab offscreen against the fake server.
#include "AthleteFixture.h"
#include "GameResults.h"
#include "TwoLineList.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QMap>

using namespace athleteform;
using namespace athletetest;

namespace {

// The reader captures the map by value, so it stays usable after the caller changes its row and
// goes on showing the values of the moment it was made. A column the map does not hold reads as an
// empty string, so a row may leave columns out.
RowColumn columns(const QMap<QString, QString> &row) {
    return [row](const QString &c) { return row.value(c); };
}

// Ends in a blank so that a where clause can be appended directly. The union repeats this text for
// both halves, which keeps their column lists equal in number and order, as SQL demands.
const QString kPlatformSelect =
    "select a.Type,a.athleteID,b.fxm as Name,a.ResultID,a.gameClass,a.gameName,a.gameDate,"
    "a.gameAddr,a.GameGroup,a.EventName,a.GameGroup+a.EventName as EventName1,a.gameResult,"
    "a.gameRank,a.RecordType,a.Ismain,a.Remark,a.SchoolID,a.SportName from IRS_GameResult_Athlete "
    "a left outer join tbAthlete_info b on a.OrgID=b.OrgID and a.AthleteID=b.fGlid ";

} // namespace

namespace athletetest {
// The statement of a remote-SQL request; writes travel in Base64.
QString sqlOf(const fake::Received &r) {
    // The sqltype member tells the two encodings apart: "1" means sqlstr is Base64 of UTF-8 text,
    // any other value means it is the statement itself. Decoding here lets the tests compare plain
    // SQL for reads and writes alike.
    const QString raw = member(r, "sqlstr");
    return member(r, "sqltype") == "1" ? QString::fromUtf8(QByteArray::fromBase64(raw.toUtf8()))
                                       : raw;
}
} // namespace athletetest

TEST(GameResultStatements, BothStorageModesWithTheSamePersonsOtherResults) {
    // The initialisers follow the field order of the struct; the fifth is the game condition and
    // the last is schoolOnly. The apostrophe in A'1 is there to show that quotes are doubled
    // inside the literals.
    GameResultQuery q{"O1", "X1", "A'1", "110101200501011234", {}, true};
    // The first half takes the athlete's own results, the second the type 2 results under the same
    // identity number. The AthleteID<> condition keeps his own rows out of the second half, and
    // the single order by at the end sorts the whole union.
    EXPECT_EQ(
        gameResultsSql(q),
        kPlatformSelect +
            "where a.OrgID='O1' and a.SchoolID='X1' and a.Type in (0,1) and a.AthleteID='A''1' "
            "union " +
            kPlatformSelect +
            "where a.OrgID='O1' and a.IDCardNo='110101200501011234' and a.AthleteID<>'A''1' "
            "and a.Type=2 order by ResultID desc");
    // With schoolOnly off the list comes from school..Result_Game, where a constant 0 stands in
    // for Type, id is renamed ResultID and the sport name is the team name, so the row builder
    // finds the same column names in both modes.
    q.schoolOnly = false;
    q.idCardNo.clear(); // no identity number: no union
    EXPECT_EQ(
        gameResultsSql(q),
        "select 0 as Type,a.athleteID,b.fxm as Name,a.id as ResultID,a.gameClass,a.gameName,"
        "a.gameDate,a.gameAddr,a.GameGroup,a.EventName,a.GameGroup+a.EventName as EventName1,"
        "a.gameResult,a.gameRank,a.RecordType,a.Ismain,a.Remark,a.SchoolID,c.TeamName as "
        "SportName from school..Result_Game a left outer join tbAthlete_info b on "
        "a.SchoolID=b.SchoolID and a.AthleteID=b.fGlid left outer join school..Info_Team c on "
        "a.SchoolID=c.SchoolID and a.TeamID=c.TeamID where a.SchoolID='X1' and "
        "a.AthleteID='A''1' order by gameDate desc,ResultID desc");
    // With the identity number back, the union returns. In this mode its second half takes types 1
    // and 2, against type 2 alone above, and the sorting is by date before ResultID.
    q.idCardNo = "ID9";
    EXPECT_TRUE(
        gameResultsSql(q).contains("a.IDCardNo='ID9' and a.AthleteID<>'A''1' and a.Type in (1,2) "
                                   "order by gameDate desc,ResultID desc"));
    // A game of the coach tree: its condition, and no union without an athlete.
    GameResultQuery game{"O1", "X1", {}, "ID9", "GameName='省运会'", true};
    // The condition takes the place of the athlete's id. The identity number ID9 is set too, yet
    // adds no second half, because that half would need an athlete to exclude.
    EXPECT_TRUE(gameResultsSql(game).endsWith(
        "a.Type in (0,1) and GameName='省运会' order by ResultID desc"));
    // With neither an athlete nor a condition the statement is empty, so a caller must be ready to
    // get nothing to run.
    EXPECT_TRUE(gameResultsSql(GameResultQuery{"O1", "X1", {}, "ID9", {}, true}).isEmpty());

    // The last argument decides whether the athlete's own registration is left out: true adds
    // AthleteID<>'A1', false drops that condition, as the check after this one shows.
    EXPECT_EQ(
        linkableResultsSql("O1", "ID'9", "A1", true),
        "select Type,athleteID,ResultID,gameClass,gameName,gameDate,gameAddr,GameGroup+EventName "
        "as EventName,gameResult,gameRank,RecordType,Ismain,SchoolID,SportName from "
        "IRS_GameResult_Athlete where OrgID='O1' and IDCardNo='ID''9' and Type in (1,2) and "
        "AthleteID<>'A1' order by ResultID desc");
    EXPECT_FALSE(linkableResultsSql("O1", "ID9", "A1", false).contains("AthleteID<>"));
    EXPECT_EQ(*resultCoachesSql("O1", "X1", "15", true),
              "select b.StaffID,b.Name from IRS_GameResult_Athlete_Coach a left outer join "
              "Info_Staff b on a.StaffID=b.StaffID and a.OrgID=b.OrgID and b.StaffType=23 where "
              "a.OrgID='O1' and a.ResultID=15");
    // In the school tables the organisation moves into the join and the school into the where
    // clause. A coach without a matching staff row therefore still yields a row, with empty staff
    // columns, since the join is a left outer one.
    EXPECT_EQ(
        *resultCoachesSql("O1", "X'1", "15", false),
        "select b.StaffID,b.Name from school..Result_Game_Master a left outer join Info_Staff "
        "b on a.masterID=b.StaffID and b.OrgID='O1' and b.StaffType=23 where "
        "a.SchoolID='X''1' and a.ID=15");
    // The result id stands unquoted in the statement, so an id such as "15;drop" yields no value
    // instead of a statement. Test the return before dereferencing it; the checks above may skip
    // that only because 15 is a number.
    EXPECT_FALSE(resultCoachesSql("O1", "X1", "15;drop", true));
}

TEST(GameResultRows, TextsButtonsAndValuesByType) {
    // QMap keys are case sensitive, so they must be spelled exactly as the row builders ask for
    // them, with the mixed case of the select's column names.
    QMap<QString, QString> row{{"Type", "0"},
                               {"athleteID", "A1"},
                               {"Name", "张三"},
                               {"ResultID", "15"},
                               {"gameClass", "省运会"},
                               {"gameName", "省第十届运动会"},
                               {"gameDate", "2024-05-03"},
                               {"gameAddr", "省体育中心"},
                               {"GameGroup", "男子甲组"},
                               {"EventName", "100米"},
                               {"EventName1", "男子甲组100米"},
                               {"gameResult", "11.02"},
                               {"gameRank", "2"},
                               {"RecordType", ""},
                               {"SchoolID", "X1"},
                               {"SportName", "田径"},
                               {"Remark", ""}};
    // Tabs part the columns of both lines. RecordType is empty here, yet its tab stays at the end
    // of the detail, so the column positions do not shift; gameRank 2 becomes 第2名.
    RecordRow r = gameResultRow(columns(row));
    EXPECT_EQ(r.text, "省第十届运动会\t省运会\t2024-05-03\t省体育中心");
    EXPECT_EQ(r.detail, "张三\t田径\t男子甲组100米\t11.02\t第2名\t");
    EXPECT_EQ(r.button, "删除");
    // The row also carries its raw values under lower-case keys, in a fixed order with resultid
    // third. The tab looks values up by these keys, so a changed key breaks those lookups as well
    // as this check.
    ASSERT_EQ(r.data.size(), 16);
    EXPECT_EQ(r.data.at(2), qMakePair(QString("resultid"), QString("15")));
    // A remark adds a further column in 【】 to the first line, and an empty one adds nothing, not
    // even a tab. The type alone picks the button: 0 gives 删除, 1 gives 外部成绩 and 2 gives 解除.
    row["Remark"] = "补录";
    row["Type"] = "1";
    r = gameResultRow(columns(row));
    EXPECT_TRUE(r.text.endsWith("省体育中心\t【补录】"));
    EXPECT_EQ(r.button, "外部成绩");
    row["Type"] = "2";
    EXPECT_EQ(gameResultRow(columns(row)).button, "解除");

    row["EventName"] = "男子甲组100米"; // the linkable statement joins them already
    row["Type"] = "1";
    // The linkable row leaves out the person, the address and the remark, although the map still
    // holds all three, and offers 关联 for type 1 where the ordinary list shows 外部成绩.
    r = linkableResultRow(columns(row));
    EXPECT_EQ(r.text, "省第十届运动会\t省运会\t2024-05-03");
    EXPECT_EQ(r.detail, "田径\t男子甲组100米\t11.02\t第2名\t");
    EXPECT_EQ(r.button, "关联");
    row["Type"] = "2";
    EXPECT_EQ(linkableResultRow(columns(row)).button, "解除");

    // A result saved without a place shows no place at all.
    for (const char *rank : {"", " "}) {
        // An empty rank and a single blank must both leave the column empty rather than show 第名
        // without a number. The tabs around it remain, so the record type keeps its place.
        row["gameRank"] = rank;
        EXPECT_EQ(gameResultRow(columns(row)).detail, "张三\t田径\t男子甲组100米\t11.02\t\t")
            << rank;
        EXPECT_EQ(linkableResultRow(columns(row)).detail, "田径\t男子甲组100米\t11.02\t\t");
    }
}

TEST(GameResultRows, GameClassKeywordsFirstMatchWins) {
    // The class is a text of its own, not a piece cut from the name: 国际乒联分站赛 gives 国际分站赛, though
    // 乒联 stands between the two words. A name that matches nothing, such as 区运会, gives an empty
    // class.
    const std::pair<const char *, const char *> cases[] = {
        {"第十四届全国运动会", "全运会"},
        {"世界青年锦标赛", "世界青年锦标赛"},
        {"亚洲杯", "亚洲杯"},
        {"青年奥运会", "奥运会"},
        {"国际乒联分站赛", "国际分站赛"},
        {"市中学生田径赛", "市级比赛"},
        {"区运会", ""},
        {"全国射击冠军赛", "全国冠军赛"},
        {"第二届全国青年运动会", ""},
        {"省青少年锦标赛", "省级锦标赛"},
    };
    for (const auto &[name, cls] : cases)
        EXPECT_EQ(gameClassFor(QString::fromUtf8(name)), QString::fromUtf8(cls)) << name;
    // Pins the size of the keyword table. Adding or removing an entry needs a new number here, and
    // its position matters as well, since the first match decides.
    EXPECT_EQ(gameClassKeywords().size(), 18);
}

TEST(GameResultRows, CoachTextSkipsTitleAndBlankLines) {
    EXPECT_EQ(*coachText({"【相关的教练】", "王教练", "", "李教练"}), "王教练;李教练");
    // A memo with the title alone gives an empty text, which is still a value and differs from the
    // refusal two checks below.
    EXPECT_EQ(*coachText({"【相关的教练】"}), "");
    EXPECT_EQ(*coachText({"  ", "王教练"}), "王教练");
    // The semicolon joins the names, so a name that contains one could not be told from two
    // coaches; the whole text is refused by returning no value.
    EXPECT_FALSE(coachText({"王;李"}));
    EXPECT_EQ(*coachText({"王/李"}), "王/李"); // one path value
}

TEST(GameResultRows, AddBodyInKeyOrderWithoutSportWhenNone) {
    // The values are matched to the fields by position, so reordering the struct's fields would
    // shift them without a compile error, all being strings.
    const GameResultEntry e{"张三|A1",  "省运会", "省运会", "省城", "2024-05-03",
                            "男子甲组", "100米",  "11.02",  "2",    "破省纪录",
                            "补录",     "",       "",       ""};
    GameResultSession s{"O1", "P1", "X1", {}, true};
    const JsonValue body = addResultBody(e, s);
    // Compares the JSON as text, because the order of the keys is part of what is checked. With no
    // sport in the session the sportname key is missing altogether, while an empty coach or gender
    // is still sent as "".
    EXPECT_EQ(body.toJsonText(),
              R"({"functype":"3","datatype":"1","orgid":"O1","athleteid":"张三|A1",)"
              R"("gamename":"省运会","gameclass":"省运会","gameaddress":"省城",)"
              R"("gamedate":"2024-05-03","groupname":"男子甲组","eventname":"100米",)"
              R"("result":"11.02","place":"2","recordtype":"破省纪录","remark":"补录",)"
              R"("coach":"","gender":"","functionpass":"P1","schoolid":"X1"})");
    // A sport name puts sportname between athleteid and gamename, and switching schoolOnly off
    // turns datatype from "1" to "0".
    s.sportName = "田径";
    s.schoolOnly = false;
    const QString withSport = addResultBody(e, s).toJsonText();
    EXPECT_TRUE(withSport.contains(R"("datatype":"0")"));
    EXPECT_TRUE(withSport.contains(R"("athleteid":"张三|A1","sportname":"田径","gamename")"));
}

// ---- The tab offscreen.

namespace {

// The first row is the athlete's own result (type 0, A1, school X1), the second a linked one
// registered as B7 at X2. The text must begin with its bracket at the very first character,
// because the saving test strips one character to append these rows to its own.
const char *kResults = R"([
 {"Type":"0","athleteID":"A1","Name":"张三","ResultID":"15","gameClass":"省运会",
  "gameName":"省第十届运动会","gameDate":"2024-05-03","gameAddr":"省体育中心","GameGroup":"男子甲组",
  "EventName":"100米","EventName1":"男子甲组100米","gameResult":"11.02","gameRank":"2",
  "RecordType":"","SchoolID":"X1","SportName":"田径","Remark":""},
 {"Type":"2","athleteID":"B7","Name":"张三","ResultID":"9","gameClass":"全国比赛",
  "gameName":"全国青少年锦标赛","gameDate":"2023-08-01","gameAddr":"北京","GameGroup":"男子",
  "EventName":"200米","EventName1":"男子200米","gameResult":"22.5","gameRank":"5",
  "RecordType":"","SchoolID":"X2","SportName":"田径","Remark":""}])";

// Opens no tab by itself: it prepares a chosen athlete and server answers, and each test then
// triggers the handlers directly. A test that needs other rows replaces the APP_Open_Sql answer.
class GameResultTabTest : public AthleteFixture {
protected:
    void SetUp() override {
        // The base set-up must run first, since the lines below already use what the fixture
        // provides.
        AthleteFixture::SetUp();
        dm->SchoolOnlyMode = true;
        showRecordAthlete();
        org.on("APP_Open_Sql", [](const fake::Received &r) {
            const QString sql = sqlOf(r);
            // The coach table must be tested first: its name begins with that of the result table,
            // so the next condition would match the coach statement too and answer it with
            // results.
            if (sql.contains("IRS_GameResult_Athlete_Coach"))
                return fake::Answer::rows(R"([{"StaffID":"S5","Name":"王教练"}])", 1);
            if (sql.contains("from IRS_GameResult_Athlete"))
                return fake::Answer::rows(kResults, 1);
            return fake::Answer::rows("[]", 1);
        });
    }
    // Gives the statements in plain text in the order they arrived. Tests call org.clear() just
    // before the action they examine, so that earlier requests do not shift the indexes.
    QStringList sqlSent() const {
        QStringList out;
        for (const fake::Received &r : requestsOf(org, "APP_Open_Sql"))
            out << sqlOf(r);
        return out;
    }
};

} // namespace

TEST_F(GameResultTabTest, OpeningListsTheResultsAndShowsTheFirstWithItsCoaches) {
    form->mInfo_ResultGameClick(nullptr);
    EXPECT_EQ(form->TabControl1->currentWidget(), form->tabGameResult);
    ASSERT_EQ(form->ListResult->count(), 2);
    EXPECT_EQ(form->ListResult->Row(1)->ButtonText(), "解除");
    EXPECT_EQ(form->lbGameResult->text(), "张三 已登记的参赛成绩列表");
    EXPECT_EQ(form->edtResult_AthleteName->text(), "张三|A1");
    EXPECT_EQ(form->edtResult_GameName->currentText(), "省第十届运动会");
    EXPECT_TRUE(form->plGameResultInfo->isEnabled());
    // The memo's first line is the title that coachText leaves out again on saving. Filling the
    // memo from the server does not count as an edit, so the save button stays off.
    EXPECT_EQ(form->edtResultCoach->toPlainText(), "【相关的教练】\n王教练");
    EXPECT_FALSE(form->btnSaveCoach->isEnabled());
    const QStringList sql = sqlSent();
    // Two requests in all: the list, then the coaches of the row shown first, whose ResultID is
    // 15.
    ASSERT_EQ(sql.size(), 2);
    EXPECT_TRUE(sql[1].contains("a.ResultID=15"));
    // A linked result of another registration is not loaded into the panel.
    form->ListResultItemClick(form->ListResult, form->ListResult->Row(1));
    EXPECT_FALSE(form->plGameResultInfo->isEnabled());
    EXPECT_TRUE(form->edtResult_AthleteName->text().isEmpty());
}

TEST_F(GameResultTabTest, SavingANewResultSendsTheWholeBodyAndReloads) {
    form->mInfo_ResultGameClick(nullptr);
    org.on("APP_School_Add_Result", fake::Answer::rows("[]", 1));
    // After the save the list holds a later result first, the new one and an earlier one alike.
    org.on("APP_Open_Sql", [](const fake::Received &r) {
        const QString sql = sqlOf(r);
        if (sql.contains("IRS_GameResult_Athlete_Coach"))
            return fake::Answer::rows("[]", 1);
        if (!sql.contains("from IRS_GameResult_Athlete"))
            return fake::Answer::rows("[]", 1);
        std::string saved = R"({"Type":"0","athleteID":"A1","Name":"张三","ResultID":"21",
            "gameClass":"市运会","gameName":"市第五届运动会","gameDate":"2024-06-01",
            "gameAddr":"市体育场","GameGroup":"男子乙组","EventName":"跳远","gameResult":"6.12",
            "gameRank":"1","RecordType":"破市纪录","SchoolID":"X1","SportName":"田径",
            "Remark":"雨天"})";
        // The twin differs from the saved row in its id alone, 17 for 21. The 4 is the length of
        // the id with both its quotes.
        std::string twin = saved;
        twin.replace(twin.find("\"21\""), 4, "\"17\"");
        // Dropping the leading bracket of kResults lets its two rows and closing bracket finish
        // this array, giving five rows with the ids 30, 21, 17, 15 and 9, in the descending order
        // the statement asks for.
        return fake::Answer::rows(R"([{"Type":"0","athleteID":"A1","Name":"张三","ResultID":"30",
            "gameClass":"省运会","gameName":"省第十一届运动会","gameDate":"2025-04-01",
            "gameResult":"6.30","gameRank":"1","SchoolID":"X1"},)" +
                                      saved + "," + twin + "," + std::string(kResults).substr(1),
                                  1);
    });
    form->btnAdd_GameResultClick(form->btnAdd_GameResult);
    EXPECT_TRUE(form->ResultAddPending);
    form->edtResult_AthleteNameDblClick(form->edtResult_AthleteName);
    // The blanks around the name are deliberate: the body expected below has the name without
    // them.
    form->edtResult_GameName->setEditText(" 市第五届运动会 ");
    form->cmbResult_GameClass->setEditText("市运会");
    form->edtResult_GameAddr->setText("市体育场");
    form->edtResult_GameDate->setText("2024-06-01");
    form->edtResult_GameGroup->setText("男子乙组");
    form->edtResult_GameEvent->setText("跳远");
    form->edtResult_GameResult->setText("6.12");
    form->cmbResult_GameRank->setEditText("1");
    form->cmbResult_GameRecord->setEditText("破市纪录");
    form->edtResult_Remark->setText("雨天");
    // Without a current sport the body would lack the sportname key, and the key list below would
    // not match.
    form->CurSport = "田径";
    org.clear();
    form->btnSave_GameResultClick(form->btnSave_GameResult);
    const auto sent = requestsOf(org, "APP_School_Add_Result");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(lastParams(sent[0], 1), "S1");
    EXPECT_EQ(fake::bodyKeys(sent[0]),
              QStringList({"functype", "datatype", "orgid", "athleteid", "sportname", "gamename",
                           "gameclass", "gameaddress", "gamedate", "groupname", "eventname",
                           "result", "place", "recordtype", "remark", "coach", "gender",
                           "functionpass", "schoolid"}));
    QStringList values;
    for (const QString &key : fake::bodyKeys(sent[0]))
        values << key + u'=' + member(sent[0], key.toStdString().c_str());
    EXPECT_EQ(values,
              QStringList({"functype=3", "datatype=1", "orgid=O1", "athleteid=张三|A1",
                           "sportname=田径", "gamename=市第五届运动会", "gameclass=市运会",
                           "gameaddress=市体育场", "gamedate=2024-06-01", "groupname=男子乙组",
                           "eventname=跳远", "result=6.12", "place=1", "recordtype=破市纪录",
                           "remark=雨天", "coach=", "gender=", "functionpass=P1", "schoolid=X1"}));
    EXPECT_FALSE(form->ResultAddPending);
    ASSERT_FALSE(functionsOf(org).isEmpty());
    EXPECT_EQ(functionsOf(org).last(), "APP_Open_Sql"); // the list was read again
    // The saved result is the one in view, the newest of two alike, not the list's first.
    ASSERT_EQ(form->ListResult->count(), 5);
    // The reply to the save carries no id, so the new row has to be recognised by its values. Row
    // 0 (id 30) differs in them; ids 21 and 17 both match, and the first of these in the list is
    // taken.
    EXPECT_EQ(form->ListResult->currentRow(), 1);
    EXPECT_EQ(form->ListResult->Row(1)->DataValue("resultid"), "21");
    EXPECT_EQ(form->edtResult_GameName->currentText(), "市第五届运动会");
    EXPECT_EQ(form->edtResult_GameDate->text(), "2024-06-01");
    EXPECT_EQ(form->cmbResult_GameRank->currentText(), "1");
    EXPECT_TRUE(form->plGameResultInfo->isEnabled());
    const QStringList sql = sqlSent();
    ASSERT_FALSE(sql.isEmpty());
    // The last statement reads the coaches of result 21, so the coach memo follows the selected
    // row and not the top of the list.
    EXPECT_TRUE(sql.last().contains("a.ResultID=21")) << sql.last().toStdString();
}

TEST_F(GameResultTabTest, ARefusedSaveKeepsTheValuesAndReloadsNothing) {
    form->mInfo_ResultGameClick(nullptr);
    org.on("APP_School_Add_Result", fake::Answer::error(-5, "比赛时间无效"));
    form->btnAdd_GameResultClick(form->btnAdd_GameResult);
    form->edtResult_AthleteName->setText("张三|A1");
    form->edtResult_GameName->setEditText("市运会");
    form->edtResult_GameDate->setText("2024-12-01");
    form->edtResult_GameEvent->setText("跳远");
    form->cmbResult_GameRank->setEditText("3");
    org.clear();
    form->btnSave_GameResultClick(form->btnSave_GameResult);
    ASSERT_FALSE(dialogs->messages().isEmpty());
    // The message joins the form's own heading and the server's text, with \r as the line break.
    EXPECT_EQ(dialogs->messages().last(), "\r保存成绩数据失败！\r比赛时间无效");
    EXPECT_TRUE(form->ResultAddPending);
    EXPECT_EQ(form->edtResult_GameDate->text(), "2024-12-01");
    // Other statements are allowed here, so the loop looks only for the result table: a refused
    // save must not read the list again, which would overwrite the typed values.
    for (const QString &sql : sqlSent()) // the function password only
        EXPECT_FALSE(sql.contains("IRS_GameResult_Athlete")) << sql.toStdString();
}

// A record missing what makes it a result, or with a day that does not exist, is named before
// anything is sent: the panel keeps what was typed and stays in adding.
TEST_F(GameResultTabTest, ASaveMissingOrWithAnImpossibleValueIsRefusedFirst) {
    struct Case {
        const char *athlete, *game, *date, *event, *result, *place, *message;
    };
    // The first row leaves everything empty and is told about the game name, so that check
    // precedes the rest. 2026-02-30 has the right shape but is no day, 2026/02/03 is a day in the
    // wrong shape, and a single blank counts as no event.
    const Case cases[] = {
        {"", "", "", "", "", "", "请输入参加赛事名称！"},
        {"张三|A1", "", "", "", "", "", "请输入参加赛事名称！"},
        {"张三|A1", "市运会", "", "跳远", "6.12", "1", "请输入比赛时间！"},
        {"张三|A1", "市运会", "2026-02-30", "跳远", "6.12", "1",
         "比赛时间“2026-02-30”不是有效日期！"},
        {"张三|A1", "市运会", "2026-13-01", "跳远", "6.12", "1",
         "比赛时间“2026-13-01”不是有效日期！"},
        {"张三|A1", "市运会", "2026/02/03", "跳远", "6.12", "1", "比赛时间的格式应为yyyy-mm-dd！"},
        {"张三|A1", "市运会", "2026-02-03", " ", "6.12", "1", "请输入比赛小项！"},
        {"", "市运会", "2026-02-03", "跳远", "6.12", "1", "请输入运动员姓名！"},
        {"张三|A1", "市运会", "2026-02-03", "跳远", "", "", "请输入获得成绩或名次！"},
    };
    form->mInfo_ResultGameClick(nullptr);
    // The server would accept a save, so a request that slipped past the checks would show up as
    // sent instead of being hidden by an error.
    org.on("APP_School_Add_Result", fake::Answer::rows("[]", 1));
    form->btnAdd_GameResultClick(form->btnAdd_GameResult);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        form->edtResult_AthleteName->setText(QString::fromUtf8(c.athlete));
        form->edtResult_GameName->setEditText(QString::fromUtf8(c.game));
        form->edtResult_GameDate->setText(QString::fromUtf8(c.date));
        form->edtResult_GameEvent->setText(QString::fromUtf8(c.event));
        form->edtResult_GameResult->setText(QString::fromUtf8(c.result));
        form->cmbResult_GameRank->setEditText(QString::fromUtf8(c.place));
        org.clear();
        form->btnSave_GameResultClick(form->btnSave_GameResult);
        ASSERT_FALSE(dialogs->messages().isEmpty());
        EXPECT_EQ(dialogs->messages().last(), QString::fromUtf8(c.message));
        EXPECT_TRUE(functionsOf(org).isEmpty()) << "nothing sent, nothing reloaded";
        EXPECT_TRUE(form->ResultAddPending);
        EXPECT_EQ(form->edtResult_GameDate->text(), QString::fromUtf8(c.date));
        EXPECT_EQ(form->edtResult_AthleteName->text(), QString::fromUtf8(c.athlete));
    }
    // A result alone, or a place alone, is a record.
    form->edtResult_GameResult->setText("6.12");
    // The fields still hold the last case, complete but for result and place, so filling the
    // result alone is enough to have the record sent.
    form->btnSave_GameResultClick(form->btnSave_GameResult);
    EXPECT_EQ(requestsOf(org, "APP_School_Add_Result").size(), 1u);
}

TEST_F(GameResultTabTest, DeletingAskedThenBothStatementsThenTheReload) {
    form->mInfo_ResultGameClick(nullptr);
    form->ListResult->setCurrentRow(0);
    // The code 3 names this list for the menu action: the button stores it and opens the delete
    // menu. Other tests call StoreListCode(3) to get the same state without the button.
    form->RecordListButtonClick(form->ListResult, 3);
    EXPECT_EQ(form->LastPopupMenu, form->pmDeleteList);
    org.clear();
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->mDeleteListItemClick(form->mDeleteListItem);
    const QStringList sql = sqlSent();
    // At least three, because the reload may go on to read the coaches of the row it selects.
    ASSERT_GE(sql.size(), 3);
    EXPECT_EQ(sql[0], "delete from IRS_GameResult_Athlete where OrgID='O1' and ResultID=15");
    EXPECT_EQ(sql[1], "delete from IRS_GameResult_Athlete_Coach where OrgID='O1' and ResultID=15");
    EXPECT_TRUE(sql[2].startsWith("select a.Type"));
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().first(),
              "继续操作将删除该项成绩记录！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？");
}

TEST_F(GameResultTabTest, ACoachNameWithASlashTravelsInItsOwnPathValue) {
    form->mInfo_ResultGameClick(nullptr);
    form->ListResult->setCurrentRow(0);
    org.on("APP_School_Add_GameResult_Coach", fake::Answer::rows("[]", 1));
    form->edtResultCoach->setPlainText("【相关的教练】\n王/李\n孙海");
    dialogs->nextAnswer(platform::Dialogs::Yes);
    org.clear();
    form->btnSaveCoachClick(nullptr);
    const auto sent = requestsOf(org, "APP_School_Add_GameResult_Coach");
    ASSERT_EQ(sent.size(), 1u) << dialogs->messages().join('|').toStdString();
    ASSERT_FALSE(sent[0].suffix.empty());
    // The recorded suffix holds the decoded value, two names joined by a semicolon. The check on
    // the raw target shows the slash travelling as %2F, since a bare one would split the name into
    // two path parts.
    EXPECT_EQ(sent[0].suffix.back(), "王/李;孙海");
    EXPECT_NE(sent[0].target.find("%2F"), std::string::npos) << sent[0].target;
}

TEST_F(GameResultTabTest, DeletingTheLastResultSwitchesTheCoachSaveOff) {
    form->mInfo_ResultGameClick(nullptr);
    form->ListResult->setCurrentRow(0);
    // The flag has to be set before the text changes: it marks the memo as being edited, and the
    // appended line then switches the save button on.
    form->CoachMemoEntered = true;
    form->edtResultCoach->appendPlainText("李教练");
    ASSERT_TRUE(form->btnSaveCoach->isEnabled());
    org.on("APP_Open_Sql", fake::Answer::rows("[]", 1)); // nothing left to list
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->StoreListCode(3);
    form->mDeleteListItemClick(form->mDeleteListItem);
    EXPECT_EQ(form->ListResult->count(), 0);
    EXPECT_FALSE(form->btnSaveCoach->isEnabled());
    EXPECT_FALSE(form->CoachMemoEntered);
}

TEST_F(GameResultTabTest, AFailedFirstStatementStopsTheSecondAndIsShown) {
    form->mInfo_ResultGameClick(nullptr);
    form->ListResult->setCurrentRow(0);
    form->StoreListCode(3);
    org.on("APP_Open_Sql", "", "", fake::Answer::error(-7, "数据库忙"));
    org.clear();
    dialogs->nextAnswer(platform::Dialogs::Yes);
    form->mDeleteListItemClick(form->mDeleteListItem);
    // Had the second delete gone out, there would be three requests. The reload still runs after
    // the failure, so the list shows what the server holds.
    EXPECT_EQ(requestsOf(org, "APP_Open_Sql").size(), 2u); // the delete, then the reload
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "数据库忙");
}

TEST_F(GameResultTabTest, QueryModeStoresTheCodeAndOpensNoMenu) {
    form->PageAccess = 4;
    form->mInfo_ResultGameClick(nullptr);
    // Storing 7 first and clearing the menu pointer makes both checks below mean something: the 3
    // can only come from the button click, and the pointer stays null only if no menu opened.
    form->StoreListCode(7);
    form->LastPopupMenu = nullptr;
    form->RecordListButtonClick(form->ListResult, 3);
    EXPECT_EQ(form->mDeleteListItem->data().toInt(), 3);
    EXPECT_EQ(form->LastPopupMenu, nullptr);
}

TEST_F(GameResultTabTest, LinkableResultsLinkAndUnlinkInPlace) {
    org.on("APP_Open_Sql", [](const fake::Received &r) {
        const QString sql = sqlOf(r);
        // The linkable statement begins with "select Type", the ordinary list with "select
        // a.Type", so this prefix tells the two apart.
        if (sql.startsWith("select Type"))
            return fake::Answer::rows(R"([{"Type":"1","ResultID":"31","gameName":"省锦标赛",
                "athleteID":"B7","SchoolID":"X2"}])",
                                      1);
        return fake::Answer::rows("[]", 1);
    });
    form->CurIDNumber = "110101200501011234";
    form->btnReadResultByIDClick(form->btnReadResultByID);
    EXPECT_EQ(form->lbGameResult->text(), "张三 系统内可关联的成绩信息列表");
    ASSERT_EQ(form->ListResult->count(), 1);
    TTwoLineListItem *item = form->ListResult->Row(0);
    EXPECT_EQ(item->ButtonText(), "关联");
    form->StoreListCode(3);
    org.clear();
    // The same menu action links here instead of deleting, as the list now holds linkable results.
    // It changes the row in place, which is why the item pointer taken above is still good for the
    // second click.
    form->mDeleteListItemClick(form->mDeleteListItem);
    EXPECT_EQ(item->ButtonText(), "解除");
    EXPECT_EQ(item->DataValue("resulttype"), "2");
    form->mDeleteListItemClick(form->mDeleteListItem);
    EXPECT_EQ(item->ButtonText(), "关联");
    EXPECT_EQ(requestsOf(org, "APP_Open_Sql").size(), 2u); // no reload
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(GameResultTabTest, ARefusedLinkLeavesTheRowAsItWas) {
    org.on("APP_Open_Sql", [](const fake::Received &r) {
        if (sqlOf(r).startsWith("select Type"))
            return fake::Answer::rows(R"([{"Type":"1","ResultID":"31","athleteID":"B7"}])", 1);
        // Only the list is answered with rows; every other statement, the link among them, fails.
        // The row must therefore change its button and type only after the server has accepted.
        return fake::Answer::error(-7, "数据库忙");
    });
    form->CurIDNumber = "110101200501011234";
    form->btnReadResultByIDClick(form->btnReadResultByID);
    ASSERT_EQ(form->ListResult->count(), 1);
    TTwoLineListItem *item = form->ListResult->Row(0);
    form->ListResult->setCurrentRow(0);
    form->StoreListCode(3);
    form->mDeleteListItemClick(form->mDeleteListItem);
    EXPECT_EQ(item->ButtonText(), "关联");
    EXPECT_EQ(item->DataValue("resulttype"), "1");
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), "数据库忙");
}

TEST_F(GameResultTabTest, LeavingTheGameNameDerivesTheClassOnce) {
    form->btnAdd_GameResultClick(form->btnAdd_GameResult);
    // Entering, changing and leaving are called in the order a user would cause them, since the
    // handlers are run directly and not by focus events.
    form->edtResult_GameName1Enter(form->edtResult_GameName);
    form->edtResult_GameName->setEditText("第十四届全国运动会");
    form->edtResult_GameNameChange(form->edtResult_GameName);
    form->edtResult_GameNameExit(form->edtResult_GameName);
    EXPECT_EQ(form->cmbResult_GameClass->currentText(), "全运会");
    EXPECT_TRUE(form->btnSave_GameResult->isEnabled());
    EXPECT_FALSE(form->btnAdd_GameResult->isEnabled());
    // 亚洲杯 would give a class of its own, but the class field is already filled, so leaving the
    // name again must not replace it, whether it was derived or typed.
    form->edtResult_GameName->setEditText("亚洲杯");
    form->edtResult_GameNameExit(form->edtResult_GameName);
    EXPECT_EQ(form->cmbResult_GameClass->currentText(), "全运会"); // a class stays
}
