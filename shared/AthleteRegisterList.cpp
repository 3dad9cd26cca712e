/*
 * Holds the athlete register lists as data and builds the SQL that fills them. One table gives
 * each list kind its fields, titles and column specs; another maps field names to SQL expressions.
 * Query selects all the mapped fields whatever the kind, so one statement serves different
 * layouts, and ColumnsFor tells which of them to show and in what order. The expressions depend on
 * the table aliases a, b and c that FromClause sets, so the two have to change together.
 */
#include "AthleteRegisterList.h"

#include "SqlText.h"

#include <algorithm>

namespace registerlist {

namespace {

// Kind 6 and 7 differ only in the width of the registration-time column.
constexpr char AgreementFields[] = "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fXYJFDW;fXYQX;"
                                   "ScoreType;fJFBL;ChangeStatus;fSFSWHJ;YXDBZ;fXTXMC";
// Thirteen titles and a closing semicolon. ColumnsFor puts the caller's title next, above fSFSWHJ,
// and AgreementAfter supplies the last two, which makes 16 titles for the 16 fields.
constexpr char AgreementTitles[] = "姓名;单位;项目;性别;注册号;注册时间;参赛年龄;身份证号;"
                                   "双计分单位;截止时间;计分类别;计分比例(%);审核状态;";
// The leading semicolon closes the title inserted before it; without it that title and the next
// would run together.
constexpr char AgreementAfter[] = ";优秀队;就读学校";

// Each row gives kind, description, fields, titles, titles after the inserted one, and specs.
// Fields, titles and specs belong together by position, as in kind 12 with seven of each, so a
// column added or removed must change in all three. A null before the specs means the titles are
// already complete and nothing is inserted. Some names differ in case from FieldTable, such as
// idcardno and IDCardNo, so matching the two has to ignore case.
const std::vector<Layout> LayoutTable = {
    {0, "declaration list with school and family record",
     "fxm;fdbdw;fcsxm;fxb;fcsny;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;FBKDD;"
     "clzt;fxtxmc;fxjlxm;fxrxsj;fxjdah;fbkdd;fcxsj;fqg;ffkbcs;ffkbh;fjzxm;fjzsj;fjzdw;fjtdz",
     "姓名;单位;项目;性别;出生年月;相片;指纹;户口本;学籍卡;身份证号;有效期;",
     ";优秀队;学籍年级;状态;就读学校;带训教练;入校时间;学籍档案号;学籍年级;从训时间;籍贯;"
     "户口派出所;户口本号;家长姓名;家长电话;家长单位;家庭住址",
     "48;48KC;48KC;28C;64C;32C;32C;32C;32C;130C;56C;32BC;32C;70C;60C;130;56C;60C;80C;60C;60C;"
     "48C;100C;60C;56C;60C;80C;120C"},
    {1, "registration list with review result",
     "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;"
     "fsfswhj;yxdbz;spjg",
     "姓名;单位;项目;性别;注册号;注册时间;出生年月;参赛年龄;相片;指纹;注册证;户口本;学籍卡;"
     "身份证号;",
     ";优秀队;申报审核状态",
     "56;48KC;64KC;32C;96C;48C;56C;56C;48C;32C;32C;32C;32C;140C;32BC;32C;140"},
    {2, "registration list with category",
     "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;qx;"
     "fsfswhj;yxdbz;zclb",
     "姓名;单位;项目;性别;注册号;注册时间;出生年月;参赛年龄;相片;指纹;注册证;户口本;学籍卡;"
     "身份证号;有效期;",
     ";优秀队;注册类别",
     "56;48KC;64KC;32C;96C;48C;56C;56C;32C;32C;32C;32C;32C;140C;50C;32BC;32C;40C"},
    {3, "incomplete-data list",
     "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;yxdbz;"
     "zclb;clzt;remark",
     "姓名;单位;项目;性别;注册时间;参赛年龄;相片;指纹;户口本;学籍卡;身份证号;有效期;",
     ";优秀队;类别;状态;备注",
     "56;48KC;64C;48C;48C;56C;32C;32C;32C;32C;140C;60C;32BC;32C;32C;80C;160"},
    {4, "change-of-sport list",
     "fxm;fxb;fDBDW;fCSXMOld;fCSXMNew;ChangeStatus;zcsj;fgl;IDCardNo;qx;fSFSWHJ;YXDBZ;fXTXMC",
     "姓名;性别;单位;原项目;申请转项;审核状态;注册时间;参赛年龄;身份证号;有效期;",
     ";优秀队;就读学校", "56;32C;64QKC;64C;56C;60C;56C;48C;120C;50C;32BC;32C;160"},
    {5, "exchange list",
     "fxm;fxb;fCSXM;fCSXMOld;fXYJFDW;fXYQX;ChangeStatus;zcsj;fgl;IDCardNo;qx;fSFSWHJ;YXDBZ;"
     "fXTXMC",
     "姓名;性别;项目;原单位;交流单位;截止时间;审核状态;注册时间;参赛年龄;身份证号;有效期;",
     ";优秀队;就读学校", "56;32C;64QKC;64C;80C;48C;60C;56C;48C;120C;50C;32BC;32C;160"},
    {6, "scoring-agreement list", AgreementFields, AgreementTitles, AgreementAfter,
     "56;64QKC;64QKC;32C;96C;32C;56C;140C;80C;48C;80C;32C;60C;32BC;32C;160"},
    {7, "scoring-agreement list, wider registration time", AgreementFields, AgreementTitles,
     AgreementAfter, "56;64QKC;64QKC;32C;96C;48C;56C;140C;80C;48C;80C;32C;60C;32BC;32C;160"},
    {9, "bone-age collection numbers",
     "GroupTitle;BoneAgeNo;fxm;zch;fdbdw;fcsxm;fxb;fcsny;fgl;BoneAgeTime",
     "小组;采集序号;姓名;注册号;单位;项目;性别;出生年月;参赛年龄;采集时间", nullptr,
     "64KC;48C;56C;96C;48C;64C;32C;56C;56C;100C"},
    {11, "national registration list", "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;fzjzch;N_Start;N_End",
     "单位;项目;姓名;性别;参赛年龄;身份证号;全国注册类别;协议起始时间;协议截止时间", nullptr,
     "60C;60C;60C;30C;40C;140C;80C;80C;80C"},
    {12, "fitness test list", "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;FitNessFlag",
     "单位;项目;姓名;性别;参赛年龄;身份证号;体能测试", nullptr, "60C;60C;60C;30C;40C;140C;60C"},
    {13, "culture test list", "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;CultureFlag",
     "单位;项目;姓名;性别;参赛年龄;身份证号;文化成绩", nullptr, "60C;60C;60C;30C;40C;140C;60C"},
    {14, "fitness and culture list", "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;FitNessFlag;CultureFlag",
     "单位;项目;姓名;性别;参赛年龄;身份证号;体能测试;文化成绩", nullptr,
     "60C;60C;60C;30C;40C;140C;60C;60C"},
    {15, "national registration status list",
     "fdbdw;fcsxm;fxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;qx;"
     "fsfswhj;yxdbz;zclb;N_Status;fGlid",
     "单位;项目;姓名;性别;注册号;注册时间;出生年月;参赛年龄;相片;指纹;注册证;户口本;学籍卡;"
     "身份证号;有效期;",
     ";优秀队;注册类别;全国注册状态;管理号",
     "48QKC;64QKC;56C;32C;96C;48C;56C;56C;32C;32C;32C;32C;32C;140C;50C;32BC;32C;40C;90C;2L"},
    {16, "qualified list with school and family record",
     "zclb;fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;"
     "qx;fsfswhj;yxdbz;fxjdah;fbkdd;fcxsj;fxjlxm;fxtxmc;fxrxsj;fqg;ffkbcs;ffkbh;fjzxm;fjzsj;fjzdw;"
     "fjtdz",
     "类别;姓名;单位;项目;性别;注册号;注册时间;出生年月;参赛年龄;相片;指纹;注册证;户口本;学籍卡;"
     "身份证号;有效期;",
     ";优秀队;学籍档案号;学籍年级;从训时间;带训教练;就读学校;入校时间;籍贯;户口派出所;户口本号;"
     "家长姓名;家长电话;家长单位;家庭住址",
     "32C;56;48KC;64KC;32C;96C;48C;56C;56C;32C;32C;32C;32C;32C;140C;50C;32BC;32C;80C;60C;60C;"
     "56C;120C;60C;40C;120C;60C;56C;60C;80C;120C"},
};

// The validity end of the identity card, from "start-end" or a single date: "yyyy.mm".
#define ARENA_DASH "charindex('-',fyxqx)"
// Four written forms lead to the same result: '2015.03.01-2025.03.01', '20150301-20250301',
// '2025.03.01' and '20250301' all give '2025.03'. The test for a dot comes first because dotted
// dates can be cut as 7 characters, while undotted ones need year and month cut apart and joined
// with a dot. The column has no table alias, so it must exist in just one of the joined tables.
constexpr char ValidityEnd[] =
    "case when fyxqx is null then ' ' "
    "when charindex('.',fyxqx)>0 then (case when " ARENA_DASH ">0 then substring(fyxqx," ARENA_DASH
    "+1,7) else left(fyxqx,7) end) "
    "when " ARENA_DASH ">0 then substring(fyxqx," ARENA_DASH "+1,4)+'.'+substring(fyxqx," ARENA_DASH
    "+5,2) "
    "else substring(fyxqx,1,4)+'.'+substring(fyxqx,5,2) end";
#undef ARENA_DASH

// The household-register pages (①/②) and whether the residence card is there too (*).
constexpr char Residence[] =
    "case when a.Have_Residence_Card>0 and a.Have_Residence_1>0 and a.Have_Residence_2>0 then "
    "'②*' when a.Have_Residence_Card=0 and a.Have_Residence_1>0 and a.Have_Residence_2>0 then "
    "'②' when a.Have_Residence_Card>0 and (a.Have_Residence_1>0 or a.Have_Residence_2>0) then "
    "'①*' when a.Have_Residence_Card=0 and (a.Have_Residence_1>0 or a.Have_Residence_2>0) then "
    "'①' else ' ' end";

// The household and school pages are asked of first registrations and of confirmations first
// registered after 2013 only.
constexpr char Remark[] =
    "(case when a.Have_Photo=0 then '缺相片 ' else '' end)+"
    "(case when a.Have_FingerPrint=0 then '缺指纹 ' else '' end)+"
    "(case when a.Have_IDCard=0 then '缺身份证 ' else '' end)+"
    "(case when a.ftype=0 or (a.ftype=1 and left(a.fzcsj,4)>'2013') then "
    "(case when a.Have_Residence_1=0 then '缺户口户主页 ' else '' end)+"
    "(case when a.Have_Residence_2=0 then '缺户口本人页 ' else '' end)+"
    "(case when a.Have_SchollCard=0 then '缺学籍卡 ' else '' end) else '' end)";

// The order of the cases decides what is shown: a row with Status 4 that lacks both bone age and
// identity card gets only the bone-age note. isnull keeps the note when b.spjg is null, since
// joining text to null would normally give null. For other rows a null or blank result reads as
// not declared.
constexpr char ReviewResult[] =
    "case when a.Status=4 and a.Have_BoneAge=0 then isnull(b.spjg,'')+'(无参赛年龄)' "
    "when a.Status=4 and a.Have_IDCard=0 then isnull(b.spjg,'')+'(无身份证)' "
    "when ltrim(rtrim(isnull(b.spjg,'')))='' then '未申报' else b.spjg end";

// An athlete without a row in b fails both OP_Flag tests, as comparisons with null are not true,
// and ends in the unknown state. So does OP_Flag 1 while fDeclared is not 1. A refused declaration
// shows the stored review text itself.
constexpr char DeclarationState[] =
    "case when b.OP_Flag=1 and b.fDeclared=1 then '待审核' "
    "when b.OP_Flag=11 and b.fOK=0 then b.spjg "
    "when b.OP_Flag=11 and b.fOK<>0 then '审核通过' else '未知状态' end";

// The type in b wins whenever it is set; a.fType counts only if b has no row or no type. The two
// code sets differ: 3 is expired when it comes from a, but unknown when it comes from b.
constexpr char Category[] =
    "case when b.fType is null then (case a.fType when 0 then '首注' when 1 then '确认' "
    "when 3 then '过期' when 8 then '备案' when 9 then '退役' else '未知' end) "
    "else (case b.fType when 0 then '首注' when 1 then '确认' else '未知' end) end";

// {Y} is the registration year as a text literal.
constexpr char NationalStatus[] =
    "case when ltrim(rtrim(isnull(a.fzjzch,''))) not in ('','无') and "
    "left(isnull(a.fdwfz,''),4)>={Y} then a.fzjzch+'(有效)' else '未注册或过期' end";

// Each entry pairs the result column name with the expression that yields it. Values from b and c
// can be null because of the outer joins, so expressions that choose a text need an else branch
// fit for a missing row: ChangeStatus then reads as pending and FitNessFlag as none. Where two
// sources exist the order is a preference: fxb takes a, then c, then 'X'. A field named in a
// layout needs an entry here, or the query returns no column for it.
const std::vector<Field> FieldTable = {
    {"fGlid", "a.fGlid"},
    {"fxm", "a.fxm"},
    {"fdbdw", "a.fdbdw"},
    {"fcsxm", "a.fcsxm"},
    {"fqg", "a.fQG"},
    {"fjzsj", "a.fJZSJ"},
    {"FBKDD", "a.FBKDD"},
    {"fjzxm", "a.fJZXM"},
    {"fcxsj", "a.fCXSJ"},
    {"fxjdah", "a.fXJDAH"},
    {"fxjlxm", "a.fXJLXM"},
    {"fxtxmc", "a.fXTXMC"},
    {"fxrxsj", "a.fXRXSJ"},
    {"ffkbcs", "a.fFKBCS"},
    {"ffkbh", "a.fFKBH"},
    {"fjzdw", "a.fJZDW"},
    {"fjtdz", "a.fJTDZ"},
    {"fxb", "case when ltrim(rtrim(isnull(a.fxb,'')))<>'' then a.fxb "
            "when ltrim(rtrim(isnull(c.fxb,'')))<>'' then c.fxb else 'X' end"},
    {"zch", "a.fzch"},
    {"zcsj", "left(a.fzcsj,4)"},
    {"fcsny", "left(a.fcsly,7)"},
    {"fgl", "a.fgl"},
    {"bz_zw", "a.bz_zw"},
    {"bz_kh", "a.bz_kh"},
    {"fSFSWHJ", "a.fSFSWHJ"},
    {"bz_xp", "case when a.Have_Photo>0 then '√' else ' ' end"},
    {"IDCardNo", "case when ltrim(rtrim(isnull(a.IDCardNo,'')))<>'' then a.IDCardNo "
                 "else a.fsfz end"},
    {"clzt", DeclarationState},
    {"spjg", ReviewResult},
    {"zclb", Category},
    {"Residence", Residence},
    {"SchoolCard", "case when a.Have_SchollCard>0 then '√' else ' ' end"},
    {"YXDBZ", "case a.fSFYXD when 1 then '★' when 2 then '☆' when 3 then '◎' else ' ' end"},
    {"qx", ValidityEnd},
    {"BoneAgeNo", "b.BoneAgeNo"},
    {"BoneAgeTime", "b.BoneAgeTime"},
    {"GroupTitle", "case when b.BoneAgeGroup>0 then '第'+cast(b.BoneAgeGroup as varchar(10))+'组' "
                   "else '' end"},
    {"fzjzch", "a.fZJZCH"},
    {"N_Start", "left(a.fZJZCSJ,7)"},
    {"N_End", "left(a.fDWFZ,7)"},
    {"N_Status", NationalStatus},
    {"fCSXMOld", "b.fCSXMOld"},
    {"fCSXMNew", "b.fCSXMNew"},
    {"ChangeStatus", "case when b.fChangeDeclared>=4 then '审核通过' "
                     "when b.fChangeDeclared=3 then '审核否决' else '待审核' end"},
    {"fXYJFDW", "case when b.fChangeDeclared>=4 and b.fChangeType=7 then a.fXYJFDW "
                "when b.fChangeDeclared>=4 and b.fChangeType=1 then a.fDBDW "
                "when b.fChangeType in (7,1) then b.fCSXMNew else a.fXYJFDW end"},
    {"fXYQX", "case when b.fChangeDeclared>=4 and b.fChangeType=7 then a.fXYQX "
              "when b.fChangeDeclared>=4 and b.fChangeType=1 then a.fJLJZSJ else '' end"},
    {"ScoreType", "case a.ScoreType when 0 then '正常计分' when 1 then '省队市办' "
                  "when 2 then '项目示范基地' when 3 then '交流双计' when 4 then '青岚澜溪双计' "
                  "when 5 then '协议计分' when 7 then '联合培养计分' else '未知类别' end"},
    {"fJFBL", "a.fJFBL"},
    {"Remark", Remark},
    {"FitNessFlag", "case when b.fitness_ok>1 then '√' when b.fitness_ok=1 then '不合格' "
                    "else '无' end"},
    {"CultureFlag", "case when b.Culture_OK>1 then '√' when b.Culture_OK=1 then '不合格' "
                    "else '无' end"},
};

} // namespace

// Hands out the table itself, not a copy, in the order written above. It is filled during static
// initialisation, so static initialisers in other source files must not depend on it.
const std::vector<Layout> &Layouts() {
    return LayoutTable;
}

// Returns a reference into LayoutTable, valid for the whole run of the program.
const Layout &LayoutFor(int kind) {
    const auto it = std::find_if(LayoutTable.begin(), LayoutTable.end(),
                                 [kind](const Layout &l) { return l.kind == kind; });
    // A kind with no row, such as 8 or 10, gets the default layout through a second call.
    // DefaultKind must itself have a row, otherwise the call would repeat without end.
    return it != LayoutTable.end() ? *it : LayoutFor(DefaultKind);
}

// Builds fresh strings, so the caller may change them without touching the table.
Columns ColumnsFor(int kind, const QString &nonLocalTitle, bool withRowNumber) {
    const Layout &l = LayoutFor(kind);
    Columns c{QString::fromUtf8(l.fields), QString::fromUtf8(l.titles), QString::fromUtf8(l.specs)};
    // The title goes between two halves that already carry their semicolons. An empty
    // nonLocalTitle still leaves its place, so later titles stay above their own fields. Layouts
    // without a second half ignore the argument.
    if (l.titlesAfter)
        c.titles += nonLocalTitle + QString::fromUtf8(l.titlesAfter);
    // All three strings get the extra entry, or every later column would shift against its title
    // and width. For kind 12 the specs then begin "40;60C;". No rowno exists in FieldTable, so the
    // query does not deliver the number.
    if (withRowNumber) {
        c.fields.prepend(QStringLiteral("rowno;"));
        c.titles.prepend(QStringLiteral("序号;"));
        c.specs.prepend(QStringLiteral("40;"));
    }
    return c;
}

const std::vector<Field> &Fields() {
    return FieldTable;
}

// Lists every entry of FieldTable, not just those of one layout, as "expression as name" joined by
// commas; the first item is "a.fGlid as fGlid".
QString SelectList(int year) {
    QStringList items;
    items.reserve(int(FieldTable.size()));
    // Passed as text because NationalStatus compares it with the first four characters of a date
    // column. Four-digit years sort the same way as text and as numbers.
    const QString yearText = sqlText(QString::number(year));
    for (const Field &f : FieldTable) {
        // Expressions without {Y} pass through the replacement unchanged.
        items << QString::fromUtf8(f.expression).replace(QLatin1String("{Y}"), yearText) +
                     QStringLiteral(" as ") + QLatin1String(f.name);
    }
    return items.join(QLatin1Char(','));
}

// The year becomes part of a table name, so 2020 reads tbAthlete_Declared_2020 and that table must
// exist. As an int it can add nothing but a number. The left outer joins keep athletes who have no
// declaration or card row; a second matching row in b or c would list the athlete twice.
QString FromClause(int year) {
    return QStringLiteral("tbAthlete_Info a left outer join tbAthlete_Declared_%1 b on "
                          "a.OrgID=b.OrgID and a.fGLID=b.fGLID left outer join tbAthlete_IDCard c "
                          "on a.fGLID=c.fGlid")
        .arg(year);
}

// terms and order are pasted in as they are, so the caller must pass finished SQL with its values
// already quoted. Conditions have to name columns through a, b or c, since a where clause cannot
// see the names given in the select list.
QString Query(int year, const QString &terms, const QString &order) {
    QString sql =
        QStringLiteral("select ") + SelectList(year) + QStringLiteral(" from ") + FromClause(year);
    // An empty part drops its keyword too, so the statement never ends in a bare "where" or "order
    // by".
    if (!terms.isEmpty())
        sql += QStringLiteral(" where ") + terms;
    if (!order.isEmpty())
        sql += QStringLiteral(" order by ") + order;
    return sql;
}

// Supplies text fit for Query's order argument. Kind 9 sorts by collection group and number, which
// come from b; the other kinds, unknown ones included, sort by columns of a.
QString OrderFor(int kind) {
    return kind == 9 ? QStringLiteral("b.BoneAgeGroup,b.BoneAgeNo")
                     : QStringLiteral("a.fDBDW,a.fCSXM,a.fXM");
}

} // namespace registerlist
