// The lookup lists of a page: query-bar filters, record-panel choices and the choosers of the
// rights panels, filled once when a page is set up. A failed list stays empty, silently.
#include "Uform_staff.h"

#include "Datamodule.h"

#include <QComboBox>

using namespace staffpage;

namespace {

// The rows' field as the items of every box given; nothing picked.
void fillBoxes(TDM &dm, TDMRequests::Answer answer, const QString &field,
               const QList<QComboBox *> &boxes) {
    // Without an answer the items stay empty and the boxes are still cleared, so no choices of an
    // earlier page remain.
    QStringList items;
    if (answer) {
        QString message;
        const int count = dm.GetResultCountEx(answer, message);
        for (int i = 0; i < count; ++i)
            items << dm.GetResultText(answer, i, field);
    }
    for (QComboBox *box : boxes) {
        box->clear();
        box->addItems(items);
        // Filling an empty box makes its first item current; this takes that choice back, so that
        // a filter does not apply unasked.
        box->setCurrentIndex(-1);
        if (box->isEditable())
            box->setEditText(QString());
    }
}

} // namespace

// The school chooser comes last because it may run cmbQuerySchoolChange, and by then the other
// lists of the page have been filled.
void TFrmStaff::LoadParameterLists(int staffType) {
    if (isUserAccountPage(FunctionCode))
        loadAccountLists(staffType);
    loadUnitLists(staffType);
    loadSportLists(staffType);
    if (FunctionCode != 0)
        loadRecordChoiceLists();
    loadSportRightsChoices();
    loadSchoolChooser();
}

void TFrmStaff::loadAccountLists(int staffType) {
    // This is the same rule as in refillUserPowers, and the two must agree: type 30 with a
    // SchoolID takes the school's own list, any other type above 0 takes the list of its type, and
    // the rest leave the box empty.
    TDMRequests::Answer powers = nullptr;
    if (staffType == 30 && !SchoolID.isEmpty())
        powers = m_dm.GetSchoolPowerList(SchoolID);
    else if (staffType > 0)
        powers = m_dm.GetUserPowers(staffType);
    fillBoxes(m_dm, powers, QStringLiteral("userpower"), {cmbUserPower_Staff});

    JsonValue body = JsonValue::object();
    body.add(QStringLiteral("orgid"), m_dm.OrgID)
        .add(QStringLiteral("userid"), m_dm.UserID)
        .add(QStringLiteral("mstaffid"), m_dm.StaffID)
        .add(QStringLiteral("functype"), QStringLiteral("0"))
        .add(QStringLiteral("functitle"), QStringLiteral("empower_gamelist"))
        .add(QStringLiteral("functionpass"), m_dm.FunctionPass);
    // The id is kept nowhere but in the item text, after the bar: a game A with id 12 becomes
    // A|12.
    cmbStaffGame->clear();
    if (const auto games =
            m_dm.CallInterface(QStringLiteral("Interface_Get_GameList"), {}, &body)) {
        QString message;
        const int count = m_dm.GetResultCountEx(games, message);
        // The game rights handler sends the item text: name and id in one.
        for (int i = 0; i < count; ++i)
            cmbStaffGame->addItem(m_dm.GetResultText(games, i, QStringLiteral("gamename")) + u'|' +
                                  m_dm.GetResultText(games, i, QStringLiteral("gameid")));
    }
    cmbStaffGame->setCurrentIndex(-1);
}

// The page code decides the source of the units. If no branch applies, as for staff type 30 on a
// page outside the first two groups, units stays null and both unit boxes are emptied.
void TFrmStaff::loadUnitLists(int staffType) {
    const int code = FunctionCode;
    TDMRequests::Answer units = nullptr;
    if (code == 1 || code == 21 || code == 7) {
        units = m_dm.GetCoachDelegationList();
    } else if (code == 2 || code == 22 || code == 23 || code == 8) {
        // The judge pages also need the game classes; other pages leave cmbJudgeGameClass
        // untouched.
        fillBoxes(m_dm, m_dm.GetPortalList(QStringLiteral("judgegameclasses")),
                  QStringLiteral("gameclass"), {cmbJudgeGameClass});
        units = m_dm.GetCoachDelegationList();
    } else if (staffType != 30 && m_dm.UserFlag != 30) {
        // Type 9 is asked for only on an account page opened by a user with flag 22; in all other
        // cases -1 is passed.
        const int athleteType = isUserAccountPage(code) && m_dm.UserFlag == 22 ? 9 : -1;
        units = m_dm.GetDelegationList(athleteType, GameID);
    }
    fillBoxes(m_dm, units, QStringLiteral("delegationname"), {cmbUnit, cmbUnit_Staff});
    // A single unit is picked in the query bar at once, except for users with flag 22. The
    // record's own box, cmbUnit_Staff, stays unpicked even then, so a new record does not get a
    // unit silently.
    if (cmbUnit->count() == 1 && m_dm.UserFlag != 22)
        cmbUnit->setCurrentIndex(0);
}

