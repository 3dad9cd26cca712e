// The camera and picture frame: construction, opening for a use, import, zoom and crop frame.

#include "Frame_imageprocess.h"
#include "OneAction.h"

#include "CropGeometry.h"
#include "Datamodule.h"
#include "PictureView.h"
#include "WorkingFolder.h"
#include "platform/Dialogs.h"
#include "platform/media/FrameSource.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int FuncPanelWidth = 108;

template <class W> W *named(W *widget, const char *name) {
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text) {
    return named(new QPushButton(text, parent), name);
}

const QString PictureFilter = QStringLiteral(
    "All (*.png_old;*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.tif;*.tiff;*.ico;*.emf;*.wmf)"
    "|*.png_old;*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.tif;*.tiff;*.ico;*.emf;*.wmf"
    "|Portable Network Graphics (*.png_old)|*.png_old|GIF Image (*.gif)|*.gif"
    "|JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg"
    "|Portable Network Graphics (*.png)|*.png|Bitmaps (*.bmp)|*.bmp|TIFF Images (*.tif)|*.tif"
    "|TIFF Images (*.tiff)|*.tiff|Icons (*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf"
    "|Metafiles (*.wmf)|*.wmf");

// The dialog service takes Qt's filter form: "name (patterns);;name (patterns)".
QString dialogFilter() {
    const QStringList parts = PictureFilter.split(u'|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts.at(i).section(u'(', 0, 0).trimmed() + QStringLiteral(" (") +
                       QString(parts.at(i + 1)).replace(u';', u' ') + u')';
    return filters.join(QStringLiteral(";;"));
}

} // namespace

TfrrmImage::TfrrmImage(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frrmImage"));
    ImgLayout1 = named(new QWidget(this), "ImgLayout1");
    ScrollBox1 = named(new QScrollArea(ImgLayout1), "ScrollBox1");
    plVideo = named(new QWidget, "plVideo");
    ScrollBox1->setWidget(plVideo);
    ScrollBox1->setWidgetResizable(false);
    Image1 = named(new TPictureView(plVideo), "Image1");
    Image2 = named(new QLabel(plVideo), "Image2");
    Image2->hide();
    Selection1 = named(new TSelectionFrame(plVideo), "Selection1");
    Selection1->hide();
    buildFuncPanel();
    buildMatchPanel();
    plMatchFunc->hide();

    connect(Image1, &TPictureView::resized, this, &TfrrmImage::Image1Resize);
    connect(Selection1, &TSelectionFrame::changed, this, &TfrrmImage::Selection1Change);
    connect(Selection1, &TSelectionFrame::doubleClicked, this, &TfrrmImage::Selection1DblClick);
    // The camera is let go when the system suspends the program and when it quits.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this,
                &TfrrmImage::HandleAppEvent);
        connect(application, &QCoreApplication::aboutToQuit, this, &TfrrmImage::StopCamera);
    }
    resize(688, 520);
    FrameResize();
}

TfrrmImage::~TfrrmImage() = default;

