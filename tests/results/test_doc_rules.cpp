// The result-document page's rules: the catalogue from its rows, the document and result-data
// rows, the statements' limits, the document menu, the drop boxes, the workbook routing, the
// publication requests and the collected PDF names.

#include "DocRules.h"

#include "JsonKeys.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using namespace results::docs;

// A literal that does not parse becomes an empty array, so a typo in a test's JSON shows up as
// missing rows in the comparisons below, not as a parse error.
JsonValue rows(const char *json) {
    return JsonValue::parse(QByteArray(json)).value_or(JsonValue::array());
}

// Flattens the tree depth first, parent before children, with two spaces per level. One list
// comparison then checks text, order and nesting together; the nodes' data is not covered and is
// read separately through value().
QStringList lines(const CatalogNode &node, int depth = 0) {
    QStringList out{QString(depth * 2, u' ') + node.text};
    for (const CatalogNode &child : node.children)
        out << lines(child, depth + 1);
    return out;
}

// An absent key reads as "<missing>", which keeps it apart from a key that is present with empty
// text.
QString value(const JsonValue &object, const char *key) {
    const JsonValue *v = object.value(QString::fromLatin1(key));
    return v ? v->text() : QStringLiteral("<missing>");
}

TEST(DocCatalog, SportsDatesAndItemsCarryTheirCountsAndMarks) {
    // The rows cover one case each: blank match and group marks, a final with both marks set, an
    // unknown gender code, a row with an empty group and round, and a sport whose row has neither
    // date nor event.
    const JsonValue r = rows(R"([
      {"OrgID":"G01","GameID":"7","SportID":"01","SportName":"田径","GameDate":"2026-05-20",
       "StartTime":"09:30","gender":"m","groupName":"甲组","Eventname":"100米","Round":"预赛",
       "Matchno":" ","grouping":" ","Isfinal":"0","IsScheduleFinal":"1","Arrange_No":"11",
       "EventID":"E1","groupID":"A","ScoreTypeNo":"1","ScoreTypeName":"计时"},
      {"OrgID":"G01","GameID":"7","SportID":"01","SportName":"田径","GameDate":"2026-05-20",
       "StartTime":"10:00","gender":"F","groupName":"乙组","Eventname":"跳高","Round":"决赛",
       "Matchno":"A","grouping":"1","Isfinal":"1","IsScheduleFinal":"1","Arrange_No":"12"},
      {"OrgID":"G01","GameID":"7","SportID":"01","SportName":"田径","GameDate":"2026-05-21",
       "StartTime":"08:00","gender":"?","groupName":"丙组","Eventname":"总秩序册","Round":"R",
       "Arrange_No":"13"},
      {"OrgID":"G01","GameID":"7","SportID":"02","SportName":"游泳","GameDate":"2026-05-20",
       "StartTime":"09:00","gender":"混","groupName":"","Eventname":"接力","Round":"",
       "OnlyDocType":"0","Arrange_No":"21"},
      {"OrgID":"G01","GameID":"7","SportID":"03","SportName":"射击","GameDate":"","Eventname":""}
    ])");
    // The root's count is the sum of the sports' items: three for athletics and one for swimming
    // make 4. The shooting row adds nothing to it and yields a bare sport node without count or
    // children.
    const CatalogNode root = buildCatalog(&r, QStringLiteral("运动会"));
    // The marks come from two flags. Isfinal 0 with IsScheduleFinal 1 gives the hollow star after
    // two spaces; Isfinal 1 gives the solid star, here right behind "A1", which is Matchno "A"
    // joined to grouping "1". A Matchno or grouping of one space adds no text. The gender code "?"
    // puts no word into its item's line.
    EXPECT_EQ(lines(root),
              QStringList({"运动会【共4项】", "  田径【共3项】", "    2026-05-20【共2项】",
                           "      09:30 男子甲组100米预赛  ☆", "      10:00 女子乙组跳高决赛A1★",
                           "    2026-05-21【共1项】", "      08:00 总秩序册", "  游泳【共1项】",
                           "    2026-05-20【共1项】", "      09:00 混合接力", "  射击"}));
    // These fatal checks end the test before the indexing below could reach past an empty child
    // list.
    ASSERT_GT(root.children.size(), 0u);
    ASSERT_GT(root.children[0].children.size(), 0u);
    ASSERT_GT(root.children[0].children[0].children.size(), 0u);
    const JsonValue &item = root.children[0].children[0].children[0].data;
    // The item's scheduleid is the row's Arrange_No under another name.
    EXPECT_EQ(value(item, "scheduleid"), "11");
    EXPECT_EQ(value(item, "gender"), "m") << "the stored code, not the word";
    // The title joins gender word, group and event but leaves out the round: the line in the tree
    // ends in 预赛, this text does not.
    EXPECT_EQ(value(item, "eventtitle"), "男子甲组100米");
    EXPECT_EQ(value(item, "scoretypename"), "计时");
    ASSERT_GT(root.children.size(), 1u);
    ASSERT_GT(root.children[0].children.size(), 1u);
    // Inner nodes carry data too: a date node its gamedate, a sport node its sportid. A sport node
    // has no scheduleid key at all, and the root's data is null, so code that acts on a clicked
    // node can tell the levels apart by the keys present.
    EXPECT_EQ(value(root.children[0].children[1].data, "gamedate"), "2026-05-21");
    EXPECT_EQ(value(root.children[1].data, "sportid"), "02");
    EXPECT_EQ(value(root.children[1].data, "scheduleid"), "<missing>") << "sport nodes";
    EXPECT_TRUE(root.data.isNull());
}

