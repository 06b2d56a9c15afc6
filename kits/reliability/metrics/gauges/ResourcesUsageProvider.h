#pragma once

#include "platform/core/time/Seconds.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace parvelo::reliability {

/// Figures of the process and its machine. Sizes are bytes.
class IResourcesUsageProvider {
public:
    virtual ~IResourcesUsageProvider() = default;

    [[nodiscard]] virtual std::optional<std::int64_t> usedRam() const = 0;
    [[nodiscard]] virtual std::int64_t deviceRam() const = 0;
    /// The processor time that the process has used so far.
    [[nodiscard]] virtual Seconds cpuTime() const = 0;
    [[nodiscard]] virtual int cpuCoresCount() const = 0;
    /// Of a file, or of all files below a folder. Nothing if it cannot be read.
    [[nodiscard]] virtual std::optional<std::uint64_t> size(const QString& path) const = 0;
};

class OSResourcesUsageProvider final : public IResourcesUsageProvider {
public:
    [[nodiscard]] std::optional<std::int64_t> usedRam() const override;
    [[nodiscard]] std::int64_t deviceRam() const override;
    [[nodiscard]] Seconds cpuTime() const override;
    [[nodiscard]] int cpuCoresCount() const override;
    [[nodiscard]] std::optional<std::uint64_t> size(const QString& path) const override;
};

} // namespace parvelo::reliability
