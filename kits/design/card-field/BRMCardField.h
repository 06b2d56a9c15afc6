#pragma once

#include "kits/design/card-field/BRMCardFieldButtonsView.h"
#include "kits/design/card-field/BRMCardFieldConfig.h"
#include "kits/design/card-field/BRMCardFieldIconsView.h"
#include "kits/design/card-field/BRMCardFieldInputView.h"
#include "kits/design/card-field/CardInputFormatter.h"
#include "kits/design/card-field/ICardField.h"
#include "kits/design/card-field/IFlagImageProvider.h"
#include "kits/design/card-field/IPaymentSystemProvider.h"
#include "kits/design/card-field/PasteSuggestion.h"
#include "platform/core/Lifetime.h"
#include "platform/core/ObserverList.h"

#include <functional>
#include <memory>
#include <optional>

namespace parvelo::design {

/// The reports of a card field. To get rid of the field inside one, use `deleteLater()`.
struct BRMCardFieldDelegate {
    std::function<void()> cardFieldDidChange;
    std::function<void()> cardFieldDidEndInput;
    std::function<void(BRMCardType)> didRecognizeCardType;
    /// `errorMessage()` has changed.
    std::function<void()> cardFieldDidChangeErrorMessage;
};

/// One row for a card's number, expiry date and CVC. It formats and checks each, colours what is wrong, and moves
/// the focus on by itself.
class BRMCardField : public ui::View, public ICardField {
public:
    explicit BRMCardField(QWidget* parent = nullptr);

    [[nodiscard]] const BRMCardInfo& cardInfo() const override { return *m_cardInfo; }
    void setScanner(std::shared_ptr<ICardScanner> scanner,
                    std::weak_ptr<ui::ViewController> viewControllerForScanner) override;
    void setCard(const QString& number, const QString& date, const QString& cvc) override;
    bool validate() override;
    [[nodiscard]] bool isComplete() const override;
    void markAsSuspicious(bool isSuspicious) override;
    void markAsInvalid(bool isInvalid) override;
    /// What is wrong with the first part that the field marks, in words for under it; none while nothing is marked.
    [[nodiscard]] std::optional<QString> errorMessage() const { return m_inputView->problem(); }

    [[nodiscard]] const BRMCardFieldConfig& config() const { return m_config; }
    void setConfig(const BRMCardFieldConfig& config);
    void setMaskProvider(std::shared_ptr<IMaskProvider> provider);

    /// A disabled field is greyed and takes no input.
    [[nodiscard]] bool disabled() const { return m_isDisabled; }
    void setDisabled(bool disabled);

    [[nodiscard]] bool isFirstResponder() const;
    bool becomeFirstResponder();
    bool resignFirstResponder();

    [[nodiscard]] const BRMCardFieldInputView& cardInputView() const { return *m_inputView; }
    [[nodiscard]] const BRMCardFieldIconsView& iconsView() const { return *m_iconsView; }
    [[nodiscard]] const BRMCardFieldButtonsView& buttonsView() const { return *m_buttonsView; }

    /// The configured height; an owner may fix another.
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    BRMCardFieldDelegate delegate;
    std::shared_ptr<IPaymentSystemProvider> paymentSystemProvider;
    std::shared_ptr<IFlagImageProvider> flagImageProvider;

protected:
    /// A whole date that has not passed.
    [[nodiscard]] virtual bool isDateValid() const;

private:
    void setUpLayout();
    void setUpNumberInput();
    void setUpDetailInputs();
    void setAccessibilityIdentifiers();
    void updateAppearance();

    [[nodiscard]] bool isNumberAcceptable() const;
    [[nodiscard]] bool isCvcComplete() const;

    bool shouldChangeNumber(ui::TextRange range, const QString& replacement);
    void handleNumberFieldTouchDown();
    bool handleNumberFieldTab(bool forward);
    void numberTextDidChange();
    void dateTextDidChange();
    void cvcTextDidChange();
    void endInput();
    /// A part that the customer leaves unfinished or wrong is marked as they leave it; an empty one is not.
    void markLeftField(ui::TextField& field, const std::optional<QString>& problem);
    [[nodiscard]] std::optional<QString> numberProblem() const;
    [[nodiscard]] std::optional<QString> dateProblem() const;
    [[nodiscard]] std::optional<QString> cvcProblem() const;

    void updateInputs();
    void numberDidChange();
    void collapseNumber();
    void updateButtons();
    void updateIcons();

    void scanCard();
    [[nodiscard]] std::optional<QString> pasteCandidate() const;
    void suggestPasteIfNeeded();
    void pasteCardNumber();

    BRMCardFieldConfig m_config;
    std::shared_ptr<BRMCardInfo> m_cardInfo = std::make_shared<BRMCardInfo>();
    CardInputFormatter m_inputFormatter{m_cardInfo};
    BRMCardFieldIconsView* m_iconsView = new BRMCardFieldIconsView(this);
    BRMCardFieldInputView* m_inputView = new BRMCardFieldInputView(m_cardInfo, this);
    BRMCardFieldButtonsView* m_buttonsView = new BRMCardFieldButtonsView(m_cardInfo, this);
    std::shared_ptr<ICardScanner> m_scanner;
    std::weak_ptr<ui::ViewController> m_viewControllerForScanner;
    PasteSuggestion m_pasteSuggestion;
    Subscription m_activations;
    /// Reset for every new number, so that a provider's late answer for an old one is dropped.
    Lifetime m_iconRequests;
    bool m_isDisabled = false;
};

} // namespace parvelo::design
