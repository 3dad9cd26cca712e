// The identity-check tab: its three columns (search and preferences, the athlete on view with
// the outcome line and the face frame, the card frame with the confirmation buttons), the
// report menu, the signal wiring, and the two device frames set up once per form life.
#include "Uform_result.h"

#include "Datamodule.h"
#include "EventBinding.h"
#include "FormEvents.h"
#include "FormKit.h"
#include "Frame_imageprocess.h"
#include "Idcardfmx.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QWidget *panel(QWidget *parent, const char *name) {
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1StringView(name));
    return w;
}

void pointSize(QWidget *w, int size, bool bold = false) {
    QFont font = w->font();
    font.setPointSize(size);
    font.setBold(bold);
    w->setFont(font);
}

QRadioButton *radio(QWidget *parent, const char *name, const QString &text) {
    auto *r = new QRadioButton(text, parent);
    r->setObjectName(QLatin1StringView(name));
    return r;
}

// The athlete's facts are shown, not edited: the boxes take no clicks and no focus.
QCheckBox *displayBox(QWidget *parent, const char *name, const QString &text) {
    QCheckBox *box = kit::checkBox(parent, name, text);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

QPushButton *roadButton(QWidget *parent, const char *name, const QString &text) {
    QPushButton *b = kit::button(parent, name, text);
    b->setMinimumHeight(46);
    return b;
}

} // namespace

void TFrmResult::BuildVerifyTab() {
    tabVerify = panel(nullptr, "tabVerify");
    TabControl1->addTab(tabVerify, QStringLiteral("身份验证"));
    QWidget *content = panel(tabVerify, "plVerifyPage");
    plVerify_Left = BuildVerifyLeft();
    plVerify_info = BuildVerifyInfo();
    plVerify_Func = BuildVerifyFunc();
    for (QWidget *column : {plVerify_Left, plVerify_info, plVerify_Func})
        column->setParent(content);
    auto *row = new QHBoxLayout(content);
    row->addWidget(plVerify_Left);
    row->addWidget(plVerify_info, 1);
    row->addWidget(plVerify_Func);
    auto *page = new QVBoxLayout(tabVerify);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(content, 1);
    ConnectVerify();
}

QWidget *TFrmResult::BuildVerifyLeft() {
    QWidget *left = panel(nullptr, "plVerify_Left");
    left->setFixedWidth(250);
    QLabel *sportCaption = kit::label(left, "lbSport_Athlete", QStringLiteral("选择验证项目启动"));
    cmbSport_Athlete = kit::combo(left, "cmbSport_Athlete");
    kit::setLabelFor(sportCaption, cmbSport_Athlete);
    QLabel *searchCaption = kit::label(left, "lbSearchNo", QStringLiteral("输入身份证号查找"));
    edtSearchNo = kit::edit(left, "edtSearchNo", QStringLiteral("卡号、身份证号、#注册号、!姓名"));
    kit::setLabelFor(searchCaption, edtSearchNo);
    chkDisableBoneageNo =
        kit::checkBox(left, "chkDisableBoneageNo", QStringLiteral("不需要生成骨龄采集序号"));
    gbMatchMode = new QGroupBox(QStringLiteral("选择优先使用的验证方式"), left);
    gbMatchMode->setObjectName(QStringLiteral("gbMatchMode"));
    rbFirstFinger = radio(gbMatchMode, "rbFirstFinger", QStringLiteral("指纹验证优先"));
    rbFirstPhotoIDCard =
        radio(gbMatchMode, "rbFirstPhotoIDCard", QStringLiteral("身份证照片人脸验证优先"));
    rbFirstPhoto = radio(gbMatchMode, "rbFirstPhoto", QStringLiteral("注册登记照片人脸验证优先"));
    auto *modes = new QVBoxLayout(gbMatchMode);
    for (QRadioButton *r : {rbFirstFinger, rbFirstPhotoIDCard, rbFirstPhoto})
        modes->addWidget(r);
    rbFirstFinger->setChecked(true);
    imgShow = kit::label(left, "imgShow");
    imgShow->setFixedSize(232, 174);
    imgShow->setScaledContents(true);
    imgShow->setAccessibleName(QStringLiteral("摄像头画面"));

    pmVerify_Report = new QMenu(this);
    pmVerify_Report->setObjectName(QStringLiteral("pmVerify_Report"));
    const std::pair<QAction **, const char *> items[] = {{&mVerifyLog_Today, "mVerifyLog_Today"},
                                                         {&mVerifyLog_All, "mVerifyLog_All"},
                                                         {&mBoneageNoToday, "mBoneageNoToday"},
                                                         {&mBoneageNo, "mBoneageNo"}};
    const QString texts[] = {QStringLiteral("当日验证流水清单"), QStringLiteral("全部验证流水清单"),
                             QStringLiteral("当日骨龄采集序号对照表"),
                             QStringLiteral("骨龄采集序号对照表")};
    for (int i = 0; i < 4; ++i) {
        *items[i].first = pmVerify_Report->addAction(texts[i]);
        (*items[i].first)->setObjectName(QLatin1StringView(items[i].second));
    }
    // The menu also opens from a button: a panel's context menu alone is hard to find.
    auto *reports = new QToolButton(left);
    reports->setObjectName(QStringLiteral("btnVerifyReports"));
    reports->setText(QStringLiteral("验证记录报表"));
    reports->setPopupMode(QToolButton::InstantPopup);
    reports->setMenu(pmVerify_Report);

    auto *column = new QVBoxLayout(left);
    column->addWidget(sportCaption);
    column->addWidget(cmbSport_Athlete);
    column->addWidget(searchCaption);
    column->addWidget(edtSearchNo);
    column->addWidget(chkDisableBoneageNo);
    column->addWidget(gbMatchMode);
    column->addWidget(imgShow, 0, Qt::AlignHCenter);
    column->addStretch(1);
    column->addWidget(reports);
    return left;
}

