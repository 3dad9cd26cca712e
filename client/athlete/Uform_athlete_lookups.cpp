// The lookup lists: game classes, approval reasons and the server's code lists once per login,
// the gun lists and the query bar's lists on every applied page, and a sports school's lists.
#include "Uform_athlete.h"

#include "AthleteConditions.h"
#include "AthleteLookupRules.h"
#include "Datamodule.h"
#include "FormKit.h"
#include "platform/Clock.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <functional>

using namespace athleteform;

namespace {

using Answer = TDMRequests::Answer;
using Append = std::function<void(const QString &)>;

// The returned function holds the raw pointer and does not test it, so the box must be non-null
// and outlive the call. The fills in this document use the function up inside one statement.
Append into(QComboBox *box) {
    return [box](const QString &text) { box->addItem(text); };
}
// Captures the list by reference, so the texts land in the caller's own list, and that list must
// still exist whenever the function runs.
Append into(QStringList &list) {
    return [&list](const QString &text) { list << text; };
}

// Appends each row's keys to their targets in the same pass; nothing for a failed call.
int fillFrom(TDM &dm, Answer answer, const QList<QPair<const char *, QList<Append>>> &keys) {
    // A null answer appends nothing, so a target that was cleared beforehand ends up empty after a
    // failed call.
    if (!answer)
        return 0;
    const int count = dm.GetResultCount(answer);
    // Rows are the outer loop, so one row feeds its targets together and lists that started empty
    // stay index-aligned. With "id" going to AthleteFlagIDs and "athleteflag" to cmbAthleteFlag,
    // box index 2 and AthleteFlagIDs[2] both come from row 2. Clearing just one of two paired
    // targets before a fill would shift them apart.
    for (int row = 0; row < count; ++row)
        for (const auto &[key, targets] : keys) {
            const QString text = dm.GetResultText(answer, row, QString::fromLatin1(key));
            for (const Append &append : targets)
                append(text);
        }
    return count;
}

// Index -1 leaves a QComboBox with its items but without a current one.
void noSelection(std::initializer_list<QComboBox *> boxes) {
    for (QComboBox *box : boxes)
        box->setCurrentIndex(-1);
}

void clearAll(std::initializer_list<QComboBox *> boxes) {
    for (QComboBox *box : boxes)
        box->clear();
}

// Accepts a whole number of at least 1, with blanks around it allowed: " 3 " passes, while "0",
// "-2", "1.5", an empty text and a number too large for int are refused.
bool wholeAboveZero(const QString &text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value > 0;
}

} // namespace

// Runs in a fixed order: the per-login lists if they are due, the gun lists, then one of three
// fills for the query bar. The result is true when the unit and sport calls, if that branch ran,
// were answered and LookupsLoaded is set.
bool TFrmAthlete::LoadLookupLists(const QString &staffId) {
    // Organisation 12 with user 7 gives "12/7". The same user under organisation 13 gives "13/7",
    // which differs from the stored key and forces a reload.
    const QString session = m_dm.OrgID + QLatin1Char('/') + m_dm.UserID;
    if (session != LookupsSession)
        LookupsLoaded = false; // a new login or organisation has its own code lists
    if (!LookupsLoaded) {
        loadGameClasses();
        loadApproveReasons();
        loadCodeLists();
        // The key is stored even if a code list failed. LookupsLoaded is then still false, and
        // that flag alone brings the next call back into this branch.
        LookupsSession = session;
    } else {
        // The items are still valid for this login, so just the choices made on the previous page
        // are dropped. The loading branch does the same at the end of loadCodeLists.
        noSelection({cmbAthleteFlag, cmbAthlete_Flag, cmbAthleteFlag_Athlete, cmbGrade_Athlete,
                     cmbEnrollRequestType, cmbLevels, cmbNationality});
    }
    // Stands outside the once-per-login branch because its content depends on PageCode, which can
    // differ between two calls in the same login.
    loadGunLists();

    for (QComboBox *box : {cmbUnit, cmbUnitDeclare_Title, cmbSport})
        box->setEditText(QString());
    edtName_Search->clear();
    cmbUnit->setCurrentIndex(-1);
    // Painting is suspended so that emptying and refilling the unit boxes does not flicker. Each
    // path has to turn it on again: loadPageUnitsAndSports does so after its fill, and the loop
    // after the branches covers the other two, where these boxes stay empty.
    for (QComboBox *box : {cmbUnit, cmbUnit_Athlete, cmbUnit_Gun, cmbUnit_ByuPlan}) {
        box->setUpdatesEnabled(false);
        box->clear();
    }
    bool listsAnswered = true;
    // isHidden() reports the panel's own hidden state. isVisible() would also be false while a
    // parent is not on screen yet, and the wrong branch would run. The game panel is tested first,
    // so it wins if both panels are shown.
    if (!plQueryGame->isHidden())
        loadEntryGames();
    else if (!plQuery_School->isHidden() || m_dm.UserFlag == 30)
        loadQuerySchools();
    else
        listsAnswered = loadPageUnitsAndSports(staffId);
    for (QComboBox *box : {cmbUnit, cmbUnit_Athlete, cmbUnit_Gun, cmbUnit_ByuPlan})
        box->setUpdatesEnabled(true);
    return listsAnswered && LookupsLoaded;
}

