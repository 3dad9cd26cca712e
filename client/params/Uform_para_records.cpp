// The records that a choice on the form's pages reads (a game of the choice box, a node of the
// rule tree or of a side panel's tree, a row of a list): the boxes that show each, the panels and
// buttons that change it, and what the page forgets of it when its read fails or brings no row,
// so that nothing typed afterwards is sent for it. A read answered with another record's row is
// dropped alike.

#include "Uform_para.h"

#include "Datamodule.h"
#include "TwoLineList.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// The fields of a record's answer row that name the record, each beside the member of its read
// that asked for it; a read not listed names its record by nothing but its rows.
struct NamingField {
    const char *answer;
    const char *asked;
};
struct RecordNaming {
    const char *read; // the read's "functitle"
    NamingField fields[4];
};

const RecordNaming kNamings[] = {
    {"gameinfo", {{"GameID", "gameid"}}},
    {"sportinfo", {{"GameID", "gameid"}, {"SportID", "sportid"}}},
    {"groupinfo", {{"GameID", "gameid"}, {"SportID", "sportid"}, {"GroupID", "groupid"}}},
    {"eventinfo", {{"GameID", "gameid"}, {"SportID", "sportid"}, {"EventID", "eventid"}}},
    {"delegationinfo", {{"GameID", "gameid"}, {"DelegationID", "delegationid"}}},
    {"scoretypeinfo", {{"GameID", "gameid"}, {"ScoreTypeNo", "scoretype"}}},
    {"scoreplaceinfo", {{"GameID", "gameid"}, {"ScoreTypeNo", "scoretype"}, {"Place", "place"}}},
    // A segment is its group's range from a start year; a delegation's segment likewise.
    {"groupageinfo",
     {{"GameID", "gameid"},
      {"SportID", "sportid"},
      {"GroupID", "groupid"},
      {"StartBirthYear", "startyear"}}},
    {"groupagedelegation",
     {{"GameID", "gameid"},
      {"SportID", "sportid"},
      {"DelegationID", "delegationid"},
      {"StartBirthYear", "startyear"}}},
    {"judgegameinfo", {{"JudgeGameID", "gameid"}}},
    {"orginfo", {{"OrgID", "orgid"}}},
};

QString memberText(const JsonValue &object, const char *key) {
    const JsonValue *value = object.value(QLatin1String(key));
    return value ? value->valueText() : QString();
}

kit::AskedIds askedBy(const JsonValue &request) {
    const QString read = memberText(request, "functitle");
    kit::AskedIds asked;
    for (const RecordNaming &naming : kNamings)
        for (const NamingField &field : naming.fields)
            if (field.answer && read == QLatin1String(naming.read))
                asked.append({QLatin1String(field.answer), memberText(request, field.asked)});
    return asked;
}

void chooseNoNode(QTreeWidget *tree) {
    const QSignalBlocker quiet(tree);
    tree->setCurrentItem(nullptr);
}

} // namespace

void TFrmPara::buildChosenRecords() {
    buildRuleRecords();
    const auto noJudgeGame = [this] {
        kit::chooseNoRow(ListJudgeGames);
        lbJudgeNameSelected->setText(QStringLiteral("当前赛事名称"));
    };
    JudgeGameRecord.SetView({JudgeGameFields, {plJudgeGameInfo}, {}, noJudgeGame});
    const auto noOrg = [this] {
        kit::chooseNoRow(ListOrgs);
        lbOrgLocked->hide(); // there is no record to unlock
    };
    // The record's panels stay locked after a read until the unlock gesture.
    OrgRecord.SetView({{plOrgPara_Admin, plOrgPara}, {}, {plOrgPara_Admin, plOrgPara}, noOrg});
    const auto noGunUnit = [this] {
        SelectedUnitID.clear();
        SelectedUnitName.clear();
        kit::chooseNoRow(ListUnits);
    };
    GunUnitRecord.SetView({{plUnitInfo}, {plUnitInfo}, {btnSaveUnitInfo}, noGunUnit});
}

