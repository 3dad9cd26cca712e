// Remote SQL served from tables: values pulled out of the statement text by named captures.
#include "FixtureFolder.h"
#include "NamedRegex.h"
#include "WireCodec.h"

#include <rapidjson/document.h>

#include <pthread.h>

namespace {

// Loads small JSON fixtures into a FixtureSet, sends it SQL text as a client would and compares
// the JSON that comes back. A route answers when its match, contains and capture conditions all
// fit; the named groups then fill the ${cap.*} places of its select or effects. The first two
// routes here differ only in their capture, so the condition in the statement picks between them.
// Effects change the tables inside the loaded set, so later reads on the same set see them. The
// json delimiter is needed because the patterns contain a parenthesis followed by a quote, which
// would end a plain raw string.
constexpr const char *kSqlRoutes = R"json({"routes":[
    {"match":{"sqltype":"0"},"contains":{"sqlstr":"from Info_Athlete"},
     "capture":{"sqlstr":"athleteid\\s*=\\s*'?(?<athleteid>\\d+)"},
     "select":{"from":"athletes","where":{"athleteid":"${cap.athleteid}"},"fields":"${body.titles}"},
     "answer":{}},
    {"match":{"sqltype":"0"},"contains":{"sqlstr":"from Info_Athlete"},
     "capture":{"sqlstr":"unit\\s*=\\s*'(?<unit>[^']*)'"},
     "select":{"from":"athletes","where":{"unit":"${cap.unit}"},"fields":"${body.titles}",
               "order":["-athleteid"]},
     "answer":{}},
    {"match":{"sqltype":"1"},
     "capture":{"sqlstr":"update\\s+Info_Athlete\\s+set\\s+Status\\s*=\\s*'(?<status>\\d)'.*\\swhere\\s+AthleteID\\s*=\\s*'(?<athleteid>\\d+)'"},
     "effects":[{"update":"athletes","where":{"athleteid":"${cap.athleteid}"},
                 "set":{"status":"${cap.status}"}}],
     "answer":{"Data":[]}}]})json";

// Each test gets its own folder content: SetUp writes the table and its routes, the test may write
// more files, and loaded() comes after the last write that the set has to know.
class SqlCaptureTest : public devtest::FixtureFolder {
protected:
    void SetUp() override {
        FixtureFolder::SetUp();
        write("tables.athletes.json", R"({"tables":{"athletes":[
            {"athleteid":"1001","name":"张小明","unit":"第一中学","status":"0"},
            {"athleteid":"1002","name":"李小红","unit":"第一中学","status":"1"}]}})");
        // The name before the first dot is the function the routes answer; the part after it lets
        // several files serve the same function, as the family test does by adding its own beside
        // this one.
        write("APP_Open_Sql.athletes.json", kSqlRoutes);
    }

    // Both texts are pasted into the JSON body without escaping, so neither may hold a double
    // quote or a backslash. The titles are separated by semicolons, and the answer spells its
    // members as the titles do.
    static fake::Received query(const std::string &titles, const std::string &sql) {
        return request("APP_Open_Sql",
                       R"({"sqltype":"0","titles":")" + titles + R"(","sqlstr":")" + sql + "\"}",
                       0);
    }
    // Gives "no route" when nothing answers, which keeps an unanswered statement apart from a
    // served one that finds no rows and gives "[]".
    std::string rows(const devserver::FixtureSet &set, const fake::Received &request) const {
        const auto answer = set.answer(request, self);
        return answer ? answer->dataJson : "no route";
    }
    // A write statement travels as Base64, as the client sends it.
    static fake::Received write64(const std::string &sql) {
        // Base64 text has no quote or backslash, so here any statement can be pasted into the body
        // as it is.
        return request("APP_Open_Sql",
                       R"({"sqltype":"1","sqlstr":")" + fake::base64Encode(sql) + "\"}", 0);
    }
};

