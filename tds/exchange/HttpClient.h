#pragma once

#include "platform/core/Result.h"
#include "platform/net/HttpSession.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace parvelo::tds {

/// The compact form of the longest message that is read (`mostMessageBytes`), unpacked: base64url writes three bytes
/// as four characters, and the header and the tag add a few more.
inline constexpr qsizetype mostAnswerBytes = 1024 * 1024;

/// At most one member is present; neither when the wait ran out, no request could be made or the answer had no body.
struct HttpAnswer {
    /// Whatever the HTTP status was; empty when the server announced a body of no bytes.
    std::optional<QByteArray> body{};
    std::optional<QString> failureText{};
    /// The body was longer than the channel takes; the failure says so too.
    bool isTooLong = false;
};

/// A transaction's channel to the ACS. Every request ends once, on the main queue, within 12 seconds.
class HttpClient {
public:
    using AnswerHandler = std::function<void(const HttpAnswer&)>;

    explicit HttpClient(QString acsUrlString);

    /// An answer's body may unpack to `mostAnswerBytes`.
    void send(const QByteArray& data, AnswerHandler onAnswer);
    /// The ACS names the address, so nothing but a web address is fetched.
    void downloadImage(const QUrl& url, AnswerHandler onAnswer);

private:
    void perform(net::HttpRequest request, AnswerHandler onAnswer);

    net::HttpSession m_session;
    QString m_acsUrlString;
};

} // namespace parvelo::tds