TEST(DocCatalog, AGameWithoutRowsShowsTheRootWithNoItems) {
    // A null row pointer is accepted and counts as an empty game. The root still shows its count
    // of 0, unlike a sport without items, which shows none.
    EXPECT_EQ(lines(buildCatalog(nullptr, QStringLiteral("空赛事"))),
              QStringList({"空赛事【共0项】"}));
}

TEST(DocCatalog, GenderWordsComeFromTheTwelveCodesOnly) {
    // Four spellings per word, three words: twelve codes in all. The letters match in either case.
    for (const char *code : {"M", "m", "男子", "男"})
        EXPECT_EQ(scheduleGenderWord(QString::fromUtf8(code)), "男子") << code;
    for (const char *code : {"F", "f", "女子", "女"})
        EXPECT_EQ(scheduleGenderWord(QString::fromUtf8(code)), "女子") << code;
    for (const char *code : {"X", "x", "混合", "混"})
        EXPECT_EQ(scheduleGenderWord(QString::fromUtf8(code)), "混合") << code;
    // The match is on the whole text. " m" is not trimmed, "MX" does not count as its first
    // letter, and an unknown code gives an empty word instead of a default.
    for (const char *code : {"", "MX", " m", "男女"})
        EXPECT_EQ(scheduleGenderWord(QString::fromUtf8(code)), "") << code;
}

TEST(DocStatements, TheCatalogueIsLimitedToAssignedSportsUnlessASportIsGiven) {
    // The restriction looks up the staff member under the login's organisation DEV9, while the
    // game is still selected by its own, G01. The quote in the staff id is doubled, so S'1 stays
    // inside its SQL literal as 'S''1'.
    const QString limited = scheduleTreeSql("G01", 7, "", true, "DEV9", "S'1");
    EXPECT_TRUE(limited.contains("c.SportEnroll in (select distinct SportName from "
                                 "Info_Staff_Sports where OrgID='DEV9' and StaffID='S''1'"))
        << limited.toStdString();
    EXPECT_TRUE(limited.contains("c.OrgID='G01' and c.GameID=7"));
    // The sport id is quoted in the same way, and 0'1 becomes '0''1'.
    const QString sport = scheduleTreeSql("G01", 7, "0'1", true, "DEV9", "S1");
    EXPECT_TRUE(sport.contains("c.SportID='0''1'"));
    EXPECT_FALSE(sport.contains("SportEnroll")) << "a sport id overrides the restriction";
    // With the flag off the list is unrestricted, even though a staff id is passed.
    EXPECT_FALSE(scheduleTreeSql("G01", 7, "", false, "DEV9", "S1").contains("SportEnroll"));
}

