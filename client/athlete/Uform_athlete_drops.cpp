// The form's two drop targets: the import tab's, which routes a workbook by the words of its
// path to the matching importer and sends pictures as athlete photos, and the team buttons',
// which takes training and leaving lists.
#include "Uform_athlete.h"

#include "Datamodule.h"
#include "DropRouting.h"
#include "DropTarget.h"
#include "DroppedPictures.h"
#include "FormKit.h"
#include "platform/Dialogs.h"
#include "platform/widgets/LabelProgressText.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>

using namespace athleteform;

namespace {

const QString kSingleFile = QStringLiteral("只能拖入单一文件！");

TDropTarget *dropTarget(QWidget *parent, const char *name, const QString &caption) {
    auto *target = new TDropTarget(caption, parent);
    target->setObjectName(QLatin1StringView(name));
    target->setAccessibleName(caption);
    return target;
}

QLabel *progressLabel(QWidget *parent, const char *name, QWidget *target) {
    QLabel *label = kit::label(parent, name, QStringLiteral("导入进度"));
    label->setAccessibleDescription(target->accessibleName());
    return label;
}

} // namespace

void TFrmAthlete::buildDropTargets(QBoxLayout *importColumn) {
    dtResultDoc2 =
        dropTarget(tabAthleteImport, "dtResultDoc2",
                   QStringLiteral("按下鼠标左键将要导入的EXCEL名单（注册名单、制证卡号清单、"
                                  "骨龄结果、文化考试、体能测试等清单）文件拖入此框中放开"));
    lbTarget1_Title = progressLabel(tabAthleteImport, "lbTarget1_Title", dtResultDoc2);
    auto *row = new QHBoxLayout;
    row->addWidget(dtResultDoc2, 1);
    row->addWidget(lbTarget1_Title);
    importColumn->addLayout(row);

    auto *team = qobject_cast<QBoxLayout *>(plTeamButtons->layout());
    if (!team) {
        team = new QHBoxLayout(plTeamButtons);
        team->setContentsMargins(0, 0, 0, 0);
    }
    DropTarget2 = dropTarget(plTeamButtons, "DropTarget2", QStringLiteral("导入名单"));
    DropTarget2->setMinimumHeight(24);
    lbTarget2_Title = progressLabel(plTeamButtons, "lbTarget2_Title", DropTarget2);
    team->addWidget(DropTarget2);
    team->addWidget(lbTarget2_Title);

    dtResultDoc2->OnDragOver = [this](const QStringList &files, Qt::DropAction &operation) {
        dtResultDoc2DragOver(files, operation);
    };
    dtResultDoc2->OnDragDrop = [this](const QStringList &files) { dtResultDoc2DragDrop(files); };
    DropTarget2->OnDragOver = [this](const QStringList &files, Qt::DropAction &operation) {
        DropTarget2DragOver(files, operation);
    };
    DropTarget2->OnDragDrop = [this](const QStringList &files) { DropTarget2DragDrop(files); };
}

void TFrmAthlete::dtResultDoc2DragOver(const QStringList &files, Qt::DropAction &operation) {
    if (files.isEmpty())
        return;
    const DroppedKind kind = droppedKind(files.constFirst());
    DropFileKind = int(kind);
    operation = kind == DroppedKind::Workbook  ? Qt::CopyAction
                : kind == DroppedKind::Picture ? Qt::MoveAction
                                               : Qt::IgnoreAction;
}

void TFrmAthlete::DropTarget2DragOver(const QStringList &files, Qt::DropAction &operation) {
    if (files.isEmpty())
        return;
    const bool workbook = droppedKind(files.constFirst()) == DroppedKind::Workbook;
    DropFileKind = workbook ? 1 : 0;
    operation = workbook ? Qt::CopyAction : Qt::IgnoreAction;
}

// One drop at a time: the targets wait while a drop is handled, and a drop that still reaches
// one (a queued event) is refused with the importers' own message.
bool TFrmAthlete::beginDrop(const QStringList &files) {
    if (files.isEmpty())
        return false;
    if (DropRunning || m_dm.IsImportRunning()) {
        platform::Dialogs::instance().information(
            QStringLiteral("正在导入数据，请等待当前导入结束后再试！"));
        return false;
    }
    if (files.size() > 1 && DropFileKind == 1) {
        platform::Dialogs::instance().information(kSingleFile);
        return false;
    }
    DropRunning = true;
    for (QWidget *target :
         {static_cast<QWidget *>(dtResultDoc2), static_cast<QWidget *>(DropTarget2)})
        target->setEnabled(false);
    return true;
}

void TFrmAthlete::endDrop() {
    DropRunning = false;
    for (QWidget *target :
         {static_cast<QWidget *>(dtResultDoc2), static_cast<QWidget *>(DropTarget2)})
        target->setEnabled(true);
}

void TFrmAthlete::routeWorkbook(const QString &path, platform::ProgressText *progress) {
    switch (workbookImporter(path)) {
    case WorkbookImporter::RegistrationCards:
        m_dm.ImportRegistrationCardNumbers(path, m_dm.OrgID, QString(), progress);
        break;
    case WorkbookImporter::NationalRegistration:
        m_dm.ImportNationalRegistrationDates(path, m_dm.OrgID, QString(), progress);
        break;
    case WorkbookImporter::BoneAge:
        m_dm.ImportBoneAgeResults(path, m_dm.OrgID, QString(), progress);
        break;
    case WorkbookImporter::AthleteList:
        m_dm.ImportAthleteListWorkbook(path, m_dm.OrgID, QString(), AthleteType, progress);
        break;
    case WorkbookImporter::CultureTests:
        m_dm.ImportCultureTestResults(path, m_dm.OrgID, progress);
        break;
    case WorkbookImporter::FitnessTests:
        m_dm.ImportFitnessTestResults(path, m_dm.OrgID, progress);
        break;
    case WorkbookImporter::None:
        platform::Dialogs::instance().information(QStringLiteral("暂不支持该文件导入！"));
        break;
    }
}

void TFrmAthlete::dtResultDoc2DragDrop(const QStringList &files) {
    if (!beginDrop(files))
        return;
    for (int i = 0; i < files.size(); ++i) {
        const QString &path = files.at(i);
        switch (droppedKind(path)) {
        case DroppedKind::Workbook: {
            platform::LabelProgressText progress(lbTarget1_Title);
            routeWorkbook(path, &progress);
            break;
        }
        case DroppedKind::Picture: {
            const int code = m_dm.ImportAthletePhotoFiles(path, m_dm.OrgID, QString(), AthleteType);
            views::settleImportedPicture(path, code,
                                         refusedPictureName(path, m_dm.GetLastErrorText()));
            lbTarget1_Title->setText(droppedFileProgress(i, path));
            break;
        }
        case DroppedKind::Other:
            break;
        }
        QApplication::processEvents();
    }
    endDrop();
}

void TFrmAthlete::DropTarget2DragDrop(const QStringList &files) {
    if (!beginDrop(files))
        return;
    for (const QString &path : files) {
        if (droppedKind(path) == DroppedKind::Workbook && isTrainingListPath(path)) {
            platform::LabelProgressText progress(lbTarget2_Title);
            m_dm.ImportAthleteListWorkbook(path, m_dm.OrgID, m_dm.SchoolID, AthleteType, &progress);
        }
        QApplication::processEvents();
    }
    endDrop();
}
