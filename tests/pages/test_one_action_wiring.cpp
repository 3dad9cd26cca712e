// Every button of every page that adds or saves is wired as one user action (kit::onAction), also
// those that the demo's double clicks (test_one_action_buttons.cpp) cannot bring to send: their
// forms lack what a save needs.

#include "AppForms.h"
#include "OneAction.h"

#include "Uform_athlete.h"
#include "Uform_entry.h"
#include "Uform_para.h"
#include "Uform_personal.h"
#include "Uform_result.h"
#include "Uform_schoolpara.h"
#include "Uform_staff.h"
#include "Uform_total.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"

#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct FormRule {
    const char *form;
    QWidget *(*widget)();
};

const FormRule Forms[] = {
    {"login", []() -> QWidget * { return LoginForm; }},
    {"athlete", []() -> QWidget * { return FrmAthlete; }},
    {"entry", []() -> QWidget * { return FrmEntry; }},
    {"parameters", []() -> QWidget * { return FrmPara; }},
    {"school parameters", []() -> QWidget * { return FrmSchoolPara; }},
    {"staff", []() -> QWidget * { return FrmStaff; }},
    {"personal centre", []() -> QWidget * { return FrmPersonal; }},
    {"results", []() -> QWidget * { return FrmResult; }},
    {"statistics", []() -> QWidget * { return FrmTotal; }},
};

// The buttons that add, save, import or copy records, as the pages name them, and the record
// tabs' "提交保存" buttons, whatever their names.
bool addsOrSaves(const QPushButton *button) {
    static const QRegularExpression name(QStringLiteral(
        "^btn(Add|Save|New|Copy|SendMsg|UserReg|ChangePassGo|ChangePassword|ChangePhoto|"
        "SchoolLinkGo|DutyScore|RenameUnit|SetAdminUNit|SetBonage|AllDelegationEnroll|"
        "ImportGroup)|New(_D)?$|(Event|AllRound)Import$|_Init$"));
    return name.match(button->objectName()).hasMatch() ||
           button->text() == QStringLiteral("提交保存");
}

// Buttons of those names without a click of their own: the entry panel's "修改资料自动保存"
// only says that its changes are kept as they are made.
const QStringList NoClick = {QStringLiteral("entry:btnSave_Athlete")};

class OneActionButtons : public ::testing::Test {
protected:
    void SetUp() override { CreateApplicationForms(); }
    void TearDown() override { DestroyApplicationForms(); }
    platform::ScriptedDialogs dialogs;
};

TEST_F(OneActionButtons, EveryAddingOrSavingButtonOfEveryPageIsOneAction) {
    QStringList plain, seen;
    for (const FormRule &rule : Forms) {
        QWidget *form = rule.widget();
        ASSERT_NE(form, nullptr) << rule.form;
        for (QPushButton *button : form->findChildren<QPushButton *>()) {
            if (!addsOrSaves(button))
                continue;
            const QString name = QString::fromLatin1(rule.form) + u':' + button->objectName();
            seen << name + u' ' + button->text();
            if (!kit::isOneAction(button) && !NoClick.contains(name))
                plain << seen.last();
        }
    }
    EXPECT_GT(seen.size(), 80) << seen.join('\n').toStdString();
    EXPECT_TRUE(plain.isEmpty()) << plain.join('\n').toStdString();
}

} // namespace
