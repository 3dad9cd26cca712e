// Stateful routes in-process: lists read from tables, effects that insert, update and delete,
// new ids, placeholders that draw on the request, and the bounds of the tables.
#include "FixtureFolder.h"
#include "WireCodec.h"

#include <rapidjson/document.h>

#include <chrono>

namespace {

// The ages are JSON numbers, unlike the other members, and 9, 10 and 12 are values that sort
// differently as text. Two athletes share a unit and the third is alone in his, so a filter by
// unit can be told from no filter.
constexpr const char *kAthletes = R"({"tables":{"athletes":[
    {"athleteid":"1001","name":"张小明","unit":"第一中学","status":"0","age":9},
    {"athleteid":"1002","name":"李小红","unit":"第一中学","status":"1","age":12},
    {"athleteid":"1003","name":"王刚","unit":"第二中学","status":"0","age":10}]}})";

// The routes most tests here share. A "select" builds the rows of the answer from a table, while
// "effects" change tables before the answer is filled in, so that ${last.…} reads the row just
// written. ${seq:athletes} draws a new id, a "-" before an "order" member sorts downwards, and
// "keep" names the text that leaves a member as it is.
constexpr const char *kRoutes = R"({"routes":[
    {"functitle":"list","select":{"from":"athletes",
        "where":{"unit":"${body.unit}","status":"${body.status}"},"optional":["status"],
        "contains":{"name":"${body.name}"},
        "fields":["athleteid","name","status"]},"answer":{}},
    {"functitle":"list","functype":"age","select":{"from":"athletes","order":["-age"]},"answer":{}},
    {"functitle":"register","effects":[{"insert":"athletes","values":{"athleteid":"${seq:athletes}",
        "name":"${body.name}","unit":"${body.unit}","status":"0","created":"${now:yyyy}"}}],
        "answer":{"Data":[{"athleteid":"${last.athleteid}"}]}},
    {"functitle":"declare","effects":[{"update":"athletes","where":{"athleteid":"${body.athleteid}"},
        "set":{"status":"1"}}],"answer":{"Data":[{"status":"${last.status}"}]}},
    {"functitle":"remove","effects":[{"delete":"athletes","where":{"athleteid":"${body.athleteid}"}}],
        "answer":{"Data":[]}},
    {"functitle":"modify","effects":[{"update":"athletes","where":{"athleteid":"${body.athleteid}"},
        "keep":"__","set":{"name":"${body.name}","unit":"${body.unit}"}}],
        "answer":{"Data":[{"name":"${last.name}","unit":"${last.unit}"}]}}]})";

// One column of the answer's rows, joined by ",".
std::string column(const std::string &rowsJson, const char *field) {
    rapidjson::Document rows;
    rows.Parse(rowsJson.c_str());
    std::string out;
    // GetArray and GetString expect an array and text members, so this suits lists whose field is
    // a text; the numeric age is checked by a search in the JSON instead. An empty list gives an
    // empty string.
    for (const auto &row : rows.GetArray())
        out += (out.empty() ? "" : ",") + std::string(row[field].GetString());
    return out;
}

// Puts the athletes table and its routes into the folder before each test. A test may write
// further files, or replace these, as long as it does so before loaded().
class TablesTest : public devtest::FixtureFolder {
protected:
    void SetUp() override {
        // Goes first because write() puts its files into the folder that the base class keeps.
        FixtureFolder::SetUp();
        write("tables.athletes.json", kAthletes);
        write("Interface_Athlete.json", kRoutes);
    }

    // Plain JSON bodies, so rows come back without escape tokens.
    fake::Answer call(const devserver::FixtureSet &set, const std::string &body) {
        // Mode 0 stands for the plain body; with the default mode slashes and quotes in values
        // would come back as tokens.
        const auto answer = set.answer(request("Interface_Athlete", body, 0), self);
        EXPECT_TRUE(answer) << body;
        // A function that returns a value cannot use ASSERT, so a missing route is noted above and
        // replaced by an answer with -999. The caller then fails on its own checks instead of
        // reading an empty optional.
        return answer.value_or(fake::Answer::error(-999, "no route"));
    }
    // The ids of a unit in table order, such as "1001,1002", or an empty string if it has no
    // athletes; many tests compare this before and after a change.
    std::string ids(const devserver::FixtureSet &set, const std::string &unit) {
        return column(call(set, R"({"functitle":"list","unit":")" + unit + "\"}").dataJson,
                      "athleteid");
    }
};

TEST_F(TablesTest, ListFiltersByBodyMembersWithOptionalFiltersOrderAndFields) {
    const auto set = loaded();
    // An empty or absent "status" drops its filter, as it is listed under "optional". "unit" is
    // not, so an empty unit is compared as it stands and fits no row. A body without "name" leaves
    // the "contains" filter out.
    const struct {
        const char *body, *ids;
    } cases[] = {
        {R"({"functitle":"list","unit":"第一中学"})", "1001,1002"},
        {R"({"functitle":"list","unit":"第一中学","status":"1"})", "1002"},
        {R"({"functitle":"list","unit":"第一中学","status":""})", "1001,1002"},
        {R"({"functitle":"list","unit":""})", ""}, // "unit" is no optional filter
        {R"({"functitle":"list","unit":"第一中学","name":"小红"})", "1002"},
        {R"({"functitle":"list","functype":"age"})", "1002,1003,1001"}, // 12 > 10 > 9, not as text
    };
    for (const auto &c : cases)
        EXPECT_EQ(column(call(set, c.body).dataJson, "athleteid"), c.ids) << c.body;
    // "fields" sets which members are shown and in what order; unit and age are left out.
    EXPECT_EQ(call(set, R"({"functitle":"list","unit":"第二中学"})").dataJson,
              R"([{"athleteid":"1003","name":"王刚","status":"0"}])");
    EXPECT_NE(call(set, R"({"functitle":"list","functype":"age"})").dataJson.find(R"("age":12)"),
              std::string::npos); // numbers stay numbers
}

