// The call methods of the request facade: each picks its road and hands the request to the
// engine. The facade adds nothing to a body and shows nothing.

#include "DmRequests.h"
#include "TextRules.h"

#include <QObject>

namespace {
// Each selector goes with one sender: this one with sendEncrypted, PathSelector with sendPath and
// CallAppWithExtraEx.
constexpr int EncryptedSelector = 9;
constexpr int PathSelector = 0;
constexpr int PlainBody = 0;
// The body mode of the encrypted calls that do not let the caller choose. Only the two Raw
// interface methods take another.
constexpr int EncryptedBody = 2;
} // namespace

// Must stay in step with roadPort: a road added to one and not the other would join one server's
// host to another's port.
QString TDMRequests::roadHost(Road road) const {
    switch (road) {
    case Road::Platform:
        return platformHost();
    case Road::Parent:
        return ParentServerIP;
    // Organisation leaves the switch for the return below, which also keeps a return on every
    // path. Leaving out a default lets compilers warn when a new road has no case.
    case Road::Organisation:
        break;
    }
    return ServerIP;
}

// Gives the port as text, as the engine calls take it. No check for a number is made here.
QString TDMRequests::roadPort(Road road) const {
    switch (road) {
    case Road::Platform:
        return platformPortText();
    case Road::Parent:
        return ParentServerPort;
    case Road::Organisation:
        break;
    }
    return ServerPort;
}

// The end point of all CallInterface and CallPlatformInterface methods. They differ only in road,
// extra text, body mode and progress flag.
TDMRequests::Answer TDMRequests::sendEncrypted(Road road, const QString &function,
                                               const QString &suffix, const JsonValue *body,
                                               const QString &extra, int bodyMode,
                                               bool showProgress) {
    const QString host = roadHost(road);
    const QString port = roadPort(road);
    // Counted here, once for each request and before it is sent, so a request that fails counts
    // too. The public wrappers must not count again.
    countRequest();
    return Func->SendRequest(EncryptedSelector, host, port, function, suffix, body, extra, bodyMode,
                             showProgress);
}

// The end point of the path calls except those with extra text. A null body is passed on as it is,
// and by that the engine tells a plain call from a JSON POST.
TDMRequests::Answer TDMRequests::sendPath(Road road, bool withUser, const QString &function,
                                          const PathValues &params, const JsonValue *body,
                                          bool showProgress) {
    const QString host = roadHost(road);
    const QString port = roadPort(road);
    countRequest();
    // The flag picks between two engine calls with the same arguments. Every method with Bare in
    // its name passes false, and the others that come here pass true.
    if (withUser)
        return Func->CallApp(PathSelector, host, port, function, params, body, showProgress);
    return Func->CallAppBare(PathSelector, host, port, function, params, body, showProgress);
}

// Short form with no extra text, the encrypted body mode and no progress shown.
TDMRequests::Answer TDMRequests::CallInterface(const QString &function, const QString &suffix,
                                               const JsonValue *body) {
    return CallInterfaceRaw(function, suffix, body, {}, EncryptedBody, false);
}

TDMRequests::Answer TDMRequests::CallInterfaceEx(const QString &function, const QString &suffix,
                                                 const JsonValue *body, bool showProgress) {
    return CallInterfaceRaw(function, suffix, body, {}, EncryptedBody, showProgress);
}

TDMRequests::Answer TDMRequests::CallInterfaceWithExtra(const QString &function,
                                                        const QString &suffix,
                                                        const JsonValue *body, const QString &extra,
                                                        bool showProgress) {
    return CallInterfaceRaw(function, suffix, body, extra, EncryptedBody, showProgress);
}

// The other CallInterface methods all end here, so this is the one place that ties them to the
// organisation server. The body mode is passed on unchecked.
TDMRequests::Answer TDMRequests::CallInterfaceRaw(const QString &function, const QString &suffix,
                                                  const JsonValue *body, const QString &extra,
                                                  int bodyMode, bool showProgress) {
    return sendEncrypted(Road::Organisation, function, suffix, body, extra, bodyMode, showProgress);
}

TDMRequests::Answer TDMRequests::CallPlatformInterface(const QString &function,
                                                       const QString &suffix,
                                                       const JsonValue *body) {
    return CallPlatformInterfaceRaw(function, suffix, body, {}, EncryptedBody, false);
}

TDMRequests::Answer TDMRequests::CallPlatformInterfaceEx(const QString &function,
                                                         const QString &suffix,
                                                         const JsonValue *body, bool showProgress) {
    return CallPlatformInterfaceRaw(function, suffix, body, {}, EncryptedBody, showProgress);
}

TDMRequests::Answer TDMRequests::CallPlatformInterfaceWithExtra(const QString &function,
                                                                const QString &suffix,
                                                                const JsonValue *body,
                                                                const QString &extra,
                                                                bool showProgress) {
    return CallPlatformInterfaceRaw(function, suffix, body, extra, EncryptedBody, showProgress);
}

// The platform twin of CallInterfaceRaw, with only the road changed. A new argument on one of them
// is needed on the other as well.
TDMRequests::Answer TDMRequests::CallPlatformInterfaceRaw(const QString &function,
                                                          const QString &suffix,
                                                          const JsonValue *body,
                                                          const QString &extra, int bodyMode,
                                                          bool showProgress) {
    return sendEncrypted(Road::Platform, function, suffix, body, extra, bodyMode, showProgress);
}

