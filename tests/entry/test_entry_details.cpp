// The entry detail panel of a selected event against the fake server: the result fields and
// their save, the athlete's details saved one by one, and the certificate pictures.

#include "EntryFixture.h"

#include "EntryWidgets.h"
#include "Frame_imageprocess.h"
#include "TwoLineList.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace entrytest;

// The entry id follows the flag: "1" gives 55, while "0" gives an empty id, as for an event not
// entered yet. The result type decides whether result fields are shown and what they accept.
std::string eventRow(const char *entryFlag, const char *resultType) {
    return rows({{{"athleteid", "A1"},
                  {"eventid", "E1"},
                  {"groupid", "G1"},
                  {"eventtitle", "100米"},
                  {"eventtype", "0"},
                  {"resulttype", resultType},
                  {"entryflag", entryFlag},
                  {"entryid", entryFlag[0] == '1' ? "55" : ""}}});
}

// Result ids count from 1, so the row with id 2 fills edtResult[1]. Only the first row has a
// stored value; the others are blank and show their format. A count of 0 gives an empty array.
std::string resultRows(int count) {
    JsonValue list = JsonValue::array();
    for (int i = 1; i <= count; ++i) {
        JsonValue row = JsonValue::object();
        row.add("resulttitle", QStringLiteral("成绩%1").arg(i))
            .add("resultformat", "00.00")
            .add("result", i == 1 ? "11.20" : "")
            .add("eventid", "E1")
            .add("entryid", "55")
            .add("resultid", QString::number(i));
        list.append(row);
    }
    return list.toJson().toStdString();
}

// The picture is filled because a new QImage has undefined pixels, and is encoded in memory, so no
// file is needed. Base64 is plain ASCII, so fromLatin1 loses nothing.
QString pngBase64(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QString::fromLatin1(buffer.data().toBase64());
}

// No shared selection is made here, because each test needs its own event row and sport.
class EntryDetails : public EntryForm {};

TEST_F(EntryDetails, ResultFieldsAreLoadedForTheEventAndSavedOneByOne) {
    chooseAthlete(eventRow("1", "1"));
    // The answer is set before the click, since selecting the event is what loads the results.
    answer("resultinfo", resultRows(7));
    clickEvent(0);
    const auto info = sent("resultinfo");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(member(info[0], "entryid"), "55");
    EXPECT_EQ(form->Layout_Result->height(), 215); // sized for all seven rows
    EXPECT_FALSE(form->edtResult[4]->isHidden());
    EXPECT_EQ(form->lbResult[4]->text(), "成绩5");
    EXPECT_EQ(form->edtResult[0]->text(), "11.20");
    // The format is only a placeholder, so a field without a result stays empty and is not taken
    // for one with a value.
    EXPECT_EQ(form->edtResult[1]->placeholderText(), "00.00");
    EXPECT_FALSE(form->Layout_Result->isHidden());
    EXPECT_TRUE(form->Layout_Result->isEnabled());

    // A formatted result keeps digits and separators; every other character is named.
    QString typed = QStringLiteral("12a");
    // The handlers take the field number from 1, the arrays start at 0: field 2 is edtResult[1].
    // The text is corrected in place, so 12a comes back as 12.
    form->edtResultValidating(2, typed);
    EXPECT_EQ(typed, "12");
    EXPECT_EQ(dialogs->messages(), QStringList{"无效字符a"});
    // The keys * and / both stand for the colon and are replaced without a message, giving
    // 1:23:45.
    typed = QStringLiteral("1*23/45");
    form->edtResultValidating(2, typed);
    EXPECT_EQ(typed, "1:23:45");
    // The corrected text has to be put into the field by hand, because the save reads the field
    // and not the variable.
    form->edtResult[1]->setText(typed);
    answer("entryresult", "[]");
    answer("eventinfo", eventRow("1", "1"));
    form->edtResultValidate(2);
    const auto saves = sent("entryresult");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(fake::bodyKeys(saves[0]),
              (QStringList{"functype", "functitle", "orgid", "userid", "mstaffid", "functionpass",
                           "gameid", "sportid", "eventid", "entryid", "resultid", "result",
                           "athleteid", "testmode"}));
    EXPECT_EQ(member(saves[0], "resultid"), "2");
    EXPECT_EQ(member(saves[0], "result"), "1:23:45");
    // A successful save loads the event row once more.
    EXPECT_EQ(sent("eventinfo").size(), 1u);

    // A field that was not edited is not sent; a failed save speaks in the remark.
    form->edtResultValidate(3);
    EXPECT_EQ(sent("entryresult").size(), 1u);
    refuse("entryresult", "成绩格式不正确");
    form->edtResultValidate(2);
    EXPECT_EQ(form->lbResultRemark->text(), "成绩格式不正确");
    // The one message is still that of the letter a; the refused save wrote only to the remark.
    EXPECT_EQ(dialogs->messages().size(), 1);
}

