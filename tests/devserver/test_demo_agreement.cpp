// The project's own fixtures tell one story: a person named on one page is the same person, under
// the same id, in every table and answer of the demo that names him.
#include "DemoRows.h"
#include "DemoSet.h"
#include "FixtureSet.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>

namespace {

const std::filesystem::path kFixtures = ARENA_SOURCE_DIR "/tools/devserver/fixtures";

using devtest::field;
using devtest::Row;
using devtest::Rows;
using devtest::rowsOf;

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
            auto parsed = std::make_shared<rapidjson::Document>();
            rapidjson::Document &doc = *parsed;
            doc.Parse(text.str().c_str());
            ASSERT_FALSE(doc.HasParseError()) << entry.path();
            documents.emplace_back(entry.path().filename().string(), parsed);
            if (doc.HasMember("tables"))
                for (const auto &t : doc["tables"].GetObject())
                    tables[t.name.GetString()] = rowsOf(t.value, t.name.GetString());
            if (doc.HasMember("routes"))
                for (const auto &route : doc["routes"].GetArray())
                    if (route.HasMember("answer") && route["answer"].HasMember("Data")) {
                        Rows rows =
                            rowsOf(route["answer"]["Data"], entry.path().filename().string());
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
            out[field(row, id, name)] = row;
        return out;
    }

    static inline std::map<std::string, Rows> tables, answers;
    // Every fixture file as it stands, for the checks that walk all of its objects.
    static inline std::vector<std::pair<std::string, std::shared_ptr<rapidjson::Document>>>
        documents;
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
            const std::string id = field(row, ref.id);
            if (id.empty())
                continue; // a coach typed as a name only
            const auto it = staff.find(id);
            ASSERT_NE(it, staff.end()) << ref.source << ": " << id;
            EXPECT_EQ(field(it->second, "name"), field(row, ref.name)) << ref.source << ": " << id;
            EXPECT_EQ(field(it->second, "stafftype"), "23") << ref.source << ": " << id;
        }
    }
}

// The entry page's judges are judge records of their unit and sport, entered for a judge game
// of the judge parameters, and every staff record's unit is a unit of its organisation.
TEST_F(DemoData, EntryJudgesAndStaffUnitsAreThoseOfTheParameters) {
    const auto staff = byId("staff", "staffid");
    const auto games = byId("judgegames", "JudgeGameID");
    for (const Row &judge : table("entry_judges")) {
        const auto it = staff.find(field(judge, "staffid"));
        ASSERT_NE(it, staff.end()) << field(judge, "name");
        for (const char *key : {"name", "unit", "sport", "idcard"})
            EXPECT_EQ(field(it->second, key), field(judge, key)) << field(judge, "name");
        EXPECT_EQ(field(it->second, "stafftype"), "27");
        EXPECT_EQ(games.count(field(judge, "gameid")), 1u) << field(judge, "name");
    }
    // A coach's or judge's unit is a unit of his organisation that the staff page offers.
    std::set<std::pair<std::string, std::string>> units;
    for (const Row &unit : table("units"))
        units.insert({field(unit, "OrgID"), field(unit, "fUnitName")});
    const auto offered = [](const std::string &org, const std::string &unit) {
        const auto it = delegations.find(delegations.count(org) ? org : "");
        for (const Row &row : it == delegations.end() ? Rows() : it->second)
            if (field(row, "delegationname") == unit)
                return true;
        return false;
    };
    for (const auto &[id, row] : staff) {
        const std::string org = field(row, "orgid"), unit = field(row, "unit");
        if (unit.empty())
            continue;
        EXPECT_EQ(units.count({org, unit}), 1u) << id << " " << unit;
        if (field(row, "stafftype") == "23" || field(row, "stafftype") == "27") {
            EXPECT_TRUE(offered(org, unit)) << id << " " << unit;
        }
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
            const std::string id = field(row, s.id);
            expectOne(id, "name", field(row, s.name), s.table);
            if (*s.idcard) // a table without identity numbers names ""
                expectOne(id, "identity number", field(row, s.idcard), s.table);
        }
    std::map<std::pair<std::string, std::string>, std::set<std::string>> ids; // org, name: ids
    for (const Row &row : table("regreports_register"))
        ids[{field(row, "orgid"), field(row, "fxm")}].insert(field(row, "fglid"));
    for (const auto &[key, of] : ids)
        EXPECT_EQ(of.size(), 1u) << key.first << " " << key.second;
    const auto guns = byId("guns_athletes", "athleteid");
    for (const Row &row : table("regreports_register")) {
        if (guns.count(field(row, "fglid"))) {
            EXPECT_EQ(field(row, "group"), "gun") << field(row, "fglid");
        }
    }
}

// A sports school's athlete of the athlete page has the records the school's pages print: his
// data sheet, his roster row and his register rows.
TEST_F(DemoData, TheSchoolsAthletesHaveTheirSchoolRecords) {
    const auto sheets = byId("regreports_schoolsheets", "fglid");
    const auto roster = byId("athletereports_roster", "fglid");
    std::set<std::string> registered;
    for (const Row &row : table("regreports_register"))
        registered.insert(field(row, "fglid"));
    int school = 0;
    for (const Row &athlete : table("athletes")) {
        if (!athlete.texts.count("orgschoolid") || field(athlete, "orgschoolid").empty())
            continue;
        ++school;
        const std::string id = field(athlete, "athleteid");
        ASSERT_EQ(sheets.count(id), 1u) << id;
        EXPECT_EQ(field(sheets.at(id), "SchoolID"), field(athlete, "orgschoolid")) << id;
        EXPECT_EQ(field(sheets.at(id), "fsfz"), field(athlete, "idcard")) << id;
        EXPECT_EQ(roster.count(id), 1u) << id;
        EXPECT_EQ(registered.count(id), 1u) << id;
    }
    EXPECT_GT(school, 0);
}

// The result papers of the demo game name the events of the result catalogue, each athlete under
// the unit the on-site heats give him, the places and results of the finals, and team figures that
// add up from the scoring details.
TEST_F(DemoData, TheResultPapersAgreeWithTheCatalogueAndTheHeats) {
    std::map<std::string, std::string> titles; // game|sport|event: the title the papers print
    for (const Row &item : table("irs_catalog"))
        if (!field(item, "EventID").empty())
            titles[field(item, "GameID") + "|" + field(item, "SportID") + "|" +
                   field(item, "EventID")] = field(item, "groupName") +
                                             (field(item, "gender") == "F" ? "女子" : "男子") +
                                             field(item, "Eventname");
    // The result catalogue's events are events of the game's rules (an all-round's parts count as
    // the all-round).
    std::set<std::string> rules, ruleGames; // and the games whose rules hold events
    for (const Row &event : table("gameevents"))
        ruleGames.insert(field(event, "GameID"));
    for (const Row &event : table("gameevents"))
        rules.insert(field(event, "GameID") + "|" + field(event, "SportID") + "|" +
                     field(event, "GroupName") + field(event, "Gender") +
                     field(event, "EventName"));
    for (const Row &item : table("irs_catalog")) {
        if (field(item, "EventID").empty())
            continue;
        const std::string allRound = field(item, "Matchno") == " " ? "" : field(item, "Matchno");
        const std::string event = field(item, "GameID") + "|" + field(item, "SportID") + "|" +
                                  field(item, "groupName") + field(item, "gender") +
                                  (allRound.empty() ? field(item, "Eventname") : allRound);
        if (ruleGames.count(field(item, "GameID")))
            EXPECT_EQ(rules.count(event), 1u) << event;
    }
    const auto eventOf = [&](const Row &row, const std::string &title) {
        const auto it = titles.find(field(row, "GameID") + "|" + field(row, "SportID") + "|" +
                                    field(row, "EventID"));
        EXPECT_NE(it, titles.end()) << title;
        EXPECT_EQ(it == titles.end() ? "" : it->second, title);
    };
    // The unit of each athlete as the heats, laps and standings of the on-site page give it.
    std::map<std::string, std::string> units;
    std::map<std::string, Row> finals; // schedule|athlete: his lane of the final
    for (const char *source : {"vrs_lanes", "vrs_laps", "vrs_allround"})
        for (const Row &lane : table(source)) {
            const auto [it, added] =
                units.insert({field(lane, "athletenames"), field(lane, "delegation")});
            EXPECT_EQ(it->second, field(lane, "delegation")) << source << " " << it->first;
            if (std::string(source) == "vrs_lanes")
                finals[field(lane, "scheduleid") + "|" + field(lane, "athletenames")] = lane;
        }
    const auto unitOf = [&](const std::string &name, const std::string &unit, const char *where) {
        ASSERT_EQ(units.count(name), 1u) << where << " " << name;
        EXPECT_EQ(units.at(name), unit) << where << " " << name;
    };
    for (const Row &rank : table("results_ranks")) {
        eventOf(rank, field(rank, "EventTitle"));
        unitOf(field(rank, "Names"), field(rank, "DelegationName"), "results_ranks");
        const auto lane = finals.find(field(rank, "Arrange_No") + "|" + field(rank, "Names"));
        ASSERT_NE(lane, finals.end()) << field(rank, "Names");
        if (!field(lane->second, "place").empty())
            EXPECT_EQ(field(lane->second, "place"), field(rank, "place")) << field(rank, "Names");
        EXPECT_EQ(field(rank, "Result").rfind(field(lane->second, "result"), 0), 0u)
            << field(rank, "Names");
    }
    // The award points of a sport (the page's award list) and of the game stand in the details as
    // their own rows. game|sport|delegation: the points of the award lists.
    std::map<std::string, std::string> awards;
    for (const Row &award : table("award_events"))
        awards[field(award, "GameID") + "|" + field(award, "SportID") + "|" +
               field(award, "DelegationID")] = field(award, "AwardScore");
    for (const Row &award : table("award_games"))
        awards[field(award, "GameID") + "||" + field(award, "DelegationID")] =
            field(award, "AwardScore");
    // game|sport|delegation: gold medals and points of the details ("" the game's)
    std::map<std::string, std::pair<int, double>> counted;
    for (const Row &detail : table("teamscore_details")) {
        const std::string key = field(detail, "GameID") + "|" + field(detail, "SportID") + "|" +
                                field(detail, "delegationid");
        if (field(detail, "type") == "0") {
            eventOf(detail, field(detail, "GroupName") + field(detail, "Gender") +
                                field(detail, "EventName"));
            unitOf(field(detail, "names"), field(detail, "DelegationName"), "teamscore_details");
        } else {
            EXPECT_EQ(awards.count(key) ? awards.at(key) : "none", field(detail, "ScoreAdd"))
                << key;
        }
        std::set<std::string> sports{field(detail, "SportID"), std::string()};
        for (const std::string &sport : sports) {
            auto &[golds, points] = counted[field(detail, "GameID") + "|" + sport + "|" +
                                            field(detail, "delegationid")];
            golds += field(detail, "medalno") == "1";
            points += std::stod(field(detail, "Score")) + std::stod(field(detail, "ScoreAdd"));
        }
    }
    for (const Row &total : table("teamscore_totals")) {
        const auto &[golds, points] =
            counted[field(total, "GameID") + "|" + field(total, "SportID") + "|" +
                    field(total, "DelegationID")];
        EXPECT_EQ(field(total, "Golden"), std::to_string(golds)) << field(total, "ShortName");
        EXPECT_EQ(std::stod(field(total, "TotalScore")), points) << field(total, "ShortName");
        const std::string key = field(total, "GameID") + "|" + field(total, "SportID") + "|" +
                                field(total, "DelegationID");
        EXPECT_EQ(std::stod(field(total, "AwardScore")),
                  awards.count(key) ? std::stod(awards.at(key)) : 0.0)
            << field(total, "ShortName");
    }
    // A placed athlete of a unit that enters the game is its entrant, of that unit, in the event
    // the entry catalogue holds: the entry page shows him entered (男子甲组100米) and the entry
    // papers list him (甲组 + 男子100米).
    std::set<std::string> page, paper, enteredEvents, enteringUnits;
    for (const Row &slot : table("entry_slots"))
        if (field(slot, "testmode") == "0" && field(slot, "entryflag") == "1")
            page.insert(field(slot, "delegationenroll") + "|" + field(slot, "name") + "|" +
                        field(slot, "eventtitle"));
    for (const Row &entry : table("report_entries")) {
        paper.insert(field(entry, "delegationenroll") + "|" + field(entry, "Name") + "|" +
                     field(entry, "GroupName") + field(entry, "EventName"));
        enteringUnits.insert(field(entry, "delegationenroll"));
    }
    for (const Row &group : table("report_groups"))
        for (const Row &event : table("report_events"))
            if (field(event, "GroupID") == field(group, "GroupID"))
                enteredEvents.insert(field(group, "GroupName") + field(event, "EventName"));
    for (const Row &athlete : table("entry_athletes"))
        if (units.count(field(athlete, "name")))
            EXPECT_EQ(units.at(field(athlete, "name")), field(athlete, "unit"))
                << "entry_athletes " << field(athlete, "name");
    for (const Row &rank : table("results_ranks")) {
        const std::string unit = field(rank, "DelegationName"), name = field(rank, "Names");
        if (!enteringUnits.count(unit) || !enteredEvents.count(field(rank, "EventTitle")))
            continue;
        EXPECT_EQ(paper.count(unit + "|" + name + "|" + field(rank, "EventTitle")), 1u)
            << name << " " << field(rank, "EventTitle");
        EXPECT_EQ(page.count(unit + "|" + name + "|" + field(rank, "Gender") +
                             field(rank, "GroupName") + field(rank, "EventName")),
                  1u)
            << name << " " << field(rank, "EventTitle");
    }
    for (const Row &athlete : table("resultwalk_topeight"))
        unitOf(field(athlete, "Name"), field(athlete, "DelegationName"), "resultwalk_topeight");
    // The result page's own rank and result lists: "第1名  张伟" and "第一中学\t成绩:10.95".
    for (const char *source : {"irs_rankrows", "irs_resultrows"})
        for (const Row &row : table(source)) {
            const std::string title = field(row, "title");
            unitOf(title.substr(title.rfind(' ') + 1),
                   field(row, "details").substr(0, field(row, "details").find('\t')), source);
        }
}

