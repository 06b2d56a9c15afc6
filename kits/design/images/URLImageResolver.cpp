/*
 * Loads an image by its URL and delivers it with the source's colours, or passes the request on to
 * the fallback resolver when loading fails. Its identifier is built from the source, so that
 * separately made resolvers for the same content can be recognised as equal.
 */
#include "kits/design/images/URLImageResolver.h"

#include <QStringList>

namespace parvelo::design {

namespace {

QString colorKey(const std::optional<ui::Color>& color)
{
    if (!color) {
        return {};
    }
    // Both appearances count, as two colours may differ only in the dark one. White that turns
    // black gives `#ffffffff#ff000000`.
    return color->light().name(QColor::HexArgb) + color->dark().name(QColor::HexArgb);
}

ImageResolverResult loadedResult(const ui::Image& image, bool isFromCache, const URLImageResolver::Source& source)
{
    using enum ImageResolverResult::ImageOrigin;
    return {
        .image = image,
        .backgroundColor = source.backgroundColor,
        .tintColor = source.contentColor,
        .imageOrigin = isFromCache ? cache : externalResourse,
    };
}

} // namespace

URLImageResolver::URLImageResolver(std::shared_ptr<IImageLoader> imageLoader, Source source,
                                   std::shared_ptr<IImageSetter> imageSetter)
    : IImageResolver(std::move(imageSetter))
    , m_imageLoader(std::move(imageLoader))
    , m_source(std::move(source))
{
}

std::optional<QString> URLImageResolver::identifier() const
{
    const auto fallback = m_source.fallbackResolver ? m_source.fallbackResolver->identifier() : std::nullopt;
    const QStringList parts{m_source.url, colorKey(m_source.backgroundColor), colorKey(m_source.contentColor),
                            fallback.value_or(QString())};
    // Unset parts stay as empty strings and keep their place: a bare URL is followed by three
    // spaces. A background and a content colour of the same value thus give different identifiers.
    return parts.join(u' ');
}

void URLImageResolver::resolve(Completion completion)
{
    auto finish = [weakSelf = weak_from_this(), completion](const std::optional<ui::Image>& image, bool isFromCache,
                                                            const std::optional<Error>& error) {
        const auto self = weakSelf.lock();
        // The callback does not keep the resolver alive. Once it is gone the empty source applies:
        // an image still arrives, but without colours, and a failure is reported without asking
        // the fallback.
        const Source source = self ? self->m_source : Source{};
        if (image && !error) {
            completion(loadedResult(*image, isFromCache, source), std::nullopt);
        } else if (source.fallbackResolver) {
            source.fallbackResolver->resolve(completion);
        } else {
            completion(std::nullopt, error);
        }
    };
    m_imageLoader->loadImage(m_source.url, std::move(finish));
}

} // namespace parvelo::design