TEST_F(SqlCaptureTest, SelectAndUpdateStatementsAreServedFromTheTable) {
    // The set is const, yet an answered write changes the rows it serves. The update and the read
    // that checks it must therefore go to this same object.
    const auto set = loaded();
    const struct {
        const char *titles, *sql, *rows;
    } reads[] = {
        {"athleteid;name;status",
         "select AthleteID, Name, Status from Info_Athlete where AthleteID='1002'",
         R"([{"athleteid":"1002","name":"李小红","status":"1"}])"},
        {"name", "SELECT Name from Info_Athlete WHERE ATHLETEID = 1001", R"([{"name":"张小明"}])"},
        {"athleteid", "select AthleteID from Info_Athlete where Unit='第一中学'",
         R"([{"athleteid":"1002"},{"athleteid":"1001"}])"},
        {"athleteid", "select AthleteID from Info_Athlete where AthleteID='9'", "[]"},
    };
    // The second statement shows that a capture ignores case and that the quote around the id is
    // optional: "ATHLETEID = 1001" still captures 1001. The unit query names no athlete id, so it
    // falls to the second route, whose "-athleteid" order puts 1002 before 1001.
    for (const auto &r : reads)
        EXPECT_EQ(rows(set, query(r.titles, r.sql)), r.rows) << r.sql;

    // The capture takes status 2, passes over the Remark assignment with ".*" and takes 1001 after
    // "where". Only the status is set, since the route's effect names no other column.
    const auto update = set.answer(
        write64("update Info_Athlete set Status='2', Remark='' where AthleteID='1001'"), self);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->ret, 0);
    EXPECT_EQ(rows(set, query("status", "select Status from Info_Athlete where AthleteID=1001")),
              R"([{"status":"2"}])");
    // A statement that no capture fits is no route of this file.
    EXPECT_FALSE(set.answer(query("name", "select Name from Info_Athlete"), self));
    // The sqltype fits the update route, but its capture does not, so the whole route is passed
    // over and nothing is changed.
    EXPECT_FALSE(set.answer(write64("delete from Info_Athlete where AthleteID='1001'"), self));
}

TEST_F(SqlCaptureTest, APathParameterIsSearchedByItsNumber) {
    // A path number counts from 0, and a negative one from the end: with four parameters "path.-1"
    // is the last one and "path.2" is "G7". The pattern needs two bars, so it takes the first two
    // of the three parts.
    write("APP_Gun_Save_GunInfo.json", R"json({"routes":[
        {"capture":{"path.-1":"^(?<unit>[^|]*)\\|(?<type>[^|]*)\\|"},
         "answer":{"Data":[{"unit":"${cap.unit}","type":"${cap.type}","gun":"${path.2}"}]}}]})json");
    const auto set = loaded();
    fake::Received save = request("APP_Gun_Save_GunInfo", "", 0);
    save.suffix = {"O1", "S1|P1", "G7", "市射击队|气手枪|国产"};
    EXPECT_EQ(rows(set, save), R"([{"unit":"市射击队","type":"气手枪","gun":"G7"}])");
    // With the last parameter gone, "path.-1" now means "G7", which has no bar, so the capture
    // fails and the route does not answer.
    save.suffix = {"O1", "S1|P1", "G7"};
    EXPECT_EQ(rows(set, save), "no route");

    // A parameter name that is no number is refused when the files are loaded, before any request
    // is made.
    write("APP_Gun_Delete_GunInfo.json",
          R"({"routes":[{"capture":{"path.x":"."},"answer":{"Data":[]}}]})");
    EXPECT_NE(loadError().find("a path parameter is named by its number"), std::string::npos);
}

// A key that holds a quote arrives doubled in the statement; the route takes the doubled quote
// into its capture and compares the key as the table holds it.
TEST_F(SqlCaptureTest, AKeyWithAQuoteIsDeletedAsTheTableHoldsIt) {
    // "O'B" and "O'" differ only after the quote, so a key cut short at its quote would hit the
    // wrong row. The "O'B" of athlete 1002 shows that both members of the where must agree.
    write("tables.family.json", R"({"tables":{"family":[
        {"athleteid":"1001","appellation":"O'B"},{"athleteid":"1001","appellation":"O'"},
        {"athleteid":"1001","appellation":"父亲"},{"athleteid":"1002","appellation":"O'B"}]}})");
    // In the delete pattern a doubled quote counts as one step of the value, so only a single
    // quote ends it. The capture keeps the text as written, and "literal:" turns it into the
    // stored key: 'O''B' is captured as O''B and compared as O'B, and 'O''' is captured as O'' and
    // compared as O'.
    write("APP_Open_Sql.family.json", R"json({"routes":[
        {"match":{"sqltype":"0"},"capture":{"sqlstr":"from Info_Family where AthleteID='(?<id>\\d+)'"},
         "select":{"from":"family","where":{"athleteid":"${cap.id}"},"fields":"${body.titles}"},
         "answer":{}},
        {"match":{"sqltype":"1"},
         "capture":{"sqlstr":"^delete from Info_Family where AthleteID='(?<id>(?:[^']|'')*)' and Appellation='(?<app>(?:[^']|'')*)'$"},
         "effects":[{"delete":"family","where":{"athleteid":"${literal:cap.id}",
                                                "appellation":"${literal:cap.app}"}}],
         "answer":{"Data":[]}}]})json");
    const auto set = loaded();
    // The third statement names an appellation that no row has. It is still answered with ret 0: a
    // delete that finds nothing is no error.
    for (const char *sql :
         {"delete from Info_Family where AthleteID='1001' and Appellation='O''B'",
          "delete from Info_Family where AthleteID='1001' and Appellation='O'''",
          "delete from Info_Family where AthleteID='1001' and Appellation='母亲'"}) {
        const auto answer = set.answer(write64(sql), self);
        ASSERT_TRUE(answer) << sql;
        EXPECT_EQ(answer->ret, 0) << sql;
    }
    EXPECT_EQ(rows(set, query("appellation", "select * from Info_Family where AthleteID='1001'")),
              R"([{"appellation":"父亲"}])");
    EXPECT_EQ(rows(set, query("appellation", "select * from Info_Family where AthleteID='1002'")),
              R"([{"appellation":"O'B"}])");
}