// An athlete's results paper prints what his pages hold: a sports school's athlete the results of
// his school's result list, and an athlete placed in a final of a game of the organisation his
// place there.
TEST_F(DemoData, AnAthletesResultPaperHoldsTheResultsOfHisPages) {
    using Result = std::tuple<std::string, std::string, std::string, std::string, std::string>;
    std::map<std::string, std::set<Result>> papers; // athlete: game, event, result, place, date
    for (const Row &row : table("regreports_results"))
        papers[field(row, "athleteid")].insert(
            {field(row, "GameName"),
             field(row, "Gender") + field(row, "GroupName") + field(row, "EventName"),
             field(row, "Result"), field(row, "Place"), field(row, "GameDate")});
    std::map<std::string, std::set<Result>> listed; // athlete: his school's result list
    for (const Row &row : table("records_gameresults"))
        if (field(row, "lists").find("school") != std::string::npos)
            listed[field(row, "owner")].insert(
                {field(row, "gamename"), field(row, "gamegroup") + field(row, "eventname"),
                 field(row, "gameresult"), field(row, "gamerank"), field(row, "gamedate")});
    int school = 0;
    for (const Row &athlete : table("athletes"))
        if (athlete.texts.count("orgschoolid") && !field(athlete, "orgschoolid").empty()) {
            ++school;
            EXPECT_EQ(papers[field(athlete, "athleteid")], listed[field(athlete, "athleteid")])
                << field(athlete, "name");
        }
    EXPECT_GT(school, 0);

    std::map<std::string, std::string> ids, gameNames; // name: athlete id; game id: name
    for (const Row &athlete : table("athletes"))
        ids[field(athlete, "name")] = field(athlete, "athleteid");
    for (const Row &game : table("games"))
        gameNames[field(game, "GameID")] = field(game, "GameName");
    // game, athlete id: his places as the finals give them (男子甲组100米 for 甲组男子100米)
    std::set<std::pair<std::string, std::string>> ranked;
    std::set<std::tuple<std::string, std::string, Result>> placed;
    for (const Row &rank : table("results_ranks")) {
        const std::string game = gameNames[field(rank, "GameID")];
        const Result result{
            game, field(rank, "Gender") + field(rank, "GroupName") + field(rank, "EventName"),
            field(rank, "Result").substr(0, field(rank, "Result").find("▲")), field(rank, "place"),
            field(rank, "GameDate")};
        placed.insert({game, field(rank, "Names"), result});
        ranked.insert({game, std::get<1>(result)});
        if (ids.count(field(rank, "Names")))
            EXPECT_EQ(papers[ids.at(field(rank, "Names"))].count(result), 1u)
                << field(rank, "Names") << " is placed " << field(rank, "place") << " in "
                << std::get<1>(result) << ", his paper does not say so";
    }
    for (const auto &[name, id] : ids)
        for (const Result &r : papers[id])
            if (ranked.count({std::get<0>(r), std::get<1>(r)}) && !std::get<3>(r).empty())
                EXPECT_EQ(placed.count({std::get<0>(r), name, r}), 1u)
                    << name << "'s paper places him " << std::get<3>(r) << " in " << std::get<1>(r);
}

// The entry papers (the declaring unit's entry form, the booklets) hold the entries the entry page
// shows entered, each under the unit and with the entry result the page gives it; their test
// copies hold the page's test entries.
TEST_F(DemoData, TheEntryPapersHoldTheEntriesTheEntryPageShows) {
    using Entry = std::tuple<std::string, std::string, std::string, std::string, std::string>;
    for (const auto &[mode, entries] :
         {std::pair{"0", "report_entries"}, {"1", "report_test_entries"}}) {
        std::set<Entry> page, papers; // game, unit, athlete, event, entry result
        for (const Row &slot : table("entry_slots"))
            if (field(slot, "testmode") == mode && field(slot, "entryflag") == "1")
                page.insert({field(slot, "gameid"), field(slot, "delegationenroll"),
                             field(slot, "name"), field(slot, "eventid"), field(slot, "result")});
        for (const Row &entry : table(entries))
            papers.insert({field(entry, "gameid"), field(entry, "delegationenroll"),
                           field(entry, "Name"), field(entry, "EventID"), field(entry, "Result")});
        EXPECT_FALSE(page.empty()) << entries;
        EXPECT_EQ(papers, page) << entries;
    }
}

// Every sport of a game the entry page enters athletes in has its team and its judges: the staff
// the page shows entered stand on the sport's staff papers under that name and kind, the judges its
// accreditation lists are judge records of that sport, and every judge game has judges
// recommended and assigned, of its sport.
TEST_F(DemoData, EveryEnteredSportHasItsStaffAndJudges) {
    const auto staff = byId("staff", "staffid");
    std::set<std::string> sports; // game|sport
    for (const Row &slot : table("entry_slots"))
        if (field(slot, "testmode") == "0" && field(slot, "entryflag") == "1")
            sports.insert(field(slot, "gameid") + "|" + field(slot, "sportid"));
    std::map<std::string, Row> papers; // game|sport|staff id: the staff paper's row
    std::map<std::string, int> teams, judges;
    for (const Row &row : table("report_staff")) {
        papers[field(row, "gameid") + "|" + field(row, "sportid") + "|" + field(row, "staffid")] =
            row;
        ++teams[field(row, "gameid") + "|" + field(row, "sportid")];
    }
    const std::string entered = "已报名：";
    for (const Row &row : table("entry_staff")) {
        const std::string status = field(row, "status");
        if (field(row, "sportid") == "XXXX" || status.rfind(entered, 0) != 0)
            continue;
        const auto it = papers.find(field(row, "gameid") + "|" + field(row, "sportid") + "|" +
                                    field(row, "staffid"));
        ASSERT_NE(it, papers.end()) << field(row, "name");
        EXPECT_EQ(field(it->second, "Name"), field(row, "name"));
        EXPECT_EQ(field(it->second, "Type"), status.substr(entered.size())) << field(row, "name");
    }
    for (const Row &row : table("entrywalk_staff")) {
        const std::string sport = field(row, "judgesportid");
        if (sport.empty())
            continue; // team staff
        ++judges[field(row, "gameid") + "|" + sport];
        const auto it = staff.find(field(row, "staffid"));
        ASSERT_NE(it, staff.end()) << field(row, "Name");
        EXPECT_EQ(field(it->second, "stafftype"), "27") << field(row, "Name");
        for (const auto &[record, listed] : {std::pair{"name", "Name"},
                                             {"unit", "Unit"},
                                             {"idcard", "IDCard"},
                                             {"sport", "SportEnroll"}})
            EXPECT_EQ(field(it->second, record), field(row, listed)) << field(row, "Name");
    }
    for (const std::string &sport : sports) {
        EXPECT_GT(teams[sport], 0) << "game|sport " << sport;
        EXPECT_GT(judges[sport], 0) << "game|sport " << sport;
    }
    for (const Row &game : table("judgegames")) {
        int recommended = 0, assigned = 0;
        for (const Row &judge : table("entry_judges"))
            if (field(judge, "gameid") == field(game, "JudgeGameID")) {
                EXPECT_EQ(field(judge, "sport"), field(game, "SportEnroll"))
                    << field(judge, "name");
                const bool isAssigned = field(judge, "status").rfind("已指派：", 0) == 0;
                (isAssigned ? assigned : recommended) += 1;
            }
        EXPECT_GT(recommended, 0) << field(game, "GameName");
        EXPECT_GT(assigned, 0) << field(game, "GameName");
    }
}

// ---- The athletes' papers print what their pages show.

// How a paper writes a value of the page.
enum class Shown {
    Same,
    Month,   // "2008-11-11" as "2008-11"
    Term,    // "20210301-20310301" as "2021-03-01至2031-03-01"
    TermEnd, // "20210301-20310301" as "2031.03", the lists' column of the card's end
};

std::string shownAs(const std::string &page, Shown how) {
    const auto day = [](const std::string &d) {
        return d.size() == 8 ? d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) : d;
    };
    switch (how) {
    case Shown::Same:
        return page;
    case Shown::Month:
        return page.substr(0, 7);
    case Shown::Term:
        return page.size() == 17 ? day(page.substr(0, 8)) + "至" + day(page.substr(9, 8)) : page;
    case Shown::TermEnd:
        return page.size() == 17 ? page.substr(9, 4) + "." + page.substr(13, 2) : page;
    }
    return page;
}

// The athlete pages' tables: the rows whose details the athlete pages show.
const char *const kAthletePages[] = {"athletes", "org2_athletes", "guns_athletes",
                                     "gunstats_athletes"};

// A paper's table: its id member, and for each value of the page the member that prints it.
struct Paper {
    const char *table, *id;
    std::vector<std::tuple<const char *, const char *, Shown>> values; // page, paper, how
};

