/// The transfer control against a real server on the loopback address: addresses, what is asked, the
/// text of the page, redirects, logins, proxies, connections.

#include "loopback_server.h"
#include "loopback_tls.h"
#include "print_qt.h"

#include "base/runtime_error.h"
#include "platform/inet.h"
#include "platform/system_clock.h"

#include <gtest/gtest.h>

#include <QHostInfo>
#include <QStringEncoder>

using namespace std::chrono_literals;
using Page = LoopbackServer::Page;

namespace
{

/// A machine that was just put up may have no file of hosts.
bool KnowsLocalhost()
{
    return !QHostInfo::fromName(QStringLiteral("localhost")).addresses().isEmpty();
}

class InetPage : public testing::Test
{
protected:
    QString Fetch(const QString &path) { return m_inet.OpenURL(m_server.Address(path)); }
    QString FetchAsMember(const QString &path, const QString &user, const QString &password)
    {
        m_inet.URL = m_server.Address(path);
        m_inet.UserName = user;
        m_inet.Password = password;
        return m_inet.OpenURL();
    }

    SystemClock m_clock;
    LoopbackServer m_server;
    Inet m_inet{m_clock};
};

/// Sets a variable of the environment as long as it lives.
class EnvironmentVariable
{
public:
    EnvironmentVariable(const char *name, const QString &value)
        : m_name(name), m_before(qgetenv(name))
    {
        qputenv(name, value.toUtf8());
    }
    ~EnvironmentVariable()
    {
        if (m_before.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, m_before);
    }
    EnvironmentVariable(const EnvironmentVariable &) = delete;
    EnvironmentVariable &operator=(const EnvironmentVariable &) = delete;

private:
    const char *m_name;
    QByteArray m_before;
};

} // namespace

// --- the text --------------------------------------------------------------------------------------

TEST_F(InetPage, HandsBackTheTextOfAPage)
{
    m_server.On("/quotes", Page("<b>ACME</b> 10.50"));
    EXPECT_EQ(Fetch("/quotes"), "<b>ACME</b> 10.50");
    EXPECT_EQ(m_inet.ResponseCode(), 0);
    EXPECT_EQ(m_inet.ResponseInfo(), "");
    EXPECT_FALSE(m_inet.StillExecuting());
}

TEST_F(InetPage, HandsBackTheBodyOfA404Reply)
{
    m_server.On("/quotes", Page("{\"error\":\"no such symbol\"}").Status(404));
    EXPECT_EQ(Fetch("/quotes"), "{\"error\":\"no such symbol\"}");
    EXPECT_EQ(m_inet.ResponseCode(), 0);
}

TEST_F(InetPage, HandsBackTheBodyOfEveryErrorStatus)
{
    for (const int status :
         {400, 401, 402, 403, 405, 407, 409, 410, 418, 429, 500, 501, 502, 503, 504, 599}) {
        m_server.On("/quotes", Page("sorry").Status(status));
        EXPECT_EQ(Fetch("/quotes"), "sorry") << status;
        EXPECT_EQ(m_inet.ResponseCode(), 0) << status;
    }
}

TEST_F(InetPage, GivesTheStatusOfAnErrorReplyWithoutABody)
{
    m_server.On("/quotes", Page().Status(503, "Come Back Later"));
    QList<int> states;
    m_inet.StateChanged = [&](int state) { states.append(state); };
    EXPECT_EQ(Fetch("/quotes"), "");
    EXPECT_EQ(m_inet.ResponseCode(), 503);
    EXPECT_EQ(m_inet.ResponseInfo(), "Come Back Later");
    EXPECT_FALSE(states.contains(11)); // the site did answer
}

