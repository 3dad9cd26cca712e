// The on-site schedule tree of 1 000 / 10 000 / 100 000 schedule rows (about ten nodes a row),
// built by the result page's own fill (its model in its view) and refreshed over a full tree,
// beside a bare QTreeWidget filled with the same texts. The memory the tree takes is measured once
// per side in a child process. Run: build/bin/bench_schedule_tree
#include "BenchRatios.h"

#include "ScheduleTree.h"
#include "ScheduleTreeView.h"
#include "Uform_result.h"

#include <QApplication>
#include <QFile>
#include <QThreadPool>
#include <QTreeWidget>

#include <functional>
#include <malloc.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// `count` schedule rows of matches of 200 rows; each row has its plan, list, start list,
// roll-call and result heats, and every fifth a rank node.
const JsonValue &scheduleRows(int count) {
    static std::map<int, JsonValue> made;
    if (auto found = made.find(count); found != made.end())
        return found->second;
    QByteArray json = "[";
    for (int i = 0; i < count; ++i) {
        json += i ? ",{" : "{";
        json +=
            QStringLiteral(
                R"("matchid":"%1","matchname":"第%1单元","gamedate":"2026-05-20",)"
                R"("session":"上午","scheduleid":"%2","eventid":"E%3","groupid":"G%4",)"
                R"("gender":"m","eventname":"100米","groupname":"甲组","round":"预赛",)"
                R"("roundno":"%5","starttime":"09:00","venue":"主场","eventtitle":"男子甲组100米",)"
                R"("eventclass":"","sportid":"01","sportenroll":"田径","needplan":"%6",)"
                R"("needcheck":"%7","isallround":"0","arrangestatus":"1","heatcounts":"3",)"
                R"("resultstatus":"0","confirmstatus":"0","arrangepublished":"1",)"
                R"("startlistpublished":"1","resultpublished":"0","rankpublished":"0",)"
                R"("needlap":"0","isheight":"0","isdistance":"0","eventdistance":"100"})")
                .arg(1 + i / 200)
                .arg(100000 + i)
                .arg(i % 97)
                .arg(i % 13)
                .arg(i % 10)
                .arg(i % 2)
                .arg(i % 3 ? 1 : 0)
                .toUtf8();
    }
    json += "]";
    return made.emplace(count, *JsonValue::parse(json)).first->second;
}

void fillPage(ScheduleTreeView *tree, int count) {
    TFrmResult::FillScheduleTree(tree, &scheduleRows(count), QStringLiteral("运动会"),
                                 QStringLiteral("田径"), 9);
}

// The same texts as plain items, made below a root that joins the view at the end.
class BareSink : public results::ScheduleTreeSink {
public:
    explicit BareSink(QTreeWidgetItem *root) { m_parents[0] = root; }
    void node(int depth, const QString &text, NodeRecord &&) override {
        m_parents[depth] = new QTreeWidgetItem(m_parents[depth - 1], QStringList(text));
    }

private:
    QTreeWidgetItem *m_parents[6] = {};
};

// The texts are made before the clock runs: the baseline is the toolkit's own fill.
struct TreeTexts {
    std::vector<std::pair<int, QString>> nodes;
};

const TreeTexts &treeTexts(int count) {
    static std::map<int, TreeTexts> made;
    if (auto found = made.find(count); found != made.end())
        return found->second;
    struct Collect : results::ScheduleTreeSink {
        TreeTexts texts;
        void node(int depth, const QString &text, NodeRecord &&) override {
            texts.nodes.emplace_back(depth, text);
        }
    } collect;
    results::WalkScheduleTree(&scheduleRows(count), QStringLiteral("运动会"),
                              QStringLiteral("田径"), 9, collect);
    return made.emplace(count, std::move(collect.texts)).first->second;
}

// A plain fill: each item made under its parent, the root already in the view.
void fillBare(QTreeWidget *tree, int count) {
    const TreeTexts &texts = treeTexts(count);
    tree->clear();
    auto *root = new QTreeWidgetItem(tree, QStringList(QStringLiteral("运动会-田径")));
    QTreeWidgetItem *parents[6] = {root};
    for (const auto &[depth, text] : texts.nodes)
        parents[depth] = new QTreeWidgetItem(parents[depth - 1], QStringList(text));
    root->setExpanded(true);
    for (int i = 0; i < root->childCount(); ++i)
        root->child(i)->setExpanded(true);
}

// The same items made below a root that joins the view at the end: the toolkit's fastest fill.
void fillBareDetached(QTreeWidget *tree, int count) {
    const TreeTexts &texts = treeTexts(count);
    tree->clear();
    auto *root = new QTreeWidgetItem(QStringList(QStringLiteral("运动会-田径")));
    QTreeWidgetItem *parents[6] = {root};
    for (const auto &[depth, text] : texts.nodes)
        parents[depth] = new QTreeWidgetItem(parents[depth - 1], QStringList(text));
    tree->addTopLevelItem(root);
    root->setExpanded(true);
    for (int i = 0; i < root->childCount(); ++i)
        root->child(i)->setExpanded(true);
}

// The page's tree is its own view; the bare fills fill a QTreeWidget.
template <class View> View *shownTree() {
    auto *tree = new View;
    tree->setHeaderHidden(true);
    tree->resize(400, 700);
    tree->show();
    return tree;
}

