// The entry page's exports: the game-wide entry lists, the two-station list, the grade count and
// the payment list as tables in the report window; the server-made athlete list of a sport; and
// the accreditation data lists and photo folders of athletes, staff, judges and delegations.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "EntryAccreditation.h"
#include "platform/DesktopOpener.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>

using namespace entrypage;

namespace {

constexpr int Landscape = 1;
constexpr int Portrait = 0;

} // namespace

ExportScope TFrmEntry::exportScope() const {
    return {m_dm.OrgID,    GameID,    TestMode, GameType, IsTraditionalSchoolGame,
            m_dm.UserFlag, m_dm.Unit, SportID};
}

void TFrmEntry::wireExports() {
    const QList<QPair<const char *, std::function<void()>>> handlers = {
        {"mSheet_EntryList_Delegation", [this] { exportGameWideList(GameWideList::Delegation); }},
        {"mSheet_EntryList_Local", [this] { exportGameWideList(GameWideList::Local); }},
        {"mSheet_EntryList_NonLocal", [this] { exportGameWideList(GameWideList::NonLocal); }},
        {"mSheet_EntryList_Double", [this] { exportGameWideList(GameWideList::Double); }},
        {"mSheet_EntryList_Exchange", [this] { exportGameWideList(GameWideList::Exchange); }},
        {"mListSports2", [this] { mListSports2Click(); }},
        {"mTotalGrade", [this] { mTotalGradeClick(); }},
        {"mListPayment", [this] { mListPaymentClick(); }},
        {"mExportAthleteList", [this] { mExportAthleteListClick(); }},
        {"mCardInfo_Athlete", [this] { exportAccreditationList(AccreditationKind::Athletes); }},
        {"mCardInfo_Staff", [this] { exportAccreditationList(AccreditationKind::Staff); }},
        {"mCardInfo_Judge", [this] { exportAccreditationList(AccreditationKind::Judges); }},
        {"mCardInfo_Delegation",
         [this] { exportAccreditationList(AccreditationKind::Delegation); }},
        {"mPhoto_Athelte", [this] { exportAccreditationPhotos(AccreditationKind::Athletes); }},
        {"mPhoto_Staff", [this] { exportAccreditationPhotos(AccreditationKind::Staff); }},
        {"mPhoto_Judge", [this] { exportAccreditationPhotos(AccreditationKind::Judges); }},
        {"mPhoto_Delegation", [this] { exportAccreditationPhotos(AccreditationKind::Delegation); }},
        {"mCardInfo_Position",
         [this] { exportAccreditationPhotos(AccreditationKind::AthletesByExamSite); }}};
    for (const auto &[name, handler] : handlers)
        connect(reportAction(name), &QAction::triggered, this, handler);
}

void TFrmEntry::showTable(const TableExport &table, const QString &sql, const QString &title,
                          const QString &subtitle, int orientation, int numberWidth) {
    m_dm.StandardCommonTableEx(sql, table.fields, table.captions, table.specs, QString(), title,
                               subtitle, QString(), 0, orientation, numberWidth);
}

void TFrmEntry::exportGameWideList(GameWideList list) {
    const TableExport &table = gameWideListExport(list);
    showTable(table, gameWideListSql(list, exportScope()),
              GameName + QString::fromUtf16(table.titleWords),
              unitSubtitle(m_dm.UserFlag, m_dm.Unit), Landscape, 40);
}

void TFrmEntry::mListSports2Click() {
    const TableExport &table = twoStationExport();
    showTable(table, twoStationSql(exportScope()), GameName + QString::fromUtf16(table.titleWords),
              unitSubtitle(m_dm.UserFlag, m_dm.Unit), Landscape, 40);
}

void TFrmEntry::mTotalGradeClick() {
    const TableExport &table = gradeCountExport();
    showTable(table, gradeCountSql(exportScope()), GameName + QString::fromUtf16(table.titleWords),
              unitSubtitle(m_dm.UserFlag, m_dm.Unit), Landscape, 40);
}

void TFrmEntry::mListPaymentClick() {
    if (SportID.isEmpty())
        return;
    const TableExport &table = paymentExport();
    const bool ownUnit = m_dm.UserFlag == 20 || m_dm.UserFlag == 30;
    showTable(table, paymentSql(exportScope()),
              (ownUnit ? m_dm.Unit : QStringLiteral("各单位")) +
                  QString::fromUtf16(table.titleWords),
              QStringLiteral("项目：") + SportName, Portrait, 30);
}

