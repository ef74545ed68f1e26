// gpsd's socket: the connection, tried on each of the host's addresses, and its bounded reads.
#include "GpsdSocket.h"

#include <QCoreApplication>

#include <cerrno>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "FileFailure.h"

namespace {

// A connected socket to address, or -1 with why in *failure (empty when cancelled).
int Connect(const GpsdAddress& address, int connectWaitMs, QString* failure, const std::atomic<bool>* cancel)
{
    const QString where = GpsdAddressText(address);
    addrinfo hints{};
    // Both IPv4 and IPv6 addresses are wanted: a name may have several, and the loop below tries
    // them in the order given until one connects.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray host = address.host.toUtf8();
    const QByteArray port = QByteArray::number(address.port);
    if (getaddrinfo(host.constData(), port.constData(), &hints, &found) != 0 || found == nullptr) {
        *failure = QCoreApplication::translate("GpsdClient", "gpsd\u00a0: la machine «\u00a0%1\u00a0» est inconnue").arg(address.host);
        return -1;
    }
    // Each failed attempt overwrites this, so the sentence at the end gives the reason of the last
    // address tried.
    int error = ECONNREFUSED;
    int connected = -1;
    for (addrinfo* a = found; a != nullptr && connected < 0; a = a->ai_next) {
        // Non-blocking, so that connect returns at once with EINPROGRESS and the wait can be cut
        // into slices; the socket stays so for Send and Receive.
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            error = errno;
            continue;
        }
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            connected = fd;
            break;
        }
        if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int ready = 0;
            // Time is counted in slices: 3000 ms makes 30 polls of 100 ms. The count starts again
            // for each address, so two silent ones can take twice connectWaitMs.
            for (int waited = 0; ready == 0 && waited < connectWaitMs; waited += kGpsdPollSliceMs) {
                // A cancel leaves *failure untouched, and must release the socket and the address
                // list itself, since it skips the code after the loop.
                if (cancel != nullptr && cancel->load()) {
                    close(fd);
                    freeaddrinfo(found);
                    return -1;
                }
                ready = poll(&p, 1, kGpsdPollSliceMs);
            }
            int soError = 0;
            socklen_t length = sizeof soError;
            // A writable socket only means that the attempt has ended; SO_ERROR tells whether it
            // succeeded.
            if (ready == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &length) == 0 && soError == 0) {
                connected = fd;
                break;
            }
            error = ready == 0 ? ETIMEDOUT : (soError != 0 ? soError : errno);
        } else {
            error = errno;
        }
        // Closed only once the error is saved, as close may change errno.
        close(fd);
    }
    freeaddrinfo(found);
    if (connected < 0)
        *failure = QCoreApplication::translate("GpsdClient", "gpsd ne répond pas sur %1 (%2)\u00a0: le démon gpsd est-il lancé\u00a0?").arg(where, SystemReason(error));
    return connected;
}

}  // namespace

GpsdSocket::GpsdSocket(const GpsdAddress& address, int connectWaitMs, QString* failure, const std::atomic<bool>* cancel)
    : m_fd(Connect(address, connectWaitMs, failure, cancel))
{
}

GpsdSocket::~GpsdSocket()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool GpsdSocket::Send(const QByteArray& text)
{
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE, which
    // would end the program by default.
    return send(m_fd, text.constData(), std::size_t(text.size()), MSG_NOSIGNAL) == text.size();
}

bool GpsdSocket::Receive(int waitMs, QByteArray* pending)
{
    pollfd p{m_fd, POLLIN, 0};
    // A quiet wait returns true just as data does, so the caller must keep its own deadline and
    // look at *pending to tell them apart.
    if (poll(&p, 1, waitMs) <= 0)
        return true;
    char buffer[8192];
    const ssize_t got = recv(m_fd, buffer, sizeof buffer, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return true;
    // 0 bytes means that gpsd has closed its side.
    if (got <= 0)
        return false;
    // One call takes at most 8192 bytes and may stop in the middle of a line, so *pending has to
    // be kept between calls.
    pending->append(buffer, got);
    return true;
}
