#pragma once

#include "kits/smart-fields/form/contract/IErrorPresentationBehavior.h"
#include "kits/smart-fields/form/contract/OwnedView.h"
#include "kits/smart-fields/form/contract/ReportingFieldModule.h"
#include "kits/smart-fields/form/hint/HintProvider.h"
#include "kits/smart-fields/form/input/SFTextInputView.h"
#include "kits/smart-fields/form/suggest/ISFSuggestCoordinatorInput.h"
#include "kits/smart-fields/form/text/PredefiningContext.h"
#include "kits/smart-fields/form/text/SFInputDataSourceBase.h"
#include "kits/smart-fields/formatting/FormatterContext.h"
#include "kits/smart-fields/validation/SmartFieldValidator.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo::fields {

/// All that a text field does without knowing the type of its value; `TextSmartFieldModuleBase` adds that.
///
/// Text, value and validation are in TextFieldModule.cpp; focus, suggestions and pickers in TextFieldModuleEditing.cpp.
class TextFieldModule : public ReportingFieldModule,
                        public IErrorPresentationBehavior,
                        private SFTextInputViewDelegate,
                        private ISFSuggestCoordinatorOutput {
public:
    ~TextFieldModule() override;

    [[nodiscard]] SFTextInputView* view() const override { return m_view.get(); }
    /// Null for a field without a hint.
    [[nodiscard]] KeyboardAvoidingContainer* hintView() const;

    void setAnyValue(const std::any& value) override;

    /// A field that fails loses the focus.
    bool validate() override;
    /// The answer of the last `validate()`.
    [[nodiscard]] std::optional<bool> isValid() const { return m_isValid; }
    [[nodiscard]] bool isComplete() const override;

    bool deactivate() override;
    [[nodiscard]] bool isActive() const override;
    bool closeSuggests() override;
    [[nodiscard]] bool isDisabled() const override { return m_isDisabled; }
    void setDisabled(bool disabled) override;
    void apply(const SFTextInputViewStyle& style) override;
    [[nodiscard]] int focusHeight() const override;

    [[nodiscard]] bool needToShowError() const override { return m_needToShowError; }
    void setNeedToShowError(bool needed) override { m_needToShowError = needed; }

protected:
    /// The members of a `TextFieldContext` that do not depend on the type of the value.
    struct Collaborators {
        std::optional<FormatterContext> formatter;
        std::shared_ptr<IHintProvider> hintProvider;
        std::shared_ptr<SFInputDataSource> inputDataSource;
        std::shared_ptr<ISFSuggestCoordinatorInput> suggestCoordinator;
        std::shared_ptr<Predifinable> predefinition;
        std::optional<QString> incompleteMessage;
    };

    TextFieldModule(Collaborators collaborators, const SFTextInputViewConfiguration& configuration);

    /// To be called once a `std::shared_ptr` holds the module.
    void connectView();

    /// None when the value is not of the field's type.
    [[nodiscard]] virtual std::optional<QString> textOfValue(const std::any& value) const = 0;
    /// Takes a value of the field's type, or an empty one.
    virtual void setModel(const std::any& value) = 0;
    virtual void setModelFromText(const QString& text) = 0;
    [[nodiscard]] virtual ValidationResult validateModel() const = 0;
    virtual void presentInputDataSource(std::function<void(const std::any&)> onPick) = 0;

private:
    /// What a formatter had against a text, which then stands for no value.
    using Refusal = std::optional<ValidationFailure>;

    [[nodiscard]] const QString& text() const;
    [[nodiscard]] bool isPrefix(const QString& text) const;
    /// Something is typed, but it makes no value: a text that is partly typed or that the formatter refused.
    [[nodiscard]] bool isUnfinished() const;
    /// Something is typed, and it makes no value or a wrong one: the field is judged as it is left, whatever its rules.
    [[nodiscard]] bool isLeftWrong() const;
    /// What a whole value of such a field fails, which it shows as soon as it is typed, as the formatter's refusals.
    [[nodiscard]] ValidationResult wholeValueFailure() const;
    /// The words for a field that fails, when its validation has none.
    [[nodiscard]] std::optional<QString> wordsForFailure(const std::optional<QString>& message) const;
    void clearValue();
    Refusal setFormattedText(const QString& text);
    [[nodiscard]] Refusal applyTextFormatter(ITextFormatter& formatter, const QString& text);
    void applyTextInputFormatter(ITextInputFormatter& formatter, ui::TextRange range, const QString& replacement);
    [[nodiscard]] Refusal applyFormattedEdit(ui::TextRange range, const QString& replacement);
    void applyEdit(ui::TextRange range, const QString& replacement);
    void takeModelFromText(const Refusal& refusal = {});
    void finishTextUpdate(const Refusal& refusal = {});
    void showValidationError(const std::optional<QString>& message);
    void hideValidationError();

    bool textViewShouldBeginEditing() override;
    bool textViewShouldChangeText(ui::TextRange range, const QString& replacement) override;
    void sfTextInputViewDidBecomeActive() override;
    void sfTextInputViewDidBecomeInactive() override;
    void sfTextInputViewDidChangeBounds() override;
    void didTapOnClearButton() override;
    bool sfTextInputViewDidPressReturn() override;
    bool sfTextInputViewDidPressVerticalArrow(bool down) override;
    /// Takes the list of suggestions away, and only that.
    bool sfTextInputViewDidPressEscape() override;

    void showSuggestController(const std::shared_ptr<ui::ViewController>& controller) override;
    void hideSuggestController(const std::shared_ptr<ui::ViewController>& controller,
                               const std::optional<AnySuggest>& selectedSuggest) override;
    void didSelectSuggest(const AnySuggest& suggest, SuggestType suggestType) override;

    [[nodiscard]] SFUserInputSource userInputSource() const;
    void showPrefix();
    void completeWith(const std::any& value);
    void applyFinalSuggest(const AnySuggest& suggest);
    void applyVehicleMarkSuggest(const AnySuggest& suggest);

    Collaborators m_context;
    OwnedView<SFTextInputView> m_view;
    std::optional<bool> m_isValid;
    /// What the formatter had against the text as it stands.
    std::optional<QString> m_refusalMessage;
    bool m_isDisabled = false;
    bool m_needToShowError = false;
    /// The hint shows this field's own words, which stay under it once it is left.
    bool m_hintHasWords = false;
    bool m_isValidating = false;
};

} // namespace parvelo::fields
