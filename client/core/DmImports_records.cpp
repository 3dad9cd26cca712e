// A game sport's record-breaking list: each row added with "APP_Add_VRS_RecordList", then each
// schedule document the server filed rows under confirmed once with "APP_Confirm_VRS_ResultDoc",
// and the sport's team totals recounted when a confirmation asks for it.

#include "DmImports_records.h"
#include "DmImports.h"
#include "DmImports_rows.h"
#include "ImportFrame.h"

#include "platform/ProgressText.h"

#include <QDebug>

using namespace imports;

namespace imports::records {

// Mixed is tested first because "男女混合" also contains "男" and would otherwise come out as "M".
QString genderCode(const QString &text) {
    if (text.isEmpty())
        return {};
    if (text.contains(u"混") || text.contains(u"男女"))
        return QStringLiteral("X");
    if (text.contains(u"男"))
        return QStringLiteral("M");
    if (text.contains(u"女"))
        return QStringLiteral("F");
    // Latin texts go by their first letter: "Women" and "female" give "F", "men" gives "M".
    // Anything unrecognised also gives "M", so an empty result stands only for an empty text. The
    // early return above keeps front() off an empty string.
    const QChar first = text.front().toUpper();
    return first == u'F' || first == u'W' ? QStringLiteral("F") : QStringLiteral("M");
}

std::optional<QString> gameDate(const QString &text) {
    // A slash wins when both separators occur. A text with neither, the empty one included, is
    // returned as it is.
    const QChar separator = text.contains(u'/') ? u'/' : u'-';
    if (!text.contains(separator))
        return text;
    // Empty pieces are dropped, so "2022//5" reads like "2022/5". A text of separators alone
    // leaves no pieces, and value(0) then gives an empty string where an index would be out of
    // range.
    const QStringList pieces = text.split(separator, Qt::SkipEmptyParts);
    QString date = pieces.value(0);
    // The first piece is copied unchecked and pieces after the third are ignored. Numbers are not
    // held to calendar ranges: "2022/13/40" gives "2022-13-40". With "2022-5-3 10:00" the third
    // piece is "3 10:00", which is no number, so the result is empty.
    for (int i = 1; i < std::min<qsizetype>(3, pieces.size()); ++i) {
        bool ok = false;
        const int value = pieces[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
        // Pads to two digits: 5 becomes "-05", 12 becomes "-12".
        date += QStringLiteral("-%1").arg(value, 2, 10, QLatin1Char('0'));
    }
    return date;
}

QString athleteNames(const QString &text) {
    // The pair "\r\n" must go first; replacing the single characters first would leave two bars
    // for one line break. The work is done on a copy because replace changes its string in place.
    return QString(text)
        .replace(QStringLiteral("\r\n"), QStringLiteral("|"))
        .replace(u'\r', u'|')
        .replace(u'\n', u'|');
}

} // namespace imports::records

namespace {

using namespace imports::records;

// Indexes into the row values. GenderCode has no sheet column and is filled by derive. Slots is
// the count, so a new entry belongs before it.
enum Slot {
    Delegation,
    Result,
    OldResult,
    RecordBreak,
    Names,
    Gender,
    Group,
    Phase,
    Event,
    Round,
    Date,
    Time,
    GenderCode,
    Slots
};

// Key order of the row request. "matchcode" and "athleteids" get no value in send and therefore go
// out empty.
const QStringList kRowKeys{
    "orgid",          "gameid",     "sportid",   "groupname",    "gender",     "eventname",
    "delegationname", "round",      "phase",     "result",       "oldresult",  "recordbreak",
    "gamedate",       "resulttime", "matchcode", "athletenames", "athleteids", "functionpass"};
const QStringList kConfirmKeys{"orgid",   "gameid",         "sportid",         "scheduleid",
                               "doctype", "disableautosum", "disableautorank", "functionpass"};

} // namespace

// Describes the list to the import frame as a set of rules and callbacks, then runs it. The send
// callback collects schedule ids and afterRows confirms them. Both capture locals of this method
// by reference, which holds because the run ends before this method returns.
void TDMImports::ImportRecordListWorkbook(const QString &file, const QString &orgId,
                                          const QString &gameId, const QString &sportId,
                                          platform::ProgressText *progress) {
    SpreadsheetImportParams p;
    p.titleAliases =
        "=单位|=队伍|=红方单位|=红方队伍|=主队|=A队|=代表队|=UNIT|=TEAM|=姓名|=选手|"
        "=运动员|=NAME|=SWIMMER|成绩|RESULT|原纪录|原记录|OLDRESULT|项目|小项|EVENTNAME|"
        "性别|GENDER|组别|年龄组|GRP|GROUP|场次|MACTH|赛程|赛别|PHASE|日期|DATE|时间|TIME";
    p.noTitleMessage = noTitleMessage(QStringLiteral("队伍、姓名、项目"));
    p.lastTitleColumn = 39;
    p.slotCount = Slots;
    // Phase appears twice, so either group of titles can feed that slot.
    p.columns = {{Delegation, "=单位|=队伍|=代表队|=UNIT|=TEAM"},
                 {Result, "成绩|RESULT+!OLDRESULT"},
                 {OldResult, "原纪录|原记录|OLDRESULT"},
                 {RecordBreak, "纪录|记录|RECORD"},
                 {Names, "=姓名|=选手|=运动员|=NAME|=SWIMMER"},
                 {Gender, "性别|GENDER"},
                 {Group, "组别|年龄组|GRP|GROUP"},
                 {Phase, "全能名称|ALL"},
                 {Phase, "场次|MACTH"},
                 {Event, "项目|小项|EVENTNAME"},
                 {Round, "赛程|赛别|PHASE"},
                 {Date, "日期|DATE"},
                 {Time, "时间|TIME"}};
    // An empty text means the needed columns were found; otherwise the text is the message. Column
    // numbers count from 1 here, as filled takes 0 for not found.
    p.requiredColumns = [](const QList<int> &c) {
        return filled(c, Delegation) && filled(c, Gender) && filled(c, Event) &&
                       filled(c, Result) && filled(c, RecordBreak)
                   ? QString()
                   : QStringLiteral(
                         "缺少必要的数据列（队伍、性别、项目、成绩、记录类别等），无法导入！");
    };
    // Turns the cell texts into what the request carries. isEnd reads GenderCode, so it depends on
    // this having run. A time such as "10:23:45" is cut to "10:23". A date that cannot be read is
    // emptied and reported by returning false, after the other values have been set.
    p.derive = [](RowValues &v, const QList<int> &) {
        v[Names] = athleteNames(v[Names]);
        v[GenderCode] = genderCode(v[Gender]);
        const std::optional<QString> date = gameDate(v[Date]);
        v[Date] = date.value_or(QString());
        v[Time] = v[Time].left(5);
        return date.has_value();
    };
    // GenderCode is empty exactly when the gender cell is, so this tests four cells. A row holding
    // only a name or a result still counts as the end.
    p.isEnd = [](const RowValues &v) {
        return v[Delegation].isEmpty() && v[GenderCode].isEmpty() && v[Group].isEmpty() &&
               v[Event].isEmpty();
    };
    // Unlike the end test, this passes over a single row, for example one with an event but no
    // athlete.
    p.isSkip = [](const RowValues &v) { return v[Names].isEmpty() || v[Delegation].isEmpty(); };

    const QString params = orgId + u'/' + StaffID;
    QStringList schedules; // in the order the answers first named them
    p.send = [&](int, const RowValues &v) {
        const JsonValue body = orderedBody(kRowKeys, {{"orgid", orgId},
                                                      {"gameid", gameId},
                                                      {"sportid", sportId},
                                                      {"groupname", v[Group]},
                                                      {"gender", v[GenderCode]},
                                                      {"eventname", v[Event]},
                                                      {"delegationname", v[Delegation]},
                                                      {"round", v[Round]},
                                                      {"phase", v[Phase]},
                                                      {"result", v[Result]},
                                                      {"oldresult", v[OldResult]},
                                                      {"recordbreak", v[RecordBreak]},
                                                      {"gamedate", v[Date]},
                                                      {"resulttime", v[Time]},
                                                      {"athletenames", v[Names]},
                                                      {"functionpass", FunctionPass}});
        const Answer answer = CallAppPost(QStringLiteral("APP_Add_VRS_RecordList"), params, &body);
        if (!answer)
            return false;
        // An id that is no whole number names no document to confirm.
        bool ok = false;
        // Going through a number gives equal ids one spelling: "12" and " 012" both become "12",
        // so the duplicate test below sees them as the same.
        const int schedule =
            GetResultText(answer, 0, QStringLiteral("schduleid")).trimmed().toInt(&ok);
        // Many rows can belong to one document. Rows answered 7, 7, 9, 7 leave the list 7, 9, and
        // so two confirmations.
        if (ok && !schedules.contains(QString::number(schedule)))
            schedules.append(QString::number(schedule));
        else if (!ok)
            qWarning() << "record list: answer without a schedule id";
        // A row without a usable id still counts as sent, because the server answered it; it
        // merely adds nothing to confirm.
        return true;
    };
    // Works through the collected documents one call at a time. A failed confirmation does not
    // stop the loop, it just cannot ask for a recount.
    p.afterRows = [&](ImportHost &host, platform::ProgressText *text) {
        bool recount = false;
        for (int i = 0; i < schedules.size(); ++i) {
            const JsonValue body = orderedBody(kConfirmKeys, {{"orgid", orgId},
                                                              {"gameid", gameId},
                                                              {"sportid", sportId},
                                                              {"scheduleid", schedules[i]},
                                                              {"doctype", "8"},
                                                              {"disableautosum", "1"},
                                                              {"disableautorank", "1"},
                                                              {"functionpass", FunctionPass}});
            const Answer answer =
                CallAppPost(QStringLiteral("APP_Confirm_VRS_ResultDoc"), params, &body);
            bool ok = false;
            // The answer is tested first so that a null one is not read. ok is set by toInt on the
            // left of the last && and may be read only after it.
            if (answer &&
                GetResultText(answer, 0, QStringLiteral("needsumscore")).trimmed().toInt(&ok) ==
                    1 &&
                ok)
                recount = true;
            if (text)
                text->setText(QStringLiteral("正在处理第%1项目").arg(i));
            host.workProgress(i);
            // Lets the new text be painted before the next server call.
            host.processEvents();
        }
        // The flag gathers the answers of the whole loop, so three documents of which two ask for
        // a recount lead to one, made after the last confirmation.
        if (!recount)
            return;
        if (text)
            text->setText(QStringLiteral("正在进行计分处理"));
        // The recount is bound from outside. With no hook set, the rows and confirmations stand
        // and only a log line tells that the totals were left alone.
        if (SumSportScoreHook)
            SumSportScoreHook(orgId, gameId, sportId);
        else
            qWarning() << "record list: no team-score recount bound; skipped for sport" << sportId;
    };
    p.successText = QStringLiteral("正在导入第%1行");
    p.failurePrompt = QStringLiteral("\r\r破纪录信息添加失败，是否终止导入进程？");
    p.askEveryFailure = true;
    p.markFailures = false;
    p.finalTextCountsFailures = false;
    runSpreadsheetImport(p, file, progress);
}
