#include "VerifyFormFixture.h"

#include "Idcardfmx.h"
#include "PictureBytes.h"
#include "ReceivedRequests.h"
#include "StandinAccess.h"
#include "shared/DeploymentSettings.h"
#include "shared/JsonValue.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>

namespace verifytest {

namespace {

// Turns the recorded calls into QString, reading them as UTF-8, so the tests can compare them with
// ordinary string lists.
QStringList lines(const QList<QByteArray> &calls) {
    QStringList out;
    for (const QByteArray &call : calls)
        out << QString::fromUtf8(call);
    return out;
}

// One path serves three uses: SetUp derives ReportModuleFolder from it, discards old calls by it,
// and reportCalls reads by it. They have to agree, or the calls would be looked up for a library
// the form did not load.
const QString kDocsmith = QStringLiteral(ARENA_TEST_MODULES "/docsmith/full/libDocsmith.so");

} // namespace

// The same picture stands for the athlete's photo, the card's photo in the lookup row and the
// fingerprint picture.
std::string picture64() {
    return arena::test::pictureBytes("JPG", {30, 40}, Qt::darkCyan).toBase64().toStdString();
}

// Overrides go by key: {"needfinger", "0"} changes that one default and leaves the rest, while a
// key the defaults lack is added at the end. The nested card and finger values are out of reach,
// since they are appended as text afterwards.
std::string athleteRow(std::initializer_list<std::pair<const char *, std::string>> members) {
    // A vector of pairs keeps the members in this written order, where a map would sort them by
    // key.
    std::vector<std::pair<std::string, std::string>> row = {{"athleteid", "A1"},
                                                            {"name", "王五"},
                                                            {"gender", "男"},
                                                            {"birthyear", "2010"},
                                                            {"nativeplace", "演示市"},
                                                            {"sport", "田径"},
                                                            {"unit", "第一中学"},
                                                            {"enrollid", "DS001"},
                                                            {"coach", "王建华"},
                                                            {"remark", ""},
                                                            {"idcard", "110101201001010011"},
                                                            {"isnonlocal", "1"},
                                                            {"isprofessional", "0"},
                                                            {"needfinger", "1"},
                                                            {"photo", picture64()},
                                                            {"finger", "已采集2枚"}};
    for (const auto &[key, value] : members) {
        bool replaced = false;
        // Searching the whole row also finds members added by an earlier override, so a new key
        // given twice ends up once, with its later value.
        for (auto &field : row)
            if (field.first == key) {
                field.second = value;
                replaced = true;
            }
        if (!replaced)
            row.emplace_back(key, value);
    }
    JsonValue object = JsonValue::object();
    for (const auto &[key, value] : row)
        object.add(QString::fromStdString(key), QString::fromStdString(value));
    std::string text = object.toJson().toStdString();
    // With "}" gone, the text can go on with a comma; the raw string below closes the object
    // again. The comma is valid because the defaults keep the row from being empty.
    text.pop_back(); // the closing brace: the nested values follow
    return text +
           R"(,"idcardinfo":{"name":"王五","gender":"男","nation":"汉","birthday":"20100101",)"
           R"("address":"演示市体育路1号","idcard":"110101201001010011","org":"演示分局",)"
           R"("term":"20200101-20300101","photo":")" +
           picture64() +
           R"("},"fingerlist":[{"fingername":"右手食指"},{"fingername":"左手食指"}]})";
}

// Settings, reader, camera and dialogs come before the TDM, and the TDM before the form, so the
// form finds everything in place when it is constructed.
void VerifyFormFixture::SetUp() {
    coretest::setTestDeployment(server.port());
    DeploymentSettings::setOverrideForTests("FaceApiHost", QString::fromStdString(face.url()));
    DeploymentSettings::setOverrideForTests("FaceApiKey", "TestClientIdOfTwentyFour");
    DeploymentSettings::setOverrideForTests("FaceSecretKey", "testsecret0123456789abcdefghijkl");
    // install hands back the reader that was there before; it is kept so that TearDown can restore
    // it.
    previousReader = platform::IdCardReader::install(&reader);
    // From here to the end of SetUp, face means this image and hides the member of that name, the
    // fake face service whose url() was read above.
    QImage face(320, 240, QImage::Format_RGB32);
    face.fill(Qt::lightGray);
    camera = std::make_unique<platform::FileFrameSources>(face);
    dialogs = std::make_unique<platform::ScriptedDialogs>();
    // The shipped sounds are copied into the temporary folder that becomes dm->BaseFolder below.
    const QDir shipped(QStringLiteral(ARENA_SOURCE_DIR "/client/devices/sounds"));
    for (const QString &name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), QDir(base.path()).filePath(name));

    dm = std::make_unique<TDM>();
    dm->ServerIP = QStringLiteral("127.0.0.1");
    dm->ServerPort = QString::number(server.port());
    dm->OrgID = QStringLiteral("DEV9");
    dm->OrgName = QStringLiteral("测试局");
    dm->UserID = QStringLiteral("u1");
    dm->StaffID = dm->LoginStaffID = QStringLiteral("S1");
    // The login starts with FP1 while the remote SQL answers FP2, so the password in a request
    // tells whether it was fetched again.
    dm->FunctionPass = QStringLiteral("FP1");
    dm->UserFlag = 22;
    dm->UserPower = 9;
    dm->EnrollYear = QStringLiteral("2026");
    dm->BaseFolder = base.path();
    dm->FingerModuleFolder = QStringLiteral(ARENA_TEST_MODULES "/full");
    dm->ReportModuleFolder = QFileInfo(kDocsmith).path();

    server.on("Interface_Get_GameList",
              fake::Answer::rows(R"([{"gameid":"7","gamename":"运动会","orgid":"G01"}])"));
    // Answers registered with a functitle share one function name: sportlist, fingerpic and
    // verifyinfo are all titles of Interface_Athlete_Info_Function.
    server.on("Interface_Athlete_Info_Function", "sportlist",
              fake::Answer::rows(R"([{"sportname":"田径"},{"sportname":"游泳"}])"));
    server.on("Interface_Athlete_Info_Function", "fingerpic",
              fake::Answer::rows(R"([{"photo":")" + picture64() + R"("}])"));
    server.on("Interface_Staff_Function", "groupno", fake::Answer::rows(R"([{"groupno":"3"}])"));
    server.on("Interface_Athlete_Flags_Function", fake::Answer::rows("[]"));
    server.on("APP_Athlete_Set_Flags", fake::Answer::rows(R"([{"no":"7"}])", 1));
    server.on("APP_Get_FormatDataServerTime",
              fake::Answer::rows(R"([{"datetimestr":"2026-05-02"}])", 1));
    server.on("APP_Open_Sql", fake::Answer::rows(R"([{"FunctionPass":"FP2"}])"));
    answerLookupRow(athleteRow());

    form = std::make_unique<TFrmResult>(*dm);
    form->resize(1280, 900);
    arena::test::standinCalls(kDocsmith); // an earlier test's calls are not this one's
}

