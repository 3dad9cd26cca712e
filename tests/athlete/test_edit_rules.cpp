// The record save as rules over a snapshot of the fields: the checks, the registration body in
// its key order and the modification body with the markers of fields that do not count.
#include "AthleteEditRules.h"

#include "BodyText.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace athleteform;
using athletetest::keysOf;
using athletetest::valueOf;

namespace {

RecordSnapshot filled(int athleteType) {
    RecordSnapshot r;
    r.pageAthleteType = athleteType;
    r.gameId = 7;
    r.athleteId = QStringLiteral("A1");
    r.fields["cmbUnit_Athlete"].text = QStringLiteral(" 第一中学 ");
    r.fields["cmbSport_Athlete"].text = QStringLiteral("田径");
    r.fields["edtName_Athlete"].text = QStringLiteral(" 张三 ");
    r.fields["edtIDCard_Athlete"].text = QStringLiteral("110101201003150011");
    r.fields["edtAddress_Athlete"].text = QStringLiteral("演示市");
    r.fields["cmbGrade_Athlete"].text = QStringLiteral("初一");
    r.fields["edtAddon"].visible = false;
    r.fields["edtAthleteRemark"].visible = false;
    r.fields["cmbNationality"].visible = false;
    r.fields["edtNationEnrollNo"].visible = false;
    return r;
}

TEST(EditRules, RegistrationBodyKeepsTheServersKeyOrder) {
    const JsonValue body = registrationBody(filled(11), QStringLiteral("O1"));
    EXPECT_EQ(keysOf(body),
              QStringList(
                  {"orgid",          "type",        "unit",          "sport",        "unit2",
                   "name",           "idcard",      "birth",         "gender",       "adress",
                   "school",         "schoolreg",   "schooltime",    "trainingtime", "coach",
                   "schoolenrollid", "schoolgrade", "policestation", "native",       "householdno",
                   "familyaddress",  "parentname",  "parentunit",    "parenttele",   "gameid"}));
    EXPECT_EQ(valueOf(body, "unit"), "第一中学");
    EXPECT_EQ(valueOf(body, "name"), "张三");
    EXPECT_EQ(valueOf(body, "adress"), "演示市");
    EXPECT_EQ(valueOf(body, "type"), "11");
    EXPECT_EQ(valueOf(body, "gameid"), "7");
}

TEST(EditRules, RegistrationOfASchoolAthleteWithoutUnitOrGrade) {
    RecordSnapshot r = filled(12);
    r.fields["cmbUnit_Athlete"].text.clear();
    r.fields["cmbGrade_Athlete"].text.clear();
    r.fields["cmbCounty"].text = QStringLiteral(" 城区 "); // as typed
    r.fields["cmbClassID"].selected = 1;
    r.classIds = {"C1", "C2"};
    r.fields["edtNationEnrollNo"].visible = true;
    r.fields["edtNationEnrollNo"].text = QStringLiteral("√");
    const JsonValue body = registrationBody(r, QStringLiteral("O1"));
    EXPECT_EQ(valueOf(body, "unit"), " ");
    EXPECT_EQ(valueOf(body, "schoolgrade"), "<absent>");
    EXPECT_EQ(valueOf(body, "schoolclass"), "C2");
    EXPECT_EQ(valueOf(body, "athleteflag"), "<absent>"); // no flag chosen
    EXPECT_EQ(valueOf(body, "fromcounty"), " 城区 ");
    EXPECT_EQ(valueOf(body, "remark"), "<absent>");
    EXPECT_EQ(
        keysOf(body).mid(keysOf(body).indexOf("gameid")),
        QStringList({"gameid", "schoolclass", "fromcounty", "quality", "boardfeetype",
                     "boardstandard", "dormbuildingno", "dormroomno", "bedno", "trainingstart",
                     "trainingend", "addon", "nenrollid", "nenrollstart", "nenrollend"}));
}

TEST(EditRules, ModificationMarksFieldsThatDoNotCount) {
    RecordSnapshot r = filled(12);
    r.fields["edtName_Athlete"].visible = false;    // hidden but enabled: still sent
    r.fields["edtIDCard_Athlete"].enabled = false;  // disabled: "__"
    r.fields["edtAddress_Athlete"].visible = false; // hidden: "__"
    r.fields["cmbClassID"].enabled = false;
    r.fields["cmbAthleteFlag_Athlete"].enabled = false;
    r.fields["cmbGrade_Athlete"].text.clear();
    const JsonValue body = modificationBody(r, QStringLiteral("O1"));
    EXPECT_EQ(keysOf(body).mid(0, 8), QStringList({"orgid", "athleteid", "unit", "sport", "unit2",
                                                   "name", "idcard", "adress"}));
    EXPECT_EQ(valueOf(body, "unit2"), "__");
    EXPECT_EQ(valueOf(body, "name"), "张三");
    EXPECT_EQ(valueOf(body, "idcard"), "__");
    EXPECT_EQ(valueOf(body, "adress"), "__");
    EXPECT_EQ(valueOf(body, "schoolgrade"), "");
    EXPECT_EQ(valueOf(body, "schoolclass"), "-99");
    EXPECT_EQ(valueOf(body, "athleteflag"), "__");
    EXPECT_EQ(valueOf(body, "addon"), "__");
    EXPECT_EQ(valueOf(body, "nenrollid"), "__");
    EXPECT_FALSE(keysOf(body).contains("gameid"));
    EXPECT_FALSE(keysOf(body).contains("type"));

    r.fields["cmbClassID"].enabled = true; // counts, nothing chosen: an empty class
    EXPECT_EQ(valueOf(modificationBody(r, "O1"), "schoolclass"), "");
    r.pageAthleteType = 11;
    EXPECT_FALSE(keysOf(modificationBody(r, "O1")).contains("schoolclass"));
}

TEST(EditRules, SaveChecksInTheirOrder) {
    struct Case {
        int athleteType, systemKind;
        const char *unit, *sport, *grade, *expected;
    } cases[] = {
        {11, 1, "", "", "", "请选择注册单位"},
        {12, 1, "", "", "", "请选择注册项目"}, // a school athlete needs no unit
        {11, 1, "一中", "田径", " ", "请选择学籍年级"},
        {20, 1, "一中", "田径", "", ""},
        {11, 6, "一中", "田径", "", ""},
        {11, 1, "一中", "田径", "初一", ""},
    };
    for (const Case &c : cases) {
        RecordSnapshot r;
        r.pageAthleteType = c.athleteType;
        r.systemKind = c.systemKind;
        r.fields["cmbUnit_Athlete"].text = QString::fromUtf8(c.unit);
        r.fields["cmbSport_Athlete"].text = QString::fromUtf8(c.sport);
        r.fields["cmbGrade_Athlete"].text = QString::fromUtf8(c.grade);
        EXPECT_EQ(saveCheckMessage(r), QString::fromUtf8(c.expected)) << c.athleteType;
    }
    EXPECT_EQ(staffPathParameter(QString()), " ");
}

TEST(EditRules, EnterWalksTheFieldsAndSkipsTheHiddenNationalNumber) {
    EXPECT_EQ(enterTarget("edtSchoolNum_Athlete", false), "edtPolice_Athlete");
    EXPECT_EQ(enterTarget("edtSchoolNum_Athlete", true), "edtNationEnrollNo");
    EXPECT_EQ(enterTarget("edtAthleteRemark", false), "edtParantAddress_Athlete");
    EXPECT_EQ(enterTarget("edtAddon", false), "btnSave_Athlete");
    EXPECT_EQ(enterTarget("edtNationTime2", false), "edtNativePlace_Athlete");
    EXPECT_EQ(enterTarget("edtTrainingEnd", false), "");
}

} // namespace
