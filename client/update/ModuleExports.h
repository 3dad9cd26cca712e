#pragma once

#include "ModuleLibrary.h"

#include <cstdint>

// Export tables of the maker's module libraries, in binding order, and the C signatures the
// program calls them with. Texts: the general fingerprint module (Touchprint) and the vehicle
// module (Roadcheck) take and return zero-terminated GBK bytes; Ridgecap, Campusmod and Signupmod
// take zero-terminated UTF-16 (u16()). Integers are 32-bit signed. A module's version is fetched
// with GetDLLVersion: Touchprint returns its own GBK text, the UTF-16 modules fill a buffer of
// the caller's (kVersionCapacity units, zero-terminated, cut when longer).
namespace arena::update::modules {

using Proc = void (*)();
using IntProc = void (*)(int32_t);
using RectProc = void (*)(int32_t, int32_t, int32_t, int32_t);
using NotifyProc = void (*)(ModuleNotify);
using TextPairCallbackProc = void (*)(ModuleTextPairCallback);

inline constexpr int32_t kVersionCapacity = 256;

namespace Touchprint {
inline constexpr const char *kWindowsName = "Touchprint.dll";
// clang-format off
inline constexpr const char *kExports[] = {
    "CreateForm", "ShowForm", "CloseForm", "QuitForm", "SetPosition", "SetUser", "SetOrgServer",
    "SetFingerType", "SetAthlete", "StartTake", "StartMatch", "SetAfterWorkStart", "SetAfterWorkEnd",
    "SetAfterFormHide", "SetAfterFormShow", "GetDLLVersion", "SetAfterMatchOK", "SetAfterMatchFail",
    "SetAfterVerifyOK", "SetAfterVerifyFail"};
// clang-format on
using SetUser = void (*)(const char *userId, const char *staffId, const char *functionPass);
using SetOrgServer = void (*)(const char *orgId, const char *host, int32_t port);
using StartTake = void (*)(const char *athleteId, const char *athleteName, int32_t value);
using StartMatch = void (*)(const char *athleteId, const char *athleteName);
using GetDLLVersion = const char *(*)();
// ShowForm, QuitForm: Proc; SetPosition: RectProc; SetFingerType: IntProc;
// SetAfterWork*/SetAfterForm*: NotifyProc; SetAfterMatch*/SetAfterVerify*: TextPairCallbackProc.
} // namespace Touchprint

namespace Ridgecap {
inline constexpr const char *kWindowsName = "Ridgecap.dll";
// clang-format off
inline constexpr const char *kExports[] = {
    "CreateForm", "ShowForm", "CloseForm", "QuitForm", "SetPosition", "SetUserID", "SetOrgServer",
    "SetFingerType", "SetAthlete", "StartTake", "StartTakeByImage", "StartMatch", "SetAfterWorkStart",
    "SetAfterWorkEnd", "SetAfterFormHide", "SetAfterFormShow", "GetDLLVersion", "SetLocalIP",
    "SetAfterMatchOK", "SetAfterMatchFail", "SetAfterVerifyOK", "SetAfterVerifyFail"};
// clang-format on
using SetUserID = void (*)(const char16_t *userId);
using SetOrgServer = void (*)(const char16_t *host, int32_t port);
using SetLocalIP = void (*)(const char16_t *localIp);
// athlete id, athlete name, staff id + "|" + function password, organisation id
using SetAthlete = void (*)(const char16_t *, const char16_t *, const char16_t *, const char16_t *);
// athlete id, athlete name, finger text, photo as Base64
using StartTakeByImage = void (*)(const char16_t *, const char16_t *, const char16_t *,
                                  const char16_t *);
using GetDLLVersion = void (*)(char16_t *buffer, int32_t capacity);
} // namespace Ridgecap

namespace Campusmod {
inline constexpr const char *kWindowsName = "Campusmod.dll";
// clang-format off
inline constexpr const char *kExports[] = {
    "CreateForm", "ShowForm", "CloseForm", "QuitForm", "InitDataServer", "SetPosition", "SetUserID",
    "SetOrgServer", "SetTitle", "SetUserPower", "SetAfterWorkStart", "SetAfterWorkEnd", "SetAfterFormHide",
    "SetAfterFormShow", "SetAfterFormClose", "GetDLLVersion", "GoTotal", "GoScore", "GoReport",
    "GoResultTest", "GoResultGame", "GoResultCulture", "GoResultLevel", "GoCoachPlan", "GoSystem",
    "GoEquipment", "GoGym", "GoMedical", "GoAthleteQuery", "GoSchoolInfo", "GoSchoolPara",
    "GoResultTest_Athlete", "GoResultGame_Athlete", "GoResultCulture_Athlete", "GoResultLevel_Athlete"};
// clang-format on
using InitDataServer = void (*)(const char16_t *host, int32_t port1, int32_t port2,
                                int32_t serverPort);
// organisation id, user id, staff id, school id, school title
using SetUserID = void (*)(const char16_t *, const char16_t *, const char16_t *, const char16_t *,
                           const char16_t *);
using SetOrgServer = void (*)(const char16_t *host, int32_t port);
using SetTitle = void (*)(const char16_t *title);
using GetDLLVersion = Ridgecap::GetDLLVersion;
// GoAthleteQuery: Proc.
} // namespace Campusmod

namespace Signupmod {
inline constexpr const char *kWindowsName = "Signupmod.dll";
// clang-format off
inline constexpr const char *kExports[] = {
    "CreateForm", "ShowForm", "CloseForm", "QuitForm", "InitDataServer", "SetPosition", "SetUserID",
    "SetGame", "SetOrgServer", "SetTitle", "SetAfterWorkStart", "SetAfterWorkEnd", "SetAfterFormHide",
    "SetAfterFormShow", "SetAfterFormClose", "SetSchoolID", "SetQueryAddon", "GetDLLVersion",
    "GoEnrollPara", "GoEntryPara", "GoFitnessPara", "GoVerifyGame", "GoVerifyNoGame", "GoVerifyBoneage",
    "GoAttendance", "GoFitnessResult", "GoCardPrint", "GoCardLost", "GoAthlete_OldVersion",
    "GoCultureResult", "GoFitnessResult_Athlete", "GoCultureResult_Athlete", "GoFitnessResult_School",
    "GoCoachPlan", "GoCoachPlan_Query", "SetLocalIP", "GoEntryQuery", "GoEntry"};
// clang-format on
using InitDataServer = Campusmod::InitDataServer;
// organisation id, user id, user text, power level
using SetUserID = void (*)(const char16_t *, const char16_t *, const char16_t *, int32_t);
using SetGame = void (*)(int32_t gameId, const char16_t *gameName, const char16_t *enrollYear);
using SetOrgServer = void (*)(const char16_t *host, int32_t port);
using SetTitle = void (*)(const char16_t *title);
using SetQueryAddon = void (*)(const char16_t *filter);
using SetLocalIP = Ridgecap::SetLocalIP;
using GoFitnessResultAthlete = void (*)(int32_t mode, const char16_t *athleteId);
using GetDLLVersion = Ridgecap::GetDLLVersion;
// GoFitnessResult, GoFitnessResult_School: IntProc.
} // namespace Signupmod

namespace Roadcheck {
inline constexpr const char *kWindowsName = "Roadcheck.dll";
// clang-format off
inline constexpr const char *kExports[] = {
    "Interface_First", "Interface_Next", "Interface_Active", "Interface_Eof", "Interface_RecordCounts",
    "Interface_DataString", "Interface_ErrorMsg", "Interface_Go", "Interface_FieldByName_String",
    "Interface_FieldByName_Integer", "Interface_FieldByName_Float", "Interface_FieldByName_Boolean",
    "Vehicle_Init_Interface", "Vehicle_Delete_Interface", "Vehicle_Info", "Vehicle_Status", "Check_Result",
    "Calibration_Result", "Inspection_Start", "Inspection_Package", "Inspection_End", "Inspection_Result"};
// clang-format on
// Texts in and out are GBK; returned texts belong to the module and are copied at once.
using TextResult = const char *(*)();                 // Interface_DataString, Interface_ErrorMsg
using FieldText = const char *(*)(const char *field); // Interface_FieldByName_String
using InitInterface = int32_t (*)(const char *user, const char *password, const char *lineId);
using PlateCall = int32_t (*)(const char *plate); // Vehicle_Info, Vehicle_Status, Inspection_Result
using ItemPackage = int32_t (*)(int32_t itemId,
                                const char *package); // Check_Result, Calibration_Result
using InspectionStart = int32_t (*)(const char *plate, int32_t itemId, int32_t flag);
using Package = int32_t (*)(const char *package); // Inspection_Package
using NoArgs = int32_t (*)();                     // Inspection_End
} // namespace Roadcheck

} // namespace arena::update::modules
