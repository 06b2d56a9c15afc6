#pragma once

#include "kits/acquiring/ui/presentation/common-sheet/CommonSheetState.h"

namespace parvelo::acquiring {

/// The common sheet as its presenter sees it.
class ICommonSheetView {
public:
    virtual ~ICommonSheetView() = default;

    virtual void update(const CommonSheetState& state) = 0;
    /// Ends with the presenter's `viewWasClosed()`.
    virtual void close() = 0;
};

/// Decides what the common sheet shows. The sheet owns it.
class ICommonSheetPresenter {
public:
    virtual ~ICommonSheetPresenter() = default;

    virtual void viewDidLoad() = 0;
    virtual void primaryButtonTapped() = 0;
    virtual void secondaryButtonTapped() = 0;
    virtual void viewWasClosed() = 0;
    [[nodiscard]] virtual bool canDismissView() const = 0;
};

} // namespace parvelo::acquiring
