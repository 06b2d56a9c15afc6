#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace parvelo::test {

/// A plain HTTP server on 127.0.0.1 of the test's own, on a thread, that keeps the body of every request and answers
/// each with the next of the given statuses, then with 200.
class HttpReceiver {
public:
    explicit HttpReceiver(std::vector<int> statuses = {});
    ~HttpReceiver();

    HttpReceiver(const HttpReceiver&) = delete;
    HttpReceiver& operator=(const HttpReceiver&) = delete;

    [[nodiscard]] QString url(const QString& path) const;

    /// The bodies of the requests that have arrived, oldest first.
    [[nodiscard]] std::vector<QByteArray> bodies() const;

private:
    void serve();
    void answer(int connection);

    int m_socket = -1;
    int m_port = 0;
    std::vector<int> m_statuses;
    mutable std::mutex m_mutex;
    std::vector<QByteArray> m_bodies;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

} // namespace parvelo::test
