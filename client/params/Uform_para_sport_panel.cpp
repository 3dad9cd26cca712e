// The sport panel: its controls, laid out in sections, and its setter table. Every bound control
// names its field of the sport record in its Hint and sends it with "setsport" ("setvenue" for
// the venue).

#include "Uform_para.h"

#include "EventBinding.h"
#include "FormKit.h"
#include "NullableDateEdit.h"
#include "ParaPanelRows.h"
#include "RuleCodes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using panelrows::row;

struct SportEdit {
    QLineEdit *TFrmPara::*member;
    const char *name, *field;
    int digits; // 0: any text; else at most so many digits
};

// The 34 edits of the text setter.
const SportEdit kTextEdits[] = {
    {&TFrmPara::edtSportName, "edtSportName", "SportName", 0},
    {&TFrmPara::edtShowOrder, "edtShowOrder", "ShowOrder", 3},
    {&TFrmPara::edtDelegationTeams, "edtDelegationTeams", "DelegationTeams", 2},
    {&TFrmPara::edtNonLocalPercent, "edtNonLocalPercent", "NonLocalPercent", 2},
    {&TFrmPara::edtEntryEventsLimited, "edtEntryEventsLimited", "EntryEventsLimited", 2},
    {&TFrmPara::edtSportAthletesLimited, "edtSportAthletesLimited", "SportAthletesLimited", 3},
    {&TFrmPara::edtSportAthletesLimited_M, "edtSportAthletesLimited_M", "SportAthletesLimited_M",
     3},
    {&TFrmPara::edtSportAthletesLimited_F, "edtSportAthletesLimited_F", "SportAthletesLimited_F",
     3},
    {&TFrmPara::edtEntryAthletesLimited, "edtEntryAthletesLimited", "EntryAthletesLimited", 2},
    {&TFrmPara::edtEntryAthletesLimited_M, "edtEntryAthletesLimited_M", "EntryAthletesLimited_M",
     2},
    {&TFrmPara::edtEntryAthletesLimited_F, "edtEntryAthletesLimited_F", "EntryAthletesLimited_F",
     2},
    {&TFrmPara::edtEntryAthletesLimited_G, "edtEntryAthletesLimited_G", "EntryAthletesLimited_G",
     2},
    {&TFrmPara::edtEntryAthletesLimited_G_M, "edtEntryAthletesLimited_G_M",
     "EntryAthletesLimited_G_M", 2},
    {&TFrmPara::edtEntryAthletesLimited_G_F, "edtEntryAthletesLimited_G_F",
     "EntryAthletesLimited_G_F", 2},
    {&TFrmPara::edtLeadersLimited, "edtLeadersLimited", "LeadersLimited", 2},
    {&TFrmPara::edtCoachsLimited, "edtCoachsLimited", "CoachsLimited", 2},
    {&TFrmPara::edtStaffsLimited, "edtStaffsLimited", "StaffsLimited", 2},
    {&TFrmPara::edtScoreTitle, "edtScoreTitle", "ScoreTitle", 0},
    {&TFrmPara::edtSameLimitedCode, "edtSameLimitedCode", "SameLimitedCode", 0},
    {&TFrmPara::edtNonQuotaLimited, "edtNonQuotaLimited", "NonQuotaLimited", 2},
    {&TFrmPara::edtNonQuotaTitle, "edtNonQuotaTitle", "NonQuotaTitle", 0},
    {&TFrmPara::edtSpecialLimited, "edtSpecialLimited", "SpecialLimited", 2},
    {&TFrmPara::edtSpecialTitle, "edtSpecialTitle", "SpecialTitle", 0},
    {&TFrmPara::edtResultTitle, "edtResultTitle", "ResultTitle", 0},
    {&TFrmPara::edtResultTitle2, "edtResultTitle2", "ResultTitle2", 0},
    {&TFrmPara::edtResultTitle3, "edtResultTitle3", "ResultTitle3", 0},
    {&TFrmPara::edtResultTitle4, "edtResultTitle4", "ResultTitle4", 0},
    {&TFrmPara::edtNationalEnrollAge, "edtNationalEnrollAge", "NationalEnrollAge", 2},
    {&TFrmPara::edtGameEventRank, "edtGameEventRank", "GameEventRank", 2},
    {&TFrmPara::edtDisableGameYear, "edtDisableGameYear", "DisableGameYear", 4},
    {&TFrmPara::edtDisableIndivEventGroup, "edtDisableIndivEventGroup", "DisableIndivEventGroup",
     0},
    {&TFrmPara::edtDisableIndivEventRank, "edtDisableIndivEventRank", "DisableIndivEventRank", 3},
    {&TFrmPara::edtDisableTeamEventGroup, "edtDisableTeamEventGroup", "DisableTeamEventGroup", 0},
    {&TFrmPara::edtDisableTeamEventRank, "edtDisableTeamEventRank", "DisableTeamEventRank", 3},
};