TEST(DocStatements, DocumentListsFilterByModeAndRefuseIdsThatAreNoNumbers) {
    // Mode 9 stands for a mode without a row of its own: it filters like mode 2 but sorts by type
    // alone. The blank after "a.DocStatus=1 " matters, because without it the text would also be
    // found in "a.DocStatus=11" and mode 1 could pass with mode 0's filter.
    const struct {
        int mode;
        const char *status, *order;
    } cases[] = {{0, "a.DocStatus=11", "order by a.DocType"},
                 {1, "a.DocStatus=1 ", "order by a.DocType"},
                 {2, "a.DocStatus>=1", "order by a.DocStatus,a.DocType"},
                 {3, "a.DocStatus>=0", "order by a.DocType"},
                 {9, "a.DocStatus>=1", "order by a.DocType"}};
    for (const auto &c : cases) {
        const QString sql = *processingDocsSql("G01", "7", "01", "11", c.mode);
        EXPECT_TRUE(sql.contains(QLatin1String(c.status))) << c.mode;
        // Comparing the end of the statement tells the two orders apart, since "order by
        // a.DocStatus,a.DocType" does not end in "order by a.DocType".
        EXPECT_TRUE(sql.endsWith(QLatin1String(c.order))) << c.mode;
        // Game and schedule ids stand in the statement without quotes, which is why they must be
        // numbers; the sport id is quoted.
        EXPECT_TRUE(sql.contains("a.GameID=7 and a.SportID='01' and a.Arrange_No=11")) << c.mode;
    }
    // A bad id yields no statement at all. An empty schedule id is refused like one with text
    // behind the number.
    EXPECT_FALSE(processingDocsSql("G01", "7 or 1=1", "01", "11", 2));
    EXPECT_FALSE(processingDocsSql("G01", "7", "01", "", 2));
    EXPECT_FALSE(scheduleItemSql("G01", "7", "01", "-1;drop"));
}

TEST(DocLists, DocumentRowsShowKindStatusAndPlace) {
    const JsonValue r = rows(R"([
      {"OrgID":"G01","GameID":"7","SportID":"01","Arrange_No":"11","DocType":"7",
       "DocTypeName":"名次公告","FileName":"a.xlsx","DocTime":"2026-05-20 10:00","DocSize":"12",
       "DocStatus":"1","SportName":"田径","HasRecord":"1","EventName":"100米","Gender":"f",
       "GroupName":"甲组","remark":"决赛"},
      {"DocType":"25","DocTypeName":"成绩公告","FileName":"成绩.pdf","DocTime":"t","DocSize":"30",
       "DocStatus":"11","SportName":"田径","EventName":"跳高","Gender":"","GroupName":"乙组",
       "remark":"预赛"},
      {"DocType":"70","DocTypeName":"成绩册","FileName":"册.pdf","DocTime":"t","DocSize":"5",
       "DocStatus":"11","SportName":"田径","EventName":"跳高","Gender":"M"},
      {"DocType":"17","DocTypeName":"其他","DocTime":"t","DocSize":"1","DocStatus":"3",
       "SportName":"田径","Gender":"M","GroupName":"甲组","EventName":"100米","remark":""}
    ])");
    // Kind 7 shows its type name alone, although the row has a file name. Status 1 gives the label
    // 待审核 and the button 确认, and the lower-case gender code f still reads 女子.
    const ListRow rank = processingDocRow(r.item(0), 2);
    EXPECT_EQ(rank.text, "名次公告");
    EXPECT_EQ(rank.detail, "待审核\t上传时间:2026-05-20 10:00\t大小:12K\t(田径女子甲组100米 决赛)");
    EXPECT_EQ(rank.button, "确认");
    // The size check is fatal because the next line reads the seventh pair, index 6.
    ASSERT_EQ(rank.values.size(), 7);
    EXPECT_EQ(rank.values[6], qMakePair(QStringLiteral("hasrecord"), QStringLiteral("1")));

    // Kind 25 appends the file name after a tab. An empty gender reads 混合 here, whereas
    // scheduleGenderWord gives an empty word for the same input.
    const ListRow file = processingDocRow(r.item(1), 2);
    EXPECT_EQ(file.text, "成绩公告\t成绩.pdf");
    EXPECT_EQ(file.detail, "已确认\t上传时间:t\t大小:30K\t(田径混合乙组跳高 预赛)");
    EXPECT_EQ(file.button, "操作");
    EXPECT_EQ(processingDocRow(r.item(1), 0).detail,
              "上传时间:t\t大小:30K\t(田径混合乙组跳高 预赛)")
        << "published documents carry no status label";
    EXPECT_EQ(processingDocRow(r.item(0), 0).detail,
              "上传时间:2026-05-20 10:00\t大小:12K\t(田径女子甲组100米 决赛)");

    // Kind 70 leaves gender and event out of the brackets although the row carries both.
    EXPECT_EQ(processingDocRow(r.item(2), 2).detail, "已确认\t上传时间:t\t大小:5K\t(田径)")
        << "a sport-wide document names the sport only";
    // Status 3 has neither label nor button. The empty remark leaves its separating blank in
    // place, hence the space before the closing bracket.
    const ListRow other = processingDocRow(r.item(3), 2);
    EXPECT_EQ(other.detail, "上传时间:t\t大小:1K\t(田径男子甲组100米 )");
    EXPECT_EQ(other.button, "");
}

