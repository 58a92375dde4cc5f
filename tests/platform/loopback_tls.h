#pragma once

/// A certificate for 127.0.0.1, signed by itself, which nobody trusts unless a test says so. Its key
/// is no secret: it is good for nothing but these tests.

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryFile>

inline QSslCertificate LoopbackCertificate()
{
    static const char pem[] = "-----BEGIN CERTIFICATE-----\n"
                              "MIIBXTCCAQKgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w\n"
                              "LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEyNjAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM\n"
                              "CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABHx5XjTGJHrU+F5K\n"
                              "lsDBQDuv/tNWM5HPhWlFXFvz6Hg6EynJMhG6daymObH2nZPma2PZN5/Yvy/hPwav\n"
                              "XNUNGTCjQzBBMA8GA1UdEwEB/wQFMAMBAf8wDwYDVR0RBAgwBocEfwAAATAdBgNV\n"
                              "HQ4EFgQUaPU6kiZkAkUAEfuiA7uIh0AuOXswCgYIKoZIzj0EAwIDSQAwRgIhAOG1\n"
                              "p/PhBlwZkURXCF0G2DRSLvlh/sRaHlh75tUBEt/YAiEAvUPvWE/AnG6zINQ0/2J8\n"
                              "wca/Uw/EuMZTq2ykat1Pj0c=\n"
                              "-----END CERTIFICATE-----\n";
    return QSslCertificate(pem);
}

/// For a server that shows the certificate.
inline QSslConfiguration LoopbackTls()
{
    static const char pem[] = "-----BEGIN PRIVATE KEY-----\n"
                              "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg04UHhzWjiuZuEbp8\n"
                              "VJNS2myTHi/kvrDmzbXhIkSRYQShRANCAAR8eV40xiR61PheSpbAwUA7r/7TVjOR\n"
                              "z4VpRVxb8+h4OhMpyTIRunWspjmx9p2T5mtj2Tef2L8v4T8Gr1zVDRkw\n"
                              "-----END PRIVATE KEY-----\n";
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(LoopbackCertificate());
    tls.setPrivateKey(QSslKey(pem, QSsl::Ec));
    return tls;
}

/// While it lives, transfers trust the certificate as if an authority had signed it.
class TrustInLoopback
{
public:
    TrustInLoopback()
    {
        m_file.open();
        m_file.write(LoopbackCertificate().toPem());
        m_file.close();
        qputenv("SSL_CERT_FILE", m_file.fileName().toLocal8Bit());
    }
    ~TrustInLoopback()
    {
        if (m_before.isNull())
            qunsetenv("SSL_CERT_FILE");
        else
            qputenv("SSL_CERT_FILE", m_before);
    }
    TrustInLoopback(const TrustInLoopback &) = delete;
    TrustInLoopback &operator=(const TrustInLoopback &) = delete;

private:
    QTemporaryFile m_file;
    const QByteArray m_before = qgetenv("SSL_CERT_FILE");
};