QWidget *TFrmResult::BuildVerifyInfo() {
    QWidget *info = panel(nullptr, "plVerify_info");
    info->setMinimumWidth(300);
    QWidget *facts = panel(info, "plAthlete_Info");
    auto *form = new QFormLayout(facts);
    const std::pair<QLabel **, std::pair<const char *, const char16_t *>> labels[] = {
        {&lbAthlete_Name, {"lbAthlete_Name", u"姓名："}},
        {&lbAthlete_Gender, {"lbAthlete_Gender", u"性别："}},
        {&lbAthlete_BirthYear, {"lbAthlete_BirthYear", u"参赛年龄："}},
        {&lbAthlete_Local, {"lbAthlete_Local", u"籍贯："}},
        {&lbAthlete_Sport, {"lbAthlete_Sport", u"参赛项目："}},
        {&lbAthlete_Unit, {"lbAthlete_Unit", u"代表单位："}},
        {&lbAthlete_EnrollID, {"lbAthlete_EnrollID", u"注册号："}},
        {&lbAthlete_Coach, {"lbAthlete_Coach", u"教练："}},
        {&lbAthlete_IDCardNo, {"lbAthlete_IDCardNo", u"身份证号："}},
    };
    for (const auto &[member, named] : labels) {
        *member = kit::label(facts, named.first);
        (*member)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QLabel *caption = kit::label(facts, "", QString::fromUtf16(named.second));
        kit::setLabelFor(caption, *member);
        form->addRow(caption, *member);
    }
    pointSize(lbAthlete_Name, 16, true);
    lbAthlete_Remark = kit::label(facts, "lbAthlete_Remark");
    lbAthlete_Remark->setAccessibleName(QStringLiteral("备注"));
    lbAthlete_Remark->setWordWrap(true);
    form->addRow(lbAthlete_Remark);
    chkAthlete_Professional =
        displayBox(facts, "chkAthlete_Professional", QStringLiteral("优秀队运动员"));
    chkAthlete_NonLocal =
        displayBox(facts, "chkAthlete_NonLocal", QStringLiteral("外地户籍运动员"));
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(chkAthlete_Professional);
    boxes->addWidget(chkAthlete_NonLocal);
    boxes->addStretch(1);
    form->addRow(boxes);

    plVerify_Photo = panel(info, "plVerify_Photo");
    imgPhoto = kit::label(plVerify_Photo, "imgPhoto");
    imgPhoto->setFixedSize(150, 200);
    imgPhoto->setScaledContents(true);
    imgPhoto->setFrameShape(QFrame::Box);
    imgPhoto->setAccessibleName(QStringLiteral("登记照片"));
    QLabel *fingerCaption =
        kit::label(plVerify_Photo, "lbFingers", QStringLiteral("查看指纹图片："));
    cmbFingers = kit::combo(plVerify_Photo, "cmbFingers");
    kit::setLabelFor(fingerCaption, cmbFingers);
    auto *photo = new QVBoxLayout(plVerify_Photo);
    photo->addWidget(imgPhoto);
    photo->addWidget(fingerCaption);
    photo->addWidget(cmbFingers);
    photo->addStretch(1);
    auto *top = new QHBoxLayout;
    top->addWidget(facts, 1);
    top->addWidget(plVerify_Photo);

    lbFinger = kit::label(info, "lbFinger");
    lbFinger2 = kit::label(info, "lbFinger2");
    for (QLabel *l : {lbFinger, lbFinger2})
        l->setWordWrap(true);
    lbTitleBoneageNo = kit::label(info, "lbTitleBoneageNo", QStringLiteral("骨龄序号："));
    lbBoneageNo = kit::label(info, "lbBoneageNo");
    kit::setLabelFor(lbTitleBoneageNo, lbBoneageNo);
    pointSize(lbTitleBoneageNo, 16);
    pointSize(lbBoneageNo, 28, true);
    auto *number = new QHBoxLayout;
    number->addWidget(lbTitleBoneageNo);
    number->addWidget(lbBoneageNo, 1);
    lbErrorMsg = kit::label(info, "lbErrorMsg");
    lbErrorMsg->setWordWrap(true);
    lbErrorMsg->setAccessibleName(QStringLiteral("验证结果"));
    pointSize(lbErrorMsg, 18, true);
    lbErrorMsg->hide();

    plFaceMatch = panel(info, "plFaceMatch");
    frmFaceMatch = new TfrrmImage(plFaceMatch);
    frmFaceMatch->setObjectName(QStringLiteral("frmFaceMatch"));
    (new QVBoxLayout(plFaceMatch))->addWidget(frmFaceMatch);

    auto *column = new QVBoxLayout(info);
    column->addLayout(top);
    column->addWidget(lbFinger);
    column->addWidget(lbFinger2);
    column->addLayout(number);
    column->addWidget(lbErrorMsg);
    column->addWidget(plFaceMatch, 1);
    column->addStretch(0);
    return info;
}

