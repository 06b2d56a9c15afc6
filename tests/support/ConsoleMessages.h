#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <mutex>
#include <utility>

namespace parvelo::test {

/// Keeps the console messages of one logging category while it lives, from any thread, and passes on the others.
class ConsoleMessages {
public:
    explicit ConsoleMessages(QString category = "parvelo.sdk")
        : m_category(std::move(category))
    {
        m_outer = std::exchange(current(), this);
        m_previous = qInstallMessageHandler(&ConsoleMessages::handle);
    }
    ~ConsoleMessages()
    {
        qInstallMessageHandler(m_previous);
        current() = m_outer;
    }
    ConsoleMessages(const ConsoleMessages&) = delete;
    ConsoleMessages& operator=(const ConsoleMessages&) = delete;

    [[nodiscard]] QStringList lines() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_lines;
    }

    /// The lines that contain `text`.
    [[nodiscard]] QStringList linesWith(const QString& text) const { return lines().filter(text); }

private:
    static ConsoleMessages*& current()
    {
        static ConsoleMessages* messages = nullptr;
        return messages;
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        ConsoleMessages* self = current();
        if (self && context.category && self->m_category == QLatin1String(context.category)) {
            const std::scoped_lock lock(self->m_mutex);
            self->m_lines.append(text);
        } else if (self && self->m_previous) {
            self->m_previous(type, context, text);
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
        }
    }

    QString m_category;
    QtMessageHandler m_previous = nullptr;
    ConsoleMessages* m_outer = nullptr;
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

} // namespace parvelo::test