void TFrmPara::buildRuleRecords() {
    // The rule tree, the pictures and the side panels belong to the game: without it the page
    // shows no game.
    const auto noGame = [this] {
        CurrentGameID = CurrentGameType = 0;
        CurrentGameName.clear();
        {
            const QSignalBlocker quiet(cmbGames);
            cmbGames->setCurrentIndex(-1);
        }
        treeGameInfo->clear();
        CurrentRuleNode = ClickedNode = nullptr;
        RuleTreeState = 0;
        clearCurrentIds();
        for (QLabel *image :
             {imgQRCode, imgQRCode2, imgQRCode3, imgGameTitle, imgEmblem, imgMascot})
            image->clear();
        for (QWidget *side : {plGroupAgeInfo, plDelegationInfo, plRankScore})
            side->hide();
    };
    const QList<QWidget *> gameAddresses{edtGame_Web_Address, edtEntry_Web_Address,
                                         edtGame_Web_Staff};
    GameRecord.SetView({GameFields + gameAddresses, {plGameInfo}, {}, noGame});

    const auto noNode = [this] {
        chooseNoNode(treeGameInfo);
        ClickedNode = nullptr;
    };
    const auto noSport = [this, noNode] {
        clearCurrentIds();
        noNode();
    };
    SportRecord.SetView({SportFields, {plSportInfo}, {}, noSport});
    const auto noGroup = [this, noNode] {
        for (QString *id : {&CurrentGroupID, &CurrentGender, &CurrentGroupName, &CurrentEventID})
            id->clear();
        noNode();
    };
    GroupRecord.SetView({GroupFields, {plGroupInfo}, {}, noGroup});
    const auto noEvent = [this, noNode] {
        CurrentEventID.clear();
        noNode();
    };
    EventRecord.SetView({EventFields, {plEventInfo}, {}, noEvent});

    const auto noDelegation = [this] {
        CurrentDelegationID.clear();
        kit::chooseNoRow(listDelegations);
    };
    QWidget *delegationEntry = plDelegationInfo->findChild<QWidget *>("plDelegationEntry");
    DelegationRecord.SetView({DelegationFields, {delegationEntry}, {}, noDelegation});

    const auto noScoreType = [this] {
        CurrentScoreTypeNo = -1;
        chooseNoNode(treeScoreTypes);
        ClickedNode = nullptr;
    };
    // A type's places go with it.
    ScoreTypeRecord.SetView({ScoreTypeFields + ScorePlaceFields,
                             {plScoreTypeEntry, Panel19},
                             {btnSaveScoreType, btnDeleteScoreType, btnSaveScorePlace},
                             noScoreType});
    ScorePlaceRecord.SetView({ScorePlaceFields, {Panel19}, {btnSaveScorePlace}, noScoreType});

    const auto noSegment = [this] {
        for (QString *key : {&SegmentGroupID, &SegmentStartYear, &DelegationSegmentStartYear,
                             &CurrentDelegationID})
            key->clear();
        chooseNoNode(treeGroupAges);
        ClickedNode = nullptr;
    };
    SegmentRecord.SetView({{plGroupAgeEntry}, {plGroupAgeEntry}, {btnGroupAgeDelete}, noSegment});
    SegmentDelegationRecord.SetView(
        {{plGroupAgeDelegation}, {plGroupAgeDelegation}, {btnGroupAgeDelete_D}, noSegment});
}

bool TFrmPara::tookRecord(const kit::TChosenRecord &record, const JsonValue *answer,
                          const JsonValue &request) {
    const QString why = kit::readFailure(m_dm, answer, askedBy(request));
    if (!why.isEmpty()) {
        dropRecord(record, why);
        return false;
    }
    record.Open();
    return true;
}

void TFrmPara::dropRecord(const kit::TChosenRecord &record, const QString &why) {
    Loading = true; // emptied, not edited
    EditDirty = EditEntered = false;
    record.Drop(why);
    Loading = false;
}