QWidget *TFrmResult::BuildVerifyFunc() {
    QWidget *func = panel(nullptr, "plVerify_Func");
    lbStaffGroupNo = kit::label(func, "lbStaffGroupNo");
    pointSize(lbStaffGroupNo, 16, true);
    myIDCardFrame = new TIDCard_Frame(func);
    btnIDCardQuery = roadButton(func, "btnIDCardQuery", QStringLiteral("启动身份证阅读器"));
    btnMatchFinger = roadButton(func, "btnMatchFinger", QStringLiteral("指纹识别验证"));
    btnMatchFace1 =
        roadButton(func, "btnMatchFace1", QStringLiteral("人脸识别测试\n(比对身份证照片)"));
    btnMatchFace =
        roadButton(func, "btnMatchFace", QStringLiteral("人脸识别测试\n(比对登记的照片)"));
    btnVerifyOK = roadButton(func, "btnVerifyOK", QStringLiteral("人工核对确认通过"));
    btnVerifyOK->hide();
    auto *column = new QVBoxLayout(func);
    column->addWidget(lbStaffGroupNo);
    column->addWidget(myIDCardFrame);
    for (QPushButton *b :
         {btnIDCardQuery, btnMatchFinger, btnMatchFace1, btnMatchFace, btnVerifyOK})
        column->addWidget(b);
    column->addStretch(1);
    return func;
}

