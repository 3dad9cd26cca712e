// The record tabs beside the detail tab and the form's menus. The tabs hold what the page
// set-up and the list reach (their lists, back buttons, button panels and entry memos); the
// record, import and team functions fill them further.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "FormKit.h"
#include "Frame_stringgrid.h"
#include "TwoLineList.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace athleteform::build;

namespace {

using TabParts = RecordTabParts;

// Builds the tab pages for training records, game line-ups and the report sheet, and the form's
// popup menus, handing the other tabs and menus to their own build functions. recordTab supplies a
// page with a top row and a body; the helpers put named widgets into that row, and the results are
// stored in form fields. Order matters in both methods: report buttons come after the widgets they
// are placed beside, and report menus after the team menu they extend.
QPushButton *backButton(TabParts &t, const char *name) {
    QPushButton *b = kit::button(t.tab, name, QStringLiteral("返回资料界面"));
    t.top->addWidget(b);
    return b;
}

// Puts the caption and the box into the top row, in call order. The list is fixed unless
// `editable` is passed; of the boxes made here only cmbGameT_GameName takes typed text.
QComboBox *topCombo(TabParts &t, const char *name, const char *caption, bool editable = false) {
    QComboBox *box = comboBox(t.tab, name, editable);
    labelledInto(t.top, t.tab, caption, box);
    return box;
}

// Connects nothing: it returns the action so that the caller can keep it in a field. The menu owns
// the action.
QAction *action(QMenu *menu, const char *name, const char *text) {
    QAction *a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QMenu *menu(QWidget *parent, const char *name) {
    auto *m = new QMenu(parent);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

} // namespace

// buildReportButtons has to stay last. It places buttons beside add buttons that must exist by
// then, and inserts the close row into the layout that tabReport gets just before.
void TFrmAthlete::buildRecordTabs() {
    buildGameResultTab();

    buildCultureTabs();

    buildAssessmentTabs();
    buildSchoolRecordTabs();

    buildGunTab();

    buildBuyPlanTab();

    buildImportTab();

    buildTrainingPlanTab();

    TabParts training = recordTab(TabControl1, "tabTraining", "集训记录");
    CornerButton2 = backButton(training, "CornerButton2");
    cmbTraining_GameClass = topCombo(training, "cmbTraining_GameClass", "赛事级别");
    cmbTrainingType = topCombo(training, "cmbTrainingType", "集训类别");
    // Takes up the rest of the row, so the back button and the boxes stay together at the left.
    training.top->addStretch(1);
    ListTraining = recordList(training.tab, training.body, "ListTraining", "集训记录");
    tabTraining = training.tab;

    TabParts lineUp = recordTab(TabControl1, "tabGameTraining", "参赛阵容");
    CornerButton5 = backButton(lineUp, "CornerButton5");
    cmbGameT_GameClass = topCombo(lineUp, "cmbGameT_GameClass", "赛事级别");
    cmbGameT_GameName = topCombo(lineUp, "cmbGameT_GameName", "赛事名称", true);
    lineUp.top->addStretch(1);
    // The body gets no list here, only a stretch that fills the space.
    lineUp.body->addStretch(1);
    tabGameTraining = lineUp.tab;

    tabReport = panel(TabControl1, "tabReport");
    TabControl1->addTab(tabReport, QStringLiteral("报表"));
    // Passing tabReport installs the layout on it, which is what lets buildReportButtons get it
    // back through tabReport->layout().
    auto *report = new QVBoxLayout(tabReport);
    frmReportSheet = new TfrmStringGrid(tabReport);
    frmReportSheet->setObjectName("frmReportSheet");
    report->addWidget(frmReportSheet);
    buildReportButtons();
}

// pmTeamManage must be created before buildTeamMenu and buildReportMenus run, and in that order,
// as the second appends its print items to the same menu.
void TFrmAthlete::buildMenus() {
    pmApproveFail = menu(this, "pmApproveFail");
    // Thirty slots for reasons, made once with empty text and hidden, so that filling the menu
    // means setting texts and showing items rather than creating actions.
    for (int i = 1; i <= 30; ++i) {
        QAction *reason = pmApproveFail->addAction(QString());
        // The number is padded to two digits: 7 gives mApproveFail07 and 12 gives mApproveFail12.
        // A lookup by name must pad in the same way.
        reason->setObjectName(QStringLiteral("mApproveFail%1").arg(i, 2, 10, QLatin1Char('0')));
        reason->setVisible(false);
    }
    pmRequest_Enroll = menu(this, "pmRequest_Enroll");
    mChangeUnit = action(pmRequest_Enroll, "mChangeUnit", "申请转入省体校");
    mChangeOldUnit = action(pmRequest_Enroll, "mChangeOldUnit", "申请转回原单位");
    pmTeamManage = menu(this, "pmTeamManage");
    buildTeamMenu();
    buildReportMenus();
    buildRecordMenus();
    pmIDCardFunc = menu(this, "pmIDCardFunc");
    mDeleteIDCard = action(pmIDCardFunc, "mDeleteIDCard", "解除已关联的身份证");
    mSyncIDCardName = action(pmIDCardFunc, "mSyncIDCardName", "同步修改资料为身份证姓名");
    mSyncIDCardGender = action(pmIDCardFunc, "mSyncIDCardGender", "同步修改资料为身份证性别");
    // Both sync items start hidden, while mDeleteIDCard is visible from the start.
    mSyncIDCardName->setVisible(false);
    mSyncIDCardGender->setVisible(false);
    pmImageFunc = menu(this, "pmImageFunc");
    mImageView = action(pmImageFunc, "mImageView", "放大查看");
    mImageDelete = action(pmImageFunc, "mImageDelete", "删除图片");
    mFingerDelete = action(pmImageFunc, "mFingerDelete", "删除指纹");
    mFingerType = action(pmImageFunc, "mFingerType", "转换指纹模版");
}
