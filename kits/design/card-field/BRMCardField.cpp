/*
 * Joins the icons, the three inputs and the buttons into one field around a single BRMCardInfo,
 * which the formatter, the input view and the buttons view share. Typed text is first offered to a
 * shouldChange handler, then a didChange handler stores it in the card info, updates marks and
 * focus, and reports to the delegate. setCard() goes the other way: it fills the card info and
 * then refreshes the views through updateInputs(). The number input is either expanded for typing
 * or collapsed to make room for the date and CVC, and the buttons follow that state.
 */
#include "kits/design/card-field/BRMCardField.h"

#include "kits/design/card-field/BRMCardNumberUtils.h"
#include "kits/design/card-field/ExpiryDate.h"
#include "platform/core/Callback.h"
#include "platform/core/dispatch/DispatchQueue.h"
#include "platform/core/text/Digits.h"
#include "platform/core/time/Clock.h"
#include "platform/ui/application/ApplicationActivity.h"

#include <QHBoxLayout>
#include <utility>

namespace parvelo::design {

BRMCardField::BRMCardField(QWidget* parent)
    : View(parent)
{
    setUpLayout();
    setUpNumberInput();
    setUpDetailInputs();
    // Icons 40 wide give the date field an offset of -20.
    m_iconsView->iconsViewDidUpdateOffset = [this](int width) { m_inputView->setDateFieldCenterOffset(-width / 2); };
    m_buttonsView->nextButton().onTap = [this] { collapseNumber(); };
    m_buttonsView->scanButton().onTap = [this] { scanCard(); };
    m_inputView->onProblemChange = [this] { callIfSet(delegate.cardFieldDidChangeErrorMessage); };
    // The customer may have copied a number in another application, so the pasteboard is looked at
    // again on return.
    m_activations = ui::ApplicationActivity::current()->observeDidBecomeActive([this] { suggestPasteIfNeeded(); });
    setAccessibilityIdentifiers();
    updateAppearance();
}

void BRMCardField::setScanner(std::shared_ptr<ICardScanner> scanner,
                              std::weak_ptr<ui::ViewController> viewControllerForScanner)
{
    m_scanner = std::move(scanner);
    m_viewControllerForScanner = std::move(viewControllerForScanner);
    // Decided once, here. The controller is held weakly and may be gone by the time of a tap, so
    // scanCard() checks again.
    m_buttonsView->isScanAllowed = m_scanner && !m_viewControllerForScanner.expired();
    m_buttonsView->updateButtons(m_inputView->expanded(), false);
}

void BRMCardField::setCard(const QString& number, const QString& date, const QString& cvc)
{
    // An empty number also drops the date and CVC given with it, since updateInputs() then clears
    // the whole card.
    m_cardInfo->set(number, date, cvc);
    updateInputs();
    callIfSet(delegate.cardFieldDidChange);
}

bool BRMCardField::validate()
{
    const bool numberValid = isNumberAcceptable();
    const bool dateValid = isDateValid();
    const bool cvcValid = isCvcComplete();
    if (numberValid && !(dateValid && cvcValid)) {
        numberDidChange();
        // numberDidChange() collapses only a number that cannot grow. Here the number is valid and
        // another part is not, so it makes way for that part in any case.
        if (m_config.extendedModeEnabled) {
            collapseNumber();
        }
    }
    // Comes last, so that these marks replace the ones that numberDidChange() has set and that
    // leaving an input may have added.
    m_inputView->markFields(numberProblem(), dateProblem(), cvcProblem());
    return isComplete();
}

bool BRMCardField::isComplete() const
{
    return isNumberAcceptable() && isCvcComplete() && (isDateValid() || !m_config.extendedModeEnabled);
}

void BRMCardField::markAsSuspicious(bool isSuspicious)
{
    if (isSuspicious) {
        m_inputView->numberTextField().setTextColor(m_config.suspiciousTextColor);
    } else {
        // Taking the suspicion back checks the number again, so a wrong number ends up marked as
        // invalid and not as normal.
        markAsInvalid(!isNumberAcceptable());
    }
}

void BRMCardField::markAsInvalid(bool isInvalid)
{
    m_inputView->markField(m_inputView->numberTextField(),
                           isInvalid ? std::optional(m_config.invalidNumberMessage) : std::nullopt);
}

void BRMCardField::setConfig(const BRMCardFieldConfig& config)
{
    m_config = config;
    updateAppearance();
}

void BRMCardField::setMaskProvider(std::shared_ptr<IMaskProvider> provider)
{
    m_cardInfo->maskProvider = std::move(provider);
    // A collapsed input shows only the last digits, and the full number must not be written over
    // them.
    if (m_inputView->expanded()) {
        m_inputView->numberTextField().setText(m_cardInfo->formattedNumber());
    }
}

void BRMCardField::setDisabled(bool disabled)
{
    // Set before the calls below, since updateAppearance() picks the background by this flag.
    m_isDisabled = disabled;
    if (disabled) {
        resignFirstResponder();
    }
    setEnabled(!disabled);
    updateAppearance();
}

bool BRMCardField::isFirstResponder() const
{
    return m_inputView->isFirstResponder();
}

bool BRMCardField::becomeFirstResponder()
{
    return !m_isDisabled && m_inputView->becomeFirstResponder();
}

bool BRMCardField::resignFirstResponder()
{
    return m_inputView->resignFirstResponder();
}

QSize BRMCardField::sizeHint() const
{
    return {BRMCardFieldConfig::narrowDeviceWidth, m_config.minHeight};
}

QSize BRMCardField::minimumSizeHint() const
{
    // A width of 0 lets a layout squeeze the field below its preferred width, while the height
    // stays as configured.
    return {0, m_config.minHeight};
}

bool BRMCardField::isDateValid() const
{
    // Text that does not parse as a date counts as invalid. A card expires by the local date, not
    // by UTC. An override also changes what dateProblem(), isComplete() and the move to the CVC go
    // by.
    const auto date = ExpiryDate::parse(m_cardInfo->date);
    return date && !date->isExpired(Clock::current()->now().toLocalTime().date());
}

void BRMCardField::setUpLayout()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(m_iconsView);
    row->addWidget(m_inputView, 1);
    row->addWidget(m_buttonsView);
}

