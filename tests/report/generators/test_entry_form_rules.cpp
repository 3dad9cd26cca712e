// The combined entry form's pure rules: the twelve base layouts and the extra columns, name marks,
// event cells, the legend, staff, medical and joint-team lines, titles, the operator's scope and
// the driver's calls.
#include "EntryForm.h"
#include "OrderOfPlay.h"

#include "../ReportTestSupport.h"

using namespace EntryForm;

namespace {

// Checks the rules that shape the combined entry form, each as a function of plain inputs. The
// tests follow the form's makeup: base and extra columns, text styles, name marks and event cells,
// then the legend, staff and joint-team lines, titles, the operator's scope and the calls of the
// driver. Some rules feed others, as resultText supplies part of the input for eventCell. Most
// tests run a table of cases against literal texts, in which tabs, \r breaks and doubled blanks
// are part of the expected form. The last test covers the title of the order of play booklet.
TEST(EntryFormLayout, TwelveBaseLayouts) {
    struct Case {
        bool byGroupId;
        GameNeed need;
        bool delegation;
        const char *captions, *specs;
    };
    // clang-format off
    const Case cases[] = {
        {false, GameNeed::School, false, "姓名;就读学校;年龄组别;参赛\r年龄", "60C;140C;72C;60C"},
        {false, GameNeed::School, true, "队伍;姓名;就读学校;年龄组别;参赛\r年龄", "60C;60C;120C;72C;40C"},
        {false, GameNeed::County, false, "姓名;注册号;年龄组别;参赛\r年龄;所属\r县区", "60C;100C;72C;60C;60C"},
        {false, GameNeed::County, true, "队伍;姓名;注册号;年龄组别;参赛\r年龄;所属\r县区", "60C;60C;90C;72C;40C;50C"},
        {false, GameNeed::Neither, false, "姓名;注册号;年龄组别;参赛\r年龄", "60C;120C;72C;60C"},
        {false, GameNeed::Neither, true, "队伍;姓名;注册号;年龄组别;参赛\r年龄", "60C;60C;110C;72C;40C"},
        {true, GameNeed::School, false, "姓名;就读学校;性别;参赛\r年龄", "60C;140C;40C;60C"},
        {true, GameNeed::School, true, "队伍;姓名;就读学校;性别;参赛\r年龄", "72C;60C;116C;40C;40C"},
        {true, GameNeed::County, false, "姓名;注册号;性别;参赛\r年龄;所属\r县区", "60C;100C;40C;60C;60C"},
        {true, GameNeed::County, true, "队伍;姓名;注册号;性别;参赛\r年龄;所属\r县区", "72C;60C;90C;40C;40C;50C"},
        {true, GameNeed::Neither, false, "姓名;注册号;性别;参赛\r年龄", "60C;120C;40C;60C"},
        {true, GameNeed::Neither, true, "队伍;姓名;注册号;性别;参赛\r年龄", "72C;60C;106C;40C;40C"},
    };
    // clang-format on
    for (const Case &c : cases) {
        // Three choices make the twelve layouts. Printing by group id swaps the age group column
        // for gender, the game's need decides between school and registration number and adds the
        // county, and a delegation form puts 队伍 in front.
        const Columns columns = baseLayout(c.byGroupId, c.need, c.delegation);
        EXPECT_EQ(columns.captions, QString::fromUtf8(c.captions)) << c.captions;
        EXPECT_EQ(columns.specs, QString::fromUtf8(c.specs)) << c.captions;
        // Captions and widths are parallel lists split at semicolons. A caption without a width
        // would shift every column after it, so the counts must agree.
        EXPECT_EQ(columns.captions.count(';'), columns.specs.count(';'));
    }
}

TEST(EntryFormLayout, ExtraColumnsInTheirOrder) {
    // Ten flags still give ten columns: weightAgain adds both height and weight, while ballCapNo
    // adds nothing because shirtNo is set too.
    SportFlags all;
    all.bib = all.weightAgain = all.schoolGrade = all.shirtNo = all.ballCapNo = all.leftRight =
        all.grip = all.position = all.hitNo = all.goalKeeper = true;
    Columns c = extraColumns(all, 41);
    // With 41 as the second argument the position column is headed 申报考点; with 40 below it reads
    // 场上位置. The width of 60 stays the same.
    EXPECT_EQ(c.captions, QStringLiteral(";比赛号;身高;体重;学籍年级;球衣号;使用\r手臂;握拍\r方式;"
                                         "申报考点;击球\r顺序;守门员"));
    EXPECT_EQ(c.specs, QStringLiteral(";32C;40C;40C;86C;40C;40C;40C;60C;40C;40C"));

    SportFlags cap;
    cap.ballCapNo = cap.position = true;
    // The text starts with a semicolon, so it can be put straight behind a base layout; with no
    // flags set it is empty and leaves no stray separator.
    c = extraColumns(cap, 40);
    EXPECT_EQ(c.captions, QStringLiteral(";球帽号;场上位置"));
    EXPECT_EQ(c.specs, QStringLiteral(";40C;60C"));
    EXPECT_TRUE(extraColumns(SportFlags{}, 0).captions.isEmpty());
}

TEST(EntryFormLayout, TextStylesByEventCount) {
    // The counts sit on the edges of the ranges: table text changes between 2 and 3 events and
    // again between 5 and 6, line text only between 5 and 6.
    const int counts[] = {2, 3, 5, 6};
    const int table[] = {12, 13, 13, 18};
    const int lines[] = {11, 11, 11, 12};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tableTextStyle(counts[i]), table[i]) << counts[i];
        EXPECT_EQ(lineTextStyle(counts[i]), lines[i]) << counts[i];
    }
}