TEST_F(InetPage, GivesCode0ForAnEmptyPage)
{
    m_server.On("/quotes", Page());
    m_server.On("/nothing", Page().Status(204));
    m_server.On("/quotes?s=gone", Page().Status(404));
    EXPECT_EQ(Fetch("/quotes?s=gone"), "");
    EXPECT_EQ(m_inet.ResponseCode(), 404);
    EXPECT_EQ(Fetch("/quotes"), "");
    EXPECT_EQ(m_inet.ResponseCode(), 0); // nothing left of the reply before
    EXPECT_EQ(m_inet.ResponseInfo(), "");
    EXPECT_EQ(Fetch("/nothing"), "");
    EXPECT_EQ(m_inet.ResponseCode(), 0);
}

TEST_F(InetPage, ReadsAPageWhoseEndIsTheEndOfTheConnection)
{
    m_server.On("/quotes", Page("ACME 10.50").WithoutLength());
    EXPECT_EQ(Fetch("/quotes"), "ACME 10.50");
}

TEST_F(InetPage, UndoesCompression)
{
    QByteArray page;
    for (int i = 0; i < 2000; ++i)
        page += "SYM" + QByteArray::number(i) + ' ' + QByteArray::number(i * 7) + "\n";
    m_server.On("/quotes", Page(page).Gzip());
    EXPECT_EQ(Fetch("/quotes"), QString::fromLatin1(page));
    m_server.On("/empty", Page().Header("Content-Encoding", "gzip"));
    EXPECT_EQ(Fetch("/empty"), "");
    EXPECT_EQ(m_inet.ResponseCode(), 0);
}

TEST_F(InetPage, KeepsEveryByteOfAPage)
{
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += char(byte);
    m_server.On("/bytes", Page(bytes).Header("Content-Type", "text/html; charset=ISO-8859-1"));
    EXPECT_EQ(Fetch("/bytes"), QString::fromLatin1(bytes));

    m_server.On("/bytes", Page(bytes)); // above 127 no UTF-8, yet the rest stands
    const QString text = Fetch("/bytes");
    EXPECT_EQ(text.left(128), QString::fromLatin1(bytes.first(128)));
    EXPECT_EQ(text.mid(128), QString(128, QChar::ReplacementCharacter));
}

TEST_F(InetPage, ReadsTheCharsetThatTheReplyTells)
{
    const QString text = QStringLiteral("Société Générale 10,50");
    const QByteArray utf16 = QStringEncoder(QStringEncoder::Utf16LE)(text);
    m_server.On("/none", Page(text.toUtf8()));
    m_server.On("/utf8", Page(text.toUtf8()).Header("Content-Type", "text/html; charset=UTF-8"));
    m_server.On("/latin1",
                Page(text.toLatin1()).Header("Content-Type", "text/html;charset=\"iso-8859-1\""));
    m_server.On("/utf16", Page(utf16).Header("content-type", "text/csv; CHARSET=utf-16le"));
    m_server.On("/unknown", Page(text.toUtf8()).Header("Content-Type", "text/html; charset=x-27"));
    for (const char *path : {"/none", "/utf8", "/latin1", "/utf16", "/unknown"})
        EXPECT_EQ(Fetch(path), text) << path;
}

TEST_F(InetPage, DropsAByteOrderMark)
{
    m_server.On("/marked", Page("\xef\xbb\xbf"
                                "ACME 10.50"));
    m_server.On("/only", Page("\xef\xbb\xbf").Status(404));
    EXPECT_EQ(Fetch("/marked"), "ACME 10.50");
    EXPECT_EQ(Fetch("/only"), "");
    EXPECT_EQ(m_inet.ResponseCode(), 404); // a mark alone is no body
}

TEST_F(InetPage, LeavesOutWhatIsBeyondTheLargestPage)
{
    const QByteArray large(Inet::MaximumPageBytes + 100, 'x');
    m_server.On("/exact", Page(large.first(Inet::MaximumPageBytes)));
    m_server.On("/large", Page(large));
    m_server.On("/endless", Page(QByteArray(4 * Inet::MaximumPageBytes, 'x')).WithoutLength());
    for (const char *path : {"/exact", "/large", "/endless"}) {
        EXPECT_EQ(Fetch(path).size(), Inet::MaximumPageBytes) << path;
        EXPECT_EQ(m_inet.ResponseCode(), 0) << path;
    }
    m_server.On("/after", Page("ACME 10.50"));
    EXPECT_EQ(Fetch("/after"), "ACME 10.50");
}

