// Walks the operations table: every entry is sent once through its public operation, and the
// body that arrives must carry the entry's keys in the entry's order, on the entry's service.
#include "FakeWorkbook.h"
#include "VrsTestBed.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vrstest;

namespace {
struct Ctx {
    QString file;  // an existing file on disk
    QString sheet; // a path the in-memory opener serves
};

struct OpCase {
    int workMode;
    std::function<int(TSQLServerFunc &, const Ctx &)> call;
    const WorkbookHeaderMap *map = nullptr; // the sheet the call reads
};

QString q(const char *s) {
    return QString::fromUtf8(s);
}

// How each table entry is reached from the public interface.
const std::map<std::string, OpCase> &opCases() {
    using C = TSQLServerFunc;
    static const std::map<std::string, OpCase> cases = {
        {"get_judge_power", {1, [](C &c, const Ctx &) { return c.GetJudgePower(q("J7")); }}},
        {"get_schedule_status", {1, [](C &c, const Ctx &) { return c.GetScheduleStatus(5, -1); }}},
        {"get_matches_list", {1, [](C &c, const Ctx &) { return c.GetMatchesList(q("上午")); }}},
        {"get_schedules_list", {1, [](C &c, const Ctx &) { return c.GetSchedulesList({}); }}},
        {"get_sport_groupnames", {1, [](C &c, const Ctx &) { return c.GetSportGroupnames(q("男")); }}},
        {"get_sport_eventnames",
         {1, [](C &c, const Ctx &) { return c.GetSportEventnames(q("男"), q("甲组")); }}},
        {"get_event_entrylist",
         {1, [](C &c, const Ctx &) { return c.GetEventEntrylist(5, q("E1"), q("决赛"), {}); }}},
        {"get_plan_list_track",
         {1, [](C &c, const Ctx &) { return c.GetPlanListTrack(5, {}, {}, {}); }}},
        {"create_startlist_lane",
         {1, [](C &c, const Ctx &) { return c.CreateStartlistLane(5, q("E1"), q("C"), q("R")); }}},
        {"get_event_startlist",
         {0, [](C &c, const Ctx &) { return c.GetEventStartlist(5, 0, {}, {}, {}); }}},
        {"get_event_startlist_arrange",
         {1, [](C &c, const Ctx &) { return c.GetEventStartlistArrange(5, 2, {}, {}, {}); }}},
        {"get_event_checklist",
         {1, [](C &c, const Ctx &) { return c.GetEventChecklist(5, 2, {}, {}, {}); }}},
        {"get_event_resultlist",
         {1, [](C &c, const Ctx &) { return c.GetEventResultlist(5, 2, {}, {}, {}); }}},
        {"get_event_startlist_height",
         {1, [](C &c, const Ctx &) { return c.GetEventStartlistHeight(5, 2, -1, {}, {}, {}); }}},
        {"get_event_startlist_distance",
         {1, [](C &c, const Ctx &) { return c.GetEventStartlistDistance(5, 2, 1, {}, {}, {}); }}},
        {"get_event_resultlist_lap",
         {1, [](C &c, const Ctx &) { return c.GetEventResultlistLap(5, 2, 3, {}, {}, {}); }}},
        {"get_allround_resultlist",
         {1, [](C &c, const Ctx &) { return c.GetAllroundResultlist(5, q("E1")); }}},
        {"get_event_ranklist", {1, [](C &c, const Ctx &) { return c.GetEventRanklist(5, q("E1")); }}},
        {"create_result_height",
         {1, [](C &c, const Ctx &) { return c.CreateResultHeight(5, 1, 1.85); }}},
        {"set_wind_heat", {1, [](C &c, const Ctx &) { return c.SetWindHeat(5, 1, q("-0.4")); }}},
        {"sum_result_round", {1, [](C &c, const Ctx &) { return c.SumResultRound(5); }}},
        {"add_arrange_event",
         {1, [](C &c, const Ctx &) {
              return c.AddArrangeEvent(q("上午"), q("100米"), q("甲组"), q("男"), q("C"), q("决赛"),
                                       q("2026-05-01"), q("09:00"), q("主场"));
          }}},
        {"delete_arrange_event", {1, [](C &c, const Ctx &) { return c.DeleteSchedule(5); }}},
        {"delete_vrs_schedule", {0, [](C &c, const Ctx &) { return c.DeleteScheduleVrs(5); }}},
        {"add_result_heat",
         {1, [](C &c, const Ctx &) {
              const JsonValue rows = VrsTestBed::rows(R"([{"laneno":"3","result":"10.5"}])");
              return c.SaveResultHeat(5, 1, &rows);
          }}},
        {"add_result_heat_laps",
         {1, [](C &c, const Ctx &) {
              const JsonValue rows = VrsTestBed::rows(R"([{"laneno":"3","result":"30.1","place":"2"}])");
              return c.SaveResultHeatLaps(5, 1, 2, &rows);
          }}},
        {"add_qualify_Plan_data",
         {1, [](C &c, const Ctx &) {
              JsonValue rows = VrsTestBed::rows(R"([{"rowno":"1","eventid":"E1"}])");
              return c.AddQualifyPlanData(&rows);
          }}},
        {"add_result_height",
         {1, [](C &c, const Ctx &) {
              const JsonValue rows = VrsTestBed::rows(R"([{"laneno":"3","trial1":"O"}])");
              return c.SaveResultHeight(5, 1, 2.0, &rows);
          }}},
        {"add_result_distance",
         {1, [](C &c, const Ctx &) {
              const JsonValue rows = VrsTestBed::rows(R"([{"laneno":"3","trial1":"7.10","wind1":"0.2"}])");
              return c.SaveResultDistance(5, 1, 1, &rows);
          }}},
        {"modify_startlist_lane",
         {1, [](C &c, const Ctx &) {
              const JsonValue rows = VrsTestBed::rows(R"([{"arrangeid":"9","heatno":"1","laneno":"4"}])");
              return c.SaveStartlistLaneChanges(5, &rows);
          }}},
        {"add_check_heat",
         {1, [](C &c, const Ctx &) {
              const JsonValue rows = VrsTestBed::rows(R"([{"laneno":"3","checkstatus":"1"}])");
              return c.SaveCheckHeat(5, 1, &rows);
          }}},
        {"add_schedule_data#batch",
         {0, [](C &c, const Ctx &) {
              return c.SaveSchedules(q("甲组"), q("男"), q("100米"), q("决赛"), q("1"),
                                     q("2026-05-01"), q("09:00"), q("主场"));
          }}},
        {"publish_event_startlist",
         {1, [](C &c, const Ctx &) { return c.PublishEventStartlist(5, 0, {}, {}, {}); }}},
        {"publish_event_resultlist",
         {1, [](C &c, const Ctx &) { return c.PublishEventResultlist(5, 2, {}, {}, {}); }}},
        {"publish_undo_startlist",
         {1, [](C &c, const Ctx &) { return c.PublishUndoStartlist(5, 0, {}, {}, {}); }}},
        {"publish_undo_resultlist",
         {1, [](C &c, const Ctx &) { return c.PublishUndoResultlist(5, 0, {}, {}, {}); }}},
        {"publish_event_ranklist",
         {1, [](C &c, const Ctx &) { return c.PublishEventRanklist(5, {}, {}); }}},
        {"publish_undo_ranklist",
         {1, [](C &c, const Ctx &) { return c.PublishUndoRanklist(5, {}, {}); }}},
        {"get_published_report",
         {1, [](C &c, const Ctx &) { return c.GetPublishedReport(3, 5, 0, {}, {}, {}); }}},
        {"publish_game_report",
         {1, [](C &c, const Ctx &) { return c.PublishGameReport(3, 5, 0, {}, {}, {}); }}},
        {"publish_undo_game_report",
         {1, [](C &c, const Ctx &) { return c.PublishUndoGameReport(3, 5, 0, {}, {}, {}); }}},
        {"prepare_result_filename",
         {0, [](C &c, const Ctx &x) { return c.PrepareResultFilename(x.file, 4); }}},
        {"upload_result_file",
         {0, [](C &c, const Ctx &x) { return c.UploadResultFile(x.file, 22, q("S01")); }}},
        {"upload_result_file#prepared",
         {0, [](C &c, const Ctx &x) { return c.PrepareResultFilename(x.file, 4); }}},
        {"check_result_filename",
         {0, [](C &c, const Ctx &x) {
              int s = 0, t = 0, st = 0;
              return c.CheckResultFilename(x.file, s, t, st);
          }}},
        {"add_ranklist_data#event",
         {1, [](C &c, const Ctx &x) {
              return c.AddRanklistFromFile(x.sheet, q("甲组"), {}, {}, {}, {});
          }, &VrsMaps::FullRank}},
        {"add_ranklist_data#schedule",
         {0, [](C &c, const Ctx &x) { return c.AddRanklistDocument(x.sheet, 5); }, &VrsMaps::FullRank}},
        {"add_resultlist_data",
         {1, [](C &c, const Ctx &x) { return c.AddResultlistData(x.sheet, 5); }, &VrsMaps::ResultList}},
        {"add_startlist_data",
         {0, [](C &c, const Ctx &x) { return c.AddStartlistData(x.sheet, 5); }, &VrsMaps::StartList}},
        {"add_schedule_data#workbook",
         {1, [](C &c, const Ctx &x) { return c.AddScheduleDocument(x.sheet); }, &VrsMaps::Schedule}},
        {"add_schedule_data#sessions",
         {0, [](C &c, const Ctx &x) { return c.AddSessionScheduleDocument(x.sheet); },
          &VrsMaps::SessionSchedule}},
        {"add_recordlist_data",
         {1, [](C &c, const Ctx &x) { return c.AddRecordlistData(x.sheet); }, &VrsMaps::RecordList}},
        {"add_athleteinfo_data",
         {1, [](C &c, const Ctx &x) { return c.AddAthleteinfoData(x.sheet); }, &VrsMaps::EntryList}},
        {"entry_delete_data",
         {1, [](C &c, const Ctx &x) { return c.EntryDeleteData(x.sheet); }, &VrsMaps::Withdrawal}},
        {"athleteinfo_schoolgrade_data",
         {0, [](C &c, const Ctx &x) { return c.AthleteinfoSchoolgradeData(x.sheet); },
          &VrsMaps::SchoolgradeCorrection}},
        {"athleteinfo_position_data",
         {1, [](C &c, const Ctx &x) { return c.AthleteinfoPositionData(x.sheet); },
          &VrsMaps::PositionCorrection}},
        {"newawardlist",
         {1, [](C &c, const Ctx &x) { return c.Newawardlist(x.sheet); }, &VrsMaps::Points}},
        {"get_event_schedule", {1, [](C &c, const Ctx &) { return c.GetEventSchedule(5, -1); }}},
        {"get_event_ranklist#info",
         {1, [](C &c, const Ctx &) { return c.GetEventRanklistEx(-1, q("E1"), 0); }}},
        {"get_report_logo", {0, [](C &c, const Ctx &) { return c.FetchReportLogos({}, {}); }}},
        {"newcontributionlist",
         {0, [](C &c, const Ctx &x) { return c.Newcontributionlist(x.sheet); }, &VrsMaps::Points}},
    };
    return cases;
}

// The keys an entry promises, in order, for a session with or without a game token.
QStringList expectedKeys(const VrsOperation &op, bool withToken) {
    QStringList keys{QStringLiteral("functitle")};
    for (const QString &token : op.tokens()) {
        if (token == u"ID")
            keys << QStringLiteral("userid") << QStringLiteral("mstaffid")
                 << QStringLiteral("functionpass") << QStringLiteral("orgid")
                 << QStringLiteral("gameid") << QStringLiteral("sportid");
        else if (token == u"DM")
            keys << QStringLiteral("datamode");
        else if (token == u"CB")
            keys << QStringLiteral("enablecallback");
        else if (token == u"GT") {
            if (withToken)
                keys << QStringLiteral("gametoken");
        } else
            keys << token.section(u'=', 0, 0).remove(u'?');
    }
    return keys;
}

class OperationsTable : public ::testing::TestWithParam<VrsOperation> {};
} // namespace

