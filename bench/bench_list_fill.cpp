// The athlete, staff and entry lists of 1 000 / 10 000 / 100 000 rows, each filled by its page's
// own query (the request through the data module and the engine to the fake server on the
// loopback, the answer read, the rows filled into the page's list and the first one opened),
// beside a bare road: the same answer bytes parsed with the toolkit's JSON reader and the same
// texts, detail lines and row values filled into a plain QListWidget. The ratio is what our
// engine and list code cost over reading and showing the rows at all; the fake server works in
// threads of its own, which the processor time of the page's thread leaves out.
// Run: build/bin/bench_list_fill
#include "BenchRatios.h"

#include "Datamodule.h"
#include "FakeServer.h"
#include "TwoLineList.h"
#include "Uform_athlete.h"
#include "Uform_entry.h"
#include "Uform_staff.h"
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>

namespace {

const char kSignKey[] = "YmVuY2gtc2lnbi1rZXktbm90LWEtZGVwbG95bWVudC1rZXk=";
const char kCipherKey[] = "Bx7Rk2Lm9Qp4Wz1S";

// An answer's rows: `count` objects, row i written by `row`.
std::string rowsJson(int count, QString (*row)(int i)) {
    std::string json = "[";
    for (int i = 0; i < count; ++i)
        json += (i ? ",{" : "{") + row(i).toStdString() + "}";
    return json + "]";
}

// The rows of each list, with the fields its server function sends.
QString athleteRow(int i) {
    return QStringLiteral(R"("name":"运动员%1","status":"已审核","idcard":"44010119%3",)"
                          R"("nationality":"中国","statusint1":"%6","enrolltype":"1",)"
                          R"("athletetype":"11","sport":"田径","gender":"%5","birthyear":"20%4",)"
                          R"("coach":"教练%2","schooltime":"2020-09-01","training":"",)"
                          R"("enrollstate":"已注册","unit":"市体育运动学校%2队","classname":"",)"
                          R"("athleteid":"A%1","requestid":"R%1")")
        .arg(i)
        .arg(i % 40)
        .arg(10000000 + i)
        .arg(10 + i % 10)
        .arg(i % 2 ? "男" : "女")
        .arg(i % 4);
}

QString staffRow(int i) {
    return QStringLiteral(
               R"("staffid":"S%1","name":"教练员%1","Stafftype":"23","stafftype":"23",)"
               R"("status":"已审核","enrollstatus":"已注册","unit":"市体育运动学校%2队",)"
               R"("sport":"田径","birthday":"19%3-03-15","idcard":"44010119%4",)"
               R"("schoolname":"","gender":"%5")")
        .arg(i)
        .arg(i % 40)
        .arg(60 + i % 30)
        .arg(10000000 + i)
        .arg(i % 2 ? "男" : "女");
}

QString entryRow(int i) {
    return QStringLiteral(R"("athleteid":"A%1","name":"运动员%1","athletetype":"1",)"
                          R"("unit":"市体育运动学校%2队","sport":"田径","idcard":"44010119%3",)"
                          R"("birthyear":"20%4","gender":"%5","coach":"教练%2","statusint":"1",)"
                          R"("groupid":"%2","groupname":"甲组","delegationid":"D%2")")
        .arg(i)
        .arg(i % 40)
        .arg(10000000 + i)
        .arg(10 + i % 10)
        .arg(i % 2 ? "男" : "女");
}

// ---- The bare road: the answer through QJsonDocument into a QListWidget.

// The detail line under one role, the row values as one list under another: the least a plain
// list can hold them in.
constexpr int kDetailRole = Qt::UserRole + 1, kValuesRole = Qt::UserRole + 2;

struct BareRow {
    QString text, detail;
    QStringList values; // in the order of the list's data keys
};
using BareReader = BareRow (*)(const QJsonObject &row);

QString s(const QJsonObject &row, const char *key) {
    return row.value(QLatin1String(key)).toString();
}

// The texts and values the athlete page shows on its registration page (page 1).
BareRow bareAthlete(const QJsonObject &row) {
    BareRow r;
    r.text =
        s(row, "name") + QStringLiteral("\t\t") +
        TDM::GetRegistrationStatusText(s(row, "athletetype").toInt(), s(row, "enrolltype").toInt(),
                                       s(row, "statusint1").toInt());
    r.detail = s(row, "unit") + u'\t' + s(row, "sport") + u'\t' + s(row, "gender") +
               QStringLiteral("  ") + s(row, "birthyear");
    for (const char *field :
         {"athleteid", "name", "athletetype", "unit", "sport", "idcard", "birthyear", "gender",
          "coach", "statusint1", "requestid", "enrolltype"})
        r.values << s(row, field);
    return r;
}

BareRow bareStaff(const QJsonObject &row) {
    BareRow r;
    r.text = s(row, "name") + u'\t' + s(row, "enrollstatus");
    r.detail = s(row, "unit") + u'\t' + s(row, "sport") + u'\t' + s(row, "birthday");
    r.values << s(row, "staffid") << QString::number(s(row, "Stafftype").toInt());
    for (const char *field : {"name", "unit", "sport", "idcard"})
        r.values << s(row, field);
    return r;
}

BareRow bareEntry(const QJsonObject &row) {
    BareRow r;
    r.text = s(row, "name") + QStringLiteral("【") + s(row, "groupname") + QStringLiteral("】") +
             u' ' + s(row, "idcard");
    r.detail =
        QStringList{s(row, "unit"), s(row, "sport"), s(row, "birthyear"), s(row, "gender")}.join(
            u'\t');
    for (const char *key : {"athleteid", "name", "athletetype", "unit", "sport", "idcard",
                            "birthyear", "gender", "coach", "statusint", "groupid", "delegationid"})
        r.values << s(row, key);
    return r;
}

void fillBare(QListWidget &list, const QByteArray &answer, BareReader read) {
    const QJsonDocument document = QJsonDocument::fromJson(answer);
    const QJsonArray rows = document.object()
                                .value(QLatin1String("result"))
                                .toArray()
                                .at(0)
                                .toObject()
                                .value(QLatin1String("Data"))
                                .toArray();
    list.setUpdatesEnabled(false);
    list.clear();
    for (const QJsonValue &value : rows) {
        BareRow row = read(value.toObject());
        auto *item = new QListWidgetItem(row.text);
        item->setData(kDetailRole, row.detail);
        item->setData(kValuesRole, row.values);
        list.addItem(item);
    }
    list.setUpdatesEnabled(true);
    if (list.count() > 0)
        list.setCurrentRow(0);
}

// ---- The pages, on one data module whose organisation server is the fake.

struct Pages {
    QTemporaryDir home;
    platform::ScriptedDialogs dialogs; // every message is answered, none is shown
    fake::FakeServer server{fake::Keys{kSignKey, kCipherKey}};
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrmAthlete> athletes;
    std::unique_ptr<TFrmStaff> staff;
    std::unique_ptr<TFrmEntry> entry;
    std::map<std::pair<int, int>, QByteArray> answers; // (list, rows) -> the bytes sent

