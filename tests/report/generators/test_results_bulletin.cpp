// Results bulletins: the columns of each kind and trial layout, legends, the print title, and a
// whole bulletin against the fake results service, header with logos included.
#include "GameDispatch.h"
#include "GeneratorTestKit.h"
#include "ResultsBulletin.h"

#include "Oracles.h"
#include "PdfText.h"
#include "ReportOutputTypes.h"
#include "XlsxBook.h"

#include "../library/DocsmithTestSupport.h"
#include "FakeServer.h"
#include "ReportServerFunc.h"
#include "platform/Clock.h"
#include "shared/DeploymentSettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextBlock>
#include <QToolButton>

#include <functional>

using namespace ResultsBulletin;

namespace {

// The expected strings pin order as well as content: fields, captions and specs are parallel lists
// separated by semicolons, so a field that moves in one list must move in the others too.
TEST(BulletinColumns, FixedSetsAndRunningEvents) {
    EXPECT_EQ(fixedColumns(3).fields,
              QStringLiteral("heatno;laneno;delegation;athletenames;athletenumbers;checkstatus;"
                             "checktime;remark"));
    EXPECT_EQ(fixedColumns(10).captions, QStringLiteral("名次;单位;姓名;成绩;备注"));
    // Heat number 3 selects the layout of a single heat, which ranks by heatplace. The same call
    // with heat number 0 further down leads with place instead.
    const Columns heat = resultColumns({}, 3, QString(), false);
    EXPECT_EQ(heat.fields, QStringLiteral("heatplace;heatno;laneno;delegation;athletenames;"
                                          "athletenumbers;reactiontime;result;resultdiff;remark"));
    // Ten specs stand against the ten fields above, one for one; the entries with an R belong to
    // reactiontime, result, resultdiff and remark.
    EXPECT_EQ(heat.specs, QStringLiteral("30;30;30;60;60;40;60R;60R;40R;40R"));
    EXPECT_EQ(heat.cellStyle, 19);
    EXPECT_TRUE(resultColumns({}, 0, QString(), false).fields.startsWith(QStringLiteral("place;")));
}

// The trial names arrive as one string split at "|", and the number of trials together with the
// distance flag decides the layout. Three trials with wind get separate wind columns, while four
// or six put the wind under the result in the same cell, joined by "\r".
TEST(BulletinColumns, TrialLayouts) {
    struct Case {
        bool distanceFlag;
        const char *trials;
        // A "\r" inside a field entry stacks two values in one cell, while ";" starts a new
        // column. The captions follow the same pattern, so both strings must hold equally many
        // columns.
        const char *trialFields;   // the fields between the leading and trailing columns
        const char *trialCaptions; // their captions
        int style;
    };
    // A blank name drops its column but keeps the numbering: "A||C" gives result_1 and result_3.
    // Beyond eight trials the surplus wraps under the first columns: with ten, result_9 goes under
    // result_1 and result_10 under result_2, leaving eight columns. The style changes too, from 19
    // for the narrow layouts to 35 for stacked wind and 36 for eight columns.
    const Case cases[] = {
        {false, "", "", "", 19},
        {false, "第一跳|第二跳|第三跳", "result_1;result_2;result_3", "第一跳;第二跳;第三跳", 19},
        {false, "A||C", "result_1;result_3", "A;C", 19},
        {true, "A|B|C", "result_1;wind_1;result_2;wind_2;result_3;wind_3",
         "A;风速1;B;风速2;C;风速3", 19},
        {true, "A|B|C|D|E|F",
         "result_1\rwind_1;result_2\rwind_2;result_3\rwind_3;result_4\rwind_4;result_5\rwind_5;"
         "result_6\rwind_6",
         "A\r风速1;B\r风速2;C\r风速3;D\r风速4;E\r风速5;F\r风速6", 35},
        {false, "1|2|3|4|5|6|7|8",
         "result_1;result_2;result_3;result_4;result_5;result_6;"
         "result_7;result_8",
         "1;2;3;4;5;6;7;8", 36},
        {true, "A|B|C|D", "result_1\rwind_1;result_2\rwind_2;result_3\rwind_3;result_4\rwind_4",
         "A\r风速1;B\r风速2;C\r风速3;D\r风速4", 35},
        {false, "1|2|3|4|5|6|7|8|9|10",
         "result_1\rresult_9;result_2\rresult_10;result_3;result_4;result_5;result_6;result_7;"
         "result_8",
         "1\r9;2\r10;3;4;5;6;7;8", 36},
    };
    const EventKind distance{false, true, false};
    // With heat number 0 and a distance event the leading columns are just these four, without the
    // heat, lane and reaction time columns of a running event.
    const QString lead = QStringLiteral("place;delegation;athletenames;athletenumbers;");
    const QString leadCaptions = QStringLiteral("排名;单位;姓名;参赛号;");
    for (const Case &c : cases) {
        const Columns columns =
            resultColumns(distance, 0, QString::fromUtf8(c.trials), c.distanceFlag);
        const QString trials = QString::fromUtf8(c.trialFields);
        // An empty trial list must not leave an empty column behind, so the joining semicolon is
        // expected only when there are trial fields: with no trials, result follows athletenumbers
        // directly.
        EXPECT_EQ(columns.fields, lead + trials + (trials.isEmpty() ? "" : ";") + "result;remark")
            << c.trials;
        EXPECT_EQ(columns.captions, leadCaptions + QString::fromUtf8(c.trialCaptions) +
                                        (trials.isEmpty() ? "" : ";") + "成绩;备注")
            << c.trials;
        EXPECT_EQ(columns.cellStyle, c.style) << c.trials;
    }
    // The third flag of the event kind adds a point column between result and remark.
    const Columns allRound = resultColumns({false, false, true}, 0, QStringLiteral("A"), false);
    EXPECT_TRUE(allRound.fields.endsWith(QStringLiteral("result_1;result;point;remark")));
    // The blank third name shows that the numbers follow the position in the list, not the count
    // of events shown: the fourth name reads score4 and result4. The captions skip the blank as
    // well, so both lists come to eight columns.
    const Columns combined = allRoundColumns(QStringLiteral("100米|跳远||铅球"));
    EXPECT_EQ(combined.fields,
              QStringLiteral("place;delegation;athletenames;athletenumbers;"
                             "score1\rresult1;score2\rresult2;score4\rresult4;score"));
    EXPECT_EQ(combined.captions, QStringLiteral("排名;单位;姓名;参赛号;100米;跳远;铅球;总分"));
    EXPECT_EQ(combined.cellStyle, 35);
}

TEST(BulletinCodes, KindsAndFormats) {
    // The range runs past both ends of the defined codes and through the gap from 505 to 508, so a
    // code accepted by mistake next to a valid one is caught.
    for (int code = 495; code <= 515; ++code) {
        const bool defined = (code >= 501 && code <= 504) || code == 509 || code == 510;
        const auto kind = GameDispatch::bulletinKind(code);
        EXPECT_EQ(kind.has_value(), defined) << code;
        if (kind) {
            // The kind is the code less 500, so 509 gives kind 9 and 510 gives kind 10.
            EXPECT_EQ(*kind, code - 500);
        }
    }
    struct Case {
        int code, reduced;
        GameDispatch::Format format;
    };
    using F = GameDispatch::Format;
    // The bounds are exclusive: 1000 is still a plain PDF code, while 2000 is a Word code that
    // reduces to 1000, and above 2000 the format is Excel. One offset at most is taken off, so
    // 3502 becomes 1502 and not 502.
    const Case cases[] = {{502, 502, F::Pdf},    {1502, 502, F::Word}, {2502, 502, F::Excel},
                          {2000, 1000, F::Word}, {1000, 1000, F::Pdf}, {3502, 1502, F::Excel}};
    for (const Case &c : cases) {
        const GameDispatch::ExportCode e = GameDispatch::reduceBulletinCode(c.code);
        EXPECT_EQ(e.code, c.reduced) << c.code;
        EXPECT_EQ(e.format, c.format) << c.code;
    }
}

TEST(GameCodes, GeneratorsAndFixedArguments) {
    using G = GameDispatch::Generator;
    // withSport tells whether the caller's sport is passed on, and date is a fixed date argument
    // that the code itself brings along.
    struct Case {
        int code;
        G generator;
        bool withSport;
        const char *date;
    };
    // Several codes share a generator and differ in their arguments alone. For the verification
    // log, 21 takes the sport and no date, while 22 and 23 drop the sport and carry the marks "XX"
    // and "YY", which a later test sees turned into today and yesterday.
    const Case cases[] = {
        {1, G::GameSheet, true, ""},
        {2, G::OrderOfPlay, true, ""},
        {3, G::StaffEntryForm, true, ""},
        {4, G::DelegationStaffForm, false, ""},
        {5, G::EntrySummary, false, ""},
        {10, G::EntrySummary, false, ""},
        {12, G::EventAthleteRoster, true, ""},
        {13, G::TeamEntrySheet, true, ""},
        {14, G::SubEventEntrySheet, true, ""},
        {15, G::CombinedEntryForm, true, ""},
        {21, G::VerificationLog, true, ""},
        {22, G::VerificationLog, false, "XX"},
        {23, G::VerificationLog, false, "YY"},
        {24, G::VerificationSummary, true, ""},
        {26, G::VerificationSummary, false, "YY"},
        {27, G::VerificationAthleteSummary, true, ""},
        {28, G::VerificationAthleteSummary, false, "XX"},
    };
    for (const Case &c : cases) {
        const auto call = GameDispatch::gameCall(c.code);
        // The assertion has to stop the test here, because the lines below dereference the
        // optional.
        ASSERT_TRUE(call) << c.code;
        EXPECT_EQ(call->generator, c.generator) << c.code;
        EXPECT_EQ(call->withSport, c.withSport) << c.code;
        EXPECT_EQ(call->date, QString::fromLatin1(c.date)) << c.code;
    }
    // 2001 is in the list because gameCall does not take off the Excel offset itself. A caller has
    // to run reduceGameCode first, which turns 2001 into 1.
    for (int code : {-1, 0, 11, 16, 17, 18, 19, 20, 30, 2001})
        EXPECT_FALSE(GameDispatch::gameCall(code)) << code;
    struct Offset {
        int code, reduced;
        bool excel;
    };
    // The offset applies strictly above 2000 and is taken off once: 2000 stays as it is, and 4001
    // becomes 2001. Reducing does not check that the result is defined, since 2011 gives 11, which
    // gameCall refuses.
    for (const Offset &o :
         {Offset{2001, 1, true}, Offset{2011, 11, true}, Offset{2000, 2000, false},
          Offset{1500, 1500, false}, Offset{4001, 2001, true}}) {
        EXPECT_EQ(GameDispatch::reduceGameCode(o.code).code, o.reduced) << o.code;
        EXPECT_EQ(GameDispatch::reduceGameCode(o.code).excel, o.excel) << o.code;
    }
}

// The fixture adds nothing to the kit's own; it gives these tests a suite name of their own while
// the window, the fake server and document() come from the base.
class GameCodeDocuments : public gentest::GeneratorTest {};

TEST_F(GameCodeDocuments, UndefinedCodesAndTheVerificationDays) {
    // An undefined code raises no error to the caller: it becomes a paper of two lines, a heading
    // and the reason.
    GameDispatch::dispatchGame(*window, 16, "1001", 7, "S1", 0);
    EXPECT_EQ(document(), (QStringList{"报表参数错误", "传入的报表类别未定义！"}));
    // Code 21 brings no date, so with an empty sport there is nothing to select by and the
    // generator asks for one of the two.
    GameDispatch::dispatchGame(*window, 21, "1001", 7, "", 0);
    EXPECT_EQ(document(), (QStringList{"需要指定项目或者日期查询"}));
    // Code 22 brings its own date and so passes the check that stopped code 21 with the same empty
    // sport. The run ends at the later check of the user's rights, which is the proof that the
    // first one was passed.
    GameDispatch::dispatchGame(*window, 22, "1001", 7, "", 0);
    EXPECT_EQ(document(), (QStringList{"用户没有查询权限"})) << "today needs no sport";
}

TEST_F(GameCodeDocuments, UndefinedBulletinCodesAndTheStaffPapers) {
    // 505 and 508 lie in the gap between the defined kinds. 1502 would be valid once reduced, so
    // it shows that dispatchBulletin expects a code that reduceBulletinCode has already handled.
    for (int code : {505, 508, 1502}) {
        GameDispatch::dispatchBulletin(*window, code, "1001", 7, "S1", 1, 12, 3);
        EXPECT_EQ(document(), (QStringList{"报表参数错误", "传入的报表类别未定义！"})) << code;
    }
    // The papers read the live entries: a unit keeps to its own delegations.
    server->answerFields(
        QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit;SchoolName;"
                       "UnitDeclare"),
        gentest::rows({"StaffType", "Unit"}, {{"20", "一中"}}));
    server->answerSql(
        QStringLiteral("from Info_Game"),
        gentest::rows({"GameName", "SportName", "GameClass"}, {{"全市运动会", "田径", "2"}}));
    struct Case {
        GameDispatch::StaffPaper paper;
        const char *terms;
    };
    // Both papers are built with sport S1, yet the delegation paper queries the fixed sport 'XXXX'
    // and a closed list of staff types. The unit of the user's row, 一中, ends up as a condition in
    // both statements.
    for (const Case &c : {Case{GameDispatch::StaffPaper::Sport,
                               "a.SportID='S1' and a.StaffType<18 and e.DelegationEnroll='一中'"},
                          Case{GameDispatch::StaffPaper::Delegation,
                               "a.SportID='XXXX' and a.StaffType in (11,12,13,14,15,16) and "
                               "e.DelegationEnroll='一中'"}}) {
        GameDispatch::buildStaffPaper(*window, c.paper, "1001", 7, "S1");
        // last() needs a non-empty list, so a run without statements must stop the test here.
        ASSERT_FALSE(server->statements.isEmpty());
        EXPECT_TRUE(server->statements.last().contains(QString::fromUtf8(c.terms)))
            << server->statements.last().toStdString();
    }
}