TEST(NamedRegex, NamesFollowTheirGroupsPastOtherParentheses) {
    // The first four patterns put something before the named group that a simple count of
    // parentheses would get wrong: a numbered group and a "(?:", an escaped parenthesis, one
    // inside a character class, and a look-ahead. A name tied to the wrong group number would
    // yield another text or none.
    const struct {
        const char *pattern, *text, *expected; // "name=value;..." of the match, "-" for none
    } cases[] = {
        {"(a)(?:b)(?<x>c)", "abc", "x=c;"},
        {R"(\((?<x>\d+)\))", "f(42)", "x=42;"},
        {R"([(](?<x>\w+))", "(ab", "x=ab;"},
        {R"((?=s)(?<x>s\w*))", "is select", "x=s;"},
        {R"((?<a>\d+)-(?<b>\d+))", "id 7-8", "a=7;b=8;"},
        {R"(select\s+(?<what>\w+))", "SELECT Name", "what=Name;"},
        {R"(where (?<x>\d+))", "select 1", "-"},
        // As ECMAScript has it: "$" only at the very end, "." past no line end, a group left out
        // of the match captures nothing, "\s" is ASCII.
        {"^(?<x>a)$", "a\n", "-"},
        {"(?<x>.+)", "ab\rc", "x=ab;"},
        {"a(?<x>b)?c|(?<y>d)", "d", "x=;y=d;"},
        {R"((?<x>\s+))", "a\xc2\xa0 b", "x= ;"},
    };
    for (const auto &c : cases) {
        devserver::NamedRegex regex;
        std::string error;
        ASSERT_TRUE(regex.compile(c.pattern, error)) << c.pattern << error;
        const auto found = regex.search(c.text);
        // A match starts from an empty text and a failed search from "-", so a match whose groups
        // are all empty cannot be taken for no match.
        std::string text = found ? "" : "-";
        if (found)
            for (const auto &[name, value] : *found)
                text += name + "=" + value + ";";
        EXPECT_EQ(text, c.expected) << c.pattern;
    }
    // The text is one character over kMaxText and its only "a" is the last character. The pattern
    // would match there, so an empty result shows that a text over the limit is not searched at
    // all.
    devserver::NamedRegex any;
    std::string error;
    ASSERT_TRUE(any.compile("(?<x>a)", error));
    EXPECT_FALSE(any.search(std::string(devserver::NamedRegex::kMaxText, 'b') + "a"));
}

using Captures = std::map<std::string, std::string>;

// Searches on a thread of 512 KiB of stack: a matcher whose stack grows with the text overflows
// there long before the longest text it searches.
std::optional<Captures> searchOnSmallStack(const devserver::NamedRegex &regex,
                                           const std::string &text) {
    // Holds references to the caller's regex and text and lives on the caller's stack. That is
    // sound only because the thread is joined before the function returns.
    struct Job {
        const devserver::NamedRegex &regex;
        const std::string &text;
        std::optional<Captures> found;
    } job{regex, text, std::nullopt};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 512 * 1024);
    pthread_t thread;
    const int started = pthread_create(
        &thread, &attr,
        [](void *p) -> void * {
            auto *j = static_cast<Job *>(p);
            j->found = j->regex.search(j->text);
            return nullptr;
        },
        &job);
    pthread_attr_destroy(&attr);
    // Joins only a thread that was started, since otherwise the handle was never set. A failed
    // start is reported as a test failure and leaves `found` empty.
    if (started != 0)
        ADD_FAILURE() << "no thread";
    else
        pthread_join(thread, nullptr);
    return job.found;
}

