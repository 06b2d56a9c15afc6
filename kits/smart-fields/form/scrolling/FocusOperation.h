#pragma once

#include "kits/smart-fields/form/contract/ISmartFieldModule.h"
#include "kits/smart-fields/form/keyboard/SFExecutable.h"
#include "kits/smart-fields/form/scrolling/SFSmartFormPlainExpandedContextController.h"
#include "kits/smart-fields/form/scrolling/SFSmartFormScrollController.h"

#include <QPointer>
#include <memory>

namespace parvelo::fields {

struct SFFieldFocusContext {
    std::weak_ptr<ISmartFieldModule> field;
    QPointer<QWidget> form;
    /// The room to keep visible below the field and its hint.
    int accessoryItemsAdditionalInset = 0;
};

/// Releases a pinned field, and scrolls the focused one into sight. The controllers must outlive the operation.
class FocusOperation final : public SFExecutable {
public:
    FocusOperation(SFSmartFormPlainExpandedContextController& expandedContextController,
                   SFSmartFormScrollController& scrollController, SFFieldFocusContext context);

    void execute() override;

private:
    SFSmartFormPlainExpandedContextController& m_expandedContextController;
    SFSmartFormScrollController& m_scrollController;
    SFFieldFocusContext m_context;
};

} // namespace parvelo::fields
