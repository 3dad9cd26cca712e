/*
 * Downloads one file on a worker thread and reports to callbacks on the thread that created the
 * object. Start() launches Run(), which asks for the size with FetchSize(), fetches the file with
 * Transfer() and ends in Complete(). Reports go through OnUiThread(), which blocks the worker
 * until the callback has returned, so that thread must keep handling events. Cancelled stops the
 * transfer and silences the callbacks, Finished tells that the last report is over, and WorkerDone
 * that the thread is about to end.
 */
#include "Downloadfile.h"

#include "CurlTransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QStandardPaths>
#include <QThread>

#include <chrono>
#include <cstdio>

namespace arena::update {

namespace {

constexpr auto kCompleted = u"下载已完成！";
constexpr auto kBrokenOff = u"下载异常终止！";

// The 32-bit count wraps after about 49.7 days. Unsigned subtraction still gives the right span:
// from 4294967290 to 10 is 16 ms.
quint32 steadyTicks() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<quint32>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// The name is joined to the folder in Start(); a slash or ".." could make the result point outside
// it.
bool isBareFileName(const QString &name) {
    return !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

QString defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

// Lives on the stack of Transfer(); CurrentBody points to it only while the request runs. The
// flags carry the reason for an abort out of WriteBody(), as libcurl reports just a write error.
struct TDownloadFile::Body {
    CURL *curl = nullptr;
    FILE *file = nullptr;
    bool overflow = false;
    bool writeFailed = false;
};

TDownloadFile::TDownloadFile()
    : Caption(QStringLiteral("正在下载")), Ticks(steadyTicks), Context(new QObject) {}

TDownloadFile::~TDownloadFile() {
    Cancelled = true;
    // The transfer may be waiting for a hand-over to this thread: deliver it (it skips the
    // callback now) until the thread has ended.
    while (!WorkerDone.load()) {
        // Delivers only calls queued to Context, so no other event of the program runs during
        // destruction. This works only on the thread Context belongs to. Joining without this loop
        // could hang, with the worker waiting for a hand-over and this thread for the worker.
        QCoreApplication::sendPostedEvents(Context.get(), QEvent::MetaCall);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (Worker.joinable())
        Worker.join();
}

QString TDownloadFile::StartText(const QString &caption, qint64 sizeKB) {
    return caption + QStringLiteral("，开始下载") + QString::number(sizeKB) + QStringLiteral("KB");
}

// An unknown total of -1 is shown as 0: 3072 bytes received then reads "3/0 KB".
QString TDownloadFile::ProgressText(const QString &caption, qint64 speedKBs, qint64 receivedBytes,
                                    qint64 totalBytes) {
    return caption + QStringLiteral(",速度:%1 KB/s,已下载:%2/%3 KB")
                         .arg(speedKBs)
                         .arg(receivedBytes / 1024)
                         .arg(qMax<qint64>(totalBytes, 0) / 1024);
}

QString TDownloadFile::StatusText(const QString &caption, const QString &status) {
    return caption + QStringLiteral("，") + status;
}

bool TDownloadFile::Start() {
    if (URL.isEmpty() || FileName.isEmpty() || !isBareFileName(FileName) || !WorkerDone.load())
        return false;
    // A finished thread stays joinable, and assigning a new one over it would terminate the
    // program.
    if (Worker.joinable())
        Worker.join();
    const QString folder = Folder.isEmpty() ? defaultFolder() : Folder;
    QDir().mkpath(folder);
    LocalFile = QDir(folder).filePath(FileName);
    ErrorText.clear();
    Finished = false;
    Cancelled = false;
    // Cleared before the thread exists, so a second Start() is refused from here on. It is set
    // again only after Run() has returned; a Start() called inside OnFinish or OnError is
    // therefore refused too.
    WorkerDone = false;
    Worker = std::thread([this] {
        Run();
        WorkerDone = true;
    });
    return true;
}

// For the worker only: a blocking call from Context's own thread would deadlock. Capturing f by
// reference works because the worker waits here, and for the same reason callbacks can read its
// fields without a lock.
template <class F> void TDownloadFile::OnUiThread(F &&f) {
    if (Cancelled.load())
        return;
    QMetaObject::invokeMethod(
        Context.get(),
        [this, &f] {
            // Checked again on delivery, because the cancel may come while the call is waiting in
            // the queue.
            if (!Cancelled.load())
                f();
        },
        Qt::BlockingQueuedConnection);
}

void TDownloadFile::Run() {
    bool complete = false;
    if (FetchSize()) {
        OnUiThread([this] {
            const qint64 sizeKB = qMax<qint64>(TotalBytes, 0) / 1024;
            if (OnStart)
                OnStart(static_cast<int>(sizeKB), StartText(Caption, sizeKB));
        });
        complete = Transfer();
    }
    Complete(complete);
}

// Sends a request for the headers alone. The length stays -1 when the server announces none, and
// the later size checks are then skipped.
bool TDownloadFile::FetchSize() {
    CurlTransfer head(URL);
    curl_easy_setopt(head.handle(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(head.handle(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(head.handle(), CURLOPT_XFERINFOFUNCTION, CheckCancel);
    curl_easy_setopt(head.handle(), CURLOPT_XFERINFODATA, this);
    if (!head.perform(&ErrorText))
        return false;
    if (!head.statusIsSuccess()) {
        ErrorText = QStringLiteral("HTTP status %1").arg(head.status());
        return false;
    }
    curl_off_t length = -1;
    curl_easy_getinfo(head.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    TotalBytes = length;
    return true;
}

bool TDownloadFile::Transfer() {
    QFile::remove(LocalFile);
    Body body;
    body.file = std::fopen(QFile::encodeName(LocalFile).constData(), "wb");
    if (!body.file) {
        ErrorText = LocalFile + QStringLiteral(": cannot be created");
        return false;
    }
    CurlTransfer get(URL);
    body.curl = get.handle();
    CurrentBody = &body;
    curl_easy_setopt(get.handle(), CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(get.handle(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(get.handle(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(get.handle(), CURLOPT_XFERINFOFUNCTION, CheckCancel);
    curl_easy_setopt(get.handle(), CURLOPT_XFERINFODATA, this);
    StartTick = Ticks();
    // Kept apart from ErrorText because a complete download may also end in an error here:
    // WriteBody() breaks off deliberately once the announced size has arrived.
    QString transferError;
    const bool ended = get.perform(&transferError);
    // Closing writes out what is still buffered, so a full disk may show only now.
    const bool closed = std::fclose(body.file) == 0;
    CurrentBody = nullptr;

    // The order matters. A bad status comes first because WriteBody() refuses such a body, which
    // would otherwise look like a broken transfer. The byte count then outranks the transfer
    // result: with 5000 announced and 5000 received no error is set though perform() failed, while
    // 3000 of 5000 is an error even if it succeeded. Without an announced size, only the transfer
    // result can decide.
    if (!CurlTransfer::isSuccess(get.status()))
        ErrorText = QStringLiteral("HTTP status %1").arg(get.status());
    else if (body.writeFailed || !closed)
        ErrorText = LocalFile + QStringLiteral(": write failed");
    else if (body.overflow)
        ErrorText = QStringLiteral("more bytes than the announced %1").arg(TotalBytes);
    else if (TotalBytes >= 0 && ReceivedBytes != TotalBytes)
        ErrorText = ended ? QStringLiteral("%1 of %2 bytes").arg(ReceivedBytes).arg(TotalBytes)
                          : transferError;
    else if (TotalBytes < 0 && !ended)
        ErrorText = transferError;
    return ErrorText.isEmpty() && !Cancelled.load();
}

// Returning 0 for a block that holds data makes libcurl stop the transfer; each refusal below uses
// this.
size_t TDownloadFile::WriteBody(char *data, size_t size, size_t count, void *self) {
    auto *d = static_cast<TDownloadFile *>(self);
    Body &body = *d->CurrentBody;
    const auto bytes = static_cast<qint64>(size * count);
    long status = 0;
    curl_easy_getinfo(body.curl, CURLINFO_RESPONSE_CODE, &status);
    // An error page is not the file: nothing of it is written.
    if (d->Cancelled.load() || !CurlTransfer::isSuccess(status))
        return 0;
    // Tested before writing: with 5000 announced and 4000 received, a block of 1500 is refused
    // whole and the file stays at 4000 bytes.
    if (d->TotalBytes >= 0 && d->ReceivedBytes + bytes > d->TotalBytes) {
        body.overflow = true;
        return 0;
    }
    if (std::fwrite(data, 1, size * count, body.file) != size * count) {
        body.writeFailed = true;
        return 0;
    }
    d->ReceivedBytes += bytes;
    bool abort = false;
    d->DoProgress(abort);
    return abort ? 0 : size * count;
}

// A non-zero result aborts the request. libcurl calls this also while no data arrives, so a cancel
// takes effect on a silent connection, where WriteBody() is not called.
int TDownloadFile::CheckCancel(void *self, long long, long long, long long, long long) {
    return static_cast<TDownloadFile *>(self)->Cancelled.load() ? 1 : 0;
}

void TDownloadFile::DoProgress(bool &abort) {
    quint32 elapsed = Ticks() - StartTick;
    if (elapsed == 0)
        elapsed = 1;
    // Multiplying first keeps the precision: 2048000 bytes in 500 ms give 4000 KB/s. An elapsed
    // time of 0 was raised to 1 to avoid dividing by zero.
    const qint64 speed = ReceivedBytes * 1000 / elapsed / 1024;
    // After a cancel the lambda does not run and abort stays false; CheckCancel() then ends the
    // transfer.
    OnUiThread([&] {
        if (OnProgress)
            OnProgress(static_cast<int>(ReceivedBytes / 1024),
                       ProgressText(Caption, speed, ReceivedBytes, TotalBytes));
        // The transfer stops as soon as the announced size has arrived.
        if (TotalBytes >= 0 && ReceivedBytes >= TotalBytes)
            abort = true;
    });
}

void TDownloadFile::DoStatus(const QString &text) {
    OnUiThread([&] {
        if (OnStatus)
            OnStatus(StatusText(Caption, text));
    });
}

void TDownloadFile::Complete(bool complete) {
    DoStatus(QString::fromUtf16(complete ? kCompleted : kBrokenOff));
    OnUiThread([&] {
        if (complete && OnFinish)
            OnFinish(FileType, LocalFile, Version, TargetFile);
        else if (!complete && OnError)
            OnError();
    });
    // Set after the callbacks have returned, and also after a cancel that skipped them, so
    // waitUntilFinished() ends in each case.
    Finished = true;
}

// Must run on the thread that created the download: processEvents() delivers the reports the
// worker is blocked on, and without it the wait would not end.
void waitUntilFinished(const TDownloadFile &download) {
    while (!download.GetFinished()) {
        QThread::msleep(10);
        QCoreApplication::processEvents();
    }
}

} // namespace arena::update