// Filled from the organisation's OrgFuncType rather than from a server answer, which is why a
// change of organisation has to come through here again.
void TFrmAthlete::loadGameClasses() {
    const std::pair<QComboBox *, GameClassBox> boxes[] = {
        {cmbResult_GameClass, GameClassBox::Result},
        {cmbTraining_GameClass, GameClassBox::Training},
        {cmbGameT_GameClass, GameClassBox::LineUp}};
    for (const auto &[box, kind] : boxes) {
        box->clear();
        box->addItems(gameClasses(kind, m_dm.OrgFuncType));
        box->setCurrentIndex(-1);
    }
}

// The menu's actions are reused as numbered slots. They are all blanked and hidden first, so
// reasons of an earlier organisation cannot linger, and a null answer leaves the whole menu
// hidden.
void TFrmAthlete::loadApproveReasons() {
    const QList<QAction *> items = pmApproveFail->actions();
    for (QAction *item : items) {
        item->setText(QString());
        item->setVisible(false);
    }
    const Answer answer = m_dm.CallApp(QStringLiteral("APP_Get_ApproveMsg_List"), m_dm.OrgID);
    const int count = answer ? m_dm.GetResultCount(answer) : 0;
    for (int row = 0; row < count; ++row) {
        const int id = m_dm.GetResultInt(answer, row, QStringLiteral("id"));
        // Ids count from 1 and the action list from 0: id 3 goes to items[2]. Id 0, or an id
        // beyond the number of actions, is skipped, which also keeps the index below in range.
        if (id < 1 || id > items.size())
            continue; // the server's id is the reason's place in the menu
        QAction *item = items[id - 1];
        item->setText(m_dm.GetResultText(answer, row, QStringLiteral("approvemsg")));
        item->setVisible(true);
    }
}

