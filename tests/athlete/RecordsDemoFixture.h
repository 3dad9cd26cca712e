#pragma once
// The record tabs of the sports-school demo user 13800138031 against the built devserver: the
// athlete page of his school with 赵一鸣 chosen, and the record menu behind "关联资料".

#include "AthleteDemoFixture.h"
#include "TwoLineList.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

namespace athletetest {

class RecordsDemo : public AthleteDemo {
protected:
    void SetUp() override {
        AthleteDemo::SetUp();
        logIn("10031", 30, 2, "市体育运动学校");
        dm->SchoolID = QStringLiteral("SCH01");
        dm->SchoolName = QStringLiteral("演示市体育运动学校");
        dm->IsSchoolCoach = true; // the login names his school, whose records he keeps
        dm->SchoolAdminMode = 1;
        openPage(3); // 运动员资料管理 of a sports school
    }

    // A page as the main window opens it for him, with 赵一鸣 chosen in the list.
    void openPage(int pageCode) {
        form->OpenPage(dm->UserFlag, dm->StaffID, 12, 0, QString(), false, pageCode == 3, false,
                       pageCode, -1);
        form->SetBatchEditAllowed(false);
        form->SetSystemKind(2);
        form->ApplyPageMode(nullptr);
        form->cmbSport->setCurrentIndex(form->cmbSport->findText(QStringLiteral("田径")));
        EXPECT_GE(form->cmbSport->currentIndex(), 0) << form->cmbSport->count();
        form->btnQueryClick(form->btnQuery);
        const int row = rowOf(QStringLiteral("A10006"));
        EXPECT_GE(row, 0) << dialogs.messages().join('|').toStdString();
        if (row >= 0) {
            form->ListAthletes->setCurrentRow(row);
            form->ListAthletesItemClick(form->ListAthletes, form->ListAthletes->Row(row));
        }
    }

    QStringList rowTexts(const TTwoLineList *list) const {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->Row(i)->text().section('\t', 0, 0);
        return out;
    }

    QAction *schoolItem(const char *name) const { return form->SchoolMenuAction(name); }
};

} // namespace athletetest
