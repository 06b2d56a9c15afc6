#pragma once

#include "kits/smart-fields/form/contract/FieldView.h"
#include "kits/smart-fields/form/input/CustomTextView.h"
#include "kits/smart-fields/form/input/FloatingTitleView.h"
#include "kits/smart-fields/form/input/SFTextInputViewConfiguration.h"
#include "kits/smart-fields/form/input/SFTextInputViewDelegate.h"
#include "kits/smart-fields/form/input/UnderlineView.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/Label.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace parvelo::fields {

enum class TextSmartFieldViewState { selected, normal, unsure, error, disabled };

/// The view of one text field: the text with its floating title, placeholder and underline, and optionally a symbol
/// after the text and a clear button or other accessory at the right end.
///
/// Building and layout are in SFTextInputView.cpp, the looks in SFTextInputViewLooks.cpp, and focus and typing in
/// SFTextInputViewEditing.cpp.
class SFTextInputView final : public FieldView {
public:
    enum class TitleState { normal, error, selected, disabled, unsure };

    struct UserInteraction {
        /// The field is never edited; a tap runs the action.
        struct Disabled {
            std::function<void()> customAction;
        };
        struct Enabled {};
        /// The field becomes active without a keyboard, for its module to bring up another input.
        struct TextFieldDisabled {};
    };
    using UserInteractionType =
        std::variant<UserInteraction::Disabled, UserInteraction::Enabled, UserInteraction::TextFieldDisabled>;

    /// The margins stay those of this style, whatever is applied later.
    explicit SFTextInputView(const SFTextInputViewStyle& style);

    void configure(const SFTextInputViewConfiguration& configuration);
    void apply(const SFTextInputViewStyle& style);
    [[nodiscard]] const SFTextInputViewStyle& style() const { return m_style; }

    void setDelegate(std::weak_ptr<SFTextInputViewDelegate> delegate);
    void setUserInteractionType(UserInteractionType type);

    [[nodiscard]] CustomTextView& textView() const { return *m_textView; }
    [[nodiscard]] const FloatingTitleView& titleView() const { return *m_titleView; }
    [[nodiscard]] const UnderlineView& lineView() const { return *m_lineView; }

    /// The state that the module set last. A change of the text turns `error` into `normal`.
    [[nodiscard]] TextSmartFieldViewState state() const { return m_state; }
    /// Only records the state.
    void setState(TextSmartFieldViewState state);
    /// The validation message on show under the field, which assistive tools read with it.
    void setErrorMessage(const std::optional<QString>& message);
    /// Records the state and takes its look. The unsure, error and disabled looks end the editing.
    void showState(TextSmartFieldViewState state);

    /// Without `hasText` the view judges by its own text whether the title must make way.
    void setTitleState(TitleState state, std::optional<bool> hasText = std::nullopt);

    [[nodiscard]] bool isFirstResponder() const override { return m_isFirstResponder; }
    [[nodiscard]] bool canBecomeFirstResponder() const override;
    /// False, with nothing reported, when the view is active already.
    bool becomeFirstResponder() override;
    /// Reports to the delegate also when the view is not active.
    bool resignFirstResponder() override;

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void layoutSubviews() override;
    void resizeEvent(QResizeEvent* event) override;
    /// Takes the arrow keys that the text leaves alone, for the suggestions.
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class TextViewState { normal, error, disabled, unsure };

    void setupPlaceholder();
    void setTitle(const QString& title);
    void setSymbol(const std::optional<QString>& symbol);
    void setAccessoryView(QWidget* view);
    [[nodiscard]] QWidget* makeClearButton();
    void styleSymbolView();
    [[nodiscard]] int accessoryLeading(int width) const;
    [[nodiscard]] QRect textFrame(int width) const;
    void layoutAroundText(const QRect& text);

    [[nodiscard]] bool hasText() const { return !m_textView->text().isEmpty(); }
    [[nodiscard]] bool hasTitle() const { return !m_titleView->text().isEmpty(); }
    [[nodiscard]] bool titleDisappears(TitleDisappearStyle style) const;
    void setNormalState();
    void setUnsureState();
    void setErrorState();
    void setDisabledState();
    void setLineSelected(bool isSelected);
    [[nodiscard]] UnderlineView::Look lineLook() const;
    [[nodiscard]] FloatingTitleView::Look titleLook(const ui::Color& color) const;
    [[nodiscard]] ui::Color titleColor() const;
    [[nodiscard]] ui::Color textColor() const;
    void setTextViewState(TextViewState state);
    void setSymbolHidden(bool isHidden);
    void updateAccessoryViewVisibility();
    void handleTextChange();

    void connectTextView();
    [[nodiscard]] bool isTypingEnabled() const;
    [[nodiscard]] bool ask(bool (SFTextInputViewDelegate::*question)()) const;
    void tell(void (SFTextInputViewDelegate::*report)()) const;
    void textViewDidBeginEditing();
    void textViewDidEndEditing();
    bool textViewShouldChangeText(ui::TextRange range, const QString& replacement);
    void clearButtonTapped();
    void coveringViewTapped();

    std::optional<SFTextInputViewConfiguration> m_configuration;
    SFTextInputViewStyle m_style;
    const QMargins m_textMargins;
    const QMargins m_lineMargins;
    std::weak_ptr<SFTextInputViewDelegate> m_delegate;
    UserInteractionType m_userInteractionType = UserInteraction::Enabled{};

    CustomTextView* m_textView;
    ui::Label* m_placeholder;
    UnderlineView* m_lineView;
    FloatingTitleView* m_titleView;
    /// Lies over the field and takes its taps while typing is off.
    ui::Control* m_userInteractiveView;
    ui::Label* m_symbolView = nullptr;
    QPointer<QWidget> m_accessoryView;

    TextSmartFieldViewState m_state = TextSmartFieldViewState::normal;
    TitleState m_titleState = TitleState::normal;
    TextViewState m_textViewState = TextViewState::normal;
    bool m_isTitleAsHint = false;
    bool m_isTitleFadedOut = false;
    bool m_isLineSelected = false;
    bool m_isSymbolHidden = true;

    /// The activation has begun; `m_isFirstResponder` follows when it is through.
    bool m_hasBecomeFirstResponder = false;
    bool m_isFirstResponder = false;
    bool m_isResigningResponder = false;
};

} // namespace parvelo::fields
