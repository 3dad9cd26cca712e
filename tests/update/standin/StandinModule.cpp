// Stand-in for the maker's module libraries: the same export names, and every call written to a
// log that the tests read through StandinLog(). Built once per module (STANDIN_TOUCHPRINT,
// STANDIN_RIDGECAP, STANDIN_CAMPUSMOD, STANDIN_SIGNUPMOD); STANDIN_PARTIAL leaves some exports out.

#include "../../support/StandinCalls.h"
#include <cstdint>
#include <cstring>

#include <string>

// C linkage keeps the names unmangled, so a library can be searched for them by name, and the
// visibility holds even in a build that hides symbols by default. It also allows one signature per
// name, which is why the variants below sit in separate #if blocks.
#define EXPORT extern "C" __attribute__((visibility("default")))

using Notify = void (*)();
using TextPair = void (*)(const char16_t *, const char16_t *);
using u16 = const char16_t *;

namespace {

#if defined(STANDIN_RIDGECAP)
constexpr const char16_t *kVersion = u"ridge 1.0";
#elif defined(STANDIN_CAMPUSMOD)
constexpr const char16_t *kVersion = u"体校 3.2";
#else
constexpr const char16_t *kVersion = u"signup 4.0";
#endif

// Callbacks handed over by the module's user. Each is null until its SetAfter... export is called,
// and a later call replaces the earlier one, so the functions that fire them test for null first.
Notify g_formHide = nullptr;
Notify g_formShow = nullptr;
Notify g_formClose = nullptr;
TextPair g_matchOk = nullptr;
TextPair g_matchFail = nullptr;
Notify g_workEnd = nullptr;

// The piece overloads turn each argument into log text, chosen by its type at compile time. A new
// parameter type in an export needs an overload here.
std::string piece(int32_t value) {
    return std::to_string(value);
}
// The bytes go into the log unconverted, so GBK text stays GBK; a null pointer is logged as
// "<null>".
std::string piece(const char *gbk) {
    return gbk ? gbk : "<null>";
}
// Only whether a callback was given is logged, since its address can differ from run to run.
std::string piece(Notify fn) {
    return fn ? "fn" : "null";
}
std::string piece(TextPair fn) {
    return fn ? "fn" : "null";
}
// Null and empty text both give an empty string here, unlike the 8-bit overload.
std::string piece(u16 text) {
    std::string out;
    for (; text && *text; ++text) { // UTF-16 of the basic plane to UTF-8
        const char32_t c = *text;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            // Three bytes hold 4, 6 and 6 bits: 体 (U+4F53) gives E4, BD and 93.
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Turns the arguments into texts in their written order; a call without arguments logs an empty
// list.
template <class... Args> void record(const char *name, Args... args) {
    standin::recordCall(name, {piece(args)...});
}

void copyVersion(char16_t *buffer, int32_t capacity, const char16_t *version) {
    int32_t i = 0;
    // Leaves room for the closing zero: a capacity of 4 turns "ridge 1.0" into "rid" and the zero.
    // The capacity counts char16_t units, not bytes, and must be at least 1.
    for (; version[i] && i + 1 < capacity; ++i)
        buffer[i] = version[i];
    buffer[i] = 0;
}

} // namespace

// What the tests use to read and drive the stand-in.
STANDIN_LOG_EXPORTS
EXPORT void StandinCloseWindow() // the user closes the module's window
{
    // The two entries enclose the callback, so calls that it makes into the module appear between
    // them in the log and later ones after them.
    record("window closed");
    if (g_formClose)
        g_formClose();
    record("window close returned");
}
EXPORT void StandinShowWindow() {
    if (g_formShow)
        g_formShow();
}
// Plays the module reporting a match. It logs nothing itself, and it has no effect until a handler
// is set, which just the fingerprint builds allow.
EXPORT void StandinMatch(u16 athleteId, u16 finger) {
    if (g_matchOk)
        g_matchOk(athleteId, finger);
}
EXPORT void StandinMatchFail(u16 athleteId, u16 finger) {
    if (g_matchFail)
        g_matchFail(athleteId, finger);
}
EXPORT void StandinWorkEnd() {
    if (g_workEnd)
        g_workEnd();
}

// clang-format off
EXPORT void ShowForm() { record("ShowForm"); }
EXPORT void QuitForm() { record("QuitForm"); }
EXPORT void SetFingerType(int32_t kind) { record("SetFingerType", kind); }
// The assignment inside the argument stores the callback and passes it on to be logged. Setters
// without one, such as SetAfterWorkStart, only log.
EXPORT void SetAfterFormHide(Notify fn) { record("SetAfterFormHide", g_formHide = fn); }
EXPORT void SetAfterFormShow(Notify fn) { record("SetAfterFormShow", g_formShow = fn); }
EXPORT void SetAfterWorkStart(Notify fn) { record("SetAfterWorkStart", fn); }
EXPORT void SetAfterWorkEnd(Notify fn) { record("SetAfterWorkEnd", g_workEnd = fn); }
#if !defined(STANDIN_PARTIAL)
// Left out of a partial build, so that a lookup of this name fails there.
EXPORT void SetPosition(int32_t x, int32_t y, int32_t w, int32_t h) { record("SetPosition", x, y, w, h); }
#endif

// Fingerprint modules
#if defined(STANDIN_TOUCHPRINT) || defined(STANDIN_RIDGECAP)
EXPORT void SetAfterMatchOK(TextPair fn) { record("SetAfterMatchOK", g_matchOk = fn); }
EXPORT void SetAfterMatchFail(TextPair fn) { record("SetAfterMatchFail", g_matchFail = fn); }
EXPORT void SetAfterVerifyOK(TextPair fn) { record("SetAfterVerifyOK", fn); }
EXPORT void SetAfterVerifyFail(TextPair fn) { record("SetAfterVerifyFail", fn); }
#endif

// 8-bit texts
#if defined(STANDIN_TOUCHPRINT)
EXPORT void SetUser(const char *user, const char *staff, const char *pass) { record("SetUser", user, staff, pass); }
EXPORT void SetOrgServer(const char *org, const char *host, int32_t port) { record("SetOrgServer", org, host, port); }
EXPORT void StartTake(const char *id, const char *name, int32_t v) { record("StartTake", id, name, v); }
EXPORT void StartMatch(const char *id, const char *name) { record("StartMatch", id, name); }
// The text is a literal that lives as long as the library is loaded, so the caller must not free
// it.
EXPORT const char *GetDLLVersion() {
    record("GetDLLVersion");
    // The space also ends the last hex escape; a hex digit straight after it would be read as part
    // of it.
    return "\xD6\xB8\xCE\xC6 2.0"; // "指纹 2.0" in GBK
}
#else
// UTF-16 texts
EXPORT void GetDLLVersion(char16_t *buffer, int32_t capacity) {
    // Logs the capacity alone, since the buffer has no content yet.
    record("GetDLLVersion", capacity);
    copyVersion(buffer, capacity, kVersion);
}
EXPORT void SetLocalIP(u16 ip) { record("SetLocalIP", ip); }
EXPORT void SetOrgServer(u16 host, int32_t port) { record("SetOrgServer", host, port); }
#endif

#if defined(STANDIN_RIDGECAP)
EXPORT void SetUserID(u16 user) { record("SetUserID", user); }
EXPORT void SetAthlete(u16 id, u16 name, u16 staff, u16 org) { record("SetAthlete", id, name, staff, org); }
EXPORT void StartTakeByImage(u16 id, u16 name, u16 finger, u16 photo) { record("StartTakeByImage", id, name, finger, photo); }
#endif

#if defined(STANDIN_CAMPUSMOD) || defined(STANDIN_SIGNUPMOD)
// Exported by these two modules; without it StandinCloseWindow just writes its two log entries.
EXPORT void SetAfterFormClose(Notify fn) { record("SetAfterFormClose", g_formClose = fn); }
EXPORT void SetTitle(u16 title) { record("SetTitle", title); }
#if !defined(STANDIN_PARTIAL)
EXPORT void InitDataServer(u16 host, int32_t p1, int32_t p2, int32_t port) { record("InitDataServer", host, p1, p2, port); }
#endif
#endif

#if defined(STANDIN_CAMPUSMOD)
// Five texts here, one in the ridgecap build, and three texts with a number in the signup build:
// same name, different signature, so a caller must know which module it has loaded.
EXPORT void SetUserID(u16 org, u16 user, u16 staff, u16 school, u16 name) { record("SetUserID", org, user, staff, school, name); }
EXPORT void GoAthleteQuery() { record("GoAthleteQuery"); }
#endif

#if defined(STANDIN_SIGNUPMOD)
EXPORT void SetUserID(u16 org, u16 user, u16 text, int32_t level) { record("SetUserID", org, user, text, level); }
EXPORT void SetGame(int32_t id, u16 name, u16 year) { record("SetGame", id, name, year); }
EXPORT void SetQueryAddon(u16 filter) { record("SetQueryAddon", filter); }
EXPORT void GoFitnessResult(int32_t mode) { record("GoFitnessResult", mode); }
EXPORT void GoFitnessResult_Athlete(int32_t mode, u16 id) { record("GoFitnessResult_Athlete", mode, id); }
EXPORT void GoFitnessResult_School(int32_t mode) { record("GoFitnessResult_School", mode); }
#endif
#if defined(STANDIN_ROADCHECK)
namespace {
// Shared by the three plate queries and Inspection_Start, so one plate gives the same code in
// each. The match is exact: "OK" counts as another plate and gives -7.
int32_t plateCode(const char *plate) { // "A" status 5, "none" unregistered, "ok" 0, others fail
    return !std::strcmp(plate, "A") ? 5 : !std::strcmp(plate, "none") ? -1 : !std::strcmp(plate, "ok") ? 0 : -7;
}
}
EXPORT const char *Interface_DataString() { record("Interface_DataString"); return "\xCA\xFD\xBE\xDD"; } // 数据
EXPORT const char *Interface_ErrorMsg() { record("Interface_ErrorMsg"); return "\xB4\xED\xCE\xF3"; } // 错误
// Returns the same text for every field; the log shows which one was asked for.
EXPORT const char *Interface_FieldByName_String(const char *f) { record("Interface_FieldByName_String", f); return "\xB1\xB8\xD7\xA2"; } // 备注
// The user name alone decides: "ok" gives 0, another name 3.
EXPORT int32_t Vehicle_Init_Interface(const char *u, const char *p, const char *l) { record("Vehicle_Init_Interface", u, p, l); return std::strcmp(u, "ok") ? 3 : 0; }
EXPORT int32_t Vehicle_Info(const char *plate) { record("Vehicle_Info", plate); return plateCode(plate); }
EXPORT int32_t Vehicle_Status(const char *plate) { record("Vehicle_Status", plate); return plateCode(plate); }
EXPORT int32_t Inspection_Result(const char *plate) { record("Inspection_Result", plate); return plateCode(plate); }
// A negative item gives -1, others 2, whatever the package holds.
EXPORT int32_t Check_Result(int32_t item, const char *package) { record("Check_Result", item, package); return item < 0 ? -1 : 2; }
EXPORT int32_t Inspection_Start(const char *plate, int32_t item, int32_t flag) { record("Inspection_Start", plate, item, flag); return plateCode(plate); }
// An empty package gives -2, any other text 0.
EXPORT int32_t Inspection_Package(const char *package) { record("Inspection_Package", package); return *package ? 0 : -2; }
EXPORT int32_t Inspection_End() { record("Inspection_End"); return 1; }
#endif
// clang-format on
