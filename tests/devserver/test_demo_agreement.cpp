// The project's own fixtures tell one story: a person named on one page is the same person, under
// the same id, in every table and answer of the demo that names him.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

const std::filesystem::path kFixtures = ARENA_SOURCE_DIR "/tools/devserver/fixtures";

using Row = std::map<std::string, std::string>;
using Rows = std::vector<Row>;

Rows rowsOf(const rapidjson::Value &array) {
    Rows rows;
    if (!array.IsArray())
        return rows;
    for (const auto &item : array.GetArray()) {
        if (!item.IsObject())
            continue;
        Row row;
        for (const auto &m : item.GetObject())
            if (m.value.IsString())
                row[m.name.GetString()] = m.value.GetString();
        rows.push_back(std::move(row));
    }
    return rows;
}

// Every table the fixture files declare, and the rows each file's routes answer.
class DemoData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const auto &entry : std::filesystem::directory_iterator(kFixtures)) {
            if (entry.path().extension() != ".json")
                continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            rapidjson::Document doc;
            doc.Parse(text.str().c_str());
            ASSERT_FALSE(doc.HasParseError()) << entry.path();
            if (doc.HasMember("tables"))
                for (const auto &t : doc["tables"].GetObject())
                    tables[t.name.GetString()] = rowsOf(t.value);
            if (doc.HasMember("routes"))
                for (const auto &route : doc["routes"].GetArray())
                    if (route.HasMember("answer") && route["answer"].HasMember("Data")) {
                        Rows rows = rowsOf(route["answer"]["Data"]);
                        Rows &all = answers[entry.path().filename().string()];
                        all.insert(all.end(), rows.begin(), rows.end());
                        const bool staffPage = entry.path().filename().string().rfind(
                                                   "Interface_Coach_Function", 0) == 0;
                        if (staffPage && route.HasMember("functitle") &&
                            std::string(route["functitle"].GetString()) == "delegationlist") {
                            const bool byOrg =
                                route.HasMember("match") && route["match"].HasMember("orgid");
                            Rows &units =
                                delegations[byOrg ? route["match"]["orgid"].GetString() : ""];
                            units.insert(units.end(), rows.begin(), rows.end());
                        }
                    }
        }
    }
    static const Rows &table(const std::string &name) {
        static const Rows none;
        const auto it = tables.find(name);
        EXPECT_NE(it, tables.end()) << name;
        return it == tables.end() ? none : it->second;
    }
    static std::map<std::string, Row> byId(const std::string &name, const std::string &id) {
        std::map<std::string, Row> out;
        for (const Row &row : table(name))
            out[row.at(id)] = row;
        return out;
    }
    static std::string value(const Row &row, const std::string &key) {
        const auto it = row.find(key);
        return it == row.end() ? std::string() : it->second;
    }

    static inline std::map<std::string, Rows> tables, answers;
    // The staff page's registration units by the organisation they answer ("" for the others).
    static inline std::map<std::string, Rows> delegations;
};

// The coaches the athletes, the school's lists, the records and the coach lists name are staff
// records of those names.
TEST_F(DemoData, EveryCoachNamedIsAStaffRecordOfThatName) {
    const auto staff = byId("staff", "staffid");
    const struct {
        const char *source, *id, *name;
        bool answer;
    } refs[] = {
        {"athletes", "coachstaffid", "coach", false},
        {"schoollists_coaches", "staffid", "Name", false},
        {"records_coaches", "staffid", "name", false},
        {"APP_Get_CoachList.athlete.json", "staffid", "name", true},
        {"APP_School_Get_CoachList.athlete.json", "staffid", "name", true},
    };
    for (const auto &ref : refs) {
        const Rows &rows = ref.answer ? answers[ref.source] : table(ref.source);
        EXPECT_FALSE(rows.empty()) << ref.source;
        for (const Row &row : rows) {
            const std::string id = value(row, ref.id);
            if (id.empty())
                continue; // a coach typed as a name only
            const auto it = staff.find(id);
            ASSERT_NE(it, staff.end()) << ref.source << ": " << id;
            EXPECT_EQ(value(it->second, "name"), value(row, ref.name)) << ref.source << ": " << id;
            EXPECT_EQ(value(it->second, "stafftype"), "23") << ref.source << ": " << id;
        }
    }
}

