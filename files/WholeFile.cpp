#include "WholeFile.h"

#include <QSaveFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <mutex>

#include "FileFailure.h"
#include "RegularFile.h"

namespace {

// The signals that end a program at its user's or the system's request (Ctrl+C, kill, a
// terminal closed). While a file is being written they are held: the write stops at once and
// its temporary file is removed, or a write that has finished puts the whole file in place,
// and only then does the signal end the process, as it would have. A signal dropped beforehand
// (nohup's SIGHUP) stays dropped.
class HeldTermination {
public:
    HeldTermination()
    {
        const std::lock_guard lock(s_mutex);
        if (s_holders++ > 0)
            return;
        s_received = 0;
        struct sigaction hold {};
        hold.sa_handler = Hold;
        sigemptyset(&hold.sa_mask);
        for (std::size_t i = 0; i < std::size(kSignals); ++i) {
            sigaction(kSignals[i], &hold, &s_previous[i]);
            if (s_previous[i].sa_handler == SIG_IGN)
                sigaction(kSignals[i], &s_previous[i], nullptr);
        }
    }

    ~HeldTermination()
    {
        const std::lock_guard lock(s_mutex);
        if (--s_holders > 0)
            return;
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &s_previous[i], nullptr);
        if (const int signal = s_received.exchange(0))
            raise(signal);
    }

    HeldTermination(const HeldTermination&) = delete;
    HeldTermination& operator=(const HeldTermination&) = delete;

    // Whether one of the signals came while the file was being written.
    static bool Received() { return s_received.load() != 0; }

private:
    static void Hold(int signal)
    {
        int none = 0;
        s_received.compare_exchange_strong(none, signal);
    }

    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    static inline std::mutex s_mutex;
    static inline int s_holders = 0;
    static inline struct sigaction s_previous[std::size(kSignals)] = {};
    static inline std::atomic<int> s_received = 0;
};

// Passes the content on to the file as it is made, so that a large file is never held in
// memory, and keeps errno of the first write that fails: by the time the writer gives up,
// other calls have overwritten it. After a failure every write fails.
class FileSink final : public QIODevice {
public:
    explicit FileSink(QFileDevice& file) : m_file(file) { open(QIODevice::WriteOnly); }

    // errno of the failed write, -1 if it left none, 0 while every byte has reached the file.
    int Error() const { return m_error; }

    // Flushes what the file still buffers; gives Error(). Checked by hand before a commit:
    // Qt's QSaveFile::commit() reports success, and replaces the old file with a truncated
    // one, when its own last flush fails (a full disk, a file-size limit).
    int Finish()
    {
        if (m_error == 0) {
            errno = 0;
            if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
                m_error = errno != 0 ? errno : -1;
        }
        return m_error;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_error == 0 && HeldTermination::Received())
            m_error = EINTR;
        if (m_error != 0)
            return -1;
        errno = 0;
        if (m_file.write(data, size) == size && m_file.error() == QFileDevice::NoError)
            return size;
        m_error = errno != 0 ? errno : -1;
        return -1;
    }

private:
    QFileDevice& m_file;
    int m_error = 0;
};

}  // namespace

bool WriteWholeFile(const QString& path, const std::function<bool(QIODevice&, QString*)>& write, QString* reason)
{
    if (!MayReplaceWithRegularFile(path, reason))
        return false;

    // The content goes to a temporary file beside the target, which replaces the target only
    // once it is whole; on any failure it is removed and the old file stays as it was, and so
    // when the program is told to end meanwhile (the guard outlives the file).
    const HeldTermination held;
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = WriteOpenFailure(path, errno, file);
        return false;
    }
    FileSink sink(file);
    const bool made = write(sink, reason);
    if (const int error = sink.Finish()) {
        *reason = WriteFailure(error, file);
        file.cancelWriting();
        return false;
    }
    if (!made) {
        file.cancelWriting();
        return false;
    }
    if (HeldTermination::Received()) {
        *reason = WriteFailure(EINTR, file);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *reason = WriteFailure(errno, file);
        return false;
    }
    return true;
}
