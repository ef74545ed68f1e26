#pragma once

#include <QString>

// An advisory lock (flock) on a file of its own, beside the file it guards: every process that
// changes the guarded file takes it first, so that one's read, change and replacement is never
// mixed with another's. The lock file is made when missing and left in place (removing it
// would let a third process lock a new file while a second still holds the old one). The lock
// goes with the object, and with the process if it dies.
class FileLock {
public:
    enum class Outcome {
        Locked,
        Busy,    // another process kept it for the whole wait
        Failed,  // the lock file could not be made or opened
    };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock of path, waiting at most waitMs for another holder to let it go. On Failed,
    // why in reason (French).
    Outcome Take(const QString& path, int waitMs, QString* reason);

private:
    int m_fd = -1;
};
