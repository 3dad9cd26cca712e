// The photo column of the detail tab (photo, photo kinds, fingerprints, the identity card, the
// campus card) and the two request panels below it.
#include "Uform_athlete.h"

#include "AthleteBuildKit.h"
#include "FormKit.h"
#include "Idcardfmx.h"
#include "PictureView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>

using namespace athleteform::build;

namespace {

// Builds the right-hand column of the detail tab as one vertical stack in a scroll area, from the
// photo down to the request panels and a progress bar. Small helpers add rows and captioned grids
// to it. buildPhotoColumn makes the stack and calls buildRequestPanels, which creates plRequest2
// and plRequest but leaves placing them to its caller. Optional parts start hidden and take no
// room until shown. tbEntry must exist beforehand, and buildEditMenus later inserts a button into
// plRequest2, relying on the order of the items there.
QHBoxLayout *row(QVBoxLayout *column) {
    auto *r = new QHBoxLayout;
    r->setSpacing(4);
    column->addLayout(r);
    return r;
}

QLabel *titleLabel(QWidget *parent, const char *name) {
    QLabel *l = kit::label(parent, name);
    l->setWordWrap(true);
    // The weight is changed on a copy of the label's font, so the copy has to be set back to take
    // effect.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A caption beside its input on each row, the captions right-aligned.
void addLabelledRows(QGridLayout *grid,
                     std::initializer_list<std::pair<QLabel *, QWidget *>> rows) {
    int r = 0;
    for (const auto &[label, input] : rows) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Label and input share row r, which advances only once the input is placed. The pairs
        // therefore land in rows 0, 1, 2 and so on, in the order of the list.
        grid->addWidget(label, r, 0);
        grid->addWidget(input, r++, 1);
    }
}

} // namespace

