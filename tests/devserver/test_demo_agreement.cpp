// The project's own fixtures tell one story: a person named on one page is the same person, under
// the same id, in every table and answer of the demo that names him.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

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

// The result papers of the demo game name the events of the result catalogue, each athlete under
// the unit the on-site heats give him, the places and results of the finals, and team figures that
// add up from the scoring details.
TEST_F(DemoData, TheResultPapersAgreeWithTheCatalogueAndTheHeats) {
    std::map<std::string, std::string> titles; // game|sport|event: the title the papers print
    for (const Row &item : table("irs_catalog"))
        if (!value(item, "EventID").empty())
            titles[value(item, "GameID") + "|" + value(item, "SportID") + "|" +
                   value(item, "EventID")] = value(item, "groupName") +
                                             (value(item, "gender") == "F" ? "女子" : "男子") +
                                             value(item, "Eventname");
    // The result catalogue's events are events of the game's rules (an all-round's parts count as
    // the all-round).
    std::set<std::string> rules;
    for (const Row &event : table("gameevents"))
        rules.insert(value(event, "GameID") + "|" + value(event, "SportID") + "|" +
                     value(event, "GroupName") + value(event, "Gender") +
                     value(event, "EventName"));
    for (const Row &item : table("irs_catalog")) {
        if (value(item, "EventID").empty())
            continue;
        const std::string allRound = value(item, "Matchno") == " " ? "" : value(item, "Matchno");
        const std::string event = value(item, "GameID") + "|" + value(item, "SportID") + "|" +
                                  value(item, "groupName") + value(item, "gender") +
                                  (allRound.empty() ? value(item, "Eventname") : allRound);
        if (value(item, "GameID") == "7")
            EXPECT_EQ(rules.count(event), 1u) << event;
    }
    const auto eventOf = [&](const Row &row, const std::string &title) {
        const auto it = titles.find(value(row, "GameID") + "|" + value(row, "SportID") + "|" +
                                    value(row, "EventID"));
        EXPECT_NE(it, titles.end()) << title;
        EXPECT_EQ(it == titles.end() ? "" : it->second, title);
    };
    // The unit of each athlete as the heats, laps and standings of the on-site page give it.
    std::map<std::string, std::string> units;
    std::map<std::string, Row> finals; // schedule|athlete: his lane of the final
    for (const char *source : {"vrs_lanes", "vrs_laps", "vrs_allround"})
        for (const Row &lane : table(source)) {
            const auto [it, added] =
                units.insert({value(lane, "athletenames"), value(lane, "delegation")});
            EXPECT_EQ(it->second, value(lane, "delegation")) << source << " " << it->first;
            if (std::string(source) == "vrs_lanes")
                finals[value(lane, "scheduleid") + "|" + value(lane, "athletenames")] = lane;
        }
    const auto unitOf = [&](const std::string &name, const std::string &unit, const char *where) {
        ASSERT_EQ(units.count(name), 1u) << where << " " << name;
        EXPECT_EQ(units.at(name), unit) << where << " " << name;
    };
    for (const Row &rank : table("results_ranks")) {
        eventOf(rank, value(rank, "EventTitle"));
        unitOf(value(rank, "Names"), value(rank, "DelegationName"), "results_ranks");
        const auto lane = finals.find(value(rank, "Arrange_No") + "|" + value(rank, "Names"));
        ASSERT_NE(lane, finals.end()) << value(rank, "Names");
        if (!value(lane->second, "place").empty())
            EXPECT_EQ(value(lane->second, "place"), value(rank, "place")) << value(rank, "Names");
        EXPECT_EQ(value(rank, "Result").rfind(value(lane->second, "result"), 0), 0u)
            << value(rank, "Names");
    }
    // The award points of a sport (the page's award list) and of the game stand in the details as
    // their own rows. game|sport|delegation: the points of the award lists.
    std::map<std::string, std::string> awards;
    for (const Row &award : table("award_events"))
        awards[value(award, "GameID") + "|" + value(award, "SportID") + "|" +
               value(award, "DelegationID")] = value(award, "AwardScore");
    for (const Row &award : table("award_games"))
        awards[value(award, "GameID") + "||" + value(award, "DelegationID")] =
            value(award, "AwardScore");
    // game|sport|delegation: gold medals and points of the details ("" the game's)
    std::map<std::string, std::pair<int, double>> counted;
    for (const Row &detail : table("teamscore_details")) {
        const std::string key = value(detail, "GameID") + "|" + value(detail, "SportID") + "|" +
                                value(detail, "delegationid");
        if (value(detail, "type") == "0") {
            eventOf(detail, value(detail, "GroupName") + value(detail, "Gender") +
                                value(detail, "EventName"));
            unitOf(value(detail, "names"), value(detail, "DelegationName"), "teamscore_details");
        } else {
            EXPECT_EQ(awards.count(key) ? awards.at(key) : "none", value(detail, "ScoreAdd"))
                << key;
        }
        std::set<std::string> sports{value(detail, "SportID"), std::string()};
        for (const std::string &sport : sports) {
            auto &[golds, points] = counted[value(detail, "GameID") + "|" + sport + "|" +
                                            value(detail, "delegationid")];
            golds += value(detail, "medalno") == "1";
            points += std::stod(value(detail, "Score")) + std::stod(value(detail, "ScoreAdd"));
        }
    }
    for (const Row &total : table("teamscore_totals")) {
        const auto &[golds, points] =
            counted[value(total, "GameID") + "|" + value(total, "SportID") + "|" +
                    value(total, "DelegationID")];
        EXPECT_EQ(value(total, "Golden"), std::to_string(golds)) << value(total, "ShortName");
        EXPECT_EQ(std::stod(value(total, "TotalScore")), points) << value(total, "ShortName");
        const std::string key = value(total, "GameID") + "|" + value(total, "SportID") + "|" +
                                value(total, "DelegationID");
        EXPECT_EQ(std::stod(value(total, "AwardScore")),
                  awards.count(key) ? std::stod(awards.at(key)) : 0.0)
            << value(total, "ShortName");
    }
    // A placed athlete of a unit that enters the game is its entrant, of that unit, in the event
    // the entry catalogue holds: the entry page shows him entered (男子甲组100米) and the entry
    // papers list him (甲组 + 男子100米).
    std::set<std::string> page, paper, enteredEvents, enteringUnits;
    for (const Row &slot : table("entry_slots"))
        if (value(slot, "testmode") == "0" && value(slot, "entryflag") == "1")
            page.insert(value(slot, "delegationenroll") + "|" + value(slot, "name") + "|" +
                        value(slot, "eventtitle"));
    for (const Row &entry : table("report_entries")) {
        paper.insert(value(entry, "delegationenroll") + "|" + value(entry, "Name") + "|" +
                     value(entry, "GroupName") + value(entry, "EventName"));
        enteringUnits.insert(value(entry, "delegationenroll"));
    }
    for (const Row &group : table("report_groups"))
        for (const Row &event : table("report_events"))
            if (value(event, "GroupID") == value(group, "GroupID"))
                enteredEvents.insert(value(group, "GroupName") + value(event, "EventName"));
    for (const Row &athlete : table("entry_athletes"))
        if (units.count(value(athlete, "name")))
            EXPECT_EQ(units.at(value(athlete, "name")), value(athlete, "unit"))
                << "entry_athletes " << value(athlete, "name");
    for (const Row &rank : table("results_ranks")) {
        const std::string unit = value(rank, "DelegationName"), name = value(rank, "Names");
        if (!enteringUnits.count(unit) || !enteredEvents.count(value(rank, "EventTitle")))
            continue;
        EXPECT_EQ(paper.count(unit + "|" + name + "|" + value(rank, "EventTitle")), 1u)
            << name << " " << value(rank, "EventTitle");
        EXPECT_EQ(page.count(unit + "|" + name + "|" + value(rank, "Gender") +
                             value(rank, "GroupName") + value(rank, "EventName")),
                  1u)
            << name << " " << value(rank, "EventTitle");
    }
    for (const Row &athlete : table("resultwalk_topeight"))
        unitOf(value(athlete, "Name"), value(athlete, "DelegationName"), "resultwalk_topeight");
    // The result page's own rank and result lists: "第1名  张伟" and "第一中学\t成绩:10.95".
    for (const char *source : {"irs_rankrows", "irs_resultrows"})
        for (const Row &row : table(source)) {
            const std::string title = value(row, "title");
            unitOf(title.substr(title.rfind(' ') + 1),
                   value(row, "details").substr(0, value(row, "details").find('\t')), source);
        }
}

