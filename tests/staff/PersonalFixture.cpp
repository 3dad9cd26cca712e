/*
 * Places the personal page in a plain widget on the data module of DmFixture, and turns its
 * requests and combo boxes into string lists that a test can compare. SetUp fills in the session
 * before it creates the page, and TearDown ends with the base class because the page refers to its
 * data module.
 */
#include "PersonalFixture.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QVBoxLayout>

namespace personaltest {

void PersonalFixture::SetUp() {
    DmFixture::SetUp();
    DeploymentSettings::setOverrideForTests("ServiceCredential", "svc_user1:246810");
    dm->OrgID = QStringLiteral("org9");
    dm->OrgName = QStringLiteral("测试市体育局");
    dm->UserID = QStringLiteral("10023");
    dm->StaffID = QStringLiteral("S23");
    // Passes on the ids assigned just above, so it has to follow them.
    dm->Func->SetUser({}, dm->UserID, dm->StaffID, {});
    dialogs = std::make_unique<platform::ScriptedDialogs>();
    page = std::make_unique<TFrmPersonal>(*dm);
    page->SetHost(&window);
    host = std::make_unique<QWidget>();
    auto *area = new QVBoxLayout(host.get());
    page->LayoutForm->setParent(host.get());
    area->addWidget(page->LayoutForm);
}

void PersonalFixture::TearDown() {
    host.reset(); // the page's layout goes with its host
    page.reset();
    dialogs.reset();
    DmFixture::TearDown();
}

void PersonalFixture::showPage() {
    dm->PersonalReloadPending = true;
    page->InitPersonalPage(nullptr);
}

QStringList PersonalFixture::paramsOf(const fake::FakeServer &server,
                                      const std::string &function) const {
    QStringList params;
    for (const fake::Received &r : fake::requestsOf(server, function)) {
        QStringList fields;
        // Skips the first two parts: a suffix of address, user, a, b gives "a/b". A request with
        // no more than two parts still adds an empty entry, so the list keeps one entry per
        // request.
        for (size_t i = 2; i < r.suffix.size(); ++i)
            fields << QString::fromStdString(r.suffix[i]);
        params << fields.join(u'/');
    }
    return params;
}

QStringList PersonalFixture::items(const QComboBox *combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QString pictureBase64(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the fill makes the picture the same on every run.
    picture.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QString::fromLatin1(buffer.data().toBase64());
}

} // namespace personaltest