TEST_F(TablesTest, InsertThenListShowsTheRowUnderANewId) {
    // The set is const, yet calls on it change its tables, so the order of the calls in a test
    // matters.
    const auto set = loaded();
    const auto first = call(set, R"({"functitle":"register","name":"赵新","unit":"第二中学"})");
    EXPECT_EQ(first.ret, 0);
    // The highest id in the fixtures is 1003, so ${seq:athletes} gives 1004.
    EXPECT_EQ(first.dataJson, R"([{"athleteid":"1004"}])");
    EXPECT_EQ(ids(set, "第二中学"), "1003,1004");
    // "contains" finds the new row by the first character of the name, where a "where" filter
    // would need the whole name.
    const auto list = call(set, R"({"functitle":"list","unit":"第二中学","name":"赵"})");
    EXPECT_EQ(list.dataJson, R"([{"athleteid":"1004","name":"赵新","status":"0"}])");

    // Ids are not handed out twice, not even after the newest row is deleted.
    call(set, R"({"functitle":"remove","athleteid":"1004"})");
    EXPECT_EQ(call(set, R"({"functitle":"register","name":"钱","unit":"第二中学"})").dataJson,
              R"([{"athleteid":"1005"}])");
    // A fresh load starts from the fixtures again.
    EXPECT_EQ(ids(loaded(), "第二中学"), "1003");
}

// A route with "found" answers only while a table holds a row for the request, and its answer
// and effects read that row; otherwise the next route answers, as a server refuses a number it
// already keeps and registers one it does not.
TEST_F(TablesTest, FoundAnswersForARowTheTableHoldsAndElseTheNextRouteDoes) {
    // Joins the plain "register" route of the shared file for the same functitle, and "found" puts
    // it ahead when a row fits. "compute" adds a member to the row that was found, here the unit
    // and id joined by a slash, which the message then reads as ${row.where}.
    write("Interface_Athlete.refuse.json", R"({"routes":[
        {"functitle":"register","found":{"from":"athletes","where":{"name":"${body.name}"},
            "compute":[{"set":{"where":"${row.unit}/${row.athleteid}"}}]},
         "effects":[{"update":"athletes","where":{"athleteid":"${row.athleteid}"},
            "set":{"status":"9"}}],
         "answer":{"Ret":-1,"Msg":"已登记：${row.where}"}}]})");
    const auto set = loaded();
    // The request names another unit than the one the row has. The search goes by name alone, and
    // the message tells the unit of the stored row, not the one in the request.
    const auto refused = call(set, R"({"functitle":"register","name":"李小红","unit":"第二中学"})");
    EXPECT_EQ(refused.ret, -1);
    EXPECT_EQ(refused.msg, "已登记：第一中学/1002");
    EXPECT_EQ(ids(set, "第二中学"), "1003");
    // A negative Ret does not hold back the effects: the refusing route has set status 9 on the
    // row it found, and on that row alone.
    EXPECT_EQ(call(set, R"({"functitle":"list","unit":"第一中学","status":"9"})").dataJson,
              R"([{"athleteid":"1002","name":"李小红","status":"9"}])");
    // No row has this name, so "found" fails and the shared route registers it under the next id.
    const auto added = call(set, R"({"functitle":"register","name":"赵新","unit":"第二中学"})");
    EXPECT_EQ(added.dataJson, R"([{"athleteid":"1004"}])");
    // Once he is there, his number is refused too.
    EXPECT_EQ(call(set, R"({"functitle":"register","name":"赵新","unit":"第一中学"})").msg,
              "已登记：第二中学/1004");
}

