// The staff import's pure rules: the title list the ticks make (with the identity-number swap)
// and its title line, pasted lines into cells, and the registration and record parameters.

#include "StaffFixture.h"
#include "StaffImport.h"

namespace {

using namespace staffpage;

// Ticking the identity number puts a placeholder where birthday or gender stood, so the columns
// after it keep their positions, and then adds its own title at the end. Unticking it removes only
// that title: in the second case 不导入列9 and 不导入列X stay behind.
TEST(ImportRules, TicksMakeTheTitlesAndTheIdentityNumberTakesOverBirthdayAndGender) {
    // Each step: +caption ticks, -caption unticks; "#" is the identity-number box.
    const struct {
        // Steps run in order on one list. The last case begins with an untick of a title that is
        // not there, which changes nothing, and ticks the birthday after the identity number, so
        // the birthday is added as usual and not replaced.
        QStringList steps;
        QStringList titles;
        QString line; // after the last step
    } cases[] = {
        {{"+姓名", "+性别", "+#"},
         {"姓名", "不导入列X", "身份证号码"},
         "【姓名 不导入列X 身份证号码】"},
        {{"+出生日期", "+姓名", "+性别", "+#", "-#"},
         {"不导入列9", "姓名", "不导入列X"},
         "【不导入列9 姓名 不导入列X】"},
        {{"+姓名", "+通信地址", "+不导入列1", "+电话或手机", "-通信地址"},
         {"姓名", "不导入列1", "电话或手机"},
         "【姓名\t不导入列1\t电话或手机】"},
        {{"-姓名", "+#", "+出生日期"}, {"身份证号码", "出生日期"}, "【身份证号码\t出生日期】"},
    };
    for (const auto &c : cases) {
        QStringList titles;
        bool fromIdCard = false;
        for (const QString &step : c.steps) {
            const bool ticked = step.startsWith(u'+');
            // Overwritten at each step, so after the loop it tells whether the last step was the
            // identity box. That alone picks the separator of the title line: blanks after "#",
            // tabs after any other caption.
            fromIdCard = step.mid(1) == u"#";
            if (fromIdCard)
                tickIdCardColumn(titles, ticked);
            else
                tickColumn(titles, step.mid(1), ticked);
        }
        EXPECT_EQ(titles, c.titles) << c.steps.join(u',').toStdString();
        EXPECT_EQ(importTitleLine(titles, fromIdCard), c.line);
    }
}

// A bracketed first line is replaced and the pasted rows below it stay as they are.
TEST(ImportRules, TheTitleLineTakesTheMemosFirstLine) {
    EXPECT_EQ(withTitleLine({"【姓名】", "张三\t男"}, "【姓名\t性别】", false),
              QStringList({"【姓名\t性别】", "张三\t男"}));
    // An empty memo gets a second line under the title: one blank after an ordinary tick, an empty
    // string after the identity box.
    EXPECT_EQ(withTitleLine({}, "【姓名】", false), QStringList({"【姓名】", " "}));
    EXPECT_EQ(withTitleLine({}, "【身份证号码】", true), QStringList({"【身份证号码】", ""}));
    // The result is the index at which rows begin, 1 when the first line is a bracketed title and
    // 0 when the data starts at once.
    EXPECT_EQ(firstDataLine({"【姓名】", "张三"}), 1);
    EXPECT_EQ(firstDataLine({"张三 男 田径 1"}), 0);
}

// A row needs at least four cells, and empty ones count: " 王五 \t女\t\t" passes with two filled,
// while three filled cells are too few. A tab anywhere in the text makes tabs the only separator,
// so a trailing one adds an empty last cell.
TEST(ImportRules, PastedLinesBecomeCells) {
    const struct {
        QString line;
        // A "|" in a cell has a kind of its own because the parameters join several cells with
        // that sign, and one more would shift the parts after it.
        LineKind kind;
        QStringList cells;
    } cases[] = {
        // Tab lines: split at tabs only, empty cells keep their place, spaces stay in values.
        {"张三\t男\t演示市 人民路1号\t1990/01/02",
         LineKind::Row,
         {"张三", "男", "演示市 人民路1号", "1990-01-02"}},
        {"李四\t\t！\t田径\t", LineKind::Row, {"李四", "", "", "田径", ""}},
        {" 王五 \t女\t\t", LineKind::Row, {"王五", "女", "", ""}},
        {"赵六\t男\t田径", LineKind::TooFewCells, {"赵六", "男", "田径"}},
        // Space lines: any run of blanks separates, "!" or "！" alone is an empty cell.
        {"张三 男    1990\\01\\02  演示市", LineKind::Row, {"张三", "男", "1990-01-02", "演示市"}},
        {"李四 ! 13800 ！ 游泳", LineKind::Row, {"李四", "", "13800", "", "游泳"}},
        {"王五 女 好!极了 射击", LineKind::Row, {"王五", "女", "好~极了", "射击"}},
        {"  赵六   男  田径  ", LineKind::TooFewCells, {"赵六", "男", "田径"}},
        {"钱七 男 A|B 田径", LineKind::PipeInCell, {"钱七", "男", "A|B", "田径"}},
        {"孙八\t男\t一|二\t田径", LineKind::PipeInCell, {"孙八", "男", "一|二", "田径"}},
        {"【姓名\t性别】", LineKind::Title, {}},
        {" \t  ", LineKind::Blank, {}},
        {"", LineKind::Blank, {}},
    };
    for (const auto &c : cases) {
        const ImportLine line = splitImportLine(c.line);
        EXPECT_EQ(line.kind, c.kind) << c.line.toStdString();
        // Refused lines are compared too: TooFewCells and PipeInCell still carry their cells,
        // whereas Title and Blank carry none.
        EXPECT_EQ(line.cells, c.cells) << c.line.toStdString();
    }
    // A run of blanks or a tab shrinks to one space, both exclamation marks become "~" and both
    // slashes "-". This is why 好!极了 arrives as 好~极了 in a space-separated line.
    EXPECT_EQ(normaliseSpacedLine("a\tb     c!d！e\\f/g"), "a b c~d~e-f-g");
}

class ImportParams : public ::testing::Test {
protected:
    // The fallback sport differs from the 田径 in the cells, so a result shows which of the two was
    // used.
    ImportContext context() const {
        ImportContext c;
        c.userId = "u1";
        c.ownStaffId = "s1";
        c.orgId = "org1";
        c.kindCode = "23";
        c.sportFallback = "游泳";
        c.defaultPassword = "602026";
        return c;
    }
    // Every column that has somewhere to go, in an order unlike the table's.
    const QStringList titles = {"通信地址",   "姓名",     "身份证号码", "不导入列1",  "单位或部门",
                                "本单位时间", "现任岗位", "任职时间",   "岗位类型",   "岗位等级",
                                "电话或手机", "性别",     "出生日期",   "队伍或项目", "政治面貌",
                                "入党团时间", "民族",     "籍贯",       "毕业学校",   "学历",
                                "学位",       "毕业时间", "工作时间",   "职称职级",   "职称时间",
                                "Email地址",  "备注信息"};
    // Matched to the titles by index, so both lists must change together. 跳过 stands under 不导入列1
    // and must turn up in neither parameter list.
    const QStringList cells = {"人民路1号",  "张三",        "110101199001020011",
                               "跳过",       "训练科",      "2012-09-01",
                               "主教练",     "2015-07-01",  "专职",
                               "一级",       "13800000001", "男",
                               "1990-01-02", "田径",        "党员",
                               "2010-07-01", "汉族",        "演示市",
                               "体育学院",   "本科",        "学士",
                               "2012-07",    "2012-08",     "中级",
                               "2018-12-01", "a@b.org",     "短跑组"};
};

TEST_F(ImportParams, RegistrationAndRecordParametersTakeEachCellToItsPlace) {
    // Positions carry the meaning, so unused places are still sent as a blank, an empty string or
    // "0". Related cells share one place: post, its date, type and grade become
    // "主教练|2015-07-01|专职|一级". The sport has a leading space.
    EXPECT_EQ(registrationParams(context(), titles, cells),
              QStringList({"u1|s1|EXCEL", "org1", "23", " ", " 田径", "张三", "110101199001020011",
                           "人民路1号", "训练科|2012-09-01", "主教练|2015-07-01|专职|一级",
                           "13800000001", "602026", "", "0", "0", "男", "1990-01-02"}));
    // The staff id passed in, N7, takes the third place, where the registration has the kind code.
    EXPECT_EQ(recordParams(context(), "N7", titles, cells),
              QStringList({"u1|s1|1|EXCEL", "org1", "N7", "党员|2010-07-01", "汉族", "演示市",
                           "体育学院", "", "本科", "学士", "2012-07", "2012-08", "",
                           "中级|2018-12-01", "a@b.org|短跑组"}));
}

TEST_F(ImportParams, MissingColumnsAndShortRowsLeaveTheirPartsEmpty) {
    const QStringList few = {"姓名", "职称时间", "岗位等级", "电话或手机"};
    // Four titles meet three cells, so the telephone has no cell; the blanks around the name are
    // trimmed.
    const QStringList r = registrationParams(context(), few, {" 李四 ", "2019-01-01", "二级"});
    EXPECT_EQ(r.size(), RegistrationParamCount);
    // Indexing a QStringList past its end is not allowed, so the size is asserted before the
    // single places are read.
    ASSERT_GT(r.size(), 10);
    EXPECT_EQ(r[4], " 游泳") << "the query bar's sport stands in for an unticked sport column";
    EXPECT_EQ(r[5], "李四");
    // Missing parts keep their separators: post, date and type are empty, and the grade still
    // comes fourth.
    EXPECT_EQ(r[9], "|||二级");
    EXPECT_EQ(r[10], "") << "the row ends before the telephone";
    const QStringList s = recordParams(context(), "N8", few, {"李四", "2019-01-01"});
    EXPECT_EQ(s.size(), RecordParamCount);
    ASSERT_GT(s.size(), 14);
    EXPECT_EQ(s[13], "|2019-01-01");
    EXPECT_EQ(s[14], "|");

    ImportContext noSport = context();
    noSport.sportFallback.clear();
    ASSERT_GT(registrationParams(noSport, few, {}).size(), 4);
    // With neither a sport column nor a fallback, only the leading space is left.
    EXPECT_EQ(registrationParams(noSport, few, {})[4], " ");
    ASSERT_GT(registrationParams(noSport, {"队伍或项目"}, {}).size(), 4);
    EXPECT_EQ(registrationParams(noSport, {"队伍或项目"}, {})[4], " ")
        << "a ticked sport column wins even when its cell is empty";
}

TEST(ImportRules, TitleChecksAndTheClosingMessage) {
    // Four titles are enough in number, so this refusal comes from the missing name alone. The
    // next two checks set the minimum: three titles are refused, four pass, matching the four
    // cells a row needs.
    EXPECT_EQ(importTitlesRefusal({"性别", "民族", "学历", "学位"}),
              "导入的资料项必须包含有人员姓名！");
    EXPECT_EQ(importTitlesRefusal({"姓名", "性别", "民族"}), "选择的资料项太少！");
    EXPECT_EQ(importTitlesRefusal({"姓名", "性别", "民族", "学历"}), "");

    ImportOutcome outcome;
    outcome.imported = 2;
    // Each entry holds the line's number, its text and the reason, which the summary prints in
    // brackets between the other two.
    outcome.skipped = {{3, "赵六 男 田径", skipReason(LineKind::TooFewCells)},
                       {5, "钱七 男 A|B 田径", skipReason(LineKind::PipeInCell)}};
    // Kept apart from the skipped lines because this person was already added and only part of the
    // record failed, so the summary lists it in a section of its own.
    outcome.incomplete = {{6, "孙八 男 田径 1", "更新部分信息失败"}};
    EXPECT_EQ(
        importSummary(outcome),
        "人员资料导入完成，共导入 2 人。\r\r以下 2 行未导入：\r"
        "第3行（不足4项资料）：赵六 男 田径\r第5行（资料中含有“|”）：钱七 男 A|B 田径"
        "\r\r以下 1 行已添加人员，但部分资料未保存：\r第6行（更新部分信息失败）：孙八 男 田径 1");
    // Resetting clears the counts and both lists, so the stopped message stands alone, without the
    // two sections.
    outcome = {};
    outcome.stopped = true;
    EXPECT_EQ(importSummary(outcome), "人员资料导入已终止，已导入 0 人。");
}

} // namespace
