/*
 * Wraps the controller's leave() as an SFExecutable, so that it can be run like the form's other
 * actions. With nothing pinned, execute() changes nothing, as leave() then returns early.
 */
#pragma once

#include "kits/smart-fields/form/keyboard/SFExecutable.h"
#include "kits/smart-fields/form/scrolling/SFSmartFormPlainExpandedContextController.h"

namespace parvelo::fields {

/// Releases a pinned field. The controller must outlive the operation.
class ExpandedContextLeaveOperation final : public SFExecutable {
public:
    explicit ExpandedContextLeaveOperation(SFSmartFormPlainExpandedContextController& expandedContextController)
        : m_expandedContextController(expandedContextController)
    {
    }

    void execute() override { m_expandedContextController.leave(); }

private:
    SFSmartFormPlainExpandedContextController& m_expandedContextController;
};

} // namespace parvelo::fields
