// The game panel: its controls, laid out in sections, and its setter table. Every bound control
// names its field of the game record in its Hint and sends it with "setgame".

#include "OneAction.h"
#include "Uform_para.h"

#include "Datamodule.h"
#include "EventBinding.h"
#include "FormKit.h"
#include "NullableDateEdit.h"
#include "ParaPanelRows.h"
#include "RuleCodes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

using panelrows::row;

// The values index the pattern table in validatorFor, Any being 0 and Money 3, so a new kind must
// be added to the enum and to that table at the same position.
enum class Chars { Any, Digits, Time, Money };

// One row drives three steps: buildGamePanel makes the edit and stores it through the member
// pointer, SetHint ties it to the record field, and buildGameSetters walks the same rows to give
// it a setter.
struct GameEdit {
    QLineEdit *TFrmPara::*member;
    const char *name, *field;
    int maxLength; // 0: none
    Chars chars;
};

// The object name and the field name are separate on purpose of lookup: edtEnrollYear_Game carries
// the field EnrollYear. A new row is created, bound and wired without further code, but
// layOutGamePanel names each edit itself, so the control must also be given a place there.
const GameEdit kGameEdits[] = {
    {&TFrmPara::edtGameName, "edtGameName", "GameName", 0, Chars::Any},
    {&TFrmPara::edtGameAddress, "edtGameAddress", "GameAddress", 0, Chars::Any},
    {&TFrmPara::edtEnrollYear_Game, "edtEnrollYear_Game", "EnrollYear", 4, Chars::Digits},
    {&TFrmPara::edtMaxEntryAge, "edtMaxEntryAge", "MaxEntryAge", 2, Chars::Digits},
    {&TFrmPara::edtEntryStartTime, "edtEntryStartTime", "EntryStartTime", 5, Chars::Time},
    {&TFrmPara::edtEntryEndTime, "edtEntryEndTime", "EntryEndTime", 5, Chars::Time},
    {&TFrmPara::edtStartYear, "edtStartYear", "StartYear", 4, Chars::Digits},
    {&TFrmPara::edtEntryTimes, "edtEntryTimes", "EntryTimes", 2, Chars::Digits},
    {&TFrmPara::edtEntryTimes2, "edtEntryTimes2", "EntryTimes2", 2, Chars::Digits},
    {&TFrmPara::edtMinCultureAge, "edtMinCultureAge", "MinCultureAge", 2, Chars::Digits},
    {&TFrmPara::edtMaxCultureAge, "edtMaxCultureAge", "MaxCultureAge", 2, Chars::Digits},
    {&TFrmPara::edtScoreCounts, "edtScoreCounts", "ScoreCounts", 2, Chars::Digits},
    {&TFrmPara::edtShowRankCounts, "edtShowRankCounts", "ShowRankCounts", 2, Chars::Digits},
    {&TFrmPara::edtEntryDelayDays, "edtEntryDelayDays", "EntryDelayDays", 2, Chars::Digits},
    {&TFrmPara::edtEntryFromGameID, "edtEntryFromGameID", "EntryFromGameID", 5, Chars::Digits},
    {&TFrmPara::edtFeeSolo, "edtFeeSolo", "FeeSolo", 6, Chars::Money},
    {&TFrmPara::edtFeeDuet, "edtFeeDuet", "FeeDuet", 6, Chars::Money},
    {&TFrmPara::edtFeeMulti, "edtFeeMulti", "FeeMulti", 6, Chars::Money},
};

// The date counterpart of GameEdit. It needs no length or character set, because the value is read
// through FieldValues::dateText and not from free typing in a plain line edit.
struct GameDate {
    TNullableDateEdit *TFrmPara::*member;
    const char *name, *field;
};

// Start and end stand as independent rows. Each date is sent on its own, and nothing in this panel
// compares a start with its end.
const GameDate kGameDates[] = {
    {&TFrmPara::edtStartDate, "edtStartDate", "StartDate"},
    {&TFrmPara::edtEndDate, "edtEndDate", "EndDate"},
    {&TFrmPara::edtInfoStartDate, "edtInfoStartDate", "InfoStartDate"},
    {&TFrmPara::edtInfoEndDate, "edtInfoEndDate", "InfoEndDate"},
    {&TFrmPara::edtCardInfoStartDate, "edtCardInfoStartDate", "CardInfoStartDate"},
    {&TFrmPara::edtCardInfoEndDate, "edtCardInfoEndDate", "CardInfoEndDate"},
};

