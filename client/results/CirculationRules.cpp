/*
 * Turns the fields and rows of the notice and coach-plan pages into the texts, request codes and
 * yes-or-no answers those pages use. A notice category is looked up in one constant table, and its
 * row decides the scope, the commonflag and the count line alike. Reply rows are read through
 * FieldRow into list rows of caption, detail and key-value pairs. The coach tree is built in one
 * pass by a walker that needs its rows already grouped and a closing call at the end. Remarks go
 * out through memoLines and encodeRemark and come back through decodeRemark. Nothing is remembered
 * between calls.
 */
#include "CirculationRules.h"

#include "FieldRow.h"
#include "shared/GbkCodec.h"

#include <QFileInfo>

namespace results::circulation {

namespace {

using Row = FieldRow;

// Looks only at the text after the last dot, in upper case, so the lists passed in must be upper
// case too: "a.v2.docx" is looked up as "DOCX". A name without a dot gives an empty suffix, which
// neither caller lists.
bool hasExtension(const QString &path, const QStringList &extensions) {
    return extensions.contains(QFileInfo(path).suffix().toUpper());
}

QString sumSuffix(int sum) {
    return QStringLiteral("【共") + QString::number(sum) + QStringLiteral("篇】");
}

} // namespace

QString uploadTooLargeText() {
    // Integer division: 104857600 / 1048576 gives 100. A limit that is not a whole number of
    // megabytes would be shown rounded down.
    return QStringLiteral("文档太大，不能上传（上限 %1 MB）！").arg(MaxUploadBytes / (1024 * 1024));
}

// ---- notices ----

const QList<NoticeCategory> &noticeCategories() {
    // The endings start with a blank because noticeCountLine puts the number directly in front of
    // them.
    static const QList<NoticeCategory> rows = {
        {0, "org", "0", "0", u" 份通知或公告文档"},    {1, "unit", "0", "0", u" 份通知或公告文档"},
        {2, "school", "0", "0", u" 份通知或公告文档"}, {3, "org", "1", "1", u" 份公用文档模板"},
        {4, "unit", "1", "1", u" 份公用文档模板"},     {5, "school", "1", "1", u" 份公用文档模板"}};
    return rows;
}

namespace {
// The pointer goes into the static table and so stays valid after the call. Null stands for a
// category outside 0 to 5, and each caller has its own fallback for it.
const NoticeCategory *categoryRow(int category) {
    for (const NoticeCategory &row : noticeCategories())
        if (row.category == category)
            return &row;
    return nullptr;
}
} // namespace

std::optional<NoticeScope> noticeScope(int category, int userFlag, const QString &unit,
                                       const QString &schoolId) {
    const NoticeCategory *row = categoryRow(category);
    if (!row)
        return std::nullopt;
    const QString kind = QString::fromLatin1(row->unitKind);
    const QString funcmode = QString::fromLatin1(row->funcmode);
    if (kind == u"org")
        return NoticeScope{QStringLiteral("本机构"), funcmode};
    if (kind == u"unit") {
        // Flags 20, 24 and 34 are served even without a unit, which then reads "本机构"; flag 30
        // needs a unit. Flag 30 with an empty unit, or another flag, gives nullopt.
        const bool listed = userFlag == 20 || userFlag == 34 || userFlag == 24 ||
                            (userFlag == 30 && !unit.isEmpty());
        return listed ? std::optional(
                            NoticeScope{unit.isEmpty() ? QStringLiteral("本机构") : unit, funcmode})
                      : std::nullopt;
    }
    return schoolId.isEmpty() ? std::nullopt : std::optional(NoticeScope{schoolId, funcmode});
}

QString noticeCommonFlag(int category) {
    const NoticeCategory *row = categoryRow(category);
    return row ? QString::fromLatin1(row->commonflag) : QStringLiteral("1");
}

QString onlyUnread(int pageMode, bool allNotices) {
    return pageMode == 3 || allNotices ? QStringLiteral("0") : QStringLiteral("1");
}

QString noticeCountLine(int category, int rows) {
    const NoticeCategory *row = categoryRow(category);
    // An unknown category reads like an empty list, since it has no ending to append. Category 3
    // with 4 rows gives "共有：4 份公用文档模板".
    if (rows <= 0 || !row)
        return QStringLiteral("没有符合条件通知或文档");
    return QStringLiteral("共有：") + QString::number(rows) + QString::fromUtf16(row->countEnding);
}

ListRow noticeRow(const JsonValue *row, int pageMode) {
    const Row r(row);
    ListRow out;
    out.text = r.text("docname");
    out.detail = r.text("doctype") + QStringLiteral("\t上传时间:") + r.text("uploadtime") +
                 (pageMode == 3 ? QStringLiteral("\t下载次数:") + r.text("readtimes")
                                : QStringLiteral("\t本人下载次数:") + r.text("userreadtimes")) +
                 QStringLiteral("\t文档大小:") + r.text("docsize");
    out.button = QStringLiteral("操作");
    for (const char *key : {"docid", "docname", "docunit", "docstatus"})
        out.values.append({QLatin1String(key), r.text(key)});
    return out;
}

bool isNoticeFile(const QString &path) {
    return hasExtension(path, {"PDF", "DOC", "DOCX", "XLS", "XLSX"});
}

bool isPlanFile(const QString &path) {
    return hasExtension(path, {"PDF", "DOC", "DOCX"});
}

// ---- coach tree ----

namespace {

// One open node per level (2 group, 3 plan kind, 4 coach or period) with its sum.
class CoachWalk {
public:
    // Only a reference to the root is kept, so the root must outlive the walk.
    CoachWalk(CoachNode &root, bool byCoach) : m_root(root), m_byCoach(byCoach) {}

