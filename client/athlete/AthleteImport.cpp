/*
 * Turns pasted table lines into JSON bodies for athlete registration and national enrolment. The
 * caller's list of titles links the steps: ticking changes it, and a caption's position in it is
 * the position of its cell in each line. The titles must therefore stand in the same order as the
 * pasted columns. The expected path is to check the titles with the matching problem function,
 * split each line with importLineCells, and pass the cells to a body builder. No state is kept
 * here between calls.
 */
#include "AthleteImport.h"

#include "PastedTables.h"

namespace athleteform {

namespace {

// Decodes as UTF-8 because the captions are Chinese; the Latin-1 conversion used for the JSON keys
// would garble them.
QString caption(const char *utf8) {
    return QString::fromUtf8(utf8);
}

// These must equal the captions in the column table exactly, since titles are found by comparing
// whole texts.
const QString kIDCard = QStringLiteral("身份证号码");
const QString kBirthDay = QStringLiteral("出生日期");
const QString kGender = QStringLiteral("性别");

} // namespace

const QList<ImportColumn> &athleteImportColumns() {
    // The body builders repeat these captions instead of reading the table, so a caption changed
    // here alone would no longer be found and its cell would read as empty. The third text is
    // empty where registrationBody sends nothing for the column. The "不导入列" entries let a pasted
    // column be skipped while those after it keep their positions.
    static const QList<ImportColumn> columns = {
        {"chkInfoName", "运动员姓名", "name"},
        {"chkInfoIDCard", "身份证号码", "idcard"},
        {"chkBirthDay", "出生日期", "birth"},
        {"chkGender", "性别", "gender"},
        {"chkLocalAddress", "出生地点", "adress"},
        {"chkSchoolFrom", "选送学校", "school"},
        {"chkCoachFrom", "选送教练", ""},
        {"chkSchool", "就读学校", "schoolreg"},
        {"chkCoach", "教练员姓名", "coach"},
        {"chkSchoolTime", "入校时间", "schooltime"},
        {"chkTrainingTime", "从训(集训)时间", "trainingtime"},
        {"chkSchoolGrade", "学籍年级", "schoolgrade"},
        {"chkSchoolID", "学籍档案号", "schoolenrollid"},
        {"chkPoliceStation", "户口派出所", "policestation"},
        {"chkResidenceID", "户口本号", "householdno"},
        {"chkNativePlace", "籍贯", "native"},
        {"chkParentName", "家长姓名", "parentname"},
        {"chkParentUnit", "家长单位", "parentunit"},
        {"chkParentTele", "家长电话", "parenttele"},
        {"chkFamilyAddress", "家庭住址", "familyaddress"},
        {"chkRemark", "备注信息", "remark"},
        {"chkTrainingStart", "集训开始时间", "trainingstart"},
        {"chkTrainingEnd", "集训截止时间", "trainingend"},
        {"chkFromUnit", "选送单位", "fromcounty"},
        {"chkQuality", "学生类别", "quality"},
        {"chkSport", "从训项目", "sport"},
        {"chkUnit", "注册单位", "unit"},
        {"chkUnit2", "二级单位(县区)", "unit2"},
        {"chkDouble", "双计单位", "doubleunit"},
        {"chkAgreement", "协议单位", "agreementunit"},
        {"chkEnrollID", "注册号", "enrollid"},
        {"chkNationality", "民族", "nation"},
        {"chkNonLocalFlag", "户籍属性", "nonlocalflag"},
        {"chkNationEnrollStart", "全国注册时间", ""},
        {"chkNationEnrollEnd", "全国注册终止", ""},
        {"chkNationEnrollNo", "全国注册号", ""},
        {"chkTemp1", "不导入列1", ""},
        {"chkTemp2", "不导入列2", ""},
        {"chkTemp3", "不导入列3", ""},
        {"chkTemp4", "不导入列4", ""},
        {"chkTemp5", "不导入列5", ""},
        {"chkTemp6", "不导入列6", ""},
        {"chkTemp7", "不导入列7", ""},
        {"chkTemp8", "不导入列8", ""},
    };
    return columns;
}

bool isType12OnlyColumn(const QString &box) {
    return box == u"chkSchoolFrom" || box == u"chkCoachFrom" || box == u"chkFromUnit" ||
           box == u"chkQuality";
}

// A ticked caption goes to the end, so the order of ticking becomes the order of the columns.
// Unticking moves the later titles one place forward.
void tickImportColumn(QStringList &titles, const QString &caption, bool ticked) {
    if (ticked)
        titles << caption;
    else
        titles.removeOne(caption);
}

void tickImportIDCard(QStringList &titles, bool ticked) {
    if (!ticked) {
        // Unticking takes out the number alone; titles already replaced by placeholders stay as
        // they are.
        titles.removeOne(kIDCard);
        return;
    }
    titles << kIDCard;
    // The number makes birth date and gender needless, but their pasted cells are still there, so
    // the titles are replaced and not removed. 出生日期, 性别 becomes 不导入列9, 不导入列X, 身份证号码. The endings 9
    // and X do not clash with columns 1 to 8 of the table.
    if (const qsizetype at = titles.indexOf(kBirthDay); at >= 0)
        titles[at] = QStringLiteral("不导入列9");
    if (const qsizetype at = titles.indexOf(kGender); at >= 0)
        titles[at] = QStringLiteral("不导入列X");
}

QString importTitleRow(const QStringList &titles, const QString &separator) {
    return QStringLiteral("【") + titles.join(separator) + QStringLiteral("】");
}

// Works on its own copy of the lines. The second line is used only for an empty list; otherwise
// the first line is overwritten, whatever it held, and the rest stays.
QStringList withImportTitle(QStringList lines, const QString &title, const QString &secondLine) {
    if (lines.isEmpty())
        lines << title << secondLine;
    else
        lines[0] = title;
    return lines;
}

std::optional<QStringList> importLineCells(const QString &line, bool dropCarriageReturns) {
    if (line.trimmed().isEmpty())
        return std::nullopt;
    QStringList cells = markedLineCells(line, dropCarriageReturns);
    // Counts the cells the line was split into, not the ticked titles, so a line of three cells is
    // skipped without a message.
    if (cells.size() < 4)
        return std::nullopt;
    return cells;
}

// A caption that was not ticked and a line too short to reach it both give an empty text, so
// callers cannot tell the two apart. The parameter hides the function `caption` inside this body.
QString importCell(const QStringList &cells, const QStringList &titles, const QString &caption) {
    const qsizetype at = titles.indexOf(caption);
    return at >= 0 && at < cells.size() ? cells.at(at) : QString();
}

JsonValue registrationBody(const QStringList &cells, const QStringList &titles,
                           const RegistrationDefaults &d) {
    // `cell` keeps the text as pasted, while `trimmed` strips the blanks around it; the choice
    // differs from key to key below.
    const auto cell = [&](const char *c) { return importCell(cells, titles, caption(c)); };
    const auto trimmed = [&](const char *c) { return cell(c).trimmed(); };
    const auto orBlank = [](const QString &t) { return t.isEmpty() ? QStringLiteral(" ") : t; };
    const bool type12 = d.athleteType == 12;

    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), d.orgId);
    body.add(QStringLiteral("sourcemode"), "EXCEL");
    body.add(QStringLiteral("type"), QString::number(d.athleteType));
    const QString unit = cell("注册单位");
    // The default unit fills in for an empty cell as well as for a missing column. A cell of
    // blanks is not empty and is sent as it is.
    body.add(QStringLiteral("unit"), orBlank(unit.isEmpty() ? d.unit : unit));
    // Here the column decides, not the cell: once 从训项目 is ticked, an empty cell sends a single
    // blank and the default sport is not used.
    const bool sportColumn = titles.contains(caption("从训项目"));
    body.add(QStringLiteral("sport"), orBlank(sportColumn ? cell("从训项目") : d.sport));
    body.add(QStringLiteral("unit2"), cell("二级单位(县区)"));
    body.add(QStringLiteral("name"), trimmed("运动员姓名"));
    const QString idCard = trimmed("身份证号码");
    body.add(QStringLiteral("idcard"), idCard);
    // Birth date and gender are sent only for a line without an identity number; otherwise both
    // keys are absent.
    if (idCard.isEmpty()) {
        body.add(QStringLiteral("birth"), cell("出生日期"));
        body.add(QStringLiteral("gender"), cell("性别"));
    }
    body.add(QStringLiteral("adress"), trimmed("出生地点"));
    // The same column 就读学校 lands under "schoolreg" for type 12, where "school" holds the sending
    // school, and under "school" for other types.
    if (type12) {
        body.add(QStringLiteral("school"), trimmed("选送学校"));
        body.add(QStringLiteral("schoolreg"), trimmed("就读学校"));
    } else {
        body.add(QStringLiteral("school"), trimmed("就读学校"));
    }
    // Pairs of JSON key and caption; their order here is the order in the body.
    const std::pair<const char *, const char *> middle[] = {{"schooltime", "入校时间"},
                                                            {"trainingtime", "从训(集训)时间"},
                                                            {"coach", "教练员姓名"},
                                                            {"schoolenrollid", "学籍档案号"},
                                                            {"schoolgrade", "学籍年级"},
                                                            {"policestation", "户口派出所"},
                                                            {"native", "籍贯"},
                                                            {"householdno", "户口本号"},
                                                            {"familyaddress", "家庭住址"},
                                                            {"parentname", "家长姓名"},
                                                            {"parentunit", "家长单位"},
                                                            {"parenttele", "家长电话"}};
    for (const auto &[key, c] : middle)
        body.add(QString::fromLatin1(key), trimmed(c));
    // The flag is optional and must be tested before it is read. Type 12 alone sends it under its
    // own key.
    if (type12 && d.athleteFlag)
        body.add(QStringLiteral("athleteflag"), *d.athleteFlag);
    body.add(QStringLiteral("fromcounty"), trimmed("选送单位"));
    QString quality = trimmed("学生类别");
    // This fallback is not tied to type 12: with a flag set, any athlete without a 学生类别 gets it as
    // the quality.
    if (quality.isEmpty() && d.athleteFlag)
        quality = *d.athleteFlag;
    body.add(QStringLiteral("quality"), quality);
    const std::pair<const char *, const char *> last[] = {{"trainingstart", "集训开始时间"},
                                                          {"trainingend", "集训截止时间"},
                                                          {"remark", "备注信息"},
                                                          {"nation", "民族"},
                                                          {"doubleunit", "双计单位"},
                                                          {"agreementunit", "协议单位"},
                                                          {"enrollid", "注册号"},
                                                          {"nonlocalflag", "户籍属性"}};
    for (const auto &[key, c] : last)
        body.add(QString::fromLatin1(key), trimmed(c));
    return body;
}

