// The judge pages' controls: the duties with their scores, and the judge games with the shown
// game's bound fields, the add panel and the import panel.

#include "OneAction.h"
#include "Uform_para.h"

#include "Datamodule.h"
#include "EventBinding.h"
#include "FormKit.h"
#include "JudgeParaRules.h"
#include "NullableDateEdit.h"
#include "ParaPanelRows.h"
#include "TwoLineList.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

using panelrows::row;

TTwoLineList *itemList(QVBoxLayout *box, const char *name, const QString &title) {
    auto *list = new TTwoLineList(box->parentWidget());
    list->setObjectName(name);
    list->setAccessibleName(title);
    TFrmPara::SetUpItemList(list);
    box->addWidget(list, 1);
    return list;
}

template <class Handler> void onItemClick(TTwoLineList *list, QObject *context, Handler handler) {
    QObject::connect(list, &QListWidget::itemClicked, context, [handler](QListWidgetItem *item) {
        handler(dynamic_cast<TTwoLineListItem *>(item));
    });
}

struct JudgeText {
    QLineEdit *TFrmPara::*member;
    const char *name, *field, *label;
};

const JudgeText kJudgeTexts[] = {
    {&TFrmPara::edtJudgeGameName, "edtJudgeGameName", "GameName", "赛事名称"},
    {&TFrmPara::edtJudgeGameAddress, "edtJudgeGameAddress", "Address", "比赛地点"},
    {&TFrmPara::edtCheckInAddress, "edtCheckInAddress", "CheckInAddress", "报名地点"},
    {&TFrmPara::edtContacterName, "edtContacterName", "ContacterName", "联系人"},
    {&TFrmPara::edtContacterTele, "edtContacterTele", "ContacterTele", "联系人电话"},
    {&TFrmPara::edtCheckInTime, "edtCheckInTime", "CheckInTime", "裁判报到时间说明"},
    {&TFrmPara::edtJudgeRemark, "edtJudgeRemark", "Remark", "注意事项"},
    {&TFrmPara::edtFromGameName, "edtFromGameName", "FromGameName", "赛事来源"},
};

struct JudgeDate {
    TNullableDateEdit *TFrmPara::*member;
    const char *name, *field, *label;
};

const JudgeDate kJudgeDates[] = {
    {&TFrmPara::edtJudgeStartTime, "edtJudgeStartTime", "StartTime", "比赛开始日期"},
    {&TFrmPara::edtJudgeEndTime, "edtJudgeEndTime", "EndTime", "比赛结束日期"},
    {&TFrmPara::edtJudgeEntryStartTime, "edtJudgeEntryStartTime", "EntryStartTime",
     "裁判推荐开始日期"},
    {&TFrmPara::edtJudgeEntryEndTime, "edtJudgeEntryEndTime", "EntryEndTime", "裁判推荐截止日期"},
    {&TFrmPara::edtApproveStartTime, "edtApproveStartTime", "ApproveStartTime", "裁判指派开始日期"},
    {&TFrmPara::edtApproveEndTime, "edtApproveEndTime", "ApproveEndTime", "裁判指派截止日期"},
};

} // namespace

