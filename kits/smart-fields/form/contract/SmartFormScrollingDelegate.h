#pragma once

#include "kits/smart-fields/form/contract/ISmartFieldModule.h"
#include "kits/smart-fields/form/contract/SFUserInputSource.h"

#include <optional>

namespace parvelo::fields {

class SmartForm;

/// Keeps the edited field of a scrolling form in sight.
class SmartFormScrollingDelegate {
public:
    virtual ~SmartFormScrollingDelegate() = default;

    /// `accessoryItemsAdditionalInset` is the room to keep free under the field and its hint.
    virtual void focusField(ISmartFieldModule& field, SmartForm& form, std::optional<SFUserInputSource> inputSource,
                            int accessoryItemsAdditionalInset) = 0;

    /// The field has shown its suggestions, or taken them away.
    virtual void setExpandedContext(bool isExpanded, ISmartFieldModule& field, SmartForm& form) = 0;

    virtual void endUserInput() = 0;

    /// A field has changed its size.
    virtual void restoreExpandedContextFixation() = 0;
};

} // namespace parvelo::fields
