// The result-document page's PDF collection: every published PDF result document of one sport,
// saved under the documents folder with names made from their content, then the folder shown.
#include "Uform_result.h"

#include "Datamodule.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QSaveFile>
#include <QScrollArea>

using namespace results;

namespace {

// One level below `parent`, created when missing; "" when it can be neither found nor made.
QString subfolder(const QString &parent, const QString &name) {
    // mkdir makes a single level and no missing parents, so parent itself must already exist. That
    // is why the caller builds its path with one call per level.
    QDir dir(parent);
    if (!dir.exists(name) && !dir.mkdir(name))
        return {};
    return dir.filePath(name);
}

// One published document, copied out of the query rows. The IDs stay text here and become numbers
// only when the document is requested.
struct Collected {
    QString scheduleId, docType, fileName;
};

} // namespace

// Does nothing without a selected sport. The target is built level by level, and the first level
// that fails ends the run before any document is requested.
void TFrmResult::mResultDocPDFClick() {
    const QString sportId = DocNodeSportID;
    if (sportId.isEmpty())
        return;
    QString folder = subfolder(m_dm.DocumentsFolder, QStringLiteral("成绩报表汇总"));
    if (folder.isEmpty()) {
        platform::Dialogs::instance().information(QStringLiteral("建立报表存储目录失败！"));
        return;
    }
    // Without a game name this level is left out, and the sport's folder lies directly under the
    // collection folder.
    if (!EntryGameName.isEmpty()) {
        folder = subfolder(folder, docs::pathComponent(EntryGameName));
        if (folder.isEmpty()) {
            platform::Dialogs::instance().information(QStringLiteral("建立赛事报表存储目录失败！"));
            return;
        }
    }
    folder = subfolder(folder, docs::pathComponent(DocNodeSportName + QStringLiteral("项目")));
    if (folder.isEmpty()) {
        platform::Dialogs::instance().information(QStringLiteral("建立赛事项目报表存储目录失败！"));
        return;
    }

    // Remembers whether this run opened the panel, so that a panel the user already had open stays
    // open at the end. No return lies between here and the restoring code.
    const bool showPanel = plDocFunc->isHidden();
    if (showPanel)
        plDocFunc->show();
    sbResultInfo->setEnabled(false);
    m_dm.FunctionPass = m_dm.RefreshFunctionPass();
    const JsonValue *rows = m_dm.OpenSql(QString::fromLatin1(docs::PublishedPdfFields),
                                         docs::publishedPdfSql(GameOrgID(), EntryGameID, sportId));
    // The rows are turned into values first, so the loop below does not depend on the rows pointer
    // while it makes further calls on m_dm.
    QList<Collected> documents;
    for (int i = 0, n = rows && rows->isArray() ? rows->size() : 0; i < n; ++i) {
        const auto text = [rows, i](const char *f) {
            return TDM::GetJsonArrayText(rows, i, QLatin1String(f));
        };
        documents.append({text("Arrange_No"), text("DocType"),
                          docs::collectedFileName(text("FileName1"), text("FileName"))});
    }
    lbTarget1_Title->clear();
    QStringList unwritten;
    for (int k = 0; k < documents.size(); ++k) {
        const Collected &doc = documents[k];
        // With 12 documents, k = 0 shows 1/12 and k = 11 shows 12/12.
        lbTarget1_Title->setText(QStringLiteral("正在导出：") + QString::number(k + 1) + u'/' +
                                 QString::number(documents.size()));
        const TDM::Answer answer = m_dm.GetResultDocument(
            EntryGameID, sportId, doc.scheduleId.toInt(), doc.docType.toInt(), 0, 0);
        // A returndoc of "0" means the answer carries a link, which is opened and not saved. Any
        // other value means base64 content.
        if (answer && m_dm.GetResultText(answer, 0, QStringLiteral("returndoc")) == u"0") {
            OpenDocumentLink(m_dm.GetResultText(answer, 0, QStringLiteral("docurl")));
        } else if (answer) {
            const QByteArray bytes = QByteArray::fromBase64(
                m_dm.GetResultText(answer, 0, QStringLiteral("content")).toLatin1());
            const QString path = QDir(folder).filePath(doc.fileName);
            // QSaveFile writes to a temporary file and replaces the target only in commit, so a
            // failed write leaves an earlier copy intact. Empty content creates no file and is not
            // reported as a failure.
            QSaveFile file(path);
            if (!bytes.isEmpty() && (!file.open(QIODevice::WriteOnly) ||
                                     file.write(bytes) != bytes.size() || !file.commit()))
                unwritten << path;
        }
        // Lets the progress label repaint while clicks and keys wait, so the user cannot start a
        // second action in the middle of the run.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (showPanel)
        plDocFunc->hide();
    sbResultInfo->setEnabled(true);
    if (!unwritten.isEmpty())
        platform::Dialogs::instance().information(QStringLiteral("保存文件失败：\r") +
                                                  unwritten.join(u'\r'));
    platform::DesktopOpener::instance().openDocumentsSubfolder(folder, m_dm.DocumentsFolder);
}
