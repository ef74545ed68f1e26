// Where gpsd listens: the --gpsd option, GPSD_HOST and GPSD_PORT, gpsd's default.
#include "GpsdAddress.h"

#include <QCoreApplication>

// Host and port are settled separately: the environment's values come first, a non-empty part of
// the option replaces its own, and only the port that results is checked. *problem is written only
// when nothing is returned.
std::optional<GpsdAddress> GpsdAddressOf(const std::optional<QString>& option, const QProcessEnvironment& environment,
                                         QString* problem)
{
    GpsdAddress address;
    QString host = environment.value(QStringLiteral("GPSD_HOST"));
    QString port = environment.value(QStringLiteral("GPSD_PORT"));
    QString source = QStringLiteral("GPSD_HOST/GPSD_PORT");
    if (option) {
        source = QStringLiteral("--gpsd");
        const QString text = option->trimmed();
        // "[::1]:2947", "host:2947", "host", ":2947"
        const int close = text.startsWith('[') ? int(text.indexOf(']')) : -1;
        const int colon = int(text.lastIndexOf(':'));
        // Without this refusal, "[::1" would pass both branches below and be kept whole as the
        // host.
        if (text.startsWith('[') && close < 0) {
            *problem = QCoreApplication::translate("GpsdClient", "«\u00a0%1\u00a0»\u00a0: un crochet n'est pas fermé").arg(*option);
            return std::nullopt;
        }
        // A part left out is the environment's, or else gpsd's default.
        QString optionHost = text, optionPort;
        if (close > 0) {
            optionHost = text.mid(1, close - 1);
            // For "[::1]:2947", close is 4, so the host is the 3 characters "::1" and the port
            // starts at index 6.
            optionPort = close + 1 < text.size() && text[close + 1] == ':' ? text.mid(close + 2) : QString();
        } else if (colon >= 0 && text.indexOf(':') == colon) {
            // Reached only with a single colon: a bare "::1" has its first at 0 and last at 1, so
            // it stays whole as a host.
            optionHost = text.left(colon);
            optionPort = text.mid(colon + 1);
        }
        if (!optionHost.isEmpty())
            host = optionHost;
        if (!optionPort.isEmpty())
            port = optionPort;
    }
    // A variable set to nothing counts as unset, leaving the struct's default.
    if (!host.isEmpty())
        address.host = host;
    if (!port.isEmpty()) {
        bool ok = false;
        const int number = port.toInt(&ok);
        // toInt alone would accept a leading sign or space, as in "+2947"; the first character
        // must be a digit.
        if (!ok || number < 1 || number > 65535 || !port.at(0).isDigit()) {
            *problem = QCoreApplication::translate("GpsdClient", "%1\u00a0: «\u00a0%2\u00a0» n'est pas un port (de 1 à 65535)").arg(source, port);
            return std::nullopt;
        }
        address.port = number;
    }
    return address;
}

QString GpsdAddressText(const GpsdAddress& address)
{
    const QString host = address.host.contains(':') ? '[' + address.host + ']' : address.host;
    return QStringLiteral("%1:%2").arg(host).arg(address.port);
}