// The dates of the rows a fixture names move with the server's day, so that the fixture's own day
// is today: days, times after them and the days in file names; other rows and longer numbers stay.
// ${now} tells the same day.
TEST_F(TablesTest, MovingDatesMakeTheFixturesDayToday) {
    // In game 7 five members are listed as moving. The day inside the file name moves, as its
    // eight digits stand by themselves, but the nine digits of "number" are no date and stay.
    // "note" is not listed, and game 8 is outside the "where", so both keep their dates.
    write("tables.games.json", R"({"tables":{"games":[
        {"gameid":"7","start":"2026-05-20","end":"2026-05-22","file":"成绩公告-20260520-1500.pdf",
         "saved":"2026-05-20 15:32","number":"202605201","note":"2026-05-20"},
        {"gameid":"8","start":"2026-05-03","end":"2026-05-04","file":"","saved":"","number":"",
         "note":""}]},
        "moving":{"day":"2026-05-21","rows":[{"table":"games","where":{"gameid":"7"},
            "members":["start","end","file","saved","number"]}]}})");
    write("Interface_Game.json",
          R"({"routes":[{"functitle":"games","select":{"from":"games"},"answer":{}},
              {"functitle":"today","answer":{"Data":[{"day":"${now:yyyy-mm-dd}"}]}}]})");
    // The fixture's day is 2026-05-21, with the start one day before it and the end one day after.
    // With today at 2027-03-01 these become 2027-02-28 and 2027-03-02; with 2024-02-29 the end
    // becomes 2024-03-01. On the fixture's own day nothing changes.
    const struct {
        int y;
        unsigned m, d;
        const char *rows;
    } days[] = {
        {2026, 5, 21,
         R"([{"gameid":"7","start":"2026-05-20","end":"2026-05-22","file":"成绩公告-20260520-1500.pdf","saved":"2026-05-20 15:32","number":"202605201","note":"2026-05-20"},)"},
        {2027, 3, 1,
         R"([{"gameid":"7","start":"2027-02-28","end":"2027-03-02","file":"成绩公告-20270228-1500.pdf","saved":"2027-02-28 15:32","number":"202605201","note":"2026-05-20"},)"},
        {2024, 2, 29,
         R"([{"gameid":"7","start":"2024-02-28","end":"2024-03-01","file":"成绩公告-20240228-1500.pdf","saved":"2024-02-28 15:32","number":"202605201","note":"2026-05-20"},)"},
    };
    for (const auto &day : days) {
        // loaded() leaves no room to set the day, so the set is built by hand, with setToday ahead
        // of load.
        devserver::FixtureSet set;
        set.setToday(std::chrono::sys_days(std::chrono::year_month_day(
            std::chrono::year(day.y), std::chrono::month(day.m), std::chrono::day(day.d))));
        std::string error;
        ASSERT_TRUE(set.load(folder.string(), error)) << error;
        const auto answer =
            set.answer(request("Interface_Game", R"({"functitle":"games"})", 0), self);
        ASSERT_TRUE(answer);
        EXPECT_EQ(
            answer->dataJson,
            std::string(day.rows) +
                R"({"gameid":"8","start":"2026-05-03","end":"2026-05-04","file":"","saved":"","number":"","note":""}])")
            << day.y << "-" << day.m << "-" << day.d;
        // Ten characters and the closing zero fit with room to spare. The text is built from the
        // numbers of the case, so ${now} has to follow setToday and not the clock.
        char today[16];
        std::snprintf(today, sizeof today, "%04d-%02u-%02u", day.y, day.m, day.d);
        EXPECT_EQ(
            set.answer(request("Interface_Game", R"({"functitle":"today"})", 0), self)->dataJson,
            std::string(R"([{"day":")") + today + R"("}])");
    }
    // Replaces the good file with a day that does not exist; the load has to fail instead of
    // rolling 32 May over into June.
    write("tables.games.json",
          R"({"tables":{"games":[]},"moving":{"day":"2026-05-32","rows":[]}})");
    EXPECT_NE(loadError().find("\"moving\" is"), std::string::npos) << loadError();
    // The table named under "moving" must be one the fixtures declare, and the error tells its
    // name.
    write("tables.games.json", R"({"tables":{"games":[]},"moving":{"day":"2026-05-21",
        "rows":[{"table":"nosuch","members":["start"]}]}})");
    EXPECT_NE(loadError().find("\"nosuch\""), std::string::npos) << loadError();
}

TEST_F(TablesTest, UpdateAndDeleteTouchOnlyTheMatchingRows) {
    const auto set = loaded();
    // ${last.status} reads the row after the update, so it shows the new 1 and not the old 0.
    EXPECT_EQ(call(set, R"({"functitle":"declare","athleteid":"1001"})").dataJson,
              R"([{"status":"1"}])");
    // 1002 had status 1 from the start; 1001 joins it through the update.
    EXPECT_EQ(column(call(set, R"({"functitle":"list","unit":"第一中学","status":"1"})").dataJson,
                     "athleteid"),
              "1001,1002");
    // The athlete of the other unit still has status 0, so the update did not spread beyond its
    // "where".
    EXPECT_EQ(column(call(set, R"({"functitle":"list","unit":"第二中学","status":"1"})").dataJson,
                     "athleteid"),
              "");

    EXPECT_EQ(call(set, R"({"functitle":"remove","athleteid":"1002"})").ret, 0);
    EXPECT_EQ(ids(set, "第一中学"), "1001");
    // No match changes nothing and is no error; an empty key matches no row; a body without
    // the key is not the request the route answers.
    for (const char *body : {R"({"functitle":"remove","athleteid":"9999"})",
                             R"({"functitle":"remove","athleteid":""})"})
        EXPECT_EQ(call(set, body).ret, 0) << body;
    EXPECT_FALSE(set.answer(request("Interface_Athlete", R"({"functitle":"declare"})"), self));
    // Both units in one text: 1002 is gone through the first delete, and the calls after it have
    // taken nothing more.
    EXPECT_EQ(ids(set, "第一中学") + "|" + ids(set, "第二中学"), "1001|1003");
}

