#pragma once

// Real files for the parameter-file tests: bytes in and out, folders listed, and the
// conditions in which a save fails (an ordinary user's permissions, a size limit, a device).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "ParameterFile.h"

// The 32 bytes of year 2002, focal length 150, inner 15, outer 20.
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
