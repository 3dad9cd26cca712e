/*
 * Turns plain values into the SQL statements, request fields, list items and question texts of a
 * school's parameters; nothing here runs a statement or touches a widget. A row read by
 * paraRowFrom goes through paraItem, which stores named values on the item, and deleteStatements
 * later asks for values by those names, so both sides have to agree on them. One numbering of list
 * codes ties paraLists, paraItem, reloadsAfterAdd and the delete rules together. The tables are
 * function-local statics, built on first use and constant afterwards, so references and pointers
 * into them stay valid while the program runs.
 */
#include "SchoolParaRules.h"

#include "shared/SqlText.h"

namespace schoolpara {

namespace {

// The statements below put no quotes of their own around a value, so what comes back has to be a
// complete SQL literal.
QString lit(const QString &value) {
    return sqlText(value);
}

// Starts with a blank so that it can follow a table name or a value directly. Both ids are
// compared, so a row with the same SchoolID under another OrgID is left alone.
QString whereSchool(const QString &schoolId, const QString &orgId) {
    return QStringLiteral(" where SchoolID=") + lit(schoolId) + QStringLiteral(" and OrgID=") +
           lit(orgId);
}

QString withId(const ParaRow &row) {
    return row.paraname + u'(' + row.paraid + u')';
}

// The brackets are written even when oldvalue is empty, so such an item ends in "【】".
QString withIdAndValue(const ParaRow &row) {
    return withId(row) + QStringLiteral("【") + row.oldvalue + QStringLiteral("】");
}

// toInt gives 0 for empty text, for text that is no number and for a number too large for int, so
// all of these count as not set; "1" and "-1" count as set.
bool isSet(const QString &value) {
    return value.toInt() != 0;
}

// One mark of each pair is written, so an unset flag is shown as well. With paraflag "1" and
// processed "0", type 6 gives "【奥运项目】【非全运项目】", while type 5 gives "【奥运项目】" and ignores processed.
QString teamMarks(const ParaRow &row, int orgFuncType) {
    QString marks =
        isSet(row.paraflag) ? QStringLiteral("【奥运项目】") : QStringLiteral("【非奥项目】");
    if (orgFuncType == 6)
        marks += isSet(row.processed) ? QStringLiteral("【全运项目】")
                                      : QStringLiteral("【非全运项目】");
    return marks;
}

QString testDetail(const ParaRow &row) {
    // The tab belongs to the team name: a row without a team starts with its new value and not
    // with an empty column.
    const QString team = row.teamname.isEmpty() ? QString() : row.teamname + u'\t';
    return team + row.newvalue + QStringLiteral("\t[") + row.pararemark + u']';
}

// Unlike testDetail, this keeps both tabs when the team or group is empty, so the bracketed part
// stays in the third column.
QString outlineDetail(const ParaRow &row) {
    return row.teamname + u'\t' + row.groupname + QStringLiteral("\t[") + row.pararemark + u';' +
           row.newvalue + u']';
}

// The item text and detail of each list code.
ParaItem layout(int code, const ParaRow &row, int orgFuncType) {
    const QString bracketId = u'(' + row.paraid + u')';
    // The same row field serves different purposes by code: paraflag is shown as it stands for 5
    // and 7 but picks a mark for 9, and processed means graduated for 7 but picks the second mark
    // for 9.
    switch (code) {
    case 1:
    case 2:
    case 3:
        // These three lists show the id in the detail line instead of behind the name. The empty
        // third member, here and in the other cases, is filled by paraItem.
        return {row.paraname, bracketId, {}};
    case 4:
    case 32:
        return {withId(row), row.details, {}};
    case 5:
        return {withId(row), row.pararemark + u'[' + row.paraflag + u']', {}};
    case 6:
        return {withId(row), u'[' + row.pararemark + u']', {}};
    case 7:
        return {withId(row),
                row.pararemark + u'(' + row.paraflag + u')' +
                    (isSet(row.processed) ? QStringLiteral("【已毕业】") : QString()),
                {}};
    case 9:
        return {withId(row), teamMarks(row, orgFuncType), {}};
    case 35:
        return {withIdAndValue(row), testDetail(row), {}};
    case 36:
        return {withIdAndValue(row), outlineDetail(row), {}};
    // A code without a case of its own also lands here, so a newly added list shows remark, tab
    // and old value until it gets a case.
    default: // 37 departments, 38 awards
        return {withId(row), row.pararemark + u'\t' + row.oldvalue, {}};
    }
}

} // namespace

QString staffPassField(const QString &staffId, const QString &functionPass) {
    return staffId + u'|' + functionPass;
}

QStringList schoolTypeNames() {
    return {QStringLiteral("省级体校"), QStringLiteral("市级体校"), QStringLiteral("县区级体校"),
            QStringLiteral("其他类别")};
}

// The words for 33 and for unknown types differ from the third and fourth entries of
// schoolTypeNames, so the two sets of texts cannot be matched against each other.
QString schoolTypeWord(int schoolType) {
    switch (schoolType) {
    case 11:
        return QStringLiteral("省级体校");
    case 22:
        return QStringLiteral("市级体校");
    case 33:
        return QStringLiteral("县区体校");
    default:
        return QStringLiteral("未知类别体校");
    }
}

// Zero and negative modes give no star: name "A", id "7" and mode 0 read "A(7)", and mode 1 reads
// "A(7)☆".
QString schoolItemText(const QString &name, const QString &id, int adminMode) {
    return name + u'(' + id + u')' + (adminMode > 0 ? QStringLiteral("☆") : QString());
}

QString schoolItemDetail(const QString &typeWord, const QString &unit) {
    return typeWord + u'\t' + unit;
}

// Only the first tab counts: everything after it is replaced, further tabs included. A detail
// without a tab is taken as the type word alone and gets the tab and the unit appended.
QString withUnit(const QString &detail, const QString &unit) {
    const qsizetype tab = detail.indexOf(u'\t');
    // For "市级体校" + tab + "A" the tab is at index 4, so left(5) keeps the word with its tab and the
    // new unit takes the place of "A".
    return tab < 0 ? schoolItemDetail(detail, unit) : detail.left(tab + 1) + unit;
}

QString renameSchoolSql(const QString &name, const QString &schoolId, const QString &orgId) {
    return QStringLiteral("update school..Info_School set SchoolName=") + lit(name) +
           whereSchool(schoolId, orgId);
}

QString schoolUnitSql(const QString &unit, const QString &schoolId, const QString &orgId) {
    return QStringLiteral("update school..Info_School set unit=") + lit(unit) +
           whereSchool(schoolId, orgId);
}

// Removes the Info_School row alone; the statement names no other table that holds data of the
// school.
QString deleteSchoolSql(const QString &schoolId, const QString &orgId) {
    return QStringLiteral("delete from school..Info_School") + whereSchool(schoolId, orgId);
}

// Gives one row with the single column Counts, which is 0 when no athlete matches.
QString athleteCountSql(const QString &orgId, const QString &schoolId) {
    return QStringLiteral("select count(*) as Counts from tbAthlete_Info where OrgID=") +
           lit(orgId) + QStringLiteral(" and SchoolID=") + lit(schoolId);
}

// The filter on b.TeamName also drops groups for which the join found no team, because a null name
// equals no literal. The join compares SchoolID as well as TeamID, so a team of another school
// with the same TeamID does not match.
QString trainingGroupsSql(const QString &schoolId, const QString &teamName) {
    return QStringLiteral("select a.* from School..Info_TeamGroup a left outer join "
                          "school..Info_team b on a.SchoolID=b.SchoolID and a.TeamID=b.TeamID "
                          "where a.SchoolID=") +
           lit(schoolId) + QStringLiteral(" and b.TeamName=") + lit(teamName) +
           QStringLiteral(" order by a.GroupName");
}

// The values are assigned by position and have to follow the member order of ParaRow. All members
// are QString, so a swapped or missing entry still compiles and puts texts into the wrong fields.
ParaRow paraRowFrom(const std::function<QString(const QString &)> &field) {
    return {field("schoolid"), field("paraid"),   field("paraname"),  field("pararemark"),
            field("paraflag"), field("details"),  field("processed"), field("oldvalue"),
            field("newvalue"), field("teamname"), field("groupname"), field("teamid")};
}

// The codes have gaps, so an entry has to be found by its code and not by its position: index 7
// holds code 9.
const QList<ParaList> &paraLists() {
    static const QList<ParaList> lists = {
        {1, "ListCounty"},         {2, "ListUnit2"},  {3, "ListQuality"},  {4, "ListCoachGroup"},
        {5, "ListGrades"},         {6, "ListCourse"}, {7, "ListClasses"},  {9, "ListTeams"},
        {32, "ListTrainingGroup"}, {35, "ListTest"},  {36, "ListOutLine"}, {37, "ListDeptment"},
        {38, "ListAward"}};
    return lists;
}

// layout gives the two texts; the values added here are the ones a delete rule can ask for. A rule
// that needs another value needs it added here too.
ParaItem paraItem(int code, const ParaRow &row, int orgFuncType) {
    ParaItem item = layout(code, row, orgFuncType);
    item.values = {{"schoolid", row.schoolid}, {"paraid", row.paraid}, {"paraname", row.paraname}};
    // For tests and outline items the type number arrives in paraflag and is kept as typeno. Their
    // delete rules match type, team and id together, so all three have to be on the item.
    if (code == 35 || code == 36)
        item.values += {{"typeno", row.paraflag}, {"teamid", row.teamid}};
    else if (code == 32)
        item.values += {{"teamid", row.teamid}};
    return item;
}

QString defaultCondition(int code) {
    return code == 7 ? GraduatedCondition : QString();
}

// The b here and the c in outlineTeamCondition are table aliases, so these conditions work only in
// a query that defines them. They carry no leading "where" or "and".
QString typeCondition(const QString &typeName) {
    return QStringLiteral("b.TypeName=") + lit(typeName);
}

// The team comparison is present in both cases; only the type part is optional.
QString testTeamCondition(const QString &typeName, const QString &teamName) {
    if (typeName.isEmpty())
        return outlineTeamCondition(teamName);
    return typeCondition(typeName) + QStringLiteral(" and ") + outlineTeamCondition(teamName);
}

QString outlineTeamCondition(const QString &teamName) {
    return QStringLiteral("c.TeamName=") + lit(teamName);
}

// Most kinds equal the code of their list. Kind 31 has no list in paraLists and refreshes 32
// instead, and kind 7 reloads the grades (5) before the classes (7).
QList<int> reloadsAfterAdd(int kind) {
    switch (kind) {
    case 7:
        return {5, 7}; // a new class may be the first of its grade
    case 31:
        return {32};
    default:
        return {kind};
    }
}

// The values are told apart by position, so an unused second or third value stays in the list as
// an empty text; leaving it out would change the number of fields.
QStringList setParaFields(const QString &orgId, const QString &staffPass, const QString &schoolId,
                          int kind, const QString &first, const QString &second,
                          const QString &third) {
    return {orgId,
            staffPass,
            schoolId,
            QString::number(kind),
            QStringLiteral("-1"),
            QStringLiteral("0"),
            first,
            second,
            third};
}

QString addConfirmation(const QString &name) {
    return QStringLiteral("是否确定添加【") + name + QStringLiteral("】?");
}

QString stageConfirmation(const QString &caption) {
    return QStringLiteral("是否确定要【") + caption + QStringLiteral("】?");
}

QString coachGroupConfirmation(const QString &team, const QString &group) {
    return QStringLiteral("是否确定将【") + team + QStringLiteral("】添加到教练组【") + group +
           QStringLiteral("】？");
}

// The last two numbers are the add kind and the list code. They are equal here but separate
// members, since a kind can refresh another list, as 31 does with 32 in reloadsAfterAdd.
const BulkKind &qualityBulk() {
    static const BulkKind bulk{"Quality",
                               "school..Info_Quality",
                               "qualityname",
                               "没有要添加的学生类别数据！",
                               "是否确定从资料中提取学生类别自动添加?",
                               3,
                               3};
    return bulk;
}

const BulkKind &countyBulk() {
    static const BulkKind bulk{"FromCounty",
                               "school..info_fromCounty",
                               "UnitName",
                               "没有要添加的选送行政单位！",
                               "是否确定从资料中提取选送行政单位自动添加?",
                               1,
                               1};
    return bulk;
}

// If the athlete records hold A, A and B and the school's list already has A, the result is B
// alone. Column and table names go in as they are, so they have to come from the fixed BulkKind
// tables; the ids go through lit.
QString candidatesSql(const BulkKind &bulk, const QString &orgId, const QString &schoolId) {
    const QString column = QString::fromLatin1(bulk.column);
    return QStringLiteral("select distinct ") + column +
           QStringLiteral(" from tbAthlete_Info_School where orgid=") + lit(orgId) +
           QStringLiteral(" and schoolid=") + lit(schoolId) + QStringLiteral(" and ") + column +
           QStringLiteral(" not in (select ") + QString::fromLatin1(bulk.existingColumn) +
           QStringLiteral(" from ") + QString::fromLatin1(bulk.existingTable) +
           QStringLiteral(" where schoolid=") + lit(schoolId) + u')';
}

// Each itemKey has to be a name that paraItem stores for that list, and each reload code is the
// list's own code in paraLists. A training group has no id column here: its team and its name
// identify it.
const QList<DeleteRule> &deleteRules() {
    using K = KeyKind;
    static const QList<DeleteRule> rules = {
        {"ListQuality", {"school..Info_Quality"}, {{"QualityID", "paraid", K::Number}}, 3},
        {"ListCounty", {"school..info_fromCounty"}, {{"UnitID", "paraid", K::Text}}, 1},
        {"ListUnit2", {"school..Info_Unit"}, {{"UnitID", "paraid", K::Text}}, 2},
        {"ListTeams", {"school..Info_Team"}, {{"TeamID", "paraid", K::Text}}, 9},
        {"ListGrades", {"school..Info_Grade"}, {{"GradeID", "paraid", K::Number}}, 5},
        {"ListClasses", {"school..Info_Class"}, {{"ClassID", "paraid", K::Number}}, 7},
        // The group's team links go first, so that no link is left without its group.
        {"ListCoachGroup",
         {"school..Info_Master_Group_Team", "school..Info_Master_Group"},
         {{"GroupID", "paraid", K::Number}},
         4},
        {"ListTrainingGroup",
         {"school..Info_TeamGroup"},
         {{"TeamID", "teamid", K::Text}, {"GroupName", "paraname", K::Text}},
         32},
        {"ListTest",
         {"school..Info_TestItems"},
         {{"TypeNo", "typeno", K::Number},
          {"TeamID", "teamid", K::Text},
          {"TestItemID", "paraid", K::Text}},
         35},
        {"ListOutLine",
         {"school..Info_OutlineItems"},
         {{"TypeNo", "typeno", K::Number},
          {"TeamID", "teamid", K::Text},
          {"TestItemID", "paraid", K::Text}},
         36},
        {"ListCourse", {"school..Info_Course"}, {{"CourseID", "paraid", K::Number}}, 6},
        {"ListDeptment", {"school..Info_School_Office"}, {{"OfficeID", "paraid", K::Number}}, 37},
        {"ListAward", {"school..Info_School_Award"}, {{"AwardID", "paraid", K::Number}}, 38},
    };
    return rules;
}

// The comparison is exact, including case. The result is null for a list without a rule and
// otherwise points into the static table, so the caller must test it and must not delete it.
const DeleteRule *deleteRuleFor(const QString &listName) {
    for (const DeleteRule &rule : deleteRules())
        if (listName == QLatin1String(rule.listName))
            return &rule;
    return nullptr;
}

// One condition is built from all keys and shared by every table of the rule, so each of those
// tables needs all the key columns. ListCoachGroup gives two statements with the same SchoolID and
// GroupID conditions, to be run in the order returned.
std::optional<QStringList> deleteStatements(const DeleteRule &rule,
                                            const std::function<QString(const QString &)> &value,
                                            QString *badValue) {
    QString where = QStringLiteral(" where SchoolID=") + lit(value("schoolid"));
    for (const DeleteKey &key : rule.keys) {
        const QString text = value(QString::fromLatin1(key.itemKey));
        const auto written = sqlValue(text, key.kind == KeyKind::Number ? SqlValueKind::Integer
                                                                        : SqlValueKind::Text);
        // Gives up before any statement exists. Skipping the key instead would widen the delete:
        // without GradeID it would match all grades of the school. badValue may be null.
        if (!written) {
            if (badValue)
                *badValue = text;
            return std::nullopt;
        }
        where += QStringLiteral(" and ") + QString::fromLatin1(key.column) + u'=' + *written;
    }
    QStringList statements;
    for (const QString &table : rule.tables)
        statements << QStringLiteral("delete from ") + table + where;
    return statements;
}

QString deleteConfirmation(const QString &name) {
    return QStringLiteral("是否确定要删除【") + name + QStringLiteral("】?");
}

// The control name is the key by which detailColumn finds the column, and the order here is the
// order of the columns in detailsFieldList.
const QList<DetailText> &detailTexts() {
    static const QList<DetailText> texts = {
        {"edtSchool_Address", "Address", "学校地址", "", ""},
        {"edtSchool_PostCode", "postalcode", "邮政编码", "", ""},
        {"edtSchool_Tele", "TelephoneNo", "联系电话", "", ""},
        {"edtSchool_Org", "Governing", "主管单位", "", ""},
        {"edtSchool_Date", "StartDate", "建校日期", "", "日期格式：yyyy-mm-dd"},
        {"edtSchool_Scale", "Scale", "审批规模", "", ""},
        {"edtSchool_Area", "Area", "占地面积", "平方米", ""},
        {"edtSchool_Building", "Building", "建筑面积", "平方米", ""},
        {"edtSchool_Teachers", "Teachers", "教职工人数", "人", ""},
    };
    return texts;
}

// The same three columns are written out in detailsInsertSql, so a flag added here has to be added
// there too if new rows should start with it at 0.
const QList<DetailFlag> &detailFlags() {
    static const QList<DetailFlag> flags = {
        {"chkBase_ZJ", "IsZJBase", "是否总局命名基地"},
        {"chkBase_ZX", "IsZXBase", "是否项目中心命名基地"},
        {"chkBase_SJ", "IsSJBase", "是否省局命名基地"},
    };
    return flags;
}

// Gives an empty text for an unknown control. The caller has to check for it, because
// detailsUpdateSql would otherwise build a statement without a column name.
QString detailColumn(const QString &control) {
    for (const DetailText &text : detailTexts())
        if (control == QLatin1StringView(text.control))
            return QString::fromLatin1(text.column);
    for (const DetailFlag &flag : detailFlags())
        if (control == QLatin1StringView(flag.control))
            return QString::fromLatin1(flag.column);
    return {};
}

// Three flags, nine texts and SchoolID make 13 names joined by semicolons, from
// "IsZJBase;IsZXBase" to "Teachers;SchoolID".
QString detailsFieldList() {
    QStringList fields;
    for (const DetailFlag &flag : detailFlags())
        fields << QString::fromLatin1(flag.column);
    for (const DetailText &text : detailTexts())
        fields << QString::fromLatin1(text.column);
    fields << QStringLiteral("SchoolID"); // the school the row is of: another school's is refused
    return fields.join(u';');
}

QString detailsSelectSql(const QString &schoolId) {
    return QStringLiteral("select * from school..Info_SchoolDetails where SchoolID=") +
           lit(schoolId);
}

// The flags start at 0, which flagSet reads as off. The text columns are not named, so the
// database decides their first content.
QString detailsInsertSql(const QString &schoolId, const QString &schoolName) {
    return QStringLiteral("insert into school..Info_SchoolDetails "
                          "(SchoolID,SchoolName,IsZJBase,IsZXBase,IsSJBase) values (") +
           lit(schoolId) + u',' + lit(schoolName) + QStringLiteral(",0,0,0)");
}

// Only schoolId is turned into a literal here; column and value enter the statement unchanged. A
// raw text passed as value has to go through sqlValue or sqlText first.
QString detailsUpdateSql(const QString &column, const QString &value, const QString &schoolId) {
    return QStringLiteral("update school..Info_SchoolDetails set ") + column + u'=' + value +
           QStringLiteral(" where SchoolID=") + lit(schoolId);
}

// "1" and " 2 " are set; "0", an empty text, "true" and "1.5" are not, because the whole trimmed
// text has to parse as an integer.
bool flagSet(const QString &value) {
    bool ok = false;
    const qlonglong number = value.trimmed().toLongLong(&ok);
    return ok && number != 0;
}

} // namespace schoolpara
