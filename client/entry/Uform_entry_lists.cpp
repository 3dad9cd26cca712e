// The black and white list tab: the chosen list as a tree, and the drop target that imports a
// list workbook or hands an entry-correction workbook to the results service.
#include "Uform_entry.h"

#include "Datamodule.h"
#include "DropTarget.h"
#include "EntryListTree.h"
#include "platform/widgets/LabelProgressText.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QTreeWidget>

using namespace entrypage;

namespace {

bool isWorkbook(const QString &path) {
    const QString suffix = QFileInfo(path).suffix().toUpper();
    return suffix == QLatin1String("XLS") || suffix == QLatin1String("XLSX");
}

} // namespace

void TFrmEntry::cmbListTypeChange() {
    const int chosen = cmbListType->currentIndex();
    if (chosen < 0 || chosen >= ListTypeCodes.size())
        return;
    const EligibilityListKind kind = eligibilityListKind(ListTypeCodes.at(chosen).toInt());
    // Black lists hold for the whole game; white lists follow the chosen sport, if any.
    LoadWhiteBlackListTree(m_dm, treeBlackList, m_dm.OrgID, GameID, kind.white, kind.type,
                           kind.white ? SportID : QString());
}

void TFrmEntry::dtResultDoc2DragOver(const QStringList &files, Qt::DropAction &operation) {
    if (files.isEmpty())
        return;
    ListDropAccepted = isWorkbook(files.first()) ? 1 : 0;
    operation = ListDropAccepted ? Qt::CopyAction : Qt::IgnoreAction;
}

void TFrmEntry::dtResultDoc2DragDrop(const QStringList &files) {
    if (GameID == 0 || files.isEmpty())
        return;
    if (files.size() > 1) {
        say(QStringLiteral("只能拖入单一文件！"));
        return;
    }
    const QString path = files.first();
    const QString game = QString::number(GameID);
    switch (listDropKind(path)) {
    case ListDropKind::PositionCorrections:
        m_dm.UploadPositionCorrections(path, game);
        return;
    case ListDropKind::SchoolgradeCorrections:
        m_dm.UploadSchoolgradeCorrections(path, game);
        return;
    case ListDropKind::EntryDeletions:
        // Withdrawn entries cannot be brought back: the user confirms the file first.
        if (confirm(
                QStringLiteral("将按文件“%1”中的名单取消报名，取消后不能恢复。\r\r确定要上传吗？")
                    .arg(QFileInfo(path).fileName())))
            m_dm.UploadEntryDeletions(path, game);
        return;
    case ListDropKind::EligibilityList:
        break;
    }
    if (SportID.isEmpty()) {
        say(QStringLiteral("请先选择项目！"));
        return;
    }
    const int chosen = cmbListType->currentIndex();
    if (chosen < 0 || chosen >= ListTypeCodes.size()) {
        say(QStringLiteral("请先选择名单类别！"));
        return;
    }
    const EligibilityListKind kind = eligibilityListKind(ListTypeCodes.at(chosen).toInt());
    if (!QFileInfo(path).fileName().contains(SportEnroll)) {
        say(QStringLiteral("文件名中必须包含项目名称！"));
        return;
    }
    if (!isWorkbook(path))
        return;
    {
        platform::LabelProgressText progress(lbTarget1_Title,
                                             {static_cast<QWidget *>(dtResultDoc2)});
        m_dm.ImportEligibilityListWorkbook(path, m_dm.OrgID, GameID, SportID, -1, kind.white,
                                           kind.type, &progress);
    }
    LoadWhiteBlackListTree(m_dm, treeBlackList, m_dm.OrgID, GameID, kind.white, kind.type, SportID);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
