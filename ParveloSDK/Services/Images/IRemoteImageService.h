#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace parvelo {

/// Gives the addresses of the icons that live on the product's servers. A name that would leave the
/// icons' folder gives none.
class IRemoteImageService {
public:
    virtual ~IRemoteImageService() = default;

    /// An illustration, such as "No access.png".
    [[nodiscard]] virtual std::optional<QUrl> mainIcon(const QString& name) const = 0;
    /// A card's logo, such as "default.png".
    [[nodiscard]] virtual std::optional<QUrl> cardIcon(const QString& name) const = 0;
};

} // namespace parvelo
