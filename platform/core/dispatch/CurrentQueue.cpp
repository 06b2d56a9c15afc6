#include "platform/core/dispatch/CurrentQueue.h"

#include "platform/core/dispatch/BackgroundExecutor.h"

namespace parvelo {

QString currentBackgroundQueueLabel()
{
    const Executor* executor = BackgroundExecutor::innermost();
    return executor ? executor->label() : QString();
}

} // namespace parvelo