TDMRequests::Answer TDMRequests::CallApp(const QString &function, const PathValues &params) {
    return sendPath(Road::Organisation, true, function, params, nullptr, false);
}

TDMRequests::Answer TDMRequests::CallAppEx(const QString &function, const PathValues &params,
                                           bool showProgress) {
    return sendPath(Road::Organisation, true, function, params, nullptr, showProgress);
}

// With a null body this makes exactly the same request as CallApp, so the caller must give a body
// to get a POST.
TDMRequests::Answer TDMRequests::CallAppPost(const QString &function, const PathValues &params,
                                             const JsonValue *body) {
    return sendPath(Road::Organisation, true, function, params, body, false);
}

TDMRequests::Answer TDMRequests::CallAppPostEx(const QString &function, const PathValues &params,
                                               const JsonValue *body, bool showProgress) {
    return sendPath(Road::Organisation, true, function, params, body, showProgress);
}

// Takes the same road as CallApp but passes false for withUser, so the engine's CallAppBare
// handles it.
TDMRequests::Answer TDMRequests::CallAppBare(const QString &function, const PathValues &params) {
    return sendPath(Road::Organisation, false, function, params, nullptr, false);
}

TDMRequests::Answer TDMRequests::CallAppBareRaw(const QString &function, const PathValues &params,
                                                bool showProgress) {
    return sendPath(Road::Organisation, false, function, params, nullptr, showProgress);
}

TDMRequests::Answer TDMRequests::CallAppWithExtra(const QString &function, const PathValues &params,
                                                  const QString &extra) {
    return CallAppWithExtraEx(function, params, extra, false);
}

// sendPath has no place for the extra text, so this method resolves host and port and counts the
// request itself. Whatever is changed in sendPath about counting or roads must be repeated here.
TDMRequests::Answer TDMRequests::CallAppWithExtraEx(const QString &function,
                                                    const PathValues &params, const QString &extra,
                                                    bool showProgress) {
    const QString host = roadHost(Road::Organisation);
    const QString port = roadPort(Road::Organisation);
    countRequest();
    return Func->CallAppWithExtra(PathSelector, host, port, function, params, extra, showProgress);
}

// The one call method here that takes the parent road. It sends no body and shows no progress.
TDMRequests::Answer TDMRequests::CallParentApp(const QString &function, const PathValues &params) {
    return sendPath(Road::Parent, true, function, params, nullptr, false);
}

TDMRequests::Answer TDMRequests::CallPlatformApp(const QString &function,
                                                 const PathValues &params) {
    return sendPath(Road::Platform, true, function, params, nullptr, false);
}

TDMRequests::Answer TDMRequests::CallPlatformAppPost(const QString &function,
                                                     const PathValues &params,
                                                     const JsonValue *body) {
    return sendPath(Road::Platform, true, function, params, body, false);
}

// The general form of the platform path calls with a user. CallPlatformApp is this with a null
// body and no progress, and CallPlatformAppPost is this with a body and no progress.
TDMRequests::Answer TDMRequests::CallPlatformAppRaw(const QString &function,
                                                    const PathValues &params, const JsonValue *body,
                                                    bool showProgress) {
    return sendPath(Road::Platform, true, function, params, body, showProgress);
}

TDMRequests::Answer TDMRequests::CallPlatformAppBare(const QString &function,
                                                     const PathValues &params) {
    return sendPath(Road::Platform, false, function, params, nullptr, false);
}

TDMRequests::Answer TDMRequests::CallPlatformAppBarePost(const QString &function,
                                                         const PathValues &params,
                                                         const JsonValue *body) {
    return sendPath(Road::Platform, false, function, params, body, false);
}

// As CallPlatformAppRaw but without the user. A null body is allowed and gives the request of
// CallPlatformAppBare.
TDMRequests::Answer TDMRequests::CallPlatformAppBareRaw(const QString &function,
                                                        const PathValues &params,
                                                        const JsonValue *body, bool showProgress) {
    return sendPath(Road::Platform, false, function, params, body, showProgress);
}

// The message text itself decides whether progress is shown. ParseMessageRaw leaves that choice to
// the caller.
TDMRequests::Answer TDMRequests::ParseFormattedMessage(const QString &message) {
    return ParseMessageRaw(message, TextRules::formattedMessageWantsProgress(message));
}

TDMRequests::Answer TDMRequests::ParseMessageRaw(const QString &message, bool showProgress) {
    // A message with nothing left after trimming is turned away before it is counted or sent.
    // Unlike the other call methods, this one then tells the user itself. The trimmed text serves
    // only for the test, and the engine gets the message as given.
    if (TextRules::trimControls(message).isEmpty()) {
        showMessage(QStringLiteral("请先输入正确的格式化消息！"));
        return nullptr;
    }
    countRequest();
    Func->ParseMessage(message, showProgress);
    // The outcome is read back from the engine: error code 0 gives its last answer, any other code
    // gives null. No other request may come between the two calls, or its result would be read
    // instead.
    return Func->GetLastErrorCode() == 0 ? Func->GetLastAnswer() : nullptr;
}
