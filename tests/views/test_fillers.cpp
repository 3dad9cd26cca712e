// Fillers and selectors of combo boxes and lists, against the fake server.

#include "ViewsFixture.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

using namespace viewstest;

// Checks how the data module fills combo boxes and string lists from query rows and how it selects
// entries in them. A test scripts the fake server's answer, calls a filler, and then compares the
// items, the ids, the selection and sometimes the request that was sent. The id list runs parallel
// to the combo box, so a position found in one is used in the other. A boolean argument decides
// whether a fill appends or replaces. Selection that finds nothing clears the current index.
QStringList itemsOf(const QComboBox &combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

class Fillers : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        logIn();
    }
    QComboBox combo;
    // Starts with a stale entry, so a replacing fill that forgot to clear the ids would show up as
    // one id too many.
    QStringList ids{"old"};
};

TEST_F(Fillers, EveryRowGivesOneItemAndOneIdSoBothStayParallel) {
    // The second row lacks the name and the third lacks the id; each still has to give an item and
    // an id, blank where the field is missing. The number 4 must arrive as the text "4".
    org.on("APP_Open_Sql", fake::Answer::rows(R"([{"GameName":"运动会","GameID":"3"},)"
                                              R"({"GameID":4},{"GameName":"联赛"}])"));
    combo.addItem(QStringLiteral("旧"));
    combo.setCurrentIndex(0);
    EXPECT_EQ(dm->LoadComboAndListFromSql(&combo, "GameName", "select ...", false, "GameID", &ids),
              3);
    // The request carries the field names lower-cased and joined by a semicolon, although the rows
    // are still read by the names as given.
    EXPECT_EQ(org.last().member("titles"), "gamename;gameid");
    EXPECT_EQ(itemsOf(combo), (QStringList{"运动会", "", "联赛"}));
    EXPECT_EQ(ids, (QStringList{"3", "4", ""}));
    EXPECT_EQ(combo.currentIndex(), -1);

    // Appending returns the three rows added by this call, not the six now in the box.
    EXPECT_EQ(dm->LoadComboAndListFromSql(&combo, "GameName", "select ...", true, "GameID", &ids),
              3);
    EXPECT_EQ(combo.count(), 6);
    EXPECT_EQ(ids.size(), 6);
    EXPECT_EQ(combo.currentIndex(), -1);
    // The ids are now 3, 4, blank, 3, 4, blank, so "4" stands at positions 1 and 4 and the first
    // one wins. The item there is the row without a name.
    EXPECT_EQ(dm->SelectComboByListValue(&combo, &ids, "4"), 1);
    EXPECT_EQ(combo.currentText(), "");

    QStringList blanks{"x"};
    // Without an id field the list is still replaced, with one blank per row, so positions keep
    // matching the items.
    EXPECT_EQ(dm->LoadComboAndListFromSql(&combo, "GameName", "select ...", false, "", &blanks), 3);
    EXPECT_EQ(org.last().member("titles"), "gamename") << "no id field: the name alone is asked";
    EXPECT_EQ(blanks, (QStringList{"", "", ""}));
}

