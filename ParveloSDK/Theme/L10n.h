#pragma once

#include "platform/core/text/StringFormat.h"

#include <QString>
#include <cstdint>

/// The texts of the product's own screens, from `resources/ParveloSDK/Localizable.json`.
namespace parvelo::L10n {

/// The text of a key with its arguments put in; the key itself when the table lacks it.
[[nodiscard]] QString tr(const QString& key, const FormatArguments& arguments = {});

// Sign-in
[[nodiscard]] QString authTitle();
[[nodiscard]] QString authPhoneFieldTitle();

// Personal data and scoring
[[nodiscard]] QString customerDataTitle();
[[nodiscard]] QString birthdayText();
[[nodiscard]] QString birthdayInFuture();
[[nodiscard]] QString checkData();
[[nodiscard]] QString parveloContract();
/// The part of `parveloContract()` that is shown as a link.
[[nodiscard]] QString parveloContractHighlightedPart();
/// On the contract's screen, in place of a contract that has come but cannot be shown.
[[nodiscard]] QString contractCannotBeShown();
[[nodiscard]] QString errorScoringTitle();
[[nodiscard]] QString errorScoringText();

// Shared buttons
[[nodiscard]] QString commonContinue();
[[nodiscard]] QString commonDone();
[[nodiscard]] QString commonClose();
[[nodiscard]] QString returnToPartner();

// Schedule
[[nodiscard]] QString titlePaymentSchedule();
/// The plain title when the name is empty.
[[nodiscard]] QString titlePaymentScheduleWithName(const FormatArgument& firstName);
[[nodiscard]] QString textPaymentSchedule();
[[nodiscard]] QString textPaymentSchedulePaid();
/// Where this machine's record of the order tells of a payment that the bank may still confirm.
[[nodiscard]] QString textPaymentScheduleWithTheBank();
/// While the acquirer is asked what became of the order's earlier payment.
[[nodiscard]] QString checkingEarlierPayment();
/// The schedule's button while the order's earlier payment is with the bank: it leads to what became of it, never to
/// a payment.
[[nodiscard]] QString checkPayment();
/// When the first part is due.
[[nodiscard]] QString textPaymentDate();
[[nodiscard]] QString textPaymentDatePaid();
[[nodiscard]] QString textPaymentDate2week(const FormatArgument& day);
[[nodiscard]] QString payNow(const FormatArgument& amount);
[[nodiscard]] QString payNowWithoutAmount();
[[nodiscard]] QString logout(const FormatArgument& firstName);
[[nodiscard]] QString logoutWithoutName();
[[nodiscard]] QString itemsCount(std::int64_t count);

// Payment methods and card input
[[nodiscard]] QString commonPaymentServiceIos();
[[nodiscard]] QString newCard();
[[nodiscard]] QString noPaymentSystem();
[[nodiscard]] QString pay();
[[nodiscard]] QString payWithApplePay();
[[nodiscard]] QString payCard();
[[nodiscard]] QString cardNumberHint();
[[nodiscard]] QString cardCvcHint();

// Payment progress
[[nodiscard]] QString isPaying();
[[nodiscard]] QString alertPaymentInProgressTitle();
[[nodiscard]] QString alertPaymentInProgressText();
[[nodiscard]] QString alertPaymentInProgressClose();
[[nodiscard]] QString alertPaymentInProgressCancel();

// Result
[[nodiscard]] QString orderPaidTitle();
[[nodiscard]] QString orderPaidText();
[[nodiscard]] QString orderPrepaidTitle();
[[nodiscard]] QString orderPrepaidText();
[[nodiscard]] QString installParvelo();

// Errors
[[nodiscard]] QString parveloNotAvailable();
[[nodiscard]] QString errorTitle();
[[nodiscard]] QString errorText();
[[nodiscard]] QString errorTryAgain();
[[nodiscard]] QString errorCallSupport();
[[nodiscard]] QString commonErrorCode(const FormatArgument& code);
[[nodiscard]] QString errorAuthTitle();
[[nodiscard]] QString errorAuthText();
[[nodiscard]] QString errorAuthNewNumber();
[[nodiscard]] QString errorAuthLimitExceeded();
[[nodiscard]] QString errorAuthNewCode();
[[nodiscard]] QString errorCancelTitle();
[[nodiscard]] QString errorCancelText();
[[nodiscard]] QString errorNoMoneyTitle();
[[nodiscard]] QString errorNoMoneyText();
[[nodiscard]] QString errorEacqTitle();
[[nodiscard]] QString errorEacqText();
[[nodiscard]] QString errorNotAuthenticatedText();
[[nodiscard]] QString errorChallengeTimedOutText();
[[nodiscard]] QString errorBankPageTitle();
[[nodiscard]] QString errorBankPageText();
[[nodiscard]] QString errorBankPageClosedTitle();
[[nodiscard]] QString errorBankPageClosedText();
[[nodiscard]] QString withTheBankTitle();
/// Names in how many whole minutes at the latest the order may be paid again.
[[nodiscard]] QString withTheBankText(std::int64_t minutesLeft);
/// Once the challenge's noted life has passed while the bank still holds it.
[[nodiscard]] QString withTheBankUntilItAnswersText();
[[nodiscard]] QString paymentsUncheckedTitle();
[[nodiscard]] QString paymentsUncheckedText();
/// Where the support chat is, for a desktop that cannot open it.
[[nodiscard]] QString supportChatUnopened(const FormatArgument& address);
[[nodiscard]] QString deviceCannotPayTitle();
[[nodiscard]] QString deviceCannotPayText();
[[nodiscard]] QString inAnotherWindowTitle();
[[nodiscard]] QString inAnotherWindowText();
[[nodiscard]] QString paymentOpenTitle();
[[nodiscard]] QString paymentOpenText();
[[nodiscard]] QString errorOtherCustomerTitle();
[[nodiscard]] QString errorOtherCustomerText();
[[nodiscard]] QString errorPaidByOtherCustomerTitle();
[[nodiscard]] QString errorPaidByOtherCustomerText();
[[nodiscard]] QString errorChoosePaymentMethod();

// Demo
[[nodiscard]] QString testBuildPaymentSuccessButton();
[[nodiscard]] QString testBuildPaymentFailButton();
[[nodiscard]] QString testBuildPendingPaymentSuccessButton();
[[nodiscard]] QString testBuildPendingPaymentFailButton();
[[nodiscard]] QString testBuildRejectedButton();

} // namespace parvelo::L10n
