/*
 * Finds a picture by name in the kit's bundle.
 */
#include "kits/acquiring/ui/images/ImageAsset.h"

#include "kits/acquiring/ui/bundle/KorvoUIBundle.h"
#include "platform/core/ProgrammingError.h"

namespace parvelo::acquiring {

ui::Image ImageAsset::image() const
{
    const std::optional<ui::Image> found = ui::Image::named(name, korvoUIBundle().name());
    if (!found) {
        // This must not return, because the line below reads the optional without another check.
        programmingError(QStringLiteral("Unable to load image asset named %1.").arg(name));
    }
    return *found;
}

} // namespace parvelo::acquiring