void TFrmEntry::mExportAthleteListClick() {
    if (SportID.isEmpty() || GameID <= 0)
        return;
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    const int reportType = reportAction("mExportAthleteList")->property("Tag").toInt();
    const JsonValue body = createReportBody(reportType, m_dm.OrgID, GameID, SportID, m_dm.StaffID,
                                            m_dm.FunctionPass, TestMode);
    m_dm.ReceiveServerDocument(
        m_dm.CallAppPostEx(QStringLiteral("APP_Create_Report"), m_dm.OrgID, &body, true));
}

QString TFrmEntry::preparedAccreditationFolder(AccreditationKind kind, const QString &failure) {
    const QString folder = accreditationFolder(m_dm.DocumentsFolder, GameName, kind, SportName,
                                               m_dm.UserFlag, m_dm.Unit);
    if (makeAccreditationFolder(m_dm.DocumentsFolder, folder))
        return folder;
    say(failure);
    return QString();
}

void TFrmEntry::exportAccreditationList(AccreditationKind kind) {
    if (SportID.isEmpty())
        return;
    if (preparedAccreditationFolder(kind, QStringLiteral("建立导出文件存储目录失败！")).isEmpty())
        return;
    const AccreditationList &list = accreditationList(kind, SportNeedBibID >= 1);
    const JsonValue *found =
        m_dm.OpenSql(accreditationListQueryFields(list), accreditationListSql(kind, exportScope()));
    // The file names are made here, by the rule the photo export writes them with.
    JsonValue rows = found && found->isArray() ? *found : JsonValue::array();
    for (int i = 0; i < rows.size(); ++i) {
        const auto text = [&rows, i](const char *key) {
            return TDMRequests::GetJsonArrayText(&rows, i, QLatin1String(key));
        };
        rows.at(i).set(QStringLiteral("PhotoFile"),
                       accreditationFileName(kind, text, true).value_or(QString()));
    }
    const bool unitTitle =
        kind == AccreditationKind::Athletes && (m_dm.UserFlag == 20 || m_dm.UserFlag == 30);
    QString subtitle;
    if (kind == AccreditationKind::Athletes)
        subtitle = QStringLiteral("项目：") + SportName;
    else if (kind != AccreditationKind::Delegation)
        subtitle = QStringLiteral("项目：") + SportName + u' ';
    m_dm.StandardTableExcelEx(&rows, list.fields, list.captions, list.specs, QString(),
                              GameName + (unitTitle ? m_dm.Unit : QString()) +
                                  QString::fromUtf16(list.titleWords),
                              subtitle, QString(), 0, Landscape, 40);
}

void TFrmEntry::exportAccreditationPhotos(AccreditationKind kind) {
    const bool needsSport = kind != AccreditationKind::AthletesByExamSite || m_dm.UserFlag == 22;
    if (needsSport && SportID.isEmpty())
        return;
    const QString folder =
        preparedAccreditationFolder(kind, QStringLiteral("建立照片存储目录失败！"));
    if (folder.isEmpty())
        return;
    const JsonValue *found =
        m_dm.OpenSql(accreditationPhotoFields(kind), accreditationPhotoSql(kind, exportScope()));
    const JsonValue rows = found && found->isArray() ? *found : JsonValue::array();
    plDownloadPhotos->setGeometry(0, 0, 210, LayoutForm->height());
    plDownloadPhotos->show();
    plDownloadPhotos->raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const bool org570 = m_dm.OrgID == QLatin1String("570");
    int saved = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const auto text = [&rows, i](const char *key) {
            return TDMRequests::GetJsonArrayText(&rows, i, QLatin1String(key)).trimmed();
        };
        const QString person = text("PersonID");
        const std::optional<QString> name = accreditationFileName(kind, text, false, org570);
        if (person.isEmpty() || !name)
            continue;
        if (savePhoto(kind, person, QDir(folder).filePath(*name)) == 0)
            ++saved;
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    plDownloadPhotos->hide();
    say(photoExportSummary(rows.size(), saved));
    platform::DesktopOpener::instance().openDocumentsSubfolder(folder, m_dm.DocumentsFolder);
}

// A person without a photo gets no file: the savers write only a picture they received.
int TFrmEntry::savePhoto(AccreditationKind kind, const QString &person, const QString &path) {
    switch (kind) {
    case AccreditationKind::Athletes:
        return NeedRefreshPhoto != 0
                   ? m_dm.SaveAthleteRefreshedPhotoToFile(person, path, imgDownloadPhoto)
                   : m_dm.SaveAthleteGamePhotoToFile(person, path, imgDownloadPhoto);
    case AccreditationKind::AthletesByExamSite:
        return m_dm.SaveAthleteGamePhotoToFile(person, path, imgDownloadPhoto);
    default:
        return m_dm.SaveStaffPhotoToFile(person, path, imgDownloadPhoto);
    }
}
