#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QObject;

namespace arena::update {

// Downloads one file over HTTP(S) into a local folder (the user's Documents folder unless
// SetFolder says otherwise) without blocking the user interface.
//
// Use from the user-interface thread:
//   TDownloadFile d;                       // one worker per file
//   d.SetCaption(...); d.SetURL(...); d.SetFileName(...); d.SetOnFinish(...); ...
//   if (d.Start()) waitUntilFinished(d);   // sleeps 10 ms and processes events between tests
//
// The transfer runs on a thread of its own. Every callback runs on the thread that created the
// worker, while the transfer waits for it, so that thread must keep processing events until
// GetFinished() is true. After Start() returned true exactly one of OnFinish / OnError follows,
// preceded by an OnStatus text, and then GetFinished() becomes true. OnStart precedes the body.
//
// A download counts only when the server answers 2xx and exactly the size announced by the size
// request arrives (without an announced size: the whole stream, ended normally). Every other
// outcome (no answer, error status, short or overlong body, local file not writable) ends in
// OnStatus(Caption + "，下载异常终止！") and OnError; the partial file stays in the folder.
//
// The destructor cancels a running transfer and waits for its thread; no callback runs after it.
// Never destroy a worker from inside one of its own callbacks.
class TDownloadFile {
public:
    using StartCallback = std::function<void(int sizeKB, const QString &text)>;
    using ProgressCallback = std::function<void(int receivedKB, const QString &text)>;
    using StatusCallback = std::function<void(const QString &text)>;
    using FinishCallback = std::function<void(int kind, const QString &localFile,
                                              const QString &version, const QString &target)>;
    using ErrorCallback = std::function<void()>;
    using TickSource = std::function<quint32()>; // milliseconds, wrapping

    TDownloadFile();
    ~TDownloadFile();
    TDownloadFile(const TDownloadFile &) = delete;
    TDownloadFile &operator=(const TDownloadFile &) = delete;

    void SetCaption(const QString &caption) { Caption = caption; }
    void SetURL(const QString &url) { URL = url; }
    void SetFileName(const QString &fileName) { FileName = fileName; }
    void SetTargetFile(const QString &targetFile) { TargetFile = targetFile; }
    void SetVersion(const QString &version) { Version = version; }
    void SetFileType(int fileType) { FileType = fileType; }
    void SetOnStart(StartCallback cb) { OnStart = std::move(cb); }
    void SetOnProgress(ProgressCallback cb) { OnProgress = std::move(cb); }
    void SetOnStatus(StatusCallback cb) { OnStatus = std::move(cb); }
    void SetOnFinish(FinishCallback cb) { OnFinish = std::move(cb); }
    void SetOnError(ErrorCallback cb) { OnError = std::move(cb); }

    // Folder of the local copy; the user's Documents folder by default (created when missing).
    void SetFolder(const QString &folder) { Folder = folder; }
    // Clock for the speed figure; tests fix it.
    void SetTickSource(TickSource ticks) { Ticks = std::move(ticks); }

    bool GetFinished() const { return Finished.load(); }
    QString GetLocalFile() const { return LocalFile; }
    // Why the last download failed (empty after a success); for logs, not for the user.
    QString GetErrorText() const { return ErrorText; }

    // Begins the download and returns at once. Returns false, with no callback and no request,
    // when URL or FileName is empty, FileName is not a bare file name, or a transfer still runs.
    bool Start();

    // The texts handed to the callbacks.
    static QString StartText(const QString &caption, qint64 sizeKB);
    static QString ProgressText(const QString &caption, qint64 speedKBs, qint64 receivedBytes,
                                qint64 totalBytes);
    static QString StatusText(const QString &caption, const QString &status);

private:
    void Run();
    bool FetchSize();
    bool Transfer();
    void Complete(bool complete);
    void DoProgress(bool &abort);
    void DoStatus(const QString &text);
    template <class F> void OnUiThread(F &&f);
    static size_t WriteBody(char *data, size_t size, size_t count, void *self);
    static int CheckCancel(void *self, long long, long long, long long, long long);

    QString Caption;
    std::atomic<bool> Finished{false};
    QString URL;
    QString FileName;
    QString LocalFile;
    QString Version;
    QString TargetFile;
    int FileType = 0;
    StartCallback OnStart;
    ErrorCallback OnError;
    StatusCallback OnStatus;
    ProgressCallback OnProgress;
    FinishCallback OnFinish;
    quint32 StartTick = 0;
    qint64 TotalBytes = 0; // -1 when the size request announced no length
    qint64 ReceivedBytes = 0;

    QString Folder;
    TickSource Ticks;
    QString ErrorText;
    std::unique_ptr<QObject> Context; // lives on the creating thread; callbacks are queued to it
    std::thread Worker;
    std::atomic<bool> Cancelled{false};
    std::atomic<bool> WorkerDone{true};
    struct Body;
    Body *CurrentBody = nullptr; // only touched by the transfer thread
};

// The owner's wait: sleep 10 ms and process pending events until the worker has finished.
void waitUntilFinished(const TDownloadFile &download);

} // namespace arena::update
