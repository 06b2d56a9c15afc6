#pragma once

#include "platform/core/device/HostApplication.h"

#include <QString>
#include <QUuid>
#include <memory>
#include <utility>

namespace parvelo::test {

/// Runs as another host application while it lives. By default that is a new one, with no files, defaults or secrets.
class ScopedApplicationId {
public:
    explicit ScopedApplicationId(QString identifier = "com.example." + QUuid::createUuid().toString(QUuid::Id128))
        : m_override(HostApplication::current().scopedOverride(std::make_shared<Application>(std::move(identifier))))
    {
    }

private:
    class Application final : public HostApplication {
    public:
        explicit Application(QString identifier)
            : m_identifier(std::move(identifier))
        {
        }

        QString identifier() const override { return m_identifier; }

    private:
        QString m_identifier;
    };

    Subscription m_override;
};

} // namespace parvelo::test
