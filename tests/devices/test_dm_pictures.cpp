// The data module's picture services against the fake server: photos into images, buffers and
// files; logos; the medical text sections; the campus card; the sound cues.

#include "DevicesFixture.h"

#include "shared/GbkCodec.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace devicestest;

namespace {

// The text is put into the JSON without escaping, so it must hold no quotes or backslashes. Base64
// and the short literals used here meet that.
std::string photoRow(const QString &photo) {
    return R"([{"photo":")" + photo.toStdString() + R"("}])";
}

// A PNG logo file in the folder; empty when it could not be written.
QString emblemIn(const QTemporaryDir &folder) {
    const QString file = QDir(folder.path()).filePath("emblem.png");
    QFile out(file);
    // A write of zero bytes counts as failure too, so an empty picture cannot pass for a logo. The
    // file is closed when out goes out of scope, so its content is on disk before a caller reads
    // it.
    if (!out.open(QIODevice::WriteOnly) || out.write(pictureBytes("PNG")) <= 0)
        return {};
    return file;
}

class Pictures : public DevicesFixture {};

TEST_F(Pictures, PhotoRequestsCarryTheirKeys) {
    const QString png = base64Of(pictureBytes("PNG"));
    org.on("Interface_Athlete_Info_Function", fake::Answer::rows(photoRow(png)));
    org.on("Interface_Coach_Function", fake::Answer::rows(photoRow(png)));
    QByteArray stream;
    QLabel image;
    // Each case pairs a loading call with the server function, the exact key order and the
    // phototype it must send. The lambdas hold references to stream and image, so clearing those
    // two in the loop resets the targets for the next case.
    struct Case {
        const char *what;
        std::function<int()> call;
        const char *function;
        QStringList keys;
        const char *kind;
    } cases[] = {
        {"athlete photo",
         [&] { return dm->LoadAthletePhoto("A1", 21, &image); },
         "Interface_Athlete_Info_Function",
         {"orgid", "userid", "mstaffid", "athleteid", "functionpass", "phototype", "functitle"},
         "21"},
        {"game photo",
         [&] { return dm->LoadAthleteGamePhotoStream("A1", &stream, nullptr); },
         "Interface_Athlete_Info_Function",
         {"orgid", "userid", "mstaffid", "athleteid", "functionpass", "phototype", "functitle"},
         "0"},
        {"refreshed photo",
         [&] { return dm->LoadAthleteRefreshedPhotoStream("A1", &stream, nullptr); },
         "Interface_Athlete_Info_Function",
         {"orgid", "userid", "mstaffid", "athleteid", "functionpass", "phototype", "functitle"},
         "11"},
        {"staff photo",
         [&] { return dm->LoadStaffPhoto("T1", &image, 5, "P7"); },
         "Interface_Coach_Function",
         {"orgid", "userid", "mstaffid", "staffid", "functionpass", "phototype", "photoid",
          "functitle"},
         "5"},
        {"staff photo for export",
         [&] { return dm->LoadStaffPhotoStream("T1", &stream, nullptr); },
         "Interface_Coach_Function",
         {"orgid", "userid", "mstaffid", "staffid", "functionpass", "functitle", "phototype",
          "phototid"},
         "20"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing drops the recorded requests but keeps the answers set before the loop, so
        // exactly one request is expected per case.
        org.clear();
        image.clear();
        stream.clear();
        EXPECT_EQ(c.call(), 0);
        ASSERT_EQ(org.received().size(), 1u);
        const fake::Received r = org.last();
        EXPECT_EQ(r.function, c.function);
        EXPECT_EQ(bodyKeys(r), c.keys);
        EXPECT_EQ(r.member("phototype"), c.kind);
        // A call fills either the label or the stream. Both were emptied just before, so a picture
        // left from an earlier case cannot satisfy this check.
        EXPECT_TRUE(!image.pixmap().isNull() || stream == QByteArray::fromBase64(png.toLatin1()));
    }
    ASSERT_FALSE(requestsOf(org, "Interface_Coach_Function").empty());
    // After the loop the record holds just the last case, the staff photo for export, so front()
    // is that request. Its key is spelt "phototid", unlike the "photoid" of the ordinary staff
    // photo.
    EXPECT_EQ(requestsOf(org, "Interface_Coach_Function").front().member("phototid"), "0");
}

// An empty photo and the text "0" both mean that no picture is stored, while content that is not
// an image gives a result of its own. A server error code is passed through unchanged. The file is
// written and the label filled in the success case alone.
TEST_F(Pictures, PhotoOutcomes) {
    const QByteArray jpeg = pictureBytes("JPG");
    struct Case {
        const char *what;
        fake::Answer answer;
        int result;
        bool fileWritten;
    } cases[] = {
        {"picture", fake::Answer::rows(photoRow(base64Of(jpeg))), 0, true},
        {"no picture", fake::Answer::rows(photoRow("0")), TDM::NoPicture, false},
        {"empty picture", fake::Answer::rows(photoRow("")), TDM::NoPicture, false},
        {"not a picture", fake::Answer::rows(photoRow("bm90IGEgcGljdHVyZQ==")), TDM::NotAPicture,
         false},
        {"refused", fake::Answer::error(-31, "无权限"), -31, false},
    };
    QTemporaryDir folder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        org.on("Interface_Athlete_Info_Function", c.answer);
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(c.what) + ".jpg");
        QLabel image;
        image.setPixmap(QPixmap(4, 4)); // an earlier picture is cleared first
        EXPECT_EQ(dm->SaveAthleteGamePhotoToFile("A1", path, &image), c.result);
        EXPECT_EQ(QFile::exists(path), c.fileWritten);
        EXPECT_EQ(!image.pixmap().isNull(), c.fileWritten);
        if (c.fileWritten) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // The file must hold the server's bytes unchanged, which decoding the picture and
            // saving it again would not guarantee.
            EXPECT_EQ(file.readAll(), jpeg);
        }
    }
    org.on("Interface_Athlete_Info_Function", fake::Answer::rows(photoRow(base64Of(jpeg))));
    // The picture itself is valid here, so the missing folder is what fails. A null label is
    // accepted when the caller wants just the file.
    EXPECT_EQ(
        dm->SaveAthleteRefreshedPhotoToFile("A1", folder.path() + "/no/such/dir/x.jpg", nullptr),
        TDM::FileNotWritten);
    org.clear();
    // Without a stream to fill the call is refused before anything is sent.
    EXPECT_EQ(dm->LoadAthleteGamePhotoStream("A1", nullptr, nullptr), TDM::NoStream);
    EXPECT_TRUE(org.received().empty());
}

