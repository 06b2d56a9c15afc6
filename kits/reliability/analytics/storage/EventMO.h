#pragma once

#include "kits/reliability/analytics/AnyMetric.h"
#include "kits/reliability/storage/EntityDescription.h"
#include "platform/core/Result.h"
#include "platform/store/Database.h"

#include <QByteArray>
#include <QString>

namespace parvelo::reliability {

/// An analytics event as it is stored. Its three groups of parameters are JSON texts.
struct EventMO {
    using Entity = AnyMetric;

    QByteArray clientParameters;
    QByteArray eventParameters;
    QString name;
    QByteArray parameters;
    QString project;
    qint64 timestamp = 0;

    [[nodiscard]] static EntityDescription entityDescription();
    [[nodiscard]] store::SqlRow toRow() const;

    /// Fails unless the event's parameters are an object or an array.
    [[nodiscard]] Result<void> configure(const AnyMetric& event);
};

} // namespace parvelo::reliability