const std::vector<Paper> &papers() {
    using S = Shown;
    const decltype(Paper::values) form = {
        {"name", "fxm", S::Same},           {"gender", "fxb", S::Same},
        {"birthday", "fcsly", S::Same},     {"birthyear", "fGL", S::Same},
        {"trainingtime", "fcxsj", S::Same}, {"unit", "fdbdw", S::Same},
        {"sport", "fcsxm", S::Same},        {"idcard", "fhm", S::Same},
        {"term", "fyxqx", S::Term},         {"coach", "fXJLXM", S::Same},
        {"schoolgrade", "fBKDD", S::Same},  {"schoolstarttime", "fXRXSJ", S::Same}};
    static const std::vector<Paper> all = {
        // 当前运动员注册登记表, of the youth athletes and of the shooting centre's (whose pages
        // show no card term and no school grade).
        {"athlete_forms", "fglid", form},
        {"gunstats_forms", "fglid", form},
        // The sports school's data sheet.
        {"regreports_schoolsheets",
         "fglid",
         {{"name", "fxm", S::Same},
          {"gender", "fxb", S::Same},
          {"birthday", "fcsly", S::Same},
          {"birthyear", "fgl", S::Same},
          {"trainingtime", "fcxsj", S::Same},
          {"unit", "fdbdw", S::Same},
          {"sport", "fcsxm", S::Same},
          {"idcard", "fsfz", S::Same},
          {"idcard", "fhm", S::Same},
          {"term", "fyxqx", S::Term},
          {"coach", "fxjlxm", S::Same},
          {"schoolgrade", "fbkdd", S::Same},
          {"schoolstarttime", "fxrxsj", S::Same}}},
        // The registration lists and summaries.
        {"regreports_register",
         "fglid",
         {{"name", "fxm", S::Same},
          {"gender", "fxb", S::Same},
          {"birthday", "fcsny", S::Month},
          {"birthyear", "fgl", S::Same},
          {"trainingtime", "fcxsj", S::Same},
          {"idcard", "idcardno", S::Same},
          {"term", "qx", S::TermEnd},
          {"coach", "fxjlxm", S::Same},
          {"schoolgrade", "FBKDD", S::Same},
          {"schoolstarttime", "fxrxsj", S::Same}}},
        // The training base's rosters (13800138032's coach tree and list prints).
        {"athletereports_roster",
         "fglid",
         {{"name", "fxm", S::Same},
          {"gender", "fxb", S::Same},
          {"birthday", "fcsny", S::Month},
          {"sport", "fcsxm", S::Same},
          {"coach", "fXJLXM", S::Same},
          {"trainingtime", "fCXSJ", S::Same},
          {"schoolstarttime", "fXRXSJ", S::Month},
          {"idcard", "idcardno", S::Same}}},
        {"schoollists_athletes",
         "athleteid",
         {{"name", "fXM", S::Same},
          {"gender", "fXB", S::Same},
          {"birthday", "Birth", S::Month},
          {"coach", "fXJLXM", S::Same},
          {"schoolgrade", "fBKDD", S::Same},
          {"trainingtime", "fCXSJ", S::Same},
          {"schoolstarttime", "fXRXSJ", S::Month},
          {"idcard", "fSFZ", S::Same}}},
    };
    return all;
}

// Every value a paper prints of an athlete of the pages is the value his page shows: the
// identity card's term, the school grade, the competition age, the roster's training dates.
TEST_F(DemoData, AthletePapersPrintWhatTheirPagesShow) {
    std::map<std::string, std::pair<Row, std::string>> pages; // id: row, table
    for (const char *page : kAthletePages)
        for (const Row &row : table(page))
            pages[field(row, "athleteid", page)] = {row, page};
    int compared = 0;
    for (const Paper &paper : papers())
        for (const Row &row : table(paper.table)) {
            const std::string id = field(row, paper.id, paper.table);
            const auto page = pages.find(id);
            if (page == pages.end())
                continue; // a person no athlete page shows
            const auto &[pageRow, pageTable] = page->second;
            for (const auto &[pageKey, paperKey, how] : paper.values) {
                if (!pageRow.texts.count(pageKey) && !pageRow.others.count(pageKey))
                    continue; // a value this page does not show (the gun pages' card term)
                ++compared;
                EXPECT_EQ(field(row, paperKey, paper.table),
                          shownAs(field(pageRow, pageKey, pageTable), how))
                    << id << " " << field(pageRow, "name") << ": " << paper.table << "." << paperKey
                    << " against " << pageTable << "." << pageKey;
            }
        }
    EXPECT_GT(compared, 500);
}

// An identity number of the mainland encodes its holder's birth date (digits 7 to 14), in
// every table that gives both.
TEST_F(DemoData, IdentityNumbersEncodeTheBirthDates) {
    const struct {
        const char *table, *idcard, *birth;
    } sources[] = {
        {"athletes", "idcard", "birthday"},
        {"org2_athletes", "idcard", "birthday"},
        {"guns_athletes", "idcard", "birthday"},
        {"gunstats_athletes", "idcard", "birthday"},
        {"athlete_forms", "fhm", "fcsly"},
        {"gunstats_forms", "fhm", "fcsly"},
        {"regreports_schoolsheets", "fsfz", "fcsly"},
        {"regreports_register", "idcardno", "fcsny"},
        {"statathletes", "idcardno", "fcsny"},
        {"athletereports_roster", "idcardno", "fcsny"},
        {"schoollists_athletes", "fSFZ", "Birth"},
    };
    int checked = 0;
    for (const auto &s : sources)
        for (const Row &row : table(s.table)) {
            const std::string idcard = field(row, s.idcard, s.table);
            std::string birth = field(row, s.birth, s.table);
            if (idcard.size() != 18 || birth.empty())
                continue; // a passport, or no birth date given
            birth.erase(std::remove(birth.begin(), birth.end(), '-'), birth.end());
            ++checked;
            EXPECT_EQ(idcard.substr(6, birth.size()), birth)
                << s.table << ": " << idcard << " of " << field(row, s.birth);
        }
    EXPECT_GT(checked, 100);
}

// The register the statistics lists read gives each athlete of the athlete pages the unit, sport,
// kind of registration and state his pages show (注册资料管理, 注册申报, 审核), so that a list of
// waiting, returned or registered athletes names those whom the pages show so.
TEST_F(DemoData, TheRegisterGivesEachAthleteTheStateOfHisPages) {
    std::map<std::string, std::pair<Row, std::string>> pages; // id: row, table
    for (const char *page : kAthletePages)
        for (const Row &row : table(page))
            pages[field(row, "athleteid", page)] = {row, page};
    // the register's member, and the page's value it stands for
    const struct {
        const char *member;
        std::string (*of)(const Row &page);
    } states[] = {
        {"fdbdw", [](const Row &p) { return field(p, "unit"); }},
        {"fcsxm", [](const Row &p) { return field(p, "sport"); }},
        {"regtype", [](const Row &p) { return field(p, "enrolltype"); }},
        {"registered",
         [](const Row &p) { return std::string(field(p, "statusint") >= "2" ? "1" : "0"); }},
        {"pending",
         [](const Row &p) { return std::string(field(p, "statusint") == "2" ? "1" : "0"); }},
        {"returned",
         [](const Row &p) { return std::string(field(p, "statusint") == "3" ? "1" : "0"); }},
        {"qualified",
         [](const Row &p) { return std::string(field(p, "statusint") == "4" ? "1" : "0"); }},
    };
    int compared = 0;
    for (const Row &row : table("regreports_register")) {
        if (field(row, "group") != "youth")
            continue; // the school group's declarations have a state of their own
        const auto page = pages.find(field(row, "fglid"));
        if (page == pages.end())
            continue; // a person no athlete page shows
        ++compared;
        for (const auto &state : states)
            EXPECT_EQ(field(row, state.member), state.of(page->second.first))
                << field(row, "fglid") << " " << field(row, "fxm") << " (" << field(row, "keyby")
                << "): " << state.member << " against " << page->second.second;
    }
    EXPECT_GT(compared, 30);
}

// Every athlete of the athlete pages has his registration log, and the sports school's
// athletes (the list of 13800138031, past its first row) their entries and results.
TEST_F(DemoData, EveryAthleteHasHisRegistrationPapers) {
    const auto idsOf = [](std::initializer_list<const char *> names) {
        std::set<std::string> ids;
        for (const char *name : names)
            for (const Row &row : table(name))
                ids.insert(field(row, "athleteid", name));
        return ids;
    };
    const std::set<std::string> logged = idsOf({"personlogs", "gunstats_logs"});
    const std::set<std::string> entered = idsOf({"personentries", "gunstats_entries"});
    const std::set<std::string> placed = idsOf({"regreports_results", "gunstats_results"});
    for (const char *page : kAthletePages)
        for (const Row &row : table(page)) {
            const std::string id = field(row, "athleteid", page);
            EXPECT_EQ(logged.count(id), 1u) << page << ": " << id << " " << field(row, "name");
            // A sports school's athlete names his school; the others have no such member.
            if (row.texts.count("orgschoolid") && !field(row, "orgschoolid", page).empty()) {
                EXPECT_EQ(entered.count(id), 1u) << id << " " << field(row, "name");
                EXPECT_EQ(placed.count(id), 1u) << id << " " << field(row, "name");
            }
        }
}

// ---- Every table and answer of the demo.

// Calls `visit` for every object of a value, nested lists and objects alike.
void forEachObject(const rapidjson::Value &value, const std::function<void(const Row &)> &visit) {
    if (value.IsArray()) {
        for (const auto &item : value.GetArray())
            forEachObject(item, visit);
        return;
    }
    if (!value.IsObject())
        return;
    Row row;
    for (const auto &m : value.GetObject())
        if (m.value.IsString())
            row.texts[m.name.GetString()] = m.value.GetString();
    visit(row);
    for (const auto &m : value.GetObject())
        forEachObject(m.value, visit);
}

// Every object of a fixture file's tables and of its routes' answers (a route's conditions are
// what a page sends, not the demo's data).
void forEachDemoObject(const rapidjson::Value &file,
                       const std::function<void(const Row &)> &visit) {
    if (file.HasMember("tables"))
        forEachObject(file["tables"], visit);
    if (file.HasMember("routes"))
        for (const auto &route : file["routes"].GetArray())
            if (route.HasMember("answer"))
                forEachObject(route["answer"], visit);
}

// A mainland identity number: 17 digits and the check digit of ISO 7064 MOD 11-2.
bool isIdentityNumber(const std::string &text) {
    return text.size() == 18 &&
           std::all_of(text.begin(), text.begin() + 17,
                       [](char c) { return c >= '0' && c <= '9'; }) &&
           ((text[17] >= '0' && text[17] <= '9') || text[17] == 'X' || text[17] == 'x');
}

char checkDigitOf(const std::string &number) {
    static const int weights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (int i = 0; i < 17; ++i)
        sum += (number[i] - '0') * weights[i];
    return "10X98765432"[sum % 11];
}

bool isDay(const std::string &yyyymmdd) {
    const std::chrono::year_month_day day{std::chrono::year(std::stoi(yyyymmdd.substr(0, 4))),
                                          std::chrono::month(std::stoul(yyyymmdd.substr(4, 2))),
                                          std::chrono::day(std::stoul(yyyymmdd.substr(6, 2)))};
    return day.ok();
}

// Every identity number of every table and answer carries its check digit and a real birth
// date, and a row that names its holder's sex or birth says what the number says (the
// seventeenth digit is odd for a man).
TEST_F(DemoData, EveryIdentityNumberIsWholeAndAgreesWithItsHolder) {
    const std::set<std::string> sexes = {"gender", "Gender", "fxb", "fXB", "sex", "AthleteGender"};
    // (The competition age's year, "birthyear" or "fgl", may differ from the birth year.)
    const std::set<std::string> births = {"birthday", "Birthday", "BirthDay", "birth",
                                          "Birth",    "fcsly",    "fcsny"};
    int checked = 0;
    for (const auto &[file, doc] : documents)
        forEachDemoObject(*doc, [&](const Row &row) {
            std::set<std::string> numbers;
            for (const auto &[name, text] : row.texts)
                if (isIdentityNumber(text))
                    numbers.insert(text);
            const std::string who = row.texts.count("name")   ? row.texts.at("name")
                                    : row.texts.count("Name") ? row.texts.at("Name")
                                    : row.texts.count("fxm")  ? row.texts.at("fxm")
                                                              : "";
            for (const std::string &number : numbers) {
                ++checked;
                EXPECT_EQ(std::toupper(number[17]), checkDigitOf(number))
                    << file << ": " << who << " " << number << " (check digit)";
                EXPECT_TRUE(isDay(number.substr(6, 8))) << file << ": " << who << " " << number;
            }
            if (numbers.size() != 1)
                return; // no number, or numbers of two people
            const std::string &number = *numbers.begin();
            const bool man = (number[16] - '0') % 2 == 1;
            for (const auto &[name, text] : row.texts) {
                if (sexes.count(name) &&
                    (text == "男" || text == "女" || text == "M" || text == "F"))
                    EXPECT_EQ(man, text == "男" || text == "M")
                        << file << ": " << who << " " << number << " is no " << name << " " << text;
                if (births.count(name) && !text.empty()) {
                    std::string digits;
                    for (char c : text)
                        if (c >= '0' && c <= '9')
                            digits += c;
                    EXPECT_EQ(number.substr(6, digits.size()), digits)
                        << file << ": " << who << " " << number << " against " << name << " "
                        << text;
                }
            }
        });
    EXPECT_GT(checked, 300);
}

