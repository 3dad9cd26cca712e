// Rule documents of the game and its sports: the two drop targets, the pop-up menus that show
// and clear what was uploaded, and a sport's rule configuration to and from an XML file.

#include "Uform_para.h"

#include "Datamodule.h"
#include "RuleDocumentRules.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

namespace {

namespace Docs = RuleDocumentRules;

const QString ReportFunction = QStringLiteral("Interface_Report_Function");
// Takes the place of a sport ID in requests for documents that belong to the whole game.
const QString GameSport = QString::fromLatin1(Docs::GameSportId);

// Keeps only URLs that point to local files: two files and a web link give two paths. Null data
// gives an empty list. The drag and drop handlers then look at the first path alone.
QStringList localFiles(const QMimeData *data) {
    QStringList files;
    for (const QUrl &url : data ? data->urls() : QList<QUrl>())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

// A label that takes files dropped on it; the page decides what it offers to take.
class DropTarget final : public QObject {
public:
    // The label becomes the QObject parent and deletes this filter with itself, which is why
    // buildDocumentMenus keeps no pointer to it.
    DropTarget(QLabel *label, std::function<void(QDragMoveEvent *)> over,
               std::function<void(const QStringList &)> drop)
        : QObject(label), m_over(std::move(over)), m_drop(std::move(drop)) {
        label->setAcceptDrops(true);
        label->installEventFilter(this);
    }

protected:
    // Returning true keeps drag events from the label itself; all other events pass through.
    // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both enter and move.
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            m_over(static_cast<QDragMoveEvent *>(event));
            return true;
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            // Accepted before the handler runs, so the drag source gets its answer even when the
            // handler then refuses the file with a message.
            drop->acceptProposedAction();
            m_drop(localFiles(drop->mimeData()));
            return true;
        }
        default:
            return false;
        }
    }

private:
    std::function<void(QDragMoveEvent *)> m_over;
    std::function<void(const QStringList &)> m_drop;
};

// Describes one menu entry: the form field that receives its action, the object name, the UTF-8
// text and the command to run.
struct MenuItem {
    QAction *TFrmPara::*member;
    const char *name, *text;
    std::function<void(TFrmPara &)> run;
};

// While a document is read and sent, its drop target shows the busy cursor.
struct BusyCursor {
    // The destructor restores the cursor on every way out of the scope. Callers open a small block
    // around the upload so that the cursor is normal again before the data is reloaded.
    explicit BusyCursor(QWidget *w) : widget(w) { widget->setCursor(Qt::BusyCursor); }
    ~BusyCursor() { widget->unsetCursor(); }
    QWidget *widget;
};

// Builds a pop-up menu owned by the label and stores each action in the form, where other code can
// enable it.
QMenu *menuFor(QLabel *target, const char *name, std::initializer_list<MenuItem> items,
               TFrmPara *form) {
    auto *menu = new QMenu(target);
    menu->setObjectName(name);
    for (const MenuItem &item : items) {
        QAction *action = menu->addAction(QString::fromUtf8(item.text));
        action->setObjectName(item.name);
        action->setEnabled(false); // until the loader finds the document
        form->*item.member = action;
        // The command is copied into the connection because the item list is gone once this
        // function returns. The form is the context object, so the connection ends with it.
        QObject::connect(action, &QAction::triggered, form, [form, run = item.run] { run(*form); });
    }
    // With this policy Qt emits a signal instead of handling the context menu itself. The signal's
    // position is relative to the label, hence the mapping to screen coordinates.
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(target, &QWidget::customContextMenuRequested, menu,
                     [menu, target](QPoint at) { menu->popup(target->mapToGlobal(at)); });
    return menu;
}

} // namespace