TEST(EntryFormMarks, NameMarksOneOfEachLineInOrder) {
    struct Case {
        bool nonLocal;
        int scoreType;
        const char *agreement, *doubleDelegation;
        int firstClass;
        bool fetchin;
        const char *marks;
    };
    // The order is *, then one of #, & and ⊙, then ☆ or ◎, then Θ. Score type 7 with agreement D2
    // gives & and no ⊙, so the agreement shows only where the score type has no mark. First class
    // 1 and 2 both give ☆, and 3 gives ◎. A delegation of blanks counts as empty, but " D3 " does
    // not.
    const Case cases[] = {
        {false, 0, "", "", 0, false, ""},      {true, 7, "D2", "", 0, false, "*&"},
        {false, 2, "", "", 3, false, "#◎"},    {false, 6, "", "", 1, true, "#☆Θ"},
        {false, 0, "", " D3 ", 0, false, "⊙"}, {true, 0, "D2", "", 2, true, "*⊙☆Θ"},
        {false, 0, "  ", "", 0, false, ""},
    };
    for (const Case &c : cases) {
        // The members are filled by position, so a change to their order in NameMarkInput must be
        // repeated here.
        const NameMarkInput in{c.nonLocal,
                               c.scoreType,
                               QString::fromUtf8(c.agreement),
                               QString::fromUtf8(c.doubleDelegation),
                               c.firstClass,
                               c.fetchin};
        EXPECT_EQ(nameMarks(in), QString::fromUtf8(c.marks)) << c.marks;
    }
}

TEST(EntryFormMarks, ResultTextJoinsLaterResultsByLineBreaks) {
    // With results switched off the text is empty whatever results are passed.
    EXPECT_EQ(resultText(false, {"10.5", "11"}), QString());
    // Results are trimmed, and blank ones after the first are skipped along with their line break.
    EXPECT_EQ(resultText(true, {" 10.5 ", "", "B马", " "}), QStringLiteral("10.5\rB马"));
    // An empty first result still leaves the break before the second, so the later result stays on
    // its own line.
    EXPECT_EQ(resultText(true, {"", "2号"}), QStringLiteral("\r2号"));
}