// A member whose new value equals the "keep" text is skipped and the others are written. The first
// call keeps the name and changes the unit. The second changes the name and keeps the unit, and
// its answer shows the unit set by the first call, so the stored value was kept and not the one
// from the fixtures.
TEST_F(TablesTest, AnUpdateKeepsTheFieldsMarkedAsUnchanged) {
    const auto set = loaded();
    EXPECT_EQ(
        call(set, R"({"functitle":"modify","athleteid":"1001","name":"__","unit":"第三中学"})")
            .dataJson,
        R"([{"name":"张小明","unit":"第三中学"}])");
    EXPECT_EQ(call(set, R"({"functitle":"modify","athleteid":"1001","name":"张明","unit":"__"})")
                  .dataJson,
              R"([{"name":"张明","unit":"第三中学"}])");
}

TEST_F(TablesTest, RequestTextsAreStoredAsTheyCame) {
    const auto set = loaded();
    // The name looks like placeholders and also holds a slash and quotes. It has to go into the
    // table as plain text: if it were expanded, the list would show a host name and a new id.
    call(set, R"({"functitle":"register","name":"${host} ${seq:athletes} a/b \"q\"","unit":"X"})");
    // Asked in the encrypted mode, unlike call(), so the tokens appear.
    const auto encrypted =
        set.answer(request("Interface_Athlete", R"({"functitle":"list","unit":"X"})"), self);
    ASSERT_TRUE(encrypted);
    // Never expanded a second time; tokens for "/" and the quotes as in every encrypted answer.
    EXPECT_EQ(column(encrypted->dataJson, "name"), "${host} ${seq:athletes} a~$~b ~@~q~@~");
}

TEST_F(TablesTest, PlaceholdersReachBodyPathsArraysPathParametersBase64TheExtraTextAndTrim) {
    // One route that shows a placeholder of each kind at once. Body paths go into objects by name
    // and into arrays by a position counted from 0, so body.list.1 is "b"; path.-1 is the last
    // path parameter. A position past the end and ${last.x} without any effect give an empty text.
    write("APP_Echo.json", R"({"routes":[{"answer":{"RetArray":1,"Data":[{
        "member":"${body.name}","nested":"${body.info.city}","number":"${body.n}",
        "item":"${body.list.1}","first":"${path.0}","last":"${path.-1}","outside":"${path.9}",
        "phone":"${base64:body.phone}","missing":"${last.x}",
        "extra":"${extra}","sport":"${trim:path.1}","kind":"${upper:body.kind}",
        "size":"${kib:extra}","nosize":"${kib:body.name}"}]}}]})");
    // When the body itself is an array, the path starts with the position of the item.
    write("APP_Rows.json", R"({"routes":[{"answer":{"RetArray":1,"Data":[{
        "row0":"${body.0.name}","row1":"${body.1.name}"}]}}]})");
    const auto set = loaded();
    // 12.50 has to come back with its last zero, which a conversion to a floating-point number and
    // back would lose. The phone is Base64 in the body and plain in the answer.
    auto echo = request("APP_Echo",
                        R"({"name":"甲","info":{"city":"乙"},"n":12.50,
        "list":["a","b"],"kind":"docx","phone":")" +
                            fake::base64Encode("13800138000") + R"("})",
                        0);
    // The blanks around the second parameter are there for "trim" to remove.
    echo.suffix = {"127.0.0.1|WIN32", " 田径 ", "DEV001"};
    // Eight Base64 characters stand for six bytes, which "kib" tells as 1K; for the name of a
    // single character it tells 0K. The slashes stay as they are, since the route answers with
    // RetArray 1.
    echo.extra = "/9j/4AAQ";
    EXPECT_EQ(set.answer(echo, self)->dataJson,
              R"([{"member":"甲","nested":"乙","number":"12.50","item":"b",)"
              R"("first":"127.0.0.1|WIN32","last":"DEV001","outside":"",)"
              R"("phone":"13800138000","missing":"","extra":"/9j/4AAQ","sport":"田径",)"
              R"("kind":"DOCX","size":"1K","nosize":"0K"}])");
    EXPECT_EQ(
        set.answer(request("APP_Rows", R"([{"name":"一"},{"name":"二"}])", 0), self)->dataJson,
        R"([{"row0":"一","row1":"二"}])");
    // A body without a member the answer reads is not the request the route was written for.
    EXPECT_FALSE(set.answer(request("APP_Rows", R"([{"name":"一"}])", 0), self));
}

