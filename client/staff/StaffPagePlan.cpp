#include "StaffPagePlan.h"

#include "shared/OneOf.h"

#include <algorithm>
#include <initializer_list>

namespace staffpage {

namespace {

// Rule S: the school coach's own school, else the page's school, else the default text.
QString schoolTitle(const PageContext &p, const char16_t *manage, const char16_t *query,
                    const char16_t *fallback) {
    if (p.isSchoolCoach && !p.userSchoolName.isEmpty())
        return p.userSchoolName + QString::fromUtf16(manage);
    if (!p.schoolId.isEmpty())
        return p.schoolName + QString::fromUtf16(query);
    return QString::fromUtf16(fallback);
}

// Rule U: as rule S, else by the page's staff type.
QString accountTitle(const PageContext &p) {
    if (p.isSchoolCoach && !p.userSchoolName.isEmpty())
        return p.userSchoolName + QStringLiteral("用户资料管理");
    if (!p.schoolId.isEmpty())
        return p.schoolName + QStringLiteral("用户资料查询");
    switch (p.staffType) {
    case 23:
        return QStringLiteral("教练用户资料管理");
    case 20:
    case 34:
        return QStringLiteral("申报用户资料管理");
    case 22:
        return QStringLiteral("机构管理用户资料管理");
    case 30:
        return QStringLiteral("体校管理用户资料管理");
    case 27:
        return QStringLiteral("裁判用户资料管理");
    case 24:
        return QStringLiteral("参赛单位用户管理");
    default:
        return QStringLiteral("用户资料管理");
    }
}

} // namespace

QString pageTitle(const PageContext &p) {
    switch (p.functionCode) {
    case 0:
    case 9:
        return accountTitle(p);
    case 1:
    case 21:
        return QStringLiteral("教练员注册管理");
    case 2:
    case 22:
        return QStringLiteral("裁判员注册管理");
    case 7:
        return QStringLiteral("教练员注册审核");
    case 8:
        return QStringLiteral("裁判员注册审核");
    case 23:
        return QStringLiteral("裁判员执裁简历管理");
    case 3:
        return schoolTitle(p, u"教练员资料管理", u"教练员资料查询", u"体校教练员资料管理");
    case 4:
        return schoolTitle(p, u"文化教师资料管理", u"文化教师资料查询", u"体校文化教师资料管理");
    case 5:
        return schoolTitle(p, u"科研人员资料管理", u"科研人员资料查询", u"体校科研人员资料管理");
    case 6:
        return schoolTitle(p, u"领导资料管理", u"领导资料查询", u"体校领导资料管理");
    case 10:
        return QStringLiteral("参赛工作人员名单管理");
    default:
        return QStringLiteral("人员资料管理");
    }
}

RecordPanelPlan recordPanelPlan(const PageContext &p) {
    using G = RecordGroup;
    RecordPanelPlan r;
    const int code = p.functionCode;
    if (oneOf(code, {1, 21, 7})) {
        r = {Vis::Shown, Vis::Shown, Vis::Hidden, Vis::Hidden, {G::CoachType, G::Coach, G::Status},
             {},         Vis::Shown, Vis::Shown,  Vis::Shown};
    } else if (oneOf(code, {2, 22, 23, 8})) {
        r = {Vis::Hidden,
             Vis::Hidden,
             Vis::Hidden,
             Vis::Shown,
             {G::CoachClass, G::Judge, G::Status},
             QStringLiteral("裁判等级"),
             Vis::Hidden,
             Vis::Shown,
             Vis::Shown};
    } else if (code == 3) {
        r = {Vis::Unchanged,
             Vis::Shown,
             Vis::Shown,
             Vis::Hidden,
             {G::CoachClass, G::Coach, G::Status},
             QStringLiteral("教练类别"),
             Vis::Shown,
             Vis::Shown,
             Vis::Shown};
    } else if (oneOf(code, {4, 5, 6})) {
        r = {Vis::Unchanged, Vis::Hidden, Vis::Hidden, Vis::Hidden, {G::Status}, {},
             Vis::Unchanged, Vis::Hidden, Vis::Hidden};
    } else if (code == 10) {
        r = {Vis::Unchanged, Vis::Hidden, Vis::Hidden, Vis::Hidden, {G::UnitDeclare, G::Status}, {},
             Vis::Unchanged, Vis::Shown,  Vis::Shown};
    } else if (isUserAccountPage(code)) {
        const bool sportShown =
            p.staffType == 23 || (oneOf(p.staffType, {20, 34, 24, 22}) && p.userPower >= 9);
        r = {Vis::Unchanged,
             Vis::Hidden,
             Vis::Hidden,
             Vis::Hidden,
             {G::UnitDeclare, G::UserPass, G::Impower, G::Status},
             {},
             Vis::Unchanged,
             Vis::Hidden,
             sportShown ? Vis::Shown : Vis::Hidden};
    }
    return r;
}

QueryBarPlan queryBarPlan(const PageContext &p) {
    QueryBarPlan q;
    const int code = p.functionCode;
    const bool schoolChooser = p.userFlag == 22 || p.userFlag == 20;
    if (oneOf(code, {1, 21, 2, 22, 23, 7, 8, 10})) {
        q.unit = Vis::Shown;
        q.sport = SportFilter::Full;
        if (code == 7 || code == 8)
            q.approve = ApproveFilter::ToDo;
        if (code == 1 || code == 7)
            q.reportCaption = QStringLiteral("教练统计报表");
        if (code == 2 || code == 8)
            q.reportCaption = QStringLiteral("裁判统计报表");
    } else if (oneOf(code, {3, 4, 5, 6})) {
        q.school = schoolChooser;
        q.unit = Vis::Hidden;
        q.sport = code == 3 ? SportFilter::Full : SportFilter::NameOnly;
    } else if (isUserAccountPage(code)) {
        q.userType = true;
        q.unit = Vis::Shown;
        q.sport = p.staffType == 23 ? SportFilter::Full : SportFilter::NameOnly;
        if (code == 9)
            q.approve = ApproveFilter::OnlyOK;
        q.reportCaption = QStringLiteral("操作统计报表");
    }
    return q;
}

QStringList visibleQueryPanels(const QueryBarPlan &q, bool unitWasVisible) {
    QStringList panels;
    if (q.school)
        panels << QStringLiteral("plQuery_School");
    if (q.approve != ApproveFilter::Hidden)
        panels << QStringLiteral("plQuery_ApproveType");
    if (q.userType)
        panels << QStringLiteral("plUserType") << QStringLiteral("plQuery_Other");
    if (q.unit == Vis::Shown || (q.unit == Vis::Unchanged && unitWasVisible))
        panels << QStringLiteral("plQuery_Unit");
    if (q.sport != SportFilter::Hidden)
        panels << QStringLiteral("plQuery_Sport");
    panels << QStringLiteral("plbtnQuery");
    if (!q.reportCaption.isEmpty())
        panels << QStringLiteral("plBtnRepoort");
    return panels;
}

RightsPanelsPlan accountRightsPanels(const PageContext &p) {
    RightsPanelsPlan r;
    r.sports = p.orgFuncType != 10;
    if (oneOf(p.staffType, {23, 20, 34, 24}) && p.orgFuncType != 10 && p.orgFuncType != 6)
        r.unitDeclare = true;
    else if (p.staffType == 27 || p.staffType == 22)
        r.games = true;
    return r;
}

QList<KindItem> userKindItems(int userFlag, int orgType) {
    switch (userFlag) {
    case 22:
        if (orgType >= 8)
            return {{QStringLiteral("机构管理用户"), 22},
                    {QStringLiteral("赛事裁判用户"), 28},
                    {QStringLiteral("家长用户"), 29}};
        return {{QStringLiteral("机构管理用户"), 22}, {QStringLiteral("申报单位用户"), 20},
                {QStringLiteral("参赛单位用户"), 24}, {QStringLiteral("二级申报用户"), 34},
                {QStringLiteral("体校管理用户"), 30}, {QStringLiteral("教练用户"), 23},
                {QStringLiteral("注册裁判用户"), 27}, {QStringLiteral("家长用户"), 29}};
    case 20:
        return {{QStringLiteral("申报单位用户"), 20},
                {QStringLiteral("二级申报用户"), 34},
                {QStringLiteral("教练用户"), 23},
                {QStringLiteral("注册裁判用户"), 27},
                {QStringLiteral("辖区体校用户"), 30}};
    case 24:
        return {{QStringLiteral("参赛单位用户"), 24}};
    case 34:
        return {{QStringLiteral("二级申报用户"), 34}};
    case 30:
        return {{QStringLiteral("体校管理用户"), 30}, {QStringLiteral("本校教练用户"), 23}};
    default:
        return {};
    }
}

bool showsCoachTree(const PageContext &p) {
    return p.functionCode == 3 && !(p.userFlag == 23 && p.userPower == 0);
}

} // namespace staffpage
