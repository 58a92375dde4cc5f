#include "marketdata/web_addresses.h"

#include "platform/simulated_clock.h"
#include "support/print_qt.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace
{

/// As LoadSettings would find it in an application folder that has this WebLinks.json.
WebAddresses Loaded(const QByteArray &json)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("WebLinks.json"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
    file.close();
    return WebAddresses::Load(folder.path());
}

WebAddresses Delivered()
{
    QFile file(QStringLiteral(QUILLON_DATA "/WebLinks.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return Loaded(file.readAll());
}

QuoteSite SiteAt(const QString &address)
{
    QuoteSite site;
    site.BegWebAddress = address;
    return site;
}
const QuoteSite Real = SiteAt("https://quotes.example/v8?s=");
const QuoteSite Local = SiteAt("http://127.0.0.1:8917/quotes?s=");

const char *const ChartQuery = "&d=c&k=c1&a=v&p=s&t=1d&l=on&z=m&q=l";

void ExpectAllEmpty(const WebAddresses &addresses)
{
    EXPECT_EQ(addresses.Link("mnuIntLipper"), "");
    EXPECT_EQ(addresses.MarketMap(Real), "");
    EXPECT_EQ(addresses.IntradayChart(Real, "A"), "");
    EXPECT_EQ(addresses.VersionFile(), "");
    EXPECT_EQ(addresses.Downloads(), "");
    EXPECT_EQ(addresses.VersionChanges(), "");
    EXPECT_EQ(addresses.DailyPriceHost(Real), "");
    EXPECT_EQ(addresses.DailyPriceFormat(Real), "");
}

} // namespace

// --- the delivered file --------------------------------------------------------------------------

TEST(DeliveredWebLinks, HaveEveryEntryOfTheInternetMenuWithItsPath)
{
    const struct
    {
        const char *entry;
        const char *path;
    } entries[] = {
        {"mnuIntSmartMoney", "/"},
        {"mnuIntYahooFrontPage", "/?u"},
        {"mnuIntYahooMarketOverview", "/b?u"},
        {"mnuIntETF", "/"},
        {"mnuIntCBSFrontPage", "/news/default.asp"},
        {"mnuIntCBSMarketOverview", "/tools/marketsummary/default.asp?siteid=mktw"},
        {"mnuIntCBSMarketMonitor", "/tools/marketsummary/marketmonitor.asp?siteid=mktw"},
        {"mnuIntLipper", "/"},
        {"mnuIntMFEA", "/"},
        {"mnuIntMorningstarFrontPage", "/"},
        {"mnuIntMorningstarMarkets", "/Cover/Markets.html?topnav=markets"},
        {"mnuIntMorningstarTools", "/Cover/Tools.html?topnav=tools"},
        {"mnuIntReutersFrontPage", "/home.jhtml"},
        {"mnuIntReutersFinanceNews", "/finance.jhtml"},
        {"mnuIntMSNFrontPage", "/"},
        {"mnuIntMSNMarketSummary", "/"},
    };
    const WebAddresses addresses = Delivered();
    for (const auto &[entry, path] : entries) {
        const QUrl url(addresses.Link(entry), QUrl::StrictMode);
        EXPECT_EQ(url.scheme(), "https") << entry;
        EXPECT_TRUE(url.host().contains(u'.')) << entry;
        EXPECT_EQ(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority), path) << entry;
    }
}

TEST(DeliveredWebLinks, NameTheServicesOfCharts)
{
    const WebAddresses addresses = Delivered();
    EXPECT_EQ(addresses.IntradayChart(Real, "BRWK"),
              QStringLiteral("https://finance.yahoo.com/q?s=BRWK") + ChartQuery);
    EXPECT_EQ(addresses.DailyPriceHost(Real), "https://query1.finance.yahoo.com");
    EXPECT_EQ(addresses.DailyPriceFormat(Real), "chart-v8");
    const QString smartMoney = addresses.Link("mnuIntSmartMoney");
    EXPECT_EQ(addresses.MarketMap(Real), smartMoney + QStringLiteral("marketmap/"));
}

TEST(DeliveredWebLinks, AskThePracticeServerForAVersion)
{
    const WebAddresses addresses = Delivered();
    EXPECT_EQ(addresses.VersionFile(), "{practice}/version.xml");
    EXPECT_EQ(addresses.Downloads(), "{practice}/Downloads.html");
    EXPECT_EQ(addresses.VersionChanges(), "{practice}/VersionChanges.html");
}

// --- any file ------------------------------------------------------------------------------------

TEST(WebAddresses, AreEmptyWithoutTheFile)
{
    ExpectAllEmpty(WebAddresses());
    ExpectAllEmpty(WebAddresses::Load("/nowhere"));
    ExpectAllEmpty(WebAddresses::Load(""));
}

TEST(WebAddresses, AreEmptyWhenTheFileIsBroken)
{
    for (const QByteArray &json :
         {QByteArray(), QByteArray("{"), QByteArray("[]"), QByteArray("\"text\""),
          QByteArray("{\"mnuIntLipper\": \"https://a.example/\""), QByteArray(1000, '\0'),
          QByteArray("{\"mnuIntLipper\": 5, \"mnuIntSmartMoney\": null, \"makerSite\": {}, "
                     "\"intradayChart\": [\"https://a.example\"], \"dailyPrices\": true}")})
        ExpectAllEmpty(Loaded(json));
}

TEST(WebAddresses, LackOnlyWhatTheFileDoesNotName)
{
    const WebAddresses addresses = Loaded(R"({"mnuIntLipper": " https://a.example/funds "})");
    EXPECT_EQ(addresses.Link("mnuIntLipper"), "https://a.example/funds");
    EXPECT_EQ(addresses.Link("mnuIntMFEA"), "");
    EXPECT_EQ(addresses.Downloads(), "");
}

TEST(WebAddresses, AreLinksOfTheInternetMenuOnly)
{
    const WebAddresses addresses = Loaded(R"({"makerSite": "https://a.example", "_": "Note"})");
    EXPECT_EQ(addresses.Link("makerSite"), "");
    EXPECT_EQ(addresses.Link("_"), "");
    EXPECT_EQ(addresses.Link(""), "");
}

TEST(WebAddresses, MakeNoDoubleSlashOfAHostWithOne)
{
    const WebAddresses addresses = Loaded(R"({"makerSite": "https://a.example/",
        "intradayChart": "https://b.example/", "dailyPrices": "https://c.example//",
        "mnuIntSmartMoney": "https://d.example:8443/start?x=1#top"})");
    EXPECT_EQ(addresses.Downloads(), "https://a.example/Downloads.html");
    EXPECT_EQ(addresses.VersionChanges(), "https://a.example/VersionChanges.html");
    EXPECT_TRUE(addresses.IntradayChart(Real, "A").startsWith("https://b.example/q?s=A&"));
    EXPECT_EQ(addresses.DailyPriceHost(Real), "https://c.example");
    EXPECT_EQ(addresses.MarketMap(Real), "https://d.example:8443/marketmap/");
}

TEST(WebAddresses, CanAllBeThePracticeServers)
{
    const WebAddresses addresses = Loaded(R"({"mnuIntSmartMoney": "{practice}/",
        "intradayChart": "{practice}", "dailyPrices": "{practice}", "dailyPricesFormat": "table"})");
    EXPECT_EQ(addresses.MarketMap(Real), "{practice}/marketmap/");
    EXPECT_EQ(addresses.IntradayChart(Real, "A"), QStringLiteral("{practice}/q?s=A") + ChartQuery);
    EXPECT_EQ(addresses.DailyPriceHost(Real), "{practice}");
    EXPECT_EQ(addresses.DailyPriceFormat(Real), "table");
}

// --- the intraday chart --------------------------------------------------------------------------

TEST(IntradayChartAddress, HasAnEmptySymbolWithNoRowSelected)
{
    EXPECT_EQ(Delivered().IntradayChart(Real, ""),
              QStringLiteral("https://finance.yahoo.com/q?s=") + ChartQuery);
}

TEST(IntradayChartAddress, KeepsAnySymbolInItsPlace)
{
    const struct
    {
        const char *symbol;
        const char *text;
    } cases[] = {{"BRK.B", "BRK.B"},   {"^DJI", "^DJI"}, {"ES=F", "ES=F"},
                 {"O'NEIL", "O'NEIL"}, {"A&B", "A%26B"}, {"A#B", "A%23B"},
                 {"A%B", "A%25B"},     {"A+B", "A%2BB"}, {"A B", "A%20B"}};
    for (const auto &[symbol, text] : cases) {
        const QString address =
            Loaded(R"({"intradayChart": "https://a.example"})").IntradayChart(Real, symbol);
        EXPECT_EQ(address, QStringLiteral("https://a.example/q?s=") + text + ChartQuery);
        EXPECT_EQ(QUrlQuery(QUrl(address)).queryItemValue("s", QUrl::FullyDecoded), symbol);
    }
}

// --- sites on this machine -----------------------------------------------------------------------

TEST(LoopbackSite, ServesChartMapAndDailyPricesItself)
{
    for (const WebAddresses &addresses : {Delivered(), WebAddresses()}) {
        EXPECT_EQ(addresses.IntradayChart(Local, "A"),
                  QStringLiteral("http://127.0.0.1:8917/q?s=A") + ChartQuery);
        EXPECT_EQ(addresses.MarketMap(Local), "http://127.0.0.1:8917/marketmap/");
        EXPECT_EQ(addresses.DailyPriceHost(Local), "http://127.0.0.1:8917");
        EXPECT_EQ(addresses.DailyPriceFormat(Local), "table");
    }
}

TEST(LoopbackOrigin, IsThatOfAnAddressOnThisMachine)
{
    const struct
    {
        const char *address;
        const char *origin;
    } cases[] = {
        {"http://127.0.0.1:8917/quotes?s=", "http://127.0.0.1:8917"},
        {"http://127.0.0.1/quotes?s=A#b", "http://127.0.0.1"},
        {"http://127.0.0.2:80/", "http://127.0.0.2:80"},
        {"https://localhost:8443/x", "https://localhost:8443"},
        {"HTTP://LOCALHOST:1/x", "http://localhost:1"},
        {"http://[::1]:5000/x", "http://[::1]:5000"},
        {"http://me:secret@127.0.0.1:5000/x", "http://127.0.0.1:5000"},
        {" http://127.0.0.1:5000/x", "http://127.0.0.1:5000"},
        {"http://real.example/127.0.0.1:5000", ""},
        {"http://127.0.0.1.real.example/", ""},
        {"http://localhost.real.example/", ""},
        {"http://127.0.0.1@real.example/", ""},
        {"ftp://127.0.0.1/", ""},
        {"file:///127.0.0.1/", ""},
        {"127.0.0.1:8917/quotes", ""},
        {"http://", ""},
        {"", ""},
    };
    for (const auto &[address, origin] : cases)
        EXPECT_EQ(LoopbackOrigin(address), origin) << address;
}

TEST(ResolveAddress, PutsTheServerInPlaceOfThePractice)
{
    SimulatedClock clock(QDateTime(QDate(2026, 11, 20), QTime(12, 0)));
    PracticeServer server(clock);
    for (const char *address : {"", "https://a.example/{practice}", "{Practice}/x", "practice"}) {
        EXPECT_EQ(ResolveAddress(address, server), address);
        EXPECT_FALSE(server.IsListening());
    }
    const QString resolved = ResolveAddress("{practice}/version.xml", server);
    EXPECT_EQ(resolved, QStringLiteral("http://127.0.0.1:%1/version.xml").arg(server.Port()));
    EXPECT_EQ(ResolveAddress("{practice}", server) + "/version.xml", resolved);
}
