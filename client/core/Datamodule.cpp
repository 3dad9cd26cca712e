#include "Datamodule.h"
#include "ReleaseNotes.h"
#include "TextRules.h"
#include "shared/GbkCodec.h"

#include <QDir>
#include <QStandardPaths>

TDM *DM = nullptr;

namespace {

const QString StartVersion = QStringLiteral("1.1.2016.0401");
const QString ServicePath = QStringLiteral("/datasnap/rest/TResult_ServerMethods1");

// The organisation preset: at most 19 bytes and a terminating zero, as the start-up hands
// it over.
char OrgPresetBuffer[20] = {};

} // namespace

void SetOrgPresetArgument(const QString &argument) {
    const QByteArray bytes = TextRules::cutGbkBytes(toGbk(argument), sizeof OrgPresetBuffer - 1);
    std::fill(std::begin(OrgPresetBuffer), std::end(OrgPresetBuffer), '\0');
    std::copy(bytes.begin(), bytes.end(), OrgPresetBuffer);
}

TDM::TDM() {
    DM = this;
    SetPlatformClientUrl();
    const QString defaultBase = QStringLiteral("http://") + PlatformHosts[0] + QLatin1Char(':') +
                                QString::number(ServerPortNo) + ServicePath;
    OrgClientUrl = ParentClientUrl = UnitClientUrl = defaultBase;

    ReleaseNotes = releaseNotesLines();
    for (QString *version :
         {&TouchprintVersion, &DocsmithVersion, &SchoolVersion, &EnrollVersion, &ResultVersion})
        *version = StartVersion;
    IniTouchprintVersion = TouchprintVersion;
    IniDocsmithVersion = DocsmithVersion;
    IniSchoolVersion = SchoolVersion;
    IniEnrollVersion = EnrollVersion;
    IniResultVersion = ResultVersion;
    SystemTitle = QStringLiteral("运动档案系统云终端");

    CurOrgID = fromGbk(QByteArray(OrgPresetBuffer));
    // The interface test switch is no organisation: it opens the test mode instead.
    if (CurOrgID.toLower() == QStringLiteral("interfacetest")) {
        CurOrgID.clear();
        InterfaceTestMode = true;
    }

    Func = std::make_unique<TInterfaceFunc>();
    Func->SetSignKey(GetSignKey());
    Func->SetCipherKey(GetCipherKey());
    VersionInfoFile = QDir::current().filePath(QStringLiteral("VersionInfo.ini"));
    CloseReportModuleHook = [this] { CloseReportBinding(); };
    QuitFingerModuleHook = [this] { QuitFingerBinding(); };
    SumSportScoreHook = [this](const QString &orgId, const QString &gameId,
                               const QString &sportId) {
        return SumSportScore(orgId, gameId, sportId);
    };
}

TDM::~TDM() {
    if (!m_destroyed)
        DataModuleDestroy();
    if (DM == this)
        DM = nullptr;
}

void TDM::DataModuleCreate() {
    QString ip = QStringLiteral("127.0.0.1");
    QString hostName;
    GetLocalAddress(ip, hostName);
    LocalIP = ip;
    ReadModuleVersions();
    BaseFolder = QDir::currentPath();
    DocumentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ReadLoginSettings();
    DisablePdfPrinterUpdateCheck();
    // The platform host is probed once the login window is painted (TLoginForm).
    // The face-service token is fetched when the first comparison needs it.
}

void TDM::DataModuleDestroy() {
    if (m_destroyed)
        return;
    m_destroyed = true;
    SplitList.clear();
    SaveModuleVersions();
    ReleaseNotes.clear();
    // The modules may still call back into the engine while they close.
    CloseReportModule();
    QuitFingerModule();
    ReleaseFaceService();
    Func.reset();
}

void TDM::CloseReportModule() {
    if (CloseReportModuleHook)
        CloseReportModuleHook();
}

void TDM::QuitFingerModule() {
    if (QuitFingerModuleHook)
        QuitFingerModuleHook();
}

TDM *CreateDataModule() {
    auto *module = new TDM;
    module->DataModuleCreate();
    return module;
}

void DestroyDataModule() {
    if (!DM)
        return;
    DM->DataModuleDestroy();
    delete DM;
}
