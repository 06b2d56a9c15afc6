/*
 * Builds the file name for one screen scale and looks it up in the kit's bundle.
 */
#include "kits/acquiring/ui/bundle/BundleImageProvider.h"

#include "kits/acquiring/ui/bundle/KorvoUIBundle.h"

namespace parvelo::acquiring {

BundleImageProvider::BundleImageProvider(double screenScale)
    : m_scale(static_cast<int>(screenScale))
{
}

std::optional<QUrl> BundleImageProvider::urlForImage(const QString& name, const QString& extension) const
{
    const auto path = korvoUIBundle().path(QString("%1@%2x.%3").arg(name, QString::number(m_scale), extension));
    if (!path) {
        return std::nullopt;
    }
    // A resource path such as ":/icon.png" brings its own colon, giving "qrc:/icon.png".
    return QUrl("qrc" + *path);
}

} // namespace parvelo::acquiring
