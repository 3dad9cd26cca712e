// What the answer of an add names: the new record's id, without which the record cannot be
// listed, chosen or opened.

#include "DmRequests.h"

const QString TDMRequests::NoNewRecordText = QStringLiteral("服务器未返回新添加资料的编号！");

namespace {

// A JSON null turned into row text reads as the word; no record is called that.
bool namesARecord(const JsonValue *value, const QString &text, TDMRequests::RecordIdKind kind) {
    if (!value || value->isNull() || text.isEmpty() || text == u"null")
        return false;
    if (kind == TDMRequests::RecordIdKind::Text)
        return true;
    bool ok = false;
    return text.toLongLong(&ok) > 0 && ok;
}

} // namespace

QString TDMRequests::NewRecordId(Answer answer, const QString &field, RecordIdKind kind) {
    if (!answer)
        return {}; // the failed call keeps its own reason
    const QString id = GetResultText(answer, 0, field).trimmed();
    if (namesARecord(Func->GetRowValue(0, field), id, kind))
        return id;
    // The message of a positive "Ret" is the server's reason; "OK" gives none.
    QString said = TInterfaceFunc::GetAnswerRet(answer) > 0
                       ? TInterfaceFunc::GetAnswerMsg(answer).trimmed()
                       : QString();
    if (said.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0)
        said.clear();
    Func->SetLastError(InterfaceErrorCodes::InvalidAnswer, said.isEmpty() ? NoNewRecordText : said);
    return {};
}
