#pragma once

#include "platform/ui/application/UrlOpener.h"

namespace parvelo::ui {

/// Opens addresses with the applications that the desktop has registered for their schemes.
class DesktopUrlOpener : public UrlOpener {
protected:
    [[nodiscard]] bool hasHandler(const QUrl& url) const override;
    [[nodiscard]] bool launch(const QUrl& url) override;
};

} // namespace parvelo::ui
