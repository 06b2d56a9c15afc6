#pragma once

#include <QByteArray>

namespace parvelo::reliability {

/// Keeps the last `max` bytes appended to it: those of a hash's input that fill no whole block.
class MurmurHash3Tail {
public:
    explicit MurmurHash3Tail(qsizetype max)
        : m_max(max)
    {
    }

    void append(char byte) { m_array = m_array.append(byte).right(m_max); }

    [[nodiscard]] const QByteArray& array() const { return m_array; }

private:
    QByteArray m_array;
    qsizetype m_max;
};

} // namespace parvelo::reliability
