// The entry page's menus and its overlays: the camera panel, the photo-export notice and the
// enlarged-picture viewer.
#include "Uform_entry.h"

#include "EntryWidgets.h"
#include "FormKit.h"
#include "Frame_imageprocess.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>

namespace {

QWidget *overlay(QWidget *parent, const char *name) {
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    frame->hide();
    return frame;
}

QAction *menuItem(QMenu *menu, const char *name, const QString &caption) {
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu *menu(QWidget *parent, const char *name) {
    auto *m = new QMenu(parent);
    m->setObjectName(QLatin1String(name));
    return m;
}

} // namespace

void TFrmEntry::buildMenus() {
    pmEntry = menu(this, "pmEntry");
    mEntryNew =
        menuItem(pmEntry, "mEntryNew", QStringLiteral("新增报名（单人项目或多人项目的第一人）"));
    mEntryPair = menuItem(pmEntry, "mEntryPair", QStringLiteral("配对报名（多人项目的后续报名）"));
    mEntryTeam = menuItem(pmEntry, "mEntryTeam", QStringLiteral("个人+团体报名"));
    mEntryReserved = menuItem(pmEntry, "mEntryReserved", QStringLiteral("作为替补队员报名"));
    mEntryNonquota = menuItem(pmEntry, "mEntryNonquota", QStringLiteral("自费或预备名额报名"));
    mEntrySpecial = menuItem(pmEntry, "mEntrySpecial", QStringLiteral("特增名额报名"));
    mEntrySubstitute = menuItem(pmEntry, "mEntrySubstitute", QStringLiteral("候补名额报名"));
    mEntryDelete = menuItem(pmEntry, "mEntryDelete", QStringLiteral("删除该项报名"));
    mEntryNationalRank =
        menuItem(pmEntry, "mEntryNationalRank", QStringLiteral("获全国名次不占名额报名"));

    pmPairingDo = menu(this, "pmPairingDo");
    mPairingEntry =
        menuItem(pmPairingDo, "mPairingEntry", QStringLiteral("作为该项的主力队员报名"));
    mPairingReserve =
        menuItem(pmPairingDo, "mPairingReserve", QStringLiteral("作为该项的替补队员报名"));
    mEntryCancel = menuItem(pmPairingDo, "mEntryCancel", QStringLiteral("取消操作"));

    pmSport = menu(this, "pmSport");
    pmSport_Judge = menu(this, "pmSport_Judge");
    pmReport_Game = menu(this, "pmReport_Game");
    pmSportEntry = menu(this, "pmSportEntry");
    SportListMenu = pmSportEntry;
    buildReportMenus();
}

void TFrmEntry::buildOverlays() {
    plEntryPhoto = overlay(LayoutForm, "plEntryPhoto");
    plEntryPhoto->resize(720, 540);
    auto *photo = new QVBoxLayout(plEntryPhoto);
    photo->setContentsMargins(4, 4, 4, 4);
    frrmImage1 = new TfrrmImage(plEntryPhoto);
    frrmImage1->setObjectName("frrmImage1");
    photo->addWidget(frrmImage1);

    // The photo export's strip at the far left: the photo being saved over the notice.
    plDownloadPhotos = overlay(LayoutForm, "plDownloadPhotos");
    plDownloadPhotos->setGeometry(0, 0, 210, 360);
    auto *notice = new QVBoxLayout(plDownloadPhotos);
    notice->setContentsMargins(0, 0, 0, 0);
    imgDownloadPhoto = kit::label(plDownloadPhotos, "imgDownloadPhoto");
    imgDownloadPhoto->setAccessibleName(QStringLiteral("正在导出的照片"));
    imgDownloadPhoto->setFixedSize(210, 280);
    imgDownloadPhoto->setScaledContents(true);
    QLabel *text = kit::label(plDownloadPhotos, "Text8", QStringLiteral("正在导出照片，请等待"));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: brown; font-size: 14pt;"));
    notice->addWidget(imgDownloadPhoto);
    notice->addWidget(text);
    notice->addStretch(1);
    buildBigImage();
}

void TFrmEntry::buildBigImage() {
    plBigImage = overlay(LayoutForm, "plBigImage");
    auto *layout = new QVBoxLayout(plBigImage);
    layout->setContentsMargins(4, 4, 4, 4);
    plButtons = new QWidget(plBigImage);
    plButtons->setObjectName("plButtons");
    auto *buttons = new QHBoxLayout(plButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    const auto button = [this, buttons](const char *name, const char16_t *hint) {
        QPushButton *b = kit::button(plButtons, name, QString::fromUtf16(hint));
        b->setToolTip(b->text());
        buttons->addWidget(b);
        return b;
    };
    btnCloseBigImage = button("btnCloseBigImage", u"关闭");
    btnTurnLeft = button("btnTurnLeft", u"向左旋转");
    btnTurnRight = button("btnTurnRight", u"向右旋转");
    btnZoomUp = button("btnZoomUp", u"放大显示");
    btnZoomDown = button("btnZoomDown", u"缩小显示");
    btnSaveImage = button("btnSaveImage", u"保存图片");
    buttons->addStretch(1);
    layout->addWidget(plButtons);

    sbBigImage = new QScrollArea(plBigImage);
    sbBigImage->setObjectName("sbBigImage");
    sbBigImage->setAlignment(Qt::AlignCenter);
    plImageView = new QWidget;
    plImageView->setObjectName("plImageView");
    auto *view = new QVBoxLayout(plImageView);
    view->setContentsMargins(0, 0, 0, 0);
    ImageBig = new entrypage::TRotatedImage(plImageView);
    ImageBig->setObjectName("ImageBig");
    ImageBig->setAccessibleName(QStringLiteral("放大的图片"));
    view->addWidget(ImageBig);
    sbBigImage->setWidget(plImageView);
    layout->addWidget(sbBigImage, 1);
}