    // Compares the row with the one before it, level by level, and opens a node where a value
    // changes. The rows must therefore come grouped by group, kind and coach or period; a value
    // that returns after another one gets a second node. By coach, two rows of the same group,
    // kind and coach for 202401 and 202402 share one coach node with two leaves.
    void row(const Row &r) {
        const QString group = r.text("groupname"), kind = r.text("doctype"), name = r.text("name"),
                      period = r.text("planyear") + r.text("planmonth");
        if (group != m_last[0]) {
            open(0, &m_root, group);
            // Forgets the lower levels, so that a kind of the same name in the new group opens its
            // own node there.
            m_last[1] = m_last[2] = m_last[3] = QStringLiteral("XX");
        }
        if (kind != m_last[1]) {
            open(1, m_open[0], kind);
            m_last[2] = m_last[3] = QStringLiteral("XX");
        }
        const QString level4 = m_byCoach ? name : period;
        // Coach and period have separate slots in m_last, but both open the same tree level, index
        // 2 of m_open.
        if (level4 != m_last[m_byCoach ? 2 : 3]) {
            open(2, m_open[1], level4);
            m_last[m_byCoach ? 3 : 2] = QStringLiteral("XX");
        }
        m_last[0] = group;
        m_last[1] = kind;
        m_last[m_byCoach ? 2 : 3] = level4;
        // A count that is not a number adds 0 to the sums, while the leaf still shows the text as
        // received.
        const int counts = r.text("counts").toInt();
        JsonValue data = JsonValue::object();
        for (const char *key :
             {"schoolid", "groupname", "staffid", "planyear", "planmonth", "docclass"})
            data.add(QLatin1String(key), r.text(key));
        // Under the key "doctype" the leaf carries the value of doctypeint, not the readable kind
        // that captions the level above.
        data.add(QStringLiteral("doctype"), r.text("doctypeint")).add(QStringLiteral("name"), name);
        // The leaf shows whichever of period and name did not already name its parent.
        m_open[2]->children.push_back({(m_byCoach ? period : name) + QStringLiteral("【") +
                                           r.text("counts") + QStringLiteral("篇】"),
                                       std::move(data),
                                       {}});
        m_total += counts;
        // All three levels are open at this point, so one row counts towards its group, its kind
        // and its coach or period at once.
        for (int &sum : m_sum)
            sum += counts;
    }

