#pragma once

#include "kits/smart-fields/form/contract/ISmartFieldModule.h"
#include "kits/smart-fields/form/contract/SFUserInputSource.h"

#include <QString>
#include <memory>
#include <optional>

namespace parvelo::fields {

/// What a module reports to its form, or to the combined module that it is part of.
class SmartFieldModuleDelegate {
public:
    virtual ~SmartFieldModuleDelegate() = default;

    virtual void smartFieldModuleWillBecomeActive(ISmartFieldModule& module,
                                                  std::optional<SFUserInputSource> inputSource) = 0;
    virtual void smartFieldModuleDidChangeBounds(ISmartFieldModule& module) = 0;
    virtual void smartFieldModuleDidBecomeActive(ISmartFieldModule& module) = 0;

    /// The first and the last report of the end of editing.
    virtual void smartFieldModuleDidBecomeInactive(ISmartFieldModule& module) = 0;
    virtual void smartFieldModuleDidEndEditing(ISmartFieldModule& module) = 0;

    /// The text changed, whoever changed it.
    virtual void smartFieldModuleDidChangeText(ISmartFieldModule& module, const QString& text) = 0;

    /// The customer changed the value.
    virtual void smartFieldModuleDidChangeValue(ISmartFieldModule& module) = 0;

    /// A picked suggestion or list value has completed the field.
    virtual void smartFieldModuleDidRequestNext(ISmartFieldModule& module) = 0;

    /// Return or Enter, in a field that ends its editing with it, picked no suggestion.
    virtual void smartFieldModuleDidPressReturn(ISmartFieldModule& module) = 0;

    virtual void smartFieldModuleDidChangeSuggestsVisibility(ISmartFieldModule& module, bool isShown,
                                                             std::optional<SFUserInputSource> inputSource,
                                                             bool force) = 0;

    /// Asks for a hint or a list under the field. `view` may be null; the module goes on owning it.
    virtual void smartFieldModuleShowAttachedView(ISmartFieldModule& module, ui::View* view,
                                                  bool stretchesToBottom) = 0;
    virtual void smartFieldModuleHideAttachedView(ISmartFieldModule& module, ui::View* view,
                                                  bool stretchesToBottom) = 0;

    /// An input of that height has come up in place of the keyboard.
    virtual void smartFieldModuleDidShowStaticSuggests(ISmartFieldModule& module, std::optional<int> height) = 0;
    virtual void smartFieldModuleDidPresentInputController(ISmartFieldModule& module,
                                                           const std::shared_ptr<ui::ViewController>& controller) = 0;
};

} // namespace parvelo::fields
