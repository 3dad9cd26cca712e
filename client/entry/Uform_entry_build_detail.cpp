// The entry page's detail column: the delegation choice, the add-entry options, the pairing
// list, the result fields, the delete button and the athlete's details with the picture
// buttons. The detail area and the result panel place their rows by position, since their
// heights follow the rows shown.
#include "Uform_entry.h"

#include "EntryWidgets.h"
#include "FormKit.h"
#include "TwoLineList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Makes a bare widget without a layout. Its callers either add one or, as the result panel does,
// place the children by coordinates.
QWidget *panel(QWidget *parent, const char *name) {
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Like any layout built on a widget, it may be made only once for each panel; callers that add
// several rows keep the returned pointer.
QVBoxLayout *stack(QWidget *widget) {
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    return layout;
}

// The buddy must already exist, which is why the callers create the field before its label. The
// label is only created here; the caller still has to place it.
QLabel *buddyLabel(QWidget *parent, const char *name, const QString &text, QWidget *buddy) {
    QLabel *label = kit::label(parent, name, text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

// Builds the column from top to bottom. Layout_AthleteInfo_Result has to be set before the build
// methods called below, since they use it as the parent of their panels.
QWidget *TFrmEntry::buildDetailColumn() {
    plEntryInfoRight = panel(Layout_EntryInfo, "plEntryInfoRight");
    auto *outer = new QVBoxLayout(plEntryInfoRight);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(2);
    sbEntryInfo = new entrypage::TDetailScrollBox(plEntryInfoRight);
    sbEntryInfo->setObjectName("sbEntryInfo");
    sbEntryInfo->setFrameShape(QFrame::NoFrame);
    // The content keeps its width by the resize rule; its height follows the parts shown, and
    // the box scrolls down to the parts below its height.
    // Their shares of the column's height are their stretches: the parts their contents would
    // like must not make the page taller than the page area.
    sbEntryInfo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // The stretches 3 and 2 share the height between the details and the tree. In a column 502
    // pixels high, the gap of 2 leaves 500, of which 300 go to the details and 200 to the tree, as
    // far as their minimum heights allow.
    outer->addWidget(sbEntryInfo, 3);
    QWidget *tree = buildEntryTree(plEntryInfoRight);
    // Without this the tree's preferred height would count in the column's, as explained for the
    // scroll box above.
    treeEntryAthletes->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    outer->addWidget(tree, 2);

    Layout_AthleteInfo_Result = panel(sbEntryInfo, "Layout_AthleteInfo_Result");
    // The fixed positions used further down, which end at x = 254, count on a width that does not
    // change with the window.
    Layout_AthleteInfo_Result->setFixedWidth(entrypage::DetailDesignWidth);
    QVBoxLayout *layout = stack(Layout_AthleteInfo_Result);
    Panel10 = kit::label(Layout_AthleteInfo_Result, "Panel10",
                         QStringLiteral("修改报名成绩或运动员信息"));
    Panel10->setAlignment(Qt::AlignCenter);
    Panel10->setStyleSheet(QStringLiteral("QLabel{background:palette(midlight);padding:4px;}"));
    layout->addWidget(Panel10);

    Layout_Delegation = panel(Layout_AthleteInfo_Result, "Layout_Delegation");
    QVBoxLayout *delegation = stack(Layout_Delegation);
    cmbDelegation = kit::combo(Layout_Delegation, "cmbDelegation");
    // The combo is created first to serve as buddy, but the label is added first and so stands
    // above it.
    delegation->addWidget(buddyLabel(Layout_Delegation, "lbDelegation",
                                     QStringLiteral("选择参赛队伍"), cmbDelegation));
    delegation->addWidget(cmbDelegation);
    layout->addWidget(Layout_Delegation);

    layout->addWidget(buildEntryOptions());
    layout->addWidget(buildPairingPanel());
    layout->addWidget(buildResultPanel());

    Layout_EntryDelete = panel(Layout_AthleteInfo_Result, "Layout_EntryDelete");
    btnDeleteEntry =
        kit::button(Layout_EntryDelete, "btnDeleteEntry", QStringLiteral("取消该项报名"));
    // The layout belongs to the panel after this call, so the pointer need not be kept.
    stack(Layout_EntryDelete)->addWidget(btnDeleteEntry);
    layout->addWidget(Layout_EntryDelete);

    lbFeeStatus = kit::label(Layout_AthleteInfo_Result, "lbFeeStatus");
    // The column's width is fixed, so a long status has to grow downwards.
    lbFeeStatus->setWordWrap(true);
    lbFeeStatus->setStyleSheet(QStringLiteral("QLabel{color:#b03000;}"));
    layout->addWidget(lbFeeStatus);
    layout->addWidget(buildAthleteInfo());

    imgShowSchoolCard = new entrypage::TThumbnail(Layout_AthleteInfo_Result);
    imgShowSchoolCard->setObjectName("imgShowSchoolCard");
    imgShowSchoolCard->setFixedHeight(180);
    imgShowSchoolCard->setAlignment(Qt::AlignCenter);
    imgShowSchoolCard->setAccessibleName(QStringLiteral("证明图片"));
    imgShowSchoolCard->setToolTip(QStringLiteral("双击放大查看，单击隐藏"));
    imgShowSchoolCard->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(imgShowSchoolCard);
    btnZoomSchoolCard =
        kit::button(Layout_AthleteInfo_Result, "btnZoomSchoolCard", QStringLiteral("放大查看"));
    layout->addWidget(btnZoomSchoolCard);
    // Takes up spare height at the bottom, so that the remaining parts stay together at the top
    // when some are hidden.
    layout->addStretch(1);
    sbEntryInfo->setContent(Layout_AthleteInfo_Result);
    return plEntryInfoRight;
}

QWidget *TFrmEntry::buildEntryOptions() {
    Layout_Entry = panel(Layout_AthleteInfo_Result, "Layout_Entry");
    auto *grid = new QGridLayout(Layout_Entry);
    grid->setContentsMargins(4, 4, 4, 4);
    chkNonQuota = kit::checkBox(Layout_Entry, "chkNonQuota", QStringLiteral("自费名额"));
    chkReserved = kit::checkBox(Layout_Entry, "chkReserved", QStringLiteral("作为替补队员"));
    chkSpecial = kit::checkBox(Layout_Entry, "chkSpecial", QStringLiteral("特增名额"));
    chkSubstitute = kit::checkBox(Layout_Entry, "chkSubstitute", QStringLiteral("候补名额"));
    chkTeam = kit::checkBox(Layout_Entry, "chkTeam", QStringLiteral("参加团体比赛"));
    chkNationalRank =
        kit::checkBox(Layout_Entry, "chkNationalRank", QStringLiteral("全国名次不占名额"));
    chkUnited = kit::checkBox(Layout_Entry, "chkUnited", QStringLiteral("联合组队报名"));
    // The order of this list decides the place of each box in the grid.
    const QList<QCheckBox *> boxes = {chkNonQuota, chkReserved,     chkSpecial, chkSubstitute,
                                      chkTeam,     chkNationalRank, chkUnited};
    // Two boxes to a row: chkNonQuota (0) lands in row 0, column 0, chkSubstitute (3) in row 1,
    // column 1, and chkUnited (6) in row 3, column 0. One more box would still fit beside it; a
    // ninth would fall into row 4, which the pair name uses.
    for (int i = 0; i < boxes.size(); ++i)
        grid->addWidget(boxes[i], i / 2, i % 2);
    edtPairName = kit::edit(Layout_Entry, "edtPairName");
    lbPairName = buddyLabel(Layout_Entry, "lbPairName", QStringLiteral("配对人姓名"), edtPairName);
    grid->addWidget(lbPairName, 4, 0);
    grid->addWidget(edtPairName, 4, 1);
    btnSaveEntry = kit::button(Layout_Entry, "btnSaveEntry", QStringLiteral("确认添加该项报名"));
    // The button spans both columns beneath the pair name.
    grid->addWidget(btnSaveEntry, 5, 0, 1, 2);
    return Layout_Entry;
}

QWidget *TFrmEntry::buildPairingPanel() {
    Layout_PairingList = panel(Layout_AthleteInfo_Result, "Layout_PairingList");
    QVBoxLayout *layout = stack(Layout_PairingList);
    ListPairing = new TTwoLineList(Layout_PairingList);
    ListPairing->setObjectName("ListPairing");
    ListPairing->setAccessibleName(QStringLiteral("配对条目"));
    ListPairing->setFixedHeight(200);
    // Move events then arrive without a pressed button. It is set on the viewport because that is
    // the widget of a scroll area which receives the mouse.
    ListPairing->viewport()->setMouseTracking(true);
    layout->addWidget(buddyLabel(Layout_PairingList, "lbPairingList",
                                 QStringLiteral("请选择要配对的条目报名"), ListPairing));
    layout->addWidget(ListPairing);
    return Layout_PairingList;
}

// Creates five result rows up front and hides them; showing one is a matter of visibility and of
// the panel's height.
QWidget *TFrmEntry::buildResultPanel() {
    Layout_Result = panel(Layout_AthleteInfo_Result, "Layout_Result");
    // Room for the heading, which ends at y = 26, but not for a full result row. Code that shows
    // rows must raise this height: the fifth starts at 30 + 25 * 4 = 130 and ends at 153, so five
    // rows need at least 153.
    Layout_Result->setFixedHeight(40);
    lbResultRemark = kit::label(Layout_Result, "lbResultRemark", QStringLiteral("报名成绩信息"));
    lbResultRemark->setGeometry(4, 4, 250, 22);
    for (int i = 0; i < 5; ++i) {
        // Array index 0 carries the object name edtResult1, and index 4 edtResult5. The names are
        // kept in variables so that the bytes behind constData outlive the calls below.
        const QByteArray edit = "edtResult" + QByteArray::number(i + 1);
        const QByteArray label = "lbResult" + QByteArray::number(i + 1);
        edtResult[i] = kit::edit(Layout_Result, edit.constData());
        lbResult[i] = buddyLabel(Layout_Result, label.constData(),
                                 QStringLiteral("报名成绩%1").arg(i + 1), edtResult[i]);
        lbResult[i]->setGeometry(4, 30 + 25 * i, 86, 23);
        edtResult[i]->setGeometry(92, 30 + 25 * i, 162, 23);
        // Label and field are separate children of the panel, so both have to be hidden, and later
        // shown, as a pair.
        lbResult[i]->hide();
        edtResult[i]->hide();
    }
    return Layout_Result;
}

QWidget *TFrmEntry::buildAthleteInfo() {
    Layout_AthleteInfo = panel(Layout_AthleteInfo_Result, "Layout_AthleteInfo");
    auto *layout = new QVBoxLayout(Layout_AthleteInfo);
    layout->setContentsMargins(0, 0, 0, 0);
    plAthleteInfo = panel(Layout_AthleteInfo, "plAthleteInfo");
    layout->addWidget(plAthleteInfo);
    // Each entry holds the address of the member to fill, the field's object name and its caption,
    // so that the loop can create the field and store it in the form.
    const QList<QPair<QLineEdit **, QPair<const char *, const char16_t *>>> fixed = {
        {&edtName, {"edtName", u"姓    名"}},
        {&edtGender, {"edtGender", u"性    别"}},
        {&edtDelegation, {"edtDelegation", u"注册单位"}},
        {&edtBirthYear, {"edtBirthYear", u"参赛年龄"}}};
    for (int i = 0; i < fixed.size(); ++i) {
        // A reference to the member itself: the assignment below sets edtName and its like, not a
        // local copy.
        QLineEdit *&edit = *fixed[i].first;
        edit = kit::edit(plAthleteInfo, fixed[i].second.first);
        // These four only display the athlete's data and cannot be typed into.
        edit->setReadOnly(true);
        // Skips the three letters "edt", so "edtName" gives the label name "lbName". A name added
        // to the table must start with a prefix of that length.
        const QByteArray name = QByteArray("lb") + (fixed[i].second.first + 3);
        QLabel *label = buddyLabel(plAthleteInfo, name.constData(),
                                   QString::fromUtf16(fixed[i].second.second), edit);
        // Rows are 30 apart, starting at y = 4, 34, 64 and 94; the last ends at 118, so whatever
        // is placed beneath must start lower.
        label->setGeometry(4, 4 + 30 * i, 70, 24);
        edit->setGeometry(78, 4 + 30 * i, 176, 24);
    }
    // Needs plAthleteInfo as parent. Qt's default tab order follows the order of creation, so
    // moving these calls also changes the way the Tab key goes through the panel.
    buildDetailRows();
    // LoadAthleteList hides this button whenever it refills the list, so it has to be shown again
    // for a chosen athlete.
    btnSave_Athlete =
        kit::button(plAthleteInfo, "btnSave_Athlete", QStringLiteral("修改资料自动保存"));
    buildPhotoButtons();
    return Layout_AthleteInfo;
}

// Creates the optional rows as pairs of label and field. They get neither a layout nor a position
// here, so code that shows a row has to place and show both halves.
void TFrmEntry::buildDetailRows() {
    QWidget *p = plAthleteInfo;
    cmbUnit2 = new entrypage::TPopupCombo(p);
    cmbUnit2->setObjectName("cmbUnit2");
    // The user may type a unit that is not among the items, so the current text, not the index,
    // tells what was entered.
    cmbUnit2->setEditable(true);
    lbUnit2 = buddyLabel(p, "lbUnit2", QStringLiteral("所属县区"), cmbUnit2);
    // Created without items, as is cmbHandleType below; both must be filled before anything can be
    // chosen.
    cmbSchoolGrade = kit::combo(p, "cmbSchoolGrade");
    lbSchoolGrade = buddyLabel(p, "lbSchoolGrade", QStringLiteral("学籍年级"), cmbSchoolGrade);
    edtSchool = kit::edit(p, "edtSchool", QStringLiteral("输入就读学校"));
    lbSchool = buddyLabel(p, "lbSchool", QStringLiteral("就读学校"), edtSchool);
    edtHeight = kit::edit(p, "edtHeight", QStringLiteral("3位数字，单位CM"));
    lbHeight = buddyLabel(p, "lbHeight", QStringLiteral("身  高"), edtHeight);
    edtWeight = kit::edit(p, "edtWeight", QStringLiteral("2-3位数字，单位KG"));
    lbWeight = buddyLabel(p, "lbWeight", QStringLiteral("体  重"), edtWeight);
    edtShirtNo = kit::edit(p, "edtShirtNo", QStringLiteral("1-3位数字"));
    lbShirtNo = buddyLabel(p, "lbShirtNo", QStringLiteral("球衣球帽号"), edtShirtNo);
    edtBoatNo = kit::edit(p, "edtBoatNo", QStringLiteral("数字或任意字串"));
    lbBoatNo = buddyLabel(p, "lbBoatNo", QStringLiteral("艇号/船号"), edtBoatNo);
    edtPosition = kit::edit(p, "edtPosition", QStringLiteral("任意字串"));
    lbPosition = buddyLabel(p, "lbPosition", QStringLiteral("场上位置"), edtPosition);
    // The box carries its own caption and therefore has no label beside it, unlike the other rows.
    chkGoalKeeper = kit::checkBox(p, "chkGoalKeeper", QStringLiteral("作为守门员"));
    // The order fixes the indexes: 0 is the left hand, 1 the right.
    cmbLeftRight = kit::combo(p, "cmbLeftRight", {QStringLiteral("左手"), QStringLiteral("右手")});
    lbLeftRight = buddyLabel(p, "lbLeftRight", QStringLiteral("左右手臂"), cmbLeftRight);
    cmbHandleType = kit::combo(p, "cmbHandleType");
    lbHandleType = buddyLabel(p, "lbHandleType", QStringLiteral("握拍方式"), cmbHandleType);
}

void TFrmEntry::buildPhotoButtons() {
    // A child of plAthleteInfo, so it is enabled and disabled together with the fields.
    plPhotoButtons = panel(plAthleteInfo, "plPhotoButtons");
    auto *grid = new QGridLayout(plPhotoButtons);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    btnUploadSchoolCard =
        kit::button(plPhotoButtons, "btnUploadSchoolCard", QStringLiteral("上传年度学籍证明"));
    btnQuerySchoolCard =
        kit::button(plPhotoButtons, "btnQuerySchoolCard", QStringLiteral("查看年度学籍证明"));
    btnUploadPhoto =
        kit::button(plPhotoButtons, "btnUploadPhoto", QStringLiteral("上传参赛证件照片"));
    btnQueryPhoto =
        kit::button(plPhotoButtons, "btnQueryPhoto", QStringLiteral("查看参赛证件照片"));
    // Uploading stands in the left column and viewing in the right; the first row is for the
    // school certificate, the second for the photo.
    grid->addWidget(btnUploadSchoolCard, 0, 0);
    grid->addWidget(btnQuerySchoolCard, 0, 1);
    grid->addWidget(btnUploadPhoto, 1, 0);
    grid->addWidget(btnQueryPhoto, 1, 1);
}