TEST_F(Fillers, AFailedQueryEmptiesAReplacingFillAndLeavesAnAppendingOne) {
    org.on("APP_Open_Sql", fake::Answer::error(-5, "bad"));
    combo.addItems({"甲", "乙"});
    combo.setCurrentIndex(1);
    ids = {"1", "2"};
    // The appending call comes first because the replacing one below wipes the contents that this
    // one must leave alone, selection included.
    EXPECT_EQ(dm->LoadComboAndListFromSql(&combo, "n", "select ...", true, "id", &ids), 0);
    EXPECT_EQ(itemsOf(combo), (QStringList{"甲", "乙"}));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(ids.size(), 2);
    EXPECT_EQ(dm->LoadComboAndListFromSql(&combo, "n", "select ...", false, "id", &ids), 0);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(dm->GetLastErrorText(), "bad") << "the caller may read why";
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(Fillers, AnEmptyNameFieldEmptiesAndAsksNothing) {
    combo.addItem("甲");
    // Drops what was recorded up to here, so the closing check speaks only of the calls made in
    // this test.
    org.clear();
    EXPECT_EQ(dm->LoadComboAndListFromSql(&combo, "", "select ...", false, "id", &ids), 0);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(ids.isEmpty());
    QStringList list{"x"};
    EXPECT_EQ(dm->LoadListFromSql(list, "", "select ...", false), 0);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_TRUE(org.received().empty());
}

TEST_F(Fillers, ListsAndComboEditsFillTheSameWay) {
    org.on("APP_Open_Sql", fake::Answer::rows(R"([{"SportName":"田径"},{"SportName":"游泳"}])"));
    QStringList list{"旧"};
    EXPECT_EQ(dm->LoadListFromSql(list, "SportName", "select ...", true), 2);
    EXPECT_EQ(list, (QStringList{"旧", "田径", "游泳"}));

    QComboBox edit;
    edit.setEditable(true);
    edit.setEditText("手写");
    EXPECT_EQ(dm->LoadComboEditFromSql(&edit, "SportName", "select ...", false), 2);
    EXPECT_EQ(itemsOf(edit), (QStringList{"田径", "游泳"}));
    EXPECT_EQ(edit.currentIndex(), -1);

    const auto rows = JsonValue::parse(QByteArray(R"([{"unitname":"一中","unitid":"9"}])"));
    QStringList unitIds;
    // The row has only lower-case keys while the caller asks for "UnitName" and "UnitID"; the
    // second lookup finds them.
    EXPECT_EQ(
        dm->LoadComboEditAndListFromRows(&edit, "UnitName", &*rows, false, "UnitID", &unitIds), 1)
        << "the key as given, then lower-cased";
    EXPECT_EQ(itemsOf(edit), QStringList{"一中"});
    EXPECT_EQ(unitIds, QStringList{"9"});
    // Null rows count as no rows: a replacing fill returns 0 and leaves neither items nor edit
    // text.
    EXPECT_EQ(dm->LoadComboEditFromRows(&edit, "unitname", nullptr, false), 0);
    EXPECT_EQ(edit.count(), 0);
    EXPECT_EQ(edit.currentText(), "");
}

TEST_F(Fillers, SearchAndSelectionAreExactAndTakeTheFirst) {
    combo.addItems({"Alpha", "beta", "Beta ", "beta"});
    // Case and trailing spaces count, so "Beta" does not match "Beta ". "beta" stands at 1 and 3
    // and gives 1, and an empty text finds nothing.
    const struct {
        const char *text;
        int index;
    } finds[] = {{"beta", 1}, {"Beta", -1}, {"Beta ", 2}, {"alpha", -1}, {"", -1}};
    for (const auto &f : finds)
        EXPECT_EQ(dm->FindComboItem(&combo, f.text), f.index) << f.text;
    EXPECT_EQ(dm->SelectComboItem(&combo, "beta"), 1);
    // A failed selection does not keep the earlier one: index 1 was current and becomes -1.
    EXPECT_EQ(dm->SelectComboItem(&combo, "gamma"), -1);
    EXPECT_EQ(combo.currentIndex(), -1);

    // With four items the valid indexes are 0 to 3, so -5 and 4 both end as no selection.
    const std::pair<int, int> picks[] = {{-5, -1}, {4, -1}, {3, 3}, {0, 0}};
    for (const auto &[index, selected] : picks) {
        dm->SetComboIndex(&combo, index);
        EXPECT_EQ(combo.currentIndex(), selected) << index;
    }
    const QStringList idList{"10", "11", "12", "13"};
    EXPECT_EQ(dm->SelectComboByListValue(&combo, &idList, "12"), 2);
    EXPECT_EQ(dm->SelectComboByListValue(&combo, &idList, "99"), -1);
    EXPECT_EQ(combo.currentIndex(), -1);
    // A null id list is accepted and treated as holding no match.
    EXPECT_EQ(dm->SelectComboByListValue(&combo, nullptr, "10"), -1);
    EXPECT_EQ(dm->FindListItem(nullptr, "10"), -1);

    QCheckBox box;
    dm->SetCheckBox(&box, 2);
    EXPECT_TRUE(box.isChecked());
    dm->SetCheckBox(&box, 0);
    EXPECT_FALSE(box.isChecked());

    dm->FillComboFromList(&combo, {"x", "y"});
    EXPECT_EQ(itemsOf(combo), (QStringList{"x", "y"}));
    EXPECT_EQ(combo.currentIndex(), -1);
}

} // namespace
