#pragma once

#include "shared/Interface_function.h"
#include "update/RoadcheckModule.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TfrrmImage;

namespace arena::modules {

// The first line of a memo ("" when it has none).
QString firstMemoLine(const QPlainTextEdit *memo);

// The logged-in user's identity keys that a new request may start with.
struct InterfaceIdentity {
    QString userId, orgId, loginStaffId, functionPass;
};

// What the bench takes from the data module and the deployment settings.
struct InterfaceTestContext {
    QString signKey;
    QString cipherKey;
    QString platformHost;
    std::function<InterfaceIdentity()> identity;
    // SignKey, CipherKey and PlatformHost0 of the deployment settings, no identity.
    static InterfaceTestContext fromDeployment();
};

// The interface test bench: calls any server function by hand through an engine of its own
// and shows what went over the wire and what came back; a second panel drives the
// vehicle-testing module library. The shell's interface test page TFrmInterfaceTest carries it.
class TInterfaceBench : public QWidget {
    Q_OBJECT
public:
    // `moduleFolder`: where libRoadcheck.so is looked for; the program's folder when empty.
    explicit TInterfaceBench(InterfaceTestContext context, const QString &moduleFolder = {},
                             QWidget *parent = nullptr);
    ~TInterfaceBench() override;

    void SetWorkStartCallback(TWorkCallback cb);
    void SetWorkEndCallback(TWorkCallback cb);
    void ShowInterfacePanel();
    void ShowModulePanel();
    void LoadVehicleModule();
    void PhotoTextReceived(const QString &text);

    void btnNewInterfaceClick();
    void btnAddPairClick();
    void memoParaEnter();
    void memoParaExit();
    void btnAddPicClick();
    void btnPostInterfaceClick();

    void btnTest_LoginClick();
    void btnVehicleInfoClick();
    void btnVehicleStatusClick();
    void btnCheckDataClick();
    void btnCalibrationClick();
    void btnStartClick();
    void btnPackageClick();
    void btnVehicleREsultClick();
    void btnEndClick();

    // Text shown for a status code of the vehicle module.
    static QString VehicleStatusText(int code);

    std::unique_ptr<TInterfaceFunc> Func;
    std::unique_ptr<JsonValue> Body;
    bool ParaChanged = false;
    bool ParaEntered = false;
    arena::update::RoadcheckModule VehicleModule;

    // Page layout handed to the main window.
    QWidget *LayoutForm = nullptr;
    QWidget *TopToolBar = nullptr;
    QLabel *lbFormTitle = nullptr;
    QPushButton *RectBtClose = nullptr;

    QWidget *plTest_Interface = nullptr;
    QLineEdit *edtServerIP = nullptr;
    QLineEdit *edtServerPort = nullptr;
    QLineEdit *edtFunction_Name = nullptr;
    QLineEdit *edtUrlPara = nullptr;
    QPlainTextEdit *memoPara = nullptr;
    QLineEdit *edtJsonTitle = nullptr;
    QLineEdit *edtJsonValue = nullptr;
    QPushButton *btnAddPair = nullptr;
    QCheckBox *chkAesEncode = nullptr;
    QPushButton *btnNewInterface = nullptr;
    QPlainTextEdit *memoPhoto = nullptr;
    QPushButton *btnAddPic = nullptr;
    QLineEdit *edtInterfaceRet = nullptr;
    QLabel *edtInterfaceMag = nullptr;
    QPlainTextEdit *memoData = nullptr;
    QPushButton *btnPostInterface = nullptr;
    QCheckBox *chkAutoUser = nullptr;
    QLabel *imgPhoto = nullptr;
    QLabel *imgPhotoShow = nullptr;
    QWidget *plPhoto = nullptr;
    TfrrmImage *frrmImage1 = nullptr;

    QWidget *plTest_DLL = nullptr;
    QLineEdit *edtUserID = nullptr;
    QLineEdit *edtPassword = nullptr;
    QLineEdit *edtLineID = nullptr;
    QLineEdit *edtPlateNumber = nullptr;
    QPlainTextEdit *edtPackage = nullptr;
    QLineEdit *edtItemID = nullptr;
    QPushButton *btnTest_Login = nullptr;
    QPushButton *btnVehicleInfo = nullptr;
    QPushButton *btnVehicleStatus = nullptr;
    QPushButton *btnCheckData = nullptr;
    QPushButton *btnCalibration = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnPackage = nullptr;
    QPushButton *btnVehicleREsult = nullptr;
    QPushButton *btnEnd = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildInterfacePanel();
    void BuildModulePanel();
    void OpenPhotoCapture();
    void ShowBodyText();
    void ShowVerdict(bool ok, const QString &text);
    void ShowAnswerPhoto(const JsonValue *rows);
    QString PackageText() const;
    bool ReadItem(int &item) const;
    bool RequirePackage() const;
    void ShowVehicleAnswer(const arena::update::RoadcheckModule::Answer &answer);

    InterfaceTestContext m_context;
};

} // namespace arena::modules
