#pragma once
// The rules of the notice and coach-plan pages that need no widgets: the notice categories and
// list requests, the list rows and count lines, the coach tree built from its rows, the plan
// kinds, the review remarks' codec and who may write or clear them, and the automatic plan
// file name.

#include "DocRules.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace results::circulation {

using docs::ListRow;

// Uploads read the whole file into memory: the size limit of the results-service uploads.
inline constexpr qint64 MaxUploadBytes = 100LL * 1024 * 1024;
QString uploadTooLargeText();

// ---- notices ----

struct NoticeCategory {
    int category;
    const char *unitKind; // "org": "本机构", "unit": the user's unit, "school": the school id
    const char *funcmode; // "0" notices, "1" shared documents
    const char *commonflag;
    const char16_t *countEnding;
};
// Categories 0 to 5; any other category lists nothing and files with "commonflag" "1".
const QList<NoticeCategory> &noticeCategories();
struct NoticeScope {
    QString unit, funcmode;
};
// What a refresh asks for; nullopt when it asks for nothing and the list keeps what it shows.
std::optional<NoticeScope> noticeScope(int category, int userFlag, const QString &unit,
                                       const QString &schoolId);
QString noticeCommonFlag(int category);
// "onlyunread": "0" in manage mode, else "0" with every notice shown and "1" otherwise.
QString onlyUnread(int pageMode, bool allNotices);
QString noticeCountLine(int category, int rows);
ListRow noticeRow(const JsonValue *row, int pageMode);
// The extensions both upload roads take, by page: notices also take workbooks.
bool isNoticeFile(const QString &path);
bool isPlanFile(const QString &path);

// ---- coach tree and plan list ----

struct CoachNode {
    QString text;
    JsonValue data; // leaves only
    std::vector<CoachNode> children;
};
// Root > group > plan kind > coach (or period) > leaf, each with "【共N篇】" above 0.
CoachNode buildCoachTree(const JsonValue *rows, const QString &rootText, bool byCoach);
constexpr int CoachTreeLeafLevel = 5;

enum class PlanClass { Plan, MeetingRecord, Summary };
PlanClass planClassOf(int docKind);
// Only plans of these kinds carry review remarks.
bool takesRemarks(int docKind);
ListRow planRow(const JsonValue *row);
QString planCountLine(const QString &coachName, const QString &period, int plans, int summaries,
                      int meetings);
const QStringList &planKindNames();

// ---- review remarks ----

enum class RemarkArea { Technical, Medical, Manage };
// A memo's lines as the remark sends them: none for an empty memo, a final line break ends the
// last line rather than adding an empty one.
QStringList memoLines(const QString &text);
// The memo's lines, each followed by CR LF, in GBK, then Base64.
QString encodeRemark(const QStringList &lines);
// The memo's text of a stored remark; a UTF-8 text (with its byte-order mark) is read as such.
QString decodeRemark(const QString &base64);
struct RemarkAccess {
    bool mayClear = false; // a stored remark is the user's own and the user its reviewer
    bool mayWrite = false; // an empty remark's area opens for the user
};
RemarkAccess remarkAccess(RemarkArea area, int userFlag, int userPower, int docKind,
                          const QString &writer, const QString &userName);
// "functype" of a save and of a clear.
QString remarkSaveCode(RemarkArea area);
QString remarkClearCode(RemarkArea area);

// The automatic name of a filed plan: "" when the name is not asked for or cannot be made.
QString autoPlanFileName(const QString &fileName, const QString &planType,
                         const QString &sportLabel, const QString &coachLabel,
                         const QString &serverDate);

} // namespace results::circulation
