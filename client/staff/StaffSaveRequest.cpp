#include "StaffSaveRequest.h"

#include "StaffRequests.h"

namespace staffpage {

namespace {

QString trimmedIf(const Box &box) {
    return box.visible ? box.text.trimmed() : QString();
}

// Of two boxes, the first that shows.
QString firstVisible(const Box &first, const Box &second) {
    return first.visible ? first.text.trimmed() : trimmedIf(second);
}

void addHead(const SaveForm &f, const Session &s, JsonValue &b) {
    b.add(QStringLiteral("orgid"), s.orgId);
    if (f.adding) {
        b.add(QStringLiteral("staffid"), s.staffId)
            .add(QStringLiteral("mstaffid"), s.staffId)
            .add(QStringLiteral("stafftype"), QString::number(f.staffType))
            .add(QStringLiteral("functionpass"), s.functionPass);
    } else {
        b.add(QStringLiteral("userid"), s.userId)
            .add(QStringLiteral("mstaffid"), s.staffId)
            .add(QStringLiteral("staffid"), f.curStaffId);
    }
}

void addCommon(const SaveForm &f, JsonValue &b) {
    b.add(QStringLiteral("unit"), f.unit.trimmed())
        .add(QStringLiteral("sport"), f.sport.trimmed())
        .add(QStringLiteral("name"), f.name.trimmed())
        .add(QStringLiteral("idcard"), f.idCard.trimmed())
        .add(QStringLiteral("adress"), f.address.trimmed())
        .add(QStringLiteral("department"), f.department.trimmed())
        .add(QStringLiteral("duty"), f.duty.trimmed())
        .add(QStringLiteral("mobile"), f.mobile.trimmed())
        .add(QStringLiteral("postalcode"), f.postCode.trimmed());
    // A new record without a power choice sends an empty power.
    if (f.adding)
        b.add(QStringLiteral("power"), f.power.index >= 0 ? f.power.text : QString());
    else if (f.power.visible && f.power.index >= 0)
        b.add(QStringLiteral("power"), f.power.text);
    b.add(QStringLiteral("coachtype"), QString::number(f.coachTypeIndex + 1));
    if (f.foreignEditable)
        b.add(QStringLiteral("isforeign"), f.foreign ? QStringLiteral("1") : QStringLiteral("0"));
    b.add(QStringLiteral("gender"), trimmedIf(f.gender))
        .add(QStringLiteral("birthday"), trimmedIf(f.birthday))
        .add(QStringLiteral("unittime"), f.unitTime.trimmed())
        .add(QStringLiteral("dutytime"), f.dutyTime.trimmed())
        .add(QStringLiteral("dutytype"), f.dutyType.trimmed())
        .add(QStringLiteral("dutylevel"), f.dutyLevel.trimmed())
        .add(QStringLiteral("remark"), f.remark2.text.trimmed())
        .add(QStringLiteral("class"), f.coachClass.visible ? f.coachClass.text : QString());
    if (!f.adding)
        b.add(QStringLiteral("impowertime"),
              f.periodStart.trimmed() + u'|' + f.periodEnd.trimmed());
}

void addJudge(const SaveForm &f, JsonValue &b) {
    b.add(QStringLiteral("judgecardno"), f.judgeCardNo.trimmed())
        .add(QStringLiteral("judgecarddate"), f.judgeCardDate.trimmed())
        .add(QStringLiteral("judgeorg"), f.judgeOrg.trimmed())
        .add(QStringLiteral("height"), f.height.trimmed())
        .add(QStringLiteral("weight"), f.weight.trimmed())
        .add(QStringLiteral("shirtsize"), f.shirtSize.trimmed())
        .add(QStringLiteral("pantssize"), f.pantsSize.trimmed())
        .add(QStringLiteral("shoesize"), f.shoeSize.trimmed());
    if (f.nation2.visible)
        b.add(QStringLiteral("nation"), f.nation2.text.trimmed());
}

void addCoach(const SaveForm &f, JsonValue &b) {
    const bool title = f.professional.visible && !f.professional.text.trimmed().isEmpty();
    b.add(QStringLiteral("politics"), f.politics.trimmed())
        .add(QStringLiteral("politicstime"), QString())
        .add(QStringLiteral("nation"), f.nation.trimmed())
        .add(QStringLiteral("native"), f.native.trimmed())
        .add(QStringLiteral("school"), f.graduateSchool.trimmed())
        .add(QStringLiteral("major"), f.major.trimmed())
        .add(QStringLiteral("education"), f.education.trimmed())
        .add(QStringLiteral("degree"), f.degree.trimmed())
        .add(QStringLiteral("graduatetime"), trimmedIf(f.graduateTime))
        .add(QStringLiteral("teacherage"), trimmedIf(f.teacherAge))
        .add(QStringLiteral("post"), QString())
        .add(QStringLiteral("professional"), title ? f.professional.text.trimmed() : QString())
        .add(QStringLiteral("professionaltime"),
             title ? f.professionalTime.text.trimmed() : QString());
}

} // namespace

QString saveCheck(const SaveForm &f) {
    if (f.staffType == 20 && f.unit.trimmed().isEmpty())
        return QStringLiteral("请选择注册单位");
    if (f.staffType == 23 && f.sport.trimmed().isEmpty())
        return QStringLiteral("请选择注册项目");
    if (f.coachTypeIndex < 0 && f.staffType == 23 && (f.functionCode == 1 || f.functionCode == 21))
        return QStringLiteral("请选择教练类别");
    if (f.power.index < 0 && (f.functionCode == 0 || f.functionCode == 9) && f.curUserPower <= 9 &&
        f.power.count > 1)
        return QStringLiteral("请选择用户权限");
    if (f.professional.visible && !f.professional.text.trimmed().isEmpty() && !f.professionalPicked)
        return QStringLiteral("请选择职称职级");
    return {};
}

SaveRequest staffSaveRequest(const SaveForm &f, const Session &s) {
    SaveRequest r{{}, JsonValue::object()};
    addHead(f, s, r.body);
    addCommon(f, r.body);
    const bool person = f.coachPanel || f.judgePanel;
    if (person) {
        if (f.judgePanel)
            addJudge(f, r.body);
        else
            addCoach(f, r.body);
        // The person's own e-mail and remark; the common part's remark came first.
        r.body.add(QStringLiteral("email"), firstVisible(f.email, f.email2))
            .add(QStringLiteral("remark"), firstVisible(f.remark, f.remark2));
    }
    if (!f.adding)
        r.body.add(QStringLiteral("functionpass"), s.functionPass);
    const QString title = !f.adding ? QStringLiteral("infomodify")
                          : person  ? QStringLiteral("coachreg")
                                    : QStringLiteral("staffreg");
    r.body.add(QStringLiteral("functitle"), title);
    r.function = person ? CoachFunction : StaffFunction;
    return r;
}

} // namespace staffpage