// The form goes before the TDM it was built on. The previous reader must be back before the
// fixture is destroyed, or the global pointer would outlive the reader member it points to.
void VerifyFormFixture::TearDown() {
    form.reset();
    dm.reset(); // unloads the stand-ins before the next test loads them afresh
    dialogs.reset();
    camera.reset();
    platform::IdCardReader::install(previousReader);
    DeploymentSettings::clearOverridesForTests();
}

void VerifyFormFixture::answerLookup(const fake::Answer &answer) {
    server.on("Interface_Athlete_Info_Function", "verifyinfo", answer);
}

// An ASSERT that fails here leaves this helper but not the calling test. On success the requests
// made so far are cleared, so a test counts from a running reader.
void VerifyFormFixture::openEntryOnSport() {
    form->OpenEntryVerification();
    ASSERT_EQ(form->EntryGameID, 7) << "the only game is taken at once";
    form->cmbSport_Athlete->setCurrentIndex(0);
    form->cmbSport_AthleteClosePopup();
    ASSERT_TRUE(form->myIDCardFrame->IsReading());
    server.clear();
}

// Writes the card as two files in the folder the simulator was built on: name.txt with nine lines,
// of which the name and the number vary, and name.jpg. Both files are closed on return, before
// readCard lets the timers run.
void VerifyFormFixture::putCard(const QString &name, const QString &idNumber) {
    QFile text(QDir(cards.path()).filePath(name + ".txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QStringLiteral("%1\n男\n汉\n20100101\n演示市体育路1号\n%2\n演示分局\n20200101\n"
                              "20300101\n")
                   .arg(name, idNumber)
                   .toUtf8());
    QFile photo(QDir(cards.path()).filePath(name + ".jpg"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write(arena::test::pictureBytes("JPG", {60, 80}, Qt::blue));
}

// An empty functitle takes every request of the function. Requests stay in the order received, but
// a Body is a map and loses the order of its members; bodyKeysOf keeps that.
std::vector<Body> VerifyFormFixture::bodies(const std::string &function,
                                            const std::string &functitle) const {
    std::vector<Body> out;
    for (const fake::Received &r : fake::requestsOf(server, function)) {
        if (!functitle.empty() && r.functitle != functitle)
            continue;
        Body body;
        for (const auto &[k, v] : fake::memberTexts(r.json))
            body[QString::fromStdString(k)] = QString::fromStdString(v);
        out.push_back(std::move(body));
    }
    return out;
}

// Looks at the first matching request and gives an empty list when there is none.
QStringList VerifyFormFixture::bodyKeysOf(const std::string &function,
                                          const std::string &functitle) const {
    for (const fake::Received &r : fake::requestsOf(server, function))
        if (functitle.empty() || r.functitle == functitle)
            return fake::bodyKeys(r);
    return {};
}

// The outcome cues only; the frames' own clicks and shutter sounds are theirs.
QStringList VerifyFormFixture::outcomeSounds() const {
    // Comparing bare file names keeps the temporary folder out of the expectations.
    QStringList names;
    for (const QString &path : sounds.played) {
        const QString name = QFileInfo(path).fileName();
        if (name == "pass.wav" || name == "no1.wav")
            names << name;
    }
    return names;
}

QStringList VerifyFormFixture::fingerCalls() const {
    return lines(arena::test::standinCalls(arena::test::standinFile("libTouchprint.so")));
}

// The "(" added to the name makes the match exact: "Open" finds "Open(1)" but not "OpenFile(1)".
QStringList VerifyFormFixture::reportCalls(const char *exportName) const {
    QStringList calls;
    for (const QString &call : lines(arena::test::standinCalls(kDocsmith)))
        if (call.startsWith(QLatin1StringView(exportName) + u'('))
            calls << call;
    return calls;
}

// WindowText is the palette role a label draws its text with.
QRgb VerifyFormFixture::outcomeColour() const {
    return form->lbErrorMsg->palette().color(QPalette::WindowText).rgba();
}

} // namespace verifytest
