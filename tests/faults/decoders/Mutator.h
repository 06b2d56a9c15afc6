#pragma once

#include "platform/core/json/Json.h"

#include <QByteArray>
#include <cstdint>
#include <random>
#include <vector>

namespace parvelo::test {

/// Makes damaged copies of a sound body. The same seed and body give the same copies on every machine.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed);

    /// Copies with damaged bytes and, of a JSON document, well-formed copies with one hostile value each.
    [[nodiscard]] std::vector<QByteArray> mutants(const QByteArray& body);

private:
    [[nodiscard]] QByteArray withDamagedBytes(QByteArray body);
    [[nodiscard]] std::vector<QByteArray> withHostileValues(const Json& document);
    [[nodiscard]] qsizetype below(qsizetype limit);

    std::mt19937 m_random;
};

} // namespace parvelo::test
