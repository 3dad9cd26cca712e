// Remote SQL served from tables: values pulled out of the statement text by named captures.
#include "FixtureFolder.h"
#include "NamedRegex.h"
#include "WireCodec.h"

namespace {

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

class SqlCaptureTest : public devtest::FixtureFolder {
protected:
    void SetUp() override {
        FixtureFolder::SetUp();
        write("tables.athletes.json", R"({"tables":{"athletes":[
            {"athleteid":"1001","name":"张小明","unit":"第一中学","status":"0"},
            {"athleteid":"1002","name":"李小红","unit":"第一中学","status":"1"}]}})");
        write("APP_Open_Sql.athletes.json", kSqlRoutes);
    }

    static fake::Received query(const std::string &titles, const std::string &sql) {
        return request("APP_Open_Sql",
                       R"({"sqltype":"0","titles":")" + titles + R"(","sqlstr":")" + sql + "\"}",
                       0);
    }
    std::string rows(const devserver::FixtureSet &set, const fake::Received &request) const {
        const auto answer = set.answer(request, self);
        return answer ? answer->dataJson : "no route";
    }
    // A write statement travels as Base64, as the client sends it.
    static fake::Received write64(const std::string &sql) {
        return request("APP_Open_Sql",
                       R"({"sqltype":"1","sqlstr":")" + fake::base64Encode(sql) + "\"}", 0);
    }
};

TEST_F(SqlCaptureTest, SelectAndUpdateStatementsAreServedFromTheTable) {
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
    for (const auto &r : reads)
        EXPECT_EQ(rows(set, query(r.titles, r.sql)), r.rows) << r.sql;

    const auto update = set.answer(
        write64("update Info_Athlete set Status='2', Remark='' where AthleteID='1001'"), self);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->ret, 0);
    EXPECT_EQ(rows(set, query("status", "select Status from Info_Athlete where AthleteID=1001")),
              R"([{"status":"2"}])");
    // A statement that no capture fits is no route of this file.
    EXPECT_FALSE(set.answer(query("name", "select Name from Info_Athlete"), self));
    EXPECT_FALSE(set.answer(write64("delete from Info_Athlete where AthleteID='1001'"), self));
}

TEST_F(SqlCaptureTest, APathParameterIsSearchedByItsNumber) {
    write("APP_Gun_Save_GunInfo.json", R"json({"routes":[
        {"capture":{"path.-1":"^(?<unit>[^|]*)\\|(?<type>[^|]*)\\|"},
         "answer":{"Data":[{"unit":"${cap.unit}","type":"${cap.type}","gun":"${path.2}"}]}}]})json");
    const auto set = loaded();
    fake::Received save = request("APP_Gun_Save_GunInfo", "", 0);
    save.suffix = {"O1", "S1|P1", "G7", "市射击队|气手枪|国产"};
    EXPECT_EQ(rows(set, save), R"([{"unit":"市射击队","type":"气手枪","gun":"G7"}])");
    save.suffix = {"O1", "S1|P1", "G7"};
    EXPECT_EQ(rows(set, save), "no route");

    write("APP_Gun_Delete_GunInfo.json",
          R"({"routes":[{"capture":{"path.x":"."},"answer":{"Data":[]}}]})");
    EXPECT_NE(loadError().find("a path parameter is named by its number"), std::string::npos);
}

TEST(NamedRegex, NamesFollowTheirGroupsPastOtherParentheses) {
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
    };
    for (const auto &c : cases) {
        devserver::NamedRegex regex;
        std::string error;
        ASSERT_TRUE(regex.compile(c.pattern, error)) << c.pattern << error;
        const auto found = regex.search(c.text);
        std::string text = found ? "" : "-";
        if (found)
            for (const auto &[name, value] : *found)
                text += name + "=" + value + ";";
        EXPECT_EQ(text, c.expected) << c.pattern;
    }
    devserver::NamedRegex any;
    std::string error;
    ASSERT_TRUE(any.compile("(?<x>a)", error));
    EXPECT_FALSE(any.search(std::string(devserver::NamedRegex::kMaxText, 'b') + "a"));
}

} // namespace
