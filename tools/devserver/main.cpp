// devserver --port N --settings FILE --fixtures DIR
// Serves the application-server protocol on 127.0.0.1 from fixture files, for the demo and for
// end-to-end runs. Port 0 lets the system choose; the chosen port is printed on standard output.
#include "DevServer.h"
#include "WireServer.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>

namespace {

constexpr const char *kLoopback = "127.0.0.1";

struct Options {
    int port = 6818;
    std::string settings, fixtures;
};

bool parseOptions(int argc, char **argv, Options &options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--port")
            options.port = std::atoi(argv[i + 1]);
        else if (name == "--settings")
            options.settings = argv[i + 1];
        else if (name == "--fixtures")
            options.fixtures = argv[i + 1];
        else
            return false;
    }
    return argc % 2 == 1 && options.port >= 0 && options.port <= 65535 &&
           !options.settings.empty() && !options.fixtures.empty();
}

int fail(const std::string &message) {
    std::cerr << "devserver: " << message << std::endl;
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    Options options;
    if (!parseOptions(argc, argv, options))
        return fail("usage: devserver --port N --settings FILE --fixtures DIR");

    std::string error;
    devserver::Settings settings;
    if (!settings.load(options.settings, error))
        return fail(error);
    const fake::Keys keys{settings.value("SignKey"), settings.value("CipherKey")};
    if (keys.signKey.empty() || keys.cipherKey.size() != 16)
        return fail("the settings need SignKey and a 16-character CipherKey in [Deployment]");
    devserver::FixtureSet fixtures;
    if (!fixtures.load(options.fixtures, error))
        return fail("fixtures: " + error);

    // Signals are taken by sigwait below, never by the server threads started after this.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::unique_ptr<devserver::DevServer> dev;
    std::mutex logMutex;
    auto dispatch = [&dev](const fake::Received &r) { return dev->answer(r); };
    auto log = [&logMutex](const fake::Received &r, const fake::Answer &,
                           const std::string &verdict) {
        std::lock_guard lock(logMutex);
        std::cerr << devserver::DevServer::logLine(r, verdict) << std::endl;
    };
    fake::WireServer server(keys, dispatch, log);
    if (!server.bind(kLoopback, options.port))
        return fail("cannot listen on " + std::string(kLoopback) + ":" +
                    std::to_string(options.port));
    // The login answer names this very server as the organisation's, so it needs the port.
    const size_t functionCount = fixtures.functionCount();
    dev = std::make_unique<devserver::DevServer>(settings, std::move(fixtures),
                                                 devserver::Placeholders{kLoopback, server.port()});
    server.serve();
    std::cout << "devserver: listening on " << kLoopback << ":" << server.port()
              << " with fixtures for " << functionCount << " functions" << std::endl;

    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    return 0;
}
