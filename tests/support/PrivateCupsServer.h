#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <vector>

#include "scoped_state.h"

// A CUPS server of the test's own: cupsd with its own configuration, spool, cache, state and
// logs in a temporary folder, listening on a socket in that folder and on no network port,
// its queues printing into files there through CUPS's real filter chain. Nothing of the
// machine's own CUPS (its server, its printers, its default printer, the user's lpoptions)
// is read or reached by the programs pointed at it. Runs as root (filters then run as lp) or
// as an ordinary user. Stopped when the object goes, and by the kernel if the test dies.
class PrivateCupsServer {
public:
    PrivateCupsServer();
    ~PrivateCupsServer();
    PrivateCupsServer(const PrivateCupsServer&) = delete;
    PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

    // Starts cupsd and waits until it answers. On failure, why in error.
    bool Start(QString* error);

    // A queue printing into its device file (DeviceFile) through ppd, accepting jobs.
    bool AddQueue(const QString& name, const QString& ppd, QString* error);
    // The same, its PostScript passed last through the filter program (a copy of it in the
    // server's folder, where the filters' user reaches it) on its way to the device file; the
    // queue's PPD is ppd with ppdLines added, for the filter to read.
    bool AddFilteredQueue(const QString& name, const QString& ppd, const QString& filter, const QString& ppdLines,
                          QString* error);
    bool SetDefault(const QString& name, QString* error);
    // The queue refuses every new job, as a queue stopped by its administrator does.
    bool RejectJobs(const QString& name, QString* error);

    QString Socket() const;
    QString DeviceFile(const QString& queue) const;
    // The file CUPS received for job id, exactly as the program handed it (the server keeps it).
    QString SpooledDocument(int job) const;
    QString ErrorLog() const;

    // base with the CUPS client pointed here alone: the server's socket, a client
    // configuration folder with neither client.conf nor lpoptions, a home without the user's
    // ~/.cups, no LPDEST or PRINTER.
    QProcessEnvironment ClientEnvironment(const QProcessEnvironment& base = QProcessEnvironment::systemEnvironment()) const;
    // The same for this process, until the server goes; to be called before anything in it
    // has used CUPS.
    void UseInThisProcess();

    struct Job {
        int id;
        QString queue;
        QString title;
        bool completed;  // printed to the end: the device file is whole
        bool finished;   // completed, aborted or cancelled
    };
    std::vector<Job> Jobs() const;
    // Waits until count jobs exist and all are finished; false after timeoutMs.
    bool WaitForJobs(std::size_t count, int timeoutMs = 60000) const;

private:
    bool Admin(const QString& program, const QStringList& arguments, QString* error);

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_cupsd;
    // This process's variables as UseInThisProcess set them, each put back when the server goes.
    std::deque<ScopedVariable> m_environment;
};

// The pages of a PostScript or PDF file rasterised by Ghostscript in grey at dpi, one image a
// page; empty when Ghostscript failed.
std::vector<QString> RasteriseWithGhostscript(const QString& file, int dpi, const QString& prefix);
