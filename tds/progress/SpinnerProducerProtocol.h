#pragma once

#include "tds/progress/ExternalProgressDialog.h"

#include <memory>

namespace parvelo::tds {

/// Lets the host put its own indicator in place of the SDK's.
class SpinnerProducerProtocol {
public:
    virtual ~SpinnerProducerProtocol() = default;

    /// Asked once for every wait. The SDK only starts and stops the result.
    [[nodiscard]] virtual std::shared_ptr<ExternalProgressDialog>
    getSpinner(const std::shared_ptr<ui::ViewController>& controller) = 0;
};

} // namespace parvelo::tds