    Pages() {
        qputenv("HOME", QFile::encodeName(home.path()));
        const QString port = QString::number(server.port());
        DeploymentSettings::setOverrideForTests("SignKey", QString::fromLatin1(kSignKey));
        DeploymentSettings::setOverrideForTests("CipherKey", QString::fromLatin1(kCipherKey));
        for (const char *host : {"PlatformHost0", "PlatformHost1", "FaceApiHost"})
            DeploymentSettings::setOverrideForTests(host, QStringLiteral("127.0.0.1"));
        DeploymentSettings::setOverrideForTests("PlatformPort", port);
        // Whatever else a page asks while it opens or shows its first row: no rows.
        for (const char *function : {"Interface_Athlete_Info_Function", "Interface_Staff_Function",
                                     "Interface_Entry_Function", "Interface_Common_Function_Portal",
                                     "Interface_Org_Para_Function", "Interface_School_Function",
                                     "Interface_Coach_Function", "Interface_Get_GameList",
                                     "Interface_Game_Para_Function", "APP_Open_Sql"})
            server.on(function, fake::Answer::rows("[]", 1));
        dm = std::make_unique<TDM>();
        dm->ServerIP = dm->ParentServerIP = QStringLiteral("127.0.0.1");
        dm->ServerPort = dm->ParentServerPort = port;
        dm->Func->SetServer(dm->ServerIP, dm->ServerPort);
        dm->OrgID = QStringLiteral("O1");
        dm->UserID = QStringLiteral("U1");
        dm->StaffID = QStringLiteral("S1");
        dm->FunctionPass = QStringLiteral("P1");
        dm->UserFlag = dm->AccountUserFlag = 20;
        dm->UserPower = 9;
        dm->OrgType = 2;
        dm->OrgFuncType = 1;
        openPages();
    }

