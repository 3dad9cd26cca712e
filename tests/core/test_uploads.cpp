// The data module's document uploads: each step refreshes the function password, opens its own
// results-service session and sends its one document as the logged-in user.

#include "DmFixture.h"
#include "platform/Dialogs.h"
#include "shared/vrs/Vrs_function.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>

using namespace coretest;

namespace {

// A sheet titled with the first caption of every item of a header map, and one data row.
class MapSheet final : public VrsSheet {
public:
    // Items are separated by semicolons and the alternative captions of one item by bars, so
    // "A|B;C" gives the titles A and C. Empty items are kept as empty titles, which leaves the
    // later columns in place.
    explicit MapSheet(const WorkbookHeaderMap &map) {
        for (const QString &item : QString::fromUtf8(map.captions).split(u';'))
            m_titles << item.split(u'|').first();
    }
    // Rows and columns count from 1. Row 1 gives the titles and row 2 gives "c1", "c2" and so on,
    // so a value names its own column. Everything outside that is empty.
    QString cellText(int row, int column) const override {
        if (column < 1 || column > m_titles.size())
            return {};
        if (row == 1)
            return m_titles[column - 1];
        return row == 2 ? QStringLiteral("c%1").arg(column) : QString();
    }

private:
    QStringList m_titles;
};

using Step = std::function<int(TDM &, const QString &file, int &schedule)>;

// One upload step together with the request it must produce. The schedule is passed by reference
// because some steps may write a new id into it; a lambda that leaves this parameter unnamed
// cannot change it.
struct StepCase {
    const char *name;
    const char *file; // nullptr: the rule-named document on disk
    const char *function;
    const char *functitle;
    Step run;
};

const QString kGame = QStringLiteral("春季运动会");
const QString kSport = QStringLiteral("游泳");
const QString kGameId = QStringLiteral("17");

// Tests below pick rows by index: 5 finds its game by name, 6 by id, and 11 is the rule-named
// document. A new row belongs at the end, or those indexes have to move with it.
const StepCase kSteps[] = {
    {"rank list", "rank.xlsx", "Interface_VRS_Info_Func", "add_ranklist_data",
     [](TDM &dm, const QString &f, int &s) {
         return dm.UploadRanklistDocument(f, kGame, kSport, s);
     }},
    {"result list", "result.xlsx", "Interface_VRS_Info_Func", "add_resultlist_data",
     [](TDM &dm, const QString &f, int &s) {
         return dm.UploadResultlistDocument(f, kGame, kSport, s);
     }},
    {"start list", "start.xlsx", "Interface_VRS_Info_Func", "add_startlist_data",
     [](TDM &dm, const QString &f, int &s) {
         return dm.UploadStartlistDocument(f, kGame, kSport, s);
     }},
    {"schedule, arrangement mode", "schedule.xlsx", "Interface_VRS_Info_Func", "add_schedule_data",
     [](TDM &dm, const QString &f, int &) {
         return dm.UploadScheduleDocument(f, kGame, kSport, 1);
     }},
    {"schedule, information mode", "schedule.xlsx", "Interface_VRS_Info_Func", "add_schedule_data",
     [](TDM &dm, const QString &f, int &) {
         return dm.UploadScheduleDocumentInfoMode(f, kGame, kSport);
     }},
    {"entries", "entries.xlsx", "Interface_VRS_Info_Func", "add_athleteinfo_data",
     [](TDM &dm, const QString &f, int &) {
         return dm.UploadAthleteinfoDocument(f, kGame, kSport);
     }},
    {"school grades", "grades.xlsx", "Interface_VRS_Info_Func", "athleteinfo_schoolgrade_data",
     [](TDM &dm, const QString &f, int &) { return dm.UploadSchoolgradeCorrections(f, kGameId); }},
    {"positions", "positions.xlsx", "Interface_VRS_Info_Func", "athleteinfo_position_data",
     [](TDM &dm, const QString &f, int &) { return dm.UploadPositionCorrections(f, kGameId); }},
    {"withdrawals", "withdrawals.xlsx", "Interface_VRS_Info_Func", "entry_delete_data",
     [](TDM &dm, const QString &f, int &) { return dm.UploadEntryDeletions(f, kGameId); }},
    {"award points", "points.xlsx", "Interface_Game_Para_Function", "newawardlist",
     [](TDM &dm, const QString &f, int &) { return dm.UploadAwardList(f, kGameId); }},
    {"contribution points", "points.xlsx", "Interface_Game_Para_Function", "newcontributionlist",
     [](TDM &dm, const QString &f, int &) { return dm.UploadContributionList(f, kGameId); }},
    {"rule-named document", nullptr, "Interface_VRS_Info_Func", "upload_result_file",
     [](TDM &dm, const QString &f, int &s) {
         return dm.UploadRuleNamedResultDocument(f, kGame, kSport, s);
     }},
};

// Builds the JSON for a result of exactly one row, an array around one object: {{"OrgID", "1001"}}
// becomes [{"OrgID":"1001"}]. Keys are read as Latin-1, so they should stay ASCII, while values
// may hold Chinese text.
std::string rowsJson(std::initializer_list<std::pair<const char *, QString>> fields) {
    JsonValue row = JsonValue::object();
    for (const auto &[key, value] : fields)
        row.add(QString::fromLatin1(key), value);
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    return rows.toJson().toStdString();
}

// The look-ups all arrive as APP_Open_Sql, so the fake servers tell them apart by the columns they
// ask for. The search is case-sensitive and matches part of the text, hence the lower-case names.
bool hasTitle(const fake::Received &r, const char *field) {
    return r.member("titles").find(field) != std::string::npos;
}

// Plays both servers of an upload. The platform server tells the step where the results service
// is, and the org server answers the password, game and sport look-ups and then takes the
// document. Workbooks come from an injected opener, so apart from the rule-named document no file
// has to exist.
class Uploads : public DmFixture {
protected:
    void SetUp() override {
        // The base goes first because the lines below write the login into its data module.
        DmFixture::SetUp();
        dm->OrgID = "1001";
        dm->UserID = "login-user";
        dm->StaffID = "login-staff";
        // Differs from the password the server hands out, so a request shows which of the two it
        // carried.
        dm->FunctionPass = "stale-pass";
        platform.on("APP_Open_Sql", [this](const fake::Received &r) {
            // Any other query to the platform is answered with an error, so an unexpected look-up
            // makes the step fail instead of passing as an empty result.
            if (!hasTitle(r, "app_server_address"))
                return fake::Answer::error(-1, "unexpected query");
            return fake::Answer::rows(rowsJson({{"OrgID", "1001"},
                                                {"OrgName", "测试机构"},
                                                {"OrgType", "0"},
                                                {"APP_Server_Address", "127.0.0.1"},
                                                {"APP_Server_Port", QString::number(org.port())},
                                                {"Info_Web_Address", "http://127.0.0.1/web"}}));
        });
        // The handler reads passAnswer and gameFound at the time of a request, so a test can still
        // change them after SetUp. With gameFound false the game query falls through to the empty
        // result at the end.
        org.on("APP_Open_Sql", [this](const fake::Received &r) {
            if (hasTitle(r, "functionpass"))
                return passAnswer;
            if (hasTitle(r, "gamename") && gameFound)
                return fake::Answer::rows(
                    rowsJson({{"OrgID", "1001"}, {"GameID", kGameId}, {"GameName", kGame}}));
            if (hasTitle(r, "sportenroll"))
                return fake::Answer::rows(rowsJson({{"SportID", "S01"}, {"SportName", kSport}}));
            return fake::Answer::rows("[]");
        });
        // Both functions give the same answer. The schedule id 41 in it is what the rule-named
        // step must hand back to its caller.
        for (const char *function : {"Interface_VRS_Info_Func", "Interface_Game_Para_Function"})
            org.on(function, fake::Answer::rows(R"([{"scheduleid":"41","doctype":"21"}])"));

        document = dir.filePath("女子乙组跳高名次公告-决赛-20260502-1500.pdf");
        QFile f(document);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file closes when SetUp returns, so the bytes are on disk before a test body runs.
        f.write("pdf");
        // Replaces the default opener for workbooks. The path is the bare name from the step table
        // and selects the header map whose titles the sheet shows; at() throws for a name that is
        // not listed, so a new workbook step needs an entry here.
        TSQLServerFunc::SetDefaultWorkbookOpener([](const QString &path) {
            static const std::map<QString, const WorkbookHeaderMap *> maps = {
                {"rank.xlsx", &VrsMaps::FullRank},
                {"result.xlsx", &VrsMaps::ResultList},
                {"start.xlsx", &VrsMaps::StartList},
                {"schedule.xlsx", &VrsMaps::Schedule},
                {"entries.xlsx", &VrsMaps::EntryList},
                {"grades.xlsx", &VrsMaps::SchoolgradeCorrection},
                {"positions.xlsx", &VrsMaps::PositionCorrection},
                {"withdrawals.xlsx", &VrsMaps::Withdrawal},
                {"points.xlsx", &VrsMaps::Points},
            };
            VrsWorkbookOpen opened;
            // Every open gets a sheet of its own, owned by the returned result.
            opened.sheet = std::make_unique<MapSheet>(*maps.at(path));
            return opened;
        });
    }
    void TearDown() override {
        // The opener is set through a static function and outlives the fixture, so it is taken out
        // again before the next test.
        TSQLServerFunc::SetDefaultWorkbookOpener({});
        DmFixture::TearDown();
    }

