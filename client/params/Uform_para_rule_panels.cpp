// The frames of the rules page's group, event, age-segment, delegation and rank-score panels,
// the inputs of theirs that the game and sport loaders fill, and the builders of each panel.
// The group and event panels open from the rule tree's levels 3 and 4; the side panels from the
// game panel's two buttons and the group panel's segment button.

#include "Uform_para.h"

#include "Datamodule.h"
#include "FormKit.h"
#include "ParaPanelRows.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString GameFunction = QStringLiteral("Interface_Game_Para_Function");

QPlainTextEdit *memo(QWidget *parent, const char *name) {
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    return m;
}

} // namespace

void TFrmPara::buildRulePanels() {
    for (QWidget *panel : {plGroupInfo, plEventInfo, plGroupAgeInfo, plDelegationInfo, plRankScore})
        new QVBoxLayout(panel);
    chkMale = kit::checkBox(plSportInfo, "chkMale", QStringLiteral("男子"));
    chkFemale = kit::checkBox(plSportInfo, "chkFemale", QStringLiteral("女子"));
    chkMix = kit::checkBox(plSportInfo, "chkMix", QStringLiteral("混合"));
    edtGroups = memo(plSportInfo, "edtGroups");
    btnGroupAgeInfo = kit::button(plGroupInfo, "btnGroupAgeInfo", {});
    edtEvents = memo(plGroupInfo, "edtEvents");
    cmbScoreTypeNo = kit::combo(plEventInfo, "cmbScoreTypeNo");
    plAddDelegationEnroll = new QWidget(plDelegationInfo);
    plAddDelegationEnroll->setObjectName("plAddDelegationEnroll");
    cmbDelegationEnroll = kit::combo(plAddDelegationEnroll, "cmbDelegationEnroll");
    plAddDelegation = new QWidget(plDelegationInfo);
    plAddDelegation->setObjectName("plAddDelegation");

    // Beside a side panel a record panel keeps the width its rows need; the box scrolls instead.
    for (QWidget *panel : {plGameInfo, plSportInfo, plGroupInfo, plEventInfo})
        panel->setMinimumWidth(760);
    buildNewGroupInputs();
    buildGroupPanel();
    buildEventPanel();
    buildSegmentPanel();
    buildDelegationPanel();
    buildRankScorePanel();
    LoadGroupInfo = [this](const QString &gameId, const QString &sportId, const QString &id) {
        loadGroupRecord(gameId, sportId, id);
    };
    LoadEventInfo = [this](const QString &gameId, const QString &sportId, const QString &id) {
        loadEventRecord(gameId, sportId, id);
    };

    // The game panel opens the delegation and rank-score panels beside it.
    btnGoDelegation = kit::button(plGameInfo, "btnGoDelegation", QStringLiteral("参赛队伍设置"));
    btnGoRankScore = kit::button(plGameInfo, "btnGoRankScore", QStringLiteral("名次计分设置"));
    btnGoDelegation->setIcon(m_dm.ImageList1.Icon(QStringLiteral("user")));
    btnGoRankScore->setIcon(m_dm.ImageList1.Icon(QStringLiteral("edit")));
    auto *side = panelrows::section(plGameInfo, "plGameSide", QStringLiteral("参赛队伍与名次计分"));
    // At the right, next to the panels they open, also while the box scrolls sideways.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnGoDelegation);
    buttons->addWidget(btnGoRankScore);
    side->addLayout(buttons);
    // At the top, beside where the two panels open.
    auto *game = static_cast<QVBoxLayout *>(plGameInfo->layout());
    game->insertWidget(0, game->takeAt(game->count() - 1)->widget());
    connect(btnGoDelegation, &QPushButton::clicked, this, [this] { btnGoDelegationClick(); });
    connect(btnGoRankScore, &QPushButton::clicked, this, [this] { btnGoRankScoreClick(); });
}

bool TFrmPara::sendRules(const JsonValue &request, bool tellFailure) {
    if (m_dm.CallInterfaceEx(GameFunction, QString(), &request, false))
        return true;
    if (tellFailure)
        tellLastError();
    return false;
}

bool TFrmPara::openRecord(const JsonValue &request, const kit::TChosenRecord &record) {
    if (!tookRecord(record, m_dm.CallInterfaceEx(GameFunction, QString(), &request, false),
                    request)) {
        OpenedRecord.clear();
        return false;
    }
    OpenedRecord = request.toJsonText();
    EditDirty = false;
    EditEntered = false;
    Loading = true;
    return true;
}

void TFrmPara::readFieldBack(QWidget *control, const JsonValue &request, ControlFill fill) {
    if (!sendRules(request, false))
        return; // the refusal has been told; the server is not reachable now
    Loading = true;
    (this->*fill)(control, answerReader());
    Loading = false;
}
