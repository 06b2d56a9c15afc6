#pragma once

#include "kits/design/images/IImageResolver.h"

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

namespace parvelo {

class CommonDIContext;

/// The illustrations of the closing sheets.
namespace SheetIcon {

inline const QString noAccess = QStringLiteral("No access.png");
inline const QString error = QStringLiteral("PIN_SetupError.png");
inline const QString paid = QStringLiteral("Payments done.png");

} // namespace SheetIcon

/// Null without an address.
[[nodiscard]] std::shared_ptr<design::IImageResolver> remoteImageResolver(CommonDIContext& di,
                                                                          const std::optional<QUrl>& url);

/// Null when the name is empty or gives no address.
[[nodiscard]] std::shared_ptr<design::IImageResolver> mainIconResolver(CommonDIContext& di, const QString& name);

} // namespace parvelo
