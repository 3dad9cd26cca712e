#include "AppForms.h"

#include "Datamodule.h"
#include "Frmmainnew.h"
#include "Uform_athlete.h"
#include "Uform_building.h"
#include "Uform_entry.h"
#include "Uform_home.h"
#include "Uform_interfacetest.h"
#include "Uform_para.h"
#include "Uform_personal.h"
#include "Uform_result.h"
#include "Uform_schoolpara.h"
#include "Uform_staff.h"
#include "Uform_total.h"
#include "Ulogin.h"

#include "modules/DataModuleWiring.h"
#include "modules/Frmmain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

arena::modules::TFrmMainForm *FrmMainForm = nullptr;

namespace {

// A click or key given while a request waits is dropped: run after the answer, it would act on
// what the answer just replaced. A dialog that opens during the wait (a message shown by a
// handler that ran in it) still takes its input, or nobody could ever close it.
class DropUserInput : public QObject {
public:
    QPointer<QWidget> modalBefore; // the dialog that was already open when the wait began

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != modalBefore)
            if (auto *widget = qobject_cast<QWidget *>(receiver);
                widget && (widget == modal || modal->isAncestorOf(widget)))
                return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverLeave:
        case QEvent::HoverMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }
};

// A press that sets off a wait (the box it leaves saves, the press itself asks, the row it
// chooses is read) makes no click after it: the release that comes once the wait is over would
// click what the answer has replaced, or the widget now under the mouse. Until the buttons held
// through the wait are let go, the widgets get no press and no release of theirs; the widget
// pressed lets go as if released outside it. The window system's own events pass, so that the
// toolkit knows the buttons are up; a new press in a window ends it.
class PressHeldThroughWait : public QObject {
public:
    bool pumping = false;

