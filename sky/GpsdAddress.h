#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

// Where gpsd listens.
struct GpsdAddress {
    QString host = QStringLiteral("localhost");
    int port = 2947;
};

// --gpsd HOST:PORT (either part may be left out: ":2948", "pi", "[::1]:2948"), the parts left
// out from GPSD_HOST and GPSD_PORT as gpsd's other clients read them, or else gpsd's default. Nothing for a text that names no
// address, with the French reason in *problem.
std::optional<GpsdAddress> GpsdAddressOf(const std::optional<QString>& option, const QProcessEnvironment& environment,
                                         QString* problem);

// "localhost:2947"; an IPv6 host in brackets.
QString GpsdAddressText(const GpsdAddress& address);