// Every defined code runs its own generator with the caller's sport and entry source, or the
// fixed ones the code adds: a statement of each run shows which generator ran and with what.
TEST_F(GameCodeDocuments, EachCodeRunsItsGeneratorWithItsArguments) {
    using gentest::rows;
    // The clock stands on New Year's Day, so that yesterday falls in the previous year: code 22
    // has to ask for 2027-01-01 and code 23 for 2026-12-31. Without a pinned clock the fragments
    // below could not name a date.
    const platform::ManualClock clock(QDateTime(QDate(2027, 1, 1), QTime(8, 0)));
    window->myRVE->SetUserIds(QStringLiteral("1001"), QStringLiteral("u1"), QString());
    // The table names differ just after "Info_Game", so neither this fragment nor the next one,
    // "from Info_Games", is contained in the other.
    server->answerSql(QStringLiteral("from Info_Game_Sports"),
                      rows({"GameName", "GameType", "GameClass", "SportName", "SportEnroll"},
                           {{"全市运动会", "11", "2", "田径", "田径"}}));
    server->answerSql(QStringLiteral("from Info_Games"),
                      rows({"GameName", "GameType", "GameClass"}, {{"全市运动会", "11", "2"}}));
    server->answerFields(QStringLiteral("Name;OrgSchoolID;StaffType;OrgUserPower;StaffType;Unit"),
                         rows({"StaffType", "OrgUserPower"}, {{"22", "6"}}));
    struct Case {
        int code;
        const char *statement; // a fragment of one of the run's statements
    };
    // The leading "from " matters for codes 5 and 9: without it, the table name expected for code
    // 9 would also be found inside the VRS_ name of code 5. A code listed twice is run twice, once
    // for each fragment, as with 21, where one fragment shows the selected columns and the other
    // the sport filter and the order.
    const Case cases[] = {
        {1, "upper(a.Gender)='X'"}, // the entry form's group count
        {2, "a.EntryListType,a.NeedBibID,c.EntrySourceType from Info_Game_Sports"},
        {3, "a.SportID='S1' and a.StaffType<18"},
        {4, "a.SportID='XXXX' and a.StaffType in (11,12,13,14,15,16)"},
        {5, "from VRS_Entry_Game_Event_Athletes a left outer join Info_Game_Delegations"},
        {9, "from Entry_Game_Event_Athletes a left outer join Info_Game_Delegations"},
        {10, "from Info_Games_Judge"},
        {12, "from VRS_Entry_Game_Event_Athletes b"},
        {13, "from VRS_Entry_Game_Event_Athletes a"},
        {13, "order by e.ShowOrder,a.DelegationID,f.GroupShowOrder"},
        {14, "order by f.GroupShowOrder,a.GroupID,a.EventID"},
        {15, "from Info_Games a left outer join Info_Org b"}, // the combined form's game row
        {21, "as StaffName,a.Remark"},
        {21, "b.fCSXM='田径' order by left(a.VerifyTime,10) desc"},
        {22, "VerifyType=30 and left(a.VerifyTime,10)='2027-01-01' order by b.fCSXM"},
        {23, "VerifyType=30 and left(a.VerifyTime,10)='2026-12-31' order by b.fCSXM"},
        {24, "c.Name as StaffName,a.AthleteID"},
        {24, "b.fCSXM='田径' group by"},
        {25, "VerifyType=30 and left(a.VerifyTime,10)='2027-01-01' group by b.fCSXM,left"},
        {26, "VerifyType=30 and left(a.VerifyTime,10)='2026-12-31' group by b.fCSXM,left"},
        {27, "b.fCSXM='田径' group by b.fCSXM,b.fDBDW"},
        {28, "VerifyType=30 and left(a.VerifyTime,10)='2027-01-01' group by b.fCSXM,b.fDBDW"},
        {29, "VerifyType=30 and left(a.VerifyTime,10)='2026-12-31' group by b.fCSXM,b.fDBDW"},
    };
    for (const Case &c : cases) {
        // Statements pile up in the server, so without clearing them a fragment left by an earlier
        // code could satisfy the check of this one.
        server->statements.clear();
        // The test judges the statements sent, not the finished paper. A generator that stops with
        // an exception has already sent some, and these are still checked below.
        try {
            GameDispatch::dispatchGame(*window, c.code, "1001", 7, "S1", 8);
        } catch (const std::exception &) { // a generator may stop on the kit's thin rows
        }
        // The line break between the statements keeps a fragment from matching across the end of
        // one and the start of the next.
        EXPECT_TRUE(server->statements.join('\n').contains(QString::fromUtf8(c.statement)))
            << c.code << ": " << c.statement << '\n'
            << server->statements.join('\n').toStdString();
    }
}

