#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <mutex>
#include <utility>

namespace parvelo::test {

/// Keeps the console messages of one logging category while it lives, from any thread, and passes on the others. A
/// message that another thread writes while it goes is kept or passed on whole, never written into a gone object.
class ConsoleMessages {
public:
    explicit ConsoleMessages(QString category = "parvelo.sdk")
        : m_category(std::move(category))
    {
        const std::scoped_lock lock(registryMutex());
        m_outer = std::exchange(current(), this);
        m_previous = qInstallMessageHandler(&ConsoleMessages::handle);
    }
    ~ConsoleMessages()
    {
        const std::scoped_lock lock(registryMutex());
        qInstallMessageHandler(m_previous);
        current() = m_outer;
    }
    ConsoleMessages(const ConsoleMessages&) = delete;
    ConsoleMessages& operator=(const ConsoleMessages&) = delete;

    [[nodiscard]] QStringList lines() const
    {
        const std::scoped_lock lock(registryMutex());
        // A list of its own: Qt grows a list's buffer in place once a relaxed read of its count of sharers gives one,
        // which orders nothing with a copy that another thread has just read.
        return {m_lines.cbegin(), m_lines.cend()};
    }

    /// The lines that contain `text`.
    [[nodiscard]] QStringList linesWith(const QString& text) const { return lines().filter(text); }

private:
    /// Guards the living instances and their lines.
    static std::mutex& registryMutex()
    {
        static std::mutex mutex;
        return mutex;
    }

    static ConsoleMessages*& current()
    {
        static ConsoleMessages* messages = nullptr;
        return messages;
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        QtMessageHandler passedTo = nullptr;
        {
            const std::scoped_lock lock(registryMutex());
            for (ConsoleMessages* each = current(); each; each = each->m_outer) {
                if (context.category && each->m_category == QLatin1String(context.category)) {
                    each->m_lines.append(text);
                    return;
                }
                // The outermost one's handler is the one from before any of them.
                if (!each->m_outer)
                    passedTo = each->m_previous;
            }
        }
        if (passedTo) {
            passedTo(type, context, text);
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
        }
    }

    QString m_category;
    QtMessageHandler m_previous = nullptr;
    ConsoleMessages* m_outer = nullptr;
    QStringList m_lines;
};

} // namespace parvelo::test
