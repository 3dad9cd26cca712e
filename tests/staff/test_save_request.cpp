// Saving a record: the five checks and the request bodies of new and changed coaches, judges
// and plain users, key by key in the order sent.

#include "StaffFixture.h"
#include "StaffSaveRequest.h"

namespace {

using namespace staffpage;

// Four different values, so each can be recognised in the bodies below: org1 as orgid, u1 as
// userid, s1 as mstaffid and fp1 as functionpass.
const Session session{"org1", "u1", "s1", "fp1"};

// Reads the body by position and not by key, because a key may occur twice, as remark does, and
// the order is part of what is tested.
QStringList lines(const JsonValue &body) {
    QStringList out;
    for (int i = 0; i < body.size(); ++i)
        out << body.keyAt(i) + u'=' + body.at(i).text();
    return out;
}

// A coach being registered on the coach page, as typed (blanks around the texts).
SaveForm coachForm() {
    // A form that passes every check. The tests change only what they are about, so a new default
    // here affects all of them.
    SaveForm f;
    f.adding = true;
    f.functionCode = 1;
    f.staffType = 23;
    f.unit = " 一区 ";
    f.sport = "田径";
    f.name = " 李四 ";
    f.idCard = "110";
    f.address = "路1号";
    f.department = "科";
    f.duty = "教练";
    f.mobile = "139";
    f.postCode = "100";
    // The request sends the index plus one: 1 goes out as coachtype=2, and -1, nothing chosen, as
    // coachtype=0.
    f.coachTypeIndex = 1;
    f.foreignEditable = true;
    // With the flag false the key is still sent but its value is left empty: this goes out as
    // "gender=" and not as "gender=男".
    f.gender = {"男", false};
    f.birthday = {"1990-01-01", false};
    f.unitTime = "2010-09-01";
    f.dutyTime = "2012-01-01";
    f.dutyType = "专职";
    f.dutyLevel = "主教练";
    f.coachClass = {" 高级", false};
    f.coachPanel = true;
    f.nation2 = {"回族", false};
    f.politics = "群众";
    f.nation = "汉族";
    f.native = "北京";
    f.graduateSchool = "体院";
    f.major = "训练";
    f.education = "本科";
    f.degree = "学士";
    f.graduateTime = {"2008", true};
    f.teacherAge = {"10", true};
    f.professional = {"中级", true};
    f.professionalTime = {"2015-01-01", true};
    // Matters to the check only while the professional text is not blank.
    f.professionalPicked = true;
    f.email = {"a@b", true};
    f.email2 = {"judge@b", false};
    f.remark = {"coach note", true};
    f.remark2 = {"", false};
    return f;
}

// Sent in the same form for a new coach and for a changed judge, straight after the birthday.
const QStringList commonTail = {"unittime=2010-09-01", "dutytime=2012-01-01", "dutytype=专职",
                                "dutylevel=主教练"};

TEST(SaveRequest, NewCoachGoesAsCoachRegistrationWithTwoRemarks) {
    const SaveRequest r = staffSaveRequest(coachForm(), session);
    EXPECT_EQ(r.function, QStringLiteral("Interface_Coach_Function"));
    // For a new person both staffid and mstaffid are the session's own s1, as there is no ID of
    // the new person yet.
    const QStringList head = {"orgid=org1",       "staffid=s1",     "mstaffid=s1",   "stafftype=23",
                              "functionpass=fp1", "unit=一区",      "sport=田径",    "name=李四",
                              "idcard=110",       "adress=路1号",   "department=科", "duty=教练",
                              "mobile=139",       "postalcode=100", "power=",        "coachtype=2",
                              "isforeign=0",      "gender=",        "birthday="};
    // remark comes twice. The first is taken from remark2, whose flag is off here, so it is empty;
    // the second comes from remark and holds the coach's note.
    const QStringList coachKeys = {"remark=",
                                   "class=",
                                   "politics=群众",
                                   "politicstime=",
                                   "nation=汉族",
                                   "native=北京",
                                   "school=体院",
                                   "major=训练",
                                   "education=本科",
                                   "degree=学士",
                                   "graduatetime=2008",
                                   "teacherage=10",
                                   "post=",
                                   "professional=中级",
                                   "professionaltime=2015-01-01",
                                   "email=a@b",
                                   "remark=coach note",
                                   "functitle=coachreg"};
    EXPECT_EQ(lines(r.body), head + commonTail + coachKeys);
}

TEST(SaveRequest, ChangedJudgeCarriesThePeriodAndTheJudgeKeys) {
    SaveForm f = coachForm();
    f.adding = false;
    f.functionCode = 2;
    f.staffType = 27;
    // The person being changed goes as staffid, while mstaffid remains the session's user. A
    // change sends neither stafftype nor a leading functionpass, which moves to the end.
    f.curStaffId = "J7";
    // The first number is the chosen index and the third the number of choices; the text between
    // them is what the body sends as power.
    f.power = {0, "裁判员", 2, true};
    // With this off, the isforeign key is left out altogether and not sent empty.
    f.foreignEditable = false;
    // The class keeps its leading blank in the body, "class= 一级", whereas the nation and the
    // remark are trimmed.
    f.coachClass = {" 一级", true};
    // Start and end are trimmed and joined by a bar, so an open end gives "2026-01-01|" and a
    // person without a period gives "|".
    f.periodStart = " 2026-01-01 ";
    f.periodEnd = "";
    f.coachPanel = false;
    // With the judge panel in place of the coach panel, the nation, the email and both remarks
    // come from the second set of fields, nation2, email2 and remark2.
    f.judgePanel = true;
    f.judgeCardNo = "CJ1";
    f.judgeCardDate = "2019";
    f.judgeOrg = "局";
    f.height = "180";
    f.weight = "70";
    f.shirtSize = "L";
    f.pantsSize = "M";
    f.shoeSize = "42";
    f.nation2 = {" 回族", true};
    f.email = {"", false};
    f.email2 = {"judge@b", true};
    f.remark = {"", false};
    f.remark2 = {"judge note ", true};
    const SaveRequest r = staffSaveRequest(f, session);
    EXPECT_EQ(r.function, QStringLiteral("Interface_Coach_Function"));
    EXPECT_EQ(lines(r.body),
              QStringList({"orgid=org1", "userid=u1", "mstaffid=s1", "staffid=J7", "unit=一区",
                           "sport=田径", "name=李四", "idcard=110", "adress=路1号", "department=科",
                           "duty=教练", "mobile=139", "postalcode=100", "power=裁判员",
                           "coachtype=2", "gender=", "birthday="}) +
                  commonTail +
                  QStringList({"remark=judge note", "class= 一级", "impowertime=2026-01-01|",
                               "judgecardno=CJ1", "judgecarddate=2019", "judgeorg=局", "height=180",
                               "weight=70", "shirtsize=L", "pantssize=M", "shoesize=42",
                               "nation=回族", "email=judge@b", "remark=judge note",
                               "functionpass=fp1", "functitle=infomodify"}));
}

TEST(SaveRequest, PlainUsersGoToTheStaffFunctionWithoutPersonKeys) {
    SaveForm f = coachForm();
    f.functionCode = 0;
    f.staffType = 20;
    f.coachPanel = false;
    f.coachTypeIndex = -1;
    f.foreignEditable = false;
    f.power = {-1, "", 3, true};
    const SaveRequest added = staffSaveRequest(f, session);
    EXPECT_EQ(added.function, QStringLiteral("Interface_Staff_Function"));
    // Fourteen keys, orgid to postalcode, come first, so positions 14 and 15 are power and
    // coachtype. A new user without a chosen power still sends the key, empty.
    EXPECT_EQ(lines(added.body).mid(14, 2), QStringList({"power=", "coachtype=0"}));
    ASSERT_FALSE(lines(added.body).isEmpty());
    EXPECT_EQ(lines(added.body).last(), QStringLiteral("functitle=staffreg"));
    // With neither panel shown the person keys are dropped, and the second remark goes with them.
    EXPECT_EQ(lines(added.body).filter(QStringLiteral("remark=")).size(), 1);

    f.adding = false;
    f.curStaffId = "S9";
    const QStringList changed = lines(staffSaveRequest(f, session).body);
    // The search does not trip over impowertime, since "power=" needs the equals sign right after
    // the word.
    EXPECT_FALSE(changed.join(u'|').contains(QStringLiteral("power=")))
        << "a change without a power choice leaves the power alone";
    EXPECT_EQ(changed.mid(changed.size() - 3),
              QStringList({"impowertime=|", "functionpass=fp1", "functitle=infomodify"}));
}

TEST(SaveRequest, ChecksInTheirOrder) {
    // Each call starts from a fresh valid form, so the message returned is due to the one change
    // made to it.
    const auto check = [](auto change) {
        SaveForm f = coachForm();
        change(f);
        return saveCheck(f);
    };
    EXPECT_EQ(check([](SaveForm &) {}), QString());
    // Unit and sport are both blank, and only the message for the unit comes back: the checks stop
    // at the first failure.
    EXPECT_EQ(check([](SaveForm &f) {
                  f.staffType = 20;
                  f.unit = " ";
                  f.sport = "";
              }),
              QStringLiteral("请选择注册单位"));
    EXPECT_EQ(check([](SaveForm &f) { f.sport = " "; }), QStringLiteral("请选择注册项目"));
    EXPECT_EQ(check([](SaveForm &f) { f.coachTypeIndex = -1; }), QStringLiteral("请选择教练类别"));
    EXPECT_EQ(check([](SaveForm &f) {
                  f.coachTypeIndex = -1;
                  f.functionCode = 3;
              }),
              QString())
        << "school coaches may go without a coach type";
    // The power is asked for only when there is a real choice: two powers and none picked is
    // refused, while one power passes below.
    EXPECT_EQ(check([](SaveForm &f) {
                  f.functionCode = 0;
                  f.power = {-1, "", 2, true};
              }),
              QStringLiteral("请选择用户权限"));
    EXPECT_EQ(check([](SaveForm &f) {
                  f.functionCode = 0;
                  f.power = {-1, "", 1, true};
              }),
              QString())
        << "a single power needs no choice";
    // The text "中级" is still in the field but was not picked from the list, so it is refused. The
    // next case blanks the text, and then no pick is needed.
    EXPECT_EQ(check([](SaveForm &f) { f.professionalPicked = false; }),
              QStringLiteral("请选择职称职级"));
    EXPECT_EQ(check([](SaveForm &f) {
                  f.professionalPicked = false;
                  f.professional.text = " ";
              }),
              QString());
}

} // namespace
