// Program entry: the organisation preset from the first argument, the data module and the
// forms in their creation order (the page forms once the login window shows), then the event
// loop until the application ends.
#include "AppForms.h"
#include "Datamodule.h"
#include "Ulogin.h"
#include "platform/widgets/QtTexts.h"
#include "platform/widgets/WidgetDialogs.h"

#include <QApplication>

#include <exception>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    SetProgramLocale();
    platform::installChineseQtTexts();
    const QStringList arguments = QCoreApplication::arguments();
    SetOrgPresetArgument(arguments.size() > 1 ? arguments.at(1) : QString());
    static platform::WidgetDialogs dialogs;
    platform::Dialogs::install(&dialogs);
    try {
        CreateLoginForms();
        LoginForm->show();
        CreatePageFormsAfterPaint(LoginForm);
        app.exec();
        DestroyApplicationForms();
    } catch (const std::exception &error) {
        platform::Dialogs::instance().error(QString::fromUtf8(error.what()));
    } catch (...) {
        platform::Dialogs::instance().error(QString());
    }
    return 0;
}