// Each index into kCodeLists is tied here to its answer keys and targets, so reordering that table
// means changing the calls below as well. Targets are cleared before their fill because fillFrom
// appends: a second run would otherwise double the entries.
void TFrmAthlete::loadCodeLists() {
    auto call = [this](const CodeList &list) {
        const QString function = QString::fromLatin1(list.function);
        // A list whose orgParameter is not set is asked for with an empty parameter text.
        const QString params = list.orgParameter ? m_dm.OrgID : QString();
        return list.road == Road::Platform ? m_dm.CallPlatformApp(function, params)
                                           : m_dm.CallApp(function, params);
    };
    bool allAnswered = true;
    // Passes the answer through unchanged while noting a null one. Once allAnswered is false,
    // later successes do not restore it. The server call is this function's argument, so it has
    // been made before the test and one failure does not skip the lists that follow.
    auto answered = [&allAnswered](Answer a) {
        allAnswered = allAnswered && a != nullptr;
        return a;
    };
    clearAll({cmbLevels, cmbAthleteFlag, cmbAthleteFlag_Athlete, cmbAthlete_Flag,
              cmbEnrollRequestType, cmbGrade_Athlete, cmbNationality});
    AthleteFlagIDs.clear();
    ScoreTypeRatios.clear();
    fillFrom(m_dm, answered(call(kCodeLists[0])), {{"level", {into(cmbLevels)}}});
    fillFrom(m_dm, answered(call(kCodeLists[1])),
             {{"id", {into(AthleteFlagIDs)}},
              {"athleteflag",
               {into(cmbAthleteFlag), into(cmbAthleteFlag_Athlete), into(cmbAthlete_Flag)}}});
    // Has its own loop because rows are filtered, which fillFrom cannot do. A skipped row is left
    // out of both the box and ScoreTypeRatios, keeping them aligned: for ids 0, 1 and 2 the box
    // gets two entries, and ScoreTypeRatios[0] belongs to id 1.
    if (const Answer scores = answered(call(kCodeLists[2]))) {
        const int count = m_dm.GetResultCount(scores);
        for (int row = 0; row < count; ++row) {
            if (!wholeAboveZero(m_dm.GetResultText(scores, row, QStringLiteral("id"))))
                continue;
            cmbEnrollRequestType->addItem(m_dm.GetResultText(scores, row, "scoretype"));
            ScoreTypeRatios << m_dm.GetResultText(scores, row, QStringLiteral("ratio"));
        }
    }
    fillFrom(m_dm, answered(call(kCodeLists[3])), {{"enrollgrade", {into(cmbGrade_Athlete)}}});
    // These are id and name pairs matched by position, so both halves of a pair are emptied
    // together before the three fills below.
    for (QStringList *list : {&ApproveStatusIDs, &ApproveStatusNames, &TrainingFlagIDs,
                              &TrainingFlagNames, &FeedFlagIDs, &FeedFlagNames})
        list->clear();
    cmbTrainingType->clear();
    fillFrom(m_dm, answered(call(kCodeLists[4])),
             {{"id", {into(ApproveStatusIDs)}}, {"status", {into(ApproveStatusNames)}}});
    // cmbTrainingType receives the same texts in the same order as TrainingFlagNames, so an index
    // in the box also fits TrainingFlagIDs.
    fillFrom(m_dm, answered(call(kCodeLists[5])),
             {{"id", {into(TrainingFlagIDs)}},
              {"traintype", {into(TrainingFlagNames), into(cmbTrainingType)}}});
    fillFrom(m_dm, answered(call(kCodeLists[6])),
             {{"id", {into(FeedFlagIDs)}}, {"feedtype", {into(FeedFlagNames)}}});
    fillFrom(m_dm, answered(call(kCodeLists[7])), {{"nationality", {into(cmbNationality)}}});
    // Has to follow the fills: by default a QComboBox makes the first item added to an empty box
    // current, which would look like a choice the user had made.
    noSelection({cmbLevels, cmbAthleteFlag, cmbAthleteFlag_Athlete, cmbAthlete_Flag,
                 cmbEnrollRequestType, cmbGrade_Athlete, cmbNationality});
    LookupsLoaded = allAnswered; // a list that did not come back is asked again next page
}