TEST(OperationsTableCoverage, EveryEntryHasACaseAndNamesAreUnique) {
    std::set<std::string> names;
    for (const VrsOperation &op : vrsOperations()) {
        EXPECT_TRUE(names.insert(op.name).second) << op.name;
        EXPECT_TRUE(opCases().count(op.name)) << "no case for " << op.name;
    }
    EXPECT_EQ(names.size(), opCases().size());
}

TEST_P(OperationsTable, BodyKeysInTableOrderOnTheTableService) {
    const VrsOperation &op = GetParam();
    const auto found = opCases().find(op.name);
    ASSERT_NE(found, opCases().end());
    const OpCase &k = found->second;

    VrsTestBed bed;
    bed.openSession();
    TSQLServerFunc &client = bed.client();
    client.SetCredentials({}, QStringLiteral("u1"), QStringLiteral("s1"), QStringLiteral("p1"));
    QTemporaryDir dir;
    Ctx ctx{dir.filePath(QStringLiteral("男子100米成绩公告-决赛-20260501-0900.pdf")),
            QStringLiteral("/books/sheet.xlsx")};
    {
        QFile f(ctx.file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 test");
    }
    if (k.map)
        client.SetWorkbookOpener(gridOpener({{ctx.sheet, gridForMap(*k.map, 2)}}));
    const std::string answer =
        R"([{"scheduleid":"5","doctype":"16","sportid":"S01","docstatus":"0","jusgepower":"2"}])";
    bed.answerAll(answer);
    client.SetArrangeMode(k.workMode);

    for (const bool withToken : {true, false}) {
        client.SetGameToken(withToken ? QStringLiteral("TOK") : QString());
        bed.clear();
        const int code = k.call(client, ctx);
        EXPECT_GE(code, 0) << op.name << ": " << client.LastErrorText().toStdString();
        const std::vector<Seen> sent = bed.sent();
        const Seen *seen = nullptr;
        for (const Seen &s : sent) {
            if (s.functitle == op.functitle())
                seen = &s;
        }
        ASSERT_NE(seen, nullptr) << op.name;
        EXPECT_EQ(seen->keys, expectedKeys(op, withToken)) << op.name;
        EXPECT_EQ(seen->function, vrsServiceFunction(op.service, k.workMode).toStdString())
            << op.name;
        for (const QString &token : op.tokens()) {
            if (!token.contains(u'='))
                continue;
            QString value = token.section(u'=', 1);
            if (value == u"@")
                value = k.workMode == 1 ? QStringLiteral("8") : QStringLiteral("9");
            EXPECT_EQ(seen->value(token.section(u'=', 0, 0).toUtf8().constData()), value)
                << op.name << " " << token.toStdString();
        }
        if (op.tokens().contains(QStringLiteral("DM"))) {
            EXPECT_EQ(seen->value("datamode"), QStringLiteral("6"));
        }
        if (withToken && op.tokens().contains(QStringLiteral("GT"))) {
            EXPECT_EQ(seen->value("gametoken"), QStringLiteral("TOK"));
        }
        EXPECT_EQ(seen->value("orgid"), QStringLiteral("1001")) << op.name;
        EXPECT_EQ(seen->value("gameid"), QStringLiteral("17")) << op.name;
    }
}

INSTANTIATE_TEST_SUITE_P(All, OperationsTable,
                         ::testing::ValuesIn(vrsOperations().begin(), vrsOperations().end()),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             for (char &ch : name)
                                 if (ch == '#')
                                     ch = '_';
                             return name;
                         });
