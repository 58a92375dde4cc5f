#include "platform/inet_proxies.h"

#include "platform/inet.h"

#include <QHostAddress>
#include <QUrl>

namespace
{

bool IsThisMachine(const QString &host)
{
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           host.endsWith(QLatin1String(".localhost"), Qt::CaseInsensitive) ||
           QHostAddress(host).isLoopback();
}

QString EnvironmentProxy(const char *lowerName, const char *upperName)
{
    const QString lower = qEnvironmentVariable(lowerName);
    return lower.isEmpty() ? qEnvironmentVariable(upperName) : lower;
}

/// "proxy.example:3128", "http://me:secret@proxy.example:3128", "socks5://proxy.example".
QNetworkProxy NamedProxyFor(const QUrl &url)
{
    QString name = url.scheme() == QLatin1String("https")
                       ? EnvironmentProxy("https_proxy", "HTTPS_PROXY")
                       : EnvironmentProxy("http_proxy", "HTTP_PROXY");
    if (name.isEmpty())
        name = EnvironmentProxy("all_proxy", "ALL_PROXY");
    if (!name.contains(QLatin1String("://")))
        name.prepend(QLatin1String("http://"));
    const QUrl proxy(name);
    if (proxy.host().isEmpty())
        return QNetworkProxy::NoProxy;
    const bool isSocks = proxy.scheme().startsWith(QLatin1String("socks"));
    return QNetworkProxy(isSocks ? QNetworkProxy::Socks5Proxy : QNetworkProxy::HttpProxy,
                         proxy.host(), quint16(proxy.port(isSocks ? 1080 : 80)),
                         proxy.userName(QUrl::FullyDecoded), proxy.password(QUrl::FullyDecoded));
}

} // namespace

QList<QNetworkProxy> InetProxies::queryProxy(const QNetworkProxyQuery &query)
{
    if (m_accessType == Inet::Direct || IsThisMachine(query.url().host()))
        return {QNetworkProxy::NoProxy};
    if (m_accessType == Inet::NamedProxy)
        return {NamedProxyFor(query.url())};
    return systemProxyForQuery(query);
}
