/*
 * Extends the athlete form with two recording libraries, one for reports and one for prints, and
 * lets tests read which calls reached them. The form reaches the print side through PrintRoad,
 * whose pointers lead into the window held by `classic`, so the two are always replaced together.
 * Setup ends by reading both call logs once, which leaves a test with its own calls only.
 */
#include "AthleteReportFixture.h"

#include "Datamodule.h"
#include "StandinAccess.h"

#include <QAction>

namespace athletetest {

namespace {
const QString kDocsmith = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full/libDocsmith.so");
const QString kPaperline = QStringLiteral(ARENA_TEST_MODULES "/full/libPaperline.so");

QStringList texts(const QList<QByteArray> &calls) {
    QStringList out;
    for (const QByteArray &call : calls)
        out << QString::fromUtf8(call);
    return out;
}
} // namespace

void AthleteReportFixture::SetUp() {
    AthleteFixture::SetUp();
    dm->ReportModuleFolder = QStringLiteral(ARENA_DOCSMITH_STANDIN "/full");
    dm->OrgName = QStringLiteral("演示市体育局");
    dm->ServerIP = QStringLiteral("127.0.0.1");
    dm->ServerPortNo = 6818;
    handOver(QStringLiteral(ARENA_TEST_MODULES "/full"));
    reports();
    roadCalls();
}

void AthleteReportFixture::TearDown() {
    // PrintRoad points at members of the classic window, so it is emptied before that window is
    // destroyed.
    form->PrintRoad = {};
    classic.reset();
    AthleteFixture::TearDown();
}

void AthleteReportFixture::handOver(const QString &folder) {
    form->PrintRoad = {};
    classic = std::make_unique<arena::modules::TFrmMainForm>(arena::modules::ClassicHostContext{},
                                                             folder);
    // The lambda and both addresses stay valid only while `classic` holds this very window, which
    // is why a second handOver clears PrintRoad first.
    arena::modules::TFrmMainForm *window = classic.get();
    form->PrintRoad = {&window->ReportUsed, [window] { window->SetReportUsed(); },
                       &window->PrintSlots};
}

void AthleteReportFixture::showSheetAthlete() {
    showRecordAthlete();
    form->SchoolName = "一校";
    form->CurSport = "田径";
}

void AthleteReportFixture::withoutPrintLibrary() {
    handOver(emptyFolder.path());
}

QStringList AthleteReportFixture::reports() {
    QStringList found;
    // A look takes in the whole log, so calls with other prefixes are dropped here and do not turn
    // up in a later look.
    for (const QString &call : texts(arena::test::standinCalls(kDocsmith)))
        if (call.startsWith(u"Standard") || call.startsWith(u"AthletePaper"))
            found << call;
    return found;
}

QStringList AthleteReportFixture::roadCalls() {
    return texts(arena::test::standinCalls(kPaperline));
}

void AthleteReportFixture::choose(const char *item) {
    QAction *action = form->findChild<QAction *>(QLatin1String(item));
    // A failed ASSERT leaves only this function, and the calling test runs on without the action
    // triggered.
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
}

void AthleteReportFixture::sqlRows(const std::string &rowsJson) {
    org.on("APP_Open_Sql", fake::Answer::rows(rowsJson));
}

} // namespace athletetest