// A batch of rows in one request: an effect runs once per item of a Base64 JSON array or of a
// table, and the item may name the member it sets.
TEST_F(TablesTest, EachRunsTheEffectOncePerItem) {
    // "each" takes either a text with a JSON array or a select on a table, and ${item.…} reads the
    // current item. In "marks" the name of the member is built too: an item with n 2 sets mark2.
    write("Interface_Batch.json", R"({"routes":[
        {"functitle":"marks","effects":[{"update":"athletes","each":"${base64:body.rows}",
            "where":{"athleteid":"${item.id}"},"set":{"mark${item.n}":"${item.v}"}}],"answer":{}},
        {"functitle":"copy","effects":[{"insert":"athletes",
            "each":{"from":"athletes","where":{"unit":"${body.unit}"}},
            "values":{"athleteid":"${seq:athletes}","name":"${item.name}","unit":"${body.to}"}}],
            "answer":{}},
        {"functitle":"one","select":{"from":"athletes","where":{"athleteid":"${body.id}"}},
            "answer":{}}]})");
    const auto set = loaded();
    // value() throws when no route answers, so such a case ends the test instead of reading an
    // empty optional.
    const auto ask = [&](const std::string &body) {
        return set.answer(request("Interface_Batch", body, 0), self).value();
    };
    // The third item fits no athlete and the fourth is not an object. Neither stops the batch,
    // which still answers with Ret 0.
    const std::string rows = R"([{"id":"1001","n":"1","v":"A"},{"id":"1002","n":"2","v":"B"},)"
                             R"({"id":"9999","n":"1","v":"C"},"not an object"])";
    EXPECT_EQ(ask(R"({"functitle":"marks","rows":")" + fake::base64Encode(rows) + R"("})").ret, 0);
    // The two items set different members on different rows, so each row is asked for its own
    // mark.
    EXPECT_EQ(column(ask(R"({"functitle":"one","id":"1001"})").dataJson, "mark1"), "A");
    EXPECT_EQ(column(ask(R"({"functitle":"one","id":"1002"})").dataJson, "mark2"), "B");
    // A text that is no array runs the effect for no item.
    EXPECT_EQ(ask(R"({"functitle":"marks","rows":"bm8="})").ret, 0);

    // The source and the target are the same table. Two athletes fit the unit, so two copies are
    // added, with the ids 1004 and 1005 drawn one per item, and the originals stay where they
    // were.
    EXPECT_EQ(ask(R"({"functitle":"copy","unit":"第一中学","to":"第三中学"})").ret, 0);
    EXPECT_EQ(ids(set, "第三中学"), "1004,1005");
    EXPECT_EQ(ids(set, "第一中学"), "1001,1002");
}

TEST_F(TablesTest, StaticRoutesBesideTablesAnswerAsBefore) {
    // A third file for the same function adds its route beside those that use tables. "Total" is
    // passed on as an extra member, with its number as text.
    write("Interface_Athlete.static.json", R"({"routes":[
        {"functitle":"count","answer":{"Data":[{"n":"3","at":"${host}:${port}"}],"Total":3}}]})");
    const auto set = loaded();
    const auto count = call(set, R"({"functitle":"count"})");
    EXPECT_EQ(count.dataJson, R"([{"n":"3","at":"127.0.0.1:7001"}])");
    EXPECT_EQ(count.extraMembers,
              (std::vector<std::pair<std::string, std::string>>{{"Total", "3"}}));
    // The list route of the shared file still answers after the static one has been added and
    // used.
    EXPECT_EQ(ids(set, "第一中学"), "1001,1002");
}

TEST_F(TablesTest, FullTableRefusesTheRequestAndChangesNothing) {
    std::string rows;
    // Starts at 1 and stops before kMaxRows, which makes kMaxRows - 1 rows and leaves room for
    // exactly one.
    for (size_t i = 1; i < devserver::TableStore::kMaxRows; ++i)
        rows += (rows.empty() ? "" : ",") + std::string(R"({"id":")") + std::to_string(i) + "\"}";
    write("tables.big.json", R"({"tables":{"big":[)" + rows + "]}}");
    // "two" writes to athletes first and to the full table second, so its failure comes when a
    // change has already been made.
    write("Interface_Big.json", R"({"routes":[
        {"functitle":"one","effects":[{"insert":"big","values":{"id":"${seq:big}"}}],"answer":{}},
        {"functitle":"two","effects":[{"insert":"athletes","values":{"athleteid":"${seq:athletes}","unit":"Y"}},
                                      {"insert":"big","values":{"id":"${seq:big}"}}],"answer":{}}]})");
    const auto set = loaded();
    const auto ask = [&](const char *title) {
        return set
            .answer(request("Interface_Big", R"({"functitle":")" + std::string(title) + "\"}", 0),
                    self)
            ->ret;
    };
    EXPECT_EQ(ask("one"), 0); // the last free row
    const auto refused = set.answer(request("Interface_Big", R"({"functitle":"two"})", 0), self);
    EXPECT_EQ(refused->ret, -1);
    // The message ends with the name of the table that is full, not the one written first.
    EXPECT_EQ(refused->msg, "开发服务器的数据表已满：big");
    EXPECT_EQ(ids(set, "Y"), ""); // the first insert of the refused request was taken back
    // The refused request freed no room: the table is still full for a single insert.
    EXPECT_EQ(ask("one"), -1);

    // Two more rows than before make kMaxRows + 1, one too many, so the bound also holds while
    // loading.
    write("tables.big.json", R"({"tables":{"big":[)" + rows + R"(,{"id":"a"},{"id":"b"}]}})");
    EXPECT_NE(loadError().find("over the bounds"), std::string::npos) << loadError();
}