void BM_ScheduleTreeRefresh(benchmark::State &state) {
    const int count = int(state.range(0));
    auto *tree = shownTree<ScheduleTreeView>();
    fillPage(tree, count);
    for (auto _ : state) {
        fillPage(tree, count);
        QCoreApplication::processEvents();
    }
    delete tree; // the clock stopped with the loop
    QThreadPool::globalInstance()->waitForDone();
}

template <class View> void timeFill(benchmark::State &state, void (*fill)(View *, int)) {
    const int count = int(state.range(0));
    treeTexts(count);
    for (auto _ : state) {
        state.PauseTiming();
        View *tree = shownTree<View>();
        state.ResumeTiming();
        fill(tree, count);
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete tree;
        state.ResumeTiming();
    }
}

void BM_ScheduleTreeBuild(benchmark::State &state) {
    scheduleRows(int(state.range(0)));
    timeFill(state, fillPage);
}

// The page's fill once the process has held a tree of that size: its heap grown, as it is for
// the bare fills, which run after the page's. A first fill also pays for the pages the system
// hands out for the first time.
void BM_ScheduleTreeBuildAgain(benchmark::State &state) {
    const int count = int(state.range(0));
    scheduleRows(count);
    auto *tree = shownTree<ScheduleTreeView>();
    fillPage(tree, count);
    QCoreApplication::processEvents();
    delete tree;
    timeFill(state, fillPage);
}

void BM_BareTreeFill(benchmark::State &state) {
    timeFill(state, fillBare);
}

void BM_BareTreeFillDetached(benchmark::State &state) {
    timeFill(state, fillBareDetached);
}

// Resident memory a child process gains by filling a tree. The child first hands the free
// memory it inherited back to the system, so that what the fill takes shows.
template <class View> double extraMegabytes(const std::function<void(View *)> &fill) {
    const auto residentMegabytes = [] {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly))
            return 0.0;
        const QList<QByteArray> fields = statm.readAll().split(' ');
        return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0
                                 : 0.0;
    };
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 0;
    const pid_t child = fork();
    if (child == 0) {
        malloc_trim(0);
        View tree;
        const double before = residentMegabytes();
        fill(&tree);
        const double extra = residentMegabytes() - before;
        [[maybe_unused]] const auto written = write(pipeEnds[1], &extra, sizeof extra);
        _exit(0);
    }
    close(pipeEnds[1]);
    double extra = 0;
    if (read(pipeEnds[0], &extra, sizeof extra) != sizeof extra)
        extra = 0;
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return extra;
}

} // namespace

BENCH_AT_ROW_COUNTS(BM_ScheduleTreeBuild);
BENCH_AT_ROW_COUNTS(BM_ScheduleTreeRefresh);
BENCH_AT_ROW_COUNTS(BM_ScheduleTreeBuildAgain);
BENCH_AT_ROW_COUNTS(BM_BareTreeFill);
BENCH_AT_ROW_COUNTS(BM_BareTreeFillDetached);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool memory = !(argc > 1 && std::string(argv[argc - 1]) == "--no-memory");
    if (!memory)
        --argc;
    // Measured first, while this process has freed nothing the children could reuse.
    if (memory) {
        const int count = 100000;
        treeTexts(count); // both children start with the rows and the texts made
        const double page =
            extraMegabytes<ScheduleTreeView>([count](ScheduleTreeView *t) { fillPage(t, count); });
        const double bare =
            extraMegabytes<QTreeWidget>([count](QTreeWidget *t) { fillBare(t, count); });
        std::printf("Memory (resident, one child process each)\n");
        bench::printFigure("tree memory 100 000 rows / bare fill", page, bare, 2, "MB");
    }
    const int status = bench::runWithRatios(
        &argc, argv,
        {
            {"tree 100 000 rows / bare fill", "BM_ScheduleTreeBuild/100000",
             "BM_BareTreeFill/100000", 1.5, 1, bench::Ratio::Clock::Cpu},
            {"tree refresh 100 000 rows / first build", "BM_ScheduleTreeRefresh/100000",
             "BM_ScheduleTreeBuild/100000", 1, 1, bench::Ratio::Clock::Cpu},
            {"tree 10 000 rows / bare fill", "BM_ScheduleTreeBuild/10000", "BM_BareTreeFill/10000",
             0},
            {"tree 100 000 rows / bare fill made away from the view", "BM_ScheduleTreeBuild/100000",
             "BM_BareTreeFillDetached/100000", 0},
            {"tree 100 000 rows / 10 000 rows", "BM_ScheduleTreeBuild/100000",
             "BM_ScheduleTreeBuild/10000", 0},
            {"tree 100 000 rows, heap grown as for the bare fill / bare fill",
             "BM_ScheduleTreeBuildAgain/100000", "BM_BareTreeFill/100000", 0, 1,
             bench::Ratio::Clock::Cpu},
            {"tree refresh 100 000 rows / fill in a grown heap", "BM_ScheduleTreeRefresh/100000",
             "BM_ScheduleTreeBuildAgain/100000", 0, 1, bench::Ratio::Clock::Cpu},
        });
    return status;
}
