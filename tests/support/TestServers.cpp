/*
 * Looks up database servers for tests in the environment, one group of variables per server, told
 * apart by a prefix. Nothing is cached, so a lookup sees the variables as they are at that moment.
 */
#include "support/TestServers.h"

#include <QProcessEnvironment>

namespace {
std::optional<ServerCoordinates> fromEnvironment(const QString &prefix)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString host = env.value(prefix + QStringLiteral("_HOST"));
    // The host alone decides whether a server counts as present; without it the other variables
    // are not read.
    if (host.isEmpty())
        return std::nullopt;
    ServerCoordinates coordinates;
    coordinates.host = host;
    // An unset or non-numeric port becomes 0, not an error.
    coordinates.port = env.value(prefix + QStringLiteral("_PORT")).toInt();
    coordinates.database = env.value(prefix + QStringLiteral("_DB"));
    coordinates.user = env.value(prefix + QStringLiteral("_USER"));
    coordinates.password = env.value(prefix + QStringLiteral("_PASSWORD"));
    return coordinates;
}
} // namespace

std::optional<ServerCoordinates> TestServers::postgres()
{
    return fromEnvironment(QStringLiteral("ORVIK_TEST_PG"));
}

std::optional<ServerCoordinates> TestServers::mariadb()
{
    return fromEnvironment(QStringLiteral("ORVIK_TEST_MYSQL"));
}

std::optional<ServerCoordinates> TestServers::lexiconServer()
{
    return fromEnvironment(QStringLiteral("ORVIK_TEST_QUENDA"));
}

bool TestServers::serversRequired()
{
    // Lower-cased first, so CI=True counts like CI=true, but CI=yes does not.
    const QString ci = qEnvironmentVariable("CI").toLower();
    return ci == QLatin1String("true") || ci == QLatin1String("1")
        || !qEnvironmentVariableIsEmpty("ORVIK_REQUIRE_SERVERS");
}
