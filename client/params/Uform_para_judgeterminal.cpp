// The judge-terminal file of a sport: the game, the sport and the sport's token for a judge
// terminal, written into the documents folder and shown.

#include "Uform_para.h"

#include "Datamodule.h"
#include "JudgeTerminalFile.h"
#include "platform/DesktopOpener.h"

#include <QDir>
#include <QLineEdit>

void TFrmPara::btnGameLoadFileClick() {
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    if (edtSportToken->text().trimmed().isEmpty())
        edtSportTokenDblClick(); // a sport without a token gets one first
    const QString sportName = edtSportName->text().trimmed();
    QDir().mkpath(m_dm.DocumentsFolder);
    const QString path = QDir(m_dm.DocumentsFolder)
                             .filePath(JudgeTerminalFile::FileName(CurrentGameName, sportName));
    const QString failure = JudgeTerminalFile::Write(
        path, {m_dm.OrgID, CurrentGameName, sportName, edtSportToken->text().trimmed()});
    if (!failure.isEmpty()) {
        tell(QStringLiteral("裁判终端配置文件写入失败：") + failure);
        return;
    }
    platform::DesktopOpener::instance().openFile(path);
}