// Counts, sums, numbers of different values and the least and greatest values, by group and over
// all rows (one row also when none matches, as SQL's aggregates without group by), and the same
// as a join's subquery.
TEST_F(TablesTest, AggregatesCountSumDistinctMinAndMaxByGroupAndOverAll) {
    // The fees mix two scales, an empty text and a text that is no number. E4 appears twice, under
    // two athletes, so counting rows and counting different entries can give different results.
    write("tables.entries.json", R"({"tables":{"entries":[
        {"rowid":"1","athleteid":"1001","entryid":"E1","fee":"30.00","event":"100米"},
        {"rowid":"2","athleteid":"1001","entryid":"E2","fee":"30.00","event":"跳远"},
        {"rowid":"3","athleteid":"1002","entryid":"E3","fee":"25","event":"100米"},
        {"rowid":"4","athleteid":"1003","entryid":"E4","fee":"","event":"接力"},
        {"rowid":"5","athleteid":"1002","entryid":"E4","fee":"x","event":"接力"}]}})");
    // "group" names its results itself: "count" gives the member that takes the number of rows,
    // while the others map a new member to the one it is worked out from. An empty "by" puts all
    // rows that fit into one group. In "fees" the joins count and sum the entries of each athlete,
    // and the second leaves its event filter out when the request gives none.
    write("Interface_Sum.json", R"({"routes":[
        {"functitle":"byevent","select":{"from":"entries",
            "group":{"by":["event"],"count":"n","distinct":{"athletes":"athleteid"},
                     "min":{"first":"rowid","cheapest":"fee"},"max":{"last":"entryid"}},
            "fields":["event","n","athletes","first","cheapest","last"]},"answer":{}},
        {"functitle":"all","select":{"from":"entries","where":{"athleteid":"${body.id}"},
            "group":{"by":[],"count":"n","sum":{"fee":"fee"},"distinct":{"entries":"entryid"}},
            "fields":["athleteid","n","fee","entries"]},"answer":{}},
        {"functitle":"fees","select":{"from":"athletes","where":{"unit":"${body.unit}"},
            "optional":true,
            "join":[{"from":"entries","where":{"athleteid":"${row.athleteid}"},
                     "count":"n","sum":{"fee":"fee"}},
                    {"from":"entries","where":{"athleteid":"${row.athleteid}",
                     "event":"${body.event}"},"optional":["event"],"count":"inevent"}],
            "fields":["athleteid","n","fee","inevent"]},"answer":{}}]})");
    const auto set = loaded();
    const auto ask = [&](const std::string &body) {
        return set.answer(request("Interface_Sum", body, 0), self)->dataJson;
    };
    // Traced for the relay: its fees are an empty text and "x", so the empty one is passed over
    // and "x" is the cheapest. For athlete 1001 the sum of 30.00 and 30.00 keeps two decimals,
    // 60.00; for 1002 "25" and "x" give 25. An id without entries still gives one row, with zeros
    // and an empty athleteid. In the last case the empty event drops the filter, so inevent counts
    // the one entry there is.
    const struct {
        const char *body, *rows;
    } cases[] = {
        // The least and greatest values as an order ranks them (25 before 30.00), empty texts
        // left out.
        {R"({"functitle":"byevent"})",
         R"([{"event":"100米","n":"2","athletes":"2","first":"1","cheapest":"25","last":"E3"},)"
         R"({"event":"跳远","n":"1","athletes":"1","first":"2","cheapest":"30.00","last":"E2"},)"
         R"({"event":"接力","n":"2","athletes":"2","first":"4","cheapest":"x","last":"E4"}])"},
        // The scale of the widest number; a text that is no number adds nothing.
        {R"({"functitle":"all","id":"1001"})",
         R"([{"athleteid":"1001","n":"2","fee":"60.00","entries":"2"}])"},
        {R"({"functitle":"all","id":"1002"})",
         R"([{"athleteid":"1002","n":"2","fee":"25","entries":"2"}])"},
        {R"({"functitle":"all","id":"9999"})",
         R"([{"athleteid":"","n":"0","fee":"0","entries":"0"}])"},
        {R"({"functitle":"fees","unit":"第一中学","event":"100米"})",
         R"([{"athleteid":"1001","n":"2","fee":"60.00","inevent":"1"},)"
         R"({"athleteid":"1002","n":"2","fee":"25","inevent":"1"}])"},
        {R"({"functitle":"fees","unit":"第二中学","event":""})",
         R"([{"athleteid":"1003","n":"1","fee":"0","inevent":"1"}])"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ask(c.body), c.rows) << c.body;
}

// A view is read as a table by selects, joins and "each", and shows the tables as they are now;
// it is never written, and reads tables only.
TEST_F(TablesTest, ViewsAreReadAsTablesAndOnlyRead) {
    // "compute" steps run in order: each row first gets older 0, and those with status 1 then get
    // 1. The sum of that member by unit is therefore the number of declared athletes.
    write("views.units.json", R"({"views":{"units":{"from":"athletes",
        "compute":[{"set":{"older":"0"}},{"when":{"status":"1"},"set":{"older":"1"}}],
        "group":{"by":["unit"],"count":"athletes","sum":{"declared":"older"}}}}})");
    // The join reads the view like a table and takes its member "athletes" into the row under the
    // name "mates".
    write("Interface_Unit.json", R"({"routes":[
        {"functitle":"units","select":{"from":"units","fields":["unit","athletes","declared"],
            "order":["unit"]},"answer":{}},
        {"functitle":"mine","select":{"from":"athletes","where":{"athleteid":"${body.id}"},
            "join":[{"from":"units","where":{"unit":"${row.unit}"},"fields":{"mates":"athletes"}}],
            "fields":["name","mates"]},"answer":{}}]})");
    const auto set = loaded();
    const auto ask = [&](const std::string &body) {
        return set.answer(request("Interface_Unit", body, 0), self)->dataJson;
    };
    EXPECT_EQ(ask(R"({"functitle":"units"})"),
              R"([{"unit":"第一中学","athletes":"2","declared":"1"},)"
              R"({"unit":"第二中学","athletes":"1","declared":"0"}])");
    // Both changes go through the same loaded set. The second unit then has two athletes, but one
    // declared, since a registered athlete starts with status 0. No reload lies between, so the
    // view is worked out when it is read.
    call(set, R"({"functitle":"declare","athleteid":"1003"})");
    call(set, R"({"functitle":"register","name":"赵新","unit":"第二中学"})");
    EXPECT_EQ(ask(R"({"functitle":"units"})"),
              R"([{"unit":"第一中学","athletes":"2","declared":"1"},)"
              R"({"unit":"第二中学","athletes":"2","declared":"1"}])");
    EXPECT_EQ(ask(R"({"functitle":"mine","id":"1001"})"), R"([{"name":"张小明","mates":"2"}])");

    // A view cannot be the target of an effect, cannot read another view, and cannot share its
    // name with a table. An "order" needs "fields" beside it, and a "group" needs more than "by".
    // views.units.json stays in the folder, so "units" is known here as a view.
    const struct {
        const char *content, *reason;
    } refused[] = {
        {R"({"routes":[{"effects":[{"delete":"units"}],"answer":{}}]})", "\"units\""},
        {R"({"views":{"again":{"from":"units"}}})", "reads no table \"units\""},
        {R"({"views":{"athletes":{"from":"athletes"}}})", "name of a view"},
        {R"({"views":{"v":{"from":"athletes","order":["name"]}}})", "without \"fields\""},
        {R"({"views":{"v":{"from":"athletes","group":{"by":["unit"]}}}})", "\"group\" is"},
    };
    for (const auto &c : refused) {
        write("Interface_Bad.json", c.content);
        const std::string error = loadError();
        EXPECT_NE(error.find("Interface_Bad.json"), std::string::npos) << c.content << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.content << " -> " << error;
    }
}

