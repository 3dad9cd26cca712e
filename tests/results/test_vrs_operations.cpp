// Every results-service operation is sent once through its public function; the body that
// arrives must carry the keys of the list written here, in its order, on the service written
// here. The lists are the service's own, copied by hand: they are not read from the client's
// table, so a typo in that table fails here.
#include "FakeWorkbook.h"
#include "VrsTestBed.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vrstest;

namespace {
// The two paths differ in kind: file is really written to disk, because whole-file uploads read
// its bytes, while sheet exists nowhere but in the opener, which the test installs for cases that
// name a map.
struct Ctx {
    QString file;  // an existing file on disk
    QString sheet; // a path the in-memory opener serves
};

// One expected request. The test sets workMode, runs call, looks for the body by its function
// title and compares it with function, keys and fixed. The operation's name is the key of the map,
// not a member.
struct OpCase {
    // The mode the client is put in before the call. Where it would point to the other service,
    // the case also shows that the operation ignores it: get_event_startlist runs in mode 0 and
    // must still reach the arrangement service, add_recordlist_data runs in mode 1 and must reach
    // the info service.
    int workMode;
    std::function<int(TSQLServerFunc &, const Ctx &)> call;
    const char *function; // the service function the body must reach
    // The body's keys after "functitle", in order; ID stands for the six session keys.
    const char *keys;
    // Compared one by one after the key list. It need not repeat values that the test checks for
    // all cases, such as datamode 6, and it may name a key that ID stands for, as
    // upload_result_file does with sportid.
    std::map<std::string, std::string> fixed = {}; // keys whose value is fixed
    // Null for calls that read no sheet; then no opener is installed and the call must do without
    // one.
    const WorkbookHeaderMap *map = nullptr;        // the sheet the call reads
};

constexpr char kArrange[] = "Interface_VRS_Arrange_Func";
constexpr char kInfo[] = "Interface_VRS_Info_Func";
constexpr char kPara[] = "Interface_Game_Para_Function";

// The literals hold Chinese text in UTF-8, so a Latin-1 conversion would garble them.
QString q(const char *s) {
    return QString::fromUtf8(s);
}

JsonValue rows(const char *json) {
    return VrsTestBed::rows(json);
}

// How each operation is reached from the public interface, and what its body must be.
const std::map<std::string, OpCase> &opCases() {
    using C = TSQLServerFunc;
    // Built once and returned by reference, so iterators from separate calls of opCases() belong
    // to the same map and can be compared. A name may carry a suffix after #, which tells apart
    // several cases with the same function title: add_schedule_data is there as batch, workbook
    // and sessions.
    static const std::map<std::string, OpCase> cases = {
        {"get_judge_power",
         {1,
          [](C &c, const Ctx &) { return c.GetJudgePower(q("J7")); },
          kArrange,
          "ID datamode gametoken",
          {{"mstaffid", "J7"}, {"functionpass", ""}}}},
        {"get_schedule_status",
         {1,
          [](C &c, const Ctx &) { return c.GetScheduleStatus(5, -1); },
          kArrange,
          "ID scheduleid heatno datamode gametoken",
          {{"scheduleid", "5"}, {"heatno", "-1"}}}},
        {"get_matches_list",
         {1,
          [](C &c, const Ctx &) { return c.GetMatchesList(q("上午")); },
          kArrange,
          "ID match datamode gametoken",
          {{"match", "上午"}}}},
        {"get_schedules_list",
         {1, [](C &c, const Ctx &) { return c.GetSchedulesList({}); }, kArrange,
          "ID match datamode gametoken"}},
        {"get_sport_groupnames",
         {1,
          [](C &c, const Ctx &) { return c.GetSportGroupnames(q("男")); },
          kArrange,
          "ID gender datamode gametoken",
          {{"gender", "男"}}}},
        {"get_sport_eventnames",
         {1,
          [](C &c, const Ctx &) { return c.GetSportEventnames(q("男"), q("甲组")); },
          kArrange,
          "ID gender groupname datamode gametoken",
          {{"groupname", "甲组"}}}},
        {"get_event_entrylist",
         {1,
          [](C &c, const Ctx &) { return c.GetEventEntrylist(5, q("E1"), q("决赛"), {}); },
          kArrange,
          "ID scheduleid eventid round eventclass datamode gametoken",
          {{"eventid", "E1"}, {"round", "决赛"}}}},
        {"get_plan_list_track",
         {1, [](C &c, const Ctx &) { return c.GetPlanListTrack(5, {}, {}, {}); }, kArrange,
          "ID scheduleid eventid round eventclass datamode gametoken"}},
        {"create_startlist_lane",
         {1, [](C &c, const Ctx &) { return c.CreateStartlistLane(5, q("E1"), q("C"), q("R")); },
          kArrange, "ID scheduleid eventid round eventclass datamode gametoken"}},
        {"get_event_startlist",
         {0, [](C &c, const Ctx &) { return c.GetEventStartlist(5, 0, {}, {}, {}); }, kArrange,
          "ID scheduleid heatno eventid round eventclass datamode gametoken"}},
        {"get_event_startlist_arrange",
         {1, [](C &c, const Ctx &) { return c.GetEventStartlistArrange(5, 2, {}, {}, {}); },
          kArrange, "ID scheduleid heatno eventid round eventclass datamode gametoken"}},
        {"get_event_checklist",
         {1, [](C &c, const Ctx &) { return c.GetEventChecklist(5, 2, {}, {}, {}); }, kArrange,
          "ID scheduleid heatno eventid round eventclass datamode gametoken"}},
        {"get_event_resultlist",
         {1, [](C &c, const Ctx &) { return c.GetEventResultlist(5, 2, {}, {}, {}); }, kArrange,
          "ID scheduleid heatno eventid round eventclass datamode gametoken"}},
        {"get_event_startlist_height",
         {1, [](C &c, const Ctx &) { return c.GetEventStartlistHeight(5, 2, -1, {}, {}, {}); },
          kArrange, "ID scheduleid heatno heightno eventid round eventclass datamode gametoken"}},
        {"get_event_startlist_distance",
         {1, [](C &c, const Ctx &) { return c.GetEventStartlistDistance(5, 2, 1, {}, {}, {}); },
          kArrange, "ID scheduleid heatno trialround eventid round eventclass datamode gametoken"}},
        {"get_event_resultlist_lap",
         {1, [](C &c, const Ctx &) { return c.GetEventResultlistLap(5, 2, 3, {}, {}, {}); },
          kArrange, "ID scheduleid heatno lapno eventid round eventclass datamode gametoken"}},
        {"get_allround_resultlist",
         {1, [](C &c, const Ctx &) { return c.GetAllroundResultlist(5, q("E1")); }, kArrange,
          "ID scheduleid eventid datamode gametoken"}},
        {"get_event_ranklist",
         {1, [](C &c, const Ctx &) { return c.GetEventRanklist(5, q("E1")); }, kArrange,
          "ID scheduleid eventid datamode gametoken"}},
        {"create_result_height",
         {1, [](C &c, const Ctx &) { return c.CreateResultHeight(5, 1, 1.85); }, kArrange,
          "ID scheduleid heatno height datamode gametoken"}},
        {"set_wind_heat",
         {1,
          [](C &c, const Ctx &) { return c.SetWindHeat(5, 1, q("-0.4")); },
          kArrange,
          "ID scheduleid heatno wind datamode gametoken",
          {{"wind", "-0.4"}}}},
        {"sum_result_round",
         {1, [](C &c, const Ctx &) { return c.SumResultRound(5); }, kArrange,
          "ID scheduleid datamode gametoken"}},
        {"add_arrange_event",
         {1,
          [](C &c, const Ctx &) {
              // The body does not follow the argument order: the round, 决赛, is the sixth argument
              // but the fifth key after functitle. A new argument therefore needs its place
              // checked in both lists.
              return c.AddArrangeEvent(q("上午"), q("100米"), q("甲组"), q("男"), q("C"), q("决赛"),
                                       q("2026-05-01"), q("09:00"), q("主场"));
          },
          kArrange,
          "ID matchname eventname groupname gender round gamedate starttime eventclass venue "
          "datamode gametoken",
          {{"matchname", "上午"}, {"eventname", "100米"}, {"venue", "主场"}}}},
        {"delete_arrange_event",
         {1, [](C &c, const Ctx &) { return c.DeleteSchedule(5); }, kArrange,
          "ID scheduleid datamode gametoken"}},
        {"delete_vrs_schedule",
         {0, [](C &c, const Ctx &) { return c.DeleteScheduleVrs(5); }, kInfo,
          "ID scheduleid datamode gametoken"}},
        {"add_result_heat",
         {1,
          [](C &c, const Ctx &) {
              // The rows are handed over by pointer, so they are a local that lives until the call
              // has returned. In this body gametoken comes directly after the session keys, before
              // scheduleid.
              const JsonValue heat = rows(R"([{"laneno":"3","result":"10.5"}])");
              return c.SaveResultHeat(5, 1, &heat);
          },
          kArrange,
          "testmode ID gametoken scheduleid heatno datamode resultdata",
          {{"testmode", "8"}}}},
        {"add_result_heat_laps",
         {1,
          [](C &c, const Ctx &) {
              // The third argument, 2, is the lap; its key lapno stands between heatno and
              // datamode, which is how this body differs from the plain heat save.
              const JsonValue laps = rows(R"([{"laneno":"3","result":"30.1","place":"2"}])");
              return c.SaveResultHeatLaps(5, 1, 2, &laps);
          },
          kArrange,
          "testmode ID gametoken scheduleid heatno lapno datamode resultdata",
          {{"testmode", "8"}}}},
        {"add_qualify_Plan_data",
         {1,
          [](C &c, const Ctx &) {
              // The call takes the rows alone, and the list below accordingly has neither a
              // schedule id nor a heat.
              JsonValue plan = rows(R"([{"rowno":"1","eventid":"E1"}])");
              return c.AddQualifyPlanData(&plan);
          },
          kArrange,
          "testmode ID gametoken datamode resultdata",
          {{"testmode", "8"}}}},
        {"add_result_height",
         {1,
          [](C &c, const Ctx &) {
              // Here datamode and gametoken follow the height and stand just before resultdata,
              // whereas the heat saves put gametoken before scheduleid. The order differs between
              // operations, so one list cannot be copied for another.
              const JsonValue trials = rows(R"([{"laneno":"3","trial1":"O"}])");
              return c.SaveResultHeight(5, 1, 2.0, &trials);
          },
          kArrange,
          "testmode ID scheduleid heatno height datamode gametoken resultdata",
          {{"testmode", "8"}}}},
        {"add_result_distance",
         {1,
          [](C &c, const Ctx &) {
              // The attempt columns carry their number in the key, trial1 and wind1, and the round
              // passed as third argument is the matching 1.
              const JsonValue trials = rows(R"([{"laneno":"3","trial1":"7.10","wind1":"0.2"}])");
              return c.SaveResultDistance(5, 1, 1, &trials);
          },
          kArrange,
          "testmode ID scheduleid heatno trialround datamode gametoken resultdata",
          {{"testmode", "8"}}}},
        {"modify_startlist_lane",
         {1,
          [](C &c, const Ctx &) {
              // Heat and lane stand inside each row beside its arrangeid, so the body itself names
              // just the schedule and has no heatno.
              const JsonValue lanes = rows(R"([{"arrangeid":"9","heatno":"1","laneno":"4"}])");
              return c.SaveStartlistLaneChanges(5, &lanes);
          },
          kArrange,
          "testmode ID scheduleid datamode gametoken resultdata",
          {{"testmode", "8"}}}},
        {"add_check_heat",
         {1,
          [](C &c, const Ctx &) {
              // Same key order as the height save, but without a height: scheduleid and heatno,
              // then datamode, gametoken and the rows.
              const JsonValue checks = rows(R"([{"laneno":"3","checkstatus":"1"}])");
              return c.SaveCheckHeat(5, 1, &checks);
          },
          kArrange,
          "testmode ID scheduleid heatno datamode gametoken resultdata",
          {{"testmode", "8"}}}},
        {"add_schedule_data#batch",
         {0,
          [](C &c, const Ctx &) {
              // None of these eight texts has a key of its own in the list below, unlike the nine
              // of add_arrange_event, which are sent as single keys. They must not be added there:
              // the key comparison is exact.
              return c.SaveSchedules(q("甲组"), q("男"), q("100米"), q("决赛"), q("1"),
                                     q("2026-05-01"), q("09:00"), q("主场"));
          },
          kInfo,
          "testmode doctype docsuffix ID datamode sourcemode resultdata gametoken",
          {{"testmode", "9"}, {"doctype", "6"}, {"docsuffix", "xls"}, {"sourcemode", "9"}}}},
        {"publish_event_startlist",
         {1, [](C &c, const Ctx &) { return c.PublishEventStartlist(5, 0, {}, {}, {}); }, kArrange,
          "ID scheduleid heatno eventid round eventclass datamode enablecallback gametoken"}},
        {"publish_event_resultlist",
         {1, [](C &c, const Ctx &) { return c.PublishEventResultlist(5, 2, {}, {}, {}); }, kArrange,
          "ID scheduleid heatno eventid round eventclass datamode enablecallback gametoken"}},
        {"publish_undo_startlist",
         {1, [](C &c, const Ctx &) { return c.PublishUndoStartlist(5, 0, {}, {}, {}); }, kArrange,
          "ID scheduleid heatno eventid round eventclass datamode enablecallback gametoken"}},
        {"publish_undo_resultlist",
         {1, [](C &c, const Ctx &) { return c.PublishUndoResultlist(5, 0, {}, {}, {}); }, kArrange,
          "ID scheduleid heatno eventid round eventclass datamode enablecallback gametoken"}},
        {"publish_event_ranklist",
         {1, [](C &c, const Ctx &) { return c.PublishEventRanklist(5, {}, {}); }, kArrange,
          "ID scheduleid eventid eventclass datamode enablecallback gametoken"}},
        {"publish_undo_ranklist",
         {1, [](C &c, const Ctx &) { return c.PublishUndoRanklist(5, {}, {}); }, kArrange,
          "ID scheduleid eventid eventclass datamode enablecallback gametoken"}},
        {"get_published_report",
         {1,
          [](C &c, const Ctx &) { return c.GetPublishedReport(3, 5, 0, {}, {}, {}); },
          kArrange,
          "functype ID scheduleid heatno eventid round eventclass datamode gametoken",
          {{"functype", "3"}}}},
        {"publish_game_report",
         {1,
          [](C &c, const Ctx &) { return c.PublishGameReport(3, 5, 0, {}, {}, {}); },
          kArrange,
          "functype ID scheduleid heatno eventid round eventclass datamode enablecallback "
          "gametoken",
          {{"functype", "3"}}}},
        {"publish_undo_game_report",
         {1,
          [](C &c, const Ctx &) { return c.PublishUndoGameReport(3, 5, 0, {}, {}, {}); },
          kArrange,
          "functype ID scheduleid heatno eventid round eventclass datamode enablecallback "
          "gametoken",
          {{"functype", "3"}}}},
        {"prepare_result_filename",
         {0,
          [](C &c, const Ctx &x) { return c.PrepareResultFilename(x.file, 4); },
          kInfo,
          "filename ID scheduleid",
          {{"filename", "男子100米成绩公告-决赛-20260501-0900.pdf"}}}},
        {"upload_result_file",
         {0,
          [](C &c, const Ctx &x) { return c.UploadResultFile(x.file, 22, q("S01")); },
          kInfo,
          "filename ID doctype scheduleid gametoken",
          {{"filename", "男子100米成绩公告-决赛-20260501-0900.pdf"}, {"sportid", "S01"}}}},
        // The upload that follows a file-name preparation carries no game token.
        {"upload_result_file#prepared",
         {0, [](C &c, const Ctx &x) { return c.PrepareResultFilename(x.file, 4); }, kInfo,
          "filename ID doctype scheduleid"}},
        {"check_result_filename",
         {0,
          [](C &c, const Ctx &x) {
              // The call needs three variables, but their values are not looked at: this table
              // judges the request that was sent, not what was read from the answer.
              int s = 0, t = 0, st = 0;
              return c.CheckResultFilename(x.file, s, t, st);
          },
          kInfo,
          "workmode datamode ID filename gametoken",
          {{"workmode", "1"}}}},
        {"add_ranklist_data#event",
         {1,
          [](C &c, const Ctx &x) {
              // Only the group is given. The keys gender, eventname, gamedate and resulttime are
              // still required in the body, so empty arguments are sent as empty values and not
              // left out.
              return c.AddRanklistFromFile(x.sheet, q("甲组"), {}, {}, {}, {});
          },
          kArrange,
          "testmode workmode datamode ID groupname gender eventname gamedate resulttime doctype "
          "disableautosum rankdata gametoken",
          {{"testmode", "8"}, {"workmode", "1"}, {"doctype", "16"}, {"disableautosum", "0"}},
          &VrsMaps::FullRank}},
        {"add_ranklist_data#schedule",
         {0,
          [](C &c, const Ctx &x) { return c.AddRanklistDocument(x.sheet, 5); },
          kInfo,
          "testmode workmode datamode ID scheduleid doctype disableautosum disablecallback "
          "rankdata gametoken",
          {{"testmode", "9"},
           {"workmode", "1"},
           {"doctype", "16"},
           {"disableautosum", "0"},
           {"disablecallback", "1"}},
          &VrsMaps::FullRank}},
        {"add_resultlist_data",
         {1,
          [](C &c, const Ctx &x) { return c.AddResultlistData(x.sheet, 5); },
          kArrange,
          "testmode workmode datamode ID scheduleid doctype disableautosum sourcemode resultdata "
          "gametoken",
          {{"testmode", "8"},
           {"workmode", "1"},
           {"doctype", "15"},
           {"disableautosum", "0"},
           {"sourcemode", "0"}},
          &VrsMaps::ResultList}},
        {"add_startlist_data",
         {0,
          [](C &c, const Ctx &x) { return c.AddStartlistData(x.sheet, 5); },
          kInfo,
          "testmode workmode datamode ID scheduleid doctype disableautosum sourcemode resultdata "
          "gametoken",
          {{"testmode", "9"},
           {"workmode", "1"},
           {"doctype", "10"},
           {"disableautosum", "0"},
           {"sourcemode", "0"}},
          &VrsMaps::StartList}},
        {"add_schedule_data#workbook",
         {1,
          [](C &c, const Ctx &x) { return c.AddScheduleDocument(x.sheet); },
          kInfo,
          "testmode workmode datamode ID gametoken doctype disableautosum sourcemode resultdata",
          {{"testmode", "9"},
           {"workmode", "1"},
           {"doctype", "6"},
           {"disableautosum", "0"},
           {"sourcemode", "0"}},
          &VrsMaps::Schedule}},
        {"add_schedule_data#sessions",
         {0,
          [](C &c, const Ctx &x) { return c.AddSessionScheduleDocument(x.sheet); },
          kArrange,
          "testmode workmode datamode ID doctype disableautosum sourcemode resultdata gametoken",
          {{"testmode", "8"},
           {"workmode", "1"},
           {"doctype", "6"},
           {"disableautosum", "0"},
           {"sourcemode", "0"}},
          &VrsMaps::SessionSchedule}},
        {"add_recordlist_data",
         {1,
          [](C &c, const Ctx &x) { return c.AddRecordlistData(x.sheet); },
          kInfo,
          "testmode workmode datamode ID gametoken doctype disableautosum sourcemode resultdata",
          {{"testmode", "9"},
           {"workmode", "1"},
           {"doctype", "8"},
           {"disableautosum", "0"},
           {"sourcemode", "0"}},
          &VrsMaps::RecordList}},
        {"add_athleteinfo_data",
         {1,
          [](C &c, const Ctx &x) { return c.AddAthleteinfoData(x.sheet); },
          kArrange,
          "testmode workmode datamode ID doctype disableautosum disablecallback resultdata "
          "gametoken",
          {{"testmode", "8"},
           {"workmode", "1"},
           {"doctype", "报名表"},
           {"disableautosum", "0"},
           {"disablecallback", "1"}},
          &VrsMaps::EntryList}},
        {"entry_delete_data",
         {1,
          [](C &c, const Ctx &x) { return c.EntryDeleteData(x.sheet); },
          kArrange,
          "testmode workmode datamode ID doctype disableautosum disablecallback resultdata "
          "gametoken",
          {{"testmode", "0"},
           {"workmode", "1"},
           {"doctype", "报名表"},
           {"disableautosum", "0"},
           {"disablecallback", "1"}},
          &VrsMaps::Withdrawal}},
        {"athleteinfo_schoolgrade_data",
         {0,
          [](C &c, const Ctx &x) { return c.AthleteinfoSchoolgradeData(x.sheet); },
          kInfo,
          "testmode workmode datamode ID gametoken doctype disableautosum disablecallback "
          "resultdata",
          {{"testmode", "0"},
           {"workmode", "1"},
           {"doctype", "报名表"},
           {"disableautosum", "0"},
           {"disablecallback", "1"}},
          &VrsMaps::SchoolgradeCorrection}},
        {"athleteinfo_position_data",
         {1,
          [](C &c, const Ctx &x) { return c.AthleteinfoPositionData(x.sheet); },
          kArrange,
          "testmode workmode datamode ID gametoken doctype disableautosum disablecallback "
          "resultdata",
          {{"testmode", "0"},
           {"workmode", "1"},
           {"doctype", "报名表"},
           {"disableautosum", "0"},
           {"disablecallback", "1"}},
          &VrsMaps::PositionCorrection}},
        {"newawardlist",
         {1,
          [](C &c, const Ctx &x) { return c.Newawardlist(x.sheet); },
          kPara,
          "testmode workmode datamode ID resultdata gametoken",
          {{"testmode", "9"}, {"workmode", "1"}},
          &VrsMaps::Points}},
        {"newcontributionlist",
         {0,
          [](C &c, const Ctx &x) { return c.Newcontributionlist(x.sheet); },
          kPara,
          "testmode workmode datamode ID resultdata",
          {{"testmode", "9"}, {"workmode", "1"}},
          &VrsMaps::Points}},
        // The report library's results bulletins.
        {"get_event_schedule",
         {1, [](C &c, const Ctx &) { return c.GetEventSchedule(5, -1); }, kArrange,
          "ID scheduleid heatno datamode gametoken"}},
        {"get_event_ranklist#info",
         {1, [](C &c, const Ctx &) { return c.GetEventRanklistEx(-1, q("E1"), 0); }, kInfo,
          "ID scheduleid eventid datamode gametoken"}},
        {"get_report_logo",
         {0, [](C &c, const Ctx &) { return c.FetchReportLogos({}, {}); }, kArrange,
          "ID datamode gametoken"}},
    };
    return cases;
}

// The keys a body must carry in order: "functitle", then the list with ID as the six session
// keys; "gametoken" only when the session has a token.
QStringList expectedKeys(const char *keys, bool withToken) {
    // Example: "ID scheduleid datamode gametoken" gives functitle, six session keys, scheduleid
    // and datamode, which is 9 keys; with a token gametoken is the tenth.
    QStringList expected{QStringLiteral("functitle")};
    // SkipEmptyParts keeps a double blank, which can arise where two literals are joined, from
    // producing an empty key.
    for (const QString &key : QString::fromLatin1(keys).split(u' ', Qt::SkipEmptyParts)) {
        // The six keys are added in the order the body must have. Without a token gametoken is
        // dropped wherever it stands, and the keys around it close up.
        if (key == u"ID")
            expected << QStringLiteral("userid") << QStringLiteral("mstaffid")
                     << QStringLiteral("functionpass") << QStringLiteral("orgid")
                     << QStringLiteral("gameid") << QStringLiteral("sportid");
        else if (key != u"gametoken" || withToken)
            expected << key;
    }
    return expected;
}

// The parameters come from the client's own table and not from opCases(), so an operation added to
// the client without a case here fails at the lookup.
class OperationsTable : public ::testing::TestWithParam<VrsOperation> {};
} // namespace