// An entrant is of his event's sex (a men's event takes men, a mixed one either), on the entry
// page, on the entry papers and on the athlete pages that register him.
TEST_F(DemoData, EveryEntrantIsOfHisEventsSex) {
    const auto sexOfEvent = [](const std::string &title) {
        for (const char *sex : {"男子", "女子"})
            if (title.rfind(sex, 0) == 0)
                return std::string(sex).substr(0, 3); // "男" or "女"
        return std::string();
    };
    std::map<std::string, std::string> registered; // identity number: sex on the athlete pages
    for (const char *page : kAthletePages)
        for (const Row &row : table(page))
            registered[field(row, "idcard", page)] = field(row, "gender", page);
    std::map<std::string, Row> listed; // game|sport|athlete: the entry page's athlete
    for (const Row &athlete : table("entry_athletes")) {
        listed[field(athlete, "gameid") + "|" + field(athlete, "sportid") + "|" +
               field(athlete, "athleteid")] = athlete;
        const auto it = registered.find(field(athlete, "idcard"));
        if (it != registered.end())
            EXPECT_EQ(field(athlete, "gender"), it->second) << field(athlete, "name");
    }
    int checked = 0;
    for (const Row &slot : table("entry_slots")) {
        const auto athlete = listed.find(field(slot, "gameid") + "|" + field(slot, "sportid") +
                                         "|" + field(slot, "athleteid"));
        ASSERT_NE(athlete, listed.end()) << field(slot, "name");
        const std::string sex = sexOfEvent(field(slot, "eventtitle"));
        if (sex.empty())
            continue; // a mixed event
        ++checked;
        EXPECT_EQ(field(athlete->second, "gender"), sex)
            << field(slot, "name") << " in " << field(slot, "eventtitle");
    }
    for (const char *entries : {"report_entries", "report_test_entries"})
        for (const Row &entry : table(entries)) {
            const std::string sex = sexOfEvent(field(entry, "GroupName1"));
            if (sex.empty())
                continue;
            ++checked;
            EXPECT_EQ(field(entry, "AthleteGender"), sex)
                << field(entry, "Name") << " in " << field(entry, "GroupName1");
            EXPECT_EQ(field(entry, "Gender"), sex) << field(entry, "Name");
        }
    EXPECT_GT(checked, 40);
}

// An athlete of the athlete pages whom the entry page of a game shows entered has his entries in
// his 参赛报名记录 and his marks of the game's heats in his 参赛成绩记录, and those papers hold
// nothing of the game that the entry page and the heats do not.
TEST_F(DemoData, EveryEnteredAthletesPapersHoldHisEntriesAndHeats) {
    std::map<std::string, std::string> ids; // identity number: id on the athlete pages
    for (const char *page : kAthletePages)
        for (const Row &row : table(page))
            ids[field(row, "idcard", page)] = field(row, "athleteid", page);
    int games = 0;
    for (const Row &game : table("games")) {
        const std::string gameId = field(game, "GameID"), name = field(game, "GameName");
        std::map<std::string, std::string> pageIds; // entry page's athlete id: athlete pages' id
        std::map<std::string, std::string> byName;  // unit|name: athlete pages' id, of entrants
        for (const Row &athlete : table("entry_athletes"))
            if (field(athlete, "gameid") == gameId && ids.count(field(athlete, "idcard"))) {
                pageIds[field(athlete, "athleteid")] = ids.at(field(athlete, "idcard"));
                byName[field(athlete, "unit") + "|" + field(athlete, "name")] =
                    ids.at(field(athlete, "idcard"));
            }
        if (pageIds.empty())
            continue; // a game that offers no registered athlete yet
        ++games;
        SCOPED_TRACE(name);
        using Entry = std::pair<std::string, std::string>; // athlete id, event title
        std::set<Entry> entered, listed;
        for (const Row &slot : table("entry_slots"))
            if (field(slot, "gameid") == gameId && field(slot, "testmode") == "0" &&
                field(slot, "entryflag") == "1" && pageIds.count(field(slot, "athleteid")))
                entered.insert({pageIds.at(field(slot, "athleteid")), field(slot, "eventtitle")});
        for (const Row &row : table("personentries"))
            if (field(row, "gameName") == name)
                listed.insert(
                    {field(row, "athleteid"), field(row, "GroupName1") + field(row, "eventName1")});
        EXPECT_EQ(listed, entered);

        // His marks, each event once: an all-round's parts count as the all-round, with the
        // score of its standing.
        const auto schedules = byId("vrs_schedules", "scheduleid");
        std::map<Entry, std::set<std::string>> marks; // athlete id, event title: his marks there
        for (const Row &lane : table("vrs_lanes")) {
            const auto it = schedules.find(field(lane, "scheduleid"));
            const auto athlete =
                byName.find(field(lane, "delegation") + "|" + field(lane, "athletenames"));
            if (it == schedules.end() || field(it->second, "gameid") != gameId ||
                athlete == byName.end() || field(lane, "result").empty())
                continue;
            if (field(it->second, "isallround") == "1") {
                for (const Row &standing : table("vrs_allround"))
                    if (field(standing, "scheduleid") == field(lane, "scheduleid") &&
                        field(standing, "athletenames") == field(lane, "athletenames"))
                        marks[{athlete->second, field(it->second, "alleventtitle")}].insert(
                            field(standing, "score"));
            } else {
                marks[{athlete->second, field(lane, "eventtitle")}].insert(field(lane, "result"));
            }
        }
        std::map<Entry, std::string> papers;
        for (const Row &row : table("regreports_results"))
            if (field(row, "GameName") == name)
                papers[{field(row, "athleteid"),
                        field(row, "Gender") + field(row, "GroupName") + field(row, "EventName")}] =
                    field(row, "Result");
        for (const auto &[entry, results] : marks) {
            const auto it = papers.find(entry);
            ASSERT_TRUE(it != papers.end()) << entry.first << " " << entry.second;
            EXPECT_EQ(results.count(it->second), 1u) << entry.first << " " << it->second;
        }
        for (const auto &[entry, result] : papers)
            EXPECT_EQ(marks.count(entry), 1u)
                << entry.first << " " << entry.second << " " << result;
    }
    EXPECT_GT(games, 0);
}

// The server's entry totals of the demo game (the booklet's head counts, the entry summary), of
// its entries and of its test entries, count the entries and the team staff that the papers list:
// athletes as "all|men|women" of each delegation and sport, of each age group, of the sport and of
// the game; staff by kind.
TEST_F(DemoData, TheEntryTotalsCountTheEntriesAndStaffOfThePapers) {
    using People = std::map<std::string, std::string>; // athlete or staff id: sex
    const auto split = [](const People &people) {
        int men = 0;
        for (const auto &[id, sex] : people)
            men += sex == "男";
        return std::to_string(people.size()) + "|" + std::to_string(men) + "|" +
               std::to_string(people.size() - men);
    };
    const auto kindOf = [](const std::string &type) {
        const int t = std::stoi(type);
        return std::string(t == 1 || t == 5 || t == 6   ? "领队"
                           : t == 2 || t == 7 || t == 8 ? "教练"
                                                        : "其他人员");
    };
    // The game of the booklet the server's totals are for.
    ASSERT_FALSE(table("report_games").empty());
    const std::string game = field(table("report_games").front(), "gameid");
    // The entry copy and the test copy, each with the totals the server answers for it.
    for (const auto &[entries, totals] : {std::pair{"report_entries", "report_entry_totals"},
                                          {"report_test_entries", "report_test_entry_totals"}}) {
        SCOPED_TRACE(totals);
        std::map<std::string, std::string> names;                 // delegation id: name
        std::map<std::string, std::set<std::string>> delegations; // sport ("" the game): ids
        // key|last of a row: member: the people it counts as "all|men|women", or their number
        std::map<std::string, std::map<std::string, People>> split3, number;
        for (const Row &entry : table(entries)) {
            if (field(entry, "gameid") != game)
                continue;
            const std::string sport = field(entry, "sportid"), id = field(entry, "DelegationID"),
                              name = field(entry, "DelegationName"),
                              group = field(entry, "GroupName");
            const std::string athlete = field(entry, "AthleteID"), sex = field(entry, "Gender");
            names[id] = name;
            delegations[sport].insert(id);
            delegations[""].insert(id);
            for (const auto &[key, members] :
                 std::vector<std::pair<std::string, std::vector<std::string>>>{
                     {sport + "|" + id, {"运动员总数", name + group}},
                     {sport + "|9", {"运动员总数", group}},
                     {sport + "|0", {"运动员总数", name}}})
                for (const std::string &member : members)
                    split3[key][member][athlete] = sex;
            for (const char *member :
                 {"运动员总数", name.c_str()}) // an athlete of two sports twice
                split3["|0"][member][athlete + "|" + sport] = sex;
        }
        for (const Row &staff : table("report_staff")) {
            if (field(staff, "gameid") != game)
                continue;
            const std::string sport = field(staff, "sportid"), id = field(staff, "DelegationID"),
                              kind = kindOf(field(staff, "StaffType"));
            const std::string person = field(staff, "staffid"), sex = field(staff, "Gender");
            EXPECT_EQ(delegations[sport].count(id), 1u) << field(staff, "Name") << " of no entrant";
            for (const std::string &key : {sport + "|" + id, sport + "|9"})
                for (const std::string &member : {std::string("工作人员"), kind})
                    split3[key][member][person] = sex;
            number[sport + "|0"][kind][person] = sex;
            number[kind + "|0"][kind][person] = sex;
            number[kind + "|0"][names[id]][person] = sex;
        }
        std::set<std::string> answered;
        for (const Row &row : table(totals)) {
            const std::string key = field(row, "key") + "|" + field(row, "last");
            if (field(row, "last") == "1" || field(row, "key") == "团部")
                continue; // closed entries only, and the delegations' heads, whom no entry paper
                          // lists
            answered.insert(key);
            for (const auto &[member, text] : row.texts) {
                if (member == "key" || member == "last" || member == "项目" || member == "自费总数")
                    continue;
                std::string want = " ";
                if (member == "参赛队数")
                    want = std::to_string(delegations[field(row, "key")].size());
                else if (split3[key].count(member))
                    want = split(split3[key][member]);
                else if (number[key].count(member))
                    want = std::to_string(number[key][member].size());
                EXPECT_TRUE(text == want || (want == " " && text == "0"))
                    << key << " " << member << ": " << text << " where the papers count " << want;
            }
        }
        for (const auto &[sport, ids] : delegations)
            for (const std::string &id : ids)
                if (!sport.empty())
                    EXPECT_EQ(answered.count(sport + "|" + id), 1u)
                        << "no totals of " << names[id] << " in " << sport;
    }
}