TEST_F(InetPage, CutsASmallReplyThatSwellsToAHugePage)
{
    m_server.On("/bomb", Page(QByteArray(64 * 1024 * 1024, ' ')).Gzip());
    EXPECT_EQ(Fetch("/bomb").size(), Inet::MaximumPageBytes);
    EXPECT_EQ(m_inet.ResponseCode(), 0);
}

// --- the request -----------------------------------------------------------------------------------

TEST_F(InetPage, AsksAsABrowserDoes)
{
    Fetch("/quotes?s=ACME");
    const LoopbackServer::Request request = m_server.LastRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/quotes?s=ACME");
    EXPECT_EQ(request.Header("User-Agent"), "Mozilla/5.0 (X11; Linux x86_64)");
    EXPECT_EQ(request.Header("Accept"), "*/*");
    EXPECT_EQ(request.Header("Accept-Encoding"), "gzip");
    EXPECT_EQ(request.Header("Cache-Control"), "no-cache");
    EXPECT_EQ(request.Header("Authorization"), "");
}

TEST_F(InetPage, EscapesWhatAnAddressCannotHold)
{
    const struct
    {
        const char *path;
        const char *target;
    } cases[] = {
        {"/q?s=A B", "/q?s=A%20B"},
        {"/q?s=^GSPC|X", "/q?s=%5EGSPC%7CX"},
        {"/q?s=O'NEIL \"A\"", "/q?s=O'NEIL%20%22A%22"},
        {"/q?s=SOCIÉTÉ", "/q?s=SOCI%C3%89T%C3%89"},
        {"/q?s=5%", "/q?s=5%25"},
        {"/q?s=50%,#1,%5EX", "/q?s=50%25,%231,%5EX"}, // each once
        {"/q?s=%5EGSPC", "/q?s=%5EGSPC"},             // stands escaped already
        {"/q?s=A+B&f=l1", "/q?s=A+B&f=l1"},
        {"/q?s=A#1&f=l1", "/q?s=A%231&f=l1"}, // goes on behind the mark
        {"/q/<A>{1}?s=A,B;C=D", "/q/%3CA%3E%7B1%7D?s=A,B;C=D"},
    };
    for (const auto &[path, target] : cases) {
        Fetch(QString::fromUtf8(path));
        EXPECT_EQ(m_server.LastRequest().target, target);
    }
    EXPECT_EQ(m_server.Requests().size(), std::size(cases));
}

TEST_F(InetPage, TakesAnAddressWithBlanksAroundIt)
{
    m_server.On("/quotes", Page("ACME 10.50"));
    EXPECT_EQ(m_inet.OpenURL("  " + m_server.Address("/quotes") + " \r\n"), "ACME 10.50");
}

TEST_F(InetPage, TakesAnAddressWithoutASchemeAsAWebAddress)
{
    m_server.On("/quotes", Page("ACME 10.50"));
    const QString address = m_server.Address("/quotes");
    EXPECT_EQ(m_inet.OpenURL(address.mid(QString("http://").size())), "ACME 10.50");
}

TEST_F(InetPage, FetchesALongAddress)
{
    m_server.On("/quotes", [](const LoopbackServer::Request &request) {
        return Page(QByteArray::number(request.Query("s").size()));
    });
    EXPECT_EQ(Fetch("/quotes?s=" + QString(30000, 'A')), "30000");
}

// --- redirects -------------------------------------------------------------------------------------