TEST(EntryFormCells, EventCellRulesAndMarks) {
    struct Case {
        // The type decides where a result stands: before the entry for type 4, as in 2:0(一), but
        // after it for type 5, as in [男子甲组](一)2:0.
        int type;
        // A joint entry is printed as it comes, brackets included, and a reserve is marked (R)
        // behind it. Other entries put 替补 inside the round brackets instead.
        bool joint, reserve;
        // An ordinary entry name loses its last character, so 一对 and 一队 both become (一).
        const char *entry;
        bool needResult;
        const char *result;
        // With a limit of 1 the entry name says nothing more, so pairs and teams show a plain √,
        // or (替补) for a reserve.
        int limited;
        // genderX puts the group name in front of team and relay entries. For a team member, a
        // result of 9 gives 9√(+团体), while without a result the √ is dropped and only (+团体)
        // remains.
        bool genderX, teamMember;
        // One quota mark at most replaces the √, and nonQuota is looked at first: 2 with nonQuotab
        // 1 gives ※, not ★. Values without a mark, such as 1 and 2, leave the √ standing.
        int nonQuota, nonQuotab;
        // The rank follows whatever the cell already holds, so 3 gives √[P3] or 10.50[P3].
        bool needRank;
        const char *rank;
        const char *cell;
    };
    // clang-format off
    const Case cases[] = {
        // any other type: the result text, else the tick, then the rank
        {1, false, false, "", false, "", 0, false, false, 0, 0, false, "", "√"},
        {1, false, false, "", true, "10.50", 0, false, false, 0, 0, false, "", "10.50"},
        {1, false, false, "", false, "", 0, false, false, 0, 0, true, "3", "√[P3]"},
        {1, false, false, "", true, "10.50", 0, false, false, 0, 0, true, "3", "10.50[P3]"},
        // pairs
        {2, false, false, "一对", false, "", 0, false, false, 0, 0, false, "", "(一)"},
        {2, false, true, "一对", false, "", 0, false, false, 0, 0, false, "", "(替补一)"},
        {2, false, false, "一对", false, "", 1, false, false, 0, 0, false, "", "√"},
        {2, false, true, "一对", false, "", 1, false, false, 0, 0, false, "", "(替补)"},
        // joint entries as the query bracketed them
        {2, true, false, "[甲乙联队]", false, "", 0, false, false, 0, 0, false, "", "[甲乙联队]"},
        {4, true, true, "[待联合]", false, "", 0, false, false, 0, 0, false, "", "[待联合](R)"},
        {8, true, false, "[联队]", true, "3:1", 0, false, false, 0, 0, false, "", "3:1[联队]"},
        // teams
        {3, false, false, "一队", false, "", 0, true, false, 0, 0, false, "", "[男子甲组](一)"},
        {3, false, true, "一队", false, "", 0, true, false, 0, 0, false, "", "[男子甲组](替补一)"},
        {5, false, false, "一队", true, "2:0", 0, true, false, 0, 0, false, "", "[男子甲组](一)2:0"},
        {4, false, false, "一队", true, "2:0", 0, false, false, 0, 0, false, "", "2:0(一)"},
        {4, false, true, "一队", false, "", 0, false, false, 0, 0, false, "", "(替补一)"},
        {4, false, false, "一队", false, "", 1, false, false, 0, 0, false, "", "√"},
        {4, false, true, "一队", false, "", 1, false, false, 0, 0, false, "", "(替补)"},
        // relays
        {8, false, false, "", false, "", 0, true, false, 0, 0, false, "", "[男子甲组]"},
        {8, false, true, "", false, "", 0, false, false, 0, 0, false, "", "(替补)"},
        // team members, quota marks, the first applicable only
        {1, false, false, "", false, "", 0, false, true, 0, 0, false, "", "(+团体)"},
        {1, false, false, "", true, "9", 0, false, true, 0, 0, false, "", "9√(+团体)"},
        {1, false, false, "", true, "", 0, false, true, 0, 0, false, "", "(+团体)"},
        {1, false, false, "", false, "", 0, false, false, 2, 1, false, "", "※"},
        {1, false, false, "", false, "", 0, false, false, 4, 0, false, "", "△"},
        {1, false, false, "", false, "", 0, false, false, 5, 0, false, "", "◇"},
        {1, false, false, "", false, "", 0, false, false, 19, 0, false, "", "(测)"},
        {1, false, false, "", false, "", 0, false, false, 6, 0, false, "", "□"},
        {1, false, false, "", false, "", 0, false, false, 0, 1, false, "", "★"},
        {1, false, false, "", false, "", 0, false, false, 0, 3, false, "", "★"},
        {1, false, false, "", false, "", 0, false, false, 0, 10, false, "", "Θ"},
        {1, false, false, "", false, "", 0, false, false, 1, 2, false, "", "√"},
    };
    // clang-format on
    for (const Case &c : cases) {
        EventCellInput in;
        in.eventTypeNo = c.type;
        in.joint = c.joint;
        in.reserve = c.reserve;
        in.entryName = QString::fromUtf8(c.entry);
        in.needResult = c.needResult;
        in.result = QString::fromUtf8(c.result);
        // Built with the real resultText under the same flag, so a case without needResult carries
        // no result text into the cell.
        in.resultText = resultText(c.needResult, {in.result});
        in.entriesLimited = c.limited;
        in.genderX = c.genderX;
        // Set for every case on purpose: the name may appear only where genderX is true.
        in.groupName1 = QStringLiteral("男子甲组");
        in.teamMember = c.teamMember;
        in.isNonQuota = c.nonQuota;
        in.isNonQuotab = c.nonQuotab;
        in.needRank = c.needRank;
        in.rankNo = QString::fromUtf8(c.rank);
        EXPECT_EQ(eventCell(in), QString::fromUtf8(c.cell)) << c.cell;
    }
}

