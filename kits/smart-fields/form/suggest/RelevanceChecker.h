#pragma once

#include <cstdint>
#include <limits>

namespace parvelo::fields {

/// Numbers requests, so that the answer to an overtaken one can be told.
class RelevanceChecker {
public:
    using Token = std::int64_t;

    [[nodiscard]] Token nextToken() { return ++m_currentToken; }
    [[nodiscard]] bool isRelevant(Token token) const { return token == m_currentToken; }

private:
    Token m_currentToken = std::numeric_limits<Token>::min();
};

} // namespace parvelo::fields
