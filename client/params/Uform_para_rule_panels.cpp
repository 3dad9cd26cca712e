// The frames of the rules page's group, event, age-segment, delegation and rank-score panels,
// and the inputs of theirs that the game and sport loaders already fill. Their pages build the
// rest into these frames, show the inputs and set the level loaders (LoadGroupInfo,
// LoadEventInfo) of the rule tree.

#include "Uform_para.h"

#include "FormKit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPlainTextEdit *memo(QWidget *parent, const char *name) {
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    return m;
}

} // namespace

void TFrmPara::buildRulePanels() {
    for (QWidget *panel : {plGroupInfo, plEventInfo, plGroupAgeInfo, plDelegationInfo, plRankScore})
        new QVBoxLayout(panel);
    // New groups of a sport: the genders offered and the import memo.
    chkMale = kit::checkBox(plSportInfo, "chkMale", QStringLiteral("男子"));
    chkFemale = kit::checkBox(plSportInfo, "chkFemale", QStringLiteral("女子"));
    chkMix = kit::checkBox(plSportInfo, "chkMix", QStringLiteral("混合"));
    edtGroups = memo(plSportInfo, "edtGroups");
    btnGroupAgeInfo = kit::button(plSportInfo, "btnGroupAgeInfo", {});
    edtEvents = memo(plGroupInfo, "edtEvents");
    cmbScoreTypeNo = kit::combo(plEventInfo, "cmbScoreTypeNo");
    plAddDelegationEnroll = new QWidget(plDelegationInfo);
    plAddDelegationEnroll->setObjectName("plAddDelegationEnroll");
    cmbDelegationEnroll = kit::combo(plAddDelegationEnroll, "cmbDelegationEnroll");
    plAddDelegation = new QWidget(plDelegationInfo);
    plAddDelegation->setObjectName("plAddDelegation");
    for (QWidget *w : QList<QWidget *>{chkMale, chkFemale, chkMix, edtGroups, btnGroupAgeInfo,
                                       edtEvents, cmbScoreTypeNo, cmbDelegationEnroll})
        w->hide();
}
