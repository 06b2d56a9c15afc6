#pragma once

#include "kits/acquiring/api/request/ITokenProvider.h"

namespace parvelo::acquiring {

/// Leaves its latest answer to the test.
struct HeldTokenProvider : ITokenProvider {
    void provideToken(const std::map<QString, QString>& requestParameters, Completion<QString> completion) override
    {
        parameters = requestParameters;
        answer = std::move(completion);
    }

    std::map<QString, QString> parameters;
    Completion<QString> answer;
};

} // namespace parvelo::acquiring