// `head`, then `part` over and over as long as the text stays under the limit, then `tail`.
std::string repeated(const std::string &head, const std::string &part, const std::string &tail) {
    // The strict comparison keeps the result under the limit, by no more than the length of
    // `part`, provided head and tail fit by themselves. `part` must not be empty, or the text
    // never grows and the loop never ends.
    std::string text = head;
    while (text.size() + part.size() + tail.size() < devserver::NamedRegex::kMaxText)
        text += part;
    return text + tail;
}

// Statements near the longest searched: a report's union of many parts behind look-aheads, a long
// column list before the condition, a long quoted value with doubled quotes.
TEST(NamedRegex, ALongStatementIsMatchedWithoutItsLengthOnTheStack) {
    const std::string part = "select a.Place from IRS_Result_RankList a where a.GameID=7 and "
                             "a.OrgID='DEV001' and a.SportID='1' and a.DelegationID='D01' union ";
    const std::string head = "delete from Info_Family where Appellation='";
    const std::string quoted = repeated(head, "O''B ", "'");
    // Cuts off the head and the one closing quote. The doubled quotes stay in the expected value
    // because a capture returns the statement's text unchanged.
    const std::string value = quoted.substr(head.size(), quoted.size() - head.size() - 1);
    // Both look-aheads of the first pattern start at the beginning of the text. The lazy one stops
    // at the first GameID and gives 7, DEV001 and 1; the greedy one runs to the end and steps back
    // to the last DelegationID, so it gives D02 from the tail, not D01 from the repeated parts.
    const struct {
        const char *pattern;
        std::string text;
        Captures expected;
    } cases[] = {
        {R"(^(?=[\s\S]*?a\.GameID=(?<g>\d+) and a\.OrgID='(?<org>[^']*)'(?: and )"
         R"(a\.SportID='(?<s>[^']*)')?)(?=[\s\S]*a\.DelegationID\s*=\s*'(?<d>[^']+)'))",
         repeated("", part, "select 1 from t a where a.DelegationID='D02'"),
         {{"g", "7"}, {"org", "DEV001"}, {"s", "1"}, {"d", "D02"}}},
        {R"(^select .* where a\.OrgID='(?<org>[^']*)' group by)",
         repeated("select ", "a.Name as Name,",
                  "a.Unit from Info_Staff a where a.OrgID='DEV001' group by 1"),
         {{"org", "DEV001"}}},
        {R"(^delete from Info_Family where Appellation='(?<app>(?:[^']|'')*)'$)",
         quoted,
         {{"app", value}}},
    };
    for (const auto &c : cases) {
        ASSERT_LE(c.text.size(), devserver::NamedRegex::kMaxText);
        // Makes sure that the text is long enough to test the stack: a short one would pass with a
        // matcher that recurses for each character.
        ASSERT_GT(c.text.size(), devserver::NamedRegex::kMaxText - 100);
        devserver::NamedRegex regex;
        std::string error;
        ASSERT_TRUE(regex.compile(c.pattern, error)) << c.pattern << error;
        const auto found = searchOnSmallStack(regex, c.text);
        ASSERT_TRUE(found) << c.pattern;
        // Compares inside EXPECT_TRUE, so a failure prints the pattern and not a captured value
        // nearly as long as the limit.
        EXPECT_TRUE(*found == c.expected) << c.pattern;
    }
}

} // namespace

