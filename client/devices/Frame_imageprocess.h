#pragma once
// The camera and picture frame: takes a picture from the camera or a file, lets the user place
// and size a crop frame and zoom the picture, cuts the crop out as a JPEG and then, by its work
// mode, uploads it as a person's photo, hands it to the host as Base64 text, or hands a face
// captured from the live picture to the host's compare function.

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class TPictureView;
class TSelectionFrame;

namespace platform {
class FrameSource;
struct CaptureSetting;
} // namespace platform

using TPhotoSavedCallback = std::function<void(const QString &ownerId, int photoType)>;
using TFileSavedCallback = std::function<void(const QString &jpegBase64)>;
// 0 when the faces match.
using TFaceCompareFunction =
    std::function<int(const QString &ownerId, int matchKind, const QString &jpegBase64)>;
using TFaceMatchCallback =
    std::function<void(const QString &ownerId, int matchKind, int failedAttempts)>;

class TfrrmImage : public QWidget {
    Q_OBJECT
public:
    // Work modes: what the save step does.
    enum Mode {
        CropAndUpload = 0,
        FaceCapture = 1,
        CropToCallback = 8,
        PreviewStandbyMode = 9,
        FaceIdle = -1
    };

    explicit TfrrmImage(QWidget *parent = nullptr);
    ~TfrrmImage() override;

    // Hosts' operations.
    void OpenCapture(const QString &uploadFunction, const QString &uploadParams,
                     bool sendToOrgServer, int cropWidth, int cropHeight, QLabel *targetImage,
                     QWidget *hostPanel);
    void OpenCaptureEx(const QString &uploadFunction, const QString &uploadParams,
                       bool sendToOrgServer, int cropWidth, int cropHeight, quint8 extraFlag,
                       QLabel *targetImage, QWidget *hostPanel);
    void SetUploadTarget(int staffType, int photoType, const QString &ownerId, int photoId,
                         bool uploadEnabled);
    void SetUploadTargetEx(int staffType, int photoType, const QString &ownerId, int photoId,
                           bool uploadEnabled, bool entryFlag);
    void SetGameId(int gameId) { GameId = gameId; }
    void SetWorkMode(int mode) { WorkMode = mode; }
    void SetPhotoSavedCallback(TPhotoSavedCallback callback);
    void SetFileSavedCallback(TFileSavedCallback callback);
    void OpenFaceMatch(QLabel *targetImage, QWidget *hostPanel, bool previewStandby);
    void SetCompareFunction(TFaceCompareFunction function);
    void SetMatchOkCallback(TFaceMatchCallback callback);
    void SetMatchFailedCallback(TFaceMatchCallback callback);
    void SetOwnerWindow(QWidget *window) { OwnerWindow = window; }
    void StartFaceMatch(const QString &ownerId, const QString &reference, int matchKind,
                        int verifyKind, bool autoCapture);
    void StopFaceMatch(bool cancel);
    void StartPreview();
    void StopPreview();
    bool IsFaceMatchActive() const { return FaceMatchActive; }
    bool IsPreviewing() const { return WorkMode == PreviewStandbyMode; }
    bool IsCameraActive() const;
    void StopCamera();

    // Event handlers.
    void FrameResize();
    void btnImportClick();
    void btnStartClick();
    void btnCaptureClick();
    void btnSaveClick();
    void btnCancelClick();
    void btnZoomUpClick();
    void btnZoomDownClick();
    void btnSelectionZoomInClick();
    void btnSelectionZoomOutClick();
    void btnSelectionLeftClick();
    void btnSelectionRightClick();
    void btnSelectionUpClick();
    void btnSelectionDownClick();
    void Selection1Change();
    void Selection1DblClick();
    void cbResolutionsChange();
    void Image1Resize();

    // Internal operations, public for the hosts' tests.
    void FillResolutions();
    void SaveCrop();
    void RetryFaceMatch();
    void EndFaceMatch() { StopFaceMatch(false); }
    void ShowCameraFrame(const QImage &frame);

    // Where the last crop is saved.
    static QString CropFile();

    int WorkMode = CropAndUpload;
    int CropWidth = 0;
    int CropHeight = 0;
    bool SendToOrgServer = false;
    bool UploadEnabled = false;
    bool EntryFlag = false;
    int StaffType = 0;
    int PhotoType = 0;
    int PhotoId = 0;
    int GameId = 0;
    QString OwnerId;
    int MatchKind = 0;
    int VerifyKind = 0;
    int MaxAttempts = 3;
    int Attempts = 0;
    int FrameCounter = 0;
    int FramesBeforeCapture = 8;
    bool Matched = false;
    bool FaceMatchActive = false;
    bool CropBusy = false;
    bool AutoCapture = false;
    bool PreviewStandby = false;
    QLabel *TargetImage = nullptr;
    QWidget *HostPanel = nullptr;
    QString LastCropBase64;
    QString UploadFunctionName;
    QString UploadPathParams;
    QString ReferenceText;
    quint8 ExtraFlag = 0;
    QWidget *OwnerWindow = nullptr;

    QWidget *ImgLayout1 = nullptr;
    QWidget *plFunc = nullptr;
    QPushButton *btnImport = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnCapture = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnZoomUp = nullptr;
    QPushButton *btnZoomDown = nullptr;
    QPushButton *btnCancel = nullptr;
    QLabel *Text3 = nullptr;
    QLabel *Text1 = nullptr;
    QLabel *Text2 = nullptr;
    QPushButton *btnSelectionZoomIn = nullptr;
    QPushButton *btnSelectionZoomOut = nullptr;
    QPushButton *btnSelectionLeft = nullptr;
    QPushButton *btnSelectionRight = nullptr;
    QPushButton *btnSelectionUp = nullptr;
    QPushButton *btnSelectionDown = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QWidget *plVideo = nullptr;
    TPictureView *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    TSelectionFrame *Selection1 = nullptr;
    QWidget *plMatchFunc = nullptr;
    QPushButton *btnCancel1 = nullptr;
    QComboBox *cbResolutions = nullptr;
    QLabel *lbMatchResult = nullptr;
    QPushButton *btnSave1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildFuncPanel();
    void buildMatchPanel();
    QList<QPushButton *> editButtons() const;
    void setEditButtons(bool visible, bool enabled);
    QRect imageRect() const;
    void placeCropFrame();
    void setFreeCropFrame();
    void setCropFrame(const QRect &frame);
    // A crop-frame step of the user's: the frame counts as placed.
    void changeCropFrame(const QRect &frame);
    void zoomImage(double factor);
    void resetImage(bool fillArea);
    void fitPictureArea();
    platform::FrameSource &camera();
    void setCameraActive(bool active);
    void applyResolution();
    void showAutomaticCropFrame();
    void handOver(const QImage &crop);
    bool uploadPhoto(const QString &base64);
    void uploadComparedPhoto(const QString &base64);
    void compareFace(const QString &base64);
    void playSound(const QString &name);
    void HandleAppEvent(Qt::ApplicationState state);

    std::unique_ptr<platform::FrameSource> m_camera;
    bool m_imageFillsArea = false;
    TPhotoSavedCallback m_photoSaved;
    TFileSavedCallback m_fileSaved;
    TFaceMatchCallback m_matchOk;
    TFaceMatchCallback m_matchFailed;
    TFaceCompareFunction m_compare;
};