    void openPages() {
        athletes = std::make_unique<TFrmAthlete>(*dm);
        athletes->OpenPage(dm->UserFlag, dm->StaffID, 11, 0, QString(), true, false, false, 1, -1);
        athletes->SetBatchEditAllowed(false);
        athletes->SetSystemKind(1);
        athletes->ApplyPageMode(nullptr);
        staff = std::make_unique<TFrmStaff>(*dm);
        staff->OpenPageQuery(dm->UserFlag, dm->StaffID, 23, 1, QString(), false, false, false, 0);
        staff->ApplyPageMode(nullptr);
        entry = std::make_unique<TFrmEntry>(*dm);
        for (QWidget *page :
             {static_cast<QWidget *>(athletes.get()), static_cast<QWidget *>(staff.get()),
              static_cast<QWidget *>(entry.get())}) {
            page->resize(1280, 800);
            page->show();
        }
    }

    // The list's rows answer its query from now on; the bytes the server sends them in.
    const QByteArray &serve(int list, int rows) {
        QByteArray &bytes = answers[{list, rows}];
        if (!bytes.isEmpty())
            return bytes;
        static const struct {
            const char *function, *functitle;
            QString (*row)(int);
        } kLists[] = {{"Interface_Athlete_Info_Function", "athletelist", athleteRow},
                      {"Interface_Staff_Function", "stafflist", staffRow},
                      {"Interface_Entry_Function", "athletelist", entryRow}};
        const auto &l = kLists[list];
        const fake::Answer answer = fake::Answer::rows(rowsJson(rows, l.row), 1);
        server.on(l.function, l.functitle, answer);
        bytes =
            QByteArray::fromStdString(fake::encodeAnswer(answer, fake::Keys{kSignKey, kCipherKey}));
        return bytes;
    }

    int query(int list) {
        switch (list) {
        case 0:
            athletes->QueryAthleteList();
            return athletes->ListAthletes->count();
        case 1:
            staff->QueryStaffList(QString());
            return staff->ListAthletes->count();
        default:
            entry->LoadAthleteList(7, QStringLiteral("SP"));
            return entry->ListAthletes->count();
        }
    }
};

// Made on first use, gone before the application object.
std::unique_ptr<Pages> made;

Pages &pages() {
    if (!made)
        made = std::make_unique<Pages>();
    return *made;
}

constexpr BareReader kBareReaders[] = {bareAthlete, bareStaff, bareEntry};

// One untimed fill first on both sides, so that both start from a heap a fill of this size used.
void pageFill(benchmark::State &state, int list) {
    const int rows = int(state.range(0));
    Pages &p = pages();
    p.serve(list, rows);
    if (p.query(list) != rows)
        return state.SkipWithError("the page did not list every row");
    for (auto _ : state)
        p.query(list);
    state.counters["rows"] = rows;
}

void bareFill(benchmark::State &state, int list) {
    const int rows = int(state.range(0));
    const QByteArray &answer = pages().serve(list, rows);
    QListWidget widget;
    widget.setUniformItemSizes(true);
    widget.resize(600, 700);
    widget.show();
    fillBare(widget, answer, kBareReaders[list]);
    if (widget.count() != rows)
        return state.SkipWithError("the bare fill did not list every row");
    for (auto _ : state)
        fillBare(widget, answer, kBareReaders[list]);
    state.counters["rows"] = rows;
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string names[] = {"Athlete", "Staff", "Entry"};
    std::vector<bench::Ratio> ratios;
    for (int list = 0; list < 3; ++list) {
        const std::string &name = names[list];
        for (const auto &[side, fill] : {std::pair{"Page", &pageFill}, {"Bare", &bareFill}})
            benchmark::RegisterBenchmark(("BM_" + name + side).c_str(), fill, list)
                ->Arg(1000)
                ->Arg(10000)
                ->Arg(100000)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3); // fills of a few hundred milliseconds: the mean of three
        ratios.push_back({name + " page 100 000 rows / bare parse and fill",
                          "BM_" + name + "Page/100000", "BM_" + name + "Bare/100000", 1.3});
        ratios.push_back({name + " page 100 000 rows / 10 000 rows", "BM_" + name + "Page/100000",
                          "BM_" + name + "Page/10000", 0});
        ratios.push_back({name + " page 1 000 rows / bare parse and fill",
                          "BM_" + name + "Page/1000", "BM_" + name + "Bare/1000", 0});
    }
    const int status = bench::runWithRatios(&argc, argv, ratios);
    made.reset();
    return status;
}
