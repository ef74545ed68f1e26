#pragma once

// Real files for the parameter-file tests: bytes in and out, folders listed, and the
// conditions in which a save fails (an ordinary user's permissions, a size limit, a device).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "ParameterFile.h"

// The 32 bytes of year 2002, focal length 150, inner 15, outer 20: four IEEE-754 doubles,
// least significant byte first. 2002 = 1.955078125 x 2^10: exponent 1023 + 10 = 0x409,
// fraction 0.955078125 = 0xF48 / 0x1000, so 0x409F480000000000; likewise 150 = 1.171875 x 2^7
// is 0x4062C00000000000, 15 = 1.875 x 2^3 is 0x402E000000000000 and 20 = 1.25 x 2^4 is
// 0x4034000000000000.
inline QByteArray WorkedExampleBytes()
{
    return QByteArray::fromHex("00000000"
                               "00489F40"
                               "00000000"
                               "00C06240"
                               "00000000"
                               "00002E40"
                               "00000000"
                               "00003440");
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every name in a folder, hidden ones too: a save that fails must leave no temporary file.
inline QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

inline bool IsCharacterDevice(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

// While it lives, file permissions apply as to an ordinary user (when wanted): run as root,
// the process's real and effective user become "nobody", the saved one stays root to come back.
class OrdinaryUser {
public:
    explicit OrdinaryUser(bool wanted = true)
    {
        if (!wanted || ::geteuid() != 0)
            return;
        m_switched = ::setresuid(kNobody, kNobody, 0) == 0;
        m_failed = !m_switched;
    }
    ~OrdinaryUser()
    {
        if (m_switched) {
            EXPECT_EQ(::setresuid(0, 0, 0), 0);
        }
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    bool Failed() const { return m_failed; }

    static constexpr uid_t kNobody = 65534;

private:
    bool m_switched = false;
    bool m_failed = false;
};

// While it lives, no file can grow past limit bytes (a full disk, as far as the writer sees).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit lower = m_old;
        lower.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

// A node of the device /dev/full (every write fails: no space left) at path; false when this
// process may not make device nodes.
inline bool MakeFullDevice(const QString& path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0;
}

// A named pipe at path, for code that must refuse one without waiting on it. With sent, a
// writer holds the pipe open after sending those bytes. Should the code under test still wait
// after a few seconds, the pipe is unblocked from another thread (a writer comes and goes, the
// held writer closes), so that the test fails instead of hanging.
class NamedPipe {
public:
    explicit NamedPipe(const QString& path, const QByteArray& sent = {}) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        if (m_made && !sent.isEmpty()) {
            // Read and write, so that opening never waits for a reader.
            m_writer = ::open(m_path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            m_made = m_writer >= 0 && ::write(m_writer, sent.constData(), sent.size()) == sent.size();
        }
        if (m_made)
            m_watchdog = std::thread([this] { Watch(); });
    }
    ~NamedPipe()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        if (m_watchdog.joinable())
            m_watchdog.join();
        if (m_writer >= 0)
            ::close(m_writer);
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool Made() const { return m_made; }
    // The code under test waited on the pipe until the watchdog freed it.
    bool HadToUnblock() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_unblocked;
    }

private:
    // After a few seconds, and then every half second (the code may wait on the pipe again
    // later), until the pipe's owner is done.
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (auto wait = std::chrono::milliseconds(5000); !m_wake.wait_for(lock, wait, [this] { return m_done; });
             wait = std::chrono::milliseconds(500)) {
            m_unblocked = true;
            if (m_writer >= 0) {
                ::close(m_writer);
                m_writer = -1;
            } else if (const int fd = ::open(m_path.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
                ::close(fd);
            }
        }
    }

    QByteArray m_path;
    bool m_made = false;
    int m_writer = -1;
    bool m_done = false;
    bool m_unblocked = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_watchdog;
};

// A link at path that leads back to itself through a second one beside it.
inline bool MakeLinkLoop(const QString& path)
{
    const QString other = path + QStringLiteral(".autre");
    return QFile::link(other, path) && QFile::link(path, other);
}
