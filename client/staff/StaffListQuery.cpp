/*
 * Decides whether the staff list may be queried, builds the JSON request and turns the answered
 * rows into list items. staffListRequest does not repeat the test made by listGuard, so a caller
 * has to ask the guard first and show guardMessage when it refuses. The request tries four cases
 * in order: own record, extra condition, search by name, full filter; the first that applies
 * returns. Conditions travel joined by "and" under "addon", search values under their own keys.
 * Row fields are reached by index, in the order staffListFields gives.
 */
#include "StaffListQuery.h"

#include "DmRequests.h"
#include "StaffPagePlan.h"
#include "shared/SqlText.h"

namespace staffpage {

namespace {

struct PowerText {
    const char16_t *text;
    int code;
};

// The filter's items first, in their order, then the text that maps without an item.
constexpr PowerText PowerTexts[] = {
    {u"所有权限", -1},    {u"管理员", 9},       {u"审核管项", 6},     {u"裁判管理", 7},
    {u"资料员", 2},       {u"项目中心主管", 6}, {u"常规赛事管理", 1}, {u"授权赛事管理", 2},
    {u"赛事身份验证", 4}, {u"市级项目中心", 6},
};
// The table has ten rows, so the last, 市级项目中心, maps to 6 without being offered. A new filter item
// must go before it and raise this count.
constexpr int FilterItemCount = 9;

QString number(int value) {
    return QString::number(value);
}

// The approval filter: the first ticked box decides; registration approval always keeps the
// declared records only.
void addApprovalCondition(const ListQuery &q, QStringList &conditions) {
    if (!q.approveVisible)
        return;
    // With only onlyFail ticked, codes 7 and 8 ask for a.EnrollStatus=3 and other pages for
    // a.Status=3. With nothing ticked, other pages add no condition.
    const int wanted = q.onlyToDo ? 2 : q.onlyFail ? 3 : q.onlyOK ? 4 : 0;
    const bool registration = q.functionCode == 7 || q.functionCode == 8;
    if (registration)
        conditions << (wanted ? QStringLiteral("a.EnrollStatus=") + number(wanted)
                              : QStringLiteral("a.EnrollStatus>=2"));
    else if (wanted)
        conditions << QStringLiteral("a.Status=") + number(wanted);
}

// A declaring-unit user of power 6 listing declaring-unit users sees only their data clerks.
void addClerkCondition(const ListQuery &q, QStringList &conditions) {
    if (q.pageUserKind == 20 && q.userPower == 6 && q.staffType == 20)
        conditions << QStringLiteral("OrgUserPower=2");
}

void addSearchKeys(const ListQuery &q, JsonValue &body) {
    // A hidden unit or sport box sends nothing even if it still holds text.
    if (q.unitVisible && !q.unit.trimmed().isEmpty())
        body.add(QStringLiteral("unit"), q.unit.trimmed());
    if (q.sportVisible && !q.sport.trimmed().isEmpty())
        body.add(QStringLiteral("sport"), q.sport.trimmed());
    if (!q.name.trimmed().isEmpty())
        body.add(QStringLiteral("name"), q.name.trimmed());
    if (!q.schoolId.isEmpty())
        body.add(QStringLiteral("schoolid"), q.schoolId);
}

void addCondition(JsonValue &body, const QStringList &conditions) {
    body.add(QStringLiteral("addon"), conditions.join(QStringLiteral(" and ")));
}

} // namespace

QStringList powerFilterItems() {
    QStringList items;
    for (int i = 0; i < FilterItemCount; ++i)
        items << QString::fromUtf16(PowerTexts[i].text);
    return items;
}

int userPowerCode(const QString &text) {
    // Several texts share a code, so a code cannot be turned back into its text. An unknown text
    // gives -1, the same as 所有权限.
    for (const PowerText &p : PowerTexts)
        if (text == QString::fromUtf16(p.text))
            return p.code;
    return -1;
}

ListGuard listGuard(const ListQuery &q) {
    // Codes 21 and 22 leave before the kind is looked at, so they are skipped even when staffType
    // is 0.
    if (q.functionCode == 21 || q.functionCode == 22)
        return ListGuard::Skip;
    if (q.staffType == 0)
        return ListGuard::UnclearKind;
    // An organisation manager would otherwise list every coach of the organisation.
    const bool schoolStaff = q.functionCode >= 4 && q.functionCode <= 6;
    // Any one of these is enough to let the query run: a preset or extra condition, a picked unit
    // or sport, or a name of even one character.
    if (q.presetCondition.isEmpty() && q.name.trimmed().isEmpty() && !schoolStaff &&
        q.userFlag == 22 && q.staffType == 23 && q.extraCondition.isEmpty() && !q.unitPicked &&
        !q.sportPicked)
        return ListGuard::ChooseUnitOrSport;
    return ListGuard::Run;
}

QString guardMessage(ListGuard guard) {
    switch (guard) {
    case ListGuard::UnclearKind:
        return QStringLiteral("查询类别不明确，不能查询！\r\r请从有效的功能入口进入！");
    case ListGuard::ChooseUnitOrSport:
        return QStringLiteral("请先选择单位或项目！");
    default:
        return {};
    }
}

JsonValue staffListRequest(const ListQuery &q) {
    JsonValue body = JsonValue::object();
    // A picked kind replaces staffType in the request only; the conditions further down go on
    // testing staffType.
    body.add(QStringLiteral("functype"), QStringLiteral("0"))
        .add(QStringLiteral("functitle"), QStringLiteral("stafflist"))
        .add(QStringLiteral("orgid"), q.session.orgId)
        .add(QStringLiteral("userid"), q.session.userId)
        .add(QStringLiteral("mstaffid"), q.session.staffId)
        .add(QStringLiteral("functionpass"), q.session.functionPass)
        .add(QStringLiteral("stafftype"),
             q.pickedUserKind.isEmpty() ? number(q.staffType) : q.pickedUserKind)
        .add(QStringLiteral("status"), QStringLiteral("-1"))
        .add(QStringLiteral("gameid"), number(q.gameId))
        .add(QStringLiteral("workmode"), number(q.functionCode));
    QStringList conditions;
    // The own record overrides everything else: filters, preset condition and search keys are all
    // left out.
    if (q.ownRecordOnly) {
        addCondition(body, {QStringLiteral("a.staffid=") + sqlText(q.ownStaffId)});
        return body;
    }
    if (!q.extraCondition.isEmpty()) {
        if (!q.presetCondition.isEmpty())
            conditions << q.presetCondition;
        // Only the preset and approval conditions join the extra one; name, unit and sport are not
        // sent on this path.
        conditions << q.extraCondition;
        addApprovalCondition(q, conditions);
        addCondition(body, conditions);
        return body;
    }
    // A single character does not count as a search and falls through to the full filter, where
    // addSearchKeys still sends it as the name.
    if (q.name.trimmed().size() >= 2) {
        // A search by name or number looks past the page's filters.
        if (q.staffType == 21)
            return body;
        if (isUserAccountPage(q.functionCode) && q.pageUserKind == 22 && q.userPower <= 99)
            conditions << QStringLiteral("Status in (2,4)");
        // The clerk limit still holds here, although the preset, approval and power conditions are
        // dropped.
        addClerkCondition(q, conditions);
        addSearchKeys(q, body);
        if (!conditions.isEmpty())
            addCondition(body, conditions);
        return body;
    }
    // The always-true term gives the joined text a first condition when no preset is set.
    conditions << (q.presetCondition.isEmpty() ? QStringLiteral(" 1=1 ") : q.presetCondition);
    addApprovalCondition(q, conditions);
    addClerkCondition(q, conditions);
    // A negative powerCode means no power filter, which is what 所有权限 maps to.
    if (isUserAccountPage(q.functionCode) && q.powerCode >= 0)
        conditions << QStringLiteral("OrgUserPower=") + number(q.powerCode);
    addSearchKeys(q, body);
    addCondition(body, conditions);
    return body;
}

// Kinds outside the list give an empty text, so rowText then appends nothing.
QString kindLabel(int kind) {
    switch (kind) {
    case 20:
        return QStringLiteral("【注册单位用户】");
    case 24:
        return QStringLiteral("【参赛单位用户】");
    case 34:
        return QStringLiteral("【二级单位用户】");
    case 30:
        return QStringLiteral("【体校管理用户】");
    case 27:
        return QStringLiteral("【注册裁判用户】");
    case 23:
        return QStringLiteral("【注册教练用户】");
    case 22:
        return QStringLiteral("【管理机构用户】");
    case 29:
        return QStringLiteral("【家长用户】");
    default:
        return {};
    }
}

namespace {

// The row's text from the person's name, the two status texts and the kind's written digits.
QString rowText(const QString &name, const QString &enrollStatus, const QString &status,
                const QString &kind, int functionCode) {
    // This set differs from the codes 7 and 8 in addApprovalCondition: here it only chooses which
    // status text is displayed.
    const bool registration = functionCode == 1 || functionCode == 2 || functionCode == 23;
    QString line = name + u'\t' + (registration ? enrollStatus : status);
    if (isUserAccountPage(functionCode))
        line += kindLabel(kind.trimmed().toInt());
    return line;
}

// Text that is not a number gives 0, which lies outside 30 to 33 and so leads staffListItem to the
// unit and sport detail.
int wholeNumber(const QString &text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

QString staffRowText(const std::function<QString(const char *)> &text, int functionCode) {
    // Sharing rowText with staffListItem keeps the text of a row the same whichever way its fields
    // are read.
    return rowText(text("name"), text("enrollstatus"), text("status"), text("stafftype"),
                   functionCode);
}

JsonRowFields staffListFields() {
    // The S indexes used in staffListItem rely on this order, so a field inserted in the middle
    // shifts all those after it.
    return {"name",  "enrollstatus", "status",     "stafftype", "Stafftype", "unit",
            "sport", "birthday",     "schoolname", "staffid",   "idcard"};
}

ListItem staffListItem(const QStringList &f, int functionCode) {
    ListItem item;
    item.text = rowText(f[SName], f[SEnrollStatus], f[SStatus], f[SKind], functionCode);
    const QChar tab = u'\t';
    const int kind = wholeNumber(f[SKind]);
    item.detail = kind >= 30 && kind <= 33 ? f[SSchoolName] + tab + f[SBirthday]
                                           : f[SUnit] + tab + f[SSport] + tab + f[SBirthday];
    // "Stafftype" as written first, then lower-cased.
    item.data = {{QStringLiteral("staffid"), f[SStaffId]},
                 {QStringLiteral("stafftype"), number(f[SKindAsWritten].toInt())},
                 {QStringLiteral("name"), f[SName]},
                 {QStringLiteral("unit"), f[SUnit]},
                 {QStringLiteral("sport"), f[SSport]},
                 {QStringLiteral("idcard"), f[SIdCard]}};
    return item;
}

ListItem staffListItem(const JsonValue *rows, int row, int functionCode) {
    // Without a row object the other overload receives StaffFieldCount empty strings, so its
    // indexing stays in range and the item carries stafftype 0.
    const JsonValue *object = rows && rows->isArray() ? rows->item(row) : nullptr;
    return staffListItem(object ? staffListFields().texts(*object) : QStringList(StaffFieldCount),
                         functionCode);
}

ListItem newStaffListItem(const QString &staffId, const QString &name, const QString &unit,
                          const QString &sport, int staffType) {
    ListItem item;
    item.text = name + QStringLiteral("\t\t新添加");
    item.detail = unit + u'\t' + sport;
    // Unlike an item made from a row, this one has no idcard entry, and its detail has no
    // birthday.
    item.data = {{QStringLiteral("staffid"), staffId},
                 {QStringLiteral("name"), name},
                 {QStringLiteral("stafftype"), number(staffType)},
                 {QStringLiteral("unit"), unit},
                 {QStringLiteral("sport"), sport}};
    return item;
}

} // namespace staffpage