struct SportDate {
    TNullableDateEdit *TFrmPara::*member;
    const char *name, *field;
};

const SportDate kSportDates[] = {
    {&TFrmPara::edtEntryStartDate, "edtEntryStartDate", "EntryStartDate"},
    {&TFrmPara::edtEntryEndDate, "edtEntryEndDate", "EntryEndDate"},
    {&TFrmPara::edtTestStartDate, "edtTestStartDate", "TestStartDate"},
    {&TFrmPara::edtTestEndDate, "edtTestEndDate", "TestEndDate"},
    {&TFrmPara::edtEntryModifyDate, "edtEntryModifyDate", "EntryModifyDate"},
    {&TFrmPara::edtNationalEndDate, "edtNationalEndDate", "NationalEndDate"},
};

struct SportFlag {
    const char *name, *field, *caption;
};

// The 34 boxes of the flag setter.
const SportFlag kSportFlags[] = {
    {"chkNeedResult", "NeedResult", "报名成绩1,标题:"},
    {"chkNeedResult2", "NeedResult2", "报名成绩2,标题:"},
    {"chkNeedResult3", "NeedResult3", "报名成绩3,标题:"},
    {"chkNeedResult4", "NeedResult4", "报名成绩4,标题:"},
    {"chkFirstClassQuota", "FirstClassQuota", "优秀队员不占人数名额"},
    {"chkTrainingNonQuotaFlag", "TrainingNonQuotaFlag", "优秀队集训不占人数名额"},
    {"chkEventsNonQuotaFlag", "EventsNonQuotaFlag", "优秀队员不占项数名额"},
    {"chkNationalRankQuota", "NationalRankQuota", "全国名次不占人数名额"},
    {"chkDoubleNonQuotaFlag", "DoubleNonQuotaFlag", "解放军双计不占人数名额"},
    {"chkNeedSubEventResult", "NeedSubEventResult", "全能项目需报子项成绩"},
    {"chkNeedShirtNo", "NeedShirtNo", "需要报球衣号"},
    {"chkNeedBallCapNo", "NeedBallCapNo", "需要报球帽号"},
    {"chkNeedPosition", "NeedPosition", "需要报场上位置"},
    {"chkNeedBoatNo", "NeedBoatNo", "需要报艇(船)号"},
    {"chkNeedGrip", "NeedGrip", "需要报握拍方式"},
    {"chkNeedLeftRight", "NeedLeftRight", "需要报左右手臂"},
    {"chkNeedShirtColor", "NeedShirtColor", "需报球服颜色"},
    {"chkNeedWeightAgain", "NeedWeightAgain", "需报身高体重"},
    {"chkNeedHitNo", "NeedHitNo", "需要报打击顺序"},
    {"chkNeedGoalKeeper", "NeedGoalKeeper", "需要报是否守门员"},
    {"chkNeedSchoolGrade", "NeedSchoolGrade", "需要报学籍年级"},
    {"chkNeedRank", "NeedRank", "需要报报名排位"},
    {"chkNeedBIbID", "NeedBIbID", "需设置比赛号"},
    {"chkDisableEntryTimes", "DisableEntryTimes", "屏蔽省内户籍运动员参赛次数限制"},
    {"chkDisableEntryTimes2", "DisableEntryTimes2", "屏蔽省外户籍运动员参赛次数限制"},
    {"chkDisableAppEnroll", "DisableAppEnroll", "屏蔽APP注册登记功能，仅能参赛报名"},
    {"chkNeedEnrollBone", "NeedEnrollBone", "已注册运动员采用注册参赛年龄报名"},
    {"checkBoneAgeNeedMonth", "BoneAgeNeedMonth", "本项目参赛年龄精确到月份"},
    {"chkForeignNonQuotaFlag", "ForeignNonQuotaFlag", "港澳台及外籍不占人数名额"},
    {"chkForeignOnlySoloFlag", "ForeignOnlySoloFlag", "港澳台及外籍仅可报个人项目"},
    {"chkDisableFeeFlag", "DisableFeeFlag", "忽略赛事收费设置，本项不收费"},
    {"chkEntryAfterDeclareFlag", "EntryAfterDeclareFlag", "待审核阶段允许参赛报名"},
    {"chkEntrySchoolUnitFlag", "EntrySchoolUnitFlag", "学校组运动员可代表管辖单位参赛"},
    {"chkDisableEntryFlag", "DisableEntryFlag", "开启上述限制报名功能"},
};