TEST_F(Pictures, MedicalSectionRoundTripInGbkWithCrLf) {
    // The middle line is empty on purpose: blank lines must survive both saving and loading.
    const QStringList lines{QStringLiteral("主诉：膝关节疼痛"), QString(), QStringLiteral("复查")};
    org.on("APP_School_Save_Medical", fake::Answer::rows("[]"));
    ASSERT_EQ(dm->SaveMedicalRecordImage("A'1", "2024-05-01", 6, &lines), 0);
    const auto saved = requestsOf(org, "APP_School_Save_Medical");
    ASSERT_EQ(saved.size(), 1u);
    const QByteArray text = QByteArray::fromBase64(QByteArray::fromStdString(saved[0].extra));
    // Each line ends with CR LF, the last one included, so the empty middle line shows up as two
    // line ends in a row. Loading must not turn the final line end into a fourth, empty line.
    EXPECT_EQ(text, toGbk(QStringLiteral("主诉：膝关节疼痛\r\n\r\n复查\r\n")));
    // The last five values are the ones this call determines; what comes before them is not
    // compared. The apostrophe in the athlete id travels unchanged here, as the value is passed on
    // its own and not inside a condition.
    const std::vector<std::string> tail(saved[0].suffix.end() - 5, saved[0].suffix.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"O1", "S1|FP", "A'1", "2024-05-01", "6"}));

    org.on("Interface_Image_Func", fake::Answer::rows(photoRow(base64Of(text))));
    // The old entry shows that loading replaces the list's content and does not append to it.
    QStringList loaded{"old"};
    ASSERT_EQ(dm->LoadMedicalRecordImage("A'1", "2024-05-01", 6, &loaded), 0);
    EXPECT_EQ(loaded, lines);
    const fake::Received r = org.last();
    EXPECT_EQ(bodyKeys(r), QStringList({"functype", "orgid", "userid", "mstaffid", "functionpass",
                                        "tablename", "imagefield", "addon"}));
    EXPECT_EQ(r.member("imagefield"), "Adviced");
    // In the condition text the apostrophe is doubled, so A'1 becomes 'A''1'. Undoubled it would
    // end the quoted value early and break the condition.
    EXPECT_EQ(r.member("addon"), "OrgID='O1' and AthleteID='A''1' and TrainingDate='2024-05-01'");

    // A text with a byte-order mark is read in its own encoding.
    org.on("Interface_Image_Func", fake::Answer::rows(photoRow(base64Of(
                                       "\xEF\xBB\xBF" + QStringLiteral("诊断\r\n").toUtf8()))));
    ASSERT_EQ(dm->LoadMedicalRecordImage("A1", "2024-05-01", 5, &loaded), 0);
    // The mark selects UTF-8 instead of GBK and is not part of the loaded line.
    EXPECT_EQ(loaded, QStringList{QStringLiteral("诊断")});

    org.clear();
    // Section numbers 0 and 7 lie just outside the accepted range, while 5 and 6 were accepted
    // above. Both calls are refused without a request.
    EXPECT_EQ(dm->SaveMedicalRecordImage("A1", "d", 0, &lines), TDM::BadArguments);
    EXPECT_EQ(dm->SaveMedicalRecordImage("A1", "d", 7, &lines), TDM::BadArguments);
    EXPECT_EQ(dm->LoadMedicalRecordImage("A1", "d", 7, &loaded), TDM::BadArguments);
    // A refused load still empties the list, so a caller never shows the previous section's text
    // under the wrong heading.
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_TRUE(org.received().empty());
}