TEST(BulletinTexts, LegendsAndPrintTitle) {
    // The legend depends on both arguments. Athletics gets the short text with 1 and a longer one,
    // ending in the record marks, with 0; a sport without a legend of its own, such as 举重, falls
    // back to the short text with 0 too.
    EXPECT_EQ(resultsLegend(1, "田径"), QStringLiteral("DNF-中退 DNS-弃权 DQ-犯规 NM-无成绩"));
    EXPECT_TRUE(resultsLegend(0, "田径").endsWith(QStringLiteral("JPR-省少甲纪录")));
    EXPECT_TRUE(resultsLegend(0, "蹼泳").contains(QStringLiteral("Q-晋级")));
    EXPECT_EQ(resultsLegend(0, "举重"), QStringLiteral("DNF-中退 DNS-弃权 DQ-犯规 NM-无成绩"));
    // The values follow the member order of HeaderTexts: game, sport, title, event, class, round,
    // venue, date, time and heat number. Moving a member would shift texts without a compile
    // error, since all but the last are strings.
    HeaderTexts h{"全市田径运动会", "田径",   "成绩公告",   "男子100米", "甲组",
                  "决赛",           "体育场", "2026-05-10", "09:30",     3};
    // The game name already contains 田径, so the title does not repeat the sport. The date and time
    // lose their separators, 2026-05-10 becoming 20260510 and 09:30 becoming 0930.
    EXPECT_EQ(printTitle(h),
              QStringLiteral("全市田径运动会男子100米成绩公告-甲组决赛第3组-20260510-0930"));
    // The same parts are joined with hyphens here, whereas the print title runs class, round and
    // heat together.
    EXPECT_EQ(roundText(h), QStringLiteral("甲组-决赛-第3组"));
    // This game name lacks the sport, so the title now puts 田径 after it. A time without a colon
    // passes through unchanged as "9", and heat number 0 drops the heat part altogether.
    h.gameName = QStringLiteral("全市运动会");
    h.startTime = QStringLiteral("9");
    h.heatNo = 0;
    EXPECT_EQ(printTitle(h), QStringLiteral("全市运动会田径男子100米成绩公告-甲组决赛-20260510-9"));
    // Kind 5 is not a bulletin, and the answer is an empty title rather than a default one.
    EXPECT_EQ(kindTitle(5), QString());
}