// There is no member pointer here: the boxes are reached through GameInfoSwitches and
// GameApproveSwitches, and the few that code needs by name are looked up or made separately in
// buildGamePanel. The field becomes the Hint, the caption is UTF-8.
struct GameCheck {
    const char *name, *field, *caption;
};

// Sent by chkInfoStatusChange.
const GameCheck kInfoChecks[] = {
    {"chkInfoStatus", "InfoStatus", "开启WEB赛事信息发布"},
    {"chkResultStatus", "ResultStatus", "开启赛事成绩处理"},
    {"chkNeedGeneralScore", "NeedGeneralScore", "需要计算综合团体总分"},
    {"chkEntryStatus", "EntryStatus", "开启赛事参赛报名"},
    {"chkDisableModallist", "DisableModallist", "不显示奖牌榜"},
    {"chkDisableScorelist", "DisableScorelist", "不显示团体总分榜"},
    {"chkEnableAgreementScore", "EnableAgreementScore", "允许协议计分"},
    {"chkEnableDoubleScore", "EnableDoubleScore", "允许双计分"},
    {"chkDisableRecordBreak", "DisableRecordBreak", "不显示破纪录汇总"},
    {"chkNeedAwardScore", "NeedAwardScore", "团体总分需要加入大赛加分"},
    {"chkNeedAthleteScore", "NeedAthleteScore", "团体总分需要加入参赛分"},
    {"chkEnableAutoAddDelegation", "EnableAutoAddDelegation", "报名时可自动添加参赛队伍"},
    {"chkNeedSMSNotice", "NeedSMSNotice", "报名成功发送短信通知"},
    {"chkFeeFlag", "FeeFlag", "开启报名收费"},
    {"chkFeeMode", "FeeMode", "按报名小项累加收费（不勾选时按最高项收费）"},
    {"chkNeedCountyScore", "NeedCountyScore", "需要统计县区总分"},
};

// Sent by chkNeedXMLApproveChange.
const GameCheck kApproveChecks[] = {
    {"chkNeedSheetApprove", "NeedSheetApprove", "成绩公告需要审核才能发布"},
    {"chkNeedXMLApprove", "NeedXMLApprove", "名次信息需要审核才能发布"},
    {"chkEnableApproveSelf", "EnableApproveSelf", "允许审核本人上传的成绩文档"},
    {"chkNeedNationEnroll", "NeedNationEnroll", "外地户籍需要全国注册才能报名"},
    {"chkBoneAgeNeedMonth", "BoneAgeNeedMonth", "参赛年龄精确到月份"},
    {"chkNeedCultureResult", "NeedCultureResult", "需要录入文化成绩才能报名"},
    {"chkNeedCultureResultOK", "NeedCultureResultOK", "需要文化成绩合格才能报名"},
    {"chkNeedSchoolScore", "NeedSchoolScore", "需要合并学校组总分"},
    {"chkNeedFitnessResult", "NeedFitnessResult", "需要录入体能测试成绩才能报名"},
    {"chkNeedFitnessResultOK", "NeedFitnessResultOK", "需要文化体能测试合格才能报名"},
    {"chkStaffNeedPhoto", "StaffNeedPhoto", "工作人员报名需要照片"},
    {"chkNeedRefreshSchoolCard", "NeedRefreshSchoolCard", "需要本年度的学籍证明才能报名"},
    {"chkNeedPhotoComplete", "NeedPhotoComplete", "需要上传全部图片资料才能报名"},
    {"chkNeedRefreshPhoto", "NeedRefreshPhoto", "运动员报名需要更新照片"},
    {"chkNeedSchoolGrade_Game", "NeedSchoolGrade", "需要填报就读学校及年级"},
};

// The tag and title travel with the label as dynamic properties, which lets one double-click
// handler serve the three pictures.
struct Picture {
    QLabel *TFrmPara::*member;
    const char *name;
    int tag;
    const char *hint, *title;
};

