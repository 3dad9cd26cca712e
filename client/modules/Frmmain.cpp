#include "Frmmain.h"

#include "platform/Dialogs.h"
#include "update/ArtifactNames.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace arena::modules {

using namespace arena::update;

namespace {

QString folderOrProgram(const QString &folder) {
    return folder.isEmpty() ? programFolder() : folder;
}

// The print library's exports behind the road's entry points, in PrintLibraryRoad's order, and
// the one that closes its window when this window goes.
constexpr const char *kPrintExports[] = {
    "ReportSetOrgServer",    "ReportSetPosition", "ReportShowForm",     "StandardTable",
    "StandardTableWithNext", "ReportSetPrnTitle", "FinishReport",       "Print_Medical_Paper",
    "SetPageOrientation",    "InitNewPaper",      "AddTextLineToPaper", "InitNewTableWithTitle",
    "AddRowToTable",         "WriteTableToPaper", "ReportQuitForm"};

template <class Fn> void bind(Fn &slot, const ModuleLibrary &library, const char *name) {
    slot = reinterpret_cast<Fn>(library.slot(name));
}

template <class W> W *named(W *widget, const char *name) {
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

} // namespace

TFrmMainForm::TFrmMainForm(ClassicHostContext context, const QString &moduleFolder, QWidget *parent)
    : QWidget(parent), FingerModule(HostedModule::Ridgecap, folderOrProgram(moduleFolder)),
      SchoolModule(HostedModule::Campusmod, folderOrProgram(moduleFolder)),
      EnrollModule(HostedModule::Signupmod, folderOrProgram(moduleFolder)),
      m_context(std::move(context)), m_moduleFolder(folderOrProgram(moduleFolder)),
      m_printLibrary(
          std::make_unique<ModuleLibrary>(QStringLiteral("Paperline.dll"), kPrintExports)) {
    setObjectName(QStringLiteral("FrmMainForm"));
    setWindowTitle(QStringLiteral("澜岳运动档案云"));
    auto *layout = new QVBoxLayout(this);
    lbTitle = named(new QLabel(QStringLiteral("澜岳运动档案云"), this), "lbTitle");
    LayoutMain = named(new QWidget(this), "LayoutMain");
    plWaitingMsg = named(new QWidget(LayoutMain), "plWaitingMsg");
    auto *waitingLayout = new QVBoxLayout(plWaitingMsg);
    waitingLayout->addWidget(new QLabel(QStringLiteral("正在处理，请等待......"), plWaitingMsg));
    lbWaitingSeconds = named(new QLabel(plWaitingMsg), "lbWaitingSeconds");
    waitingLayout->addWidget(lbWaitingSeconds);
    plWaitingMsg->hide();
    btnInterfaceTest =
        named(new QPushButton(QStringLiteral("接口测试"), LayoutMain), "btnInterfaceTest");
    btnInterfaceTest->setProperty("Tag", 8);
    btnInterfaceTest->hide();
    layout->addWidget(lbTitle);
    layout->addWidget(LayoutMain, 1);

    FingerModule.SetEvents(Events(false));
    SchoolModule.SetEvents(Events(true));
    EnrollModule.SetEvents(Events(false));
}

TFrmMainForm::~TFrmMainForm() {
    if (!m_printLibrary->isLoaded())
        return;
    QuitPrintWindow();
    (void)m_printLibrary.release(); // stays mapped: see m_printLibrary
}

void TFrmMainForm::QuitPrintWindow() {
    if (m_printLibrary->isLoaded())
        m_printLibrary->call<void (*)()>("ReportQuitForm");
}

ModuleHostEvents TFrmMainForm::Events(bool unloadsOnClose) {
    ModuleHostEvents events;
    events.formShown = [this] { OnModuleFormShow(); };
    events.formHidden = [this] { OnModuleFormHide(); };
    // The sports-school module is released by its host once its own close call has returned;
    // the other modules' windows closing only count as activity.
    events.formClosed = [this, unloadsOnClose] {
        if (unloadsOnClose)
            OnModuleFormClose();
        else if (m_context.resetIdle)
            m_context.resetIdle();
    };
    return events;
}

void TFrmMainForm::SetHostBounds(int left, int top, int width, int height) {
    move(left, top);
    resize(width, height);
}

void TFrmMainForm::ShowGuard(const ClassicModuleHost &host) const {
    platform::Dialogs::instance().information(host.GuardText());
}

void TFrmMainForm::LoadModule(ClassicModuleHost &host, int versionKind, bool offerUpdate) {
    if (host.IsLoaded()) {
        ShowGuard(host);
        return;
    }
    const ModuleSession session = m_context.session ? m_context.session() : ModuleSession{};
    const QString installed =
        m_context.installedVersion ? m_context.installedVersion(versionKind) : QString();
    const auto result = host.Load(session, geometry(), installed,
                                  offerUpdate ? m_context.offer : ModuleUpdateOffer{});
    if (result == ClassicModuleHost::Loaded && host.Library().isBound("GetDLLVersion") &&
        m_context.setInstalledVersion)
        m_context.setInstalledVersion(versionKind, host.Version());
}

void TFrmMainForm::LoadFingerModule() {
    LoadModule(FingerModule, KindTouchprint, false);
}

void TFrmMainForm::LoadSchoolModule() {
    LoadModule(SchoolModule, KindCampusmod, true);
}

void TFrmMainForm::LoadEnrollModule() {
    LoadModule(EnrollModule, KindSignupmod, true);
}

void TFrmMainForm::SetReportUsed() {
    if (ReportUsed != 0 || !m_printLibrary->load(m_moduleFolder))
        return;
    PrintLibraryRoad &s = PrintSlots;
    const ModuleLibrary &lib = *m_printLibrary;
    bind(s.SetServer, lib, "ReportSetOrgServer");
    bind(s.SetPosition, lib, "ReportSetPosition");
    bind(s.ShowWindow, lib, "ReportShowForm");
    bind(s.QueryTable, lib, "StandardTable");
    bind(s.QueryTableNext, lib, "StandardTableWithNext");
    bind(s.SetDocumentName, lib, "ReportSetPrnTitle");
    // One export closes both a document of several tables and a free-text paper.
    bind(s.EndDocument, lib, "FinishReport");
    bind(s.FinishPaper, lib, "FinishReport");
    bind(s.MedicalPaper, lib, "Print_Medical_Paper");
    bind(s.NewPaper, lib, "SetPageOrientation");
    bind(s.SetPaperTitle, lib, "InitNewPaper");
    bind(s.AddTextLine, lib, "AddTextLineToPaper");
    bind(s.NewTable, lib, "InitNewTableWithTitle");
    bind(s.AddRow, lib, "AddRowToTable");
    bind(s.WriteTable, lib, "WriteTableToPaper");
    ReportUsed = 1;
}

void TFrmMainForm::OnModuleFormShow() {
    if (m_context.resetIdle)
        m_context.resetIdle();
    DisablePages();
}

void TFrmMainForm::OnModuleFormHide() {
    if (m_context.resetIdle)
        m_context.resetIdle();
    EnablePages();
}

void TFrmMainForm::OnModuleFormClose() {
    if (m_context.resetIdle)
        m_context.resetIdle();
}

void TFrmMainForm::DisablePages() {
    if (CurrentPageLayout) {
        CurrentPageLayout->setEnabled(false);
        SuspendedPageLayout = CurrentPageLayout;
    } else {
        LayoutMain->setEnabled(false);
    }
}

void TFrmMainForm::EnablePages() {
    if (CurrentPageLayout)
        CurrentPageLayout->setEnabled(true);
    if (SuspendedPageLayout)
        SuspendedPageLayout->setEnabled(true);
    LayoutMain->setEnabled(true);
}

void TFrmMainForm::OnWorkStart() {
    plWaitingMsg->show();
    plWaitingMsg->raise();
    if (CurrentPageLayout)
        CurrentPageLayout->setEnabled(false);
}

void TFrmMainForm::OnWorkEnd() {
    plWaitingMsg->hide();
    if (CurrentPageLayout)
        CurrentPageLayout->setEnabled(true);
}

void TFrmMainForm::OnWorkProgress(int value) {
    WorkProgressValue = value;
    lbWaitingSeconds->setText(QString::number(value));
}

} // namespace arena::modules