// Joins a real report window to a fake server on the local machine, so that build runs its whole
// path: requests to the server, header, table and page note. The session values are set by hand,
// which lets most tests skip the lookups that would normally supply them.
class BulletinTest : public ::testing::Test {
protected:
    // The server gets the same signing and cipher keys that makeWindow gives to the window; both
    // ends need the same pair to understand each other.
    BulletinTest() : server(fake::Keys{docsmithtest::kSignKey, docsmithtest::kCipherKey}) {}
    void SetUp() override { makeWindow(); }
    // Kept apart from SetUp so that a test can replace the window after changing a setting that is
    // read during construction. It renews link as well, since the old pointer would refer into the
    // destroyed window.
    void makeWindow() {
        window = std::make_unique<TReportForm>();
        window->myRVE->SetPumpMessages(false);
        window->SetKeys(QString::fromLatin1(docsmithtest::kSignKey),
                        QString::fromLatin1(docsmithtest::kCipherKey));
        window->SetOrgServer(QStringLiteral("127.0.0.1"), server.port());
        link = dynamic_cast<TReportQueryLink *>(window->myRVE->FirstClient());
        // A failed assertion leaves this function only. After SetUp the framework then skips the
        // test body, but a test that calls makeWindow itself would carry on.
        ASSERT_NE(link, nullptr);
        TReportServerFunc &s = link->server();
        s.GetEngine()->SetTimeout(10000);
        // build refuses to work without an organisation and a game. Setting both flags here stands
        // in for opening a session, and the test of the failures clears them again one at a time.
        s.OrgSet = s.GameSet = true;
        s.OrgID = QStringLiteral("DEVB");
        s.GameID = QStringLiteral("7");
        s.SportID = QStringLiteral("S1");
        s.OrgName = QStringLiteral("演示市体育局");
        s.GameName = QStringLiteral("全市运动会");
        s.SportName = QStringLiteral("田径");
        s.SportEnroll = QStringLiteral("田径");
    }
    // The table and the header are two separate documents of the frame, so a check on one says
    // nothing about the other.
    QStringList document() const { return gentest::dump(window->myRVE->rve->document()); }
    QStringList header() const { return gentest::dump(window->myRVE->rveHeader->document()); }
    // The schedule, wind and results of heat 3 of 男子100米.
    void answerHeat() {
        // Answers are registered by function and title, and registering the same pair again
        // replaces the earlier answer. Tests therefore call this first and then override single
        // answers. The three flags of "0" select the plain running layout.
        server.on(
            "Interface_VRS_Arrange_Func", "get_event_schedule",
            fake::Answer::rows(R"([{"eventtitle":"男子100米","eventclass":"甲组","round":"决赛",)"
                               R"("venue":"体育场","gamedate":"2026-05-10","starttime":"09:30",)"
                               R"("isheight":"0","isdistance":"0","isallround":"0"}])"));
        server.on("Interface_VRS_Arrange_Func", "get_schedule_status",
                  fake::Answer::rows(R"([{"wind":"+1.2","isdistance":"0"}])"));
        server.on("Interface_VRS_Arrange_Func", "get_event_resultlist",
                  fake::Answer::rows(
                      R"([{"heatplace":"1","heatno":"3","laneno":"4","delegation":"一区",)"
                      R"("athletenames":"张小明","athletenumbers":"101","reactiontime":"0.15",)"
                      R"("result":"11.02","resultdiff":"","remark":""}])"));
    }

    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the window must not outlive the server it talks to.
    fake::FakeServer server;
    std::unique_ptr<TReportForm> window;
    // Borrowed from the window, which owns the client; it is valid until the next makeWindow.
    TReportQueryLink *link = nullptr;
};

