/*
 * Sets up and releases a client and carries every operation from its name to the engine. RunFramed
 * checks the session, Run finds the table entry, BuildBody turns its tokens into a JSON request,
 * and Send picks the route by the entry's service. The routes meet in SendToEngine, the one place
 * here that calls the service. Local refusals are stored in the engine as well as in the client,
 * so LastErrorText covers both.
 */
#include "shared/vrs/Vrs_function.h"

#include "shared/vrs/Vrs_private.h"

#include <mutex>

namespace {
// Process-wide defaults for the seams; the program sets them once at start.
struct Defaults {
    // Guards the three defaults below, since a client may be constructed on one thread while
    // another sets them.
    std::mutex mutex;
    TSQLServerFunc::TMessageSink messageSink;
    TSQLServerFunc::TUrlOpener urlOpener;
    VrsWorkbookOpener workbookOpener;
};
Defaults &defaults() {
    static Defaults d;
    return d;
}
} // namespace

TSQLServerFunc::TSQLServerFunc() {
    // Has to come first, because the lines below read from the engine it creates.
    InitInterface();
    // The engine's built-in client name and identity hash until credentials are handed.
    UserID = Engine->UserID;
    StaffID = GetDefaultIdentityHash();
    // The engine looked the machine address up when it was made; the client keeps that result.
    ClientAddressText = Engine->ClientAddressText;
    HostName = Engine->LocalHostName;
    Defaults &d = defaults();
    std::lock_guard lock(d.mutex);
    // The default is copied, so changing it later does not affect clients that already exist. An
    // empty default falls back to the platform's service.
    MessageSink = d.messageSink ? d.messageSink : vrsPlatformMessageSink();
    UrlOpener = d.urlOpener ? d.urlOpener : vrsPlatformUrlOpener();
    WorkbookOpener = d.workbookOpener ? d.workbookOpener : vrsPlatformWorkbookOpener();
}

// Defined here and not in the header, where Batch is only declared: destroying a unique_ptr needs
// the complete type.
TSQLServerFunc::~TSQLServerFunc() {
    ReleaseInterface();
}

void TSQLServerFunc::InitInterface() {
    // A second call while the client is ready changes nothing; a fresh start needs
    // ReleaseInterface first.
    if (InterfaceReady)
        return;
    Engine = std::make_unique<TInterfaceFunc>();
    for (auto &batch : Batches)
        batch = std::make_unique<Batch>();
    ScheduleBatchOpen = LiveBatchOpen = LapBatchOpen = false;
    HeightBatchOpen = DistanceBatchOpen = LaneBatchOpen = false;
    GameID.clear();
    SportID.clear();
    SportName.clear();
    SportEnroll.clear();
    ArrangeUrl.clear();
    InterfaceReady = true;
}

void TSQLServerFunc::ReleaseInterface() {
    if (!InterfaceReady)
        return;
    Engine.reset();
    for (auto &batch : Batches)
        batch.reset();
    InterfaceReady = false;
}

void TSQLServerFunc::SetWorkStartCallback(TWorkCallback cb) {
    // The copy must be taken before the move on the next line, which leaves cb without a
    // dependable value.
    OnWorkStart = cb;
    Engine->SetWorkStartCallback(std::move(cb));
}

void TSQLServerFunc::SetWorkEndCallback(TWorkCallback cb) {
    OnWorkEnd = cb;
    Engine->SetWorkEndCallback(std::move(cb));
}

void TSQLServerFunc::SetProgressCallback(TRowProgressCallback cb) {
    OnRowProgress = cb;
    Engine->SetProgressCallback(std::move(cb));
}

void TSQLServerFunc::SetSignKey(const QString &key) {
    SignKey = key;
    Engine->SetSignKey(key);
}

void TSQLServerFunc::SetCipherKey(const QString &key) {
    CipherKey = key;
    Engine->SetCipherKey(key);
}

void TSQLServerFunc::SetDefaultMessageSink(TMessageSink sink) {
    std::lock_guard lock(defaults().mutex);
    defaults().messageSink = std::move(sink);
}

void TSQLServerFunc::SetDefaultUrlOpener(TUrlOpener opener) {
    std::lock_guard lock(defaults().mutex);
    defaults().urlOpener = std::move(opener);
}

void TSQLServerFunc::SetDefaultWorkbookOpener(VrsWorkbookOpener opener) {
    std::lock_guard lock(defaults().mutex);
    defaults().workbookOpener = std::move(opener);
}

QString TSQLServerFunc::GetDefaultIdentityHash() const {
    return Engine ? Engine->GetDefaultIdentityHash() : QString();
}

// ---- errors ----

void TSQLServerFunc::SetLastError(int code, const QString &text) {
    if (Engine)
        Engine->SetLastError(code, text);
}

QString TSQLServerFunc::LastErrorText() const {
    const QString engineText = Engine ? Engine->GetLastErrorText() : QString();
    // The client's own text is the fallback, so the last refusal stays readable after the engine
    // is released.
    return engineText.isEmpty() ? ErrorText : engineText;
}

QString TSQLServerFunc::LastNoticeText() const {
    return Engine ? Engine->GetNoticeText() : QString();
}

// Returns its code so that callers can refuse in one statement. The code must not be 0, which the
// guards take as permission. The text also goes to the engine, because LastErrorText prefers the
// engine's text and an older one there would hide this refusal.
int TSQLServerFunc::Refuse(int code, const QString &text) {
    ErrorText = text;
    ErrorCode = code;
    SetLastError(code, text);
    return code;
}

