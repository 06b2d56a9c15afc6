#include "tests/support/Failures.h"

#include <stdexcept>

namespace parvelo::test {

/// A click that misses or a wait that runs out ends the measurement, whose figures would mean nothing.
void fail(const QString& message, Failure /*kind*/, std::source_location where)
{
    throw std::runtime_error(QString("%1:%2: %3").arg(where.file_name()).arg(where.line()).arg(message).toStdString());
}

} // namespace parvelo::test