// The demo's calendar holds together: a game's schedule and result catalogue lie within its days,
// its sports take their entries before it begins (the same period on the rules page and on the
// entry page), and a judge game drawn from it runs on its days, with its entry and review before.
TEST_F(DemoData, TheGamesDatesFollowOneAnother) {
    std::map<std::string, Row> games; // game id: its rules row
    for (const Row &game : table("games"))
        games[field(game, "GameID")] = game;
    const auto within = [&](const std::string &gameId, const std::string &day,
                            const std::string &what) {
        const auto it = games.find(gameId);
        ASSERT_NE(it, games.end()) << what;
        EXPECT_LE(field(it->second, "StartDate"), day) << what << " " << day;
        EXPECT_LE(day, field(it->second, "EndDate")) << what << " " << day;
    };
    for (const Row &schedule : table("vrs_schedules"))
        within(field(schedule, "gameid"), field(schedule, "gamedate"),
               "schedule " + field(schedule, "eventtitle"));
    for (const Row &item : table("irs_catalog"))
        if (!field(item, "EventID").empty() && games.count(field(item, "GameID")))
            within(field(item, "GameID"), field(item, "GameDate"),
                   "catalogue " + field(item, "Eventname"));
    std::map<std::string, std::string> periods; // game|sport: the rules page's entry period
    for (const Row &sport : table("gamesports")) {
        const auto game = games.find(field(sport, "GameID"));
        ASSERT_NE(game, games.end());
        const std::string what = field(game->second, "GameName") + " " + field(sport, "SportName");
        EXPECT_LE(field(sport, "EntryStartDate"), field(sport, "EntryEndDate")) << what;
        EXPECT_LT(field(sport, "EntryEndDate"), field(game->second, "StartDate")) << what;
        periods[field(sport, "GameID") + "|" + field(sport, "SportID")] =
            field(sport, "EntryStartDate") + "~" + field(sport, "EntryEndDate");
    }
    for (const Row &sport : table("entry_sports"))
        EXPECT_EQ(field(sport, "entrystartdate") + "~" + field(sport, "entryenddate"),
                  periods[field(sport, "gameid") + "|" + field(sport, "sportid")])
            << "the entry page's " << field(sport, "sportname") << " of game "
            << field(sport, "gameid");
    // The athletes' papers: a result on one of the game's days, an entry within its sport's period.
    std::map<std::string, std::string> byName; // game name|year: id
    for (const auto &[id, game] : games)
        byName[field(game, "GameName") + "|" + field(game, "EnrollYear")] = id;
    for (const Row &result : table("regreports_results"))
        if (byName.count(field(result, "GameName") + "|" + field(result, "EnrollYear")))
            within(byName.at(field(result, "GameName") + "|" + field(result, "EnrollYear")),
                   field(result, "GameDate"),
                   field(result, "athleteid") + " result of " + field(result, "GameName"));
    std::map<std::string, std::pair<std::string, std::string>> entryPeriods; // game|sport name
    for (const Row &sport : table("gamesports"))
        entryPeriods[field(sport, "GameID") + "|" + field(sport, "SportName")] = {
            field(sport, "EntryStartDate"), field(sport, "EntryEndDate")};
    for (const Row &entry : table("personentries")) {
        const std::string game = field(entry, "gameName") + "|" + field(entry, "EnrollYear");
        if (!byName.count(game))
            continue;
        const auto period = entryPeriods.find(byName.at(game) + "|" + field(entry, "SportEnroll"));
        ASSERT_NE(period, entryPeriods.end()) << field(entry, "gameName");
        const std::string day = field(entry, "GameDate"), what = field(entry, "athleteid");
        EXPECT_LE(period->second.first, day) << what << " entered " << field(entry, "gameName");
        EXPECT_LE(day, period->second.second) << what << " entered " << field(entry, "gameName");
    }
    int judged = 0;
    for (const Row &judgeGame : table("judgegames"))
        for (const auto &[id, game] : games)
            if (field(game, "GameName") == field(judgeGame, "GameName") &&
                field(game, "OrgID") == field(judgeGame, "OrgID")) {
                ++judged;
                const std::string what =
                    field(judgeGame, "GameName") + " " + field(judgeGame, "SportEnroll");
                EXPECT_EQ(field(judgeGame, "StartTime"), field(game, "StartDate")) << what;
                EXPECT_EQ(field(judgeGame, "EndTime"), field(game, "EndDate")) << what;
                for (const char *end : {"EntryEndTime", "ApproveEndTime"})
                    EXPECT_LT(field(judgeGame, end), field(game, "StartDate"))
                        << what << " " << end;
                EXPECT_LE(field(judgeGame, "EntryEndTime"), field(judgeGame, "ApproveStartTime"))
                    << what;
            }
    EXPECT_GT(judged, 0);
}

// ---- The demo server as the pages ask it: the fixtures loaded in-process, fresh for each test.

class DemoServer : public DemoData {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.load(kFixtures.string(), error)) << error;
    }
    // The data of a plain JSON question's answer as sent (null when no route answers it).
    rapidjson::Document answerOf(const std::string &function, const std::string &body,
                                 std::vector<std::string> suffix = {}) {
        const auto answer =
            server.answer(devtest::questionOf(function, body, std::move(suffix)), self);
        rapidjson::Document data;
        EXPECT_TRUE(answer) << function << " " << body;
        if (!answer)
            return data;
        EXPECT_EQ(answer->ret, 0) << function << " " << body << ": " << answer->msg;
        data.Parse(answer->dataJson.c_str());
        return data;
    }
    // The rows of a plain JSON question's answer (nothing when no route answers it).
    Rows ask(const std::string &function, const std::string &body,
             std::vector<std::string> suffix = {}) {
        rapidjson::Document rows = answerOf(function, body, std::move(suffix));
        if (rows.IsObject()) {
            rapidjson::Document list(rapidjson::kArrayType);
            list.PushBack(rows, list.GetAllocator());
            return rowsOf(list, function);
        }
        return rows.IsArray() ? rowsOf(rows, function) : Rows{};
    }

    // The rows of a remote query with its field list, as the papers send it.
    Rows sql(const std::string &titles, const std::string &statement) {
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> out(text);
        out.String(statement.c_str());
        return ask("APP_Open_Sql", std::string(R"({"sqltype":"0","titles":")") + titles +
                                       R"(","sqlstr":)" + text.GetString() + "}");
    }

    struct Login {
        const char *phone, *orgid, *userid, *staffid, *unit; // unit "": the whole organisation
    };
    static constexpr Login kLogins[] = {
        {"13800138000", "DEV001", "10001", "S10001", ""},
        {"13800138020", "DEV001", "10020", "S10020", "第一中学"},
        {"13800138030", "DEV001", "10030", "S10030", "市体育运动学校"},
        {"13800138031", "DEV001", "10031", "S10031", "市体育运动学校"},
        {"13800138039", "DEV002", "10039", "S10039", ""},
        {"13800138040", "DEV010", "10040", "S10040", "市射击队"},
    };
    static std::string body(const Login &login, const std::string &functitle,
                            const std::string &more = {}, const std::string &functype = "20") {
        return std::string(R"({"orgid":")") + login.orgid + R"(","userid":")" + login.userid +
               R"(","mstaffid":")" + login.staffid + R"(","functype":")" + functype +
               R"(","functitle":")" + functitle + "\"" + more + R"(,"functionpass":""})";
    }
    Row home(const Login &login) {
        const Rows rows = ask("Interface_Athlete_Enroll_Function", body(login, "approvetotal"));
        EXPECT_EQ(rows.size(), 1u) << login.phone;
        return rows.empty() ? Row{} : rows.front();
    }
    static int number(const Row &row, const char *key) {
        const std::string text = field(row, key);
        return text.empty() ? -1 : std::stoi(text);
    }

    devserver::FixtureSet server;
    devserver::Placeholders self{"127.0.0.1", 6818};
};

// The registrations of a login's scope in the register the statistics lists read, one row each.
Rows registrations(const Rows &register_, const std::string &org, const std::string &unit) {
    Rows out;
    for (const Row &row : register_)
        if (field(row, "orgid") == org && field(row, "group") == "youth" &&
            field(row, "keyby") == "fDBDW" && (unit.empty() || field(row, "fdbdw") == unit))
            out.push_back(row);
    return out;
}