TEST_F(Pictures, OrganisationLogoDownloadTakesOnlyAPlainExtension) {
    const QByteArray png = pictureBytes("PNG");
    QTemporaryDir folder;
    // The server's addon can change the extension of the path asked for, logo.png. A plain one is
    // taken with or without its dot; an empty one, one with path characters and "jpegxx" leave
    // .png in place, so the answer cannot move the file to another folder.
    struct Case {
        const char *addon;
        const char *savedAs;
    } cases[] = {{".jpg", "logo.jpg"},
                 {"gif", "logo.gif"},
                 {"", "logo.png"},
                 {"../png", "logo.png"},
                 {"jpegxx", "logo.png"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.addon);
        org.on("Interface_Game_Info_Func", "orglogo",
               fake::Answer::rows(R"([{"photo":")" + base64Of(png).toStdString() +
                                  R"(","addon":")" + c.addon + R"("}])"));
        // The path goes in as a wish and comes back as the name really used, so callers must go on
        // with the changed variable. With the addon ".jpg" it returns as logo.jpg.
        QString path = QDir(folder.path()).filePath("logo.png");
        workStarts = 0;
        EXPECT_EQ(dm->DownloadOrgLogoFile("O9", 3, path), 0);
        EXPECT_EQ(path, QDir(folder.path()).filePath(c.savedAs));
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(workStarts, 1);
        // Several cases save as logo.png. Without the removal the existence check could pass on a
        // file from the case before.
        QFile::remove(path);
    }
    EXPECT_EQ(org.last().member("orgid"), "O9");
    EXPECT_EQ(org.last().member("phototype"), "3");
}