void TFrmPara::buildJudgeDutyPage() {
    auto *page = new QHBoxLayout(tabJudgeDuty);
    QVBoxLayout *duties =
        panelrows::section(tabJudgeDuty, "plJudgeDuty", QStringLiteral("裁判岗位设置"));
    plJudgeDuty = duties->parentWidget();
    cmbSports_Duty2 = kit::combo(plJudgeDuty, "cmbSports_Duty2");
    cmbSports_Duty2->setMinimumWidth(140);
    row(duties, {{"选择执裁项目"}, {cmbSports_Duty2}});
    ListDutys = itemList(duties, "ListDutys", QStringLiteral("裁判岗位"));
    QVBoxLayout *scores =
        panelrows::section(tabJudgeDuty, "plJudgeDutyScore", QStringLiteral("岗位计分设置"));
    plJudgeDutyScore = scores->parentWidget();
    ListDutyScores = itemList(scores, "ListDutyScores", QStringLiteral("岗位计分"));

    plJudgeInfo = new QWidget(tabJudgeDuty);
    plJudgeInfo->setObjectName("plJudgeInfo");
    plJudgeInfo->setFixedWidth(360);
    new QVBoxLayout(plJudgeInfo);
    QVBoxLayout *duty =
        panelrows::section(plJudgeInfo, "plDutyInfo", QStringLiteral("添加裁判岗位"));
    plDutyInfo = duty->parentWidget();
    cmbSports_Duty = kit::combo(plDutyInfo, "cmbSports_Duty", {}, true);
    edtDutyName = kit::edit(plDutyInfo, "edtDutyName");
    btnAddDuty = kit::button(plDutyInfo, "btnAddDuty", QStringLiteral("添加新的裁判岗位"));
    row(duty, {{"选择项目"}, {cmbSports_Duty, 1}});
    row(duty, {{"岗位名称"}, {edtDutyName, 1}});
    row(duty, {{btnAddDuty}});
    QVBoxLayout *score =
        panelrows::section(plJudgeInfo, "plDutyScoreInfo", QStringLiteral("添加岗位计分"));
    plDutyScoreInfo = score->parentWidget();
    lbDutySelected = kit::label(plDutyScoreInfo, "lbDutySelected", QStringLiteral("当前岗位名称"));
    edtDutyScore = kit::edit(plDutyScoreInfo, "edtDutyScore");
    cmbDutyGameClass = kit::combo(plDutyScoreInfo, "cmbDutyGameClass");
    btnDutyScore =
        kit::button(plDutyScoreInfo, "btnDutyScore", QStringLiteral("添加新的岗位计分值"));
    score->addWidget(lbDutySelected);
    row(score, {{"岗位计分值"}, {edtDutyScore, 1}});
    row(score, {{"赛事级别"}, {cmbDutyGameClass, 1}});
    row(score, {{btnDutyScore}});
    static_cast<QVBoxLayout *>(plJudgeInfo->layout())->addStretch(1);
    page->addWidget(plJudgeDuty, 1);
    page->addWidget(plJudgeDutyScore, 1);
    page->addWidget(plJudgeInfo);

    kit::onAction(btnAddDuty, this, [this] { btnAddDutyClick(); });
    kit::onAction(btnDutyScore, this, [this] { btnDutyScoreClick(); });
    connect(ListDutys, &TTwoLineList::buttonClicked, this,
            [this](TTwoLineListItem *item) { ListDutysButtonClick(item); });
    onItemClick(ListDutys, this, [this](TTwoLineListItem *item) { ListDutysItemClick(item); });
    connect(ListDutys, &QListWidget::itemDoubleClicked, this, [this] { ListDutysDblClick(); });
    connect(ListDutyScores, &TTwoLineList::buttonClicked, this,
            [this](TTwoLineListItem *item) { ListDutyScoresButtonClick(item); });
    connect(cmbSports_Duty2, &QComboBox::activated, this, [this] { cmbSports_Duty2ClosePopup(); });
    PageButtonOf(btnJudgeDuty).load = [this] {
        lbDutySelected->clear();
        LoadJudgeDutys(ListDutys, QString());
        ListDutyScores->clear();
    };
}