// The row order matters: layOutGamePanel takes the captions by index, 0 for the site title, 1 for
// the emblem and 2 for the mascot. Reordering the rows alone would put captions under the wrong
// pictures.
const Picture kPictures[] = {
    {&TFrmPara::imgGameTitle, "imgGameTitle", 4, "网站标题图，鼠标双击可操作",
     "信息发布网站标题图"},
    {&TFrmPara::imgEmblem, "imgEmblem", 5, "会徽图片，鼠标双击可操作", "会徽图标"},
    {&TFrmPara::imgMascot, "imgMascot", 6, "吉祥物图片，鼠标双击可操作", "吉祥物图标"},
};

// Returns null for Chars::Any, so the caller has to test the result before installing it. The
// patterns restrict which characters can be typed, not the shape of the entry, and each ends in a
// star, so an empty field stays acceptable and a value can be cleared. For example Time is index 2
// and admits digits and colons. The parent owns the validator and deletes it with itself.
QValidator *validatorFor(Chars chars, QObject *parent) {
    static const char *const patterns[] = {nullptr, "\\d*", "[\\d:]*", "[\\d.]*"};
    const char *pattern = patterns[int(chars)];
    return pattern ? new QRegularExpressionValidator(QRegularExpression(pattern), parent) : nullptr;
}

// The parameter hides the panelrows::row function inside this helper. The Hint set here is what
// later links the box to its record field; the box itself gets no signal until buildGameSetters
// wires it.
QCheckBox *makeCheck(QWidget *parent, const GameCheck &row) {
    QCheckBox *box = kit::checkBox(parent, row.name, QString::fromUtf8(row.caption));
    SetHint(box, QString::fromLatin1(row.field));
    return box;
}

// Read-only display of an address the user may select and copy. buildGameSetters gives these memos
// no setter and does not add them to GameFields.
QPlainTextEdit *addressMemo(QWidget *parent, const char *name, const char *field) {
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setFixedHeight(48);
    SetHint(memo, QString::fromLatin1(field));
    return memo;
}

// A picture box of a fixed size, or (for QR codes, whose size follows their text) a least one.
QLabel *image(QWidget *parent, const char *name, const QString &hint, QSize size,
              bool fixed = true) {
    QLabel *label = kit::label(parent, name);
    if (fixed)
        label->setFixedSize(size);
    else
        label->setMinimumSize(size);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    // The hint doubles as the accessible name, because a label that shows only a picture has no
    // text of its own for a screen reader.
    label->setToolTip(hint);
    label->setAccessibleName(hint);
    return label;
}

} // namespace

