#pragma once

#include <QUrl>

namespace parvelo {

class IParveloContractView {
public:
    virtual ~IParveloContractView() = default;

    virtual void load(const QUrl& url) = 0;
    /// Says in the screen's own place that the document, which has been received, cannot be shown.
    virtual void showCannotBeShown() = 0;
};

} // namespace parvelo
