// The detail panel's variants: where each field stands and what the columns do, per kind of
// organisation.
#include "AthleteDetailLayout.h"

#include <gtest/gtest.h>

using namespace athleteform;

namespace {

TAthletePageState pageOf(int code, int systemKind, int access = 4) {
    TAthletePageState s;
    s.PageCode = code;
    s.SystemKind = systemKind;
    s.PageAccess = access;
    return s;
}

Login loginOf(int userFlag, int orgFuncType = 1, int schoolAdminMode = 0) {
    Login l;
    l.userFlag = userFlag;
    l.userPower = 9;
    l.orgFuncType = orgFuncType;
    l.schoolAdminMode = schoolAdminMode;
    return l;
}

ControlChange at(const DetailArrangement &a, const char *name) {
    return foldedChange(a.changes, QString::fromLatin1(name));
}

TEST(DetailLayout, VariantRowsAndHistoryPlace) {
    struct Case {
        const char *what;
        TAthletePageState page;
        int athleteType;
        Login login;
        DetailVariant variant;
        int genderY, historyY;
        const char *birthCaption;
    };
    const Case cases[] = {
        {"registration", pageOf(3, 1), 11, loginOf(22), DetailVariant::Registration, 476, 626,
         "参赛年龄"},
        {"game athletes", pageOf(9, 4), 22, loginOf(22), DetailVariant::Game, 220, 310, "出生年份"},
        {"school, administered school org", pageOf(9, 2), 12, loginOf(30, 0, 1),
         DetailVariant::School, 654, 744, "出生年份"},
        {"school, administered other org", pageOf(9, 2), 12, loginOf(30, 1, 1),
         DetailVariant::School, 628, 778, "出生年份"},
        {"school, plain school org", pageOf(9, 2), 12, loginOf(30, 0, 0), DetailVariant::School,
         576, 666, "出生年份"},
        {"school, plain other org", pageOf(9, 2), 12, loginOf(30, 1, 0), DetailVariant::School, 550,
         700, "出生年份"},
        {"training team", pageOf(9, 1), 11, loginOf(30, 6), DetailVariant::Team, 368, 424,
         "出生年份"},
        {"guns, registration unit", pageOf(42, 5), 29, loginOf(20), DetailVariant::Guns, 190, 286,
         "出生年份"},
        {"guns, other user", pageOf(42, 5), 29, loginOf(22), DetailVariant::Guns, 190, 250,
         "出生年份"},
    };
    for (const Case &c : cases) {
        const DetailArrangement a = detailArrangement(c.page, c.athleteType, c.login);
        EXPECT_EQ(a.variant, c.variant) << c.what;
        EXPECT_EQ(at(a, "edtGender_Athlete").y, c.genderY) << c.what;
        EXPECT_EQ(at(a, "lbBirthYear").y, c.genderY) << c.what;
        EXPECT_EQ(at(a, "plCoachHistory").y, c.historyY) << c.what;
        EXPECT_EQ(at(a, "lbBirthYear").caption, QString::fromUtf8(c.birthCaption)) << c.what;
        EXPECT_EQ(at(a, "plCoachHistory").visible, false) << c.what;
    }
}

TEST(DetailLayout, SecondLevelUnitIsPickedOnlyByRegistrationUnits) {
    const DetailArrangement unit = detailArrangement(pageOf(3, 1), 11, loginOf(20));
    EXPECT_EQ(at(unit, "cmbUnitDeclare").visible, true);
    EXPECT_EQ(at(unit, "edtUnitDeclare").visible, false);
    EXPECT_EQ(at(unit, "lbUnitDeclare").y, 446);
    const DetailArrangement manager = detailArrangement(pageOf(3, 1), 11, loginOf(22));
    EXPECT_EQ(at(manager, "cmbUnitDeclare").visible, false);
    EXPECT_EQ(at(manager, "edtUnitDeclare").visible, true);
}

TEST(DetailLayout, TrainingTeamHasNoPhotoColumnNorAddress) {
    const DetailArrangement a = detailArrangement(pageOf(9, 1), 11, loginOf(30, 6));
    EXPECT_FALSE(a.image1Visible);
    EXPECT_EQ(at(a, "edtAddress_Athlete").visible, false);
    EXPECT_EQ(at(a, "lbTrainingTime").caption, QStringLiteral("集训时间"));
    EXPECT_EQ(at(a, "lbTrainingTime").y, 134);
    EXPECT_EQ(a.imageAlign, ImageAlign::Fill);
    EXPECT_EQ(a.leftCoachVisible, true);
}

TEST(DetailLayout, GunPageKeepsTheCaptionsOfThePageBefore) {
    const DetailArrangement a = detailArrangement(pageOf(41, 1), 11, loginOf(22));
    EXPECT_EQ(a.leftWidth, 330);
    EXPECT_EQ(a.image1Width, 270);
    for (const char *caption : {"lbSchool", "lbSchoolCoach", "lbQuality", "lbNationEnrollNo"})
        EXPECT_FALSE(at(a, caption).caption) << caption;
}

TEST(DetailLayout, RowsKeepTheirControlsOffsets) {
    // The flag link stands 2 lower than its row; moving the row keeps that.
    const DetailArrangement a = detailArrangement(pageOf(3, 1), 11, loginOf(22));
    EXPECT_EQ(at(a, "edtNationEnrollNo").y, 264);
    EXPECT_EQ(at(a, "lbNationFlag").y, 266);
    EXPECT_EQ(at(a, "edtCoach_Athlete").width, 173);
    EXPECT_EQ(at(a, "plAthlete_Coach").x, 290);
}

} // namespace