void BRMCardField::setUpNumberInput()
{
    CardNumberTextField& number = m_inputView->numberTextField();
    number.onTouchDown = [this] { handleNumberFieldTouchDown(); };
    number.onTab = [this](bool forward) { return handleNumberFieldTab(forward); };
    // Focus that arrives without a touch, as from the keyboard, must expand the number too,
    // because shouldChangeNumber() refuses edits while it is collapsed.
    number.delegate.didBeginEditing = [this] { handleNumberFieldTouchDown(); };
    number.delegate.didEndEditing = [this, &number] {
        m_pasteSuggestion.hide();
        markLeftField(number, numberProblem());
    };
    number.delegate.shouldChange = std::bind_front(&BRMCardField::shouldChangeNumber, this);
    number.delegate.didChange = [this] { numberTextDidChange(); };
}

void BRMCardField::setUpDetailInputs()
{
    ui::TextField& date = m_inputView->dateTextField();
    // Touching the date or the CVC means that the customer is done with the number, even if it
    // could still grow.
    date.onTouchDown = [this] { collapseNumber(); };
    date.delegate.shouldChange = [this, &date](ui::TextRange range, const QString& replacement) {
        return m_inputFormatter.shouldChangeDate(date, range, replacement);
    };
    date.delegate.didChange = [this] { dateTextDidChange(); };
    date.delegate.didEndEditing = [this, &date] { markLeftField(date, dateProblem()); };

    ui::TextField& cvc = m_inputView->cvcTextField();
    cvc.onTouchDown = [this] { collapseNumber(); };
    cvc.delegate.shouldChange = [this, &cvc](ui::TextRange range, const QString& replacement) {
        return m_inputFormatter.shouldChangeCvc(cvc, range, replacement);
    };
    cvc.delegate.didChange = [this] { cvcTextDidChange(); };
    cvc.delegate.didEndEditing = [this, &cvc] { markLeftField(cvc, cvcProblem()); };
}

