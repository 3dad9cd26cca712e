#include "shared/vrs/Vrs_function.h"

#include "shared/vrs/Vrs_private.h"

#include <QFile>

// What the report library's bulletins and editor frame use besides the shared operations.

namespace {
QString key(const char *latin1) {
    return QString::fromLatin1(latin1);
}

// A logo is written as the bytes the service sent; nothing is written for an empty one.
void writeLogo(const QByteArray &bytes, const QString &path) {
    if (bytes.isEmpty() || path.isEmpty())
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}
} // namespace

void TSQLServerFunc::SetServerAddress(const QString &address, const QString &port) {
    ServerAddress = address;
    ServerPort = port;
    Engine->SetServer(address, port);
}

int TSQLServerFunc::GetEventSchedule(int scheduleId, int heatNo) {
    return RunFramed("get_event_schedule", {{key("scheduleid"), vrsNumber(scheduleId)},
                                            {key("heatno"), vrsNumber(heatNo)}});
}

int TSQLServerFunc::GetEventRanklistEx(int scheduleId, const QString &eventId, int serviceFlag) {
    return RunFramed(serviceFlag != 0 ? "get_event_ranklist" : "get_event_ranklist#info",
                     {{key("scheduleid"), vrsNumber(scheduleId)}, {key("eventid"), eventId}});
}

int TSQLServerFunc::FetchReportLogos(const QString &leftPath, const QString &rightPath) {
    const int code = RunFramed("get_report_logo", {});
    if (code != 0)
        return code;
    First();
    const TSQLFieldFunc *left = FieldByName(key("leftlogo"));
    const QByteArray leftBytes =
        DecodeBase64ToStream(left ? left->AsString().trimmed() : QString());
    const TSQLFieldFunc *right = FieldByName(key("rightlogo"));
    const QByteArray rightBytes =
        DecodeBase64ToStream(right ? right->AsString().trimmed() : QString());
    writeLogo(leftBytes, leftPath);
    writeLogo(rightBytes, rightPath);
    return code;
}

int TSQLServerFunc::ExecSql(const QString &sql) {
    if (ServerAddress.isEmpty())
        return VrsCodes::Refused;
    return Engine->ExecSql(ServerAddress, ServerPort, sql);
}

const JsonValue *TSQLServerFunc::CallFunction(const QString &, const QString &,
                                              const QString &functionName,
                                              const QString &arguments) {
    // The engine's own target applies; only an answer with Ret 0 counts.
    const JsonValue *answer =
        Engine->CallApp(ServiceSelector::Result, Engine->GetHost(), Engine->GetPort(), functionName,
                        arguments, nullptr, false);
    if (!answer || TInterfaceFunc::GetAnswerRet(answer) != 0)
        return nullptr;
    Engine->DecodeAnswerData(answer);
    return answer;
}

QByteArray TSQLServerFunc::DecodeBase64ToStream(const QString &base64) {
    return TInterfaceFunc::DecodeAnswerBase64(base64);
}

const JsonValue *TSQLServerFunc::GetAnswerRows(const JsonValue *answer) {
    return Engine->DecodeAnswerData(answer);
}