// The entry page's judges are judge records of their unit and sport, entered for a judge game
// of the judge parameters, and every staff record's unit is a unit of its organisation.
TEST_F(DemoData, EntryJudgesAndStaffUnitsAreThoseOfTheParameters) {
    const auto staff = byId("staff", "staffid");
    const auto games = byId("judgegames", "JudgeGameID");
    for (const Row &judge : table("entry_judges")) {
        const auto it = staff.find(value(judge, "staffid"));
        ASSERT_NE(it, staff.end()) << value(judge, "name");
        for (const char *key : {"name", "unit", "sport", "idcard"})
            EXPECT_EQ(value(it->second, key), value(judge, key)) << value(judge, "name");
        EXPECT_EQ(value(it->second, "stafftype"), "27");
        EXPECT_EQ(games.count(value(judge, "gameid")), 1u) << value(judge, "name");
    }
    // A coach's or judge's unit is a unit of his organisation that the staff page offers.
    std::set<std::pair<std::string, std::string>> units;
    for (const Row &unit : table("units"))
        units.insert({value(unit, "OrgID"), value(unit, "fUnitName")});
    const auto offered = [](const std::string &org, const std::string &unit) {
        const auto it = delegations.find(delegations.count(org) ? org : "");
        for (const Row &row : it == delegations.end() ? Rows() : it->second)
            if (value(row, "delegationname") == unit)
                return true;
        return false;
    };
    for (const auto &[id, row] : staff) {
        const std::string org = value(row, "orgid"), unit = value(row, "unit");
        if (unit.empty())
            continue;
        EXPECT_EQ(units.count({org, unit}), 1u) << id << " " << unit;
        if (value(row, "stafftype") == "23" || value(row, "stafftype") == "27")
            EXPECT_TRUE(offered(org, unit)) << id << " " << unit;
    }
}

// An athlete id names one person wherever it stands, two athletes of an organisation's register
// have two names, and the gun athletes are no youth or school registrations.
TEST_F(DemoData, AnAthleteIdNamesOnePerson) {
    const struct {
        const char *table, *id, *name, *idcard;
    } sources[] = {
        {"athletes", "athleteid", "name", "idcard"},
        {"org2_athletes", "athleteid", "name", "idcard"},
        {"guns_athletes", "athleteid", "name", "idcard"},
        {"regreports_register", "fglid", "fxm", "idcardno"},
        {"statathletes", "fglid", "fxm", "idcardno"},
        {"athlete_forms", "fglid", "fxm", "fhm"},
        {"regreports_schoolsheets", "fglid", "fxm", "fsfz"},
        {"athletereports_roster", "fglid", "fxm", "idcardno"},
        {"schoollists_athletes", "athleteid", "fXM", "fSFZ"},
        {"sheet_athletes", "athleteid", "fxm", ""},
        {"records_gameresults", "athleteid", "name", "idcardno"},
        {"personlogs", "athleteid", "Name", ""},
    };
    // id and what: the value and where it was first seen
    std::map<std::pair<std::string, std::string>, std::pair<std::string, std::string>> seen;
    const auto expectOne = [&](const std::string &id, const char *what, const std::string &text,
                               const char *where) {
        if (text.empty())
            return;
        const auto [it, added] = seen.insert({{id, what}, {text, where}});
        EXPECT_TRUE(added || it->second.first == text)
            << id << " " << what << ": " << text << " in " << where << ", " << it->second.first
            << " in " << it->second.second;
    };
    for (const auto &s : sources)
        for (const Row &row : table(s.table)) {
            const std::string id = value(row, s.id);
            expectOne(id, "name", value(row, s.name), s.table);
            expectOne(id, "identity number", value(row, s.idcard), s.table);
        }
    std::map<std::pair<std::string, std::string>, std::set<std::string>> ids; // org, name: ids
    for (const Row &row : table("regreports_register"))
        ids[{value(row, "orgid"), value(row, "fxm")}].insert(value(row, "fglid"));
    for (const auto &[key, of] : ids)
        EXPECT_EQ(of.size(), 1u) << key.first << " " << key.second;
    const auto guns = byId("guns_athletes", "athleteid");
    for (const Row &row : table("regreports_register"))
        if (guns.count(value(row, "fglid")))
            EXPECT_EQ(value(row, "group"), "gun") << value(row, "fglid");
}

// A sports school's athlete of the athlete page has the records the school's pages print: his
// data sheet, his roster row and his register rows.
TEST_F(DemoData, TheSchoolsAthletesHaveTheirSchoolRecords) {
    const auto sheets = byId("regreports_schoolsheets", "fglid");
    const auto roster = byId("athletereports_roster", "fglid");
    std::set<std::string> registered;
    for (const Row &row : table("regreports_register"))
        registered.insert(value(row, "fglid"));
    int school = 0;
    for (const Row &athlete : table("athletes")) {
        if (value(athlete, "orgschoolid").empty())
            continue;
        ++school;
        const std::string id = value(athlete, "athleteid");
        ASSERT_EQ(sheets.count(id), 1u) << id;
        EXPECT_EQ(value(sheets.at(id), "SchoolID"), value(athlete, "orgschoolid")) << id;
        EXPECT_EQ(value(sheets.at(id), "fsfz"), value(athlete, "idcard")) << id;
        EXPECT_EQ(roster.count(id), 1u) << id;
        EXPECT_EQ(registered.count(id), 1u) << id;
    }
    EXPECT_EQ(school, 3);
}

} // namespace