TEST_F(InetPage, FollowsRedirects)
{
    m_server.On("/new", Page("ACME 10.50"));
    for (const int status : {301, 302, 303, 307, 308}) {
        m_server.On("/old", Page("moved").Status(status).Header("Location", "/older"));
        m_server.On("/older", Page::RedirectTo(m_server.Address("/new").toUtf8(), status));
        EXPECT_EQ(Fetch("/old"), "ACME 10.50") << status;
        EXPECT_EQ(m_inet.ResponseCode(), 0) << status;
        EXPECT_EQ(m_server.LastRequest().Header("Accept-Encoding"), "gzip") << status;
    }
}

TEST_F(InetPage, FollowsTwentyRedirects)
{
    m_server.On("/step", [](const LoopbackServer::Request &request) {
        const int step = request.Query("n").toInt();
        return step == 20 ? Page("ACME 10.50")
                          : Page::RedirectTo("/step?n=" + QByteArray::number(step + 1));
    });
    EXPECT_EQ(Fetch("/step?n=0"), "ACME 10.50");
}

TEST_F(InetPage, HandsBackTheBodyOfTheReplyAtTheEndOfARedirect)
{
    m_server.On("/old", Page::RedirectTo("/gone"));
    m_server.On("/gone", Page("no such symbol").Status(404));
    EXPECT_EQ(Fetch("/old"), "no such symbol");
}

TEST_F(InetPage, GivesUpOnALoopOfRedirects)
{
    m_server.On("/loop", Page::RedirectTo("/loop"));
    EXPECT_EQ(Fetch("/loop"), "");
    EXPECT_EQ(m_inet.ResponseCode(), Inet::RedirectFailed);
    EXPECT_FALSE(m_inet.ResponseInfo().isEmpty());
    EXPECT_GT(m_server.Requests("/loop"), 20);
    EXPECT_LT(m_server.Requests("/loop"), 50); // it may ask again for what a redirect overtook
}

TEST_F(InetPage, FollowsNoRedirectOutOfTheWeb)
{
    m_server.On("/file", Page::RedirectTo("file:///etc/hostname"));
    m_server.On("/ftp", Page::RedirectTo("ftp://127.0.0.1/x"));
    for (const char *path : {"/file", "/ftp"}) {
        EXPECT_EQ(Fetch(path), "") << path;
        EXPECT_NE(m_inet.ResponseCode(), 0) << path;
    }
}

TEST_F(InetPage, FollowsNoRedirectFromASafePageToAnUnsafeOne)
{
    const TrustInLoopback trust;
    LoopbackServer safe(LoopbackTls());
    m_server.On("/quotes", Page("ACME 10.50"));
    safe.On("/old", Page::RedirectTo(m_server.Address("/quotes").toUtf8()));
    EXPECT_EQ(m_inet.OpenURL(safe.Address("/old")), "");
    EXPECT_EQ(m_inet.ResponseCode(), Inet::RedirectFailed);
    EXPECT_TRUE(m_server.Requests().isEmpty());
}

// --- certificates ----------------------------------------------------------------------------------

TEST_F(InetPage, FetchesOverTlsFromASiteWithATrustedCertificate)
{
    const TrustInLoopback trust;
    LoopbackServer safe(LoopbackTls());
    safe.On("/quotes", Page("ACME 10.50"));
    EXPECT_EQ(m_inet.OpenURL(safe.Address("/quotes")), "ACME 10.50");
    EXPECT_EQ(m_inet.ResponseCode(), 0);
}

TEST_F(InetPage, RefusesACertificateThatIsSignedByItself)
{
    LoopbackServer unknown(LoopbackTls());
    unknown.On("/quotes", Page("ACME 10.50"));
    EXPECT_EQ(m_inet.OpenURL(unknown.Address("/quotes")), "");
    EXPECT_EQ(m_inet.ResponseCode(), Inet::SecurityFailed);
    EXPECT_FALSE(m_inet.ResponseInfo().isEmpty());
    EXPECT_TRUE(unknown.Requests().isEmpty()); // not even the address was told
}