void TfrrmImage::buildFuncPanel() {
    plFunc = named(new QWidget(ImgLayout1), "plFunc");
    auto *column = new QVBoxLayout(plFunc);
    column->setContentsMargins(4, 4, 4, 4);
    btnImport = button(plFunc, "btnImport", QStringLiteral("导入图片"));
    btnStart = button(plFunc, "btnStart", QStringLiteral("启动拍照"));
    btnCapture = button(plFunc, "btnCapture", QStringLiteral("抓拍照片"));
    Text3 = named(new QLabel(QStringLiteral("图片放大缩小"), plFunc), "Text3");
    btnZoomUp = button(plFunc, "btnZoomUp", QStringLiteral("放大"));
    btnZoomDown = button(plFunc, "btnZoomDown", QStringLiteral("缩小"));
    Text1 = named(new QLabel(QStringLiteral("裁剪框放大缩小"), plFunc), "Text1");
    btnSelectionZoomIn = button(plFunc, "btnSelectionZoomIn", QStringLiteral("加大"));
    btnSelectionZoomOut = button(plFunc, "btnSelectionZoomOut", QStringLiteral("减小"));
    Text2 = named(new QLabel(QStringLiteral("裁剪框上下左右移动"), plFunc), "Text2");
    Text2->setWordWrap(true);
    btnSelectionLeft = button(plFunc, "btnSelectionLeft", QStringLiteral("←"));
    btnSelectionRight = button(plFunc, "btnSelectionRight", QStringLiteral("→"));
    btnSelectionUp = button(plFunc, "btnSelectionUp", QStringLiteral("↑"));
    btnSelectionDown = button(plFunc, "btnSelectionDown", QStringLiteral("↓"));
    btnSave = button(plFunc, "btnSave", QStringLiteral("裁剪保存"));
    btnCancel = button(plFunc, "btnCancel", QStringLiteral("取消"));
    for (QWidget *w : std::initializer_list<QWidget *>{
             btnImport, btnStart, btnCapture, Text3, btnZoomUp, btnZoomDown, Text1,
             btnSelectionZoomIn, btnSelectionZoomOut, Text2, btnSelectionLeft, btnSelectionRight,
             btnSelectionUp, btnSelectionDown, btnSave, btnCancel})
        column->addWidget(w);
    column->addStretch(1);

    const std::pair<QPushButton *, void (TfrrmImage::*)()> handlers[] = {
        {btnImport, &TfrrmImage::btnImportClick},
        {btnStart, &TfrrmImage::btnStartClick},
        {btnCapture, &TfrrmImage::btnCaptureClick},
        {btnSave, &TfrrmImage::btnSaveClick},
        {btnCancel, &TfrrmImage::btnCancelClick},
        {btnZoomUp, &TfrrmImage::btnZoomUpClick},
        {btnZoomDown, &TfrrmImage::btnZoomDownClick},
        {btnSelectionZoomIn, &TfrrmImage::btnSelectionZoomInClick},
        {btnSelectionZoomOut, &TfrrmImage::btnSelectionZoomOutClick},
        {btnSelectionLeft, &TfrrmImage::btnSelectionLeftClick},
        {btnSelectionRight, &TfrrmImage::btnSelectionRightClick},
        {btnSelectionUp, &TfrrmImage::btnSelectionUpClick},
        {btnSelectionDown, &TfrrmImage::btnSelectionDownClick},
    };
    for (const auto &[control, handler] : handlers) {
        if (control == btnSave) // keeps the picture: one a click
            kit::onAction(control, this, [this, handler = handler] { (this->*handler)(); });
        else
            connect(control, &QPushButton::clicked, this, handler);
    }
}

void TfrrmImage::buildMatchPanel() {
    plMatchFunc = named(new QWidget(ImgLayout1), "plMatchFunc");
    auto *column = new QVBoxLayout(plMatchFunc);
    column->setContentsMargins(4, 4, 4, 4);
    cbResolutions = named(new QComboBox(plMatchFunc), "cbResolutions");
    // No caption shows beside the box: its name says what it picks.
    cbResolutions->setAccessibleName(QStringLiteral("摄像头分辨率"));
    cbResolutions->setToolTip(cbResolutions->accessibleName());
    lbMatchResult = named(new QLabel(plMatchFunc), "lbMatchResult");
    lbMatchResult->setWordWrap(true);
    btnSave1 = button(plMatchFunc, "btnSave1", QStringLiteral("抓拍比对"));
    btnCancel1 = button(plMatchFunc, "btnCancel1", QStringLiteral("取消"));
    for (QWidget *w :
         std::initializer_list<QWidget *>{cbResolutions, lbMatchResult, btnSave1, btnCancel1})
        column->addWidget(w);
    column->addStretch(1);
    kit::onAction(btnSave1, this, [this] { btnSaveClick(); });
    connect(btnCancel1, &QPushButton::clicked, this, &TfrrmImage::btnCancelClick);
    connect(cbResolutions, &QComboBox::activated, this, &TfrrmImage::cbResolutionsChange);
}

QList<QPushButton *> TfrrmImage::editButtons() const {
    return {btnZoomUp,        btnZoomDown,       btnSelectionZoomIn, btnSelectionZoomOut,
            btnSelectionLeft, btnSelectionRight, btnSelectionUp,     btnSelectionDown};
}