// Needs both labels to exist and must run once, as another call would add a second menu and a
// second drop filter to each. The boolean given to ViewRuleDocument selects sport or game
// documents.
void TFrmPara::buildDocumentMenus() {
    pmRuleFunc =
        menuFor(dtRuleDoc, "pmRuleFunc",
                {{&TFrmPara::mRuleView, "mRuleView", "查看已上传的竞赛规程",
                  [](TFrmPara &f) { f.ViewRuleDocument(Docs::GameRules.viewType, false); }},
                 {&TFrmPara::mNoticeView, "mNoticeView", "查看已上传的竞赛通知",
                  [](TFrmPara &f) { f.ViewRuleDocument(Docs::GameNotice.viewType, false); }},
                 {&TFrmPara::mGuideView, "mGuideView", "查看已上传的操作指南",
                  [](TFrmPara &f) { f.ViewRuleDocument(Docs::GameGuide.viewType, false); }},
                 {&TFrmPara::mRuleDelete, "mRuleDelete", "清除已上传的竞赛规程",
                  [](TFrmPara &f) { f.mRuleDeleteClick(); }},
                 {&TFrmPara::mNoticeDelete, "mNoticeDelete", "清除已上传的竞赛通知",
                  [](TFrmPara &f) { f.mNoticeDeleteClick(); }},
                 {&TFrmPara::mGuideDelete, "mGuideDelete", "清除已上传的操作指南",
                  [](TFrmPara &f) { f.mGuideDeleteClick(); }}},
                this);
    pmSportRuleFunc =
        menuFor(dtSportRuleDoc, "pmSportRuleFunc",
                {{&TFrmPara::mSportRuleView, "mSportRuleView", "查看已上传的单项竞赛规程",
                  [](TFrmPara &f) { f.ViewRuleDocument(Docs::SportRules.viewType, true); }},
                 {&TFrmPara::mSportNoticeView, "mSportNoticeView", "查看已上传的单项竞赛通知",
                  [](TFrmPara &f) { f.ViewRuleDocument(Docs::SportNotice.viewType, true); }},
                 {&TFrmPara::mSportRuleDelete, "mSportRuleDelete", "清除已上传的单项竞赛规程",
                  [](TFrmPara &f) { f.mSportRuleDeleteClick(); }},
                 {&TFrmPara::mSportNoticeDelete, "mSportNoticeDelete", "清除已上传的单项竞赛通知",
                  [](TFrmPara &f) { f.mSportNoticeDeleteClick(); }}},
                this);
    new DropTarget(
        dtRuleDoc, [this](QDragMoveEvent *e) { dtRuleDocDragOver(e, true); },
        [this](const QStringList &files) { dtRuleDocDragDrop(files); });
    new DropTarget(
        dtSportRuleDoc, [this](QDragMoveEvent *e) { dtRuleDocDragOver(e, false); },
        [this](const QStringList &files) { dtSportRuleDocDragDrop(files); });
}