    int run(const StepCase &step, int &schedule) {
        return step.run(*dm, step.file ? QString::fromLatin1(step.file) : document, schedule);
    }
    // The document requests, without the remote-SQL look-ups.
    std::vector<fake::Received> documentRequests() const {
        // Works on copies, so the result stays valid after the server's list is cleared.
        std::vector<fake::Received> result;
        for (const fake::Received &r : org.received()) {
            if (r.function != "APP_Open_Sql")
                result.push_back(r);
        }
        return result;
    }
    QString lastMessage() const {
        const QStringList shown = dialogs.messages();
        // last() must not be called on an empty list, so no dialog gives an empty text and the
        // comparison simply fails.
        return shown.isEmpty() ? QString() : shown.last();
    }
    // Clears the recorded requests and the counters between steps. The answers set on the servers
    // have to survive this, and the dialog messages are kept too, so tests that loop compare
    // message counts or look at the last one.
    void reset() {
        org.clear();
        platform.clear();
        workStarts = workEnds = 0;
    }

    fake::Answer passAnswer = fake::Answer::rows(R"([{"FunctionPass":"fresh-pass"}])");
    bool gameFound = true;
    QTemporaryDir dir;
    QString document;
    platform::ScriptedDialogs dialogs;
};

TEST_F(Uploads, EveryStepSendsItsDocumentAsTheLoggedInUserWithAFreshPassword) {
    for (const StepCase &step : kSteps) {
        reset();
        int schedule = 5;
        EXPECT_EQ(run(step, schedule), 0)
            << step.name << ": " << dialogs.messages().join('|').toStdString();
        const std::vector<fake::Received> sent = documentRequests();
        ASSERT_FALSE(sent.empty()) << step.name;
        // The document is the last request that is not a look-up, so anything the step sends
        // before it does not disturb the check.
        const fake::Received &last = sent.back();
        EXPECT_EQ(last.function, step.function) << step.name;
        EXPECT_EQ(last.functitle, step.functitle) << step.name;
        EXPECT_EQ(last.member("orgid"), "1001") << step.name;
        EXPECT_EQ(last.member("userid"), "login-user") << step.name;
        EXPECT_EQ(last.member("mstaffid"), "login-staff") << step.name;
        EXPECT_EQ(last.member("functionpass"), "fresh-pass") << step.name;
        EXPECT_EQ(last.member("gameid"), "17") << step.name;
        // One waiting panel around the whole step, none per request.
        EXPECT_EQ(workStarts, 1) << step.name;
        EXPECT_EQ(workEnds, 1) << step.name;
        // The schedule starts at 5. The rule-named step replaces it with the 41 from the answer,
        // and the workbook steps must leave it alone.
        EXPECT_EQ(schedule, step.file ? 5 : 41) << step.name;
    }
    EXPECT_EQ(dm->FunctionPass, "fresh-pass");
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Uploads, ASessionThatDoesNotOpenShowsTheRealReason) {
    // The org server now answers the game query with no rows, so neither the name nor the id can
    // be resolved.
    gameFound = false;
    struct Case {
        const StepCase &step;
        const char *message;
    };
    const Case cases[] = {
        {kSteps[5], "接口初始化失败！\r赛事名称未设置！"}, // by name
        {kSteps[6], "接口初始化失败！\r赛事代码无效！"},   // by id
    };
    for (const Case &k : cases) {
        reset();
        // Messages add up over the loop, so the second case already starts with one. The check is
        // for exactly one more.
        const int shown = int(dialogs.messages().size());
        int schedule = 5;
        EXPECT_EQ(run(k.step, schedule), -999) << k.step.name;
        EXPECT_EQ(dialogs.messages().size(), shown + 1) << k.step.name;
        EXPECT_EQ(lastMessage(), QString::fromUtf8(k.message));
        EXPECT_TRUE(documentRequests().empty()) << k.step.name;
        // The session is refused before the waiting panel opens.
        EXPECT_EQ(workStarts, 0) << k.step.name;
    }
}

TEST_F(Uploads, AFailedUploadShowsTheServiceTextAndKeepsTheScheduleId) {
    // This answer is set for one functitle and takes the place of the general one from SetUp. The
    // step must return the service's own code, -9.
    org.on("Interface_VRS_Info_Func", "upload_result_file", fake::Answer::error(-9, "存储失败"));
    int schedule = 5;
    EXPECT_EQ(run(kSteps[11], schedule), -9);
    EXPECT_EQ(schedule, 5);
    EXPECT_EQ(dialogs.messages(), QStringList{"上传失败！\r存储失败"});
    EXPECT_EQ(workEnds, 1);
}

TEST_F(Uploads, ARefusedPasswordRefreshStopsEveryStepBeforeItsSession) {
    // The password refresh is the first thing a step does, so its refusal ends the step with the
    // service's code.
    passAnswer = fake::Answer::error(-7, "无权访问");
    for (const StepCase &step : kSteps) {
        reset();
        int schedule = 5;
        EXPECT_EQ(run(step, schedule), -7) << step.name;
        EXPECT_EQ(lastMessage(), "上传失败！\r无权访问") << step.name;
        // Not even the address look-up may have gone out.
        EXPECT_TRUE(platform.received().empty()) << step.name;
        EXPECT_TRUE(documentRequests().empty()) << step.name;
        EXPECT_EQ(schedule, 5) << step.name;
    }
    // One message for each step, counted over the whole loop because reset() keeps them.
    EXPECT_EQ(dialogs.messages().size(), qsizetype(std::size(kSteps)));

    // No row is not a refusal: the step goes on with the password it holds.
    reset();
    passAnswer = fake::Answer::rows("[]");
    int schedule = 0;
    EXPECT_EQ(run(kSteps[6], schedule), 0);
    ASSERT_FALSE(documentRequests().empty());
    // The refused refreshes in the loop above must not have overwritten the held password either,
    // or this would not be the value from SetUp.
    EXPECT_EQ(documentRequests().back().member("functionpass"), "stale-pass");
}

} // namespace