TEST(DocLists, ResultDataRowsAndTheirPathCalls) {
    // Any field other than these three answers with its own name, so an unexpected lookup would
    // show up in the row's text.
    const auto field = [](const QString &name) {
        return name == u"title"           ? QStringLiteral("第1名 张三")
               : name == u"details"       ? QStringLiteral("一中 12.01")
               : name == u"resultdetails" ? QStringLiteral("风速+1.2")
                                          : name;
    };
    // Kind 15 adds the result details in square brackets after a tab; kind 9 leaves them out of
    // the same data.
    EXPECT_EQ(resultDataRow(field, 15).detail, "一中 12.01\t[风速+1.2]");
    EXPECT_EQ(resultDataRow(field, 9).detail, "一中 12.01");
    EXPECT_EQ(resultDataRow(field, 9).button, "删除");
    // With empty fields neither the tab nor an empty pair of brackets remains.
    EXPECT_EQ(resultDataRow([](const QString &) { return QString(); }, 15).detail, "");

    // The parameters are joined with slashes, and their number depends on the function. The rank
    // list has an empty part before the last, hence "//"; the start list puts the kind there, so 9
    // and 15 differ in that part alone; the record list has neither.
    const struct {
        int kind;
        const char *function, *params;
    } calls[] = {{7, "APP_Get_RankList_Data", "DEV9/7/01/11//1"},
                 {16, "APP_Get_RankList_Data", "DEV9/7/01/11//1"},
                 {8, "APP_Get_RecordList_Data", "DEV9/7/01/11/1"},
                 {9, "APP_Get_StartList_Result_Data", "DEV9/7/01/11/9/1"},
                 {15, "APP_Get_StartList_Result_Data", "DEV9/7/01/11/15/1"}};
    for (const auto &c : calls) {
        const auto call = resultDataCall("DEV9", "7", "01", "11", c.kind);
        ASSERT_TRUE(call) << c.kind;
        EXPECT_EQ(call->function, QLatin1String(c.function)) << c.kind;
        EXPECT_EQ(call->params, QLatin1String(c.params)) << c.kind;
    }
    // Kinds without a data function yield no call, so callers have to test the result before using
    // it.
    for (int kind : {6, 17, 25})
        EXPECT_FALSE(resultDataCall("DEV9", "7", "01", "11", kind)) << kind;
}

