#pragma once

#include "kits/design/images/ImmediateImageResolver.h"
#include "platform/core/ResourceBundle.h"

namespace parvelo::design {

/// Resolves to a named image of a resource bundle.
class LocalImageResolver final : public ImmediateImageResolver {
public:
    struct Source {
        std::optional<QString> imageName;
        /// A folder inside `bundle` to look in instead.
        std::optional<QString> resourceBundleName;
        ResourceBundle bundle;
        std::optional<ui::Color> backgroundColor;
        std::optional<ui::Color> tintColor;
        std::optional<ui::Image> placeholderImage;
    };

    LocalImageResolver(const Source& source, std::shared_ptr<IImageSetter> imageSetter);

private:
    [[nodiscard]] std::optional<ui::Image> findImage() const override;

    std::optional<QString> m_imageName;
    QString m_bundleName;
};

} // namespace parvelo::design
