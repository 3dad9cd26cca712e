// Start-up to the painted login window, as a process: the program's start (the data module, the
// login window shown and painted, its version check refused at once by a closed loopback port)
// beside the old order (every form built before the login window) and a bare Qt window shown
// and painted. Each figure is one process started by this benchmark and ended by itself after
// the first paint; its processor time is the child's. Run: build/bin/bench_startup
#include "BenchRatios.h"

#include "AppForms.h"
#include "Ulogin.h"
#include "platform/Dialogs.h"
#include "shared/DeploymentSettings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <cstring>

namespace {

constexpr char kClosedPort[] = "ARENADESK_BENCH_CLOSED_PORT";

// Runs the event loop until `window` has painted once.
void waitForPaint(QWidget *window) {
    struct Painted : QObject {
        bool done = false;
        bool eventFilter(QObject *, QEvent *event) override {
            done = done || event->type() == QEvent::Paint;
            return false;
        }
    } painted;
    window->installEventFilter(&painted);
    QElapsedTimer waited;
    waited.start();
    while (!painted.done && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window->removeEventFilter(&painted);
}

// The child: starts the way `mode` names, paints, and ends.
int startAndPaint(int argc, char **argv, const char *mode) {
    QApplication app(argc, argv);
    if (std::strcmp(mode, "bare") == 0) {
        QWidget window;
        window.resize(800, 520);
        window.show();
        waitForPaint(&window);
        return 0;
    }
    platform::ScriptedDialogs dialogs; // messages are answered, never shown
    platform::Dialogs::install(&dialogs);
    DeploymentSettings::setOverrideForTests("PlatformPort", qEnvironmentVariable(kClosedPort));
    for (int i = 0; i < 4; ++i)
        DeploymentSettings::setOverrideForTests(QStringLiteral("PlatformHost%1").arg(i),
                                                QStringLiteral("127.0.0.1"));
    if (std::strcmp(mode, "all") == 0)
        CreateApplicationForms();
    else
        CreateLoginForms();
    LoginForm->show();
    waitForPaint(LoginForm);
    return 0; // the forms go with the process, as they do when the program is killed
}

QString &self() {
    static QString path;
    return path;
}

void startProcess(benchmark::State &state, const char *mode) {
    const bench::ChildProcessorTime children(state); // the start-up's work is the child's
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(self(), {QStringLiteral("--start-and-paint=") + QLatin1String(mode)});
        if (!child.waitForFinished(60'000) || child.exitCode() != 0)
            return state.SkipWithError("the child did not start and paint");
    }
}

void BM_BareWindow(benchmark::State &state) {
    startProcess(state, "bare");
}
void BM_StartupToLogin(benchmark::State &state) {
    startProcess(state, "login");
}
void BM_StartupAllFormsFirst(benchmark::State &state) {
    startProcess(state, "all");
}

BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartupToLogin)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartupAllFormsFirst)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv) {
    // Settings and saved logins go to a scratch home; the platform is a closed loopback port.
    static QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    QDir::setCurrent(home.path());
    constexpr char kChild[] = "--start-and-paint=";
    if (argc > 1 && std::strncmp(argv[1], kChild, sizeof kChild - 1) == 0)
        return startAndPaint(1, argv, argv[1] + sizeof kChild - 1);
    QCoreApplication app(argc, argv);
    self() = QCoreApplication::applicationFilePath();
    {
        QTcpServer probe; // a port that was free a moment ago refuses at once
        probe.listen(QHostAddress::LocalHost);
        qputenv(kClosedPort, QByteArray::number(probe.serverPort()));
    }
    return bench::runWithRatios(
        &argc, argv,
        {
            {"start-up to the login window / bare window", "BM_StartupToLogin", "BM_BareWindow", 2},
            {"every form first (the old order) / bare window", "BM_StartupAllFormsFirst",
             "BM_BareWindow", 0},
        });
}