TEST_F(InetPage, RefusesACertificateOfAnotherSite)
{
    if (!KnowsLocalhost())
        GTEST_SKIP() << "this machine does not know the name localhost";
    const TrustInLoopback trust;
    LoopbackServer safe(LoopbackTls());
    safe.On("/quotes", Page("ACME 10.50"));
    const QString otherName = QString("https://localhost:%1/quotes").arg(safe.Port());
    EXPECT_EQ(m_inet.OpenURL(otherName), "");
    EXPECT_EQ(m_inet.ResponseCode(), Inet::SecurityFailed);
}

TEST_F(InetPage, FailsToSpeakTlsWithASiteThatDoesNot)
{
    m_server.OnRequest = [](const LoopbackServer::Request &) { ADD_FAILURE() << "was read"; };
    m_inet.RequestTimeout = 300ms; // the other side waits for more of a request
    EXPECT_THROW(m_inet.OpenURL("https" + m_server.Address("/quotes").mid(4)), RuntimeError);
}

// --- logins ----------------------------------------------------------------------------------------

TEST_F(InetPage, GivesTheLoginWhenTheSiteAsks)
{
    m_server.On("/member", Page("ACME 10.50").AskLogin("me", "s:e c"));
    EXPECT_EQ(FetchAsMember("/member", "me", "s:e c"), "ACME 10.50");
    EXPECT_EQ(m_inet.ResponseCode(), 0);
    EXPECT_EQ(m_server.Requests("/member"), 2); // asked, and given
}

TEST_F(InetPage, GivesTheLoginAsADigestWhereTheSiteAsksForThat)
{
    m_server.On("/member", [](const LoopbackServer::Request &request) {
        return request.Header("Authorization").startsWith("Digest username=\"me\"")
                   ? Page("ACME 10.50")
                   : Page("who are you")
                         .Status(401)
                         .Header("WWW-Authenticate",
                                 "Digest realm=\"members\", nonce=\"7\", qop=\"auth\"");
    });
    EXPECT_EQ(FetchAsMember("/member", "me", "secret"), "ACME 10.50");
    EXPECT_FALSE(m_server.LastRequest().Header("Authorization").contains("secret"));
    EXPECT_EQ(Fetch("/member"), "who are you");
    EXPECT_EQ(m_server.LastRequest().Header("Authorization"), "");
}

TEST_F(InetPage, HandsBackTheRefusalOfAWrongLogin)
{
    m_server.On("/member", Page("ACME 10.50").AskLogin("me", "secret", "Authorization failed"));
    EXPECT_EQ(FetchAsMember("/member", "me", "wrong"), "Authorization failed");
    EXPECT_EQ(m_inet.ResponseCode(), 0);
    EXPECT_EQ(m_server.Requests("/member"), 2); // a site may lock an account that fails often
}

TEST_F(InetPage, HandsBackTheRefusalOfAnEmptyLogin)
{
    m_server.On("/member", Page("ACME 10.50").AskLogin("me", "secret", "Authorization failed"));
    EXPECT_EQ(FetchAsMember("/member", "", ""), "Authorization failed");
}

TEST_F(InetPage, GivesTheNewLoginAfterAnotherOne)
{
    m_server.On("/member", Page("ACME 10.50").AskLogin("me", "secret"));
    EXPECT_EQ(FetchAsMember("/member", "me", "wrong"), "Authorization failed");
    EXPECT_EQ(FetchAsMember("/member", "me", "secret"), "ACME 10.50");
    EXPECT_EQ(FetchAsMember("/member", "me", "wrong"), "Authorization failed");
}

TEST_F(InetPage, SendsNoLoginToAnAddressThatIsHandedIn)
{
    m_server.On("/member", Page("ACME 10.50").AskLogin("me", "secret"));
    EXPECT_EQ(FetchAsMember("/member", "me", "secret"), "ACME 10.50");
    EXPECT_EQ(Fetch("/member"), "Authorization failed"); // though one was given before
    EXPECT_EQ(m_server.LastRequest().Header("Authorization"), "");
    Fetch("/open");
    EXPECT_EQ(m_server.LastRequest().Header("Authorization"), "");
}