// The second argument names the self-paid places. When it is empty the whole ※ item is missing,
// its comma included, instead of standing there without a text.
TEST(EntryFormLines, LegendWithAndWithoutSelfPaidPlaces) {
    EXPECT_EQ(legend(QStringLiteral("外地户籍"), QString()),
              QStringLiteral("【备注：*:外地户籍,☆优秀队,#示范基地,◎解放军双计,Θ港澳籍,★不占名额,"
                             "□获名次不占名额,△特别名额, ◇候补,(R)替补队员,(T)参加团体】\r"));
    EXPECT_EQ(legend(QStringLiteral("省外"), QStringLiteral("自费")),
              QStringLiteral("【备注：*:省外,☆优秀队,#示范基地,◎解放军双计,Θ港澳籍,★不占名额,"
                             "□获名次不占名额,※自费,△特别名额, ◇候补,(R)替补队员,(T)参加团体】\r"));
}

TEST(EntryFormLines, MedicalLineOfOneUnit) {
    // The last number is the staff type that picks the label: 3 the doctor, 4 the contact with
    // telephone, 9 other staff. Two tabs part the groups, and a single tab parts people within
    // one.
    const QList<StaffRow> rows = {{"一区", "M", "王医生", "", 3},
                                  {"一区", "男", "李联络", "13800000000", 4},
                                  {"一区", "M", "赵工作", "", 9},
                                  {"一区", "F", "钱工作", "", 9}};
    EXPECT_EQ(medicalText(rows),
              QStringLiteral("一区\t\t医务单位盖章:\t\t医生:王医生\t\t联系人:李联络【电话:"
                             "13800000000】\t\t工作人员:赵工作\t钱工作(女)\r"));
    // Even without staff the line break is returned, so the result is never quite empty.
    EXPECT_EQ(medicalText({}), QStringLiteral("\r"));
}

TEST(EntryFormLines, UnitStaffLinesPerDelegation) {
    // The sixth value chooses the group, 3 for leaders and 4 for coaches, while the fifth gives
    // the tag. That is how 乙, type 11, stands among the leaders marked 兼教练.
    const QList<StaffRow> rows = {{"一区", "M", "甲", "", 1, 3},
                                  {"一区", "F", "乙", "", 11, 3},
                                  {"一区", "M", "丙", "", 7, 4},
                                  {"二区", "女", "丁", "", 2, 4}};
    // A unit starts a new line with its name, and a label without people is left out, as 领队 is for
    // 二区. No break follows the last unit.
    EXPECT_EQ(unitStaffText(rows, true),
              QStringLiteral("一区\t\t领队:甲\t乙【兼教练】(女)\t\t教练:丙【男队】\r二区\t\t教练:"
                             "丁(女)"));
    // With false the unit's name and its tabs are left out, which leaves the bare staff line.
    EXPECT_EQ(unitStaffText(rows.mid(0, 1), false), QStringLiteral("领队:甲"));
    // Leaders and coaches of the men's, the women's and of both teams.
    const QList<StaffRow> teams = {{"三区", "M", "戊", "", 5, 3},
                                   {"三区", "M", "己", "", 6, 3},
                                   {"三区", "M", "庚", "", 10, 4},
                                   {"三区", "F", "辛", "", 8, 4}};
    EXPECT_EQ(
        unitStaffText(teams, true),
        QStringLiteral("三区\t\t领队:戊【男队】\t己【女队】\t\t教练:庚【男女队】\t辛【女队】(女)"));
}

