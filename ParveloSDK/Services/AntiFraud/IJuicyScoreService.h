#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace parvelo {

/// The anti-fraud session id that goes with the order and the scoring form.
class IJuicyScoreService {
public:
    using SessionIdCompletion = std::function<void(std::optional<QString>)>;

    virtual ~IJuicyScoreService() = default;

    /// Only the first call has an effect.
    virtual void startSessionIdRetrieval() = 0;

    /// Returns at once and answers on the service's own queue, no later than three seconds after the
    /// retrieval started. A missing id is no error.
    virtual void getSessionId(SessionIdCompletion completion) = 0;
};

} // namespace parvelo