void BRMCardField::setAccessibilityIdentifiers()
{
    m_buttonsView->nextButton().setObjectName("ButtonsViewNextButtonAccessibility");
    m_buttonsView->scanButton().setObjectName("ButtonsViewScanButtonAccessibility");
    m_buttonsView->setObjectName("ButtonsViewAccessibility");
    m_inputView->setObjectName("CardInputViewAccessibility");
    m_iconsView->setObjectName("IconsViewAccessibility");
    m_inputView->numberTextField().setObjectName("CardInputViewNumberTextFieldAccessibility");
    m_inputView->dateTextField().setObjectName("CardInputViewDateTextFieldAccessibility");
    m_inputView->cvcTextField().setObjectName("CardInputViewCvcTextFieldAccessibility");
}

void BRMCardField::updateAppearance()
{
    // The card info and the formatter keep their own copies of these settings, so a new config has
    // no effect on them until it is copied here.
    m_cardInfo->shouldMaskBin = m_config.shouldMaskBin;
    m_inputFormatter.cvcMask = m_config.cvcPlaceholderMask;
    setBackgroundColor(m_isDisabled ? m_config.disabledBackgroundColor : m_config.backgroundColor);
    setCornerRadius(m_config.cornerRadius);
    m_buttonsView->apply(m_config);
    m_iconsView->apply(m_config);
    m_inputView->apply(m_config);
    // Parts that are still empty get no mark, so a fresh field does not open with errors.
    // validate() does mark them.
    const auto unlessEmpty = [](const QString& text, const std::optional<QString>& problem) {
        return text.isEmpty() ? std::nullopt : problem;
    };
    m_inputView->markFields(unlessEmpty(m_cardInfo->plainNumber(), numberProblem()),
                            unlessEmpty(m_cardInfo->date, dateProblem()), unlessEmpty(m_cardInfo->cvc, cvcProblem()));
    updateButtons();
    // The minimum height may have changed, and layouts ask for the size hints again only when told
    // to.
    updateGeometry();
}

bool BRMCardField::isNumberAcceptable() const
{
    // A masked number is accepted as it is, without the check that a typed one must pass.
    return m_cardInfo->isMasked() || BRMCardNumberUtils::isValid(m_cardInfo->plainNumber());
}

bool BRMCardField::isCvcComplete() const
{
    // The mask's length sets the required length: "___" asks for three digits, "____" for four.
    return !m_config.needCVC || m_cardInfo->cvc.size() == m_config.cvcPlaceholderMask.size();
}

bool BRMCardField::shouldChangeNumber(ui::TextRange range, const QString& replacement)
{
    // Collapsed, the input holds only the last digits, which an edit would take for the whole number.
    if (!m_inputView->expanded()) {
        return false;
    }
    // An edited saved number would still pass as one, so it starts afresh.
    if (m_cardInfo->isMasked()) {
        setCard({}, {}, {});
        // The old range points into text that setCard() has just cleared, so the replacement goes
        // in at the start.
        range = {};
    }
    return m_inputFormatter.shouldChangeNumber(m_inputView->numberTextField(), range, replacement);
}

void BRMCardField::handleNumberFieldTouchDown()
{
    if (m_config.secureModeEnabled) {
        return;
    }
    // Put off until the current event has been handled, because suggestPasteIfNeeded() offers
    // nothing until the input has the focus. ifAlive() drops the call if the field is gone by
    // then.
    DispatchQueue::main().async(ifAlive(this, [this] { suggestPasteIfNeeded(); }));
    m_inputView->expandNumber();
    // A saved number cannot be edited in part, so touching it clears the whole card, date and CVC
    // included.
    if (m_cardInfo->isMasked()) {
        setCard({}, {}, {});
    }
    updateButtons();
}

bool BRMCardField::handleNumberFieldTab(bool forward)
{
    // Tab acts as the next button only while that button is on offer; a backward Tab never does.
    const bool actsAsNextButton = forward && m_buttonsView->offersNext();
    if (actsAsNextButton) {
        collapseNumber();
    }
    return actsAsNextButton;
}