namespace {

// The statements of a report: a list of ids, a joined table, columns made from the row, a
// union of two tables and a filter on what the joins made.
constexpr const char *kReportRoutes = R"json({"routes":[
    {"match":{"sqltype":"0"},"contains":{"sqlstr":"from Info_Staff a where"},
     "capture":{"sqlstr":"a\\.Staffid in \\((?<ids>[^)]*)\\)"},
     "select":{"from":"staff","in":{"staffid":"${cap.ids}"},
               "join":[{"from":"scores","where":{"staffid":"${row.staffid}"},
                        "fields":{"Score":"total"}}],
               "compute":[{"set":{"birthMonth":"${left:7:row.birthday}","Remark":"未申报"}},
                          {"when":{"status":"4"},"set":{"Remark":"注册成功"}},
                          {"when":{"Score":""},"set":{"Score":"0"}}],
               "order":["-Score","name"],"fields":"${body.titles}"},
     "answer":{}},
    {"match":{"sqltype":"0"},"contains":{"sqlstr":"from Info_Staff_Union"},
     "capture":{"sqlstr":"Unit='(?<unit>[^']*)'"},
     "select":{"from":"staff","where":{"Unit":"${cap.unit}","Type":"${cap.unit}"},
               "join":[{"from":"units","where":{"unitid":"${row.unitid}"},"fields":{"Unit":"name"}}],
               "compute":[{"set":{"Type":"${row.Unit}"}}],
               "union":[{"from":"guests","where":{"Unit":"${cap.unit}"}}],
               "order":["name"],"fields":["name","Unit"]},
     "answer":{}},
    {"match":{"sqltype":"0"},"contains":{"sqlstr":"count(*) as Num from Info_Staff"},
     "select":{"from":"staff","compute":[{"set":{"pos":"1"}}],
               "group":{"by":["unitid","status"],"count":"Num"},
               "union":[{"from":"staff","compute":[{"set":{"unitid":"总计","pos":"0"}}],
                         "group":{"by":["status"],"count":"Num"}}],
               "order":["pos","unitid","status"],"fields":["unitid","status","Num"]},
     "answer":{}}]})json";

// Derives from SqlCaptureTest for its query and rows helpers only. SetUp calls the one of
// FixtureFolder directly, so neither the athletes table nor its routes exist here.
class SqlReportTest : public SqlCaptureTest {
protected:
    void SetUp() override {
        devtest::FixtureFolder::SetUp();
        // Only "O'B" has a score, so the other two rows test a join that finds nothing. The guests
        // have a Unit but no unitid, because their union part is not joined to the units.
        write("tables.staff.json", R"({"tables":{
            "staff":[{"staffid":"S1","name":"李教练","birthday":"1985-03-12","status":"4","unitid":"U1"},
                     {"staffid":"O'B","name":"王建国","birthday":"1979-08-15","status":"2","unitid":"U2"},
                     {"staffid":"S3","name":"赵丽","birthday":"1990-06-21","status":"4","unitid":"U1"}],
            "scores":[{"staffid":"O'B","total":"26"}],
            "units":[{"unitid":"U1","name":"一区"},{"unitid":"U2","name":"二区"}],
            "guests":[{"name":"客队教练","Unit":"一区"}]}})");
        write("APP_Open_Sql.reports.json", kReportRoutes);
    }
};

TEST_F(SqlReportTest, ListsJoinsComputedColumnsAndUnionsAreServedFromTheTables) {
    const auto set = loaded();
    // The list gives the ids S1 and O'B. O'B joins the score 26; S1 joins none, and the last
    // compute step turns its empty Score into 0, so "-Score" puts O'B first. Compute steps run in
    // order: each Remark starts as 未申报, and status 4 then replaces it for S1. "left:7" cuts
    // 1985-03-12 to 1985-03.
    EXPECT_EQ(rows(set, query("name;birthmonth;score;remark",
                              "select a.* from Info_Staff a where a.Staffid in ('S1', 'O''B')")),
              R"([{"name":"王建国","birthmonth":"1979-08","score":"26","remark":"未申报"},)"
              R"({"name":"李教练","birthmonth":"1985-03","score":"0","remark":"注册成功"}])");
    EXPECT_EQ(rows(set, query("name", "select * from Info_Staff a where a.Staffid in ('S9')")),
              "[]");
    // Counted by unit and status, with the totals of each status first.
    EXPECT_EQ(
        rows(set, query("", "select count(*) as Num from Info_Staff group by Unit")),
        R"([{"unitid":"总计","status":"2","Num":"1"},{"unitid":"总计","status":"4","Num":"2"},)"
        R"({"unitid":"U1","status":"4","Num":"2"},{"unitid":"U2","status":"2","Num":"1"}])");
    // The filter sees the unit the join gave; the union adds the guests of that unit.
    EXPECT_EQ(rows(set, query("", "select * from Info_Staff_Union where Unit='一区'")),
              R"([{"name":"客队教练","Unit":"一区"},{"name":"李教练","Unit":"一区"},)"
              R"({"name":"赵丽","Unit":"一区"}])");
}