    void waited() {
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            m_held = true;
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override {
        if (!m_held || pumping || !event->spontaneous())
            return false;
        const QEvent::Type type = event->type();
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if (!press && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
            return false;
        auto *widget = qobject_cast<QWidget *>(receiver);
        if (!widget) { // the window's event: the widget's own comes next
            if (press)
                m_held = false;
            return false;
        }
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (type == QEvent::MouseButtonRelease) {
            m_held = mouse->buttons() != Qt::NoButton;
            QMouseEvent outside(QEvent::MouseButtonRelease, QPointF(-1, -1),
                                widget->mapToGlobal(QPointF(-1, -1)), mouse->button(),
                                mouse->buttons(), mouse->modifiers());
            QCoreApplication::sendEvent(widget, &outside);
        }
        return true;
    }

private:
    bool m_held = false;
};

// While a request blocks, windows repaint and the input given meanwhile is dropped, so no
// handler re-enters the engine and none runs late.
void pumpDroppingInput() {
    static DropUserInput dropper;
    static PressHeldThroughWait *held = [] {
        auto *filter = new PressHeldThroughWait;
        QCoreApplication::instance()->installEventFilter(filter);
        return filter;
    }();
    QCoreApplication *app = QCoreApplication::instance();
    dropper.modalBefore = QApplication::activeModalWidget();
    held->pumping = true;
    app->installEventFilter(&dropper);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    app->removeEventFilter(&dropper);
    held->pumping = false;
    held->waited();
}

std::vector<QWidget *> &createdForms() {
    static std::vector<QWidget *> forms;
    return forms;
}

QString &pageModuleFolder() {
    static QString folder;
    return folder;
}
} // namespace

void CreateApplicationForms() {
    CreateApplicationForms(QString());
}

void CreateApplicationForms(const QString &moduleFolder) {
    CreateLoginForms(moduleFolder);
    EnsurePageForms();
}

void CreateLoginForms() {
    CreateLoginForms(QString());
}

void CreateLoginForms(const QString &moduleFolder) {
    TDM &dm = *CreateDataModule();
    // While a request blocks, windows repaint but take no input: no handler re-enters the engine.
    dm.Func->SetEventPump(pumpDroppingInput);
    pageModuleFolder() = moduleFolder;
    auto &forms = createdForms();
    forms = {new TLoginForm(dm)};
    LoginForm->SetUpdateController(newUpdateController(dm, LoginForm));
}

void EnsurePageForms() {
    static bool creating = false;
    if (FrmMainForm || creating || !DM)
        return;
    creating = true;
    TDM &dm = *DM;
    const QString &moduleFolder = pageModuleFolder();
    auto &forms = createdForms();
    forms.insert(forms.end(),
                 {new TNewMainForm(dm), new TFrmHome(dm), new TFrmAthlete(dm), new TFrmBuilding(dm),
                  new TFrmEntry(dm), new TFrmPara(dm), new TFrmTotal(dm), new TFrmStaff(dm),
                  new TFrmPersonal(dm), new TFrmResult(dm), new TFrmSchoolPara(dm)});
    FrmMainForm = new arena::modules::TFrmMainForm(
        arena::modules::classicHostContextOf(dm, LoginForm->Updater), moduleFolder);
    forms.push_back(FrmMainForm);
    // The athlete form has prints taken from fingerprint pictures by the classic window's module.
    FrmAthlete->FingerPictureModule = &FrmMainForm->FingerModule;
    FrmAthlete->LoadFingerPictureModule = [] { FrmMainForm->LoadFingerModule(); };
    FrmAthlete->EnrollModule = &FrmMainForm->EnrollModule;
    FrmAthlete->LoadEnrollModule = [] { FrmMainForm->LoadEnrollModule(); };
    // Its statistics query opens in the sports-school module; its older prints take the road.
    FrmAthlete->SchoolModule = &FrmMainForm->SchoolModule;
    FrmAthlete->LoadSchoolModule = [] { FrmMainForm->LoadSchoolModule(); };
    FrmAthlete->PrintRoad = {&FrmMainForm->ReportUsed, [] { FrmMainForm->SetReportUsed(); },
                             &FrmMainForm->PrintSlots};
    forms.push_back(
        new TFrmInterfaceTest(dm, arena::modules::interfaceTestContextOf(dm), moduleFolder));
    // What the pages' boxes hold now is what every later login finds in them again.
    for (QWidget *form : forms)
        if (auto *page = qobject_cast<THostedForm *>(form))
            page->KeepFreshInputs();
    creating = false;
}

namespace {

// Builds the page forms after the first paint of the login window, from the event loop and
// never while a request waits (its event pump takes no new work).
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(QWidget *window) : QObject(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { createWhenIdle(); });
        }
        return false;
    }

private:
    void createWhenIdle() {
        if (DM && DM->Func->IsBusy()) {
            QTimer::singleShot(50, this, [this] { createWhenIdle(); });
            return;
        }
        EnsurePageForms();
        deleteLater();
    }
};

} // namespace

void CreatePageFormsAfterPaint(QWidget *loginForm) {
    new AfterFirstPaint(loginForm);
}

arena::modules::TUpdateController *newUpdateController(TDM &dm, QWidget *loginForm) {
    using namespace arena::modules;
    auto hooks = updateVersionHooksOf(dm);
    hooks.quit = [] { QCoreApplication::quit(); };
    // Module downloads run over the login form, where the upgrade panel shows their progress.
    hooks.showLoginForDownload = [] {
        if (NewMainForm)
            NewMainForm->hide();
        if (LoginForm)
            LoginForm->show();
    };
    hooks.restoreAfterDownload = [] {
        if (LoginForm)
            LoginForm->hide();
        if (NewMainForm)
            NewMainForm->show();
    };
    return new TUpdateController(updateServerOf(dm), hooks, UpdateSettings::fromDeployment(),
                                 loginForm);
}

void DestroyApplicationForms() {
    auto &forms = createdForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        delete *it;
    // Each form clears its own global pointer; the classic window is no hosted form.
    forms.clear();
    FrmMainForm = nullptr;
    DestroyDataModule();
}

void SetProgramLocale() {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}