TEST_F(InetPage, SendsNoLoginThatStandsInAnAddress)
{
    m_server.On("/member", Page("ACME 10.50").AskLogin("me", "secret"));
    const QString address = QString("http://me:secret@127.0.0.1:%1/member").arg(m_server.Port());
    EXPECT_EQ(m_inet.OpenURL(address), "Authorization failed");
    EXPECT_EQ(m_server.LastRequest().Header("Authorization"), "");
}

TEST_F(InetPage, GivesTheLoginToNoOtherSiteThatTheAddressPointsTo)
{
    if (!KnowsLocalhost())
        GTEST_SKIP() << "this machine does not know the name localhost";
    m_server.On("/old", Page::RedirectTo(
                            QString("http://localhost:%1/member").arg(m_server.Port()).toUtf8()));
    m_server.On("/member", Page("ACME 10.50").AskLogin("me", "secret"));
    EXPECT_EQ(FetchAsMember("/old", "me", "secret"), "Authorization failed");
    for (const LoopbackServer::Request &request : m_server.Requests())
        EXPECT_EQ(request.Header("Authorization"), "");
}

TEST_F(InetPage, GivesTheLoginToNoOtherPortOfItsHost)
{
    LoopbackServer other;
    other.On("/member", Page("ACME 10.50").AskLogin("me", "secret"));
    m_server.On("/old", Page::RedirectTo(other.Address("/member").toUtf8()));
    EXPECT_EQ(FetchAsMember("/old", "me", "secret"), "Authorization failed");
    EXPECT_EQ(other.Requests("/member"), 1);
    EXPECT_EQ(other.LastRequest().Header("Authorization"), "");
}

TEST_F(InetPage, GivesTheLoginToNoOtherSchemeOfItsHost)
{
    const TrustInLoopback trust;
    LoopbackServer safe(LoopbackTls());
    safe.On("/member", Page("ACME 10.50").AskLogin("me", "secret"));
    m_server.On("/old", Page::RedirectTo(safe.Address("/member").toUtf8()));
    EXPECT_EQ(FetchAsMember("/old", "me", "secret"), "Authorization failed");
    EXPECT_EQ(safe.LastRequest().Header("Authorization"), "");
}

// --- what the head of a reply says ----------------------------------------------------------------

TEST_F(InetPage, TellsTheStatusOfTheReply)
{
    m_server.On("/quotes", Page("ACME 10.50"));
    Fetch("/quotes");
    EXPECT_EQ(m_inet.HttpStatus(), 200);
    Fetch("/nowhere");
    EXPECT_EQ(m_inet.HttpStatus(), 404);
    m_inet.OpenURL(LoopbackServer::RefusedOrigin());
    EXPECT_EQ(m_inet.HttpStatus(), 0);
}

TEST_F(InetPage, TellsHowLongAReplyAsksToBeLeftAlone)
{
    const auto wait = [this](const Page &page) {
        m_server.On("/quotes", page);
        Fetch("/quotes");
        return m_inet.RetryAfter() ? int(m_inet.RetryAfter()->count()) : -1;
    };
    EXPECT_EQ(wait(Page("Slow down").Status(429).Header("Retry-After", "120")), 120);
    EXPECT_EQ(wait(Page().Status(503).Header("Retry-After", "60")), 60); // without a body
    EXPECT_EQ(wait(Page("x").Status(503).Header("Retry-After", "-60")), 0);
    EXPECT_EQ(wait(Page("x").Status(503).Header("Retry-After", "soon")), -1);
    EXPECT_EQ(wait(Page("x").Status(429)), -1);
    EXPECT_EQ(wait(Page("x").Header("Retry-After", "60")), -1);
    EXPECT_EQ(wait(Page("x").Status(404).Header("Retry-After", "60")), -1);
    // A date counts from that of the reply, whatever this machine's clock says.
    EXPECT_EQ(wait(Page("x")
                       .Status(503)
                       .Header("Date", "Mon, 02 Mar 2026 10:15:00 GMT")
                       .Header("Retry-After", "Mon, 02 Mar 2026 10:17:30 GMT")),
              150);
    EXPECT_EQ(wait(Page("x").Status(503).Header("Retry-After", "Sun, 01 Mar 2020 10:17:30 GMT")),
              0);
}