TEST_F(SqlReportTest, BadReportSelectsAreNamedWithTheReason) {
    // Each reason is a piece of the message that must name the faulty member, table or
    // placeholder. The union case is refused for its "fields", which belong to the outer select,
    // and the group case has a "by" but no "count".
    const struct {
        const char *content, *reason;
    } cases[] = {
        {R"({"routes":[{"select":{"from":"staff","join":[{"from":"units"}]},"answer":{}}]})",
         "\"join\" is a list"},
        {R"({"routes":[{"select":{"from":"staff","join":[{"from":"nosuch","fields":{}}]},"answer":{}}]})",
         "\"nosuch\""},
        {R"({"routes":[{"select":{"from":"staff","compute":[{"if":{}}]},"answer":{}}]})",
         "unknown member \"if\""},
        {R"({"routes":[{"select":{"from":"staff","compute":[{"set":{"a":"${left:x:row.a}"}}]},"answer":{}}]})",
         "${left:x:row.a}"},
        {R"({"routes":[{"select":{"from":"staff","union":[{"from":"guests","fields":[]}]},"answer":{}}]})",
         "unknown member \"fields\""},
        {R"({"routes":[{"select":{"from":"staff","group":{"by":["a"]}},"answer":{}}]})",
         "\"group\" is"},
    };
    for (const auto &c : cases) {
        // Each case overwrites the same file, so one bad route is present at a time and an error
        // cannot come from an earlier case.
        write("APP_Open_Sql.bad.json", c.content);
        const std::string error = loadError();
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.content << " -> " << error;
    }
}

TEST(SqlValueList, QuotedTextsAndNumbersAsAStatementWritesThem) {
    // The doubled quote becomes one, the bare number is taken as text, and '' counts as a value
    // that is empty. A blank list, by contrast, has no values at all.
    EXPECT_EQ(devserver::sqlValueList("'a', 'b''c',12 ,''"),
              (std::vector<std::string>{"a", "b'c", "12", ""}));
    EXPECT_TRUE(devserver::sqlValueList("  ").empty());
}

} // namespace
namespace {

// The project's own fixtures, as the demo serves the athlete page's family records: a parent
// whose appellation holds a quote goes when the page deletes him, and the others stay.
class DemoFixtureDeletes : public devtest::FixtureFolder {
protected:
    // Each call loads a set of its own. EXPECT_TRUE is used because a gtest ASSERT returns without
    // a value and cannot stand in a function that returns one.
    devserver::FixtureSet demo() {
        devserver::FixtureSet set;
        std::string error;
        EXPECT_TRUE(set.load(ARENA_SOURCE_DIR "/tools/devserver/fixtures", error)) << error;
        return set;
    }
    // Joins the appellations in the order of the answer, each followed by ";", so one comparison
    // covers the rows, their number and their order. The answer must be an array whose rows all
    // have a text appellation.
    std::string appellations(const devserver::FixtureSet &set) const {
        fake::Received list = request("APP_School_Get_FamilyList", "{}", 0);
        list.suffix = {"DEV001", "SCH01", "A10006"};
        const auto answer = set.answer(list, self);
        if (!answer)
            return "no route";
        rapidjson::Document rows;
        rows.Parse(answer->dataJson.c_str());
        std::string out;
        for (const auto &row : rows.GetArray())
            out += std::string(row["appellation"].GetString()) + ";";
        return out;
    }
};

TEST_F(DemoFixtureDeletes, AParentWhoseAppellationHoldsAQuoteIsDeleted) {
    const auto set = demo();
    // Taken before the parent is added, so the test does not depend on which relatives the
    // fixtures hold for this athlete.
    const std::string before = appellations(set);
    ASSERT_TRUE(set.answer(request("APP_School_Athlete_SetFamily",
                                   R"({"orgid":"DEV001","athleteid":"A10006","schoolid":"SCH01",)"
                                   R"("appellation":"O'B","name":"O'Brien"})",
                                   0),
                           self));
    // Proves that the new row is there, last in the list and with its plain quote. Without this,
    // the final check could pass although nothing was ever added or deleted.
    ASSERT_EQ(appellations(set), before + "O'B;");
    const std::string sql = "delete from School..Info_Family where SchoolID='SCH01' and "
                            "AthleteID='A10006' and Appellation='O''B'";
    const auto deleted =
        set.answer(request("APP_Open_Sql",
                           R"({"sqltype":"1","sqlstr":")" + fake::base64Encode(sql) + "\"}", 0),
                   self);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->ret, 0);
    // Equal to the first list means that the added parent is gone and that no other relative went
    // with him or changed place.
    EXPECT_EQ(appellations(set), before);
}

} // namespace