void TFrmResult::ConnectVerify() {
    views::onUserPick(cmbSport_Athlete, this, [this](int) { cmbSport_AthleteClosePopup(); });
    bind::onDoubleClick(cmbSport_Athlete, [this] { cmbSport_AthleteDblClick(); });
    connect(edtSearchNo, &QLineEdit::returnPressed, this, &TFrmResult::edtSearchNoKeyUp);
    views::onUserPick(cmbFingers, this, [this](int) { cmbFingersClosePopup(); });
    bind::onDoubleClick(imgPhoto, [this] { imgPhotoDblClick(); });
    bind::onDoubleClick(plVerify_Photo, [this] { plVerify_PhotoDblClick(); });
    const std::pair<QAbstractButton *, void (TFrmResult::*)()> clicks[] = {
        {btnIDCardQuery, &TFrmResult::btnIDCardQueryClick},
        {btnMatchFinger, &TFrmResult::btnMatchFingerClick},
        {btnMatchFace, &TFrmResult::btnMatchFaceClick},
        {btnMatchFace1, &TFrmResult::btnMatchFace1Click},
        {btnVerifyOK, &TFrmResult::btnVerifyOKClick},
        {rbFirstFinger, &TFrmResult::rbFirstFingerChange},
        {rbFirstPhotoIDCard, &TFrmResult::rbFirstPhotoIDCardChange},
        {rbFirstPhoto, &TFrmResult::rbFirstPhotoChange},
    };
    for (const auto &[button, handler] : clicks)
        views::onUserClick(button, this, [this, handler = handler] { (this->*handler)(); });
    const std::pair<QAction *, void (TFrmResult::*)()> items[] = {
        {mVerifyLog_Today, &TFrmResult::mVerifyLog_TodayClick},
        {mVerifyLog_All, &TFrmResult::mVerifyLog_AllClick},
        {mBoneageNoToday, &TFrmResult::mBoneageNoTodayClick},
        {mBoneageNo, &TFrmResult::mBoneageNoClick},
    };
    for (const auto &[action, handler] : items)
        connect(action, &QAction::triggered, this, handler);
    connect(pmVerify_Report, &QMenu::aboutToShow, this, &TFrmResult::pmVerify_ReportPopup);
    bind::onEvent(plVerify_Left, QEvent::ContextMenu, [this](QEvent *e) {
        pmVerify_Report->popup(static_cast<QContextMenuEvent *>(e)->globalPos());
    });
}

// Once per form life: the frames keep these callbacks for good.
void TFrmResult::SetUpVerifyFrames() {
    if (!FaceFrameReady) {
        frmFaceMatch->OpenFaceMatch(imgShow, plFaceMatch, false);
        frmFaceMatch->SetMatchOkCallback([this](const QString &id, int kind, int attempts) {
            FaceVerifySucceeded(id, kind, attempts);
        });
        frmFaceMatch->SetMatchFailedCallback([this](const QString &id, int kind, int attempts) {
            FaceVerifyFailed(id, kind, attempts);
        });
        frmFaceMatch->SetCompareFunction([this](const QString &id, int kind, const QString &live) {
            return CompareVerifyFace(id, kind, live);
        });
        frmFaceMatch->SetOwnerWindow(window());
        FaceFrameReady = true;
    }
    if (!IDCardFrameReady) {
        myIDCardFrame->Setup(-1, QString(), QString(), 12, 0, nullptr);
        myIDCardFrame->SetCardReadCallback([this](const QString &id) { VerifyCardRead(id); });
        myIDCardFrame->SetReadingStartedCallback(
            [this](TIDCard_Frame *) { VerifyReaderStarted(); });
        myIDCardFrame->SetReadingStoppedCallback(
            [this](TIDCard_Frame *) { VerifyReaderStopped(); });
        myIDCardFrame->SetCardAbsentCallback([this](TIDCard_Frame *) { VerifyCardAbsent(); });
        myIDCardFrame->DisableAutoClose();
        myIDCardFrame->SetMaxMisses(40);
        IDCardFrameReady = true;
    }
}
