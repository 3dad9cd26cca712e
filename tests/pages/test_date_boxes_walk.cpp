// Every box of the program's forms that its caption or prompt names a date, a month or a time
// is held to the date check (DateBoxes.h), under a caption that is the one it shows: a box added
// later without it fails here, as do the few that are no dates, which are named below with why.

#include "AppForms.h"
#include "AthleteDateBoxes.h"
#include "DateBoxes.h"
#include "DemoSession.h"
#include "FormKit.h"
#include "Frmmainnew.h"
#include "HostedForm.h"
#include "ParaDateBoxes.h"
#include "ResultDateBoxes.h"
#include "StaffDateBoxes.h"
#include "Uform_athlete.h"
#include "Uform_building.h"
#include "Uform_entry.h"
#include "Uform_home.h"
#include "Uform_interfacetest.h"
#include "Uform_para.h"
#include "Uform_personal.h"
#include "Uform_result.h"
#include "Uform_schoolpara.h"
#include "Uform_staff.h"
#include "Uform_total.h"
#include "Ulogin.h"
#include "modules/Frmmain.h"
#include "platform/Dialogs.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Boxes whose caption reads like a date's but that hold none, or take their rule from what the
// page opens in them.
const struct {
    const char *box, *why;
} NoDates[] = {
    {"edtCheckInTime", "裁判报到时间说明: a note of the check-in time, in words"},
    {"edtBirthday_Judge", "shown only: the entry page's person, read from the server"},
    {"edtBirthday_Staff", "shown only: the entry page's person, read from the server"},
    {"edtYear", "the request panel's field: its request gives it a date, a month or a reason"},
    {"edtStartTime", "the request panel's field: its request gives it a date or hides it"},
    {"edtEndTime", "the request panel's field: its request gives it a date or hides it"},
};

// Rules whose caption is not the box's label, with why.
const struct {
    const char *box, *why;
} OwnCaptions[] = {
    {"edtNationalEndDate", "its label is the middle of a sentence: …岁，或在 the date 前出生"},
};

template <typename T, size_t N> bool listed(const T (&rows)[N], const QString &name) {
    for (const T &row : rows)
        if (name == QLatin1String(row.box))
            return true;
    return false;
}

QString captionOf(const QWidget *box, const QWidget *root) {
    if (!box->accessibleName().isEmpty())
        return box->accessibleName();
    for (const QLabel *label : root->findChildren<const QLabel *>())
        if (label->buddy() == box)
            return kit::captionOf(label);
    if (const QWidget *typing = box->focusProxy())
        return typing->accessibleName();
    return {};
}

// The boxes a user types a value into, composites as one.
bool isTypingBox(const QWidget *w) {
    if (w->inherits("TNullableDateEdit"))
        return true;
    if (auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->isEditable();
    const QWidget *parent = w->parentWidget();
    return qobject_cast<const QLineEdit *>(w) && !qobject_cast<const QComboBox *>(parent) &&
           !qobject_cast<const QAbstractSpinBox *>(parent) &&
           !parent->inherits("TNullableDateEdit");
}

QString promptOf(const QWidget *w) {
    if (auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->placeholderText();
    if (auto *combo = qobject_cast<const QComboBox *>(w); combo && combo->lineEdit())
        return combo->lineEdit()->placeholderText();
    return {};
}

TEST(DateBoxesWalk, EveryBoxOfADateMonthOrTimeIsHeldToTheCheckUnderItsCaption) {
    QTemporaryDir files;
    arena::test::DemoSession demo;
    ASSERT_TRUE(demo.start(files.path()));
    platform::ScriptedDialogs dialogs;
    CreateApplicationForms();
    // Years, counts and ages are not dates; a date or time of day is.
    const QRegularExpression dateWords(QStringLiteral("日期|时间|生日|年月|有效期|入校|截止$"));
    const QRegularExpression datePrompts(QStringLiteral("yyyy-mm|hh:mm"));
    // Every window the program makes: the login, the shell, its pages and the module host.
    const QWidget *forms[] = {LoginForm, NewMainForm, FrmHome,          FrmBuilding,   FrmAthlete,
                              FrmEntry,  FrmStaff,    FrmPersonal,      FrmSchoolPara, FrmTotal,
                              FrmPara,   FrmResult,   FrmInterfaceTest, FrmMainForm};
    QStringList unheld, miscaptioned;
    int held = 0;
    for (const QWidget *form : forms) {
        if (!form) {
            ADD_FAILURE() << "a window was not made";
            continue;
        }
        for (const QWidget *box : form->findChildren<QWidget *>()) {
            if (!isTypingBox(box))
                continue;
            const QString name = box->objectName(), caption = captionOf(box, form);
            const kit::DateRule *rule = views::dateRuleOf(box);
            const bool dateLike = dateWords.match(caption).hasMatch() ||
                                  datePrompts.match(promptOf(box)).hasMatch() ||
                                  box->inherits("TNullableDateEdit");
            if (rule) {
                ++held;
                if (!listed(OwnCaptions, name) &&
                    !QString(caption).remove(u' ').contains(rule->caption))
                    miscaptioned << QStringLiteral("%1 shows \"%2\", its rule names \"%3\"")
                                        .arg(name, caption, rule->caption);
            } else if (dateLike && !listed(NoDates, name)) {
                unheld << QStringLiteral("%1 (%2) \"%3\"").arg(name, form->objectName(), caption);
            }
        }
    }
    // Every row of the forms' tables names a box of its form.
    const std::pair<const QWidget *, const QList<views::DateBoxRow> *> tables[] = {
        {FrmAthlete, &athleteform::athleteDateBoxes()},
        {FrmStaff, &staffpage::staffDateBoxes()},
        {FrmPara, &paraform::paraDateBoxes()},
        {FrmSchoolPara, &paraform::schoolParaDateBoxes()},
        {FrmResult, &resultform::resultDateBoxes()},
        {FrmTotal, &resultform::totalDateBoxes()},
    };
    for (const auto &[form, rows] : tables)
        for (const views::DateBoxRow &row : *rows)
            EXPECT_NE(views::dateRuleOf(form->findChild<QWidget *>(QLatin1String(row.box))),
                      nullptr)
                << row.box;
    DestroyApplicationForms();
    EXPECT_TRUE(unheld.isEmpty()) << "held to no date check:\n" << unheld.join(u'\n').toStdString();
    EXPECT_TRUE(miscaptioned.isEmpty()) << miscaptioned.join(u'\n').toStdString();
    EXPECT_GT(held, 90);
}

} // namespace