TEST_F(InetPage, TellsWhetherTheEndOfThePageIsCertain)
{
    const auto isCertain = [this](const Page &page) {
        m_server.On("/quotes", page);
        EXPECT_EQ(Fetch("/quotes"), "ACME 10.50");
        return m_inet.EndIsCertain();
    };
    EXPECT_TRUE(isCertain(Page("ACME 10.50")));
    EXPECT_FALSE(isCertain(Page("ACME 10.50").WithoutLength()));
    EXPECT_TRUE(isCertain(Page("ACME 10.50").Gzip().WithoutLength()));
    EXPECT_TRUE(isCertain(Page("ACME 10.50")));
}

TEST_F(InetPage, KeepsCookiesForTheRunAlone)
{
    m_server.On("/quotes", Page("ACME").Header("Set-Cookie", "id=7; Max-Age=99999; Path=/"));
    Fetch("/quotes");
    Fetch("/quotes");
    EXPECT_EQ(m_server.LastRequest().Header("Cookie"), "id=7");
    Inet(m_clock).OpenURL(m_server.Address("/quotes"));
    EXPECT_EQ(m_server.LastRequest().Header("Cookie"), "");
}

// --- proxies ---------------------------------------------------------------------------------------

TEST_F(InetPage, TakesTheProxyThatTheEnvironmentNames)
{
    const EnvironmentVariable proxy("http_proxy", m_server.Origin());
    m_server.On("http://quotes.invalid/q", Page("ACME 10.50"));
    m_inet.AccessType = Inet::NamedProxy;
    EXPECT_EQ(m_inet.OpenURL("http://quotes.invalid/q?s=ACME"), "ACME 10.50");
}

TEST_F(InetPage, TakesAProxyNamedWithoutASchemeOrForAllSchemes)
{
    const EnvironmentVariable proxy("all_proxy", m_server.Origin().mid(7));
    m_server.On("http://quotes.invalid/q", Page("ACME 10.50"));
    m_inet.AccessType = Inet::NamedProxy;
    EXPECT_EQ(m_inet.OpenURL("http://quotes.invalid/q?s=ACME"), "ACME 10.50");
}

TEST_F(InetPage, TakesTheSystemsProxyByDefault)
{
    const EnvironmentVariable proxy("http_proxy", m_server.Origin());
    m_server.On("http://quotes.invalid/q", Page("ACME 10.50"));
    EXPECT_EQ(m_inet.AccessType, int(Inet::SystemDefault));
    EXPECT_EQ(m_inet.OpenURL("http://quotes.invalid/q?s=ACME"), "ACME 10.50");
}

TEST_F(InetPage, TakesNoProxyWhenAccessIsDirect)
{
    const EnvironmentVariable proxy("http_proxy", m_server.Origin());
    m_inet.AccessType = Inet::Direct;
    EXPECT_EQ(m_inet.OpenURL("http://quotes.invalid/q?s=ACME"), "");
    EXPECT_EQ(m_inet.ResponseCode(), Inet::NameNotResolved);
    EXPECT_TRUE(m_server.Requests().isEmpty());
}

TEST_F(InetPage, GoesDirectWhenTheEnvironmentNamesNoProxy)
{
    m_inet.AccessType = Inet::NamedProxy;
    EXPECT_EQ(m_inet.OpenURL("http://quotes.invalid/q?s=ACME"), "");
    EXPECT_EQ(m_inet.ResponseCode(), Inet::NameNotResolved);
}

