// The menus of the editing functions: the business-request openers, the sports-school
// requests, the coach actions and the end of a gun holding; and the request panel's submit
// button, which belongs below the panel's fields.
#include "Uform_athlete.h"

#include "AthleteRequestForms.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>

using namespace athleteform;

namespace {

QMenu *namedMenu(QWidget *parent, const char *name) {
    auto *m = new QMenu(parent);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

QAction *namedAction(QMenu *menu, const char *name, const char *text) {
    QAction *a = menu->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

void TFrmAthlete::buildEditMenus() {
    int count = 0;
    const BusinessOpener *openers = businessOpeners(&count);
    pmRequest_Enroll->addSeparator();
    for (int i = 0; i < count; ++i)
        namedAction(pmRequest_Enroll, openers[i].handler, openers[i].menuCaption)
            ->setProperty("requestType", openers[i].type);

    pmRequest = namedMenu(this, "pmRequest");
    const SchoolOpener *school = schoolOpeners(&count);
    for (int i = 0; i < count; ++i)
        namedAction(pmRequest, school[i].handler, school[i].menuCaption)
            ->setProperty("requestType", school[i].type);
    mStaySchool = pmRequest->findChild<QAction *>(QStringLiteral("mStaySchool"));
    mBoneAge = namedAction(pmRequest, "mBoneAge", "骨龄拍摄申请"); // offered, without an operation

    pmCoachFunc = namedMenu(this, "pmCoachFunc");
    mCoach_Main = namedAction(pmCoachFunc, "mCoach_Main", "替换设置为主教练");
    mCoach_Secondary = namedAction(pmCoachFunc, "mCoach_Secondary", "添加为次教练");
    mCoach_Cancel = namedAction(pmCoachFunc, "mCoach_Cancel", "解除教练关系");
    pmGunCancel = namedMenu(this, "pmGunCancel");
    mGunCancel = namedAction(pmGunCancel, "mGunCancel", "终止持枪");

    // The submit button of a business request stands under the request's fields.
    btnRequestApplying->setParent(plRequest2);
    btnRequestApplying->setText(QStringLiteral("提交申请"));
    if (auto *column = qobject_cast<QBoxLayout *>(plRequest2->layout()))
        column->insertWidget(2, btnRequestApplying);
    btnRequestApplying->hide();
}