// Needs tbEntry. plImage1 is still in no layout when this returns; buildDetailTab then adds it to
// the tab's row.
void TFrmAthlete::buildPhotoColumn() {
    plImage1 = new QScrollArea(tbEntry);
    plImage1->setObjectName("plImage1");
    plImage1->setFrameShape(QFrame::NoFrame);
    plImage1->setFixedWidth(340);
    // The content keeps at least 330 wide: a narrower column scrolls sideways to reach it.
    plImage1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    plImage = panel(nullptr, "plImage");
    // The scroll area leaves the size of its content alone by default, so this size holds until
    // other code resizes plImage. The panel is created without a parent because setWidget takes
    // ownership of it.
    plImage->resize(336, 680);
    plImage1->setWidget(plImage);
    // Two filters are needed: a resize of the visible area is an event of the viewport, while a
    // resize of the whole column is an event of plImage.
    plImage1->viewport()->installEventFilter(this);
    plImage->installEventFilter(this);
    auto *column = new QVBoxLayout(plImage);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);

    auto *photoRow = row(column);
    imgPhoto = new TFittedImage(plImage);
    imgPhoto->setObjectName(QStringLiteral("imgPhoto"));
    // The fixed size keeps the row from changing its height with the picture that is loaded. The
    // controls beside it take the rest of the width.
    imgPhoto->setFixedSize(150, 200);
    imgPhoto->setFrameShape(QFrame::Box);
    imgPhoto->setAlignment(Qt::AlignCenter);
    imgPhoto->setAccessibleName(QStringLiteral("照片"));
    photoRow->addWidget(imgPhoto);
    auto *photoSide = new QVBoxLayout;
    photoRow->addLayout(photoSide, 1);
    lbPhotoStatus = kit::label(plImage, "lbPhotoStatus");
    lbPhotoStatus->setWordWrap(true);
    photoSide->addWidget(lbPhotoStatus);
    cmbPhotoTitles = comboBox(plImage, "cmbPhotoTitles", false);
    // The label is created after the box because it needs the box as its buddy, yet it is added
    // first and stands above it.
    lbPhotoFunc = buddyLabel(plImage, "lbPhotoFunc", "选择图片类别", cmbPhotoTitles);
    photoSide->addWidget(lbPhotoFunc);
    photoSide->addWidget(cmbPhotoTitles);
    btnPhotoTake = kit::button(plImage, "btnPhotoTake", QStringLiteral("上传图片"));
    btnPhotoDelete = kit::button(plImage, "btnPhotoDelete", QStringLiteral("删除图片"));
    photoSide->addWidget(btnPhotoTake);
    photoSide->addWidget(btnPhotoDelete);
    chkAutoShowPhoto =
        kit::checkBox(plImage, "chkAutoShowPhoto", QStringLiteral("自动显示运动员照片"));
    photoSide->addWidget(chkAutoShowPhoto);
    photoSide->addStretch(1);
    btnPhotoTake->hide();
    btnPhotoDelete->hide();

    auto *fingers = row(column);
    cmbFingers = comboBox(plImage, "cmbFingers", false);
    fingers->addWidget(buddyLabel(plImage, "lbFingers", "已采指纹", cmbFingers));
    fingers->addWidget(cmbFingers, 1);
    btnFinger1 = buttonInto(plImage, fingers, "btnFinger1", "第一指纹采集");
    btnFinger2 = buttonInto(plImage, fingers, "btnFinger2", "第二指纹采集");
    auto *fingerMore = row(column);
    btnMatchFinger = buttonInto(plImage, fingerMore, "btnMatchFinger", "已采指纹比对");
    btnSetNoFinger = buttonInto(plImage, fingerMore, "btnSetNoFinger", "标记为所有手指均无法采集");
    // The box of collected fingerprints and its label stay visible. With both of its buttons
    // hidden, the second row collapses and takes no height.
    for (QWidget *w : {btnFinger1, btnFinger2, btnMatchFinger, btnSetNoFinger})
        w->hide();

    myIDCardFrame = new TIDCard_Frame(plImage);
    myIDCardFrame->setObjectName("myIDCardFrame");
    column->addWidget(myIDCardFrame, 0, Qt::AlignHCenter);
    plIDCardFunc = panel(plImage, "plIDCardFunc");
    auto *cardFunc = new QHBoxLayout(plIDCardFunc);
    cardFunc->setContentsMargins(0, 0, 0, 0);
    btnStartIDCard =
        buttonInto(plIDCardFunc, cardFunc, "btnStartIDCard", "刷身份证登记或申报或更新");
    // The button is hidden and plIDCardFunc is not, so showing the button alone is enough to bring
    // it back.
    btnStartIDCard->hide();
    column->addWidget(plIDCardFunc);

    // The card number above its two buttons: on one line the strip is wider than the column.
    plSchoolCard = panel(plImage, "plSchoolCard");
    auto *cardLines = new QVBoxLayout(plSchoolCard);
    cardLines->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout *card = row(cardLines);
    edtSchoolCardNo =
        labelledInto(card, plSchoolCard, "关联校园卡", kit::edit(plSchoolCard, "edtSchoolCardNo"));
    edtSchoolCardNo->setPlaceholderText(QStringLiteral("刷卡后自动关联"));
    // A disabled field takes no typing, so the card number can only be put in by code.
    edtSchoolCardNo->setEnabled(false);
    QHBoxLayout *cardButtons = row(cardLines);
    btnStartCard = buttonInto(plSchoolCard, cardButtons, "btnStartCard", "启动刷卡");
    btnDeleteCard = buttonInto(plSchoolCard, cardButtons, "btnDeleteCard", "清除已有卡号");
    column->addWidget(plSchoolCard);
    // Here the panel is hidden and its contents are not, so a single show() on plSchoolCard brings
    // back the number and both buttons.
    plSchoolCard->hide();

    // This call sets plRequest2 and plRequest, so it has to come before they are added. The two
    // addWidget lines decide that plRequest2 stands above plRequest.
    buildRequestPanels(plImage);
    column->addWidget(plRequest2);
    column->addWidget(plRequest);
    plLevel_Photo = panel(plImage, "plLevel_Photo");
    column->addWidget(plLevel_Photo);
    ProgressBar2 = new QProgressBar(plImage);
    ProgressBar2->setObjectName("ProgressBar2");
    column->addWidget(ProgressBar2);
    // The last stretch takes the height that is left over, so the parts above stay together at the
    // top when some of them are hidden.
    column->addStretch(1);

    // The large view is a child of the tab, not of the scrolled column, and is in no layout here.
    // It can therefore lie over the details and the photo column without moving them, and its
    // filled background covers what is beneath.
    plBigImage = panel(tbEntry, "plBigImage");
    plBigImage->setAutoFillBackground(true);
    buildBigImageView();
    plBigImage->hide();
}

