#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace parvelo::acquiring {

/// Finds the bitmap files of the kit's bundle that come in one version for each screen scale.
class BundleImageProvider {
public:
    explicit BundleImageProvider(double screenScale);

    /// The "qrc:" address of "<name>@<whole scale>x.<extension>". No other scale stands in for a missing file.
    [[nodiscard]] std::optional<QUrl> urlForImage(const QString& name, const QString& extension) const;

private:
    int m_scale;
};

} // namespace parvelo::acquiring