TEST_F(BulletinTest, ResultsOfAHeatUnderTheHeader) {
    // The server sends every "/" of a text as the escape token "~$~" (a JPEG's Base64 starts
    // with "/9j/").
    const std::string escapedLogo =
        QString::fromStdString(docsmithtest::jpegBase64({60, 60}, Qt::red))
            .replace(QLatin1Char('/'), QStringLiteral("~$~"))
            .toStdString();
    answerHeat();
    // One picture is sent and the other is an empty string, so that a single run covers both a
    // logo that is cached and one that is absent.
    server.on("Interface_VRS_Arrange_Func", "get_report_logo",
              fake::Answer::rows("[{\"leftlogo\":\"" + escapedLogo + "\",\"rightlogo\":\"\"}]"));
    build(*window->myRVE, &link->server(), 2, 12, 3, QString(), GameReport::Flavour::Docsmith);

    EXPECT_EQ(window->myRVE->PrnTitle(),
              QStringLiteral("全市运动会田径男子100米成绩公告-甲组决赛第3组-20260510-0930"));
    const QStringList head = header();
    ASSERT_GE(head.size(), 3) << head.join('\n').toStdString();
    // U+FFFC is the character Qt's text documents hold in place of an inline image, so its
    // presence shows the logo in the first cell. Nothing follows the last bar, because the third
    // cell has no picture.
    EXPECT_EQ(head[0], QStringLiteral("\uFFFC| \n全市运动会\n \n成绩公告|"))
        << "the left logo, the game and title; the right logo was empty";
    EXPECT_EQ(head[1], QStringLiteral("田径||2026-05-10 09:30"));
    EXPECT_EQ(head[2], QStringLiteral("男子100米|甲组-决赛-第3组|体育场"));
    // A game of the home language: the game in the heading font, the other cells in text font.
    const auto fontOf = [this](const QString &text) {
        const QTextDocument *d = window->myRVE->rveHeader->document();
        // A fragment is a run of text in one character format, so a cell written in a single font
        // is found by its whole text. Comparing with == keeps a longer text that merely contains
        // the wanted one from matching.
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().text() == text)
                    return it.fragment().charFormat().font().family();
        // A marker that is no font name lets a failure tell a missing text from a wrong font.
        return QStringLiteral("<missing>");
    };
    EXPECT_EQ(fontOf(QStringLiteral("全市运动会")), QStringLiteral("黑体"));
    EXPECT_EQ(fontOf(QStringLiteral("体育场")), QStringLiteral("新宋体"));
    const QString doc = document().join('\n');
    EXPECT_TRUE(doc.contains(QStringLiteral("张小明"))) << doc.toStdString();
    EXPECT_TRUE(doc.contains(QStringLiteral("11.02")));
    ASSERT_FALSE(document().isEmpty());
    // Just the beginning is compared, because the wind line goes on with blanks after the value.
    EXPECT_TRUE(document().last().startsWith(QStringLiteral("本组风速：+1.2m/s")))
        << "the heat's wind closes the table";
    EXPECT_EQ(window->myRVE->PageNote(), QStringLiteral("DNF-中退 DNS-弃权 DQ-犯规 NM-无成绩"));
    EXPECT_EQ(window->myRVE->BulletinMode(), 1);
    // The cache files are named from the organisation, game and sport, so these must be the values
    // set in makeWindow.
    const ReportServerAccess::LogoFiles logos = ReportServerAccess::logoCacheFiles(
        QStringLiteral("DEVB"), QStringLiteral("7"), QStringLiteral("S1"));
    EXPECT_TRUE(QFile::exists(logos.left));
    EXPECT_FALSE(QFile::exists(logos.right)) << "no picture, no file";

    // The next report of the window (here an entry form's no-data page) is no bulletin: it
    // neither shows nor prints the bulletin's header and note.
    window->myRVE->NewTextPaper(QStringLiteral("全市运动会报名表"),
                                QStringLiteral("没有报名数据！"));
    EXPECT_EQ(window->myRVE->BulletinMode(), 0);
    EXPECT_TRUE(header().isEmpty()) << header().join('\n').toStdString();
    // isHidden reports whether the widget itself was hidden, so it gives a useful answer even
    // though the test does not show the window; isVisible would be false in either case.
    EXPECT_TRUE(window->myRVE->rveHeader->isHidden());
    EXPECT_TRUE(window->myRVE->PageNote().isEmpty());
    window->myRVE->ShowOutputButtons();
    // The mode is set by hand this time, and the button follows at the next ShowOutputButtons. The
    // new paper below then has to bring the button back without a further call.
    window->myRVE->SetBulletinMode();
    window->myRVE->ShowOutputButtons();
    EXPECT_TRUE(window->myRVE->btnToExcel->isHidden()) << "a bulletin has no Excel save";
    window->myRVE->NewTextPaper(QStringLiteral("全市运动会报名表"),
                                QStringLiteral("没有报名数据！"));
    EXPECT_FALSE(window->myRVE->btnToExcel->isHidden()) << "the next report has it again";
}