// Takes the Delete key of a date box for the page: it clears the whole date after a question,
// never one character.
class DeleteKeyFilter final : public QObject {
public:
    DeleteKeyFilter(QObject *parent, std::function<void()> handler)
        : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent *>(event)->key() != Qt::Key_Delete)
            return false;
        m_handler();
        return true;
    }

private:
    std::function<void()> m_handler;
};

QLineEdit *sportEdit(QWidget *parent, const char *name, const char *field, int digits) {
    QLineEdit *edit = kit::edit(parent, name);
    SetHint(edit, QString::fromLatin1(field));
    if (digits > 0) {
        edit->setMaxLength(digits);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d*"), edit));
        edit->setMaximumWidth(70);
    }
    return edit;
}

} // namespace

void TFrmPara::buildSportPanel() {
    new QVBoxLayout(plSportInfo);
    plSportInfo->layout()->setContentsMargins(0, 0, 0, 0);
    plSportInfoEntry = new QWidget(plSportInfo);
    plSportInfoEntry->setObjectName("plSportInfoEntry");
    new QVBoxLayout(plSportInfoEntry);
    plSportInfo->layout()->addWidget(plSportInfoEntry);
    QWidget *p = plSportInfoEntry;
    for (const SportEdit &e : kTextEdits)
        this->*e.member = sportEdit(p, e.name, e.field, e.digits);
    edtSportID = sportEdit(p, "edtSportID", "SportID", 0);
    edtSportID->setEnabled(false);
    edtSportEnroll = sportEdit(p, "edtSportEnroll", "SportEnroll", 0);
    edtSportEnroll->setMaxLength(4);
    edtSportEnroll->setEnabled(false);
    edtVenueName = sportEdit(p, "edtVenueName", "VenueName", 0);
    edtSportToken = sportEdit(p, "edtSportToken", "SportToken", 0);
    edtSportToken->setReadOnly(true); // the server makes tokens: a double click asks for one
    edtSportToken->setToolTip(QStringLiteral("双击更新大项令牌"));
    for (const SportDate &d : kSportDates) {
        auto *date = new TNullableDateEdit(p);
        date->setObjectName(d.name);
        SetHint(date, QString::fromLatin1(d.field));
        this->*d.member = date;
    }
    cmbNationalEnrollType =
        kit::combo(p, "cmbNationalEnrollType", RuleCodes::NationalEnrollTypeItems());
    SetHint(cmbNationalEnrollType, QStringLiteral("NationalEnrollType"));
    cmbDisableEntryType = kit::combo(p, "cmbDisableEntryType", RuleCodes::DisableEntryTypeItems());
    SetHint(cmbDisableEntryType, QStringLiteral("DisableEntryType"));
    cmbDisableEntryType->setAccessibleName(QStringLiteral("报名限制类别"));
    edtDisableGameType =
        kit::combo(p, "edtDisableGameType", RuleCodes::DisableGameTypeItems(), true);
    SetHint(edtDisableGameType, QStringLiteral("DisableGameType"));
    for (const SportFlag &f : kSportFlags) {
        QCheckBox *box = kit::checkBox(p, f.name, QString::fromUtf8(f.caption));
        SetHint(box, QString::fromLatin1(f.field));
        SportFlags << box;
    }
    chkNeedResult = SportFlags[0];
    chkNeedResult2 = SportFlags[1];
    chkNeedResult3 = SportFlags[2];
    chkNeedResult4 = SportFlags[3];
    chkNeedPosition = p->findChild<QCheckBox *>("chkNeedPosition");
    chkDisableEntryFlag = SportFlags.last();
    chkDisableEntryFlag->hide(); // loaded only: it opens the restriction inputs
    chkSportRuleFlag = kit::checkBox(p, "chkSportRuleFlag", QStringLiteral("单项竞赛规程已上传"));
    SetHint(chkSportRuleFlag, QStringLiteral("RuleFlag"));
    chkSportNoticeFlag =
        kit::checkBox(p, "chkSportNoticeFlag", QStringLiteral("单项竞赛通知已上传"));
    SetHint(chkSportNoticeFlag, QStringLiteral("NoticeFlag"));
    for (QCheckBox *flag : {chkSportRuleFlag, chkSportNoticeFlag})
        flag->setEnabled(false);
    imgSportLogo = kit::label(p, "imgSportLogo");
    imgSportLogo->setFixedSize(72, 72);
    imgSportLogo->setScaledContents(true);
    imgSportLogo->setFrameShape(QFrame::StyledPanel);
    imgSportLogo->setToolTip(QStringLiteral("鼠标双击图片区域可操作图片"));
    imgSportLogo->setAccessibleName(QStringLiteral("大项图标"));
    btnGameLoadFile = kit::button(p, "btnGameLoadFile", QStringLiteral("裁判终端配置文件"));
    btnGameLoadFile->setToolTip(QStringLiteral("导出裁判终端配置文件"));
    dtSportRuleDoc =
        kit::label(p, "dtSportRuleDoc", QStringLiteral("将单项规程或竞赛通知PDF拖入上传"));
    plDisableEntry = new QWidget(p);
    plDisableEntry->setObjectName("plDisableEntry");
    layOutSportPanel();
    buildSportSetters();
}

