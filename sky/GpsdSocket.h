#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>

#include "GpsdAddress.h"

// Each wait on gpsd's socket, so that a cancel is seen soon.
inline constexpr int kGpsdPollSliceMs = 100;

// A TCP connection to gpsd on a plain POSIX socket, every wait bounded: closed when it goes.
class GpsdSocket {
public:
    // Connects to address, each attempt waiting at most connectWaitMs and looking at cancel
    // (when given) every slice. Not open on failure, with why in *failure (French; empty when
    // cancelled).
    GpsdSocket(const GpsdAddress& address, int connectWaitMs, QString* failure, const std::atomic<bool>* cancel);
    ~GpsdSocket();
    GpsdSocket(const GpsdSocket&) = delete;
    GpsdSocket& operator=(const GpsdSocket&) = delete;

    bool IsOpen() const { return m_fd >= 0; }

    // Writes text at once (a socket just connected has room for one short line); false, with
    // errno set, when it did not go whole.
    bool Send(const QByteArray& text);

    // Waits at most waitMs for what gpsd sends and appends it to *pending. False once gpsd has
    // closed the connection (or it failed); true otherwise, whether anything came or not.
    bool Receive(int waitMs, QByteArray* pending);

private:
    int m_fd = -1;
};