// Whatever report follows a bulletin in the window, a query table or a paper built piece by
// piece, starts clean: no header shown or printed, no note, the ordinary margins, language and
// footer, the Excel save back in the tool bar and the query table's own number column.
TEST_F(BulletinTest, TheReportAfterABulletinStartsClean) {
    answerHeat();
    // An answer without a title serves the calls of this function that answerHeat does not name,
    // such as the request for the logos.
    server.on("Interface_VRS_Arrange_Func", fake::Answer::rows("[]"));
    // Feeds the second report, whose rows come from a statement, while the first one gets its rows
    // directly from the array below.
    server.on("APP_Open_Sql", fake::Answer::rows(R"([{"name":"周七","score":"12.75"}])"));
    const QJsonArray rows = gentest::rows({"name", "score"}, {{"李四", "8.25"}});
    TRVE_Frame &f = *window->myRVE;
    // Each entry carries a way to make a report and a text that must appear in it. For the two
    // query tables that text is 序号, which is not among the captions passed in, so finding it
    // proves that the table added its number column itself.
    const struct {
        const char *what;
        std::function<void()> report;
        const char *shown;
    } reports[] = {
        {"a table of rows",
         [&] {
             window->StandardTableFromRows(&rows, "name;score", "姓名;成绩", "80;60", {}, "成绩表",
                                           {}, "表尾", 0, 0, 30);
         },
         "序号"},
        {"a table of a statement",
         [&] {
             window->StandardCommonTable("select name,score from results", "name;score",
                                         "姓名;成绩", "80;60", {}, "成绩表", {}, {}, 0, 0, 30);
         },
         "序号"},
        {"a paper built piece by piece",
         [&] {
             // The calls depend on their order: the paper is opened, the table set up on it, the
             // rows added, and only WriteTableToPaper puts the table into the document.
             window->InitNewPaper(QStringLiteral("首次注册申报汇总表"));
             window->InitNewTableWithTitle("姓名;成绩", "80;60", 3, 1, 0);
             const QStringList cells{QStringLiteral("王五"), QStringLiteral("9.1")};
             window->AddRowToTable(&cells, 0);
             window->WriteTableToPaper(1);
         },
         "王五"},
    };
    for (const auto &r : reports) {
        SCOPED_TRACE(r.what);
        // The bulletin is built anew in each round, because the previous report has already
        // cleared its state. The two assertions below make sure there is something to clean up;
        // otherwise the checks after the report would pass without proving anything.
        build(f, &link->server(), 2, 12, 3, QString(), GameReport::Flavour::Docsmith);
        ASSERT_EQ(f.BulletinMode(), 1);
        ASSERT_TRUE(f.btnToExcel->isHidden()) << "a bulletin has no Excel save";
        r.report();
        EXPECT_EQ(f.BulletinMode(), 0);
        EXPECT_TRUE(f.rveHeader->isHidden());
        EXPECT_TRUE(header().isEmpty()) << header().join('\n').toStdString();
        EXPECT_TRUE(f.PageNote().isEmpty());
        EXPECT_EQ(f.BottomMarginMM(), 12);
        EXPECT_EQ(f.ReportLanguage(), 0);
        EXPECT_FALSE(f.btnToExcel->isHidden());
        const QString doc = document().join('\n');
        EXPECT_TRUE(doc.contains(QString::fromUtf8(r.shown))) << doc.toStdString();
        // The athlete of the bulletin must be gone, which shows that the new report replaced the
        // document instead of being added to it.
        EXPECT_FALSE(doc.contains(QStringLiteral("张小明"))) << doc.toStdString();
    }
    // The footer of the table of rows took the ordinary look, centred, not the bulletin's.
    build(f, &link->server(), 2, 12, 3, QString(), GameReport::Flavour::Docsmith);
    // Entry 0 is the one report with a footer text, 表尾, so the order of the list above matters
    // here.
    reports[0].report();
    const QTextDocument *d = f.rve->document();
    QTextBlock footer;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
        if (b.text().contains(QStringLiteral("表尾")))
            footer = b;
    ASSERT_TRUE(footer.isValid()) << document().join('\n').toStdString();
    // The mask leaves the horizontal bits alone for comparison, since an alignment value can carry
    // vertical flags as well.
    EXPECT_EQ(footer.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

// The combined rank list: the window opens the session of the sport before "|", asks for the
// event after it, and the header names no heat.
TEST_F(BulletinTest, TheCombinedRankListOfTheEventAfterTheSport) {
    // The lookup of the organisation has to hand out this same server's port, so that the session
    // opened from its answer comes back here. The handler copies the string because it is stored
    // in the server, which outlives this local variable.
    const std::string port = std::to_string(server.port());
    server.on("APP_Open_Sql", [port](const fake::Received &r) {
        // One function carries the different lookups, so the handler recognises them by a column
        // they ask for. Lower case makes the comparison independent of how the request spells the
        // column names.
        const QString titles = QString::fromStdString(r.member("titles")).toLower();
        if (titles.contains(QStringLiteral("app_server_address")))
            return fake::Answer::rows(
                R"([{"OrgID":"DEVB","APP_Server_Address":"127.0.0.1","APP_Server_Port":")" + port +
                R"(","OrgName":"演示市体育局","Info_Web_Address":""}])");
        if (titles.contains(QStringLiteral("gamename")))
            return fake::Answer::rows(
                R"([{"OrgID":"DEVB","GameID":"7","GameName":"全市运动会","LanguageType":"0"}])");
        // The sport is answered only when the statement asks for exactly 'S1'. If the whole
        // "S1|E5" were used as the sport, the lookup would fall through to the error below.
        if (titles.contains(QStringLiteral("sportname")) &&
            r.member("sqlstr").find("SportID='S1'") != std::string::npos)
            return fake::Answer::rows(R"([{"OrgID":"DEVB","GameID":"7","SportID":"S1",)"
                                      R"("SportName":"田径","SportEnroll":"田径"}])");
        return fake::Answer::error(-1, "unexpected statement");
    });
    server.on(
        "Interface_VRS_Arrange_Func", "get_event_schedule",
        fake::Answer::rows(R"([{"eventtitle":"男子100米","eventclass":"甲组","round":"决赛",)"
                           R"("venue":"体育场","gamedate":"2026-05-10","starttime":"09:30"}])"));
    // Kind 10 fetches its list from the Info function, whereas the refusal test registers a list
    // of the same title under the Arrange function for kind 9.
    server.on("Interface_VRS_Info_Func", "get_event_ranklist",
              fake::Answer::rows(R"([{"place":"1","delegation":"一区","athletenames":"张小明",)"
                                 R"("result":"10.98","remark":""}])"));
    // The window reads the platform server, where the organisation is looked up, when it is made.
    DeploymentSettings::setOverrideForTests(QStringLiteral("PlatformPort"),
                                            QString::number(server.port()));
    // The window made in SetUp was built before the override and so knows another platform port; a
    // second one is needed to pick up the new value. The override can go right afterwards and does
    // not reach other tests.
    makeWindow();
    DeploymentSettings::clearOverridesForTests();

    // 12 and heat 3 are passed on purpose: for kind 10 both must be ignored, and the checks below
    // expect -1 in their place.
    window->BuildResultsBulletin(QStringLiteral("DEVB"), QStringLiteral("7"),
                                 QStringLiteral("S1|E5"), 10, 0, 12, 3);
    std::string scheduleHeat, rankSchedule, rankEvent;
    // The last matching request wins. If one was not sent at all, its string stays empty and the
    // comparison below fails.
    for (const fake::Received &r : server.received()) {
        if (r.functitle == "get_event_schedule")
            scheduleHeat = r.member("heatno");
        if (r.functitle == "get_event_ranklist" && r.function == "Interface_VRS_Info_Func") {
            rankSchedule = r.member("scheduleid");
            rankEvent = r.member("eventid");
        }
    }
    EXPECT_EQ(scheduleHeat, "-1") << "a rank list is of the whole event";
    EXPECT_EQ(rankSchedule, "-1");
    EXPECT_EQ(rankEvent, "E5");
    const QStringList head = header();
    ASSERT_GE(head.size(), 3) << document().join('\n').toStdString();
    // The heat part is missing although heat 3 was passed in; a single heat would read 甲组-决赛-第3组.
    EXPECT_EQ(head[2], QStringLiteral("男子100米|甲组-决赛|体育场"));
    EXPECT_TRUE(head[0].contains(QStringLiteral("名次公告")));
    // Comparing the whole document also proves that no wind line or other footer follows the
    // single row.
    EXPECT_EQ(document(), (QStringList{"名次|单位|姓名|成绩|备注", "1|一区|张小明|10.98|"}));
}

// The all-round results: the header names the whole all-round event without class, and each
// event's points stand over its result.
TEST_F(BulletinTest, AllRoundResultsUnderTheAllRoundEvent) {
    server.on("Interface_VRS_Arrange_Func", "get_event_schedule",
              fake::Answer::rows(R"([{"eventtitle":"十项全能100米","alleventtitle":"男子十项全能",)"
                                 R"("eventclass":"甲组","round":"决赛","venue":"体育场",)"
                                 R"("gamedate":"2026-05-10","starttime":"09:30"}])"));
    fake::Answer results = fake::Answer::rows(
        R"([{"place":"1","delegation":"一区","athletenames":"张小明","athletenumbers":"101",)"
        R"("score1":"850","result1":"11.02","score2":"760","result2":"6.80","score":"1610"}])");
    // The event names travel in the message of the answer, not in its rows. Split at "|", they
    // become the captions and decide how many pairs of score and result are shown, here two.
    results.msg = "100米|跳远";
    server.on("Interface_VRS_Arrange_Func", "get_allround_resultlist", results);
    build(*window->myRVE, &link->server(), 4, 12, 0, QString(), GameReport::Flavour::Docsmith);
    const QStringList head = header();
    ASSERT_GE(head.size(), 3) << document().join('\n').toStdString();
    // The schedule names a single event and the all-round event it belongs to. The header takes
    // the latter and leaves out 甲组, although the schedule supplies it.
    EXPECT_EQ(head[2], QStringLiteral("男子十项全能|决赛|体育场"));
    // The "\r" of the field list appears as a line break in the document, so 850 points stand over
    // the result 11.02 in one cell.
    EXPECT_EQ(document(), (QStringList{"排名|单位|姓名|参赛号|100米|跳远|总分",
                                       "1|一区|张小明|101|850\n11.02|760\n6.80|1610"}));
}