void BRMCardField::numberTextDidChange()
{
    CardNumberTextField& number = m_inputView->numberTextField();
    // Clears the old mark before updateInputs(), which may set a new one through
    // numberDidChange(). The other way round, the new mark would be lost.
    m_inputView->markField(number, std::nullopt);
    m_cardInfo->setPlainNumber(number.text());
    m_pasteSuggestion.hide();
    updateInputs();
    // Without the extended mode no date follows, so an acceptable number ends the input. This is
    // reported after each edit that leaves the number acceptable, so a number that can still grow
    // may report it more than once.
    if (!m_config.extendedModeEnabled && isNumberAcceptable()) {
        callIfSet(delegate.cardFieldDidEndInput);
    }
    callIfSet(delegate.cardFieldDidChange);
}

void BRMCardField::dateTextDidChange()
{
    ui::TextField& date = m_inputView->dateTextField();
    m_cardInfo->date = date.text();
    const bool isWhole = date.text().size() >= ExpiryDate::textLength;
    const bool isComplete = isWhole && isDateValid();
    // A date still being typed loses its mark; that it is incomplete is only pointed out on
    // leaving the input.
    m_inputView->markField(date, isWhole ? dateProblem() : std::nullopt);
    if (isComplete && m_config.needCVC) {
        m_inputView->cvcTextField().becomeFirstResponder();
    } else if (isComplete) {
        endInput();
    }
    callIfSet(delegate.cardFieldDidChange);
}

void BRMCardField::cvcTextDidChange()
{
    ui::TextField& cvc = m_inputView->cvcTextField();
    m_inputView->markField(cvc, std::nullopt);
    // Stored before endInput(), since giving up the focus leads to cvcProblem(), which reads the
    // card info and not the input.
    m_cardInfo->cvc = cvc.text();
    if (cvc.text().size() >= m_config.cvcPlaceholderMask.size()) {
        endInput();
    }
    callIfSet(delegate.cardFieldDidChange);
}

void BRMCardField::endInput()
{
    resignFirstResponder();
    callIfSet(delegate.cardFieldDidEndInput);
}

void BRMCardField::markLeftField(ui::TextField& field, const std::optional<QString>& problem)
{
    // Only ever sets a mark. Clearing it is left to the handlers of text changes.
    if (!field.text().isEmpty() && problem) {
        m_inputView->markField(field, problem);
    }
}

std::optional<QString> BRMCardField::numberProblem() const
{
    return isNumberAcceptable() ? std::nullopt : std::optional(m_config.invalidNumberMessage);
}

std::optional<QString> BRMCardField::dateProblem() const
{
    if (isDateValid()) {
        return std::nullopt;
    }
    if (m_cardInfo->date.size() < ExpiryDate::textLength) {
        return m_config.incompleteDateMessage;
    }
    // The text has its full length here. If it parses, the date is taken to have passed; if not,
    // the month gets the blame.
    return ExpiryDate::parse(m_cardInfo->date) ? m_config.expiredDateMessage : m_config.invalidMonthMessage;
}

std::optional<QString> BRMCardField::cvcProblem() const
{
    return isCvcComplete() ? std::nullopt : std::optional(m_config.incompleteCvcMessage);
}

void BRMCardField::updateInputs()
{
    // Without a number the date and CVC mean nothing, so they go too. The input must expand, or it
    // would stay empty and refuse typing.
    if (m_cardInfo->plainNumber().isEmpty()) {
        m_cardInfo->set({}, {}, {});
        m_inputView->expandNumber();
    }
    m_inputView->showCardInfo();
    numberDidChange();
    updateIcons();
    // Runs after numberDidChange(), which may have collapsed the number and so changed which
    // button belongs here.
    updateButtons();
}

