/*
 * Loads the product's pictures by name from one image catalogue; each named function fixes an
 * asset name and leaves the lookup to image().
 */
#include "ParveloSDK/Theme/SDKImages.h"

#include "platform/core/ProgrammingError.h"

using namespace Qt::StringLiterals;

namespace parvelo::SDKImages {

ui::Image image(const QString& name)
{
    const auto found = ui::Image::named(name, u"ParveloSDKImages"_s);
    if (!found) {
        // The process ends here, so the dereference below is reached only with a picture found.
        programmingError(u"Unable to load image asset named %1."_s.arg(name));
    }
    return *found;
}

ui::Image parveloLogo()
{
    return image(u"parvelo_logo"_s);
}

ui::Image paymentWaiting()
{
    return image(u"paymentWaiting"_s);
}

ui::Image infoBox()
{
    return image(u"infoBox"_s);
}

ui::Image paymentCheckox()
{
    return image(u"paymentCheckox"_s);
}

ui::Image disclosureIndicator()
{
    return image(u"disclosureIndicator"_s);
}

ui::Image mainButtonContainer()
{
    return image(u"mainButtonContainer"_s);
}

} // namespace parvelo::SDKImages