// The Excel save of a bulletin: the header's lines (event, round and group, venue) above the
// table, the wind of the heat below it, athlete numbers as text, results and points as numbers,
// an all-round cell without its result ("850\r") the number 850.
TEST_F(BulletinTest, TheWorkbookHoldsTheHeaderTheTableAndTheWind) {
    ARENA_REQUIRE_ORACLE("soffice");
    server.on("Interface_VRS_Arrange_Func", "get_event_schedule",
              fake::Answer::rows(R"([{"eventtitle":"男子100米","eventclass":"甲组","round":"预赛",)"
                                 R"("venue":"市体育中心田径场","gamedate":"2026-05-10",)"
                                 R"("starttime":"09:30","isheight":"0","isdistance":"0",)"
                                 R"("isallround":"0"}])"));
    server.on("Interface_VRS_Arrange_Func", "get_schedule_status",
              fake::Answer::rows(R"([{"wind":"+0.8","isdistance":"0"}])"));
    server.on(
        "Interface_VRS_Arrange_Func", "get_event_resultlist",
        fake::Answer::rows(R"([{"heatplace":"1","heatno":"1","laneno":"4","delegation":"一区",)"
                           R"("athletenames":"张小明","athletenumbers":"101",)"
                           R"("reactiontime":"0.15","result":"11.02","resultdiff":"",)"
                           R"("remark":""}])"));
    // Saves the current report, checks the export state and reads the finished file back, so the
    // later checks see the workbook as another program does and not the exporter's own data.
    const auto saved = [this] {
        window->SaveToExcel();
        EXPECT_EQ(window->myRVE->ExportState(), report::output::ExportDone);
        return arena::test::readOfficeBook(window->myRVE->ExportFileName());
    };
    build(*window->myRVE, &link->server(), 2, 12, 1, QString(), GameReport::Flavour::Docsmith);
    const arena::test::BookSheet heat = saved();
    ASSERT_TRUE(heat.error.isEmpty()) << heat.error.toStdString();
    const int event = heat.findRow(QStringLiteral("男子100米|甲组-预赛-第1组|市体育中心田径场"));
    ASSERT_GE(event, 0) << "the header's lines";
    const int headings =
        heat.findRow(QStringLiteral("排名|组次|道次|单位|姓名|参赛号|出发反应|成绩|落后|备注"));
    ASSERT_GT(headings, event);
    // Columns count from 0, so 参赛号 is column 5 and 成绩 is column 7. headings + 1 is the first row
    // of results.
    EXPECT_EQ(heat.at(headings + 1, 5).kind, arena::test::BookCell::Text) << "参赛号 101";
    EXPECT_EQ(heat.at(headings + 1, 7).kind, arena::test::BookCell::Number) << "11.02";
    EXPECT_EQ(heat.at(headings + 1, 7).shown(), QStringLiteral("11.02"));
    // The search runs upwards from the last row, so the wind line need not be the very last one.
    // If it is not found, the index ends at -1 and the comparison with headings fails.
    int wind = heat.rowCount - 1; // the line keeps the blanks after it
    while (wind >= 0 && !heat.rowText(wind).startsWith(QStringLiteral("本组风速：+0.8m/s")))
        --wind;
    EXPECT_GT(wind, headings) << "the wind below the table";

    server.on("Interface_VRS_Arrange_Func", "get_event_schedule",
              fake::Answer::rows(R"([{"eventtitle":"十项全能100米","alleventtitle":"男子十项全能",)"
                                 R"("eventclass":"甲组","round":"决赛","venue":"体育场"}])"));
    // result1 is empty while score1 is 850, which leaves a cell of points and a bare "\r". The
    // second event has both values, so the two cases stand side by side in one row.
    fake::Answer results = fake::Answer::rows(
        R"([{"place":"1","delegation":"一区","athletenames":"张小明","athletenumbers":"101",)"
        R"("score1":"850","result1":"","score2":"760","result2":"6.80","score":"1610"}])");
    results.msg = "100米|跳远";
    server.on("Interface_VRS_Arrange_Func", "get_allround_resultlist", results);
    build(*window->myRVE, &link->server(), 4, 12, 0, QString(), GameReport::Flavour::Docsmith);
    const arena::test::BookSheet allRound = saved();
    // The cell without a result has no line break left, while the full one keeps it as
    // "760\n6.80". Column 4, the first event, can therefore become a number.
    const int points = allRound.findRow(QStringLiteral("1|一区|张小明|101|850|760\n6.80|1610"));
    ASSERT_GE(points, 0);
    EXPECT_EQ(allRound.at(points, 4).kind, arena::test::BookCell::Number);
    EXPECT_EQ(allRound.at(points, 4).number, 850);
}

// A heat's results over more than one page: the PDF prints "注释：" and the legend at the foot of
// every page, the workbook holds them once, below the table and its wind line.
TEST_F(BulletinTest, TheWorkbookHoldsTheLegendOnceBelowTheTable) {
    ARENA_REQUIRE_ORACLE("pdftotext");
    ARENA_REQUIRE_ORACLE("soffice");
    answerHeat();
    QStringList results;
    // Sixty rows are enough to fill more than one page, and numbering makes them distinct: row 1
    // has number 101 and result 11.11, row 60 has number 160 and result 11.70. The first arg call
    // fills both places marked %1.
    for (int i = 1; i <= 60; ++i)
        results << QStringLiteral(R"({"heatplace":"%1","heatno":"3","laneno":"4",)"
                                  R"("delegation":"一区","athletenames":"选手%1",)"
                                  R"("athletenumbers":"%2","result":"11.%3"})")
                       .arg(i)
                       .arg(100 + i)
                       .arg(10 + i);
    server.on("Interface_VRS_Arrange_Func", "get_event_resultlist",
              fake::Answer::rows(('[' + results.join(u',') + ']').toStdString()));
    build(*window->myRVE, &link->server(), 2, 12, 3, QString(), GameReport::Flavour::Docsmith);
    const QString legend = QStringLiteral("DNF-中退 DNS-弃权 DQ-犯规 NM-无成绩");

    window->ExportPdf();
    ASSERT_EQ(window->GetExportState(), 9);
    // pdftotext ends a page with a form feed, so splitting leaves an empty piece after the last
    // one; it is removed so that the loop checks real pages.
    QStringList pages = arena::test::pdfText(window->GetExportFileName()).split(u'\f');
    pages.removeAll(QString());
    // With a single page the loop could not show that the legend is repeated.
    ASSERT_GE(pages.size(), 2);
    for (const QString &page : pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("注释："))) << page.toStdString();
        EXPECT_TRUE(page.contains(legend)) << page.toStdString();
    }

    window->SaveToExcel();
    ASSERT_EQ(window->GetExportState(), 9);
    const arena::test::BookSheet sheet = arena::test::readOfficeBook(window->GetExportFileName());
    ASSERT_TRUE(sheet.error.isEmpty()) << sheet.error.toStdString();
    // The legend rows are collected rather than merely found, so that a legend repeated for each
    // printed page would show up as a count above one.
    QList<int> legendRows;
    int lastResult = -1, wind = -1;
    for (int r = 0; r < sheet.rowCount; ++r) {
        const QString row = sheet.rowText(r);
        if (row.contains(QStringLiteral("DNF-")))
            legendRows << r;
        if (row.contains(QStringLiteral("选手60")))
            lastResult = r;
        if (row.startsWith(QStringLiteral("本组风速：")))
            wind = r;
    }
    ASSERT_EQ(legendRows.size(), 1);
    EXPECT_EQ(sheet.rowText(legendRows.first()), QStringLiteral("注释：") + legend);
    EXPECT_GT(lastResult, 0);
    EXPECT_GT(wind, lastResult);
    // Together with the two checks above, this fixes the order from top to bottom: last result,
    // wind, legend, with the legend in the final row of the sheet.
    EXPECT_EQ(legendRows.first(), sheet.rowCount - 1) << "below everything the sheet holds";
}