void TfrrmImage::setEditButtons(bool visible, bool enabled) {
    for (QPushButton *b : editButtons()) {
        b->setVisible(visible);
        b->setEnabled(enabled);
    }
}

void TfrrmImage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    FrameResize();
}

void TfrrmImage::FrameResize() {
    ImgLayout1->setGeometry(rect());
    const int pictureWidth = std::max(0, width() - FuncPanelWidth);
    ScrollBox1->setGeometry(0, 0, pictureWidth, height());
    plFunc->setGeometry(pictureWidth, 0, FuncPanelWidth, height());
    plMatchFunc->setGeometry(pictureWidth, 0, FuncPanelWidth, height());
    if (m_imageFillsArea)
        Image1->setGeometry(QRect(QPoint(0, 0), ScrollBox1->maximumViewportSize()));
    fitPictureArea();
    Image2->move(Image1->width() - Image2->width() - 20, Image2->y());
}

// The scroll box's content covers the picture, the crop frame and the crop.
void TfrrmImage::fitPictureArea() {
    const QRect covered = Image1->geometry().united(Selection1->geometry());
    plVideo->resize(covered.right() + 1, covered.bottom() + 1);
}

QRect TfrrmImage::imageRect() const {
    return Image1->geometry();
}

void TfrrmImage::setCropFrame(const QRect &frame) {
    Selection1->setGeometry(frame);
    fitPictureArea();
}

void TfrrmImage::placeCropFrame() {
    Selection1->hide();
    setCropFrame(crop::placeFrame(CropWidth, CropHeight, imageRect()));
}

void TfrrmImage::setFreeCropFrame() {
    setCropFrame(crop::freeFrame(imageRect()));
}

void TfrrmImage::resetImage(bool fillArea) {
    m_imageFillsArea = fillArea;
    Image1->clearPicture();
    Image1->setGeometry(0, 0, std::max(crop::MinimumSize, ImgLayout1->width() - FuncPanelWidth),
                        std::max(crop::MinimumSize, ImgLayout1->height()));
    if (fillArea)
        FrameResize();
    Image2->clear();
    Image2->hide();
}

void TfrrmImage::OpenCapture(const QString &uploadFunction, const QString &uploadParams,
                             bool sendToOrgServer, int cropWidth, int cropHeight,
                             QLabel *targetImage, QWidget *hostPanel) {
    resetImage(false);
    UploadFunctionName = uploadFunction;
    UploadPathParams = uploadParams;
    SendToOrgServer = sendToOrgServer;
    HostPanel = hostPanel;
    TargetImage = targetImage;
    CropWidth = cropWidth;
    CropHeight = cropHeight;
    CropBusy = false;
    GameId = 0;
    for (QWidget *w :
         std::initializer_list<QWidget *>{Text1, Text2, Text3, btnImport, btnStart, btnCapture})
        w->show();
    lbMatchResult->clear();
    plMatchFunc->hide();
    plFunc->show();
    btnImport->setEnabled(true);
    btnStart->setEnabled(true);
    btnCapture->setEnabled(false);
    btnSave->setEnabled(false);
    btnSave->setText(QStringLiteral("裁剪保存"));
    setEditButtons(true, false);
    placeCropFrame();
    ExtraFlag = 0;
    UploadEnabled = false;
    WorkMode = CropAndUpload;
    LastCropBase64.clear();
    ReferenceText.clear();
    MatchKind = -1;
    FaceMatchActive = false;
}

void TfrrmImage::OpenCaptureEx(const QString &uploadFunction, const QString &uploadParams,
                               bool sendToOrgServer, int cropWidth, int cropHeight,
                               quint8 extraFlag, QLabel *targetImage, QWidget *hostPanel) {
    OpenCapture(uploadFunction, uploadParams, sendToOrgServer, cropWidth, cropHeight, targetImage,
                hostPanel);
    ExtraFlag = extraFlag;
}

void TfrrmImage::SetUploadTarget(int staffType, int photoType, const QString &ownerId, int photoId,
                                 bool uploadEnabled) {
    SetUploadTargetEx(staffType, photoType, ownerId, photoId, uploadEnabled, false);
}