TEST_F(Pictures, LogoUploadsAndClearing) {
    QTemporaryDir folder;
    const QString file = emblemIn(folder);
    ASSERT_FALSE(file.isEmpty());
    org.on("Interface_Org_Para_Function", fake::Answer::rows("[]"));
    // Both fakes answer the same function, one with success and one with -12, so the result alone
    // shows which server a call went to.
    platform.on("Interface_Org_Para_Function", fake::Answer::error(-12, "清除失败"));

    QString message = "old";
    EXPECT_EQ(dm->SetOrgLogo("O9", "O1", file, 3, message), 0);
    // Success clears the message, so a text from an earlier failure does not linger.
    EXPECT_TRUE(message.isEmpty());
    fake::Received r = org.last();
    EXPECT_EQ(bodyKeys(r), QStringList({"orgid", "phototype", "functype", "filename", "userorgid",
                                        "functionpass", "userid", "mstaffid", "functitle"}));
    // The name is sent without its folder; the content travels separately as base64 in the
    // request's extra part.
    EXPECT_EQ(r.member("filename"), "emblem.png");
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(r.extra)), pictureBytes("PNG"));

    // The organisation pictures are cleared on the central platform server.
    EXPECT_EQ(dm->ClearOrgLogo("O9", 3, message), -12);
    EXPECT_EQ(message, "清除失败");
    r = platform.last();
    EXPECT_EQ(r.function, "Interface_Org_Para_Function");
    EXPECT_EQ(r.functitle, "clearorglogo");
    EXPECT_EQ(bodyKeys(r), QStringList({"orgid", "phototype", "functype", "functionpass", "userid",
                                        "mstaffid", "functitle"}));
    EXPECT_EQ(r.functype, "32");

    org.clear();
    // The file is read before the request is built, so an unreadable one ends the call with
    // nothing sent.
    EXPECT_EQ(dm->SetSportLogo("O9", "G1", "SP1", file + ".missing", message), TDM::FileNotRead);
    EXPECT_EQ(message, "文件读入错误！");
    EXPECT_TRUE(org.received().empty());
}