TEST(EntryFormLines, JointTeamsOneLinePerEntryTheLastInStyleEleven) {
    const QList<JointRow> rows = {{"男子甲组4x100米", "甲乙丙联队", "一区"},
                                  {"男子甲组4x100米", "甲乙丙联队", "二区"},
                                  {"男子甲组4x100米", "甲乙丙联队", "三区"},
                                  {"男子甲组4x100米", "丁戊联队", "四区"},
                                  {"男子甲组4x100米", "丁戊联队", "五区"}};
    // Rows with the same event and entry name merge into one line whose units are joined by 、, so
    // five rows become two lines.
    const QList<Line> lines = jointTeamLines(rows);
    // The lines are indexed below, so a wrong number has to end the test here.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0],
              (Line{QStringLiteral("男子甲组4x100米\t\t甲乙丙联队\t\t一区、二区、三区"), 12}));
    // Only the last line has style 11; if there were a single line, that style would have to be
    // checked separately from the 12 of those before it.
    EXPECT_EQ(lines[1], (Line{QStringLiteral("男子甲组4x100米\t\t丁戊联队\t\t四区、五区"), 11}));
    EXPECT_TRUE(jointTeamLines({}).isEmpty());
}

TEST(EntryFormTitles, PrintTitleAndHeading) {
    // The gender M and the name 甲组 are already filled in, but without a group id they must not
    // show up in either title.
    TitleInput all{"全市运动会", "田径", "", "", "", "M", "甲组", 2, 0, false};
    // An empty unit keeps its place, which is why two underscores follow the sport.
    EXPECT_EQ(printTitle(all), QStringLiteral("全市运动会_田径__报名表"));
    EXPECT_EQ(heading(all), QStringLiteral("全市运动会报名表\r田径  "));
    TitleInput unit = all;
    unit.unit = QStringLiteral("一区");
    unit.selector = 1;
    // Selector 1 is written as a suffix in the print title and in 【】 in the heading.
    EXPECT_EQ(printTitle(unit), QStringLiteral("全市运动会_田径_一区_报名表_测试"));
    EXPECT_EQ(heading(unit), QStringLiteral("全市运动会报名表\r一区 田径  【测试】"));
    TitleInput group = all;
    group.groupId = QStringLiteral("G1");
    group.groupGender = QStringLiteral("X");
    // The two texts word a mixed group differently: 男女混合 in the print title, 混合 in the heading.
    EXPECT_EQ(printTitle(group), QStringLiteral("全市运动会_田径__男女混合甲组报名表"));
    EXPECT_EQ(heading(group), QStringLiteral("全市运动会报名表\r田径  混合甲组"));
    group.append = true;
    group.selector = 8;
    // When appending, the title drops the group and also the empty place of the unit, so a single
    // underscore follows the sport. Selector 8 adds its suffix as before.
    EXPECT_EQ(printTitle(group), QStringLiteral("全市运动会_田径_报名表_VRS成绩"));
    TitleInput byName = all;
    // A group name is used as it stands, with no gender put before it, although groupGender is
    // still M.
    byName.groupName = QStringLiteral("少年组");
    EXPECT_EQ(printTitle(byName), QStringLiteral("全市运动会_田径__少年组报名表"));
    EXPECT_EQ(heading(byName), QStringLiteral("全市运动会报名表\r田径  少年组"));
    // Groups of one gender: the title names no group, the heading the group alone.
    TitleInput oneGender = all;
    oneGender.groupId = QStringLiteral("G1");
    oneGender.genderCount = 1;
    EXPECT_EQ(printTitle(oneGender), QStringLiteral("全市运动会_田径__报名表"));
    EXPECT_EQ(heading(oneGender), QStringLiteral("全市运动会报名表\r田径  甲组"));
}

