#include "LoopbackPorts.h"
#include "LoopbackServer.h"

#include "update/CurlTransfer.h"
#include "update/Downloadfile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

using arena::test::LoopbackServer;
using arena::update::TDownloadFile;

namespace {

const std::string kBody3000(3000, 'a');

// What the callbacks saw, in order; runs of progress reports are folded into the last one,
// since the number of chunks depends on the network stack.
struct Recorder {
    QStringList events;
    bool offUiThread = false;

    void add(const QString &event, bool progress = false) {
        offUiThread |= QThread::currentThread() != QCoreApplication::instance()->thread();
        if (progress && !events.isEmpty() && events.last().startsWith(QLatin1String("progress")))
            events.removeLast();
        events << event;
    }

    void attach(TDownloadFile &d) {
        d.SetOnStart([this](int kb, const QString &t) {
            add(QStringLiteral("start %1 %2").arg(kb).arg(t));
        });
        d.SetOnProgress([this](int kb, const QString &t) {
            add(QStringLiteral("progress %1 %2").arg(kb).arg(t), true);
        });
        d.SetOnStatus([this](const QString &t) { add(QStringLiteral("status ") + t); });
        d.SetOnError([this] { add(QStringLiteral("error")); });
        d.SetOnFinish(
            [this](int kind, const QString &file, const QString &version, const QString &target) {
                add(QStringLiteral("finish %1 %2 %3 %4")
                        .arg(kind)
                        .arg(QFileInfo(file).fileName(), version, target));
            });
    }
};

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto &r = m_server.routes();
        r.Get("/file.bin", [](const httplib::Request &, httplib::Response &res) {
            res.set_content(kBody3000, "application/octet-stream");
        });
        // Announces 4096 bytes, sends half and drops the connection.
        r.Get("/broken.bin", [](const httplib::Request &, httplib::Response &res) {
            res.set_content_provider(4096, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink &sink) {
                                         if (offset >= 2048)
                                             return false;
                                         sink.write(std::string(2048, 'b').data(), 2048);
                                         return true;
                                     });
        });
        r.Get("/stream.bin", [](const httplib::Request &, httplib::Response &res) {
            res.set_chunked_content_provider(
                "application/octet-stream", [](size_t offset, httplib::DataSink &sink) {
                    if (offset < 5000)
                        sink.write(std::string(2500, 'c').data(), 2500);
                    else
                        sink.done();
                    return true;
                });
        });
        r.Get("/moved.bin", [](const httplib::Request &, httplib::Response &res) {
            res.set_redirect("/file.bin");
        });
        r.Get("/missing.bin", [](const httplib::Request &, httplib::Response &res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        // The size request succeeds, the transfer answers with an error page.
        r.Get("/flaky.bin", [](const httplib::Request &req, httplib::Response &res) {
            res.status = req.method == "HEAD" ? 200 : 500;
            res.set_content(std::string(1000, 'e'), "text/plain");
        });
        // The transfer brings more than the size request announced.
        r.Get("/grown.bin", [](const httplib::Request &req, httplib::Response &res) {
            res.set_content(std::string(req.method == "HEAD" ? 1000 : 3000, 'g'),
                            "application/octet-stream");
        });
        r.Get("/slow.bin", [](const httplib::Request &, httplib::Response &res) {
            res.set_content_provider(
                1000000, "application/octet-stream", [](size_t, size_t, httplib::DataSink &sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    return sink.is_writable() && sink.write(std::string(1000, 's').data(), 1000);
                });
        });
        m_server.start();
    }

    std::unique_ptr<TDownloadFile> makeWorker(const QString &url) {
        auto d = std::make_unique<TDownloadFile>();
        d->SetURL(url);
        d->SetFileName(QStringLiteral("download.bin"));
        d->SetFolder(m_dir.path());
        d->SetVersion(QStringLiteral("1.2.3"));
        d->SetTargetFile(QStringLiteral("/target"));
        d->SetFileType(7);
        d->SetTickSource([] { return quint32(5000); }); // no time passes: the speed uses 1 ms
        m_recorder.attach(*d);
        return d;
    }

    QStringList download(const QString &url) {
        auto d = makeWorker(url);
        EXPECT_TRUE(d->Start());
        arena::update::waitUntilFinished(*d);
        EXPECT_FALSE(m_recorder.offUiThread) << "a callback ran off the user-interface thread";
        return m_recorder.events;
    }

    QByteArray localCopy() const {
        QFile f(m_dir.filePath(QStringLiteral("download.bin")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    QTemporaryDir m_dir;
    LoopbackServer m_server;
    Recorder m_recorder;
};

const QString kDone = QStringLiteral("status 正在下载，下载已完成！");
const QString kAbort = QStringLiteral("status 正在下载，下载异常终止！");
const QString kFinish = QStringLiteral("finish 7 download.bin 1.2.3 /target");

TEST(DownloadTexts, ReadAsTheUsersKnowThem) {
    EXPECT_EQ(TDownloadFile::StartText(QStringLiteral("正在下载通用报表模块"), 2345),
              QStringLiteral("正在下载通用报表模块，开始下载2345KB"));
    EXPECT_EQ(
        TDownloadFile::ProgressText(QStringLiteral("正在下载"), 150, 1024 * 1024, 2048 * 1024),
        QStringLiteral("正在下载,速度:150 KB/s,已下载:1024/2048 KB"));
    EXPECT_EQ(TDownloadFile::StatusText(QStringLiteral("正在下载"), QStringLiteral("下载已完成！")),
              QStringLiteral("正在下载，下载已完成！"));
}

TEST_F(DownloadTest, CompleteBodyFinishes) {
    EXPECT_EQ(download(m_server.url(QStringLiteral("/file.bin"))),
              QStringList({QStringLiteral("start 2 正在下载，开始下载2KB"),
                           QStringLiteral("progress 2 正在下载,速度:2929 KB/s,已下载:2/2 KB"),
                           kDone, kFinish}));
    EXPECT_EQ(localCopy(), QByteArray::fromStdString(kBody3000));
}

TEST_F(DownloadTest, FollowsARedirectToTheFile) {
    ASSERT_FALSE(download(m_server.url(QStringLiteral("/moved.bin"))).isEmpty());
    EXPECT_EQ(download(m_server.url(QStringLiteral("/moved.bin"))).last(), kFinish);
    EXPECT_EQ(localCopy(), QByteArray::fromStdString(kBody3000));
}

TEST_F(DownloadTest, ReplacesAnEarlierCopyOfTheSameName) {
    QFile stale(m_dir.filePath(QStringLiteral("download.bin")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(8000, 'z'));
    stale.close();

    ASSERT_FALSE(download(m_server.url(QStringLiteral("/file.bin"))).isEmpty());
    EXPECT_EQ(download(m_server.url(QStringLiteral("/file.bin"))).last(), kFinish);
    EXPECT_EQ(localCopy(), QByteArray::fromStdString(kBody3000));
}

TEST_F(DownloadTest, BrokenOffTransferKeepsThePartialFileAndReportsAnError) {
    EXPECT_EQ(download(m_server.url(QStringLiteral("/broken.bin"))),
              QStringList({QStringLiteral("start 4 正在下载，开始下载4KB"),
                           QStringLiteral("progress 2 正在下载,速度:2000 KB/s,已下载:2/4 KB"),
                           kAbort, QStringLiteral("error")}));
    EXPECT_EQ(localCopy().size(), 2048);
}

TEST_F(DownloadTest, StreamWithoutLengthCountsWhenItEndsNormally) {
    EXPECT_EQ(download(m_server.url(QStringLiteral("/stream.bin"))),
              QStringList({QStringLiteral("start 0 正在下载，开始下载0KB"),
                           QStringLiteral("progress 4 正在下载,速度:4882 KB/s,已下载:4/0 KB"),
                           kDone, kFinish}));
    EXPECT_EQ(localCopy(), QByteArray(5000, 'c'));
}

TEST_F(DownloadTest, FailuresAllEndInOnError) {
    const QString startNone = QStringLiteral("start 0 正在下载，开始下载0KB");
    const arena::test::RefusingPort refusing;
    const struct {
        QString url;
        QStringList events;
    } cases[] = {
        {m_server.url(QStringLiteral("/missing.bin")), {kAbort, QStringLiteral("error")}},
        {m_server.url(QStringLiteral("/flaky.bin")), {startNone, kAbort, QStringLiteral("error")}},
        {m_server.url(QStringLiteral("/grown.bin")), {startNone, kAbort, QStringLiteral("error")}},
        {QString::fromStdString(refusing.url()) + QStringLiteral("/refused.bin"),
         {kAbort, QStringLiteral("error")}},
        {QStringLiteral("file:///etc/hostname"), {kAbort, QStringLiteral("error")}},
    };
    for (const auto &c : cases) {
        m_recorder.events.clear();
        EXPECT_EQ(download(c.url), c.events) << c.url.toStdString();
        const QByteArray copy = localCopy();
        EXPECT_TRUE(copy == "<none>" || copy.isEmpty())
            << "an error body was written: " << c.url.toStdString();
        QFile::remove(m_dir.filePath(QStringLiteral("download.bin")));
    }
}

// A download that cannot reach its server says why as the request engine does, in the user's
// language: the file's download and its signature's fetch alike.
TEST_F(DownloadTest, AFailedTransferSaysWhyInChinese) {
    const arena::test::RefusingPort refusing;
    const QString url = QString::fromStdString(refusing.url()) + QStringLiteral("/refused.bin");
    const QString why = QStringLiteral("无法连接服务器：127.0.0.1:") +
                        QString::number(refusing.port()) + QStringLiteral(" 连接被拒绝或网络不通");
    auto d = makeWorker(url);
    ASSERT_TRUE(d->Start());
    arena::update::waitUntilFinished(*d);
    EXPECT_EQ(d->GetErrorText().toStdString(), why.toStdString());
    QByteArray signature;
    QString error;
    EXPECT_FALSE(
        arena::update::fetchSmallFile(url + QStringLiteral(".sig"), 64, &signature, &error));
    EXPECT_EQ(error.toStdString(), why.toStdString());
}

TEST_F(DownloadTest, StartWithoutAddressOrNameDoesNothing) {
    for (const auto &[url, name] :
         {std::pair{QString(), QStringLiteral("a.bin")},
          std::pair{m_server.url(QStringLiteral("/file.bin")), QString()},
          std::pair{m_server.url(QStringLiteral("/file.bin")), QStringLiteral("../a.bin")}}) {
        auto d = makeWorker(url);
        d->SetFileName(name);
        EXPECT_FALSE(d->Start());
        QCoreApplication::processEvents();
        EXPECT_FALSE(d->GetFinished());
    }
    EXPECT_TRUE(m_recorder.events.isEmpty());
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(DownloadTest, DestroyingARunningWorkerCancelsIt) {
    auto d = makeWorker(m_server.url(QStringLiteral("/slow.bin")));
    ASSERT_TRUE(d->Start());
    while (m_recorder.events.size() < 2) { // start, then the first progress report
        QThread::msleep(5);
        QCoreApplication::processEvents();
    }
    d.reset();
    const QStringList seen = m_recorder.events;
    QCoreApplication::processEvents();
    EXPECT_EQ(m_recorder.events, seen) << "no callback may run after destruction";
}

} // namespace