void TFrmPara::layOutSportPanel() {
    QWidget *p = plSportInfoEntry;
    auto *head = panelrows::section(p, "plSportHead", QStringLiteral("比赛大项设置"));
    row(head, {"大项代码",
               edtSportID,
               "注册项目",
               edtSportEnroll,
               "大项名称",
               {edtSportName, 2},
               "排序号",
               edtShowOrder});
    row(head, {"比赛场馆",
               {edtVenueName, 2},
               "大项令牌",
               {edtSportToken, 2},
               btnGameLoadFile,
               imgSportLogo});
    row(head, {"报名开始日期", edtEntryStartDate, "报名截止日期", edtEntryEndDate,
               "延长调整截止日期", edtEntryModifyDate});
    row(head, {"报名测试开始日期", edtTestStartDate, "报名测试截止日期", edtTestEndDate});

    auto *quota = panelrows::section(p, "plSportQuota", QStringLiteral("名额限制"));
    row(quota, {"允许组队数量", edtDelegationTeams, "队", "外地户籍不超过", edtNonLocalPercent, "%",
                "每队限报项数", edtEntryEventsLimited, "项"});
    row(quota, {"单项控制总人数", edtSportAthletesLimited, "单项男子人数",
                edtSportAthletesLimited_M, "单项女子人数", edtSportAthletesLimited_F});
    row(quota, {"每队报名人数", edtEntryAthletesLimited, "每队男子人数", edtEntryAthletesLimited_M,
                "每队女子人数", edtEntryAthletesLimited_F});
    row(quota, {"公开队每队限报", edtEntryAthletesLimited_G, "公开队男子限",
                edtEntryAthletesLimited_G_M, "公开队女子限", edtEntryAthletesLimited_G_F});
    row(quota, {"领队限报人数", edtLeadersLimited, "教练限报人数", edtCoachsLimited, "工作人员限报",
                edtStaffsLimited});
    row(quota, {"团体总分类别", {edtScoreTitle, 1}, "名额同控代码", {edtSameLimitedCode, 1}});
    row(quota, {"允许自费名额", edtNonQuotaLimited, "人，自费名额标题", {edtNonQuotaTitle, 1}});
    row(quota, {"允许报项增加名额",
                edtSpecialLimited,
                "(人/对/艇)，增加报项名额标题",
                {edtSpecialTitle, 1}});

    auto *results = panelrows::section(p, "plSportResults", QStringLiteral("报名成绩"));
    row(results, {chkNeedResult, {edtResultTitle, 1}, chkNeedResult2, {edtResultTitle2, 1}});
    row(results, {chkNeedResult3, {edtResultTitle3, 1}, chkNeedResult4, {edtResultTitle4, 1}});
    for (auto [box, title] : {std::pair{chkNeedResult, edtResultTitle},
                              {chkNeedResult2, edtResultTitle2},
                              {chkNeedResult3, edtResultTitle3},
                              {chkNeedResult4, edtResultTitle4}})
        title->setAccessibleName(box->text());

    auto *flags = panelrows::section(p, "plSportFlags", QStringLiteral("报名信息要求"));
    panelrows::checks(flags, SportFlags.mid(4, SportFlags.size() - 5), 3);

    auto *national = panelrows::section(p, "plSportNational", QStringLiteral("全国注册控制"));
    row(national, {"全国注册控制类别", {cmbNationalEnrollType, 1}});
    row(national, {"需全国注册年龄，大于", edtNationalEnrollAge, "岁，或在", edtNationalEndDate,
                   "前出生", "需全国注册名次，前", edtGameEventRank, "名"});

    auto *restrict = panelrows::section(p, "plSportRestrict", QStringLiteral("报名限制"));
    row(restrict, {{cmbDisableEntryType, 1}});
    auto *conditions = new QVBoxLayout(plDisableEntry);
    conditions->setContentsMargins(0, 0, 0, 0);
    restrict->addWidget(plDisableEntry);
    for (QWidget *w :
         QList<QWidget *>{edtDisableGameYear, edtDisableIndivEventGroup, edtDisableIndivEventRank,
                          edtDisableTeamEventGroup, edtDisableTeamEventRank, edtDisableGameType})
        w->setParent(plDisableEntry);
    edtDisableGameYear->setPlaceholderText(QStringLiteral("输入赛事年份"));
    edtDisableGameYear->setMaximumWidth(110);
    edtDisableGameType->setMinimumWidth(110);
    edtDisableIndivEventGroup->setPlaceholderText(QStringLiteral("年龄组(可为空)"));
    edtDisableTeamEventGroup->setPlaceholderText(QStringLiteral("年龄组(可为空)"));
    edtDisableIndivEventRank->setPlaceholderText(QStringLiteral("名次"));
    edtDisableTeamEventRank->setPlaceholderText(QStringLiteral("名次"));
    row(conditions, {"凡参加", edtDisableGameYear, "选择赛事类别", edtDisableGameType, "获得",
                     edtDisableIndivEventGroup, "个人项目前", edtDisableIndivEventRank, "名的"});
    row(conditions,
        {"或获得", edtDisableTeamEventGroup, "团体项目前", edtDisableTeamEventRank, "名的"});

    auto *docs = panelrows::section(p, "plSportRuleDoc", QStringLiteral("单项竞赛规程"));
    dtSportRuleDoc->setMinimumHeight(48);
    dtSportRuleDoc->setAlignment(Qt::AlignCenter);
    dtSportRuleDoc->setFrameStyle(QFrame::Box | QFrame::Plain);
    dtSportRuleDoc->setToolTip(QStringLiteral("鼠标右键可查看或清除已上传的文档"));
    row(docs, {{dtSportRuleDoc, 1}});
    row(docs, {chkSportRuleFlag, chkSportNoticeFlag});
}