// Each home page counts what its login's own lists hold: the registrations of its unit (or of
// its whole organisation), its unit's waiting users, coaches and judges, the notices, and no game
// that its game lists do not offer; no count of a part exceeds the count of the whole.
TEST_F(DemoServer, EachHomePageCountsItsLoginsOwnLists) {
    const struct {
        const char *key;
        std::map<std::string, std::string> flags; // the register's members that pick the rows
    } counts[] = {
        {"enternewall", {{"regtype", "0"}}},
        {"declarenewall", {{"regtype", "0"}, {"declared", "1"}}},
        {"todeclarenewall", {{"regtype", "0"}, {"declared", "0"}}},
        {"totakeall", {{"regtype", "0"}, {"missing", "1"}}},
        {"toapprovenew", {{"regtype", "0"}, {"pending", "1"}}},
        {"toapprovelack", {{"regtype", "0"}, {"pending", "1"}, {"missing", "1"}}},
        {"approvebacknew", {{"regtype", "0"}, {"returned", "1"}}},
        {"approveoknew", {{"regtype", "0"}, {"qualified", "1"}}},
        {"todeclareconfirmall", {{"regtype", "1"}, {"declared", "0"}}},
        {"declareconfirmall", {{"regtype", "1"}, {"declared", "1"}}},
        {"toapproveconfirm", {{"regtype", "1"}, {"pending", "1"}}},
        {"toapproveexpired", {{"regtype", "1"}, {"pending", "1"}, {"idexpiring", "1"}}},
        {"approvebakconfirm", {{"regtype", "1"}, {"returned", "1"}}},
        {"approveokconfirm", {{"regtype", "1"}, {"qualified", "1"}}},
        {"gameentry", {{"eligible", "1"}}},
    };
    // A part and its whole: the expired cards and the missing papers are of waiting athletes.
    const std::pair<const char *, const char *> parts[] = {{"toapproveexpired", "toapproveconfirm"},
                                                           {"toapprovelack", "toapprovenew"},
                                                           {"toapprovenew", "declarenewall"},
                                                           {"tonoticeread", "tonoticetotal"}};
    // The logins walked are every demo login whose kind has a home page.
    int logins = 0;
    for (const auto &[file, rows] : answers)
        if (file.rfind("Interface_User_Login", 0) == 0)
            for (const Row &login : rows) {
                const std::string kind = devtest::text(login, "userflag");
                if (kind != "20" && kind != "22" && kind != "24" && kind != "30" && kind != "34")
                    continue;
                ++logins;
                EXPECT_TRUE(std::any_of(
                    std::begin(kLogins), std::end(kLogins),
                    [&](const Login &l) { return devtest::text(login, "staffid") == l.staffid; }))
                    << "no login walks the home page of " << devtest::text(login, "staffid");
            }
    EXPECT_GT(logins, 3);
    std::set<std::string> seen; // the counts: two logins of one organisation differ somewhere
    for (const Login &login : kLogins) {
        const Row shown = home(login);
        const Rows mine = registrations(table("regreports_register"), login.orgid, login.unit);
        std::string figures;
        for (const auto &c : counts) {
            const auto n = std::count_if(mine.begin(), mine.end(), [&](const Row &row) {
                return std::all_of(c.flags.begin(), c.flags.end(), [&](const auto &flag) {
                    return field(row, flag.first) == flag.second;
                });
            });
            EXPECT_EQ(number(shown, c.key), n) << login.phone << " " << c.key;
            figures += std::to_string(n) + ",";
        }
        seen.insert(login.orgid + figures);
        for (const auto &[part, whole] : parts)
            EXPECT_LE(number(shown, part), number(shown, whole)) << login.phone << " " << part;
        // The staff approval pages of its unit.
        int users = 0, coaches = 0, judges = 0;
        for (const Row &staff : table("staff"))
            if (field(staff, "orgid") == login.orgid &&
                (!*login.unit || field(staff, "unit") == login.unit)) {
                users += field(staff, "statuscode") == "2";
                coaches += field(staff, "stafftype") == "23" && field(staff, "enrollcode") == "2";
                judges += field(staff, "stafftype") == "27" && field(staff, "enrollcode") == "2";
            }
        EXPECT_EQ(number(shown, "toapproveuser"), users) << login.phone;
        EXPECT_EQ(number(shown, "toapprovecoach"), coaches) << login.phone;
        EXPECT_EQ(number(shown, "toapprovejudge"), judges) << login.phone;
        // The business requests of its athletes: submitted, and those waiting.
        int requests = 0, waiting = 0;
        for (const auto &[page, org] : {std::pair{"athletes", "DEV001"},
                                        {"org2_athletes", "DEV002"},
                                        {"gunstats_athletes", "DEV010"}})
            for (const Row &athlete : table(page))
                if (std::string(org) == login.orgid &&
                    (!*login.unit || field(athlete, "unit", page) == login.unit)) {
                    const std::string state = field(athlete, "changedeclare", page);
                    requests += state == "2" || state == "3" || state == "4";
                    waiting += state == "2";
                }
        EXPECT_EQ(number(shown, "allrequest"), requests) << login.phone;
        EXPECT_EQ(number(shown, "toapproverequest"), waiting) << login.phone;
        // The notices page.
        const Rows notices =
            ask("Interface_Notice_Function", R"({"functitle":"noticelist","funcmode":"0"})");
        EXPECT_EQ(number(shown, "tonoticetotal"), int(notices.size())) << login.phone;
        // The game pages: a game counted in a period is one that the page for it lists.
        const std::pair<const char *, const char *> games[] = {{"toentrygames", "entrygamelist"},
                                                               {"toentrytest", "entrygamelist"},
                                                               {"toinfogames", "entrygamelist"},
                                                               {"toverifygames", "verifygamelist"},
                                                               {"toresultgames", "resultgamelist"}};
        // A game is in its entry period only while that period is open on the latest day its
        // organisation's games hold results.
        std::string today;
        std::map<std::string, std::string> gameOf; // schedule id: game id
        for (const Row &schedule : table("vrs_schedules"))
            gameOf[field(schedule, "scheduleid")] = field(schedule, "gameid");
        std::map<std::string, std::string> dayOf;
        for (const Row &schedule : table("vrs_schedules"))
            dayOf[field(schedule, "scheduleid")] = field(schedule, "gamedate");
        std::set<std::string> orgGames;
        for (const Row &game : table("games"))
            if (field(game, "OrgID") == login.orgid)
                orgGames.insert(field(game, "GameID"));
        for (const Row &lane : table("vrs_lanes"))
            if (!field(lane, "result").empty() && orgGames.count(gameOf[field(lane, "scheduleid")]))
                today = std::max(today, dayOf[field(lane, "scheduleid")]);
        std::set<std::string> open;
        for (const Row &sport : table("gamesports"))
            if (orgGames.count(field(sport, "GameID")) && field(sport, "EntryEndDate") >= today)
                open.insert(field(sport, "GameID"));
        EXPECT_LE(number(shown, "toentrygames"), int(open.size())) << login.phone << " " << today;
        for (const auto &[key, list] : games) {
            const Rows listed =
                ask("Interface_Get_GameList", body(login, list, R"(,"listmode":"2")"));
            EXPECT_LE(number(shown, key), int(listed.size())) << login.phone << " " << key;
            if (std::string(key) == "toinfogames")
                EXPECT_EQ(number(shown, key), int(listed.size())) << login.phone;
        }
    }
    EXPECT_EQ(seen.size(), std::size(kLogins) - 1); // the school's two logins share a unit
}

// When the administrator approves a waiting first registration, the home pages of the
// organisation and of the athlete's unit count the athlete approved, and the first-registration
// summary of the unit shows the approval (noting a missing competition age); undone, the
// athlete waits again.
TEST_F(DemoServer, AnApprovalMovesTheAthleteOnTheHomePagesAndTheSummary) {
    int approved = 0;
    for (const Row &reg : table("regreports_register")) {
        if (field(reg, "orgid") != "DEV001" || field(reg, "group") != "youth" ||
            field(reg, "keyby") != "fDBDW" || field(reg, "regtype") != "0" ||
            field(reg, "pending") != "1")
            continue;
        const std::string id = field(reg, "fglid"), name = field(reg, "fxm");
        SCOPED_TRACE(name);
        ++approved;
        std::vector<const Login *> homes{&kLogins[0]}; // the organisation's, and his unit's
        for (const Login &login : kLogins)
            if (*login.unit && field(reg, "fdbdw") == login.unit)
                homes.push_back(&login);
        const auto summary = [&] {
            const Rows rows = sql(
                "fxm;clzt;spjg",
                "select a.fxm from tbAthlete_Info a left outer join tbAthlete_Declared_2026 b on "
                "a.OrgID=b.OrgID and a.fGLID=b.fGLID left outer join tbAthlete_IDCard c on "
                "a.fGLID=c.fGlid where a.OrgID='DEV001' and a.AthleteType in (11,12,13) and "
                "b.OP_Flag>=1 and b.fDeclared=1 and b.ftype=0 and a.fDBDW='" +
                    field(reg, "fdbdw") + "' and a.fCSXM='" + field(reg, "fcsxm") +
                    "' order by a.fDBDW");
            for (const Row &row : rows)
                if (field(row, "fxm") == name)
                    return field(row, "clzt") + "|" + field(row, "spjg");
            return std::string("none");
        };
        std::vector<Row> before;
        for (const Login *login : homes)
            before.push_back(home(*login));
        EXPECT_EQ(summary(), "待审核|待审核");
        ask("APP_Athlete_Approve_Func",
            R"({"functype":"1","athleteid":")" + id + R"(","remark":""})");
        for (size_t i = 0; i < homes.size(); ++i) {
            const Row after = home(*homes[i]);
            const int lacking = field(reg, "missing") == "1";
            EXPECT_EQ(number(after, "toapprovenew"), number(before[i], "toapprovenew") - 1) << i;
            EXPECT_EQ(number(after, "approveoknew"), number(before[i], "approveoknew") + 1) << i;
            EXPECT_EQ(number(after, "toapprovelack"), number(before[i], "toapprovelack") - lacking)
                << i;
            EXPECT_EQ(number(after, "declarenewall"), number(before[i], "declarenewall")) << i;
        }
        // Without a competition age in the register, the approval says so.
        EXPECT_EQ(summary(), field(reg, "fgl").empty() ? "审核通过|审核通过(无参赛年龄)"
                                                       : "审核通过|审核通过");
        ask("APP_Athlete_Approve_Func", R"({"functype":"9","athleteid":")" + id + R"("})");
        for (size_t i = 0; i < homes.size(); ++i)
            EXPECT_EQ(number(home(*homes[i]), "toapprovenew"), number(before[i], "toapprovenew"));
        EXPECT_EQ(summary(), "待审核|待审核");
    }
    EXPECT_GT(approved, 1);
}

// Each home page counts what its login's own pages list: the registrations of 注册资料管理 (of
// every unit its unit box offers, or of its own unit or school), the waiting athletes of the
// approval list of 注册资料审核, and the waiting users, coaches and judges of the staff pages.
TEST_F(DemoServer, EachHomeCountIsWhatTheLoginsPagesList) {
    const struct {
        const Login &login;
        std::string filters; // the athlete list's own members, as the page sends them
        bool approves;       // an administrator: his unit box and his approval list
    } pages[] = {
        {kLogins[0], R"(,"athletetype":"-3")", true},
        {kLogins[1], R"(,"athletetype":"-3")", false},
        {kLogins[2], R"(,"athletetype":"12","schoolid":"SCH01")", false},
        {kLogins[3], R"(,"athletetype":"12","schoolid":"SCH01")", false},
        {kLogins[4], R"(,"athletetype":"-3")", true},
        {kLogins[5], R"(,"athletetype":"-3")", false},
    };
    // home count: the kind of registration and the range of states of the rows it counts
    const struct {
        const char *key, *enrollType;
        char lowest, highest; // 0 not declared, 2 waiting, 3 returned, 4 registered
    } counts[] = {
        {"enternewall", "0", '0', '4'},         {"declarenewall", "0", '2', '4'},
        {"todeclarenewall", "0", '0', '1'},     {"toapprovenew", "0", '2', '2'},
        {"approvebacknew", "0", '3', '3'},      {"approveoknew", "0", '4', '4'},
        {"todeclareconfirmall", "1", '0', '1'}, {"declareconfirmall", "1", '2', '4'},
        {"toapproveconfirm", "1", '2', '2'},    {"approvebakconfirm", "1", '3', '3'},
        {"approveokconfirm", "1", '4', '4'},
    };
    const auto count = [](const Rows &rows, const std::string &enrollType, char lowest,
                          char highest) {
        return int(std::count_if(rows.begin(), rows.end(), [&](const Row &row) {
            const std::string state = field(row, "statusint1");
            return field(row, "enrolltype") == enrollType && state.size() == 1 &&
                   state[0] >= lowest && state[0] <= highest;
        }));
    };
    for (const auto &page : pages) {
        const Login &login = page.login;
        const std::string list = R"(,"declareflag":"3","status":"-1")" + page.filters;
        std::vector<std::string> units{""}; // "": the page's own unit
        if (page.approves) {
            units.clear();
            for (const Row &unit : ask("APP_Get_Delegation_Enroll", "{}",
                                       {"127.0.0.1|WIN32", login.orgid, "0", login.staffid}))
                units.push_back(field(unit, "delegationname"));
            EXPECT_FALSE(units.empty()) << login.phone;
        }
        Rows listed; // the youth registrations the page lists; a gun athlete (29) is none
        for (const std::string &unit : units)
            for (const Row &row :
                 ask("Interface_Athlete_Info_Function",
                     body(login, "athletelist",
                          list + (unit.empty() ? "" : R"(,"unit":")" + unit + "\""), "0")))
                if (field(row, "athletetype") != "29")
                    listed.push_back(row);
        const Row shown = home(login);
        for (const auto &c : counts)
            EXPECT_EQ(number(shown, c.key), count(listed, c.enrollType, c.lowest, c.highest))
                << login.phone << " " << c.key;
        if (page.approves) {
            const Rows waiting =
                ask("Interface_Athlete_Info_Function",
                    body(login, "athletelist", R"(,"declareflag":"2","status":"2")" + page.filters,
                         "0"));
            EXPECT_EQ(number(shown, "toapprovenew"), count(waiting, "0", '2', '2'))
                << login.phone << " 注册资料审核";
            EXPECT_EQ(number(shown, "toapproveconfirm"), count(waiting, "1", '2', '2'))
                << login.phone << " 注册资料审核";
        }
        // The staff approval pages: the waiting coaches and judges, and the waiting users.
        const std::string unit = *login.unit ? R"(,"unit":")" + std::string(login.unit) + "\"" : "";
        const auto staff = [&](const std::string &more) {
            return int(ask("Interface_Staff_Function", body(login, "stafflist", more)).size());
        };
        EXPECT_EQ(number(shown, "toapprovecoach"),
                  staff(R"(,"stafftype":"23","addon":" a.EnrollStatus=2 ")" + unit))
            << login.phone;
        EXPECT_EQ(number(shown, "toapprovejudge"),
                  staff(R"(,"stafftype":"27","addon":" a.EnrollStatus=2 ")" + unit))
            << login.phone;
        EXPECT_EQ(number(shown, "toapproveuser"),
                  staff(page.approves ? R"(,"stafftype":"-40")"
                                      : R"(,"stafftype":"-35","addon":" a.Status=2 ")" + unit))
            << login.phone;
    }
}