void TFrmStaff::loadSportLists(int staffType) {
    const int code = FunctionCode;
    TDMRequests::Answer sports = nullptr;
    // Codes 4 to 6 and staff type 30 without a code listed here get no sports. Code 3 with staff
    // type 23, for example, reaches the last branch and gets the athlete sports without a game.
    if (code == 1 || code == 2 || code == 21 || code == 22 || code == 23 || code == 7 || code == 8)
        sports = m_dm.GetCoachSportList();
    else if (code == 10)
        sports = m_dm.GetAthleteSportList(1, GameID);
    else if ((code < 4 || code > 6) && staffType != 30)
        sports = m_dm.GetAthleteSportList(-1, 0);
    fillBoxes(m_dm, sports, QStringLiteral("sportname"), {cmbSport, cmbSport_Staff});
    // A lone sport is picked for every user; the exception made for flag 22 in the unit list does
    // not apply here.
    if (cmbSport->count() == 1)
        cmbSport->setCurrentIndex(0);
}

void TFrmStaff::loadRecordChoiceLists() {
    // Each row stands for one request: the portal list to ask for, the field to read and the boxes
    // to fill. The two nation boxes share a row, so one answer serves both.
    const struct {
        const char *functitle;
        const char *field;
        QList<QComboBox *> boxes;
    } lists[] = {
        {"nationalitylist", "nationality", {cmbNation, cmbNation2}},
        {"politicslist", "politics", {cmbPolitical}},
        {"educationlist", "education", {cmbEducation}},
        {"degreelist", "degree", {edtDegree}},
        {"professionallist", "professional", {cmbProfessional}},
        {"dutytypes", "dutytype", {cmbDutyType}},
        {"dutylevels", "dutylevel", {cmbDutyLevel}},
        {"coachtypes", "coachtype", {cmbCoachType}},
    };
    for (const auto &l : lists)
        fillBoxes(m_dm, m_dm.GetPortalList(QLatin1String(l.functitle)), QLatin1String(l.field),
                  l.boxes);
    // cmbCoachClass holds coach classes on one group of pages and judge classes on the other. A
    // code in neither group leaves the box as it was, without clearing it.
    const int code = FunctionCode;
    if (code == 3 || code == 1 || code == 21 || code == 7)
        fillBoxes(m_dm, m_dm.GetPortalList(QStringLiteral("coachclasses")),
                  QStringLiteral("coachclass"), {cmbCoachClass});
    else if (code == 2 || code == 22 || code == 23 || code == 8)
        fillBoxes(m_dm, m_dm.GetPortalList(QStringLiteral("judgeclasses")),
                  QStringLiteral("judgeclass"), {cmbCoachClass});
}

void TFrmStaff::loadSportRightsChoices() {
    TDMRequests::Answer sports = nullptr;
    if (isUserAccountPage(FunctionCode)) {
        // On account pages the choice depends on the user's own power: 9 and above gets the full
        // sports list, 6 to 8 the athlete sports, and below 6 nothing. A user with power 7
        // therefore gets the athlete sports.
        if (m_dm.UserPower >= 9)
            sports = m_dm.GetSportsList();
        else if (m_dm.UserPower >= 6)
            sports = m_dm.GetAthleteSportList(-1, 0);
    } else if (FunctionCode == 10) {
        sports = m_dm.GetAthleteSportList(1, 0);
    }
    fillBoxes(m_dm, sports, QStringLiteral("sportname"), {cmbStaffSports});
}

// QuerySchoolIDs is filled in step with the combo items, so an index in the box finds the id of
// the school. Both are emptied first, even when the panel is hidden and nothing is loaded.
void TFrmStaff::loadSchoolChooser() {
    cmbQuerySchool->clear();
    QuerySchoolIDs.clear();
    if (plQuery_School->isHidden())
        return;
    if (m_dm.IsSchoolCoach) {
        cmbQuerySchool->addItem(m_dm.SchoolName);
        QuerySchoolIDs << m_dm.SchoolID;
    } else if ((m_dm.UserFlag == 22 || m_dm.UserFlag == 20) && m_dm.UserPower >= 2) {
        if (const auto schools = m_dm.GetSchoolList(QString())) {
            QString message;
            const int count = m_dm.GetResultCountEx(schools, message);
            for (int i = 0; i < count; ++i) {
                cmbQuerySchool->addItem(
                    m_dm.GetResultText(schools, i, QStringLiteral("schoolname")));
                QuerySchoolIDs << m_dm.GetResultText(schools, i, QStringLiteral("schoolid"));
            }
        }
        // With several schools the user has to choose, and with none there is nothing to apply, so
        // the change handler is not run. Only a single school goes on to be picked below.
        if (cmbQuerySchool->count() != 1) {
            cmbQuerySchool->setCurrentIndex(-1);
            return;
        }
    } else {
        return;
    }
    cmbQuerySchool->setCurrentIndex(0);
    // The handler is called directly so that the only school takes effect without the user having
    // to pick it.
    cmbQuerySchoolChange();
}
