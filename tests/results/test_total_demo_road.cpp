// The statistics page's demo road against the built devserver, as scripts/run.sh runs it: the
// demo administrator lists a unit's first registrations awaiting approval, exports a
// declaration summary through the server road, opens the side panel and sets the competition
// ages of the listed rows.

#include "DemoSession.h"
#include "Found.h"
#include "Frame_stringgrid.h"
#include "RecordingOpener.h"
#include "Uform_total.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(TotalDemoRoad, ListExportAndCompetitionAges) {
    QTemporaryDir files, documents;
    arena::test::DemoSession demo;
    ASSERT_TRUE(demo.start(files.path()));
    platform::ScriptedDialogs dialogs;
    arena::test::RecordingOpener opener;
    auto dm = demo.dataModule();
    arena::test::logInDemoUser(*dm, QStringLiteral("10001"), 22);
    dm->OrgName = QStringLiteral("演示市体育局");
    dm->EnrollYear = QStringLiteral("2026");
    dm->DocumentsFolder = documents.path();
    TFrmTotal form(*dm);

    form.OpenAthleteStatistics();
    ASSERT_GE(form.cmbUnit->count(), 3);
    ASSERT_GE(form.cmbEnrollYear->count(), 1);
    form.cmbUnit->setCurrentIndex(0);
    form.cmbUnitClosePopup();
    EXPECT_GT(form.cmbUnitDeclare_Title->count(), 0);
    arena::test::found(form.menuItem(QStringLiteral("mEnroll_List_New")), "mEnroll_List_New")
        ->trigger();
    const int rows = form.frmTotalSheet->GetRowCount();
    EXPECT_GT(rows, 0);
    EXPECT_TRUE(form.frmTotalSheet->lbGridTitle->text().startsWith(
        QStringLiteral("2026年度演示市体育局首次注册申报名单_")))
        << form.frmTotalSheet->lbGridTitle->text().toStdString();

    form.chkReportServer->setChecked(true);
    arena::test::found(form.menuItem(QStringLiteral("MenuItem182")), "MenuItem182")->trigger();
    EXPECT_EQ(opener.files().size(), 1) << dialogs.messages().join('|').toStdString();

    form.TopToolBarDblClick();
    form.cmbUnit->setCurrentIndex(-1);
    form.cmbUnit->setEditText(QString());
    form.chkNoneBoneage->setChecked(true);
    form.chkIsLocal->setChecked(false);
    form.btnAthleteQueryClick();
    ASSERT_GT(form.frmTotalSheet->GetRowCount(), 0);
    form.btnSetBonageClick();
    EXPECT_TRUE(form.lbCounts->text().contains(QLatin1Char('/')))
        << form.lbCounts->text().toStdString();
    ASSERT_FALSE(dialogs.messages().isEmpty());
    EXPECT_TRUE(dialogs.messages().last().startsWith(QStringLiteral("参赛年龄设置完成")));
    // The ages are on the server: the athletes without one are gone from the next query.
    form.btnAthleteQueryClick();
    EXPECT_EQ(form.frmTotalSheet->GetRowCount(), 0);
}

} // namespace
