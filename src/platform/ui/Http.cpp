#include "platform/ui/Http.h"

#include "platform/core/Url.h"
#include "platform/ui/qt/Conversions.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace Ui {

namespace {

constexpr std::size_t MAX_REPLY_BYTES = 16 << 20;
// Qt's network thread stops reading from the socket while this much waits for the main thread, which may be slow to
// take it: without a limit it reads as fast as the service sends, and memory holds what the frames have not taken.
constexpr qint64 READ_BUFFER_BYTES = 1 << 20;

int transfersUnderWay = 0;

QNetworkAccessManager& network() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

std::string refusalOf(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        return "Unsupported address";
    return Platform::isPlaceholderHost(url.host().toStdString()) ? "Cannot resolve destination host" : "";
}

std::string errorOf(const QNetworkReply& reply) {
    if (const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); status >= 400) {
        const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return std::to_string(status) + " " + reason.toStdString();
    }
    if (reply.error() == QNetworkReply::NoError)
        return "";
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
    return name ? name : "NetworkError";
}

// A body that can be read only once. When a connection closes before the reply, Qt sends the request again by itself,
// unless it cannot rewind the body: then it fails. A charge must not reach the service twice, so nothing is resent,
// and a GET carries an empty body of this kind too.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(std::string bytes) : m_bytes(std::move(bytes)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return unread() + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (unread() == 0)
            return -1;
        const qint64 count = std::min(maxSize, unread());
        std::copy_n(m_bytes.data() + m_read, count, data);
        m_read += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 unread() const { return static_cast<qint64>(m_bytes.size()) - m_read; }

    std::string m_bytes;
    qint64 m_read = 0;
};

} // namespace

struct HttpRequest::Transfer {
    QPointer<QNetworkReply> reply;
    std::string body;
    std::string error;
    bool done = false;

    Transfer() { ++transfersUnderWay; }
    ~Transfer() { finish("Aborted"); }

    void read() {
        body += reply->readAll().toStdString();
        if (body.size() > MAX_REPLY_BYTES)
            finish("Reply too large");
    }

    void finish(std::string failure) {
        if (std::exchange(done, true))
            return;
        --transfersUnderWay;
        error = std::move(failure);
        if (reply) {
            reply->disconnect(reply);
            reply->abort();
            reply->deleteLater();
        }
    }
};

HttpRequest::HttpRequest(const std::string& url, const Headers& headers, const std::optional<std::string>& body)
    : m_transfer(std::make_unique<Transfer>()) {
    QNetworkRequest request((QUrl(toQt(url))));
    if (std::string refusal = refusalOf(request.url()); !refusal.empty()) {
        m_transfer->finish(std::move(refusal));
        return;
    }
    // A reply counts only from the service that was asked: Qt follows a redirect within its scheme, host and port, and
    // fails the request on one elsewhere, which could answer in the service's name.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : headers)
        request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));

    auto* upload = new OneShotBody(body.value_or(""));
    request.setHeader(QNetworkRequest::ContentLengthHeader, static_cast<qint64>(body ? body->size() : 0));
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    QNetworkReply* reply = body ? network().post(request, upload) : network().sendCustomRequest(request, "GET", upload);
    upload->setParent(reply);
    // Qt starts a transfer with a body from a posted call, and a limit set before that start is lost. A limit posted
    // now follows the start at once, well before a service far away can answer.
    QMetaObject::invokeMethod(
        reply, [reply] { reply->setReadBufferSize(READ_BUFFER_BYTES); }, Qt::QueuedConnection);
    Transfer* transfer = m_transfer.get();
    transfer->reply = reply;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [transfer] { transfer->read(); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [transfer, reply] { transfer->finish(errorOf(*reply)); });
}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::isDone() const {
    return m_transfer->done;
}

const std::string& HttpRequest::text() const {
    return m_transfer->body;
}

const std::string& HttpRequest::error() const {
    return m_transfer->error;
}

int HttpRequest::underWay() {
    return transfersUnderWay;
}

} // namespace Ui
