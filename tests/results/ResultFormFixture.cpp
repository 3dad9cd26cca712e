/*
 * Builds a result form that talks to a fake server on the local machine, then drives the form and
 * reads back what it sent. SetUp stores default answers and registers the handlers before it
 * creates the form; each request is then answered at the moment it arrives, so a test can change
 * the answers after SetUp. Arrangement requests are looked up by operation, SQL statements by the
 * text they contain. Tests usually open a page, clear the recorded requests, act on the form and
 * inspect what was received since.
 */
#include "ResultFormFixture.h"

#include "DateBoxes.h"
#include "Found.h"
#include "ReceivedRequests.h"
#include "ResultDateBoxes.h"
#include "ScheduleTreeView.h"
#include "TypedDates.h"
#include "shared/DeploymentSettings.h"
#include "shared/JsonValue.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>

#include <algorithm>

namespace resultstest {

namespace {

bool has(const std::string &text, const char *part) {
    return text.find(part) != std::string::npos;
}

std::string rowJson(std::initializer_list<std::pair<const char *, QString>> fields) {
    JsonValue row = JsonValue::object();
    for (const auto &[k, v] : fields)
        row.add(QString::fromLatin1(k), v);
    return JsonValue::array().append(std::move(row)).toJson().toStdString();
}

// Uses EXPECT because ASSERT needs a function that returns void. If the file cannot be opened, the
// test fails and the text returned is empty.
std::string scheduleRows() {
    QFile file(QStringLiteral(ARENA_TEST_DATA "/results/schedule_rows.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

} // namespace

// An empty path gives the first top node. Each step takes the first child that begins with it and
// never goes back to try a sibling, unlike find() below. Once a step finds nothing, `at` is null
// and the remaining steps leave it null.
QTreeWidgetItem *nodeAt(const QTreeWidget *tree, const QStringList &path) {
    QTreeWidgetItem *at = tree->topLevelItem(0);
    for (const QString &step : path) {
        QTreeWidgetItem *next = nullptr;
        for (int i = 0; at && i < at->childCount() && !next; ++i)
            if (at->child(i)->text(0).startsWith(step))
                next = at->child(i);
        at = next;
    }
    return at;
}

void copyLedTemplates(const QString &start) {
    const QDir shipped(QStringLiteral(ARENA_SOURCE_DIR "/client/devices/templet"));
    // The folder has to exist first, since QFile::copy creates no directories. It does not
    // overwrite either, so a file already there stays as it is.
    QDir(start).mkpath(QStringLiteral("templet"));
    for (const QString &name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name),
                    QDir(start).filePath(QStringLiteral("templet/") + name));
}

void ResultFormFixture::SetUp() {
    coretest::setTestDeployment(server.port());
    dialogs = std::make_unique<platform::ScriptedDialogs>();
    opener = std::make_unique<arena::test::RecordingOpener>();
    dm = std::make_unique<TDM>();
    dm->ServerIP = QStringLiteral("127.0.0.1");
    dm->ServerPort = QString::number(server.port());
    dm->OrgID = QStringLiteral("DEV9");
    dm->UserID = QStringLiteral("u1");
    dm->StaffID = dm->LoginStaffID = QStringLiteral("S1");
    dm->FunctionPass = QStringLiteral("FP1");
    dm->UserFlag = 22;
    dm->UserPower = 9;
    dm->Sport = QStringLiteral("田径");
    copyLedTemplates(base.path());
    dm->BaseFolder = dm->DocumentsFolder = base.path();
    // No report library here: prints say so.
    dm->ReportModuleFolder = base.path();

    answer("get_judge_power", fake::Answer::rows(R"([{"jusgepower":"9"}])"));
    answer("get_schedules_list", fake::Answer::rows(scheduleRows()));
    answer("get_sport_groupnames",
           fake::Answer::rows(R"([{"groupname":"甲组"},{"groupname":"乙组"}])"));
    answer("get_sport_eventnames",
           fake::Answer::rows(R"([{"eventname":"100米"},{"eventname":"跳高"}])"));
    // The handlers capture the fixture and look into its tables on each call, so what a test
    // changes in `world` or `extraSql` counts from the next request on.
    server.on("APP_Open_Sql", [this](const fake::Received &r) { return sqlAnswer(r); });
    server.on("Interface_VRS_Arrange_Func",
              [this](const fake::Received &r) { return arrangeAnswer(r); });
    server.on("Interface_Get_GameList",
              [this](const fake::Received &) { return fake::Answer::rows(world.games); });

    // Created last, because it takes a reference to the data module, which must be filled in by
    // then.
    form = std::make_unique<TFrmResult>(*dm);
    form->SetHost(&host);
}

void ResultFormFixture::TearDown() {
    // The form goes first because it was built on a reference to *dm; the dialogs and the opener
    // outlive both.
    form.reset();
    dm.reset();
    opener.reset();
    dialogs.reset();
    DeploymentSettings::clearOverridesForTests();
}

void ResultFormFixture::answer(const std::string &functitle, fake::Answer a) {
    std::lock_guard lock(m_mutex);
    m_answers[functitle] = std::move(a);
}

void ResultFormFixture::answerWhen(const std::string &functitle, const std::string &member,
                                   const std::string &value, fake::Answer a) {
    // The lock keeps a test's change apart from a lookup in arrangeAnswer. Erasing the entry with
    // the same three texts before appending leaves one answer per combination.
    std::lock_guard lock(m_mutex);
    std::erase_if(m_when, [&](const When &w) {
        return w.functitle == functitle && w.member == member && w.value == value;
    });
    m_when.push_back({functitle, member, value, std::move(a)});
}

// Conditional answers are tried in the order they were added and the first match wins, so when two
// with different members fit one request, the earlier one answers. Then comes the operation's
// plain answer, and with none stored, an empty row list.
fake::Answer ResultFormFixture::arrangeAnswer(const fake::Received &r) {
    std::lock_guard lock(m_mutex);
    for (const When &w : m_when)
        if (w.functitle == r.functitle && r.member(w.member) == w.value)
            return w.answer;
    const auto it = m_answers.find(r.functitle);
    return it == m_answers.end() ? fake::Answer::rows("[]") : it->second;
}

// Statements are recognised by substrings, from the top down, so the order of the tests matters.
// `extraSql` comes first, and an empty optional from it falls through to the tables here.
fake::Answer ResultFormFixture::sqlAnswer(const fake::Received &r) {
    const std::string sql = r.member("sqlstr");
    if (extraSql)
        if (std::optional<fake::Answer> answer = extraSql(sql))
            return *answer;
    const QString port = QString::number(server.port());
    if (has(sql, "from Info_Org"))
        return fake::Answer::rows(rowJson({{"OrgID", QString::fromStdString(r.member("orgid"))},
                                           {"OrgName", QStringLiteral("测试局")},
                                           {"APP_Server_Address", QStringLiteral("127.0.0.1")},
                                           {"APP_Server_Port", port},
                                           {"Info_Web_Address", world.webAddress}}));
    // Differs from the "FP1" that SetUp gives the data module, so a value read from the server can
    // be told from the initial one.
    if (has(sql, "FunctionPass"))
        return fake::Answer::rows(R"([{"FunctionPass":"FP2"}])");
    if (has(sql, "from Info_Games") && !world.gameFound)
        return fake::Answer::rows("[]");
    if (has(sql, "from Info_Games"))
        return fake::Answer::rows(rowJson({{"OrgID", QStringLiteral("G01")},
                                           {"GameID", QStringLiteral("7")},
                                           {"GameName", world.gameName},
                                           {"NeedSchoolScore", QStringLiteral("0")},
                                           {"NeedCountyScore", QStringLiteral("0")}}));
    // Must stand before the general test below, which would also match a statement that names one
    // sport. The Info_Games tests above do not catch either, as "Info_Game_Sports" does not
    // contain "Info_Games".
    if (has(sql, "from Info_Game_Sports") && has(sql, "SportID='"))
        return fake::Answer::rows(rowJson({{"SportID", QStringLiteral("01")},
                                           {"SportName", QStringLiteral("田径")},
                                           {"SportEnroll", world.sportEnroll}}));
    if (has(sql, "from Info_Game_Sports"))
        return fake::Answer::rows(world.sports);
    if (has(sql, "from Info_Staff_Sports"))
        return fake::Answer::rows(rowJson({{"Counts", QString::number(world.staffSportCount)}}));
    // An error rather than an empty list, so that a statement no branch knows is not mistaken for
    // a table without rows.
    return fake::Answer::error(-1, "unknown statement");
}

int ResultFormFixture::tryDateBoxes(
    const char *page, const std::vector<TriedDateBox> &boxes, const std::function<void()> &open,
    const std::function<void()> &save,
    const std::function<std::vector<std::map<QString, QString>>()> &sent,
    const std::function<bool()> &editing) {
    int tried = 0;
    for (QWidget *box : views::dateBoxesOf(form.get(), resultform::resultDateBoxes(), page)) {
        const auto kind = std::find_if(boxes.begin(), boxes.end(), [box](const TriedDateBox &b) {
            return box->objectName() == QLatin1String(b.box);
        });
        // A date box of the page without an entry in `boxes` fails the test instead of being
        // passed over, so a box added to the form's table needs values here too.
        if (kind == boxes.end()) {
            ADD_FAILURE() << "no values to try for " << box->objectName().toStdString();
            continue;
        }
        ++tried;
        const kit::DateRule rule = *views::dateRuleOf(box);
        // The four common texts come first and the right value last: with two texts in `more`, the
        // box is tried 4 + 2 + 1 = 7 times.
        std::vector<const char *> typed = {"2026-02-30", "2026-13-01", "abc", ""};
        typed.insert(typed.end(), kind->more.begin(), kind->more.end());
        typed.push_back(kind->right);
        for (const char *text : typed) {
            SCOPED_TRACE(std::string(kind->box) + " " + text);
            // The ASSERT macros return from a void function, which this one is not. Inside the
            // lambda a fatal failure ends only the current text, and the next one is still tried.
            [&] {
                open();
                arena::test::typeInto(box, QString::fromUtf8(text));
                // Cleared after opening and typing, so that only what `save` causes is counted
                // below. The message count is taken here for the same reason.
                clearRequests();
                const qsizetype told = dialogs->messages().size();
                save();
                // The box's own rule decides which outcome is expected, not the position in the
                // list, so an empty text counts as accepted wherever the rule gives no refusal for
                // it.
                const QString refusal = kit::dateRefusal(rule, QString::fromUtf8(text));
                if (refusal.isEmpty()) {
                    const auto items = sent();
                    ASSERT_EQ(items.size(), 1u) << dialogs->messages().join('|').toStdString();
                    EXPECT_EQ(items[0].at(QLatin1String(kind->key)), QString::fromUtf8(text));
                    return;
                }
                // Checked before last() is read: the count must have grown, or an older message
                // could pass for this refusal.
                ASSERT_GT(dialogs->messages().size(), told);
                EXPECT_EQ(dialogs->messages().last(), refusal);
                EXPECT_TRUE(refusal.startsWith(rule.caption));
                EXPECT_TRUE(server.received().empty()) << "nothing is read or sent";
                EXPECT_EQ(views::shownText(box), QString::fromUtf8(text));
                EXPECT_TRUE(editing()) << "still editing";
            }();
        }
    }
    return tried;
}

void ResultFormFixture::openOnSite() {
    form->OpenLiveResults();
    ASSERT_EQ(form->treeSchedlues->topLevelItemCount(), 1) << "the tree of the only sport";
    // Drops the requests made while opening, so a test sees only those it causes itself. A failed
    // assertion above returns before this.
    clearRequests();
}

namespace {
// Searches depth first and goes back when a branch fails: for the path "A", "B" with children "A1"
// and "A2", where only "A2" has a child "B", it still finds that child. The starting node's own
// text is not compared, and an empty path returns that node.
ScheduleTreeNode *find(ScheduleTreeNode *at, const QStringList &path, int depth) {
    if (depth == path.size())
        return at;
    for (int i = 0; i < at->childCount(); ++i)
        if (at->child(i)->text(0).startsWith(path[depth]))
            if (ScheduleTreeNode *found = find(at->child(i), path, depth + 1))
                return found;
    return nullptr;
}
} // namespace

ScheduleTreeNode *ResultFormFixture::node(const QStringList &path) const {
    ScheduleTreeNode *root = form->treeSchedlues->topLevelItem(0);
    return arena::test::found(root ? find(root, path, 0) : nullptr,
                              QStringLiteral("the schedule node ") + path.join(u'/'));
}

void ResultFormFixture::click(ScheduleTreeNode *item) {
    form->treeSchedlues->setCurrentItem(item);
    // The handler is called directly, as no mouse event is sent; the current item has to be set
    // before it.
    form->treeSchedluesClick();
}

void ResultFormFixture::doubleClick(ScheduleTreeNode *item) {
    form->treeSchedlues->setCurrentItem(item);
    form->treeSchedluesDblClick();
}

std::vector<std::map<QString, QString>>
ResultFormFixture::arranged(const std::string &functitle) const {
    std::vector<std::map<QString, QString>> out;
    for (const fake::Received &r : fake::requestsOf(server, "Interface_VRS_Arrange_Func")) {
        if (!functitle.empty() && r.functitle != functitle)
            continue;
        std::map<QString, QString> body;
        // Names and values are decoded from UTF-8 here, so tests can compare them with Qt texts.
        for (const auto &[k, v] : fake::memberTexts(r.json))
            body[QString::fromStdString(k)] = QString::fromStdString(v);
        out.push_back(std::move(body));
    }
    return out;
}

// Holds the statements received since the last clearRequests(), including those that `extraSql`
// answered.
std::vector<std::string> ResultFormFixture::sqlStatements() const {
    std::vector<std::string> out;
    for (const fake::Received &r : fake::requestsOf(server, "APP_Open_Sql"))
        out.push_back(r.member("sqlstr"));
    return out;
}

} // namespace resultstest
