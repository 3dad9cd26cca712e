/*
 * Builds the save's error message and its two JSON bodies from a snapshot of the form's controls,
 * and holds the Enter order and the lists of tracked controls. The body builders do not call
 * saveCheckMessage, so the caller has to run it first. Registration mostly sends what the controls
 * hold, while modification puts a marker in place of values whose control is disabled or hidden.
 * Static tables pair JSON keys with control names, and the loops over them fix the key order. A
 * control name that is not in the snapshot raises no error but reads as an empty field.
 */
#include "AthleteEditRules.h"

namespace athleteform {

namespace {

// Keeps "not supplied" apart from "emptied": a usable control with no text sends "", an unusable
// one sends this marker.
const QString kSkip = QStringLiteral("__");

// Keys of the person's data in body order, with their controls.
struct KeyField {
    const char *key;
    const char *control;
};

// Both bodies walk this table, so a new row adds its key to registration and modification alike.
// registrationBody looks for "schoolgrade" by name, so renaming that key would end its special
// treatment.
constexpr KeyField kPersonKeys[] = {
    {"adress", "edtAddress_Athlete"},
    {"school", "edtSchool_Athlete"},
    {"schoolreg", "edtSchoolReg"},
    {"schooltime", "edtSchool_Time"},
    {"trainingtime", "edtTrainingTime"},
    {"coach", "edtCoach_Athlete"},
    {"schoolenrollid", "edtSchoolNum_Athlete"},
    {"schoolgrade", "cmbGrade_Athlete"},
    {"policestation", "edtPolice_Athlete"},
    {"native", "edtNativePlace_Athlete"},
    {"householdno", "edtHousehold_Athlete"},
    {"familyaddress", "edtParantAddress_Athlete"},
    {"parentname", "edtParantName_Athlete"},
    {"parentunit", "edtParantUnit_Athlete"},
    {"parenttele", "edtParantTele_Athlete"},
};

constexpr KeyField kSchoolKeys[] = {
    {"quality", "cmbQuality"},
    {"boardfeetype", "cmbBoardFeelType"},
    {"boardstandard", "cmbBoardStandard"},
    {"dormbuildingno", "cmbDormBuildingNo"},
    {"dormroomno", "edtDormRoomNo"},
    {"bedno", "edtBedNo"},
    {"trainingstart", "edtTrainingStart"},
    {"trainingend", "edtTrainingEnd"},
};

// modificationBody sends all six rows, while addNationKeys takes the last three by index.
// Inserting or moving a row means adjusting that loop.
constexpr KeyField kTailKeys[] = {
    {"addon", "edtAddon"},
    {"remark", "edtAthleteRemark"},
    {"nation", "cmbNationality"},
    {"nenrollid", "edtNationEnrollNo"},
    {"nenrollstart", "edtNationTime"},
    {"nenrollend", "edtNationTime2"},
};

// Only a truly empty text is replaced; callers trim first where blanks should count as empty.
QString orBlank(const QString &text) {
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

QString q(const char *latin) {
    return QString::fromLatin1(latin);
}

// Gives the id that sits at the combo's selected position. No selection, or a position beyond the
// end of classIds, gives an empty text.
QString classId(const RecordSnapshot &r) {
    const int index = r.field(q("cmbClassID")).selected;
    return index >= 0 ? r.classIds.value(index) : QString();
}

void addUnitAndSport(JsonValue &b, const RecordSnapshot &r) {
    b.add("unit", orBlank(r.trimmed(q("cmbUnit_Athlete"))));
    b.add("sport", orBlank(r.trimmed(q("cmbSport_Athlete"))));
}

// Class and flag are left out when nothing is selected, whereas the kSchoolKeys values go out even
// from hidden or disabled controls.
void addNewSchoolKeys(JsonValue &b, const RecordSnapshot &r) {
    if (r.field(q("cmbClassID")).selected >= 0)
        b.add("schoolclass", classId(r));
    const FieldState flag = r.field(q("cmbAthleteFlag_Athlete"));
    if (flag.selected >= 0)
        b.add("athleteflag", flag.selectedText);
    // The county goes out untrimmed, unlike the fields around it.
    b.add("fromcounty", r.field(q("cmbCounty")).text);
    for (const KeyField &k : kSchoolKeys)
        b.add(q(k.key), r.trimmed(q(k.control)));
    b.add("addon", r.trimmed(q("edtAddon")));
    if (r.field(q("edtAthleteRemark")).visible)
        b.add("remark", r.trimmed(q("edtAthleteRemark")));
    if (r.field(q("cmbNationality")).visible)
        b.add("nation", r.trimmed(q("cmbNationality")));
}

void addNewOtherKeys(JsonValue &b, const RecordSnapshot &r) {
    const bool remark = r.field(q("edtAthleteRemark")).visible;
    const bool nation = r.field(q("cmbNationality")).visible;
    // One visible control of the three is enough to send "addon", even when edtAddon itself is
    // hidden. With only the remark showing, the body gets "addon" and "remark" but no "nation".
    if (!r.field(q("edtAddon")).visible && !remark && !nation)
        return;
    b.add("addon", r.trimmed(q("edtAddon")));
    if (remark)
        b.add("remark", r.trimmed(q("edtAthleteRemark")));
    if (nation)
        b.add("nation", r.trimmed(q("cmbNationality")));
}

// The visibility of the enrolment number decides for its two dates as well.
void addNationKeys(JsonValue &b, const RecordSnapshot &r) {
    if (!r.field(q("edtNationEnrollNo")).visible)
        return;
    // Rows 3 to 5 are "nenrollid", "nenrollstart" and "nenrollend".
    for (int i = 3; i < 6; ++i)
        b.add(q(kTailKeys[i].key), r.trimmed(q(kTailKeys[i].control)));
}

// Reads the control's text for a modification, or gives the marker when it is disabled or hidden.
// A control absent from the snapshot counts as usable and so sends "".
QString counted(const RecordSnapshot &r, const char *control) {
    const FieldState f = r.field(q(control));
    return f.counts() ? f.text.trimmed() : kSkip;
}

void addModifiedSchoolKeys(JsonValue &b, const RecordSnapshot &r) {
    // A usable combo without a selection sends an empty class, which differs from "-99" for an
    // unusable one.
    b.add("schoolclass", r.field(q("cmbClassID")).counts() ? classId(r) : QStringLiteral("-99"));
    const FieldState flag = r.field(q("cmbAthleteFlag_Athlete"));
    // There are three outcomes: the marker for an unusable combo, the item's text for a selection,
    // and no key at all for a usable combo with nothing selected.
    if (!flag.counts())
        b.add("athleteflag", kSkip);
    else if (flag.selected >= 0)
        b.add("athleteflag", flag.selectedText);
    const FieldState county = r.field(q("cmbCounty"));
    b.add("fromcounty", county.counts() ? county.text : kSkip);
    for (const KeyField &k : kSchoolKeys)
        b.add(q(k.key), counted(r, k.control));
}

} // namespace

QString saveCheckMessage(const RecordSnapshot &r) {
    // Type 12 may be saved without a unit; the body then carries a single blank for it.
    if (r.trimmed(q("cmbUnit_Athlete")).isEmpty() && r.pageAthleteType != 12)
        return QStringLiteral("请选择注册单位");
    if (r.trimmed(q("cmbSport_Athlete")).isEmpty())
        return QStringLiteral("请选择注册项目");
    // The grade is required below type 20 only: type 11 in system 1 needs it, while type 22, or
    // any type in system 6, does not.
    if (r.trimmed(q("cmbGrade_Athlete")).isEmpty() && r.pageAthleteType < 20 && r.systemKind != 6)
        return QStringLiteral("请选择学籍年级");
    return {};
}

JsonValue registrationBody(const RecordSnapshot &r, const QString &orgId) {
    JsonValue b = JsonValue::object();
    b.add("orgid", orgId).add("type", QString::number(r.pageAthleteType));
    addUnitAndSport(b, r);
    // No control feeds "unit2", "birth" and "gender" here, yet their keys are still sent, with
    // empty values.
    b.add("unit2", QString()).add("name", r.trimmed(q("edtName_Athlete")));
    b.add("idcard", r.trimmed(q("edtIDCard_Athlete")));
    b.add("birth", QString()).add("gender", QString());
    for (const KeyField &k : kPersonKeys) {
        const QString value = r.trimmed(q(k.control));
        if (QLatin1String(k.key) == QLatin1String("schoolgrade") && value.isEmpty())
            continue; // an empty grade leaves the key out
        b.add(q(k.key), value);
    }
    b.add("gameid", QString::number(r.gameId));
    // The two branches differ in more than their keys: type 12 sends its add-on text
    // unconditionally, other types only under the visibility test.
    if (r.pageAthleteType == 12)
        addNewSchoolKeys(b, r);
    else
        addNewOtherKeys(b, r);
    addNationKeys(b, r);
    return b;
}

JsonValue modificationBody(const RecordSnapshot &r, const QString &orgId) {
    JsonValue b = JsonValue::object();
    b.add("orgid", orgId).add("athleteid", r.athleteId);
    addUnitAndSport(b, r);
    // With no control behind it, the second unit is always marked as not supplied.
    b.add("unit2", kSkip);
    // Name and identity number follow the enabled state alone: the server needs them even when
    // a page variant hides them.
    for (const auto &[key, control] :
         {std::pair{"name", "edtName_Athlete"}, std::pair{"idcard", "edtIDCard_Athlete"}}) {
        const FieldState f = r.field(q(control));
        b.add(q(key), f.enabled ? f.text.trimmed() : kSkip);
    }
    for (const KeyField &k : kPersonKeys)
        b.add(q(k.key), counted(r, k.control));
    if (r.pageAthleteType == 12)
        addModifiedSchoolKeys(b, r);
    // Runs for every athlete type, which is why addModifiedSchoolKeys does not add "addon",
    // "remark" or "nation" itself.
    for (const KeyField &k : kTailKeys)
        b.add(q(k.key), counted(r, k.control));
    return b;
}

// The blank keeps the parameter's place in the path from being empty.
QString staffPathParameter(const QString &staffId) {
    return orBlank(staffId);
}

namespace {

struct EnterStep {
    const char *from;
    const char *to;
};

// Lookup stops at the first row whose `from` matches, so a field should appear there once. The
// walk ends at btnSave_Athlete or edtTrainingEnd, which have no row of their own. The national
// enrolment fields form a side path that rejoins at edtNativePlace_Athlete.
constexpr EnterStep kEnterChain[] = {
    {"edtName_Athlete", "edtIDCard_Athlete"},
    {"edtIDCard_Athlete", "edtAddress_Athlete"},
    {"edtAddress_Athlete", "edtSchoolReg"},
    {"edtSchoolReg", "edtSchool_Athlete"},
    {"edtSchool_Athlete", "edtSchool_Time"},
    {"edtSchool_Time", "edtTrainingTime"},
    {"edtTrainingTime", "edtCoach_Athlete"},
    {"edtCoach_Athlete", "edtSchoolNum_Athlete"},
    {"edtSchoolNum_Athlete", "edtPolice_Athlete"}, // or the national number while it shows
    {"edtPolice_Athlete", "edtHousehold_Athlete"},
    {"edtHousehold_Athlete", "edtNativePlace_Athlete"},
    {"edtNativePlace_Athlete", "edtParantName_Athlete"},
    {"edtParantName_Athlete", "edtParantTele_Athlete"},
    {"edtParantTele_Athlete", "edtParantUnit_Athlete"},
    {"edtParantUnit_Athlete", "edtParantAddress_Athlete"},
    {"edtAthleteRemark", "edtParantAddress_Athlete"},
    {"edtParantAddress_Athlete", "edtAddon"},
    {"edtAddon", "btnSave_Athlete"},
    {"edtDormRoomNo", "edtBedNo"},
    {"edtBedNo", "edtTrainingStart"},
    {"edtTrainingStart", "edtTrainingEnd"},
    {"edtNationEnrollNo", "edtNationTime"},
    {"edtNationTime", "edtNationTime2"},
    {"edtNationTime2", "edtNativePlace_Athlete"},
};

} // namespace

QString enterTarget(const QString &field, bool nationEnrollVisible) {
    // Has to come before the loop, since the table's own row for this field would otherwise answer
    // first.
    if (field == QLatin1String("edtSchoolNum_Athlete") && nationEnrollVisible)
        return QStringLiteral("edtNationEnrollNo");
    for (const EnterStep &s : kEnterChain)
        if (field == QLatin1String(s.from))
            return q(s.to);
    return {};
}

QStringList enterChainFields() {
    QStringList out;
    for (const EnterStep &s : kEnterChain)
        out << q(s.from);
    return out;
}

const QStringList &trackedEdits() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The list is separate from the key tables: a control added there is not tracked until
    // it is named here too.
    static const QStringList edits = {"edtName_Athlete",       "edtAddress_Athlete",
                                      "edtSchool_Athlete",     "edtSchool_Time",
                                      "edtCoach_Athlete",      "edtSchoolNum_Athlete",
                                      "edtPolice_Athlete",     "edtHousehold_Athlete",
                                      "edtParantName_Athlete", "edtParantTele_Athlete",
                                      "edtParantUnit_Athlete", "edtParantAddress_Athlete",
                                      "edtDormRoomNo",         "edtAddon",
                                      "edtTrainingTime",       "edtNativePlace_Athlete",
                                      "edtSchoolReg",          "edtBedNo",
                                      "edtTrainingStart",      "edtTrainingEnd",
                                      "edtAthleteRemark",      "edtNationEnrollNo",
                                      "edtNationTime",         "edtNationTime2"};
    return edits;
}

const QStringList &trackedCombos() {
    static const QStringList combos = {
        "cmbGrade_Athlete",       "cmbCounty",         "cmbQuality",
        "cmbBoardFeelType",       "cmbDormBuildingNo", "cmbBoardStandard",
        "cmbAthleteFlag_Athlete", "cmbNationality",    "cmbUnit_Athlete",
        "cmbSport_Athlete"};
    return combos;
}

} // namespace athleteform
