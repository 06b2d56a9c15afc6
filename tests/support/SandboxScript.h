#pragma once

#include "tests/support/RecordedRequest.h"

#include <QByteArray>
#include <QString>
#include <chrono>

namespace parvelo::test {

/// When the server hangs up.
enum class Drop {
    never,
    /// The request is recorded, but the service never sees it.
    beforeHandling,
    /// The service acts on the request, and its answer is lost.
    afterHandling,
    /// After the head and half of the body.
    midBody,
};

/// An answer or a fault put in front of a service. The oldest script that fits a request takes it.
struct SandboxScript {
    static constexpr int always = -1;

    /// Empty fits any method.
    QString method;
    /// Fits a path that ends with it.
    QString path;

    /// With a status the service is not asked. Without one it answers, subject to the faults below.
    int status = 0;
    /// "Content-Type" is JSON unless given here.
    HeaderList headers;
    QByteArray body;

    std::chrono::milliseconds delay{};
    /// The pause after each byte of the body.
    std::chrono::milliseconds trickle{};
    Drop drop = Drop::never;
    /// Keeps the answer back until `Sandbox::release`.
    bool held = false;
    /// Held, the service acts on the request only once released, as on one that reaches the server late.
    bool late = false;

    /// How many requests it takes.
    int times = 1;
};

} // namespace parvelo::test
