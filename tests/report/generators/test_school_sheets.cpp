// The sports-school athlete forms: the pre-filled joining opinions as a table, the application's
// grid, and the data sheet with its training-history rows and its parent table.
#include "FormTestKit.h"
#include "GeneratorTestKit.h"
#include "SchoolSheets.h"

using namespace gentest;

namespace {

// The mode gates the opinions: mode 0 gives none even at status 7. In modes 1 and 2 they fill up
// as the status rises: the coach's at 3, the academic office's at 4, the training office's at 6,
// the leader's at 7 in mode 2. The academic opinion is a list of two lines, so the blank case
// reads "|" after the join; an empty list would give "" and fail.
TEST(JoiningOpinions, ByAdministrationModeAndApprovalState) {
    struct Case {
        int mode, status;
        const char *coach, *academic, *training, *leader;
    } cases[] = {
        {0, 7, "", "|", "", ""},
        {1, 3, "请审批", "|", "", ""},
        {1, 4, "请审批", "入校文化成绩:85分|同意", "", ""},
        {1, 6, "请审批", "入校文化成绩:85分|同意", "同意", ""},
        {2, 7, "请审批", "入校文化成绩:85分|同意", "同意", "同意"},
    };
    // The failure message runs the two numbers together, so "16" means mode 1 with status 6.
    for (const Case &c : cases) {
        const SchoolSheets::Opinions o = SchoolSheets::joiningOpinions(c.mode, c.status, "85");
        EXPECT_EQ(o.coach, QString::fromUtf8(c.coach)) << c.mode << c.status;
        EXPECT_EQ(o.academic.join('|'), QString::fromUtf8(c.academic)) << c.mode << c.status;
        EXPECT_EQ(o.training, QString::fromUtf8(c.training)) << c.mode << c.status;
        EXPECT_EQ(o.leader, QString::fromUtf8(c.leader)) << c.mode << c.status;
    }
    // The assertion stops the test before first() is called, because first() on an empty list is
    // undefined. An empty score still prints its label and unit with nothing between them.
    ASSERT_FALSE(SchoolSheets::joiningOpinions(1, 4, "").academic.isEmpty());
    EXPECT_EQ(SchoolSheets::joiningOpinions(1, 4, "").academic.first(), "入校文化成绩:分");
    // Codes without a text, such as 5, 11, 21 and -1, must give an empty string and not the text
    // of a neighbouring code.
    for (const auto &[code, text] :
         std::initializer_list<std::pair<int, const char *>>{{0, "在训"},
                                                             {4, "短期集训"},
                                                             {5, ""},
                                                             {8, "集训转正"},
                                                             {10, "输送离校"},
                                                             {11, ""},
                                                             {21, ""},
                                                             {-1, ""}})
        EXPECT_EQ(AthleteSheet::trainingStatus(code), QString::fromUtf8(text)) << code;
}

// Sets up one fake athlete per call and reads back the tables of the form that the window has
// built. The athlete has to be registered before the form is built, since the generator queries
// the server while building.
class SchoolSheetTest : public GeneratorTest {
protected:
    // An entry in values wins over name and id, which only fill fxm and fglid when the map lacks
    // them. Any other missing field becomes an empty string. Keys in values that are not in fields
    // are dropped without notice.
    void athlete(const QString &id, const QString &name, const QStringList &fields,
                 const QMap<QString, QString> &values) {
        // The cells are added in the order of fields, because the same list serves as the column
        // names of the answer.
        QStringList row;
        for (const QString &f : fields)
            row << values.value(f, f == "fxm" ? name : f == "fglid" ? id : QString());
        // The answer is tied to the quoted id in the SQL text, so A1 and A2 can be registered side
        // by side and each form gets its own row.
        server->answerSql("a.fglid='" + id + "'", rows(fields, {row}));
    }
    // The pointers belong to the document in the editor. Call this again after building another
    // form instead of keeping an older list.
    QList<QTextTable *> tables() const { return formtest::tables(window->myRVE->rve->document()); }
};

// Mode 1 with status 6 fills the coach's, academic and training opinions at once, so the text
// checks below can tie each one to its own cell and signature line.
TEST_F(SchoolSheetTest, ApplicationWithPrefilledOpinions) {
    const QStringList fields = SchoolSheets::applicationFields().split(';');
    athlete("A1", "李雷", fields,
            {{"SchoolName", "市体校"},
             {"AdminMode", "1"},
             {"ApproveStatus", "6"},
             {"CultureResult", "92"},
             {"GroupName", "甲组"}});
    athlete("A2", "韩梅", fields, {{"SchoolName", "市体校"}});
    window->AthletePaperSchoolApprove("1001", "A1", false);
    const QStringList doc = document();
    ASSERT_GE(doc.size(), 3);
    EXPECT_EQ(doc[0], "市体校运动员进队/离队申请表 ");
    EXPECT_EQ(doc[1], "资料类别：体校运动员        管理号：A1");
    const QList<QTextTable *> t = tables();
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0]->rows(), 19);
    // The 25 merges add up from the rows: nine pair rows with two each, six wide rows with one
    // each, and one for the blank last column beside the top four rows. Changing the layout of a
    // row changes this sum.
    EXPECT_EQ(formtest::mergedCells(t[0]), 25);
    const QString all = doc.join('\n');
    // A merged cell is read once for each column it covers, so the empty sport, three columns
    // wide, shows as three empty cells before the next label.
    EXPECT_TRUE(all.contains("训练项目||||训练组别|甲组")) << all.toStdString();
    EXPECT_TRUE(all.contains("教练员\n意见|请审批\n签名：           年    月    日"))
        << all.toStdString();
    EXPECT_TRUE(all.contains("教务科\n意见|入校文化成绩:92分\n同意\n签名："));
    EXPECT_TRUE(all.contains("训练科\n意见|同意\n签名："));
    EXPECT_TRUE(all.contains("离队\n原因|\n教练签名：           年    月    日"));
    // The slash in the form's heading turns into an underscore in the print title.
    EXPECT_EQ(printTitle(), "市体校运动员进队_离队申请表-李雷");
    // The second form joins the same document, which then holds two tables, and the print title
    // moves on to the second athlete. The data sheet behaves differently: there an appended sheet
    // leaves the title alone.
    window->BuildTeamChangeApplication("1001", "A2", false, true, true);
    EXPECT_EQ(printTitle(), "市体校运动员进队_离队申请表-韩梅") << "each form retitles";
    EXPECT_EQ(tables().size(), 2);
}

