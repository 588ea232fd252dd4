#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "tests/support/piped_child.h"
#include "tests/support/scratch_dir.h"

namespace kavo::test_support {

inline QString TestCertificate(const QString& name) {
    return QStringLiteral(KAVO_TEST_CERTIFICATES_DIR "/") + name;
}

// A loopback HTTPS server (tests/support/https_test_server.py) presenting one of the test
// certificates; its answers per path come from Route(). It ends with this object.
class HttpsTestServer {
  public:
    explicit HttpsTestServer(const QString& certificate = QStringLiteral("leaf")) {
        routesPath_ = QString::fromStdString((scratch_ / "routes.json").string());
        hitsPath_ = QString::fromStdString((scratch_ / "hits.txt").string());
        requestsPath_ = QString::fromStdString((scratch_ / "requests.jsonl").string());
        WriteRoutes();
        server_ = std::make_unique<PipedChild>(std::vector<std::string>{
            "/usr/bin/python3", KAVO_HTTPS_TEST_SERVER,
            TestCertificate(certificate + ".pem").toStdString(),
            TestCertificate(certificate + ".key").toStdString(), routesPath_.toStdString(),
            hitsPath_.toStdString(), requestsPath_.toStdString()});
        if (!server_->Started()) return;
        port_ = QString::fromStdString(server_->ReadLine(std::chrono::seconds(10))).toInt();
    }

    bool Running() const { return port_ > 0; }
    QString Base() const { return QStringLiteral("https://localhost:%1").arg(port_); }
    QString Url(const QString& path) const { return Base() + path; }

    // Sets how `path` answers; see the server script for the keys.
    void Route(const QString& path, const QJsonObject& answer) {
        routes_[path] = answer;
        WriteRoutes();
    }

    // The paths requested so far, in order.
    QStringList Hits() const {
        QFile file(hitsPath_);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Every request so far, in order: "method", "path", "client" and "headers" (an array of
    // name and value pairs in the order they came).
    std::vector<QJsonObject> Requests() const {
        QFile file(requestsPath_);
        std::vector<QJsonObject> requests;
        if (!file.open(QIODevice::ReadOnly)) return requests;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty()) requests.push_back(QJsonDocument::fromJson(line).object());
        return requests;
    }

    // One finished speed-test request as the server counted it, on the server's clock.
    struct Transfer {
        QString method;
        qint64 bytes = 0;
        double start = 0;
        double end = 0;
    };
    std::vector<Transfer> Transfers() const {
        QFile file(requestsPath_ + ".transfers");
        std::vector<Transfer> transfers;
        if (!file.open(QIODevice::ReadOnly)) return transfers;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() != 4) continue;
            transfers.push_back({QString::fromLatin1(words[0]), words[1].toLongLong(),
                                 words[2].toDouble(), words[3].toDouble()});
        }
        return transfers;
    }

  private:
    void WriteRoutes() {
        QFile file(routesPath_ + ".new");
        if (file.open(QIODevice::WriteOnly)) file.write(QJsonDocument(routes_).toJson());
        file.close();
        QFile::remove(routesPath_);
        QFile::rename(routesPath_ + ".new", routesPath_);
    }

    ScratchDir scratch_;
    QString routesPath_;
    QString hitsPath_;
    QString requestsPath_;
    QJsonObject routes_;
    std::unique_ptr<PipedChild> server_;  // ends when its input closes
    int port_ = 0;
};

// A network stack that trusts the test CA besides the system's, and uses no proxy.
class TestCaNetworkManager : public QNetworkAccessManager {
  public:
    TestCaNetworkManager() {
        setProxy(QNetworkProxy::NoProxy);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromPath(TestCertificate("ca.pem")));
        tls_ = tls;
    }

  protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& original,
                                 QIODevice* data) override {
        QNetworkRequest request(original);
        request.setSslConfiguration(tls_);
        return QNetworkAccessManager::createRequest(op, request, data);
    }

  private:
    QSslConfiguration tls_;
};

// Spins the event loop until `done` holds or `timeoutMs` passes; gives `done()`.
inline bool SpinUntil(const std::function<bool()>& done, int timeoutMs = 15000) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

}  // namespace kavo::test_support