void TFrmPara::buildJudgeGamesPage() {
    auto *page = new QHBoxLayout(tabJudgeGames);
    auto *left = new QWidget(tabJudgeGames);
    new QVBoxLayout(left);
    left->layout()->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout *add =
        panelrows::section(left, "plAddJudgeGame", QStringLiteral("添加新的执裁赛事"));
    plAddJudgeGame = add->parentWidget();
    edtGameName_Judge = kit::edit(plAddJudgeGame, "edtGameName_Judge");
    cmbJudgeGameClass = kit::combo(plAddJudgeGame, "cmbJudgeGameClass");
    Panel22 = new QWidget(plAddJudgeGame);
    Panel22->setObjectName("Panel22");
    Panel22->setToolTip(QStringLiteral("双击此处列出全部项目的执裁赛事"));
    auto *sportLine = new QVBoxLayout(Panel22);
    sportLine->setContentsMargins(0, 0, 0, 0);
    cmbSports_Judge = kit::combo(Panel22, "cmbSports_Judge");
    cmbSports_Judge->setMinimumWidth(140);
    row(sportLine, {{"选择赛事项目"}, {cmbSports_Judge}});
    btnAddJudgeGame =
        kit::button(plAddJudgeGame, "btnAddJudgeGame", QStringLiteral("添加新的执裁赛事"));
    btnAddJudgeGame->setIcon(m_dm.ImageList1.Icon(QStringLiteral("add")));
    row(add, {{"赛事名称"}, {edtGameName_Judge, 1}});
    row(add, {{"赛事级别"}, {cmbJudgeGameClass, 1}});
    add->addWidget(Panel22);
    row(add, {{btnAddJudgeGame}});
    QVBoxLayout *games = panelrows::section(left, "plJudgeGames", QStringLiteral("执裁赛事"));
    ListJudgeGames = itemList(games, "ListJudgeGames", QStringLiteral("执裁赛事"));
    static_cast<QVBoxLayout *>(left->layout())->setStretchFactor(games->parentWidget(), 1);
    page->addWidget(left, 1);

    auto *right = new QWidget(tabJudgeGames);
    new QVBoxLayout(right);
    right->layout()->setContentsMargins(0, 0, 0, 0);
    lbJudgeNameSelected = kit::label(right, "lbJudgeNameSelected", QStringLiteral("当前赛事名称"));
    right->layout()->addWidget(lbJudgeNameSelected);
    buildJudgeGameInfo(right);
    static_cast<QVBoxLayout *>(right->layout())->addStretch(1);
    page->addWidget(right, 1);

    kit::onAction(btnAddJudgeGame, this, [this] { btnAddJudgeGameClick(); });
    connect(ListJudgeGames, &TTwoLineList::buttonClicked, this,
            [this](TTwoLineListItem *item) { ListJudgeGamesButtonClick(item); });
    onItemClick(ListJudgeGames, this,
                [this](TTwoLineListItem *item) { ListJudgeGamesItemClick(item); });
    connect(cmbSports_Judge, &QComboBox::activated, this, [this] { cmbSports_JudgeClosePopup(); });
    bind::onDoubleClick(Panel22, [this] { Panel22DblClick(); });
    PageButtonOf(btnJudgeGames).load = [this] { LoadJudgeGames(ListJudgeGames, QString()); };
}