// Game class 1 never names a declaring unit in these cases, while class 2 does for kinds 24 and
// 20. Kind 30 is held to its school when the source type is 1 or 2, but is unrestricted at 0.
// Selector 9 lifts the restriction from kind 24, which otherwise sees its own unit.
TEST(EntryFormScope, UnitByGameClassKindAndSelector) {
    struct Case {
        int kind, gameClass, sourceType, selector;
        const char *unit;
        bool restricted;
        const char *declaring;
    };
    const Case cases[] = {
        {34, 1, 0, 0, "县区", true, ""},     {24, 1, 0, 0, "单位", true, ""},
        {30, 1, 1, 0, "体校", true, ""},     {30, 1, 0, 0, "", false, ""},
        {24, 1, 0, 9, "", false, ""},        {22, 1, 0, 0, "", false, ""},
        {24, 2, 0, 0, "单位", true, "县区"}, {20, 2, 0, 8, "", false, "县区"},
        {29, 2, 0, 0, "", false, ""},        {30, 2, 2, 0, "体校", true, ""},
        {23, 2, 0, 0, "", false, ""},
    };
    for (const Case &c : cases) {
        GameReport::OperatorRow op;
        op.staffType = c.kind;
        // The three names differ, so the expected unit also tells which field of the operator it
        // was taken from.
        op.unit = QStringLiteral("单位");
        op.unitDeclare = QStringLiteral("县区");
        op.schoolName = QStringLiteral("体校");
        const FormScope s = formScope(op, c.gameClass, c.sourceType, c.selector);
        EXPECT_EQ(s.unit, QString::fromUtf8(c.unit)) << c.kind << ' ' << c.gameClass;
        // Checked apart from the unit, because a scope can be unrestricted and still name a
        // declaring unit, as kind 20 does.
        EXPECT_EQ(s.restricted, c.restricted) << c.kind << ' ' << c.gameClass;
        EXPECT_EQ(s.declaringUnit, QString::fromUtf8(c.declaring)) << c.kind << ' ' << c.gameClass;
    }
}

// Once a form has been written, the next call carries no notice and its third value turns true, so
// the notice is printed a single time. Calls by group name put "|" before the id, which tells them
// apart from calls by group id. Only the combined and few-athletes cases end in true.
TEST(EntryFormDriver, CallArgumentsByCase) {
    struct Case {
        DriverCase c;
        bool written;
        FormCall call;
    };
    const QString n = QStringLiteral("规则检查未通过\r");
    const Case cases[] = {
        {DriverCase::Combined, false, {"", n, false, false, true}},
        {DriverCase::FewAthletes, false, {"", n, false, true, true}},
        {DriverCase::PerGroupId, false, {"G1", n, false, true, false}},
        {DriverCase::PerGroupId, true, {"G1", "", true, true, false}},
        {DriverCase::PerGroupName, false, {"|G1", n, false, true, false}},
        {DriverCase::PerGroupName, true, {"|G1", "", true, true, false}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(driverCall(c.c, QStringLiteral("G1"), n, c.written), c.call)
            << int(c.c) << ' ' << c.written;
}

TEST(EntryFormDriver, SportsThatPrintByGroupName) {
    // The padded " 田径 " shows that the name is trimmed before the comparison.
    for (const char *sport :
         {"田径", "游泳", "蹦床", "帆板", "帆船", "高尔夫球", "击剑", "激流回旋", "皮划艇", "赛艇",
          "乒乓球", "羽毛球", "网球", "射箭", "体操", "跳水", "自行车", " 田径 "})
        EXPECT_TRUE(printsByGroupName(QString::fromUtf8(sport))) << sport;
    // The whole name has to match: 田径赛 fails although it begins with 田径, and an empty sport never
    // matches.
    for (const char *sport : {"篮球", "田径赛", "", "沙滩排球"})
        EXPECT_FALSE(printsByGroupName(QString::fromUtf8(sport))) << sport;
}

TEST(OrderOfPlayTitle, SportAndUnitOnlyWhereTheyAdd) {
    struct Case {
        const char *game, *sport, *unit;
        int selector;
        const char *title;
    };
    // 全市田径运动会 already contains 田径, so the sport is not repeated. The unit is trimmed and, unlike
    // in the entry form's title, leaves no gap when empty; an empty sport does leave its two
    // underscores.
    const Case cases[] = {
        {"全市运动会", "田径", "", 0, "全市运动会_田径_报名秩序单"},
        {"全市田径运动会", "田径", "", 1, "全市田径运动会_报名秩序单_测试"},
        {"全市运动会", "田径", " 一区 ", 8, "全市运动会_田径_一区_报名秩序单_VRS成绩"},
        {"全市运动会", "", "", 9, "全市运动会__报名秩序单_IRS成绩"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OrderOfPlay::bookletTitle(QString::fromUtf8(c.game), QString::fromUtf8(c.sport),
                                            QString::fromUtf8(c.unit), c.selector),
                  QString::fromUtf8(c.title))
            << c.title;
}

} // namespace