// Days between two dates (both counted) and products of two numbers, from the request.
TEST_F(TablesTest, DaysBetweenDatesAndProductsOfNumbers) {
    // Both placeholders take two paths into the body, parted by a colon, and the results are
    // texts.
    write("APP_Reckon.json", R"({"routes":[{"answer":{"RetArray":1,"Data":[{
        "days":"${days:body.from:body.to}","points":"${times:body.a:body.b}"}]}}]})");
    const auto set = loaded();
    // From 30 November to 2 December are three days, as both ends count; 28 February to 1 March
    // 2024 are also three because of the leap day. A product keeps the decimals of its factors, so
    // 2.5 times 4 is 10.0. Dates in the wrong order, a day that does not exist and a missing or
    // unreadable number give an empty text, not an error.
    const struct {
        const char *from, *to, *days, *a, *b, *points;
    } cases[] = {
        {"2026-11-30", "2026-12-02", "3", "3", "2", "6"},
        {"2026-05-20", "2026-05-20", "1", "2.5", "4", "10.0"},
        {"2024-02-28", "2024-03-01", "3", "-1", "3", "-3"},
        {"2026-12-02", "2026-11-30", "", "3", "", ""}, // the last day first; no second number
        {"2026-02-30", "2026-03-01", "", "x", "2", ""},
        {"2026-11-30", "", "", "", "", ""},
    };
    for (const auto &c : cases) {
        const std::string body = std::string(R"({"from":")") + c.from + R"(","to":")" + c.to +
                                 R"(","a":")" + c.a + R"(","b":")" + c.b + "\"}";
        EXPECT_EQ(set.answer(request("APP_Reckon", body, 0), self)->dataJson,
                  std::string(R"([{"days":")") + c.days + R"(","points":")" + c.points + "\"}]")
            << body;
    }
}

// Placeholders, table names, member names and patterns are all checked while loading, so a slip in
// a fixture stops the start instead of turning up in some later answer. Each error has to name the
// file and the piece that is wrong.
TEST_F(TablesTest, BadStatefulFixturesAreNamedWithTheReason) {
    // The first capture lacks its closing parenthesis and the second has a hyphen in the group
    // name. Those two use the delimiter j, because a parenthesis followed by a quote would end a
    // plain raw string early. The table "athletes" counts as declared twice because the set-up has
    // already written one.
    const struct {
        const char *content, *reason;
    } cases[] = {
        {R"({"routes":[{"answer":{"Data":[{"a":"${bdy.name}"}]}}]})", "${bdy.name}"},
        {R"({"routes":[{"answer":{"Data":[{"a":"${path.x}"}]}}]})", "${path.x}"},
        {R"({"routes":[{"answer":{"Data":[{"a":"${cap.id}"}]}}]})", "${cap.id}"},
        {R"({"routes":[{"select":{"from":"nosuch"},"answer":{}}]})", "\"nosuch\""},
        {R"({"routes":[{"effects":[{"delete":"gone"}],"answer":{}}]})", "\"gone\""},
        {R"({"routes":[{"answer":{"Data":[{"id":"${seq:other}"}]}}]})", "\"other\""},
        {R"({"routes":[{"select":{"from":"athletes"},"answer":{"Data":[]}}]})", "not both"},
        {R"({"routes":[{"select":{"from":"athletes","were":{}},"answer":{}}]})", "\"were\""},
        {R"({"routes":[{"effects":[{"update":"athletes","values":{}}],"answer":{}}]})",
         "\"values\""},
        {R"({"routes":[{"effects":[{"insert":"athletes"}],"answer":{}}]})", "an effect is"},
        {R"j({"routes":[{"capture":{"sqlstr":"(?<id>\\d+"},"answer":{}}]})j", "capture \"sqlstr\""},
        {R"j({"routes":[{"capture":{"sqlstr":"(?<i-d>x)"},"answer":{}}]})j", "group name"},
        {R"({"routes":[{"effects":[{"delete":"athletes","each":5}],"answer":{}}]})", "\"each\""},
        {R"({"routes":[{"effects":[{"delete":"athletes","each":{"from":"nosuch"}}],"answer":{}}]})",
         "\"nosuch\""},
        {R"({"routes":[{"effects":[{"update":"athletes","set":{"${itm.n}":"1"}}],"answer":{}}]})",
         "${itm.n}"},
        {R"({"routes":[{"found":{"from":"athletes","fields":["name"]},"answer":{}}]})",
         "\"found\" is a select"},
        {R"({"routes":[{"found":{"from":"nosuch"},"answer":{}}]})", "\"nosuch\""},
        {R"({"tables":{"athletes":[]}})", "declared twice"},
        {R"({"tables":{"bad name":[]}})", "table \"bad name\""},
        {R"({"tables":{"t":[1,2]}})", "row objects"},
    };
    for (const auto &c : cases) {
        // One file name for all cases: each write replaces the one before, so an error can come
        // from the current content alone.
        write("Interface_Bad.json", c.content);
        const std::string error = loadError();
        EXPECT_NE(error.find("Interface_Bad.json"), std::string::npos) << c.content << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.content << " -> " << error;
    }
}

} // namespace

