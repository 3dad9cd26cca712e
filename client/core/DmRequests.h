#pragma once
// The request facade of the data module: the call methods, each fixing one road (server,
// body mode, path), the getters over the engine's current rows and over JSON values a caller
// holds, and remote SQL. Answers and rows belong to the engine until its next request.

#include "DmBase.h"

class QIODevice;

class TDMRequests : public virtual TDMBase {
public:
    using Answer = const JsonValue *;

    // Encrypted and signed JSON (selector 9, body mode 2 unless given).
    Answer CallInterface(const QString &function, const QString &suffix, const JsonValue *body);
    Answer CallInterfaceEx(const QString &function, const QString &suffix, const JsonValue *body,
                           bool showProgress);
    Answer CallInterfaceWithExtra(const QString &function, const QString &suffix,
                                  const JsonValue *body, const QString &extra, bool showProgress);
    Answer CallInterfaceRaw(const QString &function, const QString &suffix, const JsonValue *body,
                            const QString &extra, int bodyMode, bool showProgress);
    Answer CallPlatformInterface(const QString &function, const QString &suffix,
                                 const JsonValue *body);
    Answer CallPlatformInterfaceEx(const QString &function, const QString &suffix,
                                   const JsonValue *body, bool showProgress);
    Answer CallPlatformInterfaceWithExtra(const QString &function, const QString &suffix,
                                          const JsonValue *body, const QString &extra,
                                          bool showProgress);
    Answer CallPlatformInterfaceRaw(const QString &function, const QString &suffix,
                                    const JsonValue *body, const QString &extra, int bodyMode,
                                    bool showProgress);

    // Path parameters (selector 0, body mode 0); a body makes the call a plain JSON POST.
    Answer CallApp(const QString &function, const PathValues &params);
    Answer CallAppEx(const QString &function, const PathValues &params, bool showProgress);
    Answer CallAppPost(const QString &function, const PathValues &params, const JsonValue *body);
    Answer CallAppPostEx(const QString &function, const PathValues &params, const JsonValue *body,
                         bool showProgress);
    Answer CallAppBare(const QString &function, const PathValues &params);
    Answer CallAppBareRaw(const QString &function, const PathValues &params, bool showProgress);
    Answer CallAppWithExtra(const QString &function, const PathValues &params,
                            const QString &extra);
    Answer CallAppWithExtraEx(const QString &function, const PathValues &params,
                              const QString &extra, bool showProgress);
    Answer CallParentApp(const QString &function, const PathValues &params);
    Answer CallPlatformApp(const QString &function, const PathValues &params);
    Answer CallPlatformAppPost(const QString &function, const PathValues &params,
                               const JsonValue *body);
    Answer CallPlatformAppRaw(const QString &function, const PathValues &params,
                              const JsonValue *body, bool showProgress);
    Answer CallPlatformAppBare(const QString &function, const PathValues &params);
    Answer CallPlatformAppBarePost(const QString &function, const PathValues &params,
                                   const JsonValue *body);
    Answer CallPlatformAppBareRaw(const QString &function, const PathValues &params,
                                  const JsonValue *body, bool showProgress);

    // "APP_Parse_Msg": the waiting panel shows for the kinds of work that take long.
    Answer ParseFormattedMessage(const QString &message);
    Answer ParseMessageRaw(const QString &message, bool showProgress);

    // "Ret" of an answer: -1 for no answer, -2 when missing or not an integer.
    static int ParseAnswerRet(Answer answer, QString &message);

    // The id of the record that the answer of an add names (`field` of row 0): a whole number
    // above 0 for Number ids. An answer that names none added nothing the caller can show or
    // open, whatever its "Ret": the result is empty and the last error says why (the message of
    // a positive "Ret", else NoNewRecordText), so that the road reports it as a failure.
    enum class RecordIdKind { Text, Number };
    QString NewRecordId(Answer answer, const QString &field,
                        RecordIdKind kind = RecordIdKind::Text);
    static const QString NoNewRecordText;

    // Getters over the engine's current rows; the answer argument is not looked at.
    QString GetResultText(Answer answer, int row, const QString &field) const;
    QString GetResultTextEx(Answer answer, int row, const QString &field, QString &message) const;
    QString GetFirstResultText(Answer answer, const QString &field) const;
    QString GetFirstResultTextEx(Answer answer, const QString &field, QString &message) const;
    int GetResultInt(Answer answer, int row, const QString &field) const;
    int GetResultIntEx(Answer answer, int row, const QString &field, QString &message) const;
    double GetResultFloat(Answer answer, int row, const QString &field) const;
    const JsonValue *GetResultFieldArray(Answer answer, int row, const QString &field) const;
    const JsonValue *GetResultFieldArrayEx(Answer answer, int row, const QString &field,
                                           QString &message) const;
    const JsonValue *GetResultFieldObject(Answer answer, int row, const QString &field) const;
    int GetResultCount(Answer answer) const;
    int GetResultCountEx(Answer answer, QString &message) const;
    const JsonValue *GetFirstResultRow(Answer answer) const;
    const JsonValue *GetResultRows() const;
    const JsonValue *DecodeAnswer(Answer answer);
    const JsonValue *DecodeAnswerEx(Answer answer, QString &message);
    const JsonValue *GetFirstAnswerRow(Answer answer, QString &message);
    QString GetAnswerItem(Answer answer, const QString &key) const;

    // Getters over JSON values the caller holds: the key as passed, then in lower case.
    static QString GetJsonArrayText(const JsonValue *rows, int row, const QString &field);
    static QString GetJsonArrayTextChecked(const JsonValue *rows, int row, const QString &field,
                                           QString &message);
    static const JsonValue *GetJsonArrayValue(const JsonValue *rows, int row, const QString &field);
    static int GetJsonArrayInt(const JsonValue *rows, int row, const QString &field);
    static double GetJsonArrayFloat(const JsonValue *rows, int row, const QString &field);
    static bool HasJsonArrayText(const JsonValue *rows, int row, const QString &field);
    static QString GetJsonObjectText(const JsonValue *object, const QString &key);
    static QString GetJsonObjectTextChecked(const JsonValue *object, const QString &key,
                                            QString &message);
    static int GetJsonObjectInt(const JsonValue *object, const QString &key);

    // Base64 of all bytes of the stream, read from its start.
    static QString EncodeStreamBase64(QIODevice *stream);

    // Remote SQL on the organisation server (OpenSql, ExecSql) or the platform server.
    const JsonValue *OpenSql(const QString &fields, const QString &sql);
    const JsonValue *OpenPlatformSql(const QString &fields, const QString &sql);
    int ExecSql(const QString &sql);

private:
    enum class Road { Organisation, Platform, Parent };
    QString roadHost(Road road) const;
    QString roadPort(Road road) const;
    Answer sendEncrypted(Road road, const QString &function, const QString &suffix,
                         const JsonValue *body, const QString &extra, int bodyMode,
                         bool showProgress);
    Answer sendPath(Road road, bool withUser, const QString &function, const PathValues &params,
                    const JsonValue *body, bool showProgress);
};
