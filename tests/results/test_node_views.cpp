// The document views of the schedule nodes: walks the view table for its lists, the grid
// titles and the menu items each node offers.

#include "NodeViews.h"

#include "QtPrinting.h"

#include <gtest/gtest.h>

namespace {

using namespace results;

// Counts the entries of a semicolon-separated list as separators plus one: "40;120N;40" gives 3.
// An empty string still splits into one empty part and so counts as 1, and a trailing semicolon
// would add one more.
int items(const QString &list) {
    return int(list.split(u';').size());
}

// Every context the lists can be chosen in.
QList<NodeViewContext> contexts() {
    // The loops yield 5 sports x 2 x 3 x 2 x 3 = 180 contexts. Height and distance come as pairs,
    // so a context has one of them or neither, but never both.
    QList<NodeViewContext> all;
    for (const char16_t *sport : {u"田径", u"游泳", u"蹼泳", u"花样游泳", u"举重"})
        for (int allround : {0, 1})
            for (auto [height, distance] : {std::pair{0, 0}, {1, 0}, {0, 1}})
                for (int heats : {1, 3})
                    for (int group : {1, 2, 3})
                        all << NodeViewContext{
                            QString::fromUtf16(sport), allround, height, distance, heats, group};
    return all;
}

// Walks the view table itself, so a view added there is checked without touching the loop; only
// the expected kinds below need the new number. Titles, fields and specs are compared by count
// alone, so a swapped pair of columns would still pass here.
TEST(NodeViews, EveryKindHasAViewWhoseThreeListsMatch) {
    QList<int> kinds;
    for (const NodeView &view : NodeViews()) {
        kinds << view.docType;
        for (const NodeViewContext &c : contexts()) {
            const NodeViewLists lists = ListsOfView(view.docType, c);
            // Has to come before the counts: three empty lists would each count as one item and
            // agree with each other. Being an ASSERT, it also ends the test at the first empty
            // list.
            ASSERT_FALSE(lists.fields.isEmpty()) << view.docType;
            EXPECT_EQ(items(lists.titles), items(lists.fields)) << view.docType;
            EXPECT_EQ(items(lists.specs), items(lists.fields))
                << view.docType << " " << lists.specs.toStdString();
            EXPECT_TRUE(lists.fields.startsWith(u"rowno;")) << view.docType;
        }
    }
    // Sorting makes the table's own order irrelevant. Duplicates are kept, so a kind entered twice
    // fails the comparison just as a missing one does.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, QList<int>({1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // Kind 4 is the gap in the run from 1 to 13. Looking it up gives a null pointer, and asking
    // for its lists gives empty ones, so callers can test for either.
    EXPECT_EQ(FindNodeView(4), nullptr);
    EXPECT_TRUE(ListsOfView(4, {}).fields.isEmpty());
}

// Each case pins only the telling part of the lists: how the fields begin and how the specs end.
// Context members left out of a case keep the defaults of NodeViewContext.
TEST(NodeViews, VariantsFollowSportFamilyEventKindHeatsAndTrialGroup) {
    struct Case {
        int docType;
        NodeViewContext context;
        const char *fields; // the start of the field list
        const char *specs;  // the column-spec list, or its end
    };
    const Case cases[] = {
        // Synchronised swimming lists its entries without results.
        {1, {"花样游泳"}, "rowno;eventtitle;delegation;athletenames;", "40;120;80;100;60;60"},
        {1, {"田径"}, "rowno;eventtitle;delegation;result;", "40;120;80;60;100;60;60"},
        // One heat: lanes only; more heats: the heat column becomes editable.
        {5,
         {"田径", 0, 0, 0, 1},
         "rowno;eventtitle;heatno;laneno;",
         "40;120N;40;40E;80N;100N;60N;60"},
        {5,
         {"田径", 0, 0, 0, 3},
         "rowno;eventtitle;heatno;laneno;",
         "40;120N;40E;40E;80N;100N;60N;60"},
        {8, {"游泳", 1}, "rowno;eventtitle;heatno;laneno;reactiontime;result;point;place;", ""},
        {8,
         {"蹼泳", 0},
         "rowno;eventtitle;heatno;laneno;reactiontime;result;resultdiff;heatplace;",
         ""},
        {8, {"田径", 1}, "rowno;eventtitle;heatno;laneno;reactiontime;result;point;place;", ""},
        {8, {"田径", 0}, "rowno;eventtitle;heatno;laneno;reactiontime;result;resultdiff;", ""},
        // Combined height or distance events: the sheet's missing tenth width is 60C.
        {8,
         {"田径", 1, 1, 0},
         "rowno;eventtitle;laneno;place;result;point;",
         "40;120;60;40;60;60;80;60;60;60C"},
        {8, {"田径", 1, 0, 1}, "rowno;eventtitle;laneno;place;result;point;", "60;60C"},
        {8,
         {"田径", 0, 0, 1},
         "rowno;eventtitle;laneno;place;result;resultdiff;",
         "40;120;40;40;60;60;60;80;60;60"},
        {8,
         {"举重", 1, 1, 0},
         "rowno;eventtitle;heatno;laneno;result;place;",
         "40;120;40;40;60;60;60;80;60;60"},
        {13,
         {"田径", 0, 0, 1, 1, 1},
         "rowno;heatno;laneno;delegation;athletenames;athletenumbers;result;trial1;wind1;",
         "60E;60E;40N"},
        {13,
         {"田径", 0, 0, 1, 1, 2},
         "rowno;heatno;laneno;delegation;athletenames;athletenumbers;result;trial4;wind4;",
         "60E;60N;60N;40N"},
        {13,
         {"田径", 0, 0, 1, 1, 3},
         "rowno;heatno;laneno;delegation;athletenames;athletenumbers;result;trial4;wind4;",
         "60N;60E;60E;40N"},
    };
    for (const Case &c : cases) {
        const NodeViewLists lists = ListsOfView(c.docType, c.context);
        // The expected starts finish with a semicolon, so the last name must match whole:
        // "laneno;" would not accept a longer name that merely begins with laneno.
        EXPECT_TRUE(lists.fields.startsWith(QString::fromUtf8(c.fields)))
            << c.docType << " " << lists.fields.toStdString();
        // An empty expectation matches every string, so those cases check the fields only. A short
        // one such as "60;60C" pins just the last two columns.
        EXPECT_TRUE(lists.specs.endsWith(QString::fromUtf8(c.specs)))
            << c.docType << " " << lists.specs.toStdString();
    }
}

// The parts are joined in order: event, combined event in brackets, round, list name, heat, then
// the outcome. A heat of -1 leaves the heat out. A successful read ends with its row count, a
// failed one with the failure text and the message. For kind 13 the last member picks the trial
// group: 1 reads as the first three rounds, 2 as rounds 4-5, and with 0 rows the group is dropped.
TEST(NodeViews, GridTitlesNameEventRoundHeatAndOutcome) {
    struct Case {
        int docType;
        GridTitleParts parts;
        const char *title;
    };
    const Case cases[] = {
        {1,
         {"男子甲组100米", "", "预赛", -1, true, 12, "", "", 1},
         "男子甲组100米-预赛-报名名单，共12行"},
        {8,
         {"男子甲组100米", "十项全能", "决赛", -1, true, 3, "", "", 1},
         "男子甲组100米（十项全能）-决赛-小项成绩清单，共3行"},
        {5,
         {"女子800米", "", "决赛", -1, false, 0, "赛事未设置！", "", 1},
         "女子800米-决赛-读取数据失败-赛事未设置！"},
        {6,
         {"男子甲组100米", "", "预赛", 2, true, 4, "", "", 1},
         "男子甲组100米-预赛-小项小组成绩-第2组，共4行"},
        {11,
         {"男子甲组100米", "", "预赛", 1, false, 0, "超时", "", 1},
         "男子甲组100米-预赛-小项检录结果-第1组-读取数据失败-超时"},
        {12,
         {"女子跳高", "", "决赛", 1, true, 5, "", "1.60", 1},
         "女子跳高-决赛-试跳成绩-第1组-当前高度:1.60，共5行"},
        // No rows: no height to tell.
        {12,
         {"女子跳高", "", "决赛", 1, true, 0, "", "", 1},
         "女子跳高-决赛-试跳成绩-第1组，共0行"},
        {13,
         {"男子跳远", "", "决赛", 1, true, 5, "", "", 1},
         "男子跳远-决赛-轮次成绩-第1组-当前轮次（前3轮），共5行"},
        {13,
         {"男子跳远", "", "决赛", 1, true, 5, "", "", 2},
         "男子跳远-决赛-轮次成绩-第1组-当前轮次（第4-5轮），共5行"},
        {13,
         {"男子跳远", "", "决赛", 1, true, 0, "", "", 1},
         "男子跳远-决赛-轮次成绩-第1组，共0行"},
    };
    // FindNodeView returns null for an unknown kind and is dereferenced unchecked here, so a new
    // case must use a kind that is in the view table.
    for (const Case &c : cases)
        EXPECT_EQ(NodeGridTitle(*FindNodeView(c.docType), c.parts), QString::fromUtf8(c.title));
}

TEST(NodeViews, NodesOfferTheirItemsByEditabilityAndPublication) {
    // The flags are positional: read-only, published, combined, single heat. The last two default
    // to false, so a call with three arguments means a plain event with several heats.
    auto shown = [](int docType, bool readOnly, bool published, bool combined = false,
                    bool singleHeat = false) {
        return NodeShownItems(docType, {readOnly, published, combined, singleHeat});
    };
    // A start list offers the item that matches its information state, read-only or not.
    EXPECT_TRUE(shown(5, true, false).contains("mPublishStartList"));
    EXPECT_FALSE(shown(5, true, false).contains("mUnPublishStartList"));
    EXPECT_TRUE(shown(5, false, true).contains("mUnPublishStartList"));
    EXPECT_TRUE(shown(5, true, false).contains("mArrangeAuto"));
    // A read-only round: prints and reports, nothing that changes results.
    EXPECT_EQ(shown(8, true, true),
              QStringList({"mPrintResultList", "mPublishReportResultlist",
                           "mUnPublishReportResultlist", "mViewPublishedReport"}));
    // In an editable round the published flag chooses between the two items: unpublished offers
    // mPublishResult, published offers mUnPublishResult.
    EXPECT_TRUE(shown(8, false, false).contains("mPublishResult"));
    EXPECT_TRUE(shown(8, false, true).contains("mUnPublishResult"));
    EXPECT_FALSE(shown(8, false, false).contains("mResultListAllround"));
    EXPECT_TRUE(shown(8, false, false, true).contains("mResultListAllround"));
    // For a combined event, read-only state decides what remains: the printing item is offered
    // while mResultListAllround disappears, although the combined flag is set in both calls.
    EXPECT_TRUE(shown(8, true, false, true).contains("mPrintResultAllround"));
    EXPECT_FALSE(shown(8, true, false, true).contains("mResultListAllround"));
    // Both rank items whatever the state.
    EXPECT_TRUE(shown(9, true, true).contains("mPublishEventRank"));
    EXPECT_TRUE(shown(9, true, true).contains("mUnPublishEventRank"));
    // The roll call of a one-heat round also prints the heat's results.
    EXPECT_TRUE(shown(11, false, false, false, true).contains("mPrintResultListHeat"));
    // The same call without the single-heat flag, which shows that the flag alone brings the item
    // in.
    EXPECT_FALSE(shown(11, false, false).contains("mPrintResultListHeat"));
    EXPECT_TRUE(shown(11, false, false).contains("plCheckAll"));
    EXPECT_FALSE(shown(11, true, false).contains("plCheckAll"));
    EXPECT_TRUE(shown(7, false, false).contains("plBtnLapResultNew"));
    EXPECT_TRUE(shown(6, false, true).contains("mUnPublishResultHeat"));
    // Read-only wins over the publication state: the heat is unpublished, yet publishing it is not
    // offered.
    EXPECT_FALSE(shown(6, true, false).contains("mPublishResultHeat"));
    // Whole lists are compared here, so the panel must be the only item left in a read-only height
    // or distance view; an extra item fails too.
    EXPECT_EQ(shown(12, true, false), QStringList({"plResultHeight"}));
    EXPECT_EQ(shown(13, true, false), QStringList({"plResultDistance"}));
    // Kind 3 has a view but offers no items, even when it is editable and unpublished.
    EXPECT_TRUE(shown(3, false, false).isEmpty());
}

} // namespace