// Pages 41 and 43 share the gun type boxes and the holders' box, page 42 has the unit's guns, and
// on other pages nothing is touched.
void TFrmAthlete::loadGunLists() {
    if (PageCode == 41 || PageCode == 43) {
        clearAll({cmbGameType_Gun, cmbBuyPlan_GunType});
        // The fixed entry for bullets comes before the gun types, so a type at index 0 in
        // cmbGameType_Gun is at index 1 in cmbBuyPlan_GunType.
        cmbBuyPlan_GunType->addItem(QStringLiteral("子弹"));
        const JsonValue *types =
            m_dm.OpenSql(QStringLiteral("GunTypeID;GunTypeName"), sql::gunTypesQuery());
        const int count = types ? types->size() : 0;
        for (int row = 0; row < count; ++row) {
            const QString name = TDM::GetJsonArrayText(types, row, QStringLiteral("GunTypeName"));
            cmbGameType_Gun->addItem(name);
            cmbBuyPlan_GunType->addItem(name);
        }
        noSelection({cmbGameType_Gun, cmbBuyPlan_GunType});
        cmbGun_Athletes->clear();
        if (m_dm.UserFlag == 20) {
            const JsonValue *holders = m_dm.OpenSql(
                QStringLiteral("fGlid;fXM"), sql::unitGunHoldersQuery(m_dm.OrgID, m_dm.Unit));
            // The loop condition tests the pointer, so a failed query leaves the box empty. The id
            // is kept in the row's own text as "name|id", with no parallel id list to maintain;
            // code that reads it back depends on the order of the two parts and on the bar.
            for (int row = 0; holders && row < holders->size(); ++row)
                cmbGun_Athletes->addItem(TDM::GetJsonArrayText(holders, row, "fXM") + '|' +
                                         TDM::GetJsonArrayText(holders, row, "fGlid"));
        }
        cmbGun_Athletes->setCurrentIndex(-1);
    } else if (PageCode == 42) {
        cmbAthlete_Guns->clear();
        // The unit's guns are queried for user flag 20; for other users the box is left empty.
        // Rows have the form "type|id".
        if (m_dm.UserFlag == 20) {
            const JsonValue *guns = m_dm.OpenSql(QStringLiteral("GunID;GunType"),
                                                 sql::unitGunsQuery(m_dm.OrgID, m_dm.Unit));
            for (int row = 0; guns && row < guns->size(); ++row)
                cmbAthlete_Guns->addItem(TDM::GetJsonArrayText(guns, row, "GunType") + '|' +
                                         TDM::GetJsonArrayText(guns, row, "GunID"));
        }
        cmbAthlete_Guns->setCurrentIndex(-1);
    }
}

// The box and the two lists are parallel: the position chosen in cmbEntryGame selects the game id
// and the athlete type, so all three are cleared and filled together.
void TFrmAthlete::loadEntryGames() {
    cmbEntryGame->clear();
    EntryGameIDs.clear();
    EntryGameAthleteTypes.clear();
    JsonValue body = JsonValue::object();
    body.add("orgid", m_dm.OrgID).add("userid", m_dm.UserID).add("mstaffid", m_dm.StaffID);
    body.add("functype", "0").add("functitle", "entrygamelist").add("listmode", "8");
    body.add("functionpass", m_dm.FunctionPass);
    const Answer answer =
        m_dm.CallInterface(QStringLiteral("Interface_Get_GameList"), QString(), &body);
    fillFrom(m_dm, answer,
             {{"gamename", {into(cmbEntryGame)}},
              {"gameid", {into(EntryGameIDs)}},
              {"enrollathletetype", {into(EntryGameAthleteTypes)}}});
    // With a single game there is nothing to choose, so the change handler is called directly once
    // that game has been selected. With none or several, the handler is not run from here.
    if (kit::chooseOnlyItem(cmbEntryGame))
        cmbEntryGameChange(nullptr);
}

// Three outcomes: a school coach gets the coach's own school without a server call, users with
// flag 20 or 22 and a power of at least 2 get the server's list while the school panel is shown,
// and the rest get an empty box.
void TFrmAthlete::loadQuerySchools() {
    cmbQuerySchool->clear();
    QuerySchoolIDs.clear();
    // LoadLookupLists also comes here for user flag 30 with the panel hidden, so the panel's state
    // has to be looked at again.
    const bool schoolPanel = !plQuery_School->isHidden();
    if (m_dm.IsSchoolCoach) {
        cmbQuerySchool->addItem(m_dm.SchoolName);
        QuerySchoolIDs << m_dm.SchoolID;
        cmbQuerySchool->setCurrentIndex(0);
        cmbQuerySchoolChange(nullptr);
        // Returning here keeps the selection just made; the last line of the method would remove
        // it.
        return;
    }
    if ((m_dm.UserFlag == 22 || m_dm.UserFlag == 20) && m_dm.UserPower >= 2 && schoolPanel) {
        JsonValue body = JsonValue::object();
        body.add("orgid", m_dm.OrgID).add("userid", m_dm.UserID).add("mstaffid", m_dm.StaffID);
        // The server knows the operation by "functitle" alone: asked otherwise it lists nothing.
        body.add("functionpass", m_dm.FunctionPass).add("functitle", "schoollist");
        const Answer answer =
            m_dm.CallInterface(QStringLiteral("Interface_School_Function"), QString(), &body);
        fillFrom(m_dm, answer,
                 {{"schoolname", {into(cmbQuerySchool)}}, {"schoolid", {into(QuerySchoolIDs)}}});
        // One school is selected and handled at once. With none or several the code falls through
        // to no selection, and QuerySchoolIDs keeps the ids in the order of the box.
        if (cmbQuerySchool->count() == 1) {
            cmbQuerySchool->setCurrentIndex(0);
            cmbQuerySchoolChange(nullptr);
            return;
        }
    }
    cmbQuerySchool->setCurrentIndex(-1);
}