TEST(DocMenus, VisibilityByModeKindAndStatus) {
    // confirm, cancel (documents); confirm, cancel, temp ranks, temp records (rank lists); award
    struct Case {
        int mode, kind, status;
        const char *shown; // letters: c C r R t T a
    };
    // Mode 4 shows none of the seven entries. In mode 3 the kind picks the group: 7 and 16 ranks,
    // 8 records, 20 documents. Status 11 offers the withdrawal and status 1 the confirmation; the
    // temporary entries show for other statuses than 11, and the award entry follows the rank
    // kinds.
    const Case cases[] = {{4, 7, 1, ""},   {4, 16, 11, ""},  {4, 8, 1, ""},     {4, 20, 1, ""},
                          {4, 20, 11, ""}, {3, 7, 11, "Ra"}, {3, 16, 1, "rta"}, {3, 7, 3, "ta"},
                          {3, 8, 11, "R"}, {3, 8, 1, "rT"},  {3, 8, 0, "T"},    {3, 20, 11, "C"},
                          {3, 20, 1, "c"}, {3, 20, 5, ""},   {3, 16, 11, "Ra"}};
    for (const Case &c : cases) {
        const DocMenu m = docMenuFor(c.mode, c.kind, c.status, true, false);
        QString shown;
        // Letters are appended in this order, so the expected strings must keep it: rank confirm,
        // temporary ranks and award read "rta". The first pair names the type, which the bare
        // braces after it take over.
        for (const auto &[flag, letter] : {std::pair{m.resultConfirm, 'c'},
                                           {m.resultCancel, 'C'},
                                           {m.rankConfirm, 'r'},
                                           {m.rankCancel, 'R'},
                                           {m.rankTemp, 't'},
                                           {m.recordTemp, 'T'},
                                           {m.award, 'a'}})
            if (flag)
                shown += QLatin1Char(letter);
        EXPECT_EQ(shown, QLatin1String(c.shown)) << c.mode << " " << c.kind << " " << c.status;
        EXPECT_EQ(m.breaker1, m.award);
        EXPECT_EQ(m.download, c.kind >= 20);
    }
    EXPECT_FALSE(docMenuFor(3, 7, 1, false, false).award) << "no award events in the game";
    // The entries that derive ranks and records from results need both the last argument and
    // status 11; the two checks below take away one of them each.
    const DocMenu extracted = docMenuFor(4, 15, 11, false, true);
    EXPECT_TRUE(extracted.rankFromResult && extracted.recordFromResult && extracted.breaker2);
    EXPECT_FALSE(docMenuFor(3, 15, 11, false, false).recordFromResult);
    EXPECT_FALSE(docMenuFor(3, 15, 1, false, true).rankFromResult);
}

TEST(DocDrops, TheDragTableByExtensionAndBox) {
    // The last extension decides, in any case: "a.pdf.exe" is refused, and so is "pdf", which has
    // no dot. Pictures are taken by the rule-named box as kind 2 but refused by the box for a
    // chosen item.
    const struct {
        const char *file;
        int ruleOp, ruleKind, itemOp;
    } cases[] = {{"a.PDF", 1, 1, 1},  {"a.doc", 1, 1, 1}, {"a.Docx", 1, 1, 1},   {"a.xls", 1, 1, 1},
                 {"a.XLSX", 1, 1, 1}, {"a.xml", 1, 1, 1}, {"a.jpg", 2, 2, 0},    {"a.PNG", 2, 2, 0},
                 {"a.txt", 0, 0, 0},  {"pdf", 0, 0, 0},   {"a.pdf.exe", 0, 0, 0}};
    for (const auto &c : cases) {
        const DragVerdict rule = dragVerdict(DropBox::RuleNamed, QString::fromLatin1(c.file));
        EXPECT_EQ(rule.operation, c.ruleOp) << c.file;
        EXPECT_EQ(rule.droppedKind, c.ruleKind) << c.file;
        EXPECT_EQ(dragVerdict(DropBox::ChosenItem, QString::fromLatin1(c.file)).operation, c.itemOp)
            << c.file;
    }
}

TEST(DocDrops, WorkbooksAreRoutedByTheFirstKeywordRowTheyHit) {
    // A name can hold several keywords, so the order of the rows matters. 破纪录表-成绩.xlsx holds 成绩,
    // which sends 跳高成绩.xls to the result list, yet it goes to the record list because that row is
    // tried earlier.
    const struct {
        const char *name;
        WorkbookRoute route;
    } cases[] = {{"成绩名次信息.xlsx", WorkbookRoute::RankList},
                 {"男子100米-编排-秩序单.xls", WorkbookRoute::StartList},
                 {"破纪录表-成绩.xlsx", WorkbookRoute::RecordList},
                 {"recordlist-2022.xlsx", WorkbookRoute::RecordList},
                 {"RecordBreak-甲组.xls", WorkbookRoute::RecordList},
                 {"Recordbreak_2022.xlsx", WorkbookRoute::Unsupported},
                 {"团体加分表-2026.xlsx", WorkbookRoute::AwardList},
                 {"单项加分-跳高.xls", WorkbookRoute::AwardList},
                 {"加牌加分.xls", WorkbookRoute::AwardList},
                 {"贡献奖名单.xls", WorkbookRoute::ContributionList},
                 {"跳高成绩.xls", WorkbookRoute::ResultList},
                 {"竞赛日程.xlsx", WorkbookRoute::Schedule},
                 {"报名表.xlsx", WorkbookRoute::Entries},
                 {"名单.xlsx", WorkbookRoute::Unsupported}};
    for (const auto &c : cases)
        EXPECT_EQ(routeWorkbook(QString::fromUtf8(c.name)), c.route) << c.name;
}