JsonValue nationEnrollBody(const QStringList &cells, const QStringList &titles,
                           const NationEnrollSession &s) {
    const auto cell = [&](const char *c) { return importCell(cells, titles, caption(c)); };
    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), s.orgId);
    // The athlete is identified by identity number alone, so the id stays empty.
    body.add(QStringLiteral("athleteid"), QString());
    body.add(QStringLiteral("idcardno"), cell("身份证号码"));
    // Code and title are fixed here and agree with the "9" row of the flag table, but this body
    // also carries a start and an end time.
    body.add(QStringLiteral("functype"), "9");
    body.add(QStringLiteral("flagvalue"), cell("全国注册号"));
    body.add(QStringLiteral("starttime"), cell("全国注册时间"));
    body.add(QStringLiteral("endtime"), cell("全国注册终止"));
    body.add(QStringLiteral("remark"), QString());
    body.add(QStringLiteral("functionpass"), s.functionPass);
    body.add(QStringLiteral("userid"), s.userId);
    body.add(QStringLiteral("mstaffid"), s.staffId);
    body.add(QStringLiteral("functitle"), "nationenroll");
    return body;
}

QString registrationTitlesProblem(const QStringList &titles) {
    // The missing name is reported before the count, and placeholder titles count towards the
    // four. Name, number and sport alone are therefore too few.
    if (!titles.contains(caption("运动员姓名")))
        return QStringLiteral("导入的资料项必须包含有运动员姓名！");
    if (titles.size() < 4)
        return QStringLiteral("选择的资料项太少！");
    return {};
}

QString nationEnrollTitlesProblem(const QStringList &titles) {
    if (!titles.contains(kIDCard))
        return QStringLiteral("导入的资料项必须包含有运动员身份证号！");
    // Three titles are enough here, for example the identity number, 全国注册号 and 全国注册时间; only the
    // first of them is checked by name.
    if (titles.size() < 3)
        return QStringLiteral("选择的资料项太少！");
    return {};
}

} // namespace athleteform