TEST_F(EntryDetails, ANewEntrysResultsWaitForTheEntryAndFreeTypesTakeAnyText) {
    // Flag 0 means that there is no entry id yet, and type 19 takes free text although the row
    // still gives the format 00.00.
    chooseAthlete(eventRow("0", "19"));
    answer("resultinfo", resultRows(1));
    clickEvent(0);
    EXPECT_FALSE(form->Layout_Entry->isHidden());
    EXPECT_FALSE(form->Layout_Result->isHidden());
    QString typed = QStringLiteral("第3名");
    form->edtResultValidating(1, typed);
    EXPECT_EQ(typed, "第3名");
    form->edtResult[0]->setText(typed);
    form->edtResultValidate(1);
    // Leaving the field neither saves nor complains: without an entry there is nothing to attach
    // the result to.
    EXPECT_TRUE(sent("entryresult").empty());
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(EntryDetails, DetailFieldsAreSavedOnTheUsersChangesOnly) {
    // The need flags of the sport row ask for the detail fields that this test edits.
    chooseAthlete(eventRow("1", "0"), rows({{{"sportid", "SP"},
                                             {"sportname", "乒乓球"},
                                             {"needweight", "1"},
                                             {"needschool", "1"},
                                             {"needhandletype", "1"},
                                             {"needgoalkeeper", "1"},
                                             {"sportlogo", "0"}}}));
    answer("entryinfo", "[]");
    // Typing before the field was entered arms nothing.
    form->edtHeightChangeTracking();
    form->edtHeight->setText(QStringLiteral(" 172 "));
    form->edtTextValidate(form->edtHeight);
    EXPECT_TRUE(sent("entryinfo").empty());

    // A text field is sent only after this order: entering it, then a change, then leaving it. The
    // change also enables the save button, and the save disables it again.
    form->edtHeightEnter();
    form->edtHeightChangeTracking();
    EXPECT_TRUE(form->btnSave_Athlete->isEnabled());
    form->edtTextValidate(form->edtHeight);
    form->edtSchool->setText(QStringLiteral("   "));
    form->edtTextValidate(form->edtSchool); // blanks are no school
    form->edtWeight->setText(QStringLiteral("  "));
    form->edtTextValidate(form->edtWeight); // but an empty weight
    const auto saves = sent("entryinfo");
    // Three fields were left but two requests went out: the height, trimmed to 172, and the empty
    // weight. The blank school was dropped.
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(fake::bodyKeys(saves[0]),
              (QStringList{"functype", "functitle", "orgid", "userid", "mstaffid", "functionpass",
                           "gameid", "sportid", "athleteid", "infotitle", "info", "testmode"}));
    EXPECT_EQ(member(saves[0], "info"), "172");
    EXPECT_EQ(member(saves[1], "infotitle"), "weight");
    EXPECT_EQ(member(saves[1], "info"), "");
    EXPECT_FALSE(form->btnSave_Athlete->isEnabled());

    // A list sends only the user's pick of another item, once.
    form->cmbHandleType->setCurrentIndex(2);
    EXPECT_FALSE(form->InfoComboArmed);
    Q_EMIT form->cmbHandleType->activated(2);
    EXPECT_EQ(sent("entryinfo").size(), 2u); // not entered first
    // Entering one list arms them all through the shared InfoComboArmed: the grade list is entered
    // here, yet the pick in cmbHandleType is sent.
    form->cmbSchoolGradeEnter();
    Q_EMIT form->cmbHandleType->activated(2); // the item already chosen: no change
    EXPECT_EQ(sent("entryinfo").size(), 2u);
    form->cmbHandleType->setCurrentIndex(1);
    Q_EMIT form->cmbHandleType->activated(1);
    ASSERT_EQ(sent("entryinfo").size(), 3u);
    EXPECT_EQ(member(sent("entryinfo")[2], "info"), "直拍");
    // The save disarms the flag, so a further pick needs a new entering first.
    EXPECT_FALSE(form->InfoComboArmed);

    // The goalkeeper tick is sent on the user's click; filling the box never is.
    form->chkGoalKeeper->click();
    ASSERT_EQ(sent("entryinfo").size(), 4u);
    EXPECT_EQ(member(sent("entryinfo")[3], "infotitle"), "isgoalkeeper");
    ASSERT_GT(form->ListAthletes->count(), 0);
    form->ListAthletesItemClick(form->ListAthletes->Row(0));
    EXPECT_EQ(sent("entryinfo").size(), 4u);
    EXPECT_TRUE(dialogs->messages().isEmpty());
}

TEST_F(EntryDetails, ThePositionIsFilledWithTheUnitInCultureTestsOnly) {
    chooseAthlete(eventRow("1", "0"), rows({{{"sportid", "SP"},
                                             {"sportname", "文化"},
                                             {"needposition", "1"},
                                             {"sportlogo", "0"}}}));
    answer("entryinfo", "[]");
    form->edtPositionDblClick();
    EXPECT_TRUE(form->edtPosition->text().isEmpty());
    // With the sport and its need flag unchanged, game type 48 alone makes the double click fill
    // in the unit 一中 and save it at once.
    form->GameType = 48;
    form->edtPositionDblClick();
    EXPECT_EQ(form->edtPosition->text(), "一中");
    ASSERT_EQ(sent("entryinfo").size(), 1u);
    EXPECT_EQ(member(sent("entryinfo")[0], "info"), "一中");
    form->edtPositionDblClick(); // a filled position is never overwritten
    EXPECT_EQ(sent("entryinfo").size(), 1u);
}

TEST_F(EntryDetails, TheStoredCertificateOpensEnlargedAndIsSavedUnderPlainNames) {
    chooseAthlete(eventRow("1", "0"));
    answer("schoolcard", rows({{{"photo", ""}}}));
    form->btnQuerySchoolCardClick();
    ASSERT_GT(sent("schoolcard").size(), 0u);
    EXPECT_EQ(fake::bodyKeys(sent("schoolcard")[0]),
              (QStringList{"orgid", "userid", "mstaffid", "functionpass", "gameid", "athleteid",
                           "functitle"}));
    form->imgShowSchoolCardDblClick(); // an empty picture opens nothing
    EXPECT_TRUE(form->plBigImage->isHidden());

    // The picture is larger than the 1000 by 1000 view and not square, so the size of the saved
    // file shows whether the original or the displayed picture was written.
    const std::string picture = pngBase64({2000, 1500}).toStdString();
    org.on("Interface_Entry_Function", "schoolcard",
           fake::Answer::rows("[{\"photo\":\"" + picture + "\"}]"));
    form->btnQuerySchoolCardClick();
    EXPECT_FALSE(form->btnZoomSchoolCard->isHidden());
    form->btnZoomSchoolCardClick();
    EXPECT_FALSE(form->plBigImage->isHidden());
    EXPECT_EQ(form->plImageView->size(), QSize(1000, 1000));
    // Turns do not add up: two to the left still give -90, and one to the right then gives 90.
    form->btnTurnLeftClick();
    form->btnTurnLeftClick();
    EXPECT_EQ(form->ImageBig->Rotation(), -90);
    form->btnTurnRightClick();
    EXPECT_EQ(form->ImageBig->Rotation(), 90);

    // Names become parts of a path, so separators must not pass through: ../市运会 is cut to 市运会 and
    // 张/三 to 三. The athlete's id follows the name in the file name.
    form->GameName = QStringLiteral("../市运会");
    form->SportName = QStringLiteral("田径");
    form->AthleteName = QStringLiteral("张/三");
    form->btnSaveImageClick();
    const QString file = QDir(documents.path()).filePath("参赛学籍证明/市运会/田径/三-A1.png");
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QImage(file).size(), QSize(2000, 1500)); // unturned, whatever the viewer shows
    // The saved file is handed to the opener, and the viewer closes after a successful save.
    EXPECT_EQ(opener.files(), QStringList{file});
    EXPECT_TRUE(form->plBigImage->isHidden());

    // A save that fails says so and keeps the picture saved before.
    form->ImageBig->Clear();
    form->btnSaveImageClick();
    ASSERT_FALSE(dialogs->messages().isEmpty());
    EXPECT_EQ(dialogs->messages().last(), QStringLiteral("图片保存失败：") + file);
    EXPECT_EQ(QImage(file).size(), QSize(2000, 1500));
    EXPECT_EQ(opener.files(), QStringList{file});
}

