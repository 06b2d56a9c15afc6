#pragma once

#include "kits/design/card-field/BRMCardFieldConfig.h"
#include "kits/design/card-field/BRMCardInfo.h"
#include "kits/design/card-field/CardNumberTextField.h"
#include "kits/design/card-field/RevealProgress.h"
#include "platform/ui/controls/View.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace parvelo::design {

/// The three inputs of a card field. Expanded, the number spans the row; collapsed, it shows only its last digits
/// and the date and the CVC slide in beside it. It starts expanded.
class BRMCardFieldInputView : public ui::View {
public:
    static constexpr int collapsedNumberWidth = 60;

    BRMCardFieldInputView(std::shared_ptr<const BRMCardInfo> cardInfo, QWidget* parent);

    [[nodiscard]] CardNumberTextField& numberTextField() const { return *m_numberTextField; }
    [[nodiscard]] ui::TextField& dateTextField() const { return *m_dateTextField; }
    [[nodiscard]] ui::TextField& cvcTextField() const { return *m_cvcTextField; }

    void apply(const BRMCardFieldConfig& config);
    /// How far from this view's centre the date stands, so that it can be centred in the whole field.
    void setDateFieldCenterOffset(int offset);

    [[nodiscard]] bool expanded() const { return !m_details.isRevealed(); }
    /// Does nothing in secure mode.
    void expandNumber();
    /// Also moves the focus on: to the CVC when only that is missing, else to the date.
    void collapseNumber(bool animated);
    /// Makes the inputs show the card data, the number in the form that suits the state.
    void showCardInfo();

    /// Colours an input and its placeholder, and gives one that is wrong the words of what is wrong, which a reader
    /// hears as its description; none marks it right.
    void markField(ui::TextField& field, const std::optional<QString>& problem);
    void markFields(const std::optional<QString>& number, const std::optional<QString>& date,
                    const std::optional<QString>& cvc);
    /// The words of the first input marked wrong, in the order of the row.
    [[nodiscard]] std::optional<QString> problem() const;
    /// Called when `problem()` has changed.
    std::function<void()> onProblemChange;

    [[nodiscard]] bool isFirstResponder() const;
    bool becomeFirstResponder();
    bool resignFirstResponder();

protected:
    void layoutSubviews() override;

private:
    [[nodiscard]] std::array<ui::TextField*, 3> textFields() const;
    [[nodiscard]] QString placeholder(const ui::TextField& field) const;
    [[nodiscard]] std::size_t indexOf(const ui::TextField& field) const;
    /// What a reader hears after an input's name while it is right: the date's format.
    [[nodiscard]] QString description(const ui::TextField& field) const;
    void applyModes();
    void installToolbar();
    void updateDetailsVisibility();

    std::shared_ptr<const BRMCardInfo> m_cardInfo;
    BRMCardFieldConfig m_config;
    CardNumberTextField* m_numberTextField = new CardNumberTextField(this);
    ui::TextField* m_dateTextField = new ui::TextField(this);
    ui::TextField* m_cvcTextField = new ui::TextField(this);
    std::unique_ptr<QWidget> m_toolbar;
    /// The date and the CVC, which take the room that the number gives up.
    RevealProgress m_details;
    int m_dateFieldCenterOffset = 0;
    /// Of the number, the date and the CVC.
    std::array<std::optional<QString>, 3> m_problems;
};

} // namespace parvelo::design