// Failures name the operation rather than its bytes.
void PrintTo(const VrsOperation &op, std::ostream *out) {
    *out << op.name;
}

TEST(OperationsTableCoverage, TheClientsTableAndTheseListsNameTheSameOperations) {
    // The set serves two purposes: a repeated name makes insert report false, and the second loop
    // looks the hand-written names up in it.
    std::set<std::string> names;
    for (const VrsOperation &op : vrsOperations()) {
        EXPECT_TRUE(names.insert(op.name).second) << op.name;
        EXPECT_TRUE(opCases().count(op.name)) << "no case for " << op.name;
    }
    // The other direction is needed because the parametrised test runs over the client's table: a
    // case whose operation has gone from there would simply never run.
    for (const auto &[name, k] : opCases())
        EXPECT_TRUE(names.count(name)) << "the client does not send " << name;
}

TEST_P(OperationsTable, BodyKeysInTheListedOrderOnTheListedService) {
    const VrsOperation &op = GetParam();
    const auto found = opCases().find(op.name);
    // Stops the test here, since found would be dereferenced on the next line.
    ASSERT_NE(found, opCases().end());
    const OpCase &k = found->second;

    VrsTestBed bed;
    bed.openSession();
    TSQLServerFunc &client = bed.client();
    // Known values for user, staff id and password, compared at the end. The empty organisation
    // must leave the session's own in place, because orgid is still expected to be 1001.
    client.SetCredentials({}, QStringLiteral("u1"), QStringLiteral("s1"), QStringLiteral("p1"));
    QTemporaryDir dir;
    // The file's name must equal the one fixed for filename in opCases(); the directory must not
    // appear in the body.
    Ctx ctx{dir.filePath(QStringLiteral("男子100米成绩公告-决赛-20260501-0900.pdf")),
            QStringLiteral("/books/sheet.xlsx")};
    {
        // The block closes the file, which writes out QFile's buffer, before any call opens it.
        // The content must not be empty: the file-name preparation refuses an empty document.
        QFile f(ctx.file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 test");
    }
    // The opener serves a grid made from the header map the case names, with the path as key, so
    // no spreadsheet file is needed.
    if (k.map)
        client.SetWorkbookOpener(gridOpener({{ctx.sheet, gridForMap(*k.map, 2)}}));
    // One answer serves all cases, so it joins fields of different replies. jusgepower makes
    // GetJudgePower return 2, and doctype 16 lets the file-name preparation go on to the upload,
    // which the case upload_result_file#prepared looks for.
    const std::string answer =
        R"([{"scheduleid":"5","doctype":"16","sportid":"S01","docstatus":"0","jusgepower":"2"}])";
    bed.answerAll(answer);
    client.SetArrangeMode(k.workMode);

    // Cuts the suffix from the name: upload_result_file#prepared is looked for as
    // upload_result_file, and a name without # is kept whole.
    const QString title = QString::fromLatin1(op.name).section(u'#', 0, 0);
    // Two rounds, because the token changes the key list. Lists without gametoken expect the same
    // keys both times, which shows that those operations send no token even when one is set.
    for (const bool withToken : {true, false}) {
        client.SetGameToken(withToken ? QStringLiteral("TOK") : QString());
        // Otherwise a body of the first round could be taken for one of the second, which expects
        // no gametoken.
        bed.clear();
        const int code = k.call(client, ctx);
        // Not compared with 0, because GetJudgePower returns the power itself, here 2.
        EXPECT_GE(code, 0) << op.name << ": " << client.LastErrorText().toStdString();
        const Seen *seen = nullptr;
        // The pointer seen points into this vector, so it must outlive the checks below and not
        // change meanwhile.
        const std::vector<Seen> sent = bed.sent();
        // There is no break, so the last body with the title counts. Calls that send several
        // requests, such as the preparation with its upload, are told apart by title; other
        // requests are skipped.
        for (const Seen &s : sent) {
            if (s.functitle == title)
                seen = &s;
        }
        ASSERT_NE(seen, nullptr) << op.name;
        const QStringList keys = expectedKeys(k.keys, withToken);
        // Compares order and number too: an extra, missing or moved key fails, not just a wrong
        // name.
        EXPECT_EQ(seen->keys, keys) << op.name;
        EXPECT_EQ(seen->function, k.function) << op.name;
        for (const auto &[key, value] : k.fixed)
            EXPECT_EQ(seen->value(key.c_str()), QString::fromStdString(value))
                << op.name << " " << key;
        // These values are checked where the list names the key; a body that lacks a listed key
        // has already failed the comparison above.
        if (keys.contains(QStringLiteral("datamode"))) {
            EXPECT_EQ(seen->value("datamode"), QStringLiteral("6")) << op.name;
        }
        if (keys.contains(QStringLiteral("enablecallback"))) {
            EXPECT_EQ(seen->value("enablecallback"), QStringLiteral("1")) << op.name;
        }
        if (withToken && keys.contains(QStringLiteral("gametoken"))) {
            EXPECT_EQ(seen->value("gametoken"), QStringLiteral("TOK")) << op.name;
        }
        // Needs no condition: every list in opCases() contains ID, which brings orgid and gameid.
        EXPECT_EQ(seen->value("orgid"), QStringLiteral("1001")) << op.name;
        EXPECT_EQ(seen->value("gameid"), QStringLiteral("17")) << op.name;
        // get_judge_power sends the asked judge's id and an empty functionpass in place of the
        // caller's, and fixes both itself. Any case that fixes mstaffid skips all three
        // comparisons, userid included.
        if (!k.fixed.count("mstaffid")) {
            EXPECT_EQ(seen->value("userid"), QStringLiteral("u1")) << op.name;
            EXPECT_EQ(seen->value("mstaffid"), QStringLiteral("s1")) << op.name;
            EXPECT_EQ(seen->value("functionpass"), QStringLiteral("p1")) << op.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, OperationsTable,
                         ::testing::ValuesIn(vrsOperations().begin(), vrsOperations().end()),
                         [](const auto &info) {
                             // Test names may hold only letters, digits and underscores, so
                             // add_schedule_data#batch becomes add_schedule_data_batch. The
                             // results must stay distinct: a second operation named with an
                             // underscore at that place would clash.
                             std::string name = info.param.name;
                             for (char &ch : name)
                                 if (ch == '#')
                                     ch = '_';
                             return name;
                         });