TEST_F(InetPage, ReachesThisMachineWithoutAProxy)
{
    if (!KnowsLocalhost())
        GTEST_SKIP() << "this machine does not know the name localhost";
    LoopbackServer proxy;
    const EnvironmentVariable named("http_proxy", proxy.Origin());
    m_server.On("/quotes", Page("ACME 10.50"));
    for (const int access : {Inet::SystemDefault, Inet::Direct, Inet::NamedProxy}) {
        m_inet.AccessType = access;
        EXPECT_EQ(Fetch("/quotes"), "ACME 10.50") << access;
        EXPECT_EQ(m_inet.OpenURL(QString("http://localhost:%1/quotes").arg(m_server.Port())),
                  "ACME 10.50")
            << access;
    }
    EXPECT_TRUE(proxy.Requests().isEmpty());
}

TEST_F(InetPage, CannotConnectThroughAProxyThatIsNotThere)
{
    const EnvironmentVariable proxy("http_proxy", LoopbackServer::RefusedOrigin());
    m_inet.AccessType = Inet::NamedProxy;
    EXPECT_EQ(m_inet.OpenURL("http://quotes.invalid/q"), "");
    EXPECT_EQ(m_inet.ResponseCode(), Inet::CannotConnect);
}

TEST_F(InetPage, TellsThatAProxyRefusesATunnel)
{
    const EnvironmentVariable proxy("https_proxy", m_server.Origin());
    m_server.On("quotes.invalid:443", Page().Status(407));
    m_inet.AccessType = Inet::NamedProxy;
    EXPECT_EQ(m_inet.OpenURL("https://quotes.invalid/q"), "");
    EXPECT_EQ(m_inet.ResponseCode(), Inet::InvalidReply);
    EXPECT_EQ(m_server.LastRequest().method, "CONNECT");
}

TEST_F(InetPage, FindsTheProxyOfEachAddressThatARedirectPointsTo)
{
    const EnvironmentVariable proxy("http_proxy", m_server.Origin());
    m_server.On("http://quotes.invalid/q", Page::RedirectTo(m_server.Address("/quotes").toUtf8()));
    m_server.On("/quotes", Page("ACME 10.50"));
    m_inet.AccessType = Inet::NamedProxy;
    EXPECT_EQ(m_inet.OpenURL("http://quotes.invalid/q"), "ACME 10.50");
    EXPECT_EQ(m_server.LastRequest().target, "/quotes"); // not asked of a proxy
}

// --- connections -----------------------------------------------------------------------------------

TEST_F(InetPage, UsesAConnectionAgain)
{
    m_server.On("/quotes", Page("ACME 10.50"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Fetch("/quotes"), "ACME 10.50");
    EXPECT_EQ(m_server.Connections(), 1);
}

TEST_F(InetPage, ConnectsAnewAfterQuit)
{
    m_server.On("/quotes", Page("ACME 10.50"));
    Fetch("/quotes");
    QList<int> states;
    m_inet.StateChanged = [&](int state) { states.append(state); };
    m_inet.Execute("QUIT");
    EXPECT_EQ(states, QList<int>({9, 10}));
    EXPECT_EQ(Fetch("/quotes"), "ACME 10.50");
    EXPECT_EQ(m_server.Connections(), 2);
}

TEST_F(InetPage, KnowsNoOperationButQuit)
{
    try {
        m_inet.Execute("PUT");
        ADD_FAILURE() << "took it";
    } catch (const RuntimeError &error) {
        EXPECT_EQ(error.Number(), 5);
    }
}

TEST_F(InetPage, FetchesAgainWhenTheSiteHasClosedTheConnectionMeanwhile)
{
    m_server.On("/quotes", Page("ACME 10.50"));
    Fetch("/quotes");
    m_server.Stop();
    m_server.Start();
    EXPECT_EQ(Fetch("/quotes"), "ACME 10.50");
}
