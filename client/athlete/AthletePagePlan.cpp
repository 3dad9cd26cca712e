#include "AthletePagePlan.h"

#include "shared/OneOf.h"

#include <initializer_list>

namespace athleteform {

namespace {

struct ApprovalTitle {
    int page;
    const char *athletes; // the registration title
    const char *schools;  // the title for athlete type 16 (school groups)
};

constexpr ApprovalTitle kApprovalTitles[] = {
    {2, "运动员注册审核", "学校组注册审核"},
    {13, "运动员首次注册审核", "学校组首次注册审核"},
    {14, "运动员年度确认审核", "学校组年度确认审核"},
    {16, "首次注册资料不全名单", "学校组注册资料不全名单"},
    {17, "年度确认身份证过期名单", "学校组年度确认身份证过期名单"},
};

ListMode listModeOf(int pageCode, const Login &login, int systemKind) {
    if (oneOf(pageCode, {1, 11, 12}))
        return ListMode::Declaration;
    if (oneOf(pageCode, {2, 13, 14, 16, 17}))
        return ListMode::Approval;
    if (pageCode == 6)
        return ListMode::RequestApproval;
    if (pageCode == 7)
        return ListMode::SchoolRequests;
    if (login.orgFuncType == 6 || systemKind == 6)
        return ListMode::Team;
    return ListMode::Plain;
}

// The school that names a page: the coach's own, else the school chosen in the query bar.
std::optional<QString> schoolTitle(const TAthletePageState &page, const Login &login) {
    if (login.ownSchool())
        return login.schoolName;
    if (!page.QuerySchoolID.isEmpty())
        return page.SchoolName;
    return std::nullopt;
}

QString approvalTitle(int pageCode, int athleteType) {
    for (const ApprovalTitle &t : kApprovalTitles)
        if (t.page == pageCode)
            return QString::fromUtf8(athleteType == 16 ? t.schools : t.athletes);
    return {};
}

void setQueryPanels(PagePlan &p, const TAthletePageState &page, int userKind, int athleteType,
                    const Login &login) {
    auto show = [&p](QueryPanel panel, bool on = true) {
        if (on)
            p.queryPanels[size_t(panel)] = true;
    };
    if (page.PageCode == 41) {
        p.listVisible = true;
        show(QueryPanel::Unit);
        show(QueryPanel::QueryButton);
        p.gunAthletesFuncVisible = login.userFlag == 20;
    } else if (userKind == 0 || userKind == 21) {
        p.listVisible = false;
    } else {
        p.listVisible = true;
        show(QueryPanel::QueryButton);
        const bool schoolAthletes = athleteType == 12 && page.SystemKind != 1;
        show(schoolAthletes ? QueryPanel::SchoolAthlete : QueryPanel::Unit);
        show(QueryPanel::Sport);
        p.clearNameSearch = true;
    }
    const int uf = login.userFlag;
    show(QueryPanel::UnitDeclare,
         uf == 20 && page.SystemKind == 1 && athleteType != 16 && athleteType < 20);
    show(QueryPanel::School, page.PageCode == 25 || ((uf == 20 || uf == 22) && athleteType == 12));
    show(QueryPanel::Game,
         (oneOf(page.PageCode, {3, 9, 22, 2}) && page.AthleteType > 20) || page.PageCode == 21);
}

void setEnrollTypePanel(PagePlan &p, const TAthletePageState &page, const Login &login) {
    if (!oneOf(login.userFlag, {20, 34, 22, 30}) || page.SystemKind != 1)
        return;
    bool shown;
    if (login.userFlag == 22 && login.userPower >= 9 && page.PageCode == 3 &&
        page.AthleteType == -3)
        shown = true;
    else
        shown = !oneOf(page.PageCode, {11, 12, 13, 14, 16, 17, 3, 18, 6});
    p.queryPanels[size_t(QueryPanel::EnrollType)] = shown;
}

void setAddButtons(PagePlan &p, const TAthletePageState &page, int userKind, int athleteType,
                   const Login &login) {
    const bool registrationType =
        (athleteType >= 11 && athleteType <= 19) || athleteType == -2 || athleteType == -3;
    if (isStaffUser(userKind, login.userPower)) {
        if (athleteType > 0 || athleteType == -2 || athleteType == -3) {
            p.addAthleteVisible = page.CanAddAthletes;
            p.startIDCardVisible = registrationType && page.PageCode != 8 && login.idCardFlag > 0;
        }
    } else if (userKind == 29) {
        p.addAthleteVisible = page.CanAddAthletes;
    }
}

void setListLook(PagePlan &p) {
    switch (p.listMode) {
    case ListMode::Declaration:
        p.listEditMode = true;
        break;
    case ListMode::Approval:
    case ListMode::RequestApproval:
        p.listEditMode = true;
        p.listSelectionShown = false;
        p.countsText = QStringLiteral("勾选可批量审核");
        break;
    case ListMode::SchoolRequests:
        break;
    case ListMode::Team:
        p.listRowButton = true;
        break;
    case ListMode::Plain:
        break;
    }
}

void setFilterBoxes(PagePlan &p, const TAthletePageState &page, int athleteType,
                    const Login &login) {
    const QString toDo = QStringLiteral("仅包含待审核");
    p.allAthletesVisible = true;
    p.onlyToDoCaption = toDo;
    p.infoStatusVisible = true;
    bool approvePanel = true;
    switch (p.listMode) {
    case ListMode::Declaration: {
        p.onlyToDoCaption = QStringLiteral("仅包含待申报");
        const bool failOk = login.userFlag != 30;
        p.onlyToDo = {false, true};
        p.onlyAllInfo = {false, true};
        p.onlyFail = {false, failOk};
        p.onlyOK = {false, failOk};
        break;
    }
    case ListMode::Approval:
        if (page.AthleteType == 22 || page.AthleteType == 25) {
            p.onlyToDo = p.onlyAllInfo = p.onlyFail = p.onlyOK = {false, false};
            approvePanel = false;
        } else if (page.ListScope == -2) {
            p.onlyToDo = {true, true};
            p.onlyAllInfo = {false, false};
            p.onlyFail = p.onlyOK = {false, true};
        } else {
            const bool noCompleteness =
                athleteType == 16 || page.PageCode == 16 || page.PageCode == 17;
            p.onlyToDo = {true, true};
            p.onlyAllInfo = {!noCompleteness, true};
            p.onlyFail = p.onlyOK = {false, true};
        }
        break;
    case ListMode::RequestApproval:
        p.onlyToDo = {false, true};
        p.onlyAllInfo = p.onlyFail = p.onlyOK = {std::nullopt, false};
        break;
    case ListMode::SchoolRequests:
        p.onlyToDo = {true, false};
        p.onlyAllInfo = p.onlyFail = p.onlyOK = {std::nullopt, false};
        p.infoStatusVisible.reset();
        approvePanel = false;
        p.leaveSchoolVisible = false;
        break;
    case ListMode::Team:
        p.allAthletesVisible = false;
        p.onlyToDoCaption = QString();
        p.infoStatusVisible = false;
        p.onlyToDo = {false, false};
        p.onlyAllInfo = p.onlyFail = p.onlyOK = {std::nullopt, false};
        approvePanel = false;
        break;
    case ListMode::Plain:
        p.allAthletesVisible = false;
        if (login.userFlag == 22 && (page.PageCode == 9 || page.PageCode == 3)) {
            p.onlyToDo = {false, true};
            p.onlyAllInfo = {std::nullopt, false};
            p.onlyFail = p.onlyOK = {std::nullopt, true};
        } else {
            p.onlyToDo = {false, false};
            p.onlyAllInfo = p.onlyFail = p.onlyOK = {std::nullopt, false};
            approvePanel = false;
        }
        break;
    }
    p.queryPanels[size_t(QueryPanel::ApproveType)] = approvePanel;
}

QString pageTitle(const PagePlan &p, const TAthletePageState &page, int athleteType,
                  const Login &login) {
    const std::optional<QString> school = schoolTitle(page, login);
    switch (p.listMode) {
    case ListMode::Declaration:
        if (page.PageCode == 11)
            return QStringLiteral("运动员首次注册申报");
        if (page.PageCode == 12)
            return QStringLiteral("运动员年度确认申报");
        return QStringLiteral("运动员注册申报");
    case ListMode::Approval:
        return approvalTitle(page.PageCode, athleteType);
    case ListMode::RequestApproval:
        return QStringLiteral("业务申请审核");
    case ListMode::SchoolRequests:
        return school ? *school + QStringLiteral("业务审核") : QStringLiteral("体校业务申请审核");
    case ListMode::Team:
        return school.value_or(QStringLiteral("运动员资料管理"));
    case ListMode::Plain:
        if (school)
            return *school;
        return page.PageCode == 18 ? QStringLiteral("备案运动员名单")
                                   : QStringLiteral("运动员资料管理");
    }
    return {};
}

bool powerTwoOrSixUp(int power) {
    return power == 2 || power >= 6;
}

void setResultTabs(PagePlan &p, const TAthletePageState &page, const Login &login) {
    const int code = page.PageCode;
    if (code == 26 || code == 28) {
        p.runCultureEnroll = true;
        p.fitnessMenuVisible = false;
        p.addCultureEnrollVisible = code == 26;
    } else if (code == 27 || code == 29) {
        p.cultureMenuVisible = false;
    }
    const int power = login.userPower;
    p.batchButtonsAll = page.BatchEditAllowed || power > 9;
    if (p.batchButtonsAll) {
        p.addCultureResultEnabled = p.addResultEnabled = p.addOutlineEnabled =
            p.addTestResultEnabled = p.addCultureEnrollEnabled = true;
        p.saveCoachVisible = true;
    } else {
        p.addCultureResultEnabled = code == 32 && powerTwoOrSixUp(power);
        p.addResultEnabled = (code == 31 || code == 38) && powerTwoOrSixUp(power);
        p.addOutlineEnabled = code == 36 && powerTwoOrSixUp(power);
        p.addTestResultEnabled = code == 33 && (power == 0 || powerTwoOrSixUp(power));
    }
    p.medicalMenuVisible = login.schoolAdminMode != 0 || power >= 99 || login.orgFuncType == 6;
    p.medicalEditable =
        (login.userFlag == 30 && power == 1) || (power >= 9 && page.PageAccess == 3);
    p.backButtonsVisible = !oneOf(code, {26, 28, 31, 38, 32, 33, 34});
}

} // namespace

const char *queryPanelName(QueryPanel panel) {
    static constexpr const char *names[kQueryPanelCount] = {
        "plQueryGame",        "plQuery_School",       "plQuery_School_Athlete",
        "plQuery_EnrollType", "plQuery_ApproveType",  "plQuery_RequestType",
        "plQuery_Unit",       "plQuery_Unit_Declare", "plQuery_Sport",
        "plbtnQuery"};
    return names[size_t(panel)];
}

bool isStaffUser(int userKind, int userPower) {
    if (oneOf(userKind, {20, 34, 24}))
        return userPower != 8;
    if (userKind == 22 || userKind == 23)
        return true;
    return userKind == 30 && (userPower == 2 || userPower == 6 || userPower >= 9);
}

PagePlan pagePlan(const TAthletePageState &page, int userKind, int athleteType,
                  const Login &login) {
    PagePlan p;
    p.importNationEnrollVisible = login.userFlag == 22 && login.userPower >= 9;
    p.teamButtonsVisible = page.PageCode == 35;
    p.nonLocalCaption = QStringLiteral("是否") + login.nonLocalTitle;
    setQueryPanels(p, page, userKind, athleteType, login);

    if (page.SystemKind != 1 && (login.ownSchool() || !page.QuerySchoolID.isEmpty())) {
        p.classBoxVisible = !(login.orgFuncType == 6 || page.SystemKind == 6);
        p.leaveSchoolVisible = true;
    }
    p.cardFrameVisible = athleteType < 20;
    p.photoTitlesVisible = userKind != 0;
    setAddButtons(p, page, userKind, athleteType, login);
    p.unitAthleteVisible =
        !(login.orgFuncType == 6 || login.orgFuncType == 0 || page.SystemKind == 6);

    if (athleteType == 0)
        p.photoKinds = PhotoKinds::Empty;
    else if (athleteType == page.PhotoKindsAthleteType)
        p.photoKinds = PhotoKinds::Keep;
    else
        p.photoKinds = PhotoKinds::Load;
    p.boneAgePhotoKind = login.userFlag == 22 && (page.PageCode == 3 || page.PageCode == 9);

    p.listMode = listModeOf(page.PageCode, login, page.SystemKind);
    setListLook(p);
    setFilterBoxes(p, page, athleteType, login);
    p.title = pageTitle(p, page, athleteType, login);
    if (p.listMode == ListMode::RequestApproval)
        p.queryPanels[size_t(QueryPanel::RequestType)] = true;
    setResultTabs(p, page, login);
    setEnrollTypePanel(p, page, login);
    return p;
}

} // namespace athleteform
