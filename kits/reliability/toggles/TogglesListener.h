#pragma once

#include "kits/reliability/toggles/FeatureDescription.h"

namespace parvelo::reliability {

/// Learns of every reading of a `Toggle`, on the reader's thread. Values come as JSON, whatever the toggle's type.
class TogglesListener {
public:
    virtual ~TogglesListener() = default;

    virtual void didResolve(const Feature<Json>& feature, const FeatureDescription<Json>& description) = 0;
};

} // namespace parvelo::reliability