// Only an athletics heat has a wind footer; a swimming event has its own legend.
TEST_F(BulletinTest, ASwimmingEventHasNoWindFooter) {
    // The sport is changed on the session that makeWindow prepared, so this must come before build
    // reads it.
    link->server().SportEnroll = QStringLiteral("游泳");
    server.on("Interface_VRS_Arrange_Func", "get_event_schedule",
              fake::Answer::rows(R"([{"eventtitle":"男子100米自由泳","round":"决赛"}])"));
    // The answer offers both a wind and a distance flag as bait: for swimming neither may have an
    // effect.
    server.on("Interface_VRS_Arrange_Func", "get_schedule_status",
              fake::Answer::rows(R"([{"wind":"+1.2","isdistance":"1"}])"));
    server.on("Interface_VRS_Arrange_Func", "get_event_resultlist",
              fake::Answer::rows(R"([{"place":"1","athletenames":"张小明","result":"52.10"}])"));
    build(*window->myRVE, &link->server(), 2, 12, 0, QString(), GameReport::Flavour::Docsmith);
    const QStringList doc = document();
    // Heading and one result make two lines; a wind footer would be a third.
    ASSERT_EQ(doc.size(), 2) << doc.join('\n').toStdString();
    EXPECT_EQ(doc[0], QStringLiteral("排名|组次|道次|单位|姓名|参赛号|出发反应|成绩|落后|备注"))
        << "no distance layout either";
    EXPECT_TRUE(window->myRVE->PageNote().contains(QStringLiteral("Q-晋级")));
}

// A bulletin whose schedule or list the server refuses prints the server's reason on a paper
// that is no bulletin: no header above it, the Excel save back, the plain page set-up.
TEST_F(BulletinTest, ARefusedBulletinLeavesBulletinModeWithItsFailurePaper) {
    // Each entry pairs the call that is refused with a kind that makes it. The schedule comes
    // before the lists, so it is tried with kind 2, whose list is answered normally.
    const struct {
        const char *refused;
        int kind;
    } cases[] = {{"get_event_schedule", 2},
                 {"get_event_startlist", 1},
                 {"get_event_resultlist", 2},
                 {"get_event_ranklist", 9}};
    TRVE_Frame &f = *window->myRVE;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refused);
        // Registers the good answers again, because the refusal of the previous round is still in
        // place and would spoil the bulletin that has to succeed first.
        answerHeat();
        server.on("Interface_VRS_Arrange_Func", "get_event_ranklist", fake::Answer::rows("[]"));
        build(f, &link->server(), 2, 12, 3, QString(), GameReport::Flavour::Docsmith);
        // A successful bulletin comes first, so that the refused one really has a header, a note
        // and a hidden button to take back.
        ASSERT_EQ(f.BulletinMode(), 1);
        ASSERT_TRUE(f.btnToExcel->isHidden());
        server.on("Interface_VRS_Arrange_Func", c.refused, fake::Answer::error(-4, "赛程不存在"));
        build(f, &link->server(), c.kind, 12, 3, QString(), GameReport::Flavour::Docsmith);
        // The failure paper is a heading and the server's own message. The rows of the earlier
        // bulletin must be gone from it.
        ASSERT_EQ(document().size(), 2);
        EXPECT_EQ(document().last(), QStringLiteral("赛程不存在"));
        EXPECT_EQ(f.BulletinMode(), 0);
        EXPECT_TRUE(f.rveHeader->isHidden());
        EXPECT_TRUE(header().isEmpty()) << header().join('\n').toStdString();
        EXPECT_FALSE(f.btnToExcel->isHidden());
        EXPECT_TRUE(f.PageNote().isEmpty());
        EXPECT_EQ(f.BottomMarginMM(), 12);
        EXPECT_EQ(f.Orientation(), 0);
    }
}

TEST_F(BulletinTest, FailuresBecomePapers) {
    // No answers are registered yet, so the text comes from the check of the kind itself. This
    // paper carries a fixed heading, while the later ones are headed with the organisation's name.
    build(*window->myRVE, &link->server(), 5, 12, 1, QString(), GameReport::Flavour::Docsmith);
    EXPECT_EQ(document(), (QStringList{"澜岳汇垣报表服务", "无效的报表类别！"}));
    server.on("Interface_VRS_Arrange_Func", "get_event_schedule",
              fake::Answer::error(-4, "赛程不存在"));
    build(*window->myRVE, &link->server(), 1, 12, 1, QString(), GameReport::Flavour::Docsmith);
    EXPECT_EQ(document(), (QStringList{"演示市体育局", "赛程不存在"}));
    // The schedule is still set to be refused, yet the paper now asks for a game: that check comes
    // before the request to the server.
    link->server().GameSet = false;
    build(*window->myRVE, &link->server(), 1, 12, 1, QString(), GameReport::Flavour::Docsmith);
    EXPECT_EQ(document(), (QStringList{"演示市体育局", "请先指定报表赛事！"}));
    // Both flags are off now, and the missing organisation takes precedence over the missing game:
    // build returns without a paper. The text written beforehand makes this visible, as it would
    // be replaced by any new report.
    link->server().OrgSet = false;
    window->myRVE->NewTextPaper(QStringLiteral("之前"), QStringLiteral("的报表"));
    build(*window->myRVE, &link->server(), 1, 12, 1, QString(), GameReport::Flavour::Docsmith);
    EXPECT_EQ(document(), (QStringList{"之前", "的报表"})) << "no organisation: nothing written";
}

} // namespace