    // Has to run once after the last row, because a node gets its sum only when it closes. Unlike
    // the nodes below it, the root gets its total even when that is 0.
    void finish() {
        for (int level = 2; level >= 0; --level)
            close(level);
        m_root.text += sumSuffix(m_total);
    }

private:
    void close(int level) {
        if (m_open[level] && m_sum[level] > 0)
            m_open[level]->text += sumSuffix(m_sum[level]);
        m_open[level] = nullptr;
        m_sum[level] = 0;
    }
    // Closes this level and those below it before the push_back: a growing vector may move the
    // siblings, and a pointer kept to one of them would dangle. The parent itself sits in a vector
    // one level up that does not grow here, so its pointer holds.
    void open(int level, CoachNode *parent, const QString &text) {
        for (int below = 2; below >= level; --below)
            close(below);
        parent->children.push_back({text, JsonValue(), {}});
        m_open[level] = &parent->children.back();
    }

    CoachNode &m_root;
    bool m_byCoach;
    QString m_last[4] = {"XX", "XX", "XX", "XX"}; // group, kind, coach, period
    CoachNode *m_open[3] = {nullptr, nullptr, nullptr};
    int m_sum[3] = {0, 0, 0};
    int m_total = 0;
};

} // namespace

CoachNode buildCoachTree(const JsonValue *rows, const QString &rootText, bool byCoach) {
    CoachNode root{rootText, JsonValue(), {}};
    CoachWalk walk(root, byCoach);
    // A null or non-array value counts as no rows and leaves just the root with "【共0篇】".
    const int n = rows && rows->isArray() ? rows->size() : 0;
    for (int i = 0; i < n; ++i)
        walk.row(Row(rows->item(i)));
    walk.finish();
    return root;
}

PlanClass planClassOf(int docKind) {
    // Everything up to 105 is a plan; above that, only 110 is a meeting record, and the rest, such
    // as 106 or 111, are summaries.
    if (docKind <= 105)
        return PlanClass::Plan;
    return docKind == 110 ? PlanClass::MeetingRecord : PlanClass::Summary;
}

bool takesRemarks(int docKind) {
    return docKind == 104 || docKind == 110;
}

ListRow planRow(const JsonValue *row) {
    const Row r(row);
    ListRow out;
    out.text = r.text("docname");
    for (const auto &[field, caption] : {std::pair{"manage_staff", u"\t队伍意见【"},
                                         {"technical_staff", u"\t科研意见【"},
                                         {"medical_staff", u"\t医务意见【"}})
        if (!r.text(field).isEmpty())
            out.text += QString::fromUtf16(caption) + r.text(field) + QStringLiteral("】");
    out.detail = r.text("doctype") + QStringLiteral("\t文档日期:") + r.text("plandate") +
                 QStringLiteral("\t上传时间:") + r.text("doctime") + QStringLiteral("\t文档大小:") +
                 r.text("docsize");
    out.button = QStringLiteral("操作");
    for (const char *key : {"docid", "docname", "filename", "docstatus"})
        out.values.append({QLatin1String(key), r.text(key)});
    out.values.append({QStringLiteral("doctype"), r.text("doctypeint")});
    for (const char *key : {"staffid", "schoolid", "technical_remark", "medical_remark",
                            "manage_remark", "technical_staff", "medical_staff", "manage_staff",
                            "technical_time", "medical_time", "manage_time"})
        out.values.append({QLatin1String(key), r.text(key)});
    return out;
}

QString planCountLine(const QString &coachName, const QString &period, int plans, int summaries,
                      int meetings) {
    return coachName + u' ' + period + QStringLiteral("共有训练计划：") + QString::number(plans) +
           QStringLiteral("篇，训练总结：") + QString::number(summaries) +
           QStringLiteral("篇，例会记录：") + QString::number(meetings) + QStringLiteral("篇");
}

const QStringList &planKindNames() {
    static const QStringList names = {
        "年度计划",         "夏训计划", "冬训计划", "周计划",   "课时计划",
        "训科医周例会记录", "年度总结", "夏训总结", "冬训总结", "周总结"};
    return names;
}

// ---- review remarks ----

QStringList memoLines(const QString &text) {
    if (text.isEmpty())
        return {};
    // "a\nb\n" splits into a, b and an empty piece, which is dropped. Just one piece goes: "a\n\n"
    // keeps an empty second line, and a lone "\n" gives one empty line.
    QStringList lines = text.split(u'\n');
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QString encodeRemark(const QStringList &lines) {
    QString text;
    // The last line gets its CR LF too, and decodeRemark takes one final break off again, so the
    // lines a and b come back as "a\nb".
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return QString::fromLatin1(toGbk(text).toBase64());
}

QString decodeRemark(const QString &base64) {
    const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    static const QByteArray bom("\xEF\xBB\xBF");
    QString text =
        bytes.startsWith(bom) ? QString::fromUtf8(bytes.mid(bom.size())) : fromGbk(bytes);
    // Line ends are unified first so that the final CR LF is a single character to chop; chopping
    // first would leave a stray CR.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

RemarkAccess remarkAccess(RemarkArea area, int userFlag, int userPower, int docKind,
                          const QString &writer, const QString &userName) {
    // An empty writer never counts as the user, even if the user name is empty as well, so a
    // remark without a writer cannot be cleared.
    const bool own = !writer.isEmpty() && writer == userName;
    bool reviewer = false, writes = false;
    switch (area) {
    case RemarkArea::Technical:
        reviewer = writes = userFlag == 30 && userPower == 0;
        break;
    case RemarkArea::Medical:
        reviewer = writes = userFlag == 30 && userPower == 1;
        break;
    case RemarkArea::Manage:
        // Writing and clearing have different thresholds for flag 23: with power 4 such a user may
        // write on kind 104 but not clear, which takes 6.
        reviewer = userPower >= 6 && (userFlag == 30 || userFlag == 23);
        writes = (userFlag == 30 && userPower >= 6) || (userFlag == 23 && userPower >= 3);
        break;
    }
    // The document kind limits writing only.
    return {reviewer && own, writes && takesRemarks(docKind)};
}

QString remarkSaveCode(RemarkArea area) {
    switch (area) {
    case RemarkArea::Manage:
        return QStringLiteral("2");
    case RemarkArea::Technical:
        return QStringLiteral("3");
    case RemarkArea::Medical:
        break;
    }
    return QStringLiteral("4");
}

// The areas are numbered in another order than in remarkSaveCode: Manage has 2 and 8, Technical 3
// and 6, Medical 4 and 7. Neither code can be derived from the other by a fixed offset.
QString remarkClearCode(RemarkArea area) {
    switch (area) {
    case RemarkArea::Technical:
        return QStringLiteral("6");
    case RemarkArea::Medical:
        return QStringLiteral("7");
    case RemarkArea::Manage:
        break;
    }
    return QStringLiteral("8");
}

QString autoPlanFileName(const QString &fileName, const QString &planType,
                         const QString &sportLabel, const QString &coachLabel,
                         const QString &serverDate) {
    const QString ext = u'.' + QFileInfo(fileName).suffix().toUpper();
    const QString stem = fileName.section(u'.', 0, 0);
    // The number of non-empty pieces between bars picks the name. With one, the server date ends
    // it; with two, the second piece takes the date's place, so "x|202405.pdf" ends in
    // "202405.PDF". The first piece appears in neither name. No piece, or three and more, gives an
    // empty string.
    const QStringList pieces = stem.split(u'|', Qt::SkipEmptyParts);
    if (pieces.size() == 1)
        return sportLabel + planType + coachLabel + serverDate + ext;
    if (pieces.size() == 2)
        return sportLabel + planType + coachLabel + pieces[1] + ext;
    return {};
}

} // namespace results::circulation