// Works in three stages: make the controls, place them, then wire them. The members must all be
// set before the second stage, since layOutGamePanel and buildGameSetters use the pointers without
// testing them.
void TFrmPara::buildGamePanel() {
    // Passing the panel to the constructor installs the layout on it. A Qt widget holds one
    // layout, so this method is meant to run once for a panel.
    new QVBoxLayout(plGameInfo);
    for (const GameEdit &row : kGameEdits) {
        QLineEdit *edit = kit::edit(plGameInfo, row.name);
        SetHint(edit, QString::fromLatin1(row.field));
        if (row.maxLength > 0)
            edit->setMaxLength(row.maxLength);
        // The edit is the validator's parent, so the two are freed together. Free-text rows such
        // as the game name get null here and keep accepting any character.
        if (QValidator *v = validatorFor(row.chars, edit))
            edit->setValidator(v);
        if (row.maxLength > 0 && row.maxLength <= 6)
            edit->setMaximumWidth(90); // a year, a time, a count or an amount

        // Stores the new control in the form's own member, for example edtFeeSolo, so that later
        // code can use it by name. The loop variable hides the row function of panelrows until the
        // loop ends.
        this->*row.member = edit;
    }
    for (const GameDate &row : kGameDates) {
        auto *date = new TNullableDateEdit(plGameInfo);
        date->setObjectName(row.name);
        SetHint(date, QString::fromLatin1(row.field));
        this->*row.member = date;
    }
    edtGameID = kit::edit(plGameInfo, "edtGameID");
    SetHint(edtGameID, QStringLiteral("GameID"));
    // The game's code is shown but not editable; the edit joins GameFields later without a setter,
    // so the setter table does not send it.
    edtGameID->setEnabled(false);
    edtGameToken = kit::edit(plGameInfo, "edtGameToken");
    SetHint(edtGameToken, QStringLiteral("GameToken"));
    // Read-only and not disabled: Qt delivers no mouse events to a disabled widget, and a double
    // click here is what starts the token update.
    edtGameToken->setReadOnly(true);
    edtGameToken->setToolTip(QStringLiteral("双击更新赛事令牌"));
    // The list shows texts while the record holds codes. The setter turns the chosen position back
    // into a code with codeAt, so the items must keep the order of the code list they come from.
    cmbGameType = kit::combo(plGameInfo, "cmbGameType", RuleCodes::GameTypeCodes().texts());
    SetHint(cmbGameType, QStringLiteral("GameType"));
    cmbEntrySourceType =
        kit::combo(plGameInfo, "cmbEntrySourceType", RuleCodes::EntrySourceTypeCodes().texts());
    SetHint(cmbEntrySourceType, QStringLiteral("EntrySourceType"));
    // Unlike the two combos above, this one is sent by its position, so the order of
    // EntryTypeItems is itself the stored value. Inserting an item in the middle would change the
    // meaning of saved records.
    cmbEntryType = kit::combo(plGameInfo, "cmbEntryType", RuleCodes::EntryTypeItems());
    SetHint(cmbEntryType, QStringLiteral("EntryType"));
    for (const GameCheck &row : kInfoChecks)
        GameInfoSwitches << makeCheck(plGameInfo, row);
    for (const GameCheck &row : kApproveChecks)
        GameApproveSwitches << makeCheck(plGameInfo, row);
    // Kept out of both switch lists because its value is read differently from theirs and it has
    // its own handler. In either list it would receive an ordinary setter as well.
    chkStatus = makeCheck(plGameInfo, {"chkStatus", "Status", "关闭该赛事所有功能"});
    // The two boxes were made by the kInfoChecks loop, so the lookup has to follow it. findChild
    // returns null when no child bears the name, and chkFeeFlag is connected to later, so a
    // renamed row must be renamed here too.
    chkFeeFlag = plGameInfo->findChild<QCheckBox *>("chkFeeFlag");
    chkEnableAutoAddDelegation = plGameInfo->findChild<QCheckBox *>("chkEnableAutoAddDelegation");
    chkRuleFlag = makeCheck(plGameInfo, {"chkRuleFlag", "RuleFlag", "竞赛规程已上传"});
    chkNoticeFlag = makeCheck(plGameInfo, {"chkNoticeFlag", "NoticeFlag", "竞赛通知已上传"});
    chkGuideFlag = makeCheck(plGameInfo, {"chkGuideFlag", "GuideFlag", "操作指南已上传"});
    // These three only report whether a document has been uploaded. They are filled from the
    // record but cannot be ticked by hand.
    for (QCheckBox *flag : {chkRuleFlag, chkNoticeFlag, chkGuideFlag})
        flag->setEnabled(false);
    edtGame_Web_Address = addressMemo(plGameInfo, "edtGame_Web_Address", "Info_Web_Address");
    edtEntry_Web_Address = addressMemo(plGameInfo, "edtEntry_Web_Address", "Entry_Web_Address");
    edtGame_Web_Staff = addressMemo(plGameInfo, "edtGame_Web_Staff", "Entry_Web_Address");
    const QSize qrSize(150, 150);
    imgQRCode = image(plGameInfo, "imgQRCode", QStringLiteral("赛事信息发布二维码，双击保存"),
                      qrSize, false);
    imgQRCode2 =
        image(plGameInfo, "imgQRCode2", QStringLiteral("微信报名二维码，双击保存"), qrSize, false);
    imgQRCode3 = image(plGameInfo, "imgQRCode3", QStringLiteral("参会人员信息收集二维码，双击保存"),
                       qrSize, false);
    // The property names Tag and Title are plain strings checked by no compiler, so whoever reads
    // them back must spell them the same way.
    for (const Picture &p : kPictures) {
        QLabel *picture = image(plGameInfo, p.name, QString::fromUtf8(p.hint), QSize(180, 110));
        picture->setProperty("Tag", p.tag);
        picture->setProperty("Title", QString::fromUtf8(p.title));
        // The picture is stretched to the full 180 by 110 label, and QLabel does not keep its
        // proportions when it does so.
        picture->setScaledContents(true);
        this->*p.member = picture;
    }
    dtRuleDoc =
        kit::label(plGameInfo, "dtRuleDoc", QStringLiteral("将赛事规程或竞赛通知PDF拖入上传"));
    plNewSport = new QWidget(plGameInfo);
    plNewSport->setObjectName("plNewSport");
    // The sport inputs from here on carry no Hint and get no setter: typing in them changes
    // nothing in the game record. They are acted on through cmbSportEnroll and btnCopySport.
    cmbSportEnroll = kit::combo(plGameInfo, "cmbSportEnroll");
    edtSportNameNew =
        kit::edit(plGameInfo, "edtSportNameNew", QStringLiteral("必要时输入大项名称"));
    edtSportNameNew->setToolTip(QStringLiteral("大项名称与注册项目不一致的，输入大项名称"));
    Panel12 = new QWidget(plGameInfo);
    Panel12->setObjectName("Panel12");
    edtSport_Year = kit::edit(plGameInfo, "edtSport_Year", QStringLiteral("4位数字年份"));
    edtSport_Year->setMaxLength(4);
    edtSport_Year->setValidator(validatorFor(Chars::Digits, edtSport_Year));
    edtSport_Type = kit::edit(plGameInfo, "edtSport_Type", QStringLiteral("锦标赛冠军赛等"));
    edtSport_Name = kit::edit(plGameInfo, "edtSport_Name", QStringLiteral("田径游泳等"));
    btnCopySport = kit::button(plGameInfo, "btnCopySport", QStringLiteral("复制类似项目"));

    // Wiring comes last, so nothing done while the controls are made and placed can reach a
    // handler or send a field.
    layOutGamePanel();
    buildGameSetters();
}