// Every sport of a game holds on its rules page the groups and events its entry page offers. Each
// athlete the entry page lists is of a rule group of his sex and within its birth years, and is
// offered, live and for test entry, exactly his group's events of his sex and its mixed ones, each
// of the kind the rules give it; the booklet's event catalogue is the page's.
TEST_F(DemoServer, EachSportsRulesHoldTheEntryPagesGroupsAndEvents) {
    const Login &admin = kLogins[0];
    std::set<std::string> games; // the games whose sports the entry page offers
    for (const Row &sport : table("entry_sports"))
        games.insert(field(sport, "gameid"));
    for (const std::string &gameId : games) {
        SCOPED_TRACE("game " + gameId);
        const std::string game = R"(,"gameid":")" + gameId + "\"";
        const rapidjson::Document rules =
            answerOf("Interface_Game_Para_Function", body(admin, "rulelist", game));
        ASSERT_TRUE(rules.IsArray() && rules.Size() == 1 && rules[0].HasMember("sports") &&
                    rules[0]["sports"].IsArray());
        const auto text = [](const rapidjson::Value &row, const char *key) {
            return row.HasMember(key) && row[key].IsString() ? std::string(row[key].GetString())
                                                             : std::string();
        };
        const auto list = [](const rapidjson::Value &row, const char *key) {
            static const rapidjson::Value none(rapidjson::kArrayType);
            EXPECT_TRUE(row.HasMember(key) && row[key].IsArray()) << key;
            return row.HasMember(key) && row[key].IsArray() ? row[key].GetArray() : none.GetArray();
        };
        const std::map<std::string, std::string> sexes = {
            {"M", "男子"}, {"F", "女子"}, {"X", "混合"}};
        std::set<std::string> ruleSports, entrySports;
        for (const Row &sport : ask("Interface_Entry_Function", body(admin, "sportlist", game)))
            entrySports.insert(field(sport, "sportid") + " " + field(sport, "sportname"));
        for (const auto &s : list(rules[0], "sports")) {
            const std::string sportName = text(s, "sportname");
            ruleSports.insert(text(s, "sportid") + " " + sportName);
            SCOPED_TRACE(sportName);
            struct Group {
                int first = 0, last = 0;
                std::set<std::string> events; // titles, "男子甲组100米"
            };
            std::map<std::string, Group> groups;      // sex and name: "男子甲组"
            std::map<std::string, std::string> kinds; // event title: its kind (EventTypeNo)
            std::set<std::string> ruleGroups, ruleEvents;
            for (const auto &g : list(s, "groups")) {
                const std::string gender = text(g, "gender");
                const std::string sex = sexes.count(gender) ? sexes.at(gender) : gender;
                const std::string name = sex + text(g, "groupname");
                ruleGroups.insert(text(g, "groupname"));
                Group &group = groups[name];
                group.first = std::stoi("0" + text(g, "startbirthyear"));
                const std::string last = text(g, "endbirthyear"); // none: born then or later
                group.last = last.empty() ? 9999 : std::stoi(last);
                for (const auto &e : list(g, "events")) {
                    const std::string title = name + text(e, "eventname");
                    group.events.insert(title);
                    ruleEvents.insert(title);
                    kinds[title] = text(e, "eventtypeno");
                }
            }
            const std::string sport = game + R"(,"sportid":")" + text(s, "sportid") + "\"";
            std::set<std::string> entryGroups, entryEvents, entryIds;
            for (const Row &group :
                 ask("Interface_Entry_Function", body(admin, "grouplist", sport)))
                entryGroups.insert(field(group, "grouptitle"));
            int entrants = 0;
            for (const Row &athlete :
                 ask("Interface_Entry_Function",
                     body(admin, "athletelist", sport + R"(,"groupname":"")"))) {
                const std::string who = field(athlete, "name"),
                                  sex = field(athlete, "gender") + "子";
                const std::string groupName = field(athlete, "groupname");
                const auto own = groups.find(sex + groupName);
                if (own == groups.end()) {
                    ADD_FAILURE() << who << ": the rules have no " << sex << groupName;
                    continue;
                }
                const int year = std::stoi("0" + field(athlete, "birthyear"));
                EXPECT_TRUE(own->second.first <= year && year <= own->second.last)
                    << who << " of " << year << " in " << own->first << " for " << own->second.first
                    << "-" << own->second.last;
                std::set<std::string> his = own->second.events;
                if (groups.count("混合" + groupName))
                    his.insert(groups.at("混合" + groupName).events.begin(),
                               groups.at("混合" + groupName).events.end());
                for (const char *mode : {"0", "1"}) {
                    std::set<std::string> offered;
                    for (const Row &event :
                         ask("Interface_Entry_Function",
                             body(admin, "eventlist",
                                  sport + R"(,"athleteid":")" + field(athlete, "athleteid") +
                                      R"(","testmode":")" + mode + "\""))) {
                        const std::string title = field(event, "eventtitle");
                        offered.insert(title);
                        entryIds.insert(field(event, "eventid"));
                        if (kinds.count(title)) {
                            EXPECT_EQ(field(event, "eventtype"), kinds.at(title))
                                << who << " " << title;
                        }
                        entrants += field(event, "entryflag") == "1";
                    }
                    EXPECT_EQ(offered, his) << who << " in mode " << mode;
                    entryEvents.insert(offered.begin(), offered.end());
                }
            }
            EXPECT_EQ(ruleGroups, entryGroups);
            EXPECT_EQ(ruleEvents, entryEvents);
            if (!ruleGroups.empty())
                EXPECT_GT(entrants, 0);
            // The booklet and the entry forms list the sport's events from the rules' catalogue.
            std::set<std::string> catalogue;
            for (const Row &event :
                 sql("EventID;EventName",
                     "select min(a.EventID) as EventID,a.EventName from Info_Game_Sport_Events a "
                     "where a.OrgID='DEV001' and a.GameID=" +
                         gameId + " and a.SportID='" + text(s, "sportid") +
                         "' and a.OnlyResultFlag=0 group by a.EventName order by min(a.EventID)"))
                catalogue.insert(field(event, "EventID"));
            EXPECT_EQ(catalogue, entryIds);
        }
        EXPECT_EQ(ruleSports, entrySports);
    }
}

// The order-of-play booklets of the demo game, the entry copy, its IRS and VRS results copies and
// its test copy, list the entries the entry page shows, in its live or its test mode: the
// delegations' and the events' lists, each event's count, the head counts' delegations and
// athletes, and the event statistics, asked as the booklet asks them.
TEST_F(DemoServer, TheBookletCopiesHoldTheEntriesOfTheEntryPage) {
    const Login &admin = kLogins[0];
    const struct {
        const char *name, *prefix, *suffix, *source, *testmode;
    } copies[] = {{"entry", "", "", "0", "0"},
                  {"IRS", "", "_IRS", "9", "0"},
                  {"VRS", "VRS_", "", "8", "0"},
                  {"test", "", "_Test", "1", "1"}};
    using Entry = std::pair<std::string, std::string>;    // athlete id, event id
    std::set<std::pair<std::string, std::string>> sports; // game, sport of the entries
    for (const Row &slot : table("entry_slots"))
        if (field(slot, "entryflag") == "1")
            sports.insert({field(slot, "gameid"), field(slot, "sportid")});
    EXPECT_FALSE(sports.empty());
    for (const auto &[game, sport] : sports)
        for (const auto &copy : copies) {
            const std::string where =
                std::string(copy.name) + " copy of game " + game + " sport " + sport;
            // The entry page in the copy's mode: its entries, their athletes' sexes and units.
            std::set<Entry> entered;
            std::map<std::string, std::set<std::string>> entries; // event id: entry ids
            std::map<std::string, std::string> sexOf, delegationOf;
            const std::string page = R"(,"gameid":")" + game + R"(","sportid":")" + sport + "\"";
            for (const Row &athlete : ask("Interface_Entry_Function",
                                          body(admin, "athletelist", page + R"(,"groupname":"")")))
                for (const Row &event :
                     ask("Interface_Entry_Function",
                         body(admin, "eventlist",
                              page + R"(,"athleteid":")" + field(athlete, "athleteid") +
                                  R"(","testmode":")" + copy.testmode + "\""))) {
                    entries[field(event, "eventid")];
                    if (field(event, "entryflag") != "1")
                        continue;
                    entered.insert({field(athlete, "athleteid"), field(event, "eventid")});
                    entries[field(event, "eventid")].insert(field(event, "entryid"));
                    sexOf[field(athlete, "athleteid")] = field(athlete, "gender");
                    delegationOf[field(athlete, "athleteid")] = field(athlete, "delegationid");
                }
            // The booklet's statements on the copy's tables.
            const auto table = [&](const char *name) {
                return std::string(copy.prefix) + name + copy.suffix;
            };
            const std::string athletes = table("Entry_Game_Event_Athletes") + " a",
                              info = table("Entry_Game_AthleteInfo") + " b",
                              entryTable = table("Entry_Game_Event_Entries"),
                              scope = " where a.OrgID='DEV001' and a.GameID=" + game +
                                      " and a.SportID='" + sport + "'";
            const std::string b = " left outer join " + info +
                                  " on a.OrgID=b.OrgID and a.GameID=b.GameID and "
                                  "a.AthleteID=b.AthleteID and a.SportID=b.SportID";
            const std::string c = " left outer join " + entryTable +
                                  " c on a.OrgID=c.OrgID and a.GameID=c.GameID and "
                                  "a.SportID=c.SportID and a.EventID=c.EventID and "
                                  "a.EntryID=c.EntryID";
            const std::string d = " left outer join Info_Game_Sport_Events d on a.OrgID=d.OrgID "
                                  "and a.GameID=d.GameID and a.SportID=d.SportID and "
                                  "a.EventID=d.EventID";
            const std::string e = " left outer join Info_Game_Delegations e on a.OrgID=e.OrgID "
                                  "and a.GameID=e.GameID and a.DelegationID=e.DelegationID";
            const std::string f = " left outer join Info_Game_Sport_Groups f on a.OrgID=f.OrgID "
                                  "and a.GameID=f.GameID and a.SportID=f.SportID and "
                                  "a.GroupID=f.GroupID";
            const std::string teamColumns =
                "a.AthleteID,a.IsReserved,a.IsTeamMember,a.IsNonQuota,b.IsNonQuota as "
                "IsNonQuotab,b.DelegationID,b.Name,b.Gender,";
            const std::string delegationList =
                "select " + teamColumns +
                "f.Gender as GroupGender,e.DelegationName,a.EventID from " + athletes + b + c + d +
                e + f + scope + " and f.Gender<>'X' union select " + teamColumns +
                "(case when b.Gender in ('男','M') then 'M' else 'F' end) as GroupGender,"
                "e.DelegationName,a.EventID from " +
                athletes + b + c + d + e + f + scope +
                " and f.Gender='X' and a.AthleteID not in (select a.AthleteID from "
                "Entry_Game_Event_Athletes a" +
                f + scope + " and f.Gender<>'X') order by e.ShowOrder,b.DelegationID";
            const std::string eventList =
                "select a.AthleteID,a.EventID,a.IsReserved,a.IsTeamMember,a.IsNonQuota,"
                "b.IsNonQuota as IsNonQuotab,b.DelegationID,b.Name from " +
                athletes + b + " left outer join (" + entryTable +
                " c left outer join Info_Game_Delegations h on c.OrgID=h.OrgID and "
                "c.GameID=h.GameID and c.DelegationID=h.DelegationID) on a.OrgID=c.OrgID and "
                "a.GameID=c.GameID and a.SportID=c.SportID and a.EventID=c.EventID and "
                "a.EntryID=c.EntryID" +
                d + e + f + scope +
                " and (d.OnlyResultFlag=0 or d.EventTypeNo=8) order by f.GroupShowOrder";
            const std::string headDelegations =
                "select distinct e.ShowOrder,a.DelegationID,e.DelegationName from " + athletes + b +
                e + scope + " order by e.ShowOrder,a.DelegationID";
            const std::string statistics =
                "select c.EventName,a.IsTeamMember,b.Gender,d.GroupName,count(*) as "
                "Athlete_Counts,count(distinct a.EntryID) as Entry_Counts from " +
                athletes + b +
                " left outer join Info_Game_Sport_Groups d on a.OrgID=d.OrgID and "
                "a.GameID=d.GameID and a.SportID=d.SportID and a.GroupID=d.GroupID" +
                e +
                " left outer join Info_Game_Sport_Events c on a.OrgID=c.OrgID and "
                "a.GameID=c.GameID and a.SportID=c.SportID and a.EventID=c.EventID" +
                scope +
                " and (c.OnlyResultFlag=0 or c.EventTypeNo=8) group by c.OnlyResultFlag,"
                "c.EventName,a.IsTeamMember,b.Gender,d.GroupName";
            for (const auto &[titles, statement] :
                 {std::pair{"athleteid;eventid;name;delegationid", delegationList},
                  {"athleteid;eventid;name;delegationid", eventList}}) {
                std::set<Entry> listed;
                for (const Row &row : sql(titles, statement))
                    listed.insert({field(row, "athleteid"), field(row, "eventid")});
                EXPECT_EQ(listed, entered) << where << ": " << statement.substr(0, 40);
            }
            for (const auto &[event, ids] : entries) {
                const Rows counted =
                    sql("Counts", "select Count(*) as Counts from " + entryTable +
                                      " a left outer join Info_Game_Delegations e on "
                                      "a.OrgID=e.OrgID and a.GameID=e.GameID and "
                                      "a.DelegationID=e.DelegationID" +
                                      scope + " and a.EventID='" + event + "'");
                EXPECT_EQ(counted.empty() ? "none" : field(counted[0], "Counts"),
                          std::to_string(ids.size()))
                    << where << " " << event;
            }
            std::set<std::string> delegations, counted;
            for (const auto &[athlete, delegation] : delegationOf)
                delegations.insert(delegation);
            for (const Row &row : sql("showorder;delegationid;delegationname", headDelegations))
                counted.insert(field(row, "delegationid"));
            EXPECT_EQ(counted, delegations) << where;
            int statisticsCount = 0;
            for (const Row &row :
                 sql("eventname;isteammember;gender;groupname;athlete_counts", statistics))
                statisticsCount += std::stoi(field(row, "athlete_counts"));
            EXPECT_EQ(statisticsCount, int(entered.size())) << where;
            // The head counts of all delegations: athletes, men and women.
            const int men = int(std::count_if(sexOf.begin(), sexOf.end(),
                                              [](const auto &s) { return s.second == "男"; }));
            const Rows heads = ask("APP_Get_Game_Entry_Total", "{}",
                                   {"127.0.0.1|WIN32", admin.userid, "DEV001", game, sport, "", "",
                                    copy.source, "0", "0", "9"});
            EXPECT_EQ(heads.empty() ? "none" : field(heads[0], "运动员总数"),
                      std::to_string(sexOf.size()) + "|" + std::to_string(men) + "|" +
                          std::to_string(sexOf.size() - men))
                << where;
        }
}

