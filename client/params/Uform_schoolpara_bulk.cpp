// Taking the student categories and source counties found in the school's athlete records
// into the school's lists in one go (a double click on the panel of the typed add).

#include "Uform_schoolpara.h"

#include "Datamodule.h"
#include "SchoolParaRules.h"
#include "platform/Dialogs.h"

void TFrmSchoolPara::Panel14DblClick(QObject *) {
    takeFromAthletes(schoolpara::qualityBulk());
}

void TFrmSchoolPara::Panel11DblClick(QObject *) {
    takeFromAthletes(schoolpara::countyBulk());
}

void TFrmSchoolPara::takeFromAthletes(const schoolpara::BulkKind &bulk) {
    if (!schoolChosen())
        return;
    QStringList candidates;
    m_dm.LoadListFromSql(candidates, QString::fromLatin1(bulk.column),
                         schoolpara::candidatesSql(bulk, m_dm.OrgID, CurSchoolID), false);
    // Athletes without a value give no name to add.
    candidates.removeIf([](const QString &name) { return name.trimmed().isEmpty(); });
    auto &dialogs = platform::Dialogs::instance();
    if (candidates.isEmpty())
        return dialogs.information(QString::fromUtf8(bulk.nothingToAdd));
    if (!confirmed(QString::fromUtf8(bulk.confirmation)))
        return;
    QStringList failures;
    for (const QString &name : candidates) {
        const QStringList fields = schoolpara::setParaFields(m_dm.OrgID, sessionFields().at(1),
                                                             CurSchoolID, bulk.kind, name);
        if (!m_dm.CallApp(QStringLiteral("APP_School_Set_Para"), fields))
            failures << name + QStringLiteral("：") + m_dm.GetLastErrorText();
    }
    reloadDefault(bulk.listCode);
    if (!failures.isEmpty())
        dialogs.information(QStringLiteral("共%1项，其中%2项添加失败：\r")
                                .arg(candidates.size())
                                .arg(failures.size()) +
                            failures.join(u'\r'));
}
