#pragma once

#include "kits/acquiring/ui/polling/PaymentPollingView.h"

namespace parvelo::acquiring {

/// A payment by SBP link needs the same two layers as the polling screen: a content, and a loading view above it.
using SBPUrlPaymentView = PaymentPollingView;

} // namespace parvelo::acquiring