// A game with its sports and each sport's groups in one answer, a field set by the name the
// request gives, and a file that travels beside the JSON.
TEST_F(TablesTest, NestedListsFieldsNamedByTheRequestAndTheExtraParameter) {
    // The second sport of game 7 has a group and the first has none, which shows a filled and an
    // empty inner list side by side.
    write("tables.games.json", R"({"tables":{
        "games":[{"GameID":"7","GameName":"运动会"},{"GameID":"8","GameName":"锦标赛"}],
        "sports":[{"SportID":"1","GameID":"7","SportName":"田径"},
                  {"SportID":"2","GameID":"7","SportName":"游泳"},
                  {"SportID":"3","GameID":"8","SportName":"射击"}],
        "groups":[{"GroupID":"11","GameID":"7","SportID":"2","GroupName":"甲组"}],
        "docs":[{"id":"1","content":""}]}})");
    // An inner "where" reads ${row.…} from the row one level up. The groups ask for the sport's
    // GameID although "fields" does not show it, so the whole row is used and not the part that is
    // shown. "as" names the member for the list and "count" the one for its length.
    write("Interface_Game.json", R"({"routes":[
        {"functitle":"tree","select":{"from":"games","where":{"GameID":"${body.gameid}"},
            "nest":[{"as":"sports","count":"sportcounts","from":"sports",
                     "where":{"GameID":"${row.GameID}"},"fields":["SportID","SportName"],
                     "nest":[{"as":"groups","count":"groupcounts","from":"groups",
                              "where":{"GameID":"${row.GameID}","SportID":"${row.SportID}"},
                              "fields":["GroupName"]}]}]},"answer":{}},
        {"functitle":"set","effects":[{"update":"games","where":{"GameID":"${body.gameid}"},
            "set":{"${body.fieldname}":"${body.fieldvalue}"}}],"answer":{"Data":[]}},
        {"functitle":"file","effects":[{"update":"docs","where":{"id":"1"},
            "set":{"content":"${extra}"}}],"answer":{"Data":[{"content":"${last.content}"}]}}]})");
    const auto set = loaded();
    const auto ask = [&](const std::string &body) {
        return set.answer(request("Interface_Game", body, 0), self)->dataJson;
    };
    // A sport without groups keeps an empty list and the count 0 instead of losing the members.
    // The counts are texts, and they follow their lists.
    EXPECT_EQ(ask(R"({"functitle":"tree","gameid":"7"})"),
              R"([{"GameID":"7","GameName":"运动会","sports":[)"
              R"({"SportID":"1","SportName":"田径","groups":[],"groupcounts":"0"},)"
              R"({"SportID":"2","SportName":"游泳","groups":[{"GroupName":"甲组"}],)"
              R"("groupcounts":"1"}],"sportcounts":"2"}])");

    ask(R"({"functitle":"set","gameid":"8","fieldname":"GameName","fieldvalue":"冠军赛"})");
    // No game has a member GameToken in the fixtures. The update adds it to game 8, and the tree
    // shows it after the members that were there before, since the outer select names no "fields".
    ask(R"({"functitle":"set","gameid":"8","fieldname":"GameToken","fieldvalue":"T1"})");
    EXPECT_EQ(ask(R"({"functitle":"tree","gameid":"8"})"),
              R"([{"GameID":"8","GameName":"冠军赛","GameToken":"T1","sports":[{"SportID":"3",)"
              R"("SportName":"射击","groups":[],"groupcounts":"0"}],"sportcounts":"1"}])");

    auto withFile = request("Interface_Game", R"({"functitle":"file"})", 0);
    // The file content is not part of the body; it is set on the request by itself and read as
    // ${extra}. The answer takes it from the row just updated, so it has gone through the table.
    withFile.extra = "JVBERi0=";
    EXPECT_EQ(set.answer(withFile, self)->dataJson, R"([{"content":"JVBERi0="}])");
}
