/*
 * Declares the opener that puts a payment link under a bank's own scheme. An unusable link is
 * returned as an error at once, while the outcome of opening arrives through the completion.
 */
#pragma once

#include "kits/acquiring/ui/sbp/services/SBPApplicationOpener.h"
#include "platform/ui/application/UrlOpener.h"

#include <memory>

namespace parvelo::acquiring {

class DefaultSBPApplicationOpener final : public SBPApplicationOpener {
public:
    using Error = SBPLinkError;

    explicit DefaultSBPApplicationOpener(std::shared_ptr<ui::UrlOpener> application);

    [[nodiscard]] Result<void, Error> openSBPUrl(const QUrl& url, const SBPBank& bank,
                                                 std::function<void(bool opened)> completion) override;

private:
    std::shared_ptr<ui::UrlOpener> m_application;
};

} // namespace parvelo::acquiring