// Days from one "yyyy-mm-dd" to another, both counted; -1 when either is no date.
int daysOf(const std::string &first, const std::string &last) {
    const auto day = [](const std::string &text) {
        return std::chrono::sys_days(
            std::chrono::year_month_day(std::chrono::year(std::stoi(text.substr(0, 4))),
                                        std::chrono::month(std::stoul(text.substr(5, 2))),
                                        std::chrono::day(std::stoul(text.substr(8, 2)))));
    };
    if (first.size() != 10 || last.size() != 10)
        return -1;
    return int((day(last) - day(first)).count()) + 1;
}

// A judge's record counts the days of its dates and the points of its duty at its game's class
// (a day's points times the days), as the judge parameters give them.
TEST_F(DemoData, EveryJudgeRecordCountsTheDaysAndPointsOfItsDates) {
    std::map<std::string, std::string> points; // sport|duty|class: a day's points
    for (const Row &score : table("dutyscores"))
        points[field(score, "sportname") + "|" + field(score, "dutyname") + "|" +
               field(score, "gameclass")] = field(score, "score");
    for (const Row &record : table("judge_resumes")) {
        // Records of a year before this one name their days of the year only.
        const bool moving = record.texts.count("startday") > 0;
        const std::string first = moving ? "2026-" + field(record, "startday")
                                         : field(record, "startdate"),
                          last =
                              moving ? "2026-" + field(record, "endday") : field(record, "enddate");
        const std::string id = field(record, "staffid") + " " + field(record, "gamename");
        EXPECT_EQ(std::to_string(daysOf(first, last)), field(record, "dutydays")) << id;
        EXPECT_EQ(std::stoi(field(record, "score")),
                  std::stoi(field(record, "dutydays")) * std::stoi(field(record, "dutyscore")))
            << id;
        const auto it = points.find(field(record, "sportenroll") + "|" + field(record, "dutyname") +
                                    "|" + field(record, "gameclass"));
        if (it != points.end())
            EXPECT_EQ(it->second, field(record, "dutyscore")) << id;
        if (!moving)
            EXPECT_EQ(field(record, "enrollyear"), first.substr(0, 4)) << id;
    }
}

// Each judge with officiating records adds one of 2026-11-30 to 2026-12-02 as 计时员 of a city
// game of 游泳: it counts 3 days of that duty's points, and the points of this year, of last year
// and in all are the sums of the records of his list.
TEST_F(DemoServer, AJudgesPointsAreTheSumsOfHisRecords) {
    std::string dutyScore;
    for (const Row &score : table("dutyscores"))
        if (field(score, "sportname") == "游泳" && field(score, "dutyname") == "计时员" &&
            field(score, "gameclass") == "市级比赛")
            dutyScore = field(score, "score");
    ASSERT_FALSE(dutyScore.empty());
    std::set<std::string> judges;
    for (const Row &record : table("judge_resumes"))
        judges.insert(field(record, "staffid"));
    EXPECT_GT(judges.size(), 1u);
    const auto now = std::chrono::year_month_day(
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    const std::string year = std::to_string(int(now.year()));
    const std::string lastYear = std::to_string(int(now.year()) - 1);
    for (const std::string &staff : judges) {
        SCOPED_TRACE(staff);
        const std::string judge = R"("orgid":"DEV001","userid":"","mstaffid":")" + staff +
                                  R"(","functionpass":"","staffid":")" + staff + "\"";
        ask("Interface_Coach_Function",
            "{" + judge +
                R"(,"startdate":"2026-11-30","enddate":"2026-12-02","sport":"游泳",)"
                R"("gamename":"演示市游泳公开赛","address":"演示市游泳馆","gameclass":"市级比赛",)"
                R"("dutyname":"计时员","id":"","functitle":"judgeresumenew"})");
        const Rows list =
            ask("Interface_Coach_Function", "{" + judge + R"(,"functitle":"judgeresume"})");
        const auto added = std::find_if(list.begin(), list.end(), [](const Row &row) {
            return field(row, "gamename") == "演示市游泳公开赛";
        });
        ASSERT_TRUE(added != list.end());
        EXPECT_EQ(field(*added, "dutydays") + " " + field(*added, "dutyscore") + " " +
                      field(*added, "score") + " " + field(*added, "enrollyear"),
                  "3 " + dutyScore + " " + std::to_string(3 * std::stoi(dutyScore)) + " 2026");
        int thisYears = 0, lastYears = 0, all = 0;
        for (const Row &row : list) {
            const int score = std::stoi(field(row, "score"));
            all += score;
            thisYears += field(row, "enrollyear") == year ? score : 0;
            lastYears += field(row, "enrollyear") == lastYear ? score : 0;
        }
        const Rows points =
            ask("Interface_Coach_Function", "{" + judge + R"(,"functitle":"judgescore"})");
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(field(points[0], "judgescore1"), std::to_string(thisYears));
        EXPECT_EQ(field(points[0], "judgescore2"), std::to_string(lastYears));
        EXPECT_EQ(field(points[0], "judgescore"), std::to_string(all));
    }
}

// The entry fee an athlete owes is that of the events he is entered in: each athlete of the entry
// page owes his entries' fees, and once entered in one more event its fee more; the entry list of
// that event then names him with the result he was entered with, as the entry page's result field
// does.
TEST_F(DemoServer, TheEntryFeeGrowsWithTheEntries) {
    std::map<std::string, std::string> formats; // event id: the example of its result box
    for (const Row &result : table("entry_results"))
        formats[field(result, "eventid")] = field(result, "resultformat");
    int entered = 0;
    for (const Row &a : table("entry_athletes")) {
        const std::string athlete = R"("orgid":"DEV001","userid":"10020","mstaffid":"S10020",)"
                                    R"("functionpass":"","gameid":")" +
                                    field(a, "gameid") + R"(","sportid":")" + field(a, "sportid") +
                                    R"(","athleteid":")" + field(a, "athleteid") +
                                    R"(","testmode":"0")";
        const auto owed = [&] {
            const Rows rows = ask("Interface_Entry_Function",
                                  "{" + athlete + R"(,"functype":"3","functitle":"athleteinfo"})");
            return rows.empty() ? -1.0 : std::stod("0" + field(rows[0], "feerequired"));
        };
        double fees = 0;
        const Row *next = nullptr; // an individual event he is not entered in yet
        for (const Row &slot : table("entry_slots"))
            if (field(slot, "gameid") == field(a, "gameid") &&
                field(slot, "sportid") == field(a, "sportid") &&
                field(slot, "athleteid") == field(a, "athleteid") &&
                field(slot, "testmode") == "0") {
                if (field(slot, "entryflag") == "1")
                    fees += std::stod(field(slot, "fee"));
                else if (!next && field(slot, "eventtype") != "4" &&
                         formats.count(field(slot, "eventid")))
                    next = &slot;
            }
        EXPECT_EQ(owed(), fees) << field(a, "name");
        if (!next)
            continue;
        ++entered;
        const std::string result =
            formats.at(field(*next, "eventid")).substr(std::string("如 ").size());
        const Rows done =
            ask("Interface_Entry_Function",
                "{" + athlete + R"(,"eventid":")" + field(*next, "eventid") +
                    R"(","entryid":"-1","isreserved":"0","isteammember":"0","isnonquota":"0",)"
                    R"("result":")" +
                    result + R"(","functype":"5","functitle":"entryathlete"})");
        ASSERT_EQ(done.size(), 1u) << field(a, "name");
        const double more = fees + std::stod(field(*next, "fee"));
        EXPECT_EQ(std::stod(field(done[0], "feerequired")), more) << field(a, "name");
        EXPECT_FALSE(field(done[0], "entryid").empty());
        EXPECT_EQ(owed(), more) << field(a, "name");
        const Rows listed = sql(
            "Name;Result", "select b.Name,d.Result from Entry_Game_Event_Athletes a left "
                           "outer join Entry_Game_AthleteInfo b on a.AthleteID=b.AthleteID "
                           "where a.OrgID='DEV001' and a.GameID=" +
                               field(a, "gameid") + " and a.SportID='" + field(a, "sportid") +
                               "' and a.EventID='" + field(*next, "eventid") + "' order by b.Name");
        std::string shown = "not listed";
        for (const Row &row : listed)
            if (field(row, "Name") == field(a, "name"))
                shown = field(row, "Result");
        EXPECT_EQ(shown, result) << field(a, "name") << " in " << field(*next, "eventtitle");
    }
    EXPECT_GT(entered, 0);
}

} // namespace