// Game and school choices belong to the other two query panels, so they are reset before units and
// sports are loaded. The result is false if a call that was made came back null.
bool TFrmAthlete::loadPageUnitsAndSports(const QString &staffId) {
    noSelection({cmbEntryGame, cmbQuerySchool});
    EntryGameID = 0;
    SchoolID.clear();
    QuerySchoolID.clear();
    QStringList units;
    bool unitsAnswered = true;
    // For page user kind 21 no unit call is made. unitsAnswered then stays true, so the empty unit
    // boxes do not count as a failure.
    if (PageUserKind != 21) {
        const Answer answer =
            m_dm.CallApp(QStringLiteral("APP_Get_Delegation_Enroll"),
                         delegationParams(m_dm.OrgID, staffId, PageCode, AthleteType));
        unitsAnswered = answer != nullptr;
        fillFrom(m_dm, answer, {{"delegationname", {into(units)}}});
    }
    // One answer serves all four boxes, so they hold the same units at the same positions.
    for (QComboBox *box : {cmbUnit, cmbUnit_Athlete, cmbUnit_Gun, cmbUnit_ByuPlan}) {
        box->addItems(units);
        box->setUpdatesEnabled(true);
    }
    kit::chooseOnlyItem(cmbUnit);
    cmbUnitClosePopup(nullptr);
    noSelection({cmbUnit_Athlete, cmbUnit_Gun, cmbUnit_ByuPlan});
    const bool sportsAnswered =
        loadSportLists(sportParams(m_dm.OrgID, staffId, PageCode, PageUserKind, AthleteType));
    // cmbSport is left out on purpose of the reset: loadSportLists may just have selected its only
    // sport and copied it to QuerySport.
    noSelection({cmbSport_Athlete, cmbSport_GameResult});
    return unitsAnswered && sportsAnswered;
}

// An absent parameter means that no sport list is to be asked for: the boxes and SportIDs end up
// empty and the result is true. A parameter whose call returns null leaves them just as empty but
// gives false, so the caller can tell the two apart.
bool TFrmAthlete::loadSportLists(const std::optional<QString> &params) {
    clearAll({cmbSport, cmbSport_Athlete, cmbSport_GameResult});
    SportIDs.clear();
    const Answer answer =
        params ? m_dm.CallApp(QStringLiteral("APP_Get_SportsList_Enroll"), *params) : nullptr;
    fillFrom(m_dm, answer,
             {{"sportname", {into(cmbSport), into(cmbSport_Athlete), into(cmbSport_GameResult)}},
              {"sportid", {into(SportIDs)}}});
    // A single sport is the query's sport at once.
    if (kit::chooseOnlyItem(cmbSport))
        QuerySport = cmbSport->currentText();
    return !params || answer != nullptr;
}

// Boxes and their parallel lists are emptied together; if ClassIDs stayed while cmbClassID was
// refilled, positions would lead to another school's classes. edtResult_GameName is a combo box in
// spite of its prefix.
void TFrmAthlete::ForgetSchoolLookups() {
    clearAll({cmbQuality, cmbCounty, cmbBoardFeelType, cmbBoardStandard, cmbDormBuildingNo,
              cmbClassID, cmbClass, cmbFromCounty, cmbTestTypes, edtResult_GameName,
              cmbGameT_GameName});
    for (QStringList *list : {&ClassIDs, &ClassGrades, &CourseFieldNames, &CourseNames,
                              &TestTypeNos, &PlanGameClasses, &PlanGameAddresses})
        list->clear();
    // The check boxes are reused from school to school, so the tick is removed along with the
    // caption. Otherwise it would reappear under another school's course.
    for (QCheckBox *box : CourseChecks) {
        box->hide();
        box->setText(QString());
        box->setChecked(false);
    }
}

