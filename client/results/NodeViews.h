#pragma once
// The document views of the on-site schedule nodes, as data: for each document kind the
// arrangement service's read, the grid's field, title and column-spec lists (some kinds choose
// among variants by sport family, combined event, height or distance event, heat count or trial
// group), the grid title's label, and which menu items and panels the node offers. The form reads
// these tables; the tests walk the same tables.

#include <QString>
#include <QStringList>

#include <span>

namespace results {

// The read of the arrangement service behind a view.
enum class NodeRead {
    EntryList,      // get_event_entrylist
    PlanList,       // get_plan_list_track
    StartList,      // get_event_startlist, all heats
    RoundResults,   // get_event_resultlist, all heats
    RankList,       // get_event_ranklist
    CheckList,      // get_event_checklist, all heats
    HeatCheckList,  // get_event_checklist of the node's heat
    HeatResults,    // get_event_resultlist of the node's heat
    HeatLaps,       // get_event_resultlist_lap
    HeightTrials,   // get_event_startlist_height
    DistanceTrials, // get_event_startlist_distance
};

struct NodeView {
    int docType;
    NodeRead read;
    bool heatKind; // one heat of a round: the title names the heat
    const char16_t *label;
};

// Every view, one per document kind (1, 2, 3, 5, 6 to 13).
std::span<const NodeView> NodeViews();
// The view of a document kind; null for a kind without one.
const NodeView *FindNodeView(int docType);

// What chooses among the variants of a kind's lists.
struct NodeViewContext {
    QString sportEnroll; // "田径", "游泳", "蹼泳", "花样游泳", ...
    int isAllround = 0;
    int isHeight = 0;
    int isDistance = 0;
    int heatCounts = 0; // start lists: the round's heats
    int trialGroup = 1; // distance trials: 1, 2 or 3
};

struct NodeViewLists {
    QString fields;
    QString titles;
    QString specs;
};

// The lists of a kind in that context; empty lists for a kind without a view.
NodeViewLists ListsOfView(int docType, const NodeViewContext &context);

// The title that the lists give the field; empty when they do not list it.
QString ColumnTitleOf(const NodeViewLists &lists, const QString &field);

// The label of a distance-trial group: "（前3轮）", "（第4-5轮）", "（第6轮）".
QString TrialGroupText(int group);

// The parts of a grid title besides the view's label.
struct GridTitleParts {
    QString eventTitle;
    QString eventClass;
    QString round;
    int heatNo = 0;
    bool readOk = true;
    int rowCount = 0;
    QString errorText;
    QString heightText;    // height trials: the first row's height, empty without rows
    int trialGroup = 1;    // distance trials
    bool withRound = true; // some reloads of the live entry leave the round out
};

// Event title, "（event class）", "-round" (unless left out), the label and the outcome: "，共N行"
// after a read,
// "-读取数据失败-" and the error text after a failed one.
QString NodeGridTitle(const NodeView &view, const GridTitleParts &parts);

// What decides the menu items and panels a node shows.
struct NodeShowContext {
    bool readOnly = true;
    bool publishedInfo = false;      // the node text says it is published as information
    bool allroundWithClass = false;  // combined event with an event class
    bool singleHeatRollCall = false; // the level-4 roll call of a one-heat round
};

// The object names of the pmVRS items and function panels a node of that kind shows.
QStringList NodeShownItems(int docType, const NodeShowContext &context);

} // namespace results
