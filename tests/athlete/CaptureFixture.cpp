/*
 * Shows one athlete on the form from a canned server answer, with photos served per kind and
 * timers that are driven by hand. The athlete row and the photos come from the same server
 * function but through separate routes, so a test can change either alone. The timers are created
 * before the base setup and released after its teardown, so they outlive the form that uses them.
 */
#include "CaptureFixture.h"

#include "PictureBytes.h"

#include <QBuffer>

namespace athletetest {

QByteArray pictureBytes(QSize size, QColor colour) {
    return arena::test::pictureBytes("PNG", size, colour);
}

QString base64Of(const QByteArray &bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

void CaptureFixture::SetUp() {
    timers = std::make_unique<platform::ManualTimers>(); // before the card frame makes its timers
    AthleteFixture::SetUp();
    form->PageUserKind = 22;
    form->PageCode = 3;
    form->PageAccess = 3;
    form->AthleteType = -3;
    // An empty map gives each photo request an empty row list, so a test starts with no photos on
    // the server.
    servePhotos({});
}

void CaptureFixture::TearDown() {
    AthleteFixture::TearDown();
    timers.reset();
}

void CaptureFixture::showAthlete(const QString &extra) {
    QString row = QStringLiteral(
        R"({"athleteid":"A1","name":"张三","gender":"男","unit":"一中","sport":"田径",)"
        R"("athletetype":"11","enrolltype":"0","statusint":"0","enabletake":"1",)"
        R"("enabletakefinger":"1","haveidcard":"0","photostatus":"已录入证件照",)"
        R"("fingerlist":[{"fingername":"右手食指"},{"fingername":"左手食指"}],)"
        R"("phototitles":[{"phototitle":"证件照","photoid":"11","width":"300","height":"400"},)"
        R"({"phototitle":"户口簿","photoid":"21","width":"","height":""},)"
        R"({"phototitle":"附加","photoid":"90","width":"0","height":"0"},)"
        R"({"phototitle":"骨龄采集照片","photoid":"92","width":"0","height":"0"}]})");
    if (!extra.isEmpty()) {
        // `extra` has to be the text of a JSON object: its members are set one by one over the
        // default row. For example, {"gender":"女"} changes the gender and leaves the rest.
        JsonValue merged = *JsonValue::parse(row);
        const JsonValue more = *JsonValue::parse(extra);
        for (int i = 0; i < more.size(); ++i)
            merged.set(more.keyAt(i), more.at(i));
        row = merged.toJsonText();
    }
    // The row is wrapped in brackets because the answer is a list of rows, here with exactly one.
    org.on("Interface_Athlete_Info_Function", "athleteinfo",
           fake::Answer::rows(("[" + row + "]").toStdString()));
    form->ShowAthleteInfo(QStringLiteral("A1"));
}

void CaptureFixture::servePhotos(const QMap<QString, QString> &photoByKind) {
    // The function's other titles have routes of their own, which win over this one.
    org.on("Interface_Athlete_Info_Function", [photoByKind](const fake::Received &r) {
        if (r.functitle != "photo")
            return fake::Answer::error(-1, "no route");
        const QString kind = QString::fromStdString(r.member("phototype"));
        // A kind missing from the map is a successful answer without rows, unlike the error given
        // above for another title.
        if (!photoByKind.contains(kind))
            return fake::Answer::rows("[]");
        return fake::Answer::rows(
            QStringLiteral(R"([{"photo":"%1"}])").arg(photoByKind.value(kind)).toStdString());
    });
}

} // namespace athletetest