TEST(DocDrops, ARefusedPictureKeepsTheReasonInAPlainName) {
    // The slashes of the reason become underscores, so it stays part of the file name and adds no
    // folder step.
    EXPECT_EQ(markedPictureName("/p/a.jpg", "照片不合格/../x"), "/p/a.jpg.照片不合格_.._x");
    // The reason is cut to 60 characters: of the 100 given, 60 follow the picture's name and the
    // dot.
    EXPECT_EQ(markedPictureName("/p/a.jpg", QString(100, u'长')).size(),
              QString("/p/a.jpg.").size() + 60);
    // A blank reason gives an empty name, which a caller must not use as a target.
    EXPECT_EQ(markedPictureName("/p/a.jpg", "  "), "");
}

TEST(DocPublication, TheFourMembersSendNineOrTenKeys) {
    const DocKeys doc{"G01", "7", "01", "11", "25"};
    const Login login{"u1", "S1", "FP2"};
    const auto keys = [&](Publication p) {
        return arena::test::keysOf(publicationBody(publicationMember(p), doc, login));
    };
    // The lists are compared in order, so the sequence of the keys is fixed as well as their
    // presence. Withdrawing a document drops approveflag, which makes nine keys instead of ten.
    EXPECT_EQ(keys(Publication::ConfirmDocument),
              QStringList({"orgid", "gameid", "sportid", "scheduleid", "doctype", "approveflag",
                           "functitle", "userid", "mstaffid", "functionpass"}));
    EXPECT_EQ(keys(Publication::WithdrawDocument),
              QStringList({"orgid", "gameid", "sportid", "scheduleid", "doctype", "functitle",
                           "userid", "mstaffid", "functionpass"}));
    // Withdrawing ranks keeps approveflag, unlike withdrawing a document. The full text below pins
    // its value to "1" and shows that ids go out as strings.
    EXPECT_EQ(keys(Publication::WithdrawRanks).size(), 10);
    EXPECT_EQ(publicationBody(publicationMember(Publication::WithdrawRanks), doc, login).toJson(),
              R"({"orgid":"G01","gameid":"7","sportid":"01","scheduleid":"11","doctype":"25",)"
              R"("approveflag":"1","functitle":"undo_result_doc","userid":"u1","mstaffid":"S1",)"
              R"("functionpass":"FP2"})");
    EXPECT_EQ(
        publicationBody(publicationMember(Publication::ConfirmRanks), doc, login).toJson(),
        publicationBody(publicationMember(Publication::ConfirmDocument), doc, login).toJson());
    EXPECT_EQ(value(publicationBody(publicationMember(Publication::WithdrawRanks), doc, login),
                    "functitle"),
              "undo_result_doc");
}

TEST(DocCollection, CollectedNamesStayPlainAndKeepOrGainTheirExtension) {
    // The extension comes from the second argument with its case kept; a name without one gains
    // ".PDF". A slash in the title turns into "#", a backslash or colon into "_".
    EXPECT_EQ(collectedFileName("成绩公告_男子甲组100米决赛_20260520_0930", "ab_xyz.pdf"),
              "成绩公告_男子甲组100米决赛_20260520_0930.pdf");
    EXPECT_EQ(collectedFileName("名次/公告_女子", "nameonly"), "名次#公告_女子.PDF");
    EXPECT_EQ(collectedFileName("a\\b:c", "x.PDF"), "a_b_c.PDF");
    // A folder name of ".." would climb to the parent folder, so it is replaced as a whole. Here a
    // slash becomes "_", not "#" as in collected file names.
    EXPECT_EQ(pathComponent(".."), "_");
    EXPECT_EQ(pathComponent("运动会/2026"), "运动会_2026");
}

} // namespace
