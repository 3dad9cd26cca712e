// The athlete, staff and entry lists filled from an answer of 1 000 / 10 000 / 100 000 rows, as
// their pages fill them (the pages' own row texts and data keys, the two-line list), beside a
// bare QListWidget filled with the same texts and the row's values in one data role. Both sides
// read the same rows the same way, so the ratio is the cost of the list itself.
// Run: build/bin/bench_list_fill
#include "BenchRatios.h"

#include "AthleteListQuery.h"
#include "AthletePageState.h"
#include "Datamodule.h"
#include "EntryModes.h"
#include "StaffListQuery.h"
#include "TwoLineList.h"

#include <QApplication>
#include <QListWidget>

#include <functional>
#include <map>

namespace {

struct RowItem {
    QString text, detail;
    QVariantMap values;
};
using RowReader = std::function<RowItem(const JsonValue *rows, int row)>;

// An answer of `count` rows carrying the fields of all three lists.
const JsonValue &answerRows(int count) {
    static std::map<int, JsonValue> made;
    auto found = made.find(count);
    if (found != made.end())
        return found->second;
    QByteArray json = "[";
    for (int i = 0; i < count; ++i) {
        json += i ? ",{" : "{";
        json += QStringLiteral(
                    R"("athleteid":"A%1","staffid":"S%1","name":"运动员%1","athletetype":"1",)"
                    R"("unit":"市体育运动学校%2队","sport":"田径","idcard":"44010119%3",)"
                    R"("birthyear":"20%4","birthday":"20%4-03-15","gender":"%5","coach":"教练%2",)"
                    R"("statusint1":"%6","status":"已审核","enrollstatus":"已注册",)"
                    R"("requestid":"R%1","enrolltype":"1","stafftype":"21","Stafftype":"21",)"
                    R"("groupid":"%2","groupname":"甲组","delegationid":"D%2","eventid":"E%1",)"
                    R"("eventtitle":"男子100米","statustitle":"已报名","entryflag":"1"})")
                    .arg(i)
                    .arg(i % 40)
                    .arg(10000000 + i)
                    .arg(10 + i % 10)
                    .arg(i % 2 ? "男" : "女")
                    .arg(i % 4)
                    .toUtf8();
    }
    json += "]";
    return made.emplace(count, *JsonValue::parse(json)).first->second;
}

RowItem athleteRow(const JsonValue *rows, int i) {
    static const athleteform::TAthletePageState page = [] {
        athleteform::TAthletePageState p;
        p.PageCode = 1;
        return p;
    }();
    static const athleteform::Login login;
    const auto status = [](int type, int enroll, int status) {
        return TDM::GetRegistrationStatusText(type, enroll, status);
    };
    const athleteform::ListItemText t = athleteform::listItemText(rows->at(i), page, login, status);
    RowItem item{t.text, t.detail, {}};
    for (const athleteform::RowDataKey &key : athleteform::kListRowData)
        item.values.insert(QString::fromLatin1(key.key),
                           TDM::GetJsonArrayText(rows, i, QString::fromLatin1(key.field)));
    return item;
}

RowItem staffRow(const JsonValue *rows, int i) {
    const staffpage::ListItem staff = staffpage::staffListItem(rows, i, 1);
    RowItem item{staff.text, staff.detail, {}};
    for (const auto &[key, value] : staff.data)
        item.values.insert(key, value);
    return item;
}

RowItem entryRow(const JsonValue *rows, int i) {
    const auto text = [&](const char *key) {
        return TDM::GetJsonArrayText(rows, i, QLatin1String(key));
    };
    RowItem item{
        entrypage::athleteRowText(text("name"), text("groupname"), text("idcard")),
        entrypage::athleteRowDetail(text("unit"), text("sport"), text("birthyear"), text("gender")),
        {}};
    for (const QString &key : entrypage::athleteRowKeys())
        item.values.insert(key, TDM::GetJsonArrayText(rows, i, key));
    return item;
}

// The page's way: every row added whole while the fill blocks the list.
void fillTwoLineOnce(TTwoLineList &list, const JsonValue &rows, const RowReader &read) {
    list.clear();
    const TTwoLineListFill fill(&list);
    for (int i = 0; i < rows.size(); ++i) {
        const RowItem item = read(&rows, i);
        list.AddRow(item.text, item.detail, item.values);
    }
}

void fillBareOnce(QListWidget &list, const JsonValue &rows, const RowReader &read) {
    list.clear();
    for (int i = 0; i < rows.size(); ++i) {
        const RowItem item = read(&rows, i);
        auto *row = new QListWidgetItem(item.text);
        row->setData(Qt::UserRole, item.values);
        list.addItem(row);
    }
}

// One untimed fill first, so that both sides start from a heap a fill of this size has used.
template <typename List>
void timeFill(benchmark::State &state, const RowReader &read,
              void (*fillOnce)(List &, const JsonValue &, const RowReader &)) {
    const JsonValue &rows = answerRows(int(state.range(0)));
    List list;
    list.resize(600, 700);
    list.show();
    fillOnce(list, rows, read);
    for (auto _ : state)
        fillOnce(list, rows, read);
    state.counters["rows"] = list.count();
}

void fillTwoLine(benchmark::State &state, const RowReader &read) {
    timeFill<TTwoLineList>(state, read, fillTwoLineOnce);
}

void fillBare(benchmark::State &state, const RowReader &read) {
    timeFill<QListWidget>(state, read, fillBareOnce);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::pair<std::string, RowReader> lists[] = {
        {"Athlete", athleteRow}, {"Staff", staffRow}, {"Entry", entryRow}};
    std::vector<bench::Ratio> ratios;
    for (const auto &[name, read] : lists) {
        for (const auto &[side, fill] : {std::pair{"List", &fillTwoLine}, {"Bare", &fillBare}})
            benchmark::RegisterBenchmark(("BM_" + name + side).c_str(), fill, read)
                ->Arg(1000)
                ->Arg(10000)
                ->Arg(100000)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3); // fills of a few hundred milliseconds: the mean of three
        ratios.push_back({name + " list 100 000 rows / bare fill", "BM_" + name + "List/100000",
                          "BM_" + name + "Bare/100000", 1.3, 1, bench::Ratio::Clock::Cpu});
        ratios.push_back({name + " list 100 000 rows / 10 000 rows", "BM_" + name + "List/100000",
                          "BM_" + name + "List/10000", 0, 1, bench::Ratio::Clock::Cpu});
        ratios.push_back({name + " list 1 000 rows / bare fill", "BM_" + name + "List/1000",
                          "BM_" + name + "Bare/1000", 0, 1, bench::Ratio::Clock::Cpu});
    }
    return bench::runWithRatios(&argc, argv, ratios);
}