TEST_F(EntryDetails, AnUploadPreparesTheCameraPanelForTheAthletesPicture) {
    chooseAthlete(eventRow("1", "0"));
    // A negative photo type means that there is no picture to take, so the camera panel stays
    // closed.
    form->AthletePhotoType = -1;
    form->btnUploadPhotoClick();
    EXPECT_TRUE(form->plEntryPhoto->isHidden());
    form->AthletePhotoType = 12;
    form->btnUploadPhotoClick();
    EXPECT_FALSE(form->plEntryPhoto->isHidden());
    // The panel gets everything that the upload needs before it is used: the type from
    // AthletePhotoType, the owner from the selected athlete A1 and the game from the form.
    EXPECT_EQ(form->frrmImage1->PhotoType, 12);
    EXPECT_EQ(form->frrmImage1->OwnerId, "A1");
    EXPECT_EQ(form->frrmImage1->StaffType, 21);
    EXPECT_EQ(form->frrmImage1->GameId, 7);
    EXPECT_TRUE(form->frrmImage1->UploadEnabled);
    EXPECT_EQ(form->frrmImage1->CropWidth, 330);
    EXPECT_EQ(form->frrmImage1->CropHeight, 480);
    // The test leaves the panel open, so the camera is stopped explicitly before the form goes
    // away.
    form->frrmImage1->StopCamera();
}

} // namespace
