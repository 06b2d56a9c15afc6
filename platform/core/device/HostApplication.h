#pragma once

#include "platform/core/Replaceable.h"

#include <QString>

#include <optional>

namespace parvelo {

/// Facts about the application that embeds the SDK: `HostApplication::current()->identifier()`.
/// These answers come from `QCoreApplication`; a replacement overrides those it wants to change.
class HostApplication {
public:
    virtual ~HostApplication() = default;

    [[nodiscard]] static Replaceable<HostApplication>& current();

    /// The reversed organisation domain and the application's name: "com.example.shop". Never
    /// empty, and safe as a file name.
    [[nodiscard]] virtual QString identifier() const;
    [[nodiscard]] virtual QString name() const;
    /// True where the application gives itself no id, neither an organisation domain nor a name, so that its identifier
    /// is its executable's name, which a renamed binary changes.
    [[nodiscard]] bool isNamedAfterItsExecutable() const;
    [[nodiscard]] virtual std::optional<QString> version() const;
};

} // namespace parvelo
