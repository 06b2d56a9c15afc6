#pragma once

#include "kits/smart-fields/form/combined/SFCombinedFieldInputView.h"
#include "kits/smart-fields/form/contract/IStepable.h"
#include "kits/smart-fields/form/contract/OwnedView.h"
#include "kits/smart-fields/form/contract/ReportingFieldModule.h"
#include "kits/smart-fields/form/hint/HintProvider.h"
#include "kits/smart-fields/form/text/TextFieldModule.h"
#include "kits/smart-fields/validation/SmartFieldValidator.h"

#include <memory>
#include <vector>

namespace parvelo::fields {

/// Several text fields that the form takes for one: all that does not depend on the type of their joint value, which
/// `CombinedSmartFieldModule` adds. It passes its fields' reports on, except those that concern only the row's inside.
class CombinedFieldModule : public ReportingFieldModule,
                            public IStepable,
                            private SmartFieldModuleDelegate,
                            private SFCombinedFieldInputViewDelegate {
public:
    using InnerModules = std::vector<std::shared_ptr<TextFieldModule>>;

    [[nodiscard]] SFCombinedFieldInputView* view() const override { return m_inputView.get(); }
    /// Null for a row without a hint.
    [[nodiscard]] KeyboardAvoidingContainer* hintView() const;
    [[nodiscard]] const InnerModules& modules() const { return m_modules; }

    void setContainerProvider(std::weak_ptr<ISmartFieldModuleContainerProvider> provider) override;

    bool deactivate() override;
    [[nodiscard]] bool isActive() const override;
    bool closeSuggests() override;
    [[nodiscard]] bool isDisabled() const override { return m_isDisabled; }
    void setDisabled(bool disabled) override;
    /// Restyles the inner fields; the collapsed row keeps its look.
    void apply(const SFTextInputViewStyle& style) override;
    [[nodiscard]] int focusHeight() const override;

    [[nodiscard]] std::optional<int> currentStep() const override;
    [[nodiscard]] int stepsCount() const override;
    bool stepForward() override;

protected:
    CombinedFieldModule(InnerModules modules, std::shared_ptr<IHintProvider> hintProvider, const QString& title);

    /// To be called once a `std::shared_ptr` holds the module.
    void connectParts();

    /// The joint value as the collapsed row shows it.
    [[nodiscard]] virtual QString displayText() const = 0;
    void updateInactiveViewText();

    /// Validates every inner field, and marks the row when one fails.
    bool validateModules();
    /// Shows the verdict on the joint value, and answers whether it is valid.
    bool applyValidationResult(const ValidationResult& failure);

private:
    void showRestingState();
    /// None brings the hint text back.
    void setErrorMessage(const std::optional<QString>& message);
    [[nodiscard]] ISmartFieldModule& anchorFor(ISmartFieldModule& module, bool stretchesToBottom);

    void smartFieldModuleWillBecomeActive(ISmartFieldModule& module,
                                          std::optional<SFUserInputSource> inputSource) override;
    void smartFieldModuleDidChangeBounds(ISmartFieldModule& module) override;
    void smartFieldModuleDidBecomeActive(ISmartFieldModule& module) override;
    void smartFieldModuleDidBecomeInactive(ISmartFieldModule& module) override;
    void smartFieldModuleDidEndEditing(ISmartFieldModule& module) override;
    void smartFieldModuleDidChangeText(ISmartFieldModule& module, const QString& text) override;
    void smartFieldModuleDidChangeValue(ISmartFieldModule& module) override;
    void smartFieldModuleDidRequestNext(ISmartFieldModule& module) override;
    void smartFieldModuleDidPressReturn(ISmartFieldModule& module) override;
    void smartFieldModuleDidChangeSuggestsVisibility(ISmartFieldModule& module, bool isShown,
                                                     std::optional<SFUserInputSource> inputSource, bool force) override;
    void smartFieldModuleShowAttachedView(ISmartFieldModule& module, ui::View* view, bool stretchesToBottom) override;
    void smartFieldModuleHideAttachedView(ISmartFieldModule& module, ui::View* view, bool stretchesToBottom) override;
    void smartFieldModuleDidShowStaticSuggests(ISmartFieldModule&, std::optional<int>) override {}
    void smartFieldModuleDidPresentInputController(ISmartFieldModule&,
                                                   const std::shared_ptr<ui::ViewController>&) override
    {
    }

    void combinedFieldInputViewWillBecomeActive() override;
    void combinedFieldInputViewDidBecomeActive() override;
    void combinedFieldInputViewWillResignActive() override;
    void combinedFieldInputViewDidResignActive() override;

    InnerModules m_modules;
    std::shared_ptr<IHintProvider> m_hintProvider;
    OwnedView<SFCombinedFieldInputView> m_inputView;
    bool m_isDisabled = false;
    /// The hint shows the row's words.
    bool m_hintHasWords = false;
};

} // namespace parvelo::fields