// The logo requests share their leading keys and the session keys, each in its own order.
TEST_F(Pictures, LogoRequestsKeepTheirKeyOrder) {
    org.on("Interface_Game_Info_Func", fake::Answer::rows("[]"));
    org.on("Interface_Game_Para_Function", fake::Answer::rows("[]"));
    QTemporaryDir folder;
    const QString file = emblemIn(folder);
    ASSERT_FALSE(file.isEmpty());
    // Both variables are arguments the calls can write to, which is why they are named variables
    // and not literals.
    QString path = "logo.png", message;
    QLabel image;
    struct Case {
        const char *what;
        // The calls return nothing here because their results do not matter: the empty rows are
        // enough to get each request sent, and its keys are then read from the record.
        std::function<void()> call;
        QStringList keys;
    } cases[] = {
        {"download",
         [&] { dm->DownloadOrgLogoFile("O9", 3, path); },
         {"orgid", "phototype", "functype", "functitle", "returndoc", "functionpass", "userid",
          "mstaffid"}},
        {"load",
         [&] { dm->LoadOrgLogo("O9", 3, &image); },
         {"orgid", "phototype", "functype", "functionpass", "userid", "mstaffid", "functitle",
          "returndoc"}},
        {"clear game",
         [&] { dm->ClearGameLogo("O9", "G1", 2, message); },
         {"orgid", "gameid", "phototype", "functype", "functionpass", "userid", "mstaffid",
          "functitle"}},
        {"set game",
         [&] { dm->SetGameLogo("O9", "G1", file, 2, message); },
         {"orgid", "gameid", "phototype", "functype", "filename", "userid", "mstaffid", "functitle",
          "functionpass"}},
        {"set sport",
         [&] { dm->SetSportLogo("O9", "G1", "SP1", file, message); },
         {"orgid", "gameid", "sportid", "phototype", "functype", "filename", "userid", "mstaffid",
          "functitle", "functionpass"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.call();
        // Download and load send the same eight keys, yet functitle and returndoc come before the
        // session keys in one and after them in the other. A shared helper has to keep that
        // difference.
        EXPECT_EQ(bodyKeys(org.last()), c.keys);
    }
}

TEST_F(Pictures, GameAndSportLogosShowTheSessionOrganisation) {
    const QString png = base64Of(pictureBytes("PNG"));
    // The sport logo arrives in a member called "sportlogo", the game logo in "photo", so the two
    // answers need rows of different shape.
    org.on("Interface_Game_Info_Func", "sportlogo",
           fake::Answer::rows(R"([{"sportlogo":")" + png.toStdString() + R"("}])"));
    org.on("Interface_Game_Info_Func", "gamelogo", fake::Answer::rows(photoRow(png)));
    QLabel image;
    EXPECT_EQ(dm->LoadSportLogo("OTHER", "G1", "SP1", &image), 0);
    EXPECT_FALSE(image.pixmap().isNull());
    // The organisation passed in is "OTHER", but the request carries the session's own, "O1". The
    // argument does not choose whose logo is shown.
    EXPECT_EQ(org.last().member("orgid"), "O1");
    EXPECT_EQ(dm->LoadGameLogo("OTHER", "G1", 5, &image), 0);
    EXPECT_EQ(org.last().member("orgid"), "O1");
    EXPECT_EQ(org.last().member("logotype"), "5");
    org.on("Interface_Game_Info_Func", "gamelogo", fake::Answer::error(-3, "x"));
    // A server error still gives 0 here, so the result does not tell a caller that the logo is
    // missing. The sign of it is the cleared label, which held a picture from the call before.
    EXPECT_EQ(dm->LoadGameLogo("OTHER", "G1", 5, &image), 0);
    EXPECT_TRUE(image.pixmap().isNull());
}

// The organisation logo is loaded by the download's request, waiting panel included; the game
// and sport logos load without it.
TEST_F(Pictures, OnlyTheOrganisationLogoShowsTheWaitingPanel) {
    const QString png = base64Of(pictureBytes("PNG"));
    // The rows carry "photo" and no "sportlogo", and the sport case still expects 0: this test is
    // about the waiting panel, not the picture.
    org.on("Interface_Game_Info_Func", fake::Answer::rows(photoRow(png)));
    QLabel image;
    struct Case {
        const char *what;
        std::function<int()> load;
        int waits;
    } cases[] = {
        {"organisation", [&] { return dm->LoadOrgLogo("O9", 3, &image); }, 1},
        {"game", [&] { return dm->LoadGameLogo("O9", "G1", 5, &image); }, 0},
        {"sport", [&] { return dm->LoadSportLogo("O9", "G1", "SP1", &image); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The counter adds up over calls, so it is reset to make each case count its own starts.
        workStarts = 0;
        EXPECT_EQ(c.load(), 0);
        EXPECT_EQ(workStarts, c.waits);
    }
}

TEST_F(Pictures, CampusCardNumber) {
    // A text that fits a signed 32-bit number becomes ten upper-case hex digits: 255 is FF, padded
    // to 00000000FF, and -1 is taken as its 32-bit pattern, FFFFFFFF, with two zeros in front.
    // 2147483648 is one past the largest such number and is sent as typed. Other text is just
    // trimmed, and empty stays empty.
    struct Case {
        const char *typed, *sent;
    } cases[] = {{"255", "00000000FF"},
                 {" 255 ", "00000000FF"},
                 {"-1", "00FFFFFFFF"},
                 {"2147483647", "007FFFFFFF"},
                 {"2147483648", "2147483648"},
                 {"AB12 ", "AB12"},
                 {"", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(TDM::CampusCardNumber(c.typed), c.sent) << c.typed;

    org.on("APP_Set_Athlete_SchoolCardNo", fake::Answer::rows("[]"));
    ASSERT_EQ(dm->SetAthleteSchoolCardNo("A1", "255"), 0);
    const fake::Received r = org.last();
    const std::vector<std::string> tail(r.suffix.end() - 4, r.suffix.end());
    // The converted number is what goes to the server, as the last value after the athlete id.
    EXPECT_EQ(tail, (std::vector<std::string>{"O1", "S1|FP", "A1", "00000000FF"}));
}

TEST_F(Pictures, SoundsAreFoundInTheBaseFolderWhateverTheirCase) {
    QTemporaryDir folder;
    QFile wav(QDir(folder.path()).filePath("Camera.WAV"));
    // Opening for writing creates the file, and it stays empty: the test needs the name to be
    // found, not a playable sound.
    ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
    wav.close();
    dm->BaseFolder = folder.path();
    dm->PlaySoundFile("CAMERA.wav");
    dm->PlaySoundFile("no1.wav");
    // The recorded path has the spelling used on disk, Camera.WAV, not the one asked for. A name
    // with no file, such as no1.wav, is passed over without a playback.
    EXPECT_EQ(sounds.played, QStringList{wav.fileName()});
}

} // namespace
