#include "EntryAccreditation.h"

#include "EntryJudgeLists.h"
#include "shared/SqlText.h"

#include <QDir>

namespace entrypage {

QString accreditationNamePart(const QString &value) {
    QString part = value;
    for (QChar &c : part)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    // Leading dots would make ".." or a hidden file.
    for (QChar &c : part) {
        if (c != u'.')
            break;
        c = u'_';
    }
    return part;
}

namespace {

const QString FolderRoot = QStringLiteral("参赛人员制证信息");

QString kindFolder(AccreditationKind kind, const QString &sportName, int userFlag,
                   const QString &unit) {
    switch (kind) {
    case AccreditationKind::Athletes:
        return QStringLiteral("运动员_") + accreditationNamePart(sportName);
    case AccreditationKind::Staff:
        return QStringLiteral("工作人员_") + accreditationNamePart(sportName);
    case AccreditationKind::Judges:
        return QStringLiteral("裁判员_") + accreditationNamePart(sportName);
    case AccreditationKind::Delegation:
        return QStringLiteral("代表团成员");
    case AccreditationKind::AthletesByExamSite:
        break;
    }
    return QStringLiteral("运动员_") + accreditationNamePart(userFlag == 22 ? sportName : unit);
}

} // namespace

QString accreditationFolder(const QString &documentsFolder, const QString &gameName,
                            AccreditationKind kind, const QString &sportName, int userFlag,
                            const QString &unit) {
    QString folder = QDir(documentsFolder).filePath(FolderRoot);
    if (!gameName.isEmpty())
        folder += u'/' + accreditationNamePart(gameName);
    return folder + u'/' + kindFolder(kind, sportName, userFlag, unit);
}

bool makeAccreditationFolder(const QString &documentsFolder, const QString &folder) {
    QDir dir(documentsFolder);
    if (!dir.exists())
        return false;
    const QString rest = QDir(documentsFolder).relativeFilePath(folder);
    for (const QString &level : rest.split(u'/', Qt::SkipEmptyParts))
        if (!dir.exists(level) && !dir.mkdir(level))
            return false;
        else if (!dir.cd(level))
            return false;
    return true;
}

QString id8(const QString &idCard, const QString &missing) {
    const QString number = idCard.trimmed();
    return number.isEmpty() ? missing : number.mid(6, 8);
}

std::optional<QString> accreditationFileName(AccreditationKind kind, const RowText &row,
                                             bool forList, bool org570) {
    QStringList parts;
    QString idCard;
    const QString missingId = forList ? QString() : QStringLiteral("00000000");
    switch (kind) {
    case AccreditationKind::Athletes:
        if (org570 && !forList) {
            const QString birthday = row("BirthDay");
            const QString enrollId = row("EnrollID");
            parts = {row("fDBDW"),
                     row("GroupName"),
                     row("fXB").isEmpty() ? QString() : row("fXB") + QStringLiteral("子"),
                     row("fXM"),
                     birthday.isEmpty() ? QStringLiteral("0000-00") : birthday.left(7),
                     enrollId.isEmpty() ? QStringLiteral("无注册号") : enrollId};
            break;
        }
        if (forList && row("fsfz").trimmed().isEmpty())
            return std::nullopt;
        parts = {row("fDBDW"), row("fCSXM"), row("fXM")};
        idCard = row("fsfz");
        break;
    case AccreditationKind::AthletesByExamSite: {
        const QString site = row("Position").trimmed();
        parts = {site.isEmpty() ? row("fDBDW") : site, row("fCSXM"), row("fXM")};
        idCard = row("fsfz");
        break;
    }
    case AccreditationKind::Staff:
    case AccreditationKind::Judges:
        parts = {row("Unit"), row("SportEnroll"), row("StaffName")};
        idCard = row("IDCard");
        break;
    case AccreditationKind::Delegation:
        parts = {row("Unit"), QStringLiteral("团部"), row("StaffName")};
        idCard = row("IDCard");
        break;
    }
    // Padded database values count without their blanks, so the list's cell and the written
    // photo always carry the same name.
    for (QString &part : parts) {
        part = part.trimmed();
        if (part.isEmpty())
            return std::nullopt; // a missing unit, sport, group or name: no name at all
        part = accreditationNamePart(part);
    }
    if (kind != AccreditationKind::Athletes || !org570 || forList)
        parts << accreditationNamePart(id8(idCard, missingId));
    return parts.join(u'_') + QStringLiteral(".Jpg");
}

namespace {

const QString StaffFields =
    QStringLiteral("DelegationName;Type;Name;Gender1;StaffIDCardNo;Duty;telephone;PhotoFile");
const QString StaffCaptions =
    QStringLiteral("单位;类别;姓名;性别;身份证号;单位职务;电话;照片文件名");
const QString StaffSpecs = QStringLiteral("60C;60C;60C;40C;120C;80C;80C;200L");

// The staff kind codes: the label and the order of the staff and delegation lists.
struct StaffKindLabel {
    int code;
    const char16_t *staff;
    int staffOrder;
    const char16_t *delegation;
    int delegationOrder;
};
const StaffKindLabel StaffKinds[] = {
    {1, u"领队", 3, u"其他人员", 9},      {2, u"教练", 4, u"其他人员", 9},
    {3, u"医生", 5, u"其他人员", 9},      {4, u"联系人", 9, u"其他人员", 9},
    {5, u"男队领队", 3, u"其他人员", 9},  {6, u"女队领队", 3, u"其他人员", 9},
    {7, u"男队教练", 4, u"其他人员", 9},  {8, u"女队教练", 4, u"其他人员", 9},
    {9, u"工作人员", 4, u"其他人员", 9},  {10, u"男女队教练", 4, u"其他人员", 9},
    {11, u"团长", 1, u"团长", 1},         {12, u"副团长", 2, u"副团长", 2},
    {13, u"团部官员", 4, u"团部官员", 3}, {14, u"机械员", 4, u"其他人员", 9},
    {15, u"超编人员", 4, u"超编人员", 4}, {16, u"其他人员", 4, u"联络员", 9},
    {17, u"其他人员", 4, u"其他人员", 9}, {18, nullptr, 0, u"其他人员", 9},
    {19, nullptr, 0, u"其他人员", 9}};
const struct {
    int code;
    const char16_t *label;
} JudgeKinds[] = {{18, u"仲裁"},   {19, u"技术代表"}, {20, u"裁判长"},  {21, u"副裁判长"},
                  {22, u"编排长"}, {23, u"裁判员"},   {24, u"检录长"},  {25, u"编排员"},
                  {26, u"检录员"}, {28, u"录像审议"}, {29, u"比赛监督"}};

QString staffTypeSql(bool delegation) {
    QString type = QStringLiteral("case a.StaffType");
    QString order = QStringLiteral("case a.StaffType");
    for (const StaffKindLabel &k : StaffKinds) {
        const char16_t *label = delegation ? k.delegation : k.staff;
        if (!label)
            continue;
        type +=
            QStringLiteral(" when %1 then %2").arg(k.code).arg(sqlText(QString::fromUtf16(label)));
        order += QStringLiteral(" when %1 then %2")
                     .arg(k.code)
                     .arg(delegation ? k.delegationOrder : k.staffOrder);
    }
    return type + QStringLiteral(" else '' end as Type, ") + order +
           QStringLiteral(" else 9 end as TypeOrder");
}

QString judgeTypeOfDutySql() {
    QString type = QStringLiteral("case a.StaffType");
    for (const auto &k : JudgeKinds)
        type += QStringLiteral(" when %1 then %2")
                    .arg(k.code)
                    .arg(sqlText(QString::fromUtf16(k.label)));
    return type + QStringLiteral(" else '' end as Type");
}

const QString JudgeDutyCodes = QStringLiteral("(18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29)");

bool narrowsStaff(int userFlag) {
    return userFlag == 20 || userFlag == 24;
}

QString athleteJoins(const ExportScope &scope, bool withEvents) {
    const QString from =
        withEvents ? QStringLiteral(" from Entry_Game_Event_Athletes b left join "
                                    "Entry_Game_AthleteInfo a on a.OrgID = b.OrgID and a.GameID "
                                    "= b.GameID and a.AthleteID = b.AthleteID and a.SportID = "
                                    "b.SportID")
                   : QStringLiteral(" from Entry_Game_AthleteInfo a");
    return from + QStringLiteral(
                      " left join Info_Game_Delegations e on a.OrgID = e.OrgID and a.GameID = "
                      "e.GameID and a.DelegationID = e.DelegationID left join "
                      "Info_Game_Sport_Groups f on a.OrgID = f.OrgID and a.GameID = f.GameID and "
                      "a.SportID = f.SportID and a.GroupID = f.GroupID left join Info_Games g on "
                      "a.OrgID = g.OrgID and a.GameID = g.GameID left join tbAthlete_Info h on "
                      "a.OrgID = h.OrgID and a.AthleteID = h.fglid where a.OrgID = %1 and "
                      "a.GameID = %2")
                      .arg(sqlText(scope.orgId))
                      .arg(scope.gameId);
}

QString staffJoins(const ExportScope &scope, AccreditationKind kind) {
    QString sql = QStringLiteral(" from Entry_Game_Staff a left join Info_Staff b on a.OrgID = "
                                 "b.OrgID and a.StaffID = b.StaffID left join Info_Game_Sports c "
                                 "on a.OrgID = c.OrgID and a.GameID = c.GameID and a.SportID = "
                                 "c.SportID");
    if (kind != AccreditationKind::Judges)
        sql += QStringLiteral(" left join Info_Game_Delegations e on a.OrgID = e.OrgID and "
                              "a.GameID = e.GameID and a.DelegationID = e.DelegationID");
    return sql + QStringLiteral(" where a.OrgID = %1 and a.GameID = %2")
                     .arg(sqlText(scope.orgId))
                     .arg(scope.gameId);
}

QString sportOf(AccreditationKind kind, const ExportScope &scope) {
    return kind == AccreditationKind::Delegation ? QStringLiteral("XXXX") : scope.sportId;
}

} // namespace

const AccreditationList &accreditationList(AccreditationKind kind, bool withBibId) {
    static const AccreditationList athletes{
        "mCardInfo_Athlete",
        AccreditationKind::Athletes,
        u"报名运动员制证信息名单",
        "DelegationName;GroupName1;Name1;SchoolGrade;Bone;EnrollID;IDCardNo;Height;Weight;"
        "PhotoFile",
        QStringLiteral(
            "代表单位;参赛组别;姓名;学籍年级;参赛年龄;注册号;身份证号;身高;体重;照片文件名"),
        "60KC;60QKC;60C;80C;60C;80C;120C;40C;40C;200C"};
    static const AccreditationList athletesWithBib{
        "mCardInfo_Athlete",
        AccreditationKind::Athletes,
        u"报名运动员制证信息名单",
        "DelegationName;GroupName1;Name1;BibID;SchoolGrade;Bone;EnrollID;IDCardNo;Height;Weight;"
        "PhotoFile",
        QStringLiteral("代表单位;参赛组别;姓名;比赛号;学籍年级;参赛年龄;注册号;身份证号;身高;体重;"
                       "照片文件名"),
        "60KC;60QKC;60C;40C;80C;60C;80C;120C;40C;40C;200C"};
    static const AccreditationList staff{"mCardInfo_Staff",
                                         AccreditationKind::Staff,
                                         u"单项工作人员制证信息表",
                                         StaffFields,
                                         StaffCaptions,
                                         StaffSpecs};
    static const AccreditationList judges{"mCardInfo_Judge",   AccreditationKind::Judges,
                                          u"裁判员制证信息表", StaffFields,
                                          StaffCaptions,       StaffSpecs};
    static const AccreditationList delegation{
        "mCardInfo_Delegation",  AccreditationKind::Delegation,
        u"代表团成员制证信息表", StaffFields,
        StaffCaptions,           StaffSpecs};
    switch (kind) {
    case AccreditationKind::Staff:
        return staff;
    case AccreditationKind::Judges:
        return judges;
    case AccreditationKind::Delegation:
        return delegation;
    default:
        return withBibId ? athletesWithBib : athletes;
    }
}

QString accreditationListQueryFields(const AccreditationList &list) {
    QStringList fields = list.fields.split(u';');
    fields.removeAll(QStringLiteral("PhotoFile"));
    const bool athletes = list.kind == AccreditationKind::Athletes;
    fields << (athletes ? QStringList{"fDBDW", "fCSXM", "fXM", "fsfz"}
                        : QStringList{"Unit", "SportEnroll", "StaffName", "IDCard"});
    fields.removeDuplicates();
    return fields.join(u';');
}

QString accreditationListSql(AccreditationKind kind, const ExportScope &scope) {
    if (kind == AccreditationKind::Athletes) {
        const QString enrollId = scope.traditionalSchool ? QStringLiteral("h.fZJZCH as EnrollID")
                                                         : QStringLiteral("a.EnrollID");
        QString sql =
            QStringLiteral("select distinct a.AthleteID, a.DelegationID, a.GroupID, a.Name, "
                           "e.ShowOrder, e.DelegationName, %1, %2, a.BibID, a.SchoolGrade, "
                           "a.Bone, a.Height, a.Weight, %3, case when rtrim(isnull(h.IDCardNo, "
                           "'')) = '' then h.fSFZ else h.IDCardNo end as IDCardNo, h.fDBDW, "
                           "h.fCSXM, h.fXM, h.fsfz")
                .arg(groupName1Sql(), name1Sql(), enrollId) +
            athleteJoins(scope, true) + QStringLiteral(" and a.SportID = ") +
            sqlText(scope.sportId);
        if (narrowsStaff(scope.userFlag) || scope.userFlag == 30)
            sql += QStringLiteral(" and e.DelegationEnroll = ") + sqlText(scope.unit);
        return sql + (scope.gameType == 48
                          ? QStringLiteral(" order by e.ShowOrder, a.DelegationID, "
                                           "a.SchoolGrade, a.Name")
                          : QStringLiteral(" order by e.ShowOrder, a.DelegationID, a.GroupID, "
                                           "a.Name"));
    }
    const bool judges = kind == AccreditationKind::Judges;
    QString sql = QStringLiteral("select a.*, %1, %2, b.Unit, b.Name as StaffName, b.IDCard, "
                                 "c.SportEnroll, %3")
                      .arg(judges ? judgeTypeOfDutySql()
                                  : staffTypeSql(kind == AccreditationKind::Delegation),
                           gender1Sql(QStringLiteral("a.Gender")),
                           judges ? QStringLiteral("b.Unit as DelegationName")
                                  : QStringLiteral("e.DelegationName")) +
                  staffJoins(scope, kind) + QStringLiteral(" and a.SportID = ") +
                  sqlText(sportOf(kind, scope));
    if (judges)
        sql += QStringLiteral(" and a.StaffType in %1 and b.StaffType = 27").arg(JudgeDutyCodes);
    else
        sql += kind == AccreditationKind::Staff ? QStringLiteral(" and a.StaffType < 18")
                                                : QStringLiteral(" and a.StaffType < 20");
    if (narrowsStaff(scope.userFlag))
        sql += (judges ? QStringLiteral(" and b.Unit = ")
                       : QStringLiteral(" and e.DelegationEnroll = ")) +
               sqlText(scope.unit);
    return sql + (judges ? QStringLiteral(" order by b.Unit, a.Name")
                         : QStringLiteral(" order by e.ShowOrder, a.DelegationID, TypeOrder, "
                                          "a.Name"));
}

QString accreditationPhotoFields(AccreditationKind kind) {
    switch (kind) {
    case AccreditationKind::Athletes:
        return QStringLiteral("PersonID;fDBDW;fCSXM;fXM;fsfz;GroupName;fXB;BirthDay;EnrollID");
    case AccreditationKind::AthletesByExamSite:
        return QStringLiteral("PersonID;Position;fDBDW;fCSXM;fXM;fsfz");
    default:
        return QStringLiteral("PersonID;Unit;SportEnroll;StaffName;IDCard");
    }
}

QString accreditationPhotoSql(AccreditationKind kind, const ExportScope &scope) {
    const QString org = sqlText(scope.orgId);
    if (kind == AccreditationKind::Athletes || kind == AccreditationKind::AthletesByExamSite) {
        QString sql =
            QStringLiteral("select a.AthleteID as PersonID, a.Position, h.fDBDW, h.fCSXM, h.fXM, "
                           "h.fsfz, f.GroupName, h.fXB, convert(varchar(10), a.BirthDay, 120) as "
                           "BirthDay, a.EnrollID from Entry_Game_AthleteInfo a left join "
                           "tbAthlete_Info h on a.OrgID = h.OrgID and a.AthleteID = h.fglid left "
                           "join Info_Game_Sport_Groups f on a.OrgID = f.OrgID and a.GameID = "
                           "f.GameID and a.SportID = f.SportID and a.GroupID = f.GroupID where "
                           "a.OrgID = %1 and a.GameID = %2")
                .arg(org)
                .arg(scope.gameId);
        if (kind == AccreditationKind::Athletes) {
            sql += QStringLiteral(" and a.SportID = ") + sqlText(scope.sportId);
            if (narrowsStaff(scope.userFlag))
                sql += QStringLiteral(" and h.fDBDW = ") + sqlText(scope.unit);
            return sql + QStringLiteral(" order by h.fDBDW, a.AthleteID");
        }
        if (scope.userFlag == 22)
            sql += QStringLiteral(" and a.SportID = ") + sqlText(scope.sportId);
        if (narrowsStaff(scope.userFlag))
            sql += QStringLiteral(" and a.Position = ") + sqlText(scope.unit);
        return sql + QStringLiteral(" order by case when rtrim(isnull(a.Position, '')) = '' then "
                                    "h.fDBDW else a.Position end, h.fCSXM, a.AthleteID");
    }
    QString sql =
        QStringLiteral("select a.StaffID as PersonID, b.Unit, c.SportEnroll, b.Name "
                       "as StaffName, b.IDCard from Entry_Game_Staff a left join Info_Staff b on "
                       "a.OrgID = b.OrgID and a.StaffID = b.StaffID left join "
                       "Info_Game_Sports c on a.OrgID = c.OrgID and a.GameID = c.GameID "
                       "and a.SportID = c.SportID where a.OrgID = %1 and a.GameID = %2 "
                       "and a.SportID = %3")
            .arg(org)
            .arg(scope.gameId)
            .arg(sqlText(sportOf(kind, scope)));
    if (kind == AccreditationKind::Staff)
        sql += QStringLiteral(" and a.StaffType < 18");
    else if (kind == AccreditationKind::Judges)
        sql += QStringLiteral(" and a.StaffType in %1 and b.StaffType = 27").arg(JudgeDutyCodes);
    if (narrowsStaff(scope.userFlag))
        sql += QStringLiteral(" and b.Unit = ") + sqlText(scope.unit);
    return sql + QStringLiteral(" order by b.Unit, a.StaffID");
}

QString photoExportSummary(int persons, int saved) {
    return QStringLiteral("共%1人，成功%2张，失败%3张")
        .arg(persons)
        .arg(saved)
        .arg(persons - saved);
}

} // namespace entrypage