// Decides during the drag, from the first file alone, whether the target offers to take it. The
// drop handlers decide again with Decide, which can also supply a message.
void TFrmPara::dtRuleDocDragOver(QDragMoveEvent *event, bool gameTarget) {
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty())
        return;
    if (Docs::Offered(gameTarget ? Docs::Target::Game : Docs::Target::Sport, files.first())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

// The first file leads to one of three outcomes: a refusal with its message, a rule configuration,
// or a document to upload. A configuration returns early because uploadRuleConfig reloads the game
// itself.
void TFrmPara::dtRuleDocDragDrop(const QStringList &files) {
    if (files.isEmpty() || CurrentGameID <= 0)
        return;
    const Docs::Drop drop = Docs::Decide(Docs::Target::Game, files.first());
    if (drop.what == Docs::Drop::What::Refused) {
        tell(drop.message);
        return;
    }
    if (drop.what == Docs::Drop::What::RuleConfig) {
        const BusyCursor busy(dtRuleDoc);
        uploadRuleConfig(files.first());
        return;
    }
    {
        const BusyCursor busy(dtRuleDoc);
        m_dm.UploadGameRuleDocument(drop.kind.uploadType, files.first(), m_dm.OrgID, gameIdText());
    }
    LoadGameInfo(gameIdText()); // the flags and menus as the server holds them now
    // Shows the user the document as the server now returns it. Uploading and viewing use separate
    // type numbers, and drop.kind carries the matching pair.
    m_dm.OpenRuleDocument(CurrentGameID, GameSport, drop.kind.viewType);
}

// Works like the game target but also needs a selected sport, and afterwards reloads only that
// sport.
void TFrmPara::dtSportRuleDocDragDrop(const QStringList &files) {
    if (files.isEmpty() || CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    const Docs::Drop drop = Docs::Decide(Docs::Target::Sport, files.first());
    if (drop.what == Docs::Drop::What::Refused) {
        tell(drop.message);
        return;
    }
    {
        const BusyCursor busy(dtSportRuleDoc);
        m_dm.UploadRuleDocument(drop.kind.uploadType, files.first(), m_dm.OrgID, gameIdText(),
                                CurrentSportID);
    }
    LoadSportInfo(gameIdText(), CurrentSportID);
    m_dm.OpenRuleDocument(CurrentGameID, CurrentSportID, drop.kind.viewType);
}

// A sport document needs both a game and a sport; a game document needs only the game.
void TFrmPara::ViewRuleDocument(int viewType, bool ofSport) {
    if (CurrentGameID <= 0 || (ofSport && CurrentSportID.isEmpty()))
        return;
    m_dm.OpenRuleDocument(CurrentGameID, ofSport ? CurrentSportID : GameSport, viewType);
}

void TFrmPara::mRuleDeleteClick() {
    // The text is a lookup key for ClearingOf and not just a label, so renaming the method must
    // not change it on its own. The same holds for the four handlers below.
    clearDocument("mRuleDeleteClick");
}

void TFrmPara::mNoticeDeleteClick() {
    clearDocument("mNoticeDeleteClick");
}

void TFrmPara::mGuideDeleteClick() {
    clearDocument("mGuideDeleteClick");
}

void TFrmPara::mSportRuleDeleteClick() {
    clearDocument("mSportRuleDeleteClick");
}

void TFrmPara::mSportNoticeDeleteClick() {
    clearDocument("mSportNoticeDeleteClick");
}

// The key selects the question, the target and the upload type, so one routine serves all five
// commands. It must be a key ClearingOf knows, because the entry is used at once.
void TFrmPara::clearDocument(const char *command) {
    const Docs::Clearing *clearing = Docs::ClearingOf(command);
    const bool sport = clearing->target == Docs::Target::Sport;
    if (CurrentGameID <= 0 || (sport && CurrentSportID.isEmpty()))
        return;
    if (ask(QString::fromUtf8(clearing->question)) != platform::Dialogs::Yes)
        return;
    {
        const BusyCursor busy(sport ? dtSportRuleDoc : dtRuleDoc);
        // An empty path clears the document of that type.
        m_dm.UploadRuleDocument(clearing->uploadType, QString(), m_dm.OrgID, gameIdText(),
                                sport ? CurrentSportID : GameSport);
    }
    // Reloads only the level whose document was cleared.
    if (sport)
        LoadSportInfo(gameIdText(), CurrentSportID);
    else
        LoadGameInfo(gameIdText());
}

// Exports the selected sport's configuration. The game is checked first, so with neither chosen
// the message asks for the game.
void TFrmPara::mExportSportRuleXmlClick() {
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty()) {
        tell(CurrentGameID <= 0 ? QStringLiteral("需明确赛事") : QStringLiteral("需明确项目"));
        return;
    }
    // Renewed before the request body is built, because session() is read at that point.
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    const JsonValue body =
        RuleRequests::RuleConfigDownload(session(), CurrentGameID, CurrentSportID);
    if (const auto answer = m_dm.CallInterfaceEx(ReportFunction, QString(), &body, true))
        m_dm.ReceiveServerDocument(answer); // saves the file (".xml" for doctype 3) and opens it
    else
        tellLastError();
}

// Unlike the export, this needs no selected sport: the request carries only the game and the file
// content.
void TFrmPara::mImportmSportRuleXmlClick() {
    if (CurrentGameID <= 0) {
        tell(QStringLiteral("需明确赛事"));
        return;
    }
    const QString path = platform::Dialogs::instance().openFileName(
        QStringLiteral("选择规程配置文件"), QString(), QStringLiteral("Xml (*.xml)"));
    // An empty path means that no file was chosen, so the method ends without a message.
    if (path.isEmpty())
        return;
    m_dm.FunctionPass = m_dm.QueryFunctionPass(m_dm.OrgID, m_dm.StaffID);
    uploadRuleConfig(path);
}

// A sport's rule configuration to the server; the whole game is loaded again after it.
void TFrmPara::uploadRuleConfig(const QString &path) {
    const QString content = TInterfaceFunc::EncodeFileBase64(path);
    // Empty content is treated as a read error, and nothing is sent.
    if (content.isEmpty()) {
        tell(QStringLiteral("文件读入错误！"));
        return;
    }
    const JsonValue body = RuleRequests::RuleConfigUpload(session(), CurrentGameID, content);
    // On failure the form keeps showing the game as it was, since the reload below is reached only
    // after success.
    if (!m_dm.CallInterfaceEx(ReportFunction, QString(), &body, true)) {
        tellLastError();
        return;
    }
    if (plGameInfo->isHidden())
        showOnlyPanel(plGameInfo);
    // Opens the same game again by its current ID and name, so these must be read before
    // clearCurrentIds runs.
    openGame(CurrentGameID, CurrentGameName);
    clearCurrentIds();
    putExampleLines();
}