int TSQLServerFunc::RefuseUnlessGame() {
    return GameSet ? 0 : Refuse(VrsCodes::Refused, vrsText(VrsTexts::NoGame));
}

int TSQLServerFunc::RefuseUnlessOrgAndGame() {
    // The organisation is tested first, so with neither set the user is told about the
    // organisation.
    if (!OrgSet)
        return Refuse(VrsCodes::Refused, vrsText(VrsTexts::NoOrg));
    return RefuseUnlessGame();
}

void TSQLServerFunc::ShowMessage(const QString &text) const {
    if (MessageSink)
        MessageSink(text);
}

// ---- senders ----

int TSQLServerFunc::SendToEngine(const QString &function, const JsonValue &request,
                                 const QString &extra, bool showProgress) {
    // Checks neither server nor game; the direct services in Send come here without those checks.
    return Engine->CallInterfaceAt(ServerAddress, ServerPort, function, QString(), &request, extra,
                                   showProgress);
}

int TSQLServerFunc::CallArrangeFuncEx(const JsonValue &request, bool showProgress) {
    if (ServerAddress.isEmpty())
        return Refuse(VrsCodes::Refused, vrsText(VrsTexts::NoServer));
    if (const int refused = RefuseUnlessGame())
        return refused;
    return SendToEngine(QString::fromLatin1(VrsFunctionNames::Arrange), request, QString(),
                        showProgress);
}

int TSQLServerFunc::CallArrangeFunc(const JsonValue &request) {
    return CallArrangeFuncEx(request, false);
}

int TSQLServerFunc::CallInfoFunc(const JsonValue &request) {
    if (ServerAddress.isEmpty())
        return Refuse(VrsCodes::Refused, vrsText(VrsTexts::NoServer));
    if (const int refused = RefuseUnlessGame())
        return refused;
    return SendToEngine(QString::fromLatin1(VrsFunctionNames::Info), request, QString(), false);
}

int TSQLServerFunc::CallByMode(const JsonValue &request) {
    return WorkMode == 0 ? CallInfoFunc(request) : CallArrangeFunc(request);
}

// Only the three direct services pass extra on; the Info, Arrange and ByMode routes drop it. An
// operation that carries file text therefore needs a direct service in its table entry.
int TSQLServerFunc::Send(VrsService service, const JsonValue &request, const QString &extra) {
    switch (service) {
    case VrsService::Info:
        return CallInfoFunc(request);
    case VrsService::Arrange:
        return CallArrangeFunc(request);
    case VrsService::ArrangeProgress:
        return CallArrangeFuncEx(request, true);
    case VrsService::ByMode:
        return CallByMode(request);
    case VrsService::InfoDirect:
        return SendToEngine(vrsServiceFunction(service, WorkMode), request, extra, false);
    case VrsService::InfoDirectProgress:
        return SendToEngine(vrsServiceFunction(service, WorkMode), request, extra, true);
    case VrsService::ParaDirect:
        return SendToEngine(vrsServiceFunction(service, WorkMode), request, extra, false);
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets the
    // compiler warn about a new service without a route.
    return VrsCodes::Refused;
}

// ---- request bodies ----

QString TSQLServerFunc::TestModeByWorkMode() const {
    return WorkMode == 1 ? QStringLiteral("8") : QStringLiteral("9");
}

JsonValue TSQLServerFunc::BuildBody(const VrsOperation &op, const Args &args) const {
    const std::pair<const char *, const QString *> session[] = {
        {"userid", &UserID}, {"mstaffid", &StaffID}, {"functionpass", &FunctionPass},
        {"orgid", &OrgID},   {"gameid", &GameID},    {"sportid", &SportID}};
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("functitle"), op.functitle());
    for (const QString &token : op.tokens()) {
        if (token == u"ID") {
            for (const auto &[key, value] : session) {
                const QString name = QString::fromLatin1(key);
                // An argument overrides the session value by being present, even when empty.
                // GetJudgePower relies on this to send another mstaffid and an empty functionpass.
                body.add(name, args.contains(name) ? args.value(name) : *value);
            }
        } else if (token == u"DM") {
            body.add(QStringLiteral("datamode"), QStringLiteral("6"));
        } else if (token == u"CB") {
            body.add(QStringLiteral("enablecallback"), QStringLiteral("1"));
        } else if (token == u"GT") {
            if (!GameToken.isEmpty())
                body.add(QStringLiteral("gametoken"), GameToken);
        } else if (const qsizetype eq = token.indexOf(u'='); eq > 0) {
            const QString value = token.mid(eq + 1);
            // A token "k=5" sends 5, while "k=@" sends "8" when WorkMode is 1 and "9" otherwise.
            body.add(token.left(eq), value == u"@" ? TestModeByWorkMode() : value);
        } else if (token.endsWith(u'?')) {
            const QString name = token.chopped(1);
            // An optional argument that was not given is left out entirely, not sent as empty
            // text.
            if (args.contains(name))
                body.add(name, args.value(name));
        } else {
            // Stops a debug build when a required argument is missing; with assertions off, the
            // next line sends it as empty text.
            Q_ASSERT_X(args.contains(token), op.name, "operation argument missing");
            body.add(token, args.value(token));
        }
    }
    return body;
}

int TSQLServerFunc::Run(const char *operation, const Args &args) {
    const VrsOperation &op = vrsOperation(operation);
    return Send(op.service, BuildBody(op, args));
}

int TSQLServerFunc::RunFramed(const char *operation, const Args &args) {
    if (const int refused = RefuseUnlessOrgAndGame())
        return refused;
    return Run(operation, args);
}