void BRMCardField::numberDidChange()
{
    if (m_isDisabled || m_config.secureModeEnabled) {
        return;
    }
    const QString number = m_cardInfo->plainNumber();
    const BRMCardType type = BRMCardNumberUtils::cardType(number);
    callIfSet(delegate.didRecognizeCardType, type);
    if (!BRMCardNumberUtils::lenghtAndTypeCheck(number)) {
        // A number that is merely too short is not an error yet. It is marked early only if its
        // first digits already fit no known card type.
        markAsInvalid(type == BRMCardType::unknown && !number.isEmpty());
        return;
    }
    markAsInvalid(!isNumberAcceptable());
    // With a mask of 19 characters, a formatted number of 18 still has room to grow.
    const bool fillsMask = m_cardInfo->formattedNumber().size() == m_inputFormatter.cardNumberMask().size();
    const bool cannotGrow = m_cardInfo->isMasked() || (fillsMask && BRMCardNumberUtils::hasFixedLength(number));
    // A valid number of a type with several lengths may be only the start of a longer one, so the
    // focus stays and the customer moves on with the next button, Tab or Return.
    if (!isNumberAcceptable() || !cannotGrow) {
        return;
    }
    if (m_config.extendedModeEnabled) {
        collapseNumber();
    } else {
        resignFirstResponder();
    }
}

void BRMCardField::collapseNumber()
{
    m_inputView->collapseNumber(true);
    updateButtons();
}

void BRMCardField::updateButtons()
{
    // Must come before the Return handler is chosen, as offersNext() reads the state that this
    // call sets.
    m_buttonsView->updateButtons(m_inputView->expanded(), true);
    // Return moves on from a number that could still grow, as the next button does; any other Return goes on to the
    // screen, whose main button it may work.
    m_inputView->numberTextField().delegate.didPressReturn =
        m_buttonsView->offersNext() ? std::function<void()>([this] { collapseNumber(); }) : nullptr;
}

void BRMCardField::updateIcons()
{
    m_iconRequests.reset();
    if (paymentSystemProvider) {
        const auto showMark = [this](BRMCardType type) { m_iconsView->showPaymentSystem(type, false, false); };
        paymentSystemProvider->paymentSystem(m_cardInfo->plainNumber(), ifAlive(m_iconRequests, showMark));
    } else {
        // With no provider to ask, the mark is worked out from the card info at once. The flag has
        // no such fallback and is left as it is.
        m_iconsView->updatePaymentSystem(*m_cardInfo, false);
    }
    if (flagImageProvider) {
        const auto showFlag = [this](const std::optional<ui::Image>& flag) { m_iconsView->setFlagImage(flag, true); };
        flagImageProvider->flagImage(m_cardInfo->plainNumber(), ifAlive(m_iconRequests, showFlag));
    }
}

void BRMCardField::scanCard()
{
    const auto presenter = m_viewControllerForScanner.lock();
    if (!presenter || !m_scanner) {
        return;
    }
    // The scan yields no CVC, so an old one is cleared. Spaces in the number are dropped: "1234
    // 5678" becomes "12345678".
    const auto takeCard = [this](const QString& number, const QString& date) { setCard(digitsOnly(number), date, {}); };
    m_scanner->scan(*presenter, ifAlive(this, takeCard));
}

std::optional<QString> BRMCardField::pasteCandidate() const
{
    // Requires an empty input, so that a paste never replaces typed digits. The pasteboard is not
    // read unless an offer is wanted.
    const bool isWanted = m_config.preferredShouldSuggestPasteNumber && m_inputView->numberTextField().text().isEmpty();
    return isWanted ? pasteboardCardNumber() : std::nullopt;
}

void BRMCardField::suggestPasteIfNeeded()
{
    const CardNumberTextField& number = m_inputView->numberTextField();
    if (const auto candidate = number.isFirstResponder() ? pasteCandidate() : std::nullopt) {
        // The suggestion shows the number formatted, while pasteCardNumber() works with the plain
        // one.
        m_pasteSuggestion.show(number, m_inputFormatter.formatNumber(*candidate), [this] { pasteCardNumber(); });
    }
}

void BRMCardField::pasteCardNumber()
{
    m_pasteSuggestion.hide();
    // Asks again instead of keeping the number that was shown, as the pasteboard or the input may
    // have changed since.
    if (const auto candidate = pasteCandidate()) {
        setCard(*candidate, {}, {});
    }
}

} // namespace parvelo::design