void TFrmPara::buildJudgeGameInfo(QWidget *parent) {
    QVBoxLayout *info = panelrows::section(
        parent, "plJudgeGameInfo", QStringLiteral("执裁赛事信息（右键菜单可同步同源项目日期）"));
    plJudgeGameInfo = info->parentWidget();
    plJudgeGameInfo->setEnabled(false); // until a game is shown
    edtJudgeGameID = kit::edit(plJudgeGameInfo, "edtJudgeGameID");
    edtJudgeGameID->setEnabled(false);
    edtJudgeGameID->setMaximumWidth(90);
    SetHint(edtJudgeGameID, QStringLiteral("JudgeGameID"));
    JudgeGameFields << edtJudgeGameID;
    for (const JudgeText &t : kJudgeTexts) {
        QLineEdit *edit = kit::edit(plJudgeGameInfo, t.name);
        this->*t.member = edit;
        SetHint(edit, QString::fromLatin1(t.field));
        JudgeGameFields << edit;
    }
    for (const JudgeDate &d : kJudgeDates) {
        auto *date = new TNullableDateEdit(plJudgeGameInfo);
        date->setObjectName(d.name);
        date->setFixedWidth(160);
        this->*d.member = date;
        SetHint(date, QString::fromLatin1(d.field));
        JudgeGameFields << date;
    }
    cmbEntryMode = kit::combo(plJudgeGameInfo, "cmbEntryMode", JudgeRules::EntryModes());
    cmbNeedApprove = kit::combo(plJudgeGameInfo, "cmbNeedApprove", JudgeRules::NeedApproves());
    SetHint(cmbEntryMode, QStringLiteral("EntryMode"));
    SetHint(cmbNeedApprove, QStringLiteral("NeedApprove"));
    JudgeGameFields << cmbEntryMode << cmbNeedApprove;

    QList<QList<panelrows::Item>> rows = {{{"赛事代码"}, {edtJudgeGameID}},
                                          {{"赛事名称"}, {edtJudgeGameName, 1}}};
    for (int i = 0; i < int(std::size(kJudgeDates)); i += 2)
        rows.append(QList<panelrows::Item>{{kJudgeDates[i].label},
                                           {this->*kJudgeDates[i].member},
                                           {kJudgeDates[i + 1].label},
                                           {this->*kJudgeDates[i + 1].member}});
    for (int i = 1; i < int(std::size(kJudgeTexts)); ++i)
        rows.append(
            QList<panelrows::Item>{{kJudgeTexts[i].label}, {this->*kJudgeTexts[i].member, 1}});
    rows.append(QList<panelrows::Item>{{"报名或指派模式"}, {cmbEntryMode, 1}});
    rows.append(QList<panelrows::Item>{{"报名资料模式"}, {cmbNeedApprove, 1}});
    panelrows::grid(info, rows);

    pmJudgeGames = new QMenu(this);
    pmJudgeGames->setObjectName("pmJudgeGames");
    mEntryDate = pmJudgeGames->addAction(QStringLiteral("同源项目推荐起止日期全部调整为本项日期"));
    mEntryDate->setObjectName("mEntryDate");
    pmJudgeGames->addSeparator();
    mApproveDate =
        pmJudgeGames->addAction(QStringLiteral("同源项目指派起止日期全部调整为本项日期"));
    mApproveDate->setObjectName("mApproveDate");
    plJudgeGameInfo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plJudgeGameInfo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { pmJudgeGames->popup(plJudgeGameInfo->mapToGlobal(at)); });
    connect(mEntryDate, &QAction::triggered, this, [this] { mEntryDateClick(); });
    connect(mApproveDate, &QAction::triggered, this, [this] { mApproveDateClick(); });

    QVBoxLayout *import =
        panelrows::section(parent, "Panel18", QStringLiteral("导入注册系统赛事设置为执裁赛事"));
    Panel18 = import->parentWidget();
    edtGame_Year = kit::edit(Panel18, "edtGame_Year", QStringLiteral("4位数字年份"));
    edtGame_Year->setMaxLength(4);
    edtGame_Year->setValidator(
        new QRegularExpressionValidator(QRegularExpression("\\d*"), edtGame_Year));
    edtGame_Year->setMaximumWidth(110);
    edtGame_Type = kit::edit(Panel18, "edtGame_Type", QStringLiteral("锦标赛冠军赛等"));
    edtGame_Sport = kit::edit(Panel18, "edtGame_Sport", QStringLiteral("为空时导入全部项目"));
    btnCopyFromGame =
        kit::button(Panel18, "btnCopyFromGame", QStringLiteral("导入注册系统赛事设置"));
    btnCopyFromGame->setIcon(m_dm.ImageList1.Icon(QStringLiteral("import")));
    pbImportToJudge = new QProgressBar(Panel18);
    pbImportToJudge->setObjectName("pbImportToJudge");
    pbImportToJudge->setAccessibleName(QStringLiteral("导入进度"));
    pbImportToJudge->setValue(0);
    row(import, {{"赛事年份"}, {edtGame_Year}, {"赛事类别"}, {edtGame_Type, 1}});
    row(import, {{"复制项目"}, {edtGame_Sport, 1}, {btnCopyFromGame}});
    import->addWidget(pbImportToJudge);
    kit::onAction(btnCopyFromGame, this, [this] { btnCopyFromGameClick(); });
    buildJudgeGameSetters();
}
