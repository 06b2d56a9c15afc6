#pragma once

#include "kits/design/images/IImageSetter.h"
#include "kits/design/images/ImageResolverResult.h"
#include "platform/core/Error.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo::design {

/// Knows where one image comes from. Show it with `setImage` of `ImageBinding.h`.
class IImageResolver {
public:
    /// May be called on any thread. With an error the result is not shown.
    using Completion = std::function<void(std::optional<ImageResolverResult>, std::optional<Error>)>;

    virtual ~IImageResolver() = default;

    /// Resolvers with equal identifiers show the same image.
    [[nodiscard]] virtual std::optional<QString> identifier() const { return std::nullopt; }
    virtual void resolve(Completion completion) = 0;
    /// Overrides the image view's own.
    [[nodiscard]] virtual std::optional<ui::ContentMode> contentMode() const { return std::nullopt; }

    [[nodiscard]] const std::shared_ptr<IImageSetter>& imageSetter() const { return m_imageSetter; }
    void setImageSetter(std::shared_ptr<IImageSetter> setter) { m_imageSetter = std::move(setter); }

protected:
    explicit IImageResolver(std::shared_ptr<IImageSetter> imageSetter)
        : m_imageSetter(std::move(imageSetter))
    {
    }

private:
    std::shared_ptr<IImageSetter> m_imageSetter;
};

} // namespace parvelo::design
