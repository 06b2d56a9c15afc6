/*
 * Runs the task and, after a failure, schedules a copy of itself with one repeat fewer.
 */
#include "kits/reliability/requests/TaskRetrier.h"

namespace parvelo::reliability {

void TaskRetrier::run(const Task& task, const Completion<void>& completion) const
{
    task([*this, task, completion](const Result<void>& outcome) {
        if (outcome || retriesLimit <= 0) {
            completion(outcome);
            return;
        }
        // A limit of 2 counts down 2, 1, 0, so there are at most three attempts.
        const TaskRetrier rest{workingQueue, timeout, retriesLimit - 1};
        workingQueue.asyncAfter(timeout, [=] { rest.run(task, completion); });
    });
}

} // namespace parvelo::reliability