void TfrrmImage::SetUploadTargetEx(int staffType, int photoType, const QString &ownerId,
                                   int photoId, bool uploadEnabled, bool entryFlag) {
    StaffType = staffType;
    PhotoType = photoType;
    OwnerId = ownerId;
    PhotoId = photoId;
    UploadEnabled = uploadEnabled;
    EntryFlag = entryFlag;
}

void TfrrmImage::SetPhotoSavedCallback(TPhotoSavedCallback callback) {
    m_photoSaved = std::move(callback);
}

void TfrrmImage::SetFileSavedCallback(TFileSavedCallback callback) {
    m_fileSaved = std::move(callback);
}

void TfrrmImage::SetCompareFunction(TFaceCompareFunction function) {
    m_compare = std::move(function);
}

void TfrrmImage::SetMatchOkCallback(TFaceMatchCallback callback) {
    m_matchOk = std::move(callback);
}

void TfrrmImage::SetMatchFailedCallback(TFaceMatchCallback callback) {
    m_matchFailed = std::move(callback);
}

void TfrrmImage::btnImportClick() {
    const QString path = platform::Dialogs::instance().openFileName(
        QStringLiteral("导入图片"), DM ? DM->BaseFolder : QString(), dialogFilter());
    if (path.isEmpty())
        return;
    Image2->hide();
    Selection1->hide();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        platform::Dialogs::instance().warning(QStringLiteral("图片文件无法读取：") + path);
        return;
    }
    Image1->setPicture(picture);
    // One display unit per pixel; a huge picture is brought into the zoom's range.
    Image1->resize(picture.size()
                       .boundedTo(QSize(crop::MaximumImageSize, crop::MaximumImageSize))
                       .expandedTo(QSize(crop::MinimumSize, crop::MinimumSize)));
    if (CropWidth == 0 || CropHeight == 0)
        setFreeCropFrame();
    fitPictureArea();
    Selection1->show();
    setEditButtons(true, true);
    btnSave->setEnabled(true);
}

void TfrrmImage::zoomImage(double factor) {
    Image1->resize(crop::zoomed(Image1->size(), factor));
    if (CropWidth == 0 || CropHeight == 0)
        setFreeCropFrame();
    fitPictureArea();
    btnSave->setEnabled(true);
}

void TfrrmImage::changeCropFrame(const QRect &frame) {
    setCropFrame(frame);
    Selection1Change();
}

void TfrrmImage::btnZoomUpClick() {
    zoomImage(1.05);
}

void TfrrmImage::btnZoomDownClick() {
    zoomImage(0.95);
}

void TfrrmImage::btnSelectionZoomInClick() {
    changeCropFrame(crop::resized(Selection1->geometry(), 10, imageRect()));
}

void TfrrmImage::btnSelectionZoomOutClick() {
    changeCropFrame(crop::resized(Selection1->geometry(), -10, imageRect()));
}

void TfrrmImage::btnSelectionLeftClick() {
    changeCropFrame(crop::moved(Selection1->geometry(), crop::Direction::Left, imageRect()));
}

void TfrrmImage::btnSelectionRightClick() {
    changeCropFrame(crop::moved(Selection1->geometry(), crop::Direction::Right, imageRect()));
}

void TfrrmImage::btnSelectionUpClick() {
    changeCropFrame(crop::moved(Selection1->geometry(), crop::Direction::Up, imageRect()));
}

void TfrrmImage::btnSelectionDownClick() {
    changeCropFrame(crop::moved(Selection1->geometry(), crop::Direction::Down, imageRect()));
}

// Both crop uses (upload and hand-over) save once the user has placed the frame.
void TfrrmImage::Selection1Change() {
    if ((WorkMode == CropAndUpload || WorkMode == CropToCallback) && !btnSave->isEnabled())
        btnSave->setEnabled(true);
}

void TfrrmImage::Selection1DblClick() {
    if (WorkMode == CropAndUpload || WorkMode == CropToCallback)
        SaveCrop();
}

void TfrrmImage::btnSaveClick() {
    SaveCrop();
}

QString TfrrmImage::CropFile() {
    return devices::workingFile(QStringLiteral("temp.jpg"));
}

void TfrrmImage::playSound(const QString &name) {
    if (DM)
        DM->PlaySoundFile(name);
}
