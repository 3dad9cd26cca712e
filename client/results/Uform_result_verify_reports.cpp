// The identity-check page's report menu: the verification lists of the day and of the whole
// game or year, and the bone-age number tables, made by the report library.
#include "Uform_result.h"

#include "Datamodule.h"
#include "platform/Dialogs.h"

#include <QAction>

using namespace results::verify;

void TFrmResult::pmVerify_ReportPopup() {
    // The whole-list entry appears only in a bone-age check and from power 9 up. The day's entry
    // is shown whatever the power, so a user below 9 can still click it and is turned back in
    // ShowBoneAgeNumbers.
    mBoneageNo->setVisible(VerifyKind == BoneAgeKind && m_dm.UserPower > 8);
    for (QAction *item : {mVerifyLog_Today, mVerifyLog_All, mBoneageNoToday})
        item->setVisible(true);
}

void TFrmResult::mVerifyLog_TodayClick() {
    ShowVerifyLog(false);
}

void TFrmResult::mVerifyLog_AllClick() {
    ShowVerifyLog(true);
}

void TFrmResult::mBoneageNoTodayClick() {
    ShowBoneAgeNumbers(true);
}

void TFrmResult::mBoneageNoClick() {
    ShowBoneAgeNumbers(false);
}

void TFrmResult::ShowVerifyLog(bool wholeList) {
    // A bone-age check goes on without a sport; the other kinds stop here while VerifySport is
    // empty, before a query is built.
    if (VerifyKind != BoneAgeKind && VerifySport.isEmpty()) {
        platform::Dialogs::instance().information(QStringLiteral("请先选择验证项目！"));
        return;
    }
    LogQuery query;
    query.verifyKind = VerifyKind;
    query.orgId = m_dm.OrgID;
    query.gameId = EntryGameID;
    query.sport = VerifySport;
    // An empty day stands for the whole list. The same value goes to the report call below, so the
    // query and the report agree on it.
    query.day = wholeList ? QString() : m_dm.GetServerDate(u'-');
    query.enrollYear = m_dm.EnrollYear;
    // Power 8 sends the user's StaffGroupNo, power 9 sends 0.
    query.groupNo = m_dm.UserPower < 9 ? StaffGroupNo : 0;
    const ColumnSet columns = LogColumns(VerifyKind, m_dm.UserPower);
    m_dm.StandardCommonTableEx(
        VerifyLogSql(query), columns.fields, columns.captions, columns.specs,
        LogSectionField(VerifyKind, wholeList),
        LogTitle(VerifyKind, EntryGameName, VerifySport, m_dm.EnrollYear, m_dm.OrgName), query.day,
        QString(), 0, 1, 40);
}

// Both tables ask for full power, in either kind of check.
void TFrmResult::ShowBoneAgeNumbers(bool today) {
    if (m_dm.UserPower < 9) {
        platform::Dialogs::instance().information(QStringLiteral("无此报表权限！"));
        return;
    }
    // Only the day's table asks for the server date; the other hands BoneAgeCondition an empty
    // day.
    const QString day = today ? m_dm.GetServerDate(u'-') : QString();
    const QString condition =
        BoneAgeCondition(day, BoneAgeOwnNumbersOnly(m_dm.UserFlag, m_dm.UserPower), m_dm.UserID);
    m_dm.Standard_AthleteList_Report(m_dm.OrgID, QString(), QString(), condition, m_dm.EnrollYear,
                                     BoneAgeTitle(m_dm.EnrollYear, m_dm.OrgName), 4, 33, QString());
}