// Each control is named by hand in the row where it appears, with its captions as plain strings
// between the controls. Only the two switch lists are placed as a whole, so a new check row
// appears without a change here, while a new edit or date does not.
void TFrmPara::layOutGamePanel() {
    auto *base = panelrows::section(plGameInfo, "plGameBase", QStringLiteral("赛事信息"));
    row(base,
        {"赛事代码", edtGameID, "赛事名称", {edtGameName, 3}, "赛事年份", edtEnrollYear_Game});
    row(base, {"赛事地点", {edtGameAddress, 2}, "赛事类别", cmbGameType});
    row(base, {"赛事开始日期", edtStartDate, "赛事截止日期", edtEndDate});
    row(base, {"信息发布开始日期", edtInfoStartDate, "信息发布截止日期", edtInfoEndDate});
    row(base, {"参赛人员信息采集开始日期", edtCardInfoStartDate, "参赛人员信息采集截止日期",
               edtCardInfoEndDate});
    row(base, {"赛事令牌", {edtGameToken, 1}});

    auto *entry = panelrows::section(plGameInfo, "plGameEntry", QStringLiteral("报名设置"));
    row(entry, {"运动员资料模式", {cmbEntrySourceType, 1}});
    row(entry, {"报名权限控制", cmbEntryType, "最大报名年龄", edtMaxEntryAge});
    row(entry, {"报名开始时间", edtEntryStartTime, "报名截止时间", edtEntryEndTime,
                "报名项目延期显示", edtEntryDelayDays, "天"});
    row(entry, {"周期起始年份", edtStartYear, "周期内需参加前续赛事", edtEntryTimes,
                "次，外籍运动员需参加", edtEntryTimes2, "次"});
    row(entry,
        {"不需文化成绩年龄：小于或等于", edtMinCultureAge, "岁，或者大于", edtMaxCultureAge, "岁"});
    row(entry, {"需已在指定赛事中已报名才能报名", edtEntryFromGameID});
    edtEntryFromGameID->setPlaceholderText(QStringLiteral("输入对应得赛事代码"));
    // Replaces the limit of 90 that buildGamePanel gave this edit for its length of 5; the
    // placeholder needs more room than the five digits do.
    edtEntryFromGameID->setMaximumWidth(170);
    row(entry, {"个人项收费额", edtFeeSolo, "元", "双人项收费额", edtFeeDuet, "元", "多人项收费额",
                edtFeeMulti, "元"});

    auto *score = panelrows::section(plGameInfo, "plGameScore", QStringLiteral("成绩与总分"));
    // A value of 0 means that all results count, as the caption tells the user; it is not an empty
    // setting.
    row(score, {"团体总分仅计算前", edtScoreCounts, "个成绩最好项目(0不限制)",
                "总分榜奖牌榜仅显示前", edtShowRankCounts, "名"});
    panelrows::checks(score, GameInfoSwitches, 3);
    auto *approve = panelrows::section(plGameInfo, "plGameApprove", QStringLiteral("报名审核要求"));
    // The sum is a temporary list, so chkStatus is shown among the approval boxes without entering
    // GameApproveSwitches. That keeps the loop in buildGameSetters from giving it the plain
    // setter.
    panelrows::checks(approve, GameApproveSwitches + QList<QCheckBox *>{chkStatus}, 3);

    auto *web = panelrows::section(plGameInfo, "plGameWeb", QStringLiteral("信息发布与二维码"));
    row(web, {"信息发布地址", {edtGame_Web_Address, 1}});
    row(web, {"微信报名地址", {edtEntry_Web_Address, 1}});
    row(web, {"参会人员信息收集地址", {edtGame_Web_Staff, 1}});
    row(web, {panelrows::captioned(imgQRCode, QStringLiteral("赛事信息发布二维码")),
              panelrows::captioned(imgQRCode2, QStringLiteral("微信报名二维码")),
              panelrows::captioned(imgQRCode3, QStringLiteral("参会人员信息收集二维码"))});

    plGameLogo = new QWidget(plGameInfo);
    plGameLogo->setObjectName("plGameLogo");
    auto *logos = panelrows::section(plGameInfo, "plLogTitle",
                                     QStringLiteral("赛事图片（鼠标双击图片可设置或删除）"));
    row(logos, {panelrows::captioned(imgGameTitle, QString::fromUtf8(kPictures[0].title)),
                panelrows::captioned(imgEmblem, QString::fromUtf8(kPictures[1].title)),
                panelrows::captioned(imgMascot, QString::fromUtf8(kPictures[2].title))});

    auto *docs = panelrows::section(plGameInfo, "plGameRuleDoc", QStringLiteral("竞赛规程文档"));
    dtRuleDoc->setMinimumHeight(56);
    dtRuleDoc->setAlignment(Qt::AlignCenter);
    dtRuleDoc->setFrameStyle(QFrame::Box | QFrame::Plain);
    dtRuleDoc->setToolTip(QStringLiteral("鼠标右键可查看或清除已上传的文档"));
    row(docs, {{dtRuleDoc, 1}});
    row(docs, {chkRuleFlag, chkNoticeFlag, chkGuideFlag});

    auto *sports = panelrows::section(plGameInfo, "plGameSports", QStringLiteral("比赛大项"));
    row(sports, {"选择添加比赛大项", {cmbSportEnroll, 1}, "大项名称", {edtSportNameNew, 1}});
    row(sports, {"赛事年份", edtSport_Year, "赛事类别", edtSport_Type, "复制项目", edtSport_Name,
                 btnCopySport});
}