void TFrmPara::buildSportSetters() {
    SportSetters = std::make_unique<TSetterTable>(*this, [this] { tellLastError(); });
    SportSetters->SendOnlyWhile([this] { return CurrentGameID > 0 && !CurrentSportID.isEmpty(); });
    const auto road = [this](const THintField &f, const QString &v) {
        return sendSportField(f, v);
    };
    const auto add = [&](QWidget *control, FieldValues::Reader value, auto sendBy,
                         std::function<void()> afterSuccess = nullptr) {
        SportSetters->Add(control, {Gate::Entered, Failure::Shown, sendBy, std::move(value),
                                    std::move(afterSuccess),
                                    [this, control] { reloadSportField(control); }});
        SportFields << control;
    };
    for (const SportEdit &e : kTextEdits) {
        QLineEdit *edit = this->*e.member;
        add(edit, FieldValues::text(edit), road);
        Binding.WireEdit(
            edit, DirtyRule::Changed, [this, edit] { edtSportNameValidate(edit); },
            [this, edit] { edtDelegationTeamsExit(edit); });
    }
    add(edtVenueName, FieldValues::text(edtVenueName),
        [this](const THintField &f, const QString &v) { return sendSportField(f, v, true); });
    Binding.WireEdit(
        edtVenueName, DirtyRule::Changed, [this] { edtVenueNameValidate(); },
        [this] { edtVenueNameExit(); });
    for (const SportDate &d : kSportDates) {
        TNullableDateEdit *date = this->*d.member;
        add(date, FieldValues::dateText(date), road);
        Binding.WireDate(date, [this, date] { edtEntryStartDateClosePicker(date); });
        date->edit()->installEventFilter(new DeleteKeyFilter(
            date, [this, date] { edtEntryStartDateKeyUp(date, Qt::Key_Delete); }));
    }
    for (QCheckBox *box : std::as_const(SportFlags)) {
        add(box, FieldValues::checked(box), road);
        Binding.WireCheck(box, [this, box] { chkNeedResultChange(box); });
    }
    for (QComboBox *combo : {cmbNationalEnrollType, cmbDisableEntryType}) {
        add(combo, FieldValues::itemIndex(combo), road, [this, combo] {
            enableNationalInputs();
            if (combo == cmbDisableEntryType)
                reloadCurrentSport(); // the restriction inputs follow the new code
        });
        Binding.WireCombo(combo, DirtyRule::Changed,
                          [this, combo] { cmbNationalEnrollTypeClosePopup(combo); });
    }
    add(edtDisableGameType, FieldValues::comboText(edtDisableGameType), road);
    Binding.WireCombo(edtDisableGameType, DirtyRule::Changed,
                      [this] { edtDisableGameTypeClosePopup(); });
    // A typed name is sent when the user leaves the box (not when its list takes the focus).
    Binding.WireEdit(
        edtDisableGameType->lineEdit(), DirtyRule::Changed,
        [this] { edtDisableGameTypeClosePopup(); }, nullptr);
    bind::onEvent(edtDisableGameType->lineEdit(), QEvent::FocusOut, [this](QEvent *e) {
        if (static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason)
            edtDisableGameTypeClosePopup();
    });
    SportFields << edtSportID << edtSportEnroll << edtSportToken << chkSportRuleFlag
                << chkSportNoticeFlag;

    // Loading ticks the result boxes too: their titles follow every change.
    for (QCheckBox *box : {chkNeedResult, chkNeedResult2, chkNeedResult3, chkNeedResult4})
        connect(box, &QCheckBox::toggled, this, [this] { enableResultTitles(); });
    bind::onDoubleClick(edtSportToken, [this] { edtSportTokenDblClick(); });
    bind::onDoubleClick(imgSportLogo, [this] { imgSportLogoDblClick(); });
    bind::onDoubleClick(plSportInfoEntry, [this] { plSportInfoEntryDblClick(); });
    connect(btnGameLoadFile, &QPushButton::clicked, this, [this] { btnGameLoadFileClick(); });
}
