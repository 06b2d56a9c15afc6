#pragma once

#include "kits/acquiring/api/cancellation/Cancellable.h"
#include "platform/core/Result.h"

#include <QByteArray>
#include <QUrl>

#include <memory>

namespace parvelo::acquiring {

class IURLDataLoader {
public:
    virtual ~IURLDataLoader() = default;

    /// Completes off the main thread with the body or a `NetworkError`, also when cancelled.
    virtual std::shared_ptr<Cancellable> loadData(const QUrl& url, Completion<QByteArray> completion) = 0;
};

} // namespace parvelo::acquiring