TEST_F(SchoolSheetTest, DataSheetWithHistoryAndParents) {
    const QStringList fields = SchoolSheets::dataSheetFields().split(';');
    athlete("A1", "李雷", fields,
            {{"SchoolName", "市体校"},
             {"SchoolID", "SC1"},
             {"schoolstatus", "8"},
             {"BoardFee", "甲类/600"},
             {"Dorm", "3栋 201"}});
    // The history takes two queries, a count and then the rows. Both answers must be set: with a
    // count of 0 the rows stay out of the sheet.
    server->answerSql("from tbAthlete_Resume where SchoolID", rows({"Counts"}, {{"3"}}));
    // The sheet prints these columns in another order: start, end, event, place, unit and teacher.
    // The third row therefore reads 2020-09, 2021-07, 跳远, 体校, 三小 twice because that cell covers
    // two columns, then 郑教练.
    server->answerFields("StartTime;EndTime;TrainingUnit;TeacherName;TrainingPlace;TrainingEvent",
                         rows({"StartTime", "EndTime", "TrainingUnit", "TeacherName",
                               "TrainingPlace", "TrainingEvent"},
                              {{"2018-09", "2019-07", "一小", "周教练", "市体育馆", "田径"},
                               {"2019-09", "2020-07", "二小", "吴教练", "区体育馆", "田径"},
                               {"2020-09", "2021-07", "三小", "郑教练", "体校", "跳远"}}));
    // The parents are counted by school and athlete, so the SchoolID given above must stay SC1 or
    // this answer no longer matches.
    server->answerSql("from School..Info_Family where SchoolID='SC1' and athleteID='A1' and "
                      "Appellation in",
                      rows({"Counts"}, {{"1"}}));
    // Only the father is answered; the second parent row stays empty but still exists.
    server->answerSql("Appellation='父亲'", rows({"Name", "BirthDay", "Telephone"},
                                                 {{"李强", "1975-01-01", "13900000001"}}));
    server->answerFields("fglid;pageno;AttachmentPic",
                         rows({"AttachmentPic"}, {{formtest::jpegBase64(QSize(300, 400))}}));
    window->AthletePaperSchool("1001", "A1", true);
    const QStringList doc = document();
    ASSERT_GT(doc.size(), 0);
    EXPECT_EQ(doc[0], "市体校青少年运动员资料表 ");
    const QList<QTextTable *> t = tables();
    ASSERT_EQ(t.size(), 2) << doc.join('\n').toStdString();
    // The 23 rows are 18 fixed ones plus five for the history: its heading, the column names and
    // three entries.
    EXPECT_EQ(t[0]->rows(), 23);
    // The fixed part has 28 merges. The history adds five: its full-width heading, and the
    // two-column unit cell in the column-name row and in each of the three entries.
    EXPECT_EQ(formtest::mergedCells(t[0]), 28 + 5);
    const QString all = doc.join('\n');
    // Status 8 is shown as its text from trainingStatus(), not as the number.
    EXPECT_TRUE(all.contains("学籍卡号/学号||||训练状态|集训转正|集训转正")) << all.toStdString();
    EXPECT_TRUE(all.contains("宿  舍|3栋 201"));
    EXPECT_TRUE(all.contains("从事业余训练简历|从事业余训练简历"));
    EXPECT_TRUE(all.contains("2020-09|2021-07|跳远|体校|三小|三小|郑教练")) << all.toStdString();
    EXPECT_TRUE(all.contains("家庭\n情况|李强|父亲|1975-01-01")) << all.toStdString();
    // One row of column names and two parent rows, although only one parent was found.
    EXPECT_EQ(t[1]->rows(), 3);
    EXPECT_EQ(printTitle(), "市体校青少年运动员资料表-李雷");
    EXPECT_TRUE(server->statementWith("tbAthlete_Attachment").contains("fglid='A1'"));
    const QList<QSize> photos = formtest::pictures(window->myRVE->rve->document());
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(photos.first().width(), 75) << "300 pixels wide decode at one quarter";
}

