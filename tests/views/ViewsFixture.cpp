#include "ViewsFixture.h"

#include "StandinAccess.h"

#include <QDir>

namespace viewstest {

QString docsmithFolder(const char *variant) {
    return QDir(QStringLiteral(ARENA_DOCSMITH_STANDIN)).filePath(QString::fromLatin1(variant));
}

QString docsmithFile(const char *variant) {
    return QDir(docsmithFolder(variant)).filePath(QStringLiteral("libDocsmith.so"));
}

namespace {
QStringList lines(const QList<QByteArray> &calls) {
    QStringList out;
    for (const QByteArray &call : calls)
        out << QString::fromUtf8(call);
    return out;
}
} // namespace

QStringList reportCalls(const char *variant) {
    return lines(arena::test::standinCalls(docsmithFile(variant)));
}

QString touchprintFolder() {
    return QStringLiteral(ARENA_TEST_MODULES "/full");
}

QStringList fingerCalls() {
    return lines(arena::test::standinCalls(arena::test::standinFile("libTouchprint.so")));
}

void ViewsFixture::SetUp() {
    DmFixture::SetUp();
    dialogs = std::make_unique<platform::ScriptedDialogs>();
    opener = std::make_unique<RecordingOpener>();
    dm->ReportModuleFolder = docsmithFolder("full");
    dm->FingerModuleFolder = touchprintFolder();
    dm->DocumentsFolder = documents.path();
    reportCalls(); // an earlier test's calls are not this one's
}

void ViewsFixture::TearDown() {
    dm.reset(); // closes the report window while the dialogs still answer
    opener.reset();
    dialogs.reset();
    DmFixture::TearDown();
}

void ViewsFixture::logIn(const QString &userId) {
    dm->OrgID = QStringLiteral("org9");
    dm->UserID = userId;
    dm->StaffID = QStringLiteral("s-") + userId;
    dm->FunctionPass = QStringLiteral("pass-") + userId;
}

} // namespace viewstest
