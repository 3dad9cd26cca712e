// The black and white list tab: list-type codes, the tree from the list's rows, the query of a
// list kind, and where a dropped workbook goes.

#include "EntryFixture.h"
#include "EntryListTree.h"
#include "EntryModes.h"
#include "TreeLines.h"

#include <QComboBox>
#include <QTreeWidget>

namespace {

using namespace entrytest;
using entrypage::EligibilityListKind;

// The table is matched with entryListKinds() by position, so its order is part of the check: a
// kind inserted or moved shifts the later pairs. The type number alone does not name a list. Type
// 3 is both 文化考试不合格黑名单 and 不占单位报名名额白名单, and only the white flag tells them apart.
TEST(EligibilityLists, EachListTypeCodeNamesABlackOrWhiteListAndItsTypeNumber) {
    const struct {
        const char *text;
        bool white;
        int type;
    } expected[] = {
        {"不符合参赛资格黑名单", false, 9},      {"体能测试不合格黑名单", false, 2},
        {"文化考试不合格黑名单", false, 3},      {"体能测试抽查不合格黑名单", false, 1},
        {"不可报名参赛单位黑名单", false, 10},   {"可报名参赛单位白名单", true, 10},
        {"可报名公开组运动员白名单", true, 4},   {"不占单位报名名额白名单", true, 3},
        {"省内户籍参赛次数限制白名单", true, 2}, {"外省户籍参赛次数限制白名单", true, 1},
        {"不需全国注册可报名的白名单", true, 5}};
    const auto &kinds = entrypage::entryListKinds();
    // This must stop the test, because the loop runs to kinds.size() and indexes expected with the
    // same i; a longer list would read past the array.
    ASSERT_EQ(kinds.size(), int(std::size(expected)));
    for (int i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(QString::fromUtf16(kinds[i].text), QString::fromUtf8(expected[i].text));
        const EligibilityListKind kind = entrypage::eligibilityListKind(kinds[i].code);
        EXPECT_EQ(kind.white, expected[i].white) << expected[i].text;
        EXPECT_EQ(kind.type, expected[i].type) << expected[i].text;
    }
}

// Each inner array gives its values in the order of keys below. A blank value still adds its key
// with an empty string, so a row has all five keys.
JsonValue listRows(std::initializer_list<std::array<const char *, 5>> list) {
    JsonValue rows = JsonValue::array();
    for (const auto &r : list) {
        JsonValue row = JsonValue::object();
        const char *keys[] = {"fXM", "fDBDW", "fCSXM", "fsfz", "Remark"};
        for (int i = 0; i < 5; ++i)
            row.add(QLatin1String(keys[i]), QString::fromUtf8(r[i]));
        rows.append(row);
    }
    return rows;
}

// The tree widget lives only for this call, so its content is read into plain strings before it
// goes. Each level of the tree indents its line by two more spaces.
QStringList treeOf(const JsonValue &rows, const EligibilityListKind &kind) {
    QTreeWidget tree;
    entrypage::showTree(&tree, entrypage::buildEligibilityTree(&rows, kind));
    return arena::test::treeLines(tree);
}

// The rows come grouped by sport and then by unit, the order that the list query asks for. 田径 has
// two rows of 一中 and one of 二中, hence 2单位，3人; 一中 is counted anew under 游泳.
TEST(EligibilityLists, PersonListsNestSportUnitAndPersonWithTheirCounts) {
    const JsonValue rows = listRows({{"王五", "", "", "", ""}, // a sport outside the game
                                     {"张三", "一中", "田径", "110101201001010011", "伤病"},
                                     {"李四", "一中", "田径", "", ""},
                                     {"赵六", "二中", "田径", "", "外省"},
                                     {"钱七", "一中", "游泳", "3201", ""}});
    // A person's line is built from the parts that are filled: 张三 has number and remark, 钱七 only
    // the number in brackets, 赵六 only the remark after a dash, and 李四 neither.
    EXPECT_EQ(treeOf(rows, {false, 9}),
              (QStringList{"该类别不可报名的名单【共5人】", "  【共1单位，1人】", "    【共1人】",
                           "      王五", "  田径【共2单位，3人】", "    一中【共2人】",
                           "      张三[110101201001010011]-伤病", "      李四", "    二中【共1人】",
                           "      赵六-外省", "  游泳【共1单位，1人】", "    一中【共1人】",
                           "      钱七[3201]"}));
    // Units only: a unit under two sports shows under each, every row counts one person.
    EXPECT_EQ(treeOf(rows, {true, 10}),
              (QStringList{"该类别报名白名单【共5人】", "  【共1单位，1人】", "    ",
                           "  田径【共2单位，3人】", "    一中", "    二中",
                           "  游泳【共1单位，1人】", "    一中"}));
    // With no rows only the heading is left, and it carries no count.
    EXPECT_EQ(treeOf(JsonValue::array(), {true, 4}), QStringList{"该类别报名白名单"});
}

TEST(EligibilityLists, AWorkbookGoesByTheWordsOfItsFileNameNotItsFolders) {
    using K = entrypage::ListDropKind;
    // A special kind needs 名单报名修改 and a further word together. 取消报名.xlsx has only the word and
    // 名单报名修改.xlsx only the prefix, so both are plain lists. The folder case matters most: a black
    // list taken for EntryDeletions would be handled as a withdrawal of entries.
    const struct {
        const char *path;
        K kind;
    } cases[] = {
        {"/data/田径名单报名修改考点.xlsx", K::PositionCorrections},
        {"/data/田径名单报名修改考试地点.xls", K::PositionCorrections},
        {"/data/名单报名修改学籍年级.xlsx", K::SchoolgradeCorrections},
        {"/data/名单报名修改年级.xlsx", K::SchoolgradeCorrections},
        {"/data/名单报名修改取消.xlsx", K::EntryDeletions},
        {"/data/名单报名修改.xlsx", K::EligibilityList},
        {"/名单报名修改取消/田径黑名单.xlsx", K::EligibilityList},
        {"/data/取消报名.xlsx", K::EligibilityList},
    };
    for (const auto &c : cases)
        EXPECT_EQ(entrypage::listDropKind(QString::fromUtf8(c.path)), c.kind) << c.path;
}

class ListTab : public EntryForm {
protected:
    // The base SetUp comes first because form is used right after it. Game 7 is the number that
    // the SQL checks look for.
    void SetUp() override {
        EntryForm::SetUp();
        form->GameID = 7;
    }
    // Texts are kept in the order of the requests, so a test can tell the first query from the
    // second by index.
    QStringList sqlSent() {
        QStringList texts;
        for (const auto &r : fake::requestsOf(org, "APP_Open_Sql"))
            texts << member(r, "sqlstr");
        return texts;
    }
};

TEST_F(ListTab, WhiteListsFollowTheChosenSportAndBlackListsHoldForTheGame) {
    // The quote in the key shows that it is doubled inside the SQL literal: S'1 must arrive as
    // 'S''1'.
    form->SportID = QStringLiteral("S'1");
    org.on("APP_Open_Sql",
           fake::Answer::rows(
               R"([{"fXM":"张三","fDBDW":"一中","fCSXM":"田径","fsfz":"","Remark":""}])"));
    // Code 103 leads to the white list table with a.Type = 3, while code 9 below leads to the
    // black list table with a.Type = 9.
    form->cmbListType->setCurrentIndex(7); // 不占单位报名名额白名单, code 103
    form->cmbListTypeChange();
    form->cmbListType->setCurrentIndex(0); // 不符合参赛资格黑名单, code 9
    form->cmbListTypeChange();
    const QStringList sql = sqlSent();
    // Two choices give exactly two queries, so setting the index in code must not send one besides
    // the explicit handler call.
    ASSERT_EQ(sql.size(), 2);
    EXPECT_TRUE(sql[0].contains("from Entry_Game_WhiteList_IDCard a")) << sql[0].toStdString();
    EXPECT_TRUE(sql[0].contains("a.OrgID = 'O1' and a.GameID = 7 and a.Type = 3 and a.SportID = "
                                "'S''1' order by fCSXM, fDBDW, fXM"))
        << sql[0].toStdString();
    EXPECT_TRUE(sql[1].contains("from Entry_Game_BlackList_IDCard a")) << sql[1].toStdString();
    // Checking the end of the text proves that no sport condition stands between the type and the
    // order, although a sport is still chosen.
    EXPECT_TRUE(sql[1].endsWith("a.Type = 9 order by fCSXM, fDBDW, fXM")) << sql[1].toStdString();
    ASSERT_FALSE(arena::test::treeLines(*form->treeBlackList).isEmpty());
    EXPECT_EQ(arena::test::treeLines(*form->treeBlackList).first(),
              "该类别不可报名的名单【共1人】");
}

TEST_F(ListTab, ADroppedListNeedsASportAListTypeAndTheSportInItsNameAndWithdrawalsAreConfirmed) {
    // Each drop below gets past the check that stopped the one before it, so the order of the
    // steps decides which message comes next.
    const auto drop = [this](const char *path) {
        form->dtResultDoc2DragDrop({QString::fromUtf8(path)});
    };
    drop("/tmp/田径黑名单.xlsx");
    form->SportID = QStringLiteral("SP");
    form->SportEnroll = QStringLiteral("田径");
    drop("/tmp/田径黑名单.xlsx");
    form->cmbListType->setCurrentIndex(0);
    drop("/田径/黑名单.xlsx"); // the sport stands in the folder only
    form->dtResultDoc2DragDrop({"/tmp/a.xlsx", "/tmp/b.xlsx"});
    // The answer has to be queued before the drop, since the question is asked while the drop is
    // handled.
    dialogs->nextAnswer(platform::Dialogs::No);
    drop("/tmp/田径名单报名修改取消.xlsx");
    EXPECT_EQ(dialogs->messages(),
              (QStringList{"请先选择项目！", "请先选择名单类别！", "文件名中必须包含项目名称！",
                           "只能拖入单一文件！",
                           "将按文件“田径名单报名修改取消.xlsx”中的名单取消报名，取消后不能恢复。"
                           "\r\r确定要上传吗？"}));
    // Four drops were refused and the withdrawal was declined, so nothing may have reached the
    // server.
    EXPECT_TRUE(org.received().empty());

    Qt::DropAction operation = Qt::IgnoreAction;
    form->dtResultDoc2DragOver({"/tmp/a.XLSX"}, operation);
    EXPECT_EQ(operation, Qt::CopyAction);
    EXPECT_EQ(form->ListDropAccepted, 1);
    // operation still holds CopyAction from the accepted file, which shows that a refusal sets it
    // back itself. The upper-case ending above was accepted too.
    form->dtResultDoc2DragOver({"/tmp/a.csv"}, operation);
    EXPECT_EQ(operation, Qt::IgnoreAction);
    EXPECT_EQ(form->ListDropAccepted, 0);
}

} // namespace