// Every field with a value of its own, so that each cell shows which field it holds.
QMap<QString, QString> distinctValues(const QStringList &fields,
                                      const QMap<QString, QString> &given) {
    // Values passed in by the caller are kept, so a test can fix the fields that need a real id or
    // code and leave the rest to the filler, such as "fxb值" for fxb.
    QMap<QString, QString> values = given;
    for (const QString &f : fields)
        if (!values.contains(f))
            values.insert(f, f + "值");
    return values;
}

TEST_F(SchoolSheetTest, EveryCellOfTheApplication) {
    const QStringList fields = SchoolSheets::applicationFields().split(';');
    // The name has to be in the map as well: without it the filler "fxm值" would win over the name
    // argument in athlete().
    athlete("A1", "李雷", fields, distinctValues(fields, {{"fxm", "李雷"}}));
    window->AthletePaperSchoolApprove("1001", "A1", false);
    using formtest::pairRow;
    using formtest::spanned;
    // The text starts with a line break because the opinion goes in front of it. The academic cell
    // has two breaks when blank, one between its two empty opinion lines and one from here.
    const char *const sign = "\n签名：           年    月    日";
    const QStringList grid = {
        "姓名|李雷|曾用名|foldxm值|性别|fxb值|",
        "出生年月|fcsly值|入校时间|fcxsj值|籍贯|fQG值|",
        "训练项目|" + spanned("fcsxm值", 3) + "|训练组别|GroupName值|",
        "出生地点|" + spanned("fCSDD值", 5) + "|",
        pairRow("就读班级", "ClassName值", "学籍年级", "fBKDD值"),
        pairRow("现教练姓名", "fXJLXM值", "运动员等级", "sportlevel值"),
        pairRow("选送学校", "fromUnit值", "选送教练", "fromUnitMaster值"),
        pairRow("选送镇区", "FromCounty值", "户口地址", "fFKBCS值"),
        pairRow("家长姓名", "fJZXM值", "户口本号", "fFKBH值"),
        pairRow("家长单位", "fJZDW值", "家长电话", "fJZSJ值"),
        "家庭地址|" + spanned("fJTDZ值", 6),
        "体检\n情况|血压|胸透|心脏|肝功\n能||体检\n评定",
        "形态\n机能|骨龄|身高|体重|指距|神经\n类型|综合\n评定",
        pairRow("教练员\n意见", sign, "科研所(室)\n意见", sign),
        pairRow("教务科\n意见", "\n\n签名：           年    月    日", "训练科\n意见", sign),
        "校领导\n意见|" + spanned(sign, 6),
        "离队\n原因|" + spanned("\n教练签名：           年    月    日", 6),
        pairRow("教务科\n意见", sign, "训练科\n意见", sign),
        "校领导\n意见|" + spanned(sign, 6),
    };
    // The first two entries are the heading and the category line; the 19 table rows follow.
    EXPECT_EQ(document().mid(2, 19), grid) << "no administration mode, no opinion";
}