// An empty schoolId still clears the old school's data and loads the sports, but skips the
// school's parameters. The sport call reads the member SchoolID, not the argument, so that member
// must be set before this is called.
void TFrmAthlete::LoadSchoolLookupLists(const QString &schoolId) {
    ForgetSchoolLookups();
    if (!schoolId.isEmpty())
        loadSchoolParameters(schoolId);
    loadSportLists(schoolSportParams(m_dm.OrgID, m_dm.StaffID, AthleteType, SchoolID));
    noSelection({cmbSport_Athlete, cmbSport_GameResult, cmbQuality, cmbCounty, cmbBoardFeelType,
                 cmbBoardStandard, cmbDormBuildingNo, cmbClass, cmbFromCounty});
}

// Appends without clearing, and therefore relies on ForgetSchoolLookups having run just before.
void TFrmAthlete::loadSchoolParameters(const QString &schoolId) {
    // Organisation 12 and school 5 give "12/5"; a parameter list of type 3 is then asked for as
    // "12/5/3".
    const QString school = m_dm.OrgID + QLatin1Char('/') + schoolId;
    for (const SchoolParaList &para : kSchoolParaLists) {
        // The table names its boxes as text. Every name must resolve to a combo box of this form,
        // because into() uses the pointer without testing it.
        QList<Append> targets{
            into(qobject_cast<QComboBox *>(PageControl(QString::fromLatin1(para.box))))};
        // A null alsoBox means a single target. Where a second box is named, both are filled from
        // one server call.
        if (para.alsoBox)
            targets << into(
                qobject_cast<QComboBox *>(PageControl(QString::fromLatin1(para.alsoBox))));
        fillFrom(m_dm,
                 m_dm.CallApp(QStringLiteral("APP_School_Get_ParaList"),
                              school + QLatin1Char('/') + QString::number(para.type)),
                 {{"paraname", targets}});
    }
    fillFrom(m_dm, m_dm.CallApp(QStringLiteral("APP_School_Get_ClassList"), school),
             {{"classname", {into(cmbClassID), into(cmbClass)}},
              {"classid", {into(ClassIDs)}},
              {"classgrade", {into(ClassGrades)}}});
    const TDMRequests::Answer courses =
        m_dm.CallApp(QStringLiteral("APP_School_Get_Courses"), school);
    // Capped at the number of check boxes, so the index into CourseChecks stays in range and
    // surplus courses are not shown. A null answer counts as zero courses.
    const int courseCount = courses ? std::min(m_dm.GetResultCount(courses), kCourseBoxes) : 0;
    // The boxes past courseCount stay hidden: a school with fewer courses shows none of the last.
    for (int row = 0; row < courseCount; ++row) {
        QCheckBox *box = CourseChecks[row];
        const QString course = m_dm.GetResultText(courses, row, QStringLiteral("coursename"));
        box->setText(course);
        box->show();
        // Field name, course name and check box share the row index, so a ticked box at position 2
        // belongs to CourseFieldNames[2].
        CourseFieldNames << m_dm.GetResultText(courses, row, QStringLiteral("fieldname"));
        CourseNames << course;
    }
    fillFrom(m_dm, m_dm.CallApp(QStringLiteral("APP_School_Get_TestTypes"), m_dm.OrgID),
             {{"typename", {into(cmbTestTypes)}}, {"typeno", {into(TestTypeNos)}}});
    // The training plan is asked for just when OrgFuncType is 6. For other organisations the
    // plan's boxes and lists stay as ForgetSchoolLookups left them, empty.
    if (m_dm.OrgFuncType != 6)
        return;
    const int year = platform::Clock::instance().now().date().year();
    fillFrom(m_dm,
             m_dm.CallApp(QStringLiteral("APP_School_Get_TrainingPlan"),
                          trainingPlanParams(m_dm.OrgID, schoolId, m_dm.StaffID, year)),
             {{"gamename", {into(edtResult_GameName), into(cmbGameT_GameName)}},
              {"gameclass", {into(PlanGameClasses)}},
              {"address", {into(PlanGameAddresses)}}});
}