// An athlete's results paper prints what his pages hold: the sports school's 赵一鸣 the results of
// his school's result list, and an athlete placed in the demo game's athletics his places there.
TEST_F(DemoData, AnAthletesResultPaperHoldsTheResultsOfHisPages) {
    using Result = std::tuple<std::string, std::string, std::string, std::string, std::string>;
    std::map<std::string, std::set<Result>> papers; // athlete: game, event, result, place, date
    for (const Row &row : table("regreports_results"))
        papers[value(row, "athleteid")].insert(
            {value(row, "GameName"),
             value(row, "Gender") + value(row, "GroupName") + value(row, "EventName"),
             value(row, "Result"), value(row, "Place"), value(row, "GameDate")});
    std::set<Result> listed;
    for (const Row &row : table("records_gameresults"))
        if (value(row, "owner") == "A10006" &&
            value(row, "lists").find("school") != std::string::npos)
            listed.insert(
                {value(row, "gamename"), value(row, "gamegroup") + value(row, "eventname"),
                 value(row, "gameresult"), value(row, "gamerank"), value(row, "gamedate")});
    EXPECT_EQ(papers["A10006"], listed);

    std::map<std::string, std::string> names;
    for (const Row &athlete : table("athletes"))
        names[value(athlete, "athleteid")] = value(athlete, "name");
    std::set<Result> placed; // as the finals give them: 男子甲组100米 for 甲组男子100米
    for (const Row &rank : table("results_ranks"))
        placed.insert({value(rank, "Names"),
                       value(rank, "Gender") + value(rank, "GroupName") + value(rank, "EventName"),
                       value(rank, "Result").substr(0, value(rank, "Result").find("▲")),
                       value(rank, "place"), value(rank, "GameDate")});
    std::set<std::string> athletics;
    for (const Result &r : placed)
        athletics.insert(std::get<1>(r));
    int checked = 0;
    for (const auto &[id, results] : papers)
        for (const auto &[game, event, result, place, date] : results)
            if (game == "演示市第十届运动会" && athletics.count(event) && names.count(id)) {
                ++checked;
                EXPECT_EQ(placed.count({names.at(id), event, result, place, date}), 1u)
                    << names.at(id) << " " << event << " " << result;
            }
    EXPECT_GT(checked, 0);
}

// The entry papers (the declaring unit's entry form, the booklets) hold the entries the entry page
// shows entered, each under the unit and with the entry result the page gives it.
TEST_F(DemoData, TheEntryPapersHoldTheEntriesTheEntryPageShows) {
    using Entry = std::tuple<std::string, std::string, std::string, std::string, std::string>;
    std::set<Entry> page, papers; // game, unit, athlete, event, entry result
    for (const Row &slot : table("entry_slots"))
        if (value(slot, "testmode") == "0" && value(slot, "entryflag") == "1" &&
            value(slot, "gameid") == "7")
            page.insert({value(slot, "gameid"), value(slot, "delegationenroll"),
                         value(slot, "name"), value(slot, "eventid"), value(slot, "result")});
    for (const Row &entry : table("report_entries"))
        papers.insert({value(entry, "gameid"), value(entry, "delegationenroll"),
                       value(entry, "Name"), value(entry, "EventID"), value(entry, "Result")});
    EXPECT_FALSE(page.empty());
    EXPECT_EQ(papers, page);
}

} // namespace