// Both panels follow one pattern: a bold title, a grid of captioned fields, then the buttons. Each
// panel is hidden as a whole at the end, so its contents appear together when it is shown, except
// for parts that were hidden separately.
void TFrmAthlete::buildRequestPanels(QWidget *parent) {
    plRequest2 = panel(parent, "plRequest2");
    auto *change = new QVBoxLayout(plRequest2);
    change->setContentsMargins(0, 4, 0, 4);
    lbRequestTitle3 = titleLabel(plRequest2, "lbRequestTitle3");
    change->addWidget(lbRequestTitle3);
    plRequestInfo2 = panel(plRequest2, "plRequestInfo2");
    auto *grid = new QGridLayout(plRequestInfo2);
    grid->setContentsMargins(0, 0, 0, 0);
    edtOld = kit::edit(plRequestInfo2, "edtOld");
    edtNew = kit::edit(plRequestInfo2, "edtNew");
    edtYear = kit::edit(plRequestInfo2, "edtYear");
    cmbEnrollRequestType = comboBox(plRequestInfo2, "cmbEnrollRequestType", false);
    lbOld = buddyLabel(plRequestInfo2, "lbOld", "原值", edtOld);
    lbNew = buddyLabel(plRequestInfo2, "lbNew", "新值", edtNew);
    lbYear = buddyLabel(plRequestInfo2, "lbYear", "截止时间", edtYear);
    lbEnrollRequestType =
        buddyLabel(plRequestInfo2, "lbEnrollRequestType", "计分方式", cmbEnrollRequestType);
    // The order of this list is the order on screen: the combo box stands in row 0 although it was
    // created last, and edtYear ends up in row 3.
    addLabelledRows(grid, {{lbEnrollRequestType, cmbEnrollRequestType},
                           {lbOld, edtOld},
                           {lbNew, edtNew},
                           {lbYear, edtYear}});
    change->addWidget(plRequestInfo2);
    plApproveButtons2 = panel(plRequest2, "plApproveButtons2");
    auto *approve = new QHBoxLayout(plApproveButtons2);
    approve->setContentsMargins(0, 0, 0, 0);
    btnApproveOK2 = buttonInto(plApproveButtons2, approve, "btnApproveOK2", "审核通过");
    btnApproveFail2 = buttonInto(plApproveButtons2, approve, "btnApproveFail2", "审核否决");
    btnRequestUndo = buttonInto(plApproveButtons2, approve, "btnRequestUndo", "撤销申请");
    btnApproveCancel = buttonInto(plApproveButtons2, approve, "btnApproveCancel", "取消审核");
    // The title is item 0 of this column, the fields are item 1 and these buttons are item 2.
    // buildEditMenus inserts btnRequestApplying at index 2, which puts it between the fields and
    // these buttons. Another item added above would shift that place, so the index there has to
    // change with it.
    change->addWidget(plApproveButtons2);
    plRequest2->hide();

    plRequest = panel(parent, "plRequest");
    auto *school = new QVBoxLayout(plRequest);
    school->setContentsMargins(0, 4, 0, 4);
    lbRequestTitle = titleLabel(plRequest, "lbRequestTitle");
    school->addWidget(lbRequestTitle);
    plRequestInfo = panel(plRequest, "plRequestInfo");
    auto *info = new QGridLayout(plRequestInfo);
    info->setContentsMargins(0, 0, 0, 0);
    edtStartTime = kit::edit(plRequestInfo, "edtStartTime");
    edtEndTime = kit::edit(plRequestInfo, "edtEndTime");
    cmbRequestType = comboBox(plRequestInfo, "cmbRequestType", false);
    edtRequestRemark = kit::edit(plRequestInfo, "edtRequestRemark");
    edtRequestTeam = kit::edit(plRequestInfo, "edtRequestTeam");
    lbStartTime = buddyLabel(plRequestInfo, "lbStartTime", "起始时间", edtStartTime);
    lbEndTime = buddyLabel(plRequestInfo, "lbEndTime", "截止时间", edtEndTime);
    lbRequestType = buddyLabel(plRequestInfo, "lbRequestType", "申请类别", cmbRequestType);
    lbRequestRemark = buddyLabel(plRequestInfo, "lbRequestRemark", "说明", edtRequestRemark);
    lbRequestTeam = buddyLabel(plRequestInfo, "lbRequestTeam", "集训队伍", edtRequestTeam);
    // Label and input are separate widgets in the grid, so leaving out a field means hiding both.
    // A row with both hidden takes no height.
    addLabelledRows(info, {{lbStartTime, edtStartTime},
                           {lbEndTime, edtEndTime},
                           {lbRequestType, cmbRequestType},
                           {lbRequestRemark, edtRequestRemark},
                           {lbRequestTeam, edtRequestTeam}});
    school->addWidget(plRequestInfo);
    lbRequestStatus = kit::label(plRequest, "lbRequestStatus");
    school->addWidget(lbRequestStatus);
    auto *buttons = new QGridLayout;
    btnRequestGo = kit::button(plRequest, "btnRequestGo", QStringLiteral("提交申请"));
    btnRequestApproveOK = kit::button(plRequest, "btnRequestApproveOK", QStringLiteral("审核通过"));
    btnRequestApproveBack =
        kit::button(plRequest, "btnRequestApproveBack", QStringLiteral("退回重审"));
    btnRequestApproveModify =
        kit::button(plRequest, "btnRequestApproveModify", QStringLiteral("退回修改"));
    btnRequestApproveReturn =
        kit::button(plRequest, "btnRequestApproveReturn", QStringLiteral("追回重审"));
    btnRequestApproveCancel =
        kit::button(plRequest, "btnRequestApproveCancel", QStringLiteral("撤销申请"));
    int r = 0;
    // The six buttons fill a grid of three columns. r / 3 gives the row and r % 3 the column:
    // btnRequestApproveModify has r = 3 and opens the second row at (1, 0), and the last button
    // has r = 5 and stands at (1, 2).
    for (QPushButton *b :
         {btnRequestGo, btnRequestApproveOK, btnRequestApproveBack, btnRequestApproveModify,
          btnRequestApproveReturn, btnRequestApproveCancel}) {
        buttons->addWidget(b, r / 3, r % 3);
        ++r;
    }
    school->addLayout(buttons);
    plRequest->hide();
}
