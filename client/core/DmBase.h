#pragma once
// The state of the data module: the session of the logged-in user, the settings read at
// start, the defaults of every server address and port, the request engine and the kept
// callbacks. Every service group of TDM derives from this one base, virtually, so that the
// groups share one state while each lives in its own header and sources.

#include "shared/Interface_function.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class TDMBase {
public:
    TDMBase();
    virtual ~TDMBase();
    TDMBase(const TDMBase &) = delete;
    TDMBase &operator=(const TDMBase &) = delete;

    // Report library and fingerprint-module bindings: set only by the report binding code.
    void *ReportLibrary = nullptr;
    int ReportLeft = 0;
    int ReportTop = 0;
    int ReportHeight = 600;
    int ReportWidth = 800;

    // Data-server ports of the sports-school (first two) and registration-control modules.
    std::array<int, 4> ServicePorts{6859, 6858, 6809, 6808};
    int PlatformHostIndex = 0;
    int ServerPortNo = 6818;
    int PlatformPort = 6818;

    std::unique_ptr<TInterfaceFunc> Func;
    QStringList ReleaseNotes;

    QString ClientVersion = QStringLiteral("9.0.2022.0522");
    QString TouchprintVersion, DocsmithVersion, SchoolVersion, EnrollVersion, ResultVersion;
    QString SystemTitle;
    // The module versions as last read from or written to the version file.
    QString IniTouchprintVersion, IniDocsmithVersion, IniSchoolVersion, IniEnrollVersion,
        IniResultVersion;
    QString EnrollYear;
    QString BaseFolder;
    QString DocumentsFolder;
    QString LocalIP = QStringLiteral("127.0.0.1");
    QString ClientPlatform = QStringLiteral("WIN32");

    bool PersonalReloadPending = false;
    bool IsSchoolCoach = false, IsDeclareTime = false;
    bool IsBoneAgeTime = false, IsConfirmTime = false, IsApproveTime = false, IsPublicTime = false,
         IsImPower = false;
    bool AutoShowPhoto = false;
    bool DisableOrgChange = false;
    bool InterfaceTestMode = false;
    bool SecondaryPlatform = false;
    int IDCardFlag = 0, FingerprintFlag = 0;
    int RequestCount = 0;
    int IdleCounter = 0;
    int HomeRefreshCounter = 0;
    int SchoolAdminMode = 0;
    int OrgFuncType = -1;
    int FitnessFlag = 0, AttendanceFlag = 0, SchoolType = 0;
    int OrgType = 0;
    bool SchoolOnlyMode = false;
    int EnableCoachEnroll = 0, EnableJudgeEnroll = 0;
    bool HasSchoolFunctions = false;
    QString FaceApiToken;
    QString UserID, StaffID, LoginStaffID, OrgID, OrgName;
    QString ServerIP, ServerPort = QStringLiteral("6818");
    QString ParentOrgID, ParentOrgName, ParentServerIP, ParentServerPort = QStringLiteral("6818"),
                                                        ParentUnit, WebPage;
    QString UnitOrgID, UnitOrgName, UnitServerIP, UnitServerPort = QStringLiteral("6818");
    QString CurrentGameID;
    QString CurOrgID;
    QString Remark;
    QString SavedUserID, SavedPassword;
    int SaveUserPass = 0;
    int PendingRulesGameID = -1;
    int UserFlag = 0, AccountUserFlag = 0, UserPower = 0, ForeignCoachFlag = 0, StatusInt = 0,
        EnrollStatus = 0, ApproveStatus = 0, CoachType = 0;
    QString StaffEnrollYear;
    QString UserName, SchoolID, SchoolName, Unit, Sport, UserPowerText, UnitDeclare, UnitFullName,
        OrgUserID, FunctionPass;
    QString CoachGroup, CoachSportGroup, CoachGroupID;
    QString CoachStaffID, JudgeStaffID;
    QString NonLocalTitle = QStringLiteral("外地户籍");
    int CoachEnableEnroll = 0, JudgeEnableEnroll = 0, CoachEnableModify = 0, JudgeEnableModify = 0;
    bool SportsFlag = false;
    const QString RegistryRoot = QStringLiteral("Software\\Tarveloc\\Tarveloc_Arena_Desk");
    QString LogoOrgID;
    QString VersionInfoFile;
    QStringList SplitList;

    TWorkCallback WorkStartCallback;
    TWorkCallback WorkEndCallback;
    TRowProgressCallback WorkProgressCallback;

    // The platform server hosts, from the deployment settings PlatformHost0 to PlatformHost9;
    // the start-up probes entries 0 to 3, the platform calls use entry 0 or 1.
    std::array<QString, 10> PlatformHosts;
    // Base URLs of the endpoints; no request goes through them, they only follow the session.
    QString OrgClientUrl, ParentClientUrl, UnitClientUrl, PlatformClientUrl;

    QString GetSignKey() const;
    QString GetCipherKey() const;
    int GetLastErrorCode() const;
    QString GetLastErrorText() const;
    void SetWorkStartCallback(TWorkCallback callback);
    void SetWorkEndCallback(TWorkCallback callback);
    void SetProgressCallback(TRowProgressCallback callback);

protected:
    // The host and port of each road, read at the moment of the call.
    QString platformHost() const;
    QString platformPortText() const { return QString::number(PlatformPort); }
    // Counts a request and restarts the idle count before it goes out.
    void countRequest();
    // Message boxes go through the platform's dialog service, so tests can answer them.
    static void showMessage(const QString &text);
    static int confirmYesNo(const QString &text);

private:
    QString m_signKey;
    QString m_cipherKey;
};