// Gives each editable control an entry in the table that says how its value is read, sent and
// restored, then connects the signals that commit it. The table and the handlers are separate: a
// control with an entry but no wiring would not be sent on editing.
void TFrmPara::buildGameSetters() {
    GameSetters = std::make_unique<TSetterTable>(*this, [this] { tellLastError(); });
    // The condition is passed as a function so that CurrentGameID is looked at when the table
    // asks, not now while the panel is being built. With no game open, an ID of 0, nothing is
    // sent.
    GameSetters->SendOnlyWhile([this] { return CurrentGameID > 0; });
    const auto road = [this](const THintField &f, const QString &v) { return sendGameField(f, v); };
    const auto add = [&](QWidget *control, Gate gate, FieldValues::Reader value) {
        // Success needs no follow-up, hence the null, while a refusal reloads the field so the
        // control does not go on showing a value the server rejected. The stored lambda copies
        // this and the control, because it outlives the local add, which captures by reference.
        GameSetters->Add(control, {gate, Failure::Shown, road, std::move(value), nullptr,
                                   [this, control] { reloadGameField(control); }});
        GameFields << control;
    };
    for (const GameEdit &row : kGameEdits) {
        QLineEdit *edit = this->*row.member;
        add(edit, Gate::Entered, FieldValues::text(edit));
        // One commit serves both occasions that WireEdit reports. The edit is captured by value,
        // as the local pointer is gone after this pass of the loop.
        const auto commit = [this, edit] { edtGameIDExit(edit); };
        Binding.WireEdit(edit, DirtyRule::Changed, commit, commit);
    }
    for (const GameDate &row : kGameDates) {
        TNullableDateEdit *date = this->*row.member;
        add(date, Gate::Entered, FieldValues::dateText(date));
        Binding.WireDate(date, [this, date] { edtStartDateClosePicker(date); });
    }
    // as_const keeps the range loop from detaching the shared QList, which would copy it for
    // nothing.
    for (QCheckBox *box : std::as_const(GameInfoSwitches)) {
        add(box, Gate::Entered, FieldValues::checked(box));
        Binding.WireCheck(box, [this, box] { chkInfoStatusChange(box); });
    }
    for (QCheckBox *box : std::as_const(GameApproveSwitches)) {
        add(box, Gate::Entered, FieldValues::checked(box));
        Binding.WireCheck(box, [this, box] { chkNeedXMLApproveChange(box); });
    }
    add(chkStatus, Gate::Entered, FieldValues::checked(chkStatus, true)); // ticked: closed
    Binding.WireCheck(chkStatus, [this] { chkStatusChange(chkStatus); });
    // The readers below hold references to these lists and run long after this method has
    // returned. Both functions must therefore return references to lasting objects; a list
    // returned by value would die at the end of this method and leave the readers dangling.
    const auto &types = RuleCodes::GameTypeCodes();
    const auto &sources = RuleCodes::EntrySourceTypeCodes();
    add(cmbGameType, Gate::Dirty,
        FieldValues::itemCode(cmbGameType, [&types](int i) { return types.codeAt(i); }));
    add(cmbEntrySourceType, Gate::Dirty,
        FieldValues::itemCode(cmbEntrySourceType, [&sources](int i) { return sources.codeAt(i); }));
    add(cmbEntryType, Gate::Dirty, FieldValues::itemIndex(cmbEntryType));
    Binding.WireCombo(cmbGameType, DirtyRule::Changed, [this] { cmbGameTypeClosePopup(); });
    Binding.WireCombo(cmbEntrySourceType, DirtyRule::Changed,
                      [this] { cmbEntrySourceTypeClosePopup(); });
    Binding.WireCombo(cmbEntryType, DirtyRule::Changed, [this] { cmbEntryTypeClosePopup(); });
    // Shown from the record but without a setter: the ID, the token and the three upload flags
    // cannot be edited in place.
    GameFields << edtGameID << edtGameToken << chkRuleFlag << chkNoticeFlag << chkGuideFlag;

    // The fee amounts follow the fee switch when the user leaves it, and at once after a change.
    bind::onFocusOut(chkFeeFlag, [this] { chkFeeFlagExit(); });
    // clicked is used and not toggled, since it does not fire on setChecked. Filling the box from
    // a record therefore does not run the fee handler.
    connect(chkFeeFlag, &QCheckBox::clicked, this, [this] { chkFeeFlagExit(); });
    bind::onDoubleClick(edtGameToken, [this] { edtGameTokenDblClick(); });
    for (QLabel *picture : {imgGameTitle, imgEmblem, imgMascot})
        bind::onDoubleClick(picture, [this, picture] { imgGameTitleDblClick(picture); });
    bind::onDoubleClick(imgQRCode, [this] { imgQRCodeDblClick(imgQRCode); });
    bind::onDoubleClick(imgQRCode3, [this] { imgQRCodeDblClick(imgQRCode3); });
    bind::onDoubleClick(imgQRCode2, [this] { imgQRCode2DblClick(); });
    // activated reports only a choice made by the user, also when the same item is picked again.
    // Filling the list from code does not trigger it.
    connect(cmbSportEnroll, &QComboBox::activated, this, [this] { cmbSportEnrollClosePopup(); });
    kit::onAction(btnCopySport, this, [this] { btnCopySportClick(); });
}
