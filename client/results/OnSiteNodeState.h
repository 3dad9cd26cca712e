#pragma once
// The on-site page's state of the schedule node last clicked: which schedule item, heat, round
// and document kind it stands for and the flags it carries. Every on-site handler does nothing
// while NodeScheduleID is -1.

#include <QString>

struct TOnSiteNodeState {
    int NodeScheduleID = -1; // -1: no node
    int NodeMatchID = -1;
    int NodeRoundNo = 0;
    int NodeDocType = 0;    // the node's document kind
    int NodeHeatNo = -1;    // -1: the whole round
    int NodeLapNo = 0;      // lap mark of the lap view; kept through a reset
    int NodeIsAllround = 0; // kept through a reset
    int NodeTrialNo = 0;    // height round, or distance trial group
    int NodeReadOnly = 1;
    double NodeHeight = 0.0;
    int NodeNeedLap = 0;
    int NodeIsHeight = 0;
    int NodeIsDistance = 0;
    QString NodeEventID;
    QString NodeSportID;
    QString NodeEventClass;
    QString NodeGameDate;
    QString NodeEventTitle;
    QString NodeRound;
    QString NodeMatchName;

    // The values after a reset; the lap mark, the combined-event flag and the flags that every
    // node click sets itself stay.
    void ResetNodeValues() {
        NodeScheduleID = NodeMatchID = NodeHeatNo = -1;
        NodeRoundNo = NodeDocType = NodeTrialNo = 0;
        NodeHeight = 0.0;
        for (QString *text : {&NodeEventID, &NodeSportID, &NodeEventClass, &NodeGameDate,
                              &NodeEventTitle, &NodeRound, &NodeMatchName})
            text->clear();
    }
};