TEST_F(SchoolSheetTest, EveryCellOfTheDataSheetAndAMotherWithoutHistory) {
    const QStringList fields = SchoolSheets::dataSheetFields().split(';');
    // The filler would not do for two fields: SchoolID must match the SQL text of the family
    // answers below, and schoolstatus must be a number to get a status text.
    athlete("A1", "李雷", fields,
            distinctValues(fields, {{"fxm", "李雷"}, {"SchoolID", "SC1"}, {"schoolstatus", "8"}}));
    // A history the count does not announce is not shown.
    server->answerSql("from tbAthlete_Resume where SchoolID", rows({"Counts"}, {{"0"}}));
    server->answerFields("StartTime;EndTime;TrainingUnit;TeacherName;TrainingPlace;TrainingEvent",
                         rows({"StartTime"}, {{"2018-09"}}));
    server->answerSql("from School..Info_Family where SchoolID='SC1' and athleteID='A1' and "
                      "Appellation in",
                      rows({"Counts"}, {{"1"}}));
    server->answerSql("Appellation='母亲'", rows({"Name", "BirthDay", "Telephone"},
                                                 {{"王丽", "1978-02-02", "13900000002"}}));
    window->AthletePaperSchool("1001", "A1", false);
    using formtest::pairRow;
    using formtest::spanned;
    const QStringList grid = {
        "姓名|李雷|曾用名|foldxm值|性别|fxb值|",
        "身高|fSG值|体重|fTZ值|籍贯|fQG值|",
        "出生年月|fcsly值|入校时间|fcxsj值|参赛年龄|fGL值|",
        "训练项目|" + spanned("fcsxm值", 3) + "|训练组别|GroupName值|",
        pairRow("身份证号", "fhm值", "身份证期限", "fyxqx值"),
        pairRow("身份证住址", "fzz值", "签发机关", "fqfjg值"),
        "出生地点|" + spanned("fCSDD值", 6),
        pairRow("省局注册号", "fZCH值", "省局注册时间", "fZCSJ值"),
        pairRow("总局注册号", "fZJZCH值", "总局注册时间", "fZJZCSJ值"),
        pairRow("就读班级", "ClassName值", "学籍年级", "fBKDD值"),
        pairRow("现教练姓名", "fXJLXM值", "运动员等级", "sportlevel值"),
        pairRow("选送学校", "fromUnit值", "选送教练", "fromUnitMaster值"),
        pairRow("学籍卡号/学号", "fXJDAH值", "训练状态", "集训转正"),
        pairRow("选送镇区", "FromCounty值", "伙食费类别", "BoardFee值"),
        pairRow("家长姓名", "fJZXM值", "宿  舍", "Dorm值"),
        pairRow("家长单位", "fJZDW值", "家长电话", "fJZSJ值"),
        "家庭地址|" + spanned("fJTDZ值", 6),
        pairRow("离校时间", "leaveschoolDate值", "离校去向", "whyleaveschool值"),
        // The parents: the mother takes the first row when there is no father.
        "家庭\n情况|姓名|关系|生日|身高|健康情况|工作单位|工作单位|职务|联系电话|联系电话",
        "家庭\n情况|王丽|母亲|1978-02-02||||||13900000002|13900000002",
        "家庭\n情况||||||||||",
    };
    // The 21 entries run across two tables: 18 rows of the sheet, then the three rows of the
    // parent table.
    EXPECT_EQ(document().mid(2, 21), grid);

    // An appended sheet keeps the print title of the first.
    athlete("A2", "韩梅", fields, {{"SchoolName", "市体校"}});
    window->BuildAthleteDataSheet("1001", "A2", false, true, true);
    // The first sheet brought two tables. The second athlete has no parents on the server and adds
    // just one, which makes three.
    EXPECT_EQ(formtest::tables(window->myRVE->rve->document()).size(), 3);
    EXPECT_EQ(printTitle(), "SchoolName值青少年运动员资料表-李雷");
}

// No answer is registered for this id. The error line must be the whole document, and the second
// call must replace the first call's line, not add to it.
TEST_F(SchoolSheetTest, MissingAthlete) {
    window->AthletePaperSchool("1001", "A404", true);
    EXPECT_EQ(document(), QStringList{"读取运动员数据失败！ "});
    window->AthletePaperSchoolApprove("1001", "A404", true);
    EXPECT_EQ(document(), QStringList{"读取运动员数据失败！ "});
}

} // namespace
