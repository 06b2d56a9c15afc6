/*
 * Serves the product's screen texts from a single string table. A function with a fixed text names
 * its key and hands it to tr(), which has the table format the entry with the given arguments,
 * none by default. The functions that count something call the table's plural lookup themselves,
 * because tr() takes no count. The table is built on the first lookup and shared by the later
 * ones. Keys are plain string literals, so a misspelt one compiles and shows itself only on the
 * screen.
 */
#include "ParveloSDK/Theme/L10n.h"

#include "platform/core/ResourceBundle.h"
#include "platform/core/text/StringTable.h"

using namespace Qt::StringLiterals;

namespace parvelo::L10n {

namespace {

// A function-local static is built when control first reaches it, so the table is ready whenever
// the first text is asked for, even during another file's static initialisation. The language
// makes sure that two threads calling at once still build it one time.
const StringTable& table()
{
    static const StringTable localizable(ResourceBundle(u"ParveloSDK"_s));
    return localizable;
}

} // namespace

// The wrappers below pass at most one argument each: `{day}` builds a FormatArguments of one
// element that lasts for the call.
QString tr(const QString& key, const FormatArguments& arguments)
{
    return table().format(key, arguments);
}

QString authTitle()
{
    return tr(u"auth_title"_s);
}

QString authPhoneFieldTitle()
{
    return tr(u"auth_phone_field_title"_s);
}

QString customerDataTitle()
{
    return tr(u"customer_data_title"_s);
}

QString birthdayText()
{
    return tr(u"birthday_text"_s);
}

QString birthdayInFuture()
{
    return tr(u"birthday_in_future"_s);
}

QString checkData()
{
    return tr(u"check_data"_s);
}

QString parveloContract()
{
    return tr(u"parvelo_contract"_s);
}

// Looked up apart from the contract's text, and nothing here checks that one contains the other,
// so the two entries have to be changed together.
QString parveloContractHighlightedPart()
{
    return tr(u"parvelo_contract_highlighted_part"_s);
}

QString contractCannotBeShown()
{
    return tr(u"contract_cannot_be_shown"_s);
}

QString errorScoringTitle()
{
    return tr(u"error_scoring_title"_s);
}

QString errorScoringText()
{
    return tr(u"error_scoring_text"_s);
}

QString commonContinue()
{
    return tr(u"common_continue"_s);
}

QString commonDone()
{
    return tr(u"common_done"_s);
}

QString commonClose()
{
    return tr(u"common_close"_s);
}

QString returnToPartner()
{
    return tr(u"return_to_partner"_s);
}

QString titlePaymentSchedule()
{
    return tr(u"title_payment_schedule"_s);
}

QString titlePaymentScheduleWithName(const FormatArgument& firstName)
{
    // A null string counts as empty too, while a name of one space does not and takes the entry
    // with the name.
    if (firstName.text.isEmpty()) {
        return titlePaymentSchedule();
    }
    return tr(u"title_payment_schedule_with_name"_s, {firstName});
}

QString textPaymentSchedule()
{
    return tr(u"text_payment_schedule"_s);
}

QString textPaymentSchedulePaid()
{
    return tr(u"text_payment_schedule_paid"_s);
}

QString textPaymentScheduleWithTheBank()
{
    return tr(u"text_payment_schedule_with_the_bank"_s);
}

QString checkingEarlierPayment()
{
    return tr(u"checking_earlier_payment"_s);
}

QString checkPayment()
{
    return tr(u"check_payment"_s);
}

QString textPaymentDate()
{
    return tr(u"text_payment_date"_s);
}

QString textPaymentDatePaid()
{
    return tr(u"text_payment_date_paid"_s);
}

QString textPaymentDate2week(const FormatArgument& day)
{
    return tr(u"text_payment_date_2week"_s, {day});
}

QString payNow(const FormatArgument& amount)
{
    return tr(u"pay_now"_s, {amount});
}

QString payNowWithoutAmount()
{
    return tr(u"pay_now_without_amount"_s);
}

// An empty name gets no fallback here, unlike in titlePaymentScheduleWithName(): the caller picks
// logoutWithoutName() itself.
QString logout(const FormatArgument& firstName)
{
    return tr(u"logout"_s, {firstName});
}

QString logoutWithoutName()
{
    return tr(u"logout_without_name"_s);
}

QString itemsCount(std::int64_t count)
{
    // The count goes in as a number, not as ready text, so that the wording can depend on it: 1
    // and 5 may need different forms of the noun.
    return table().plural(u"items_count"_s, count);
}

QString commonPaymentServiceIos()
{
    return tr(u"common_payment_service_ios"_s);
}

QString newCard()
{
    return tr(u"new_card"_s);
}

QString noPaymentSystem()
{
    return tr(u"no_payment_system"_s);
}

QString pay()
{
    return tr(u"pay"_s);
}

QString payWithApplePay()
{
    return tr(u"pay_with_apple_pay"_s);
}

QString payCard()
{
    return tr(u"pay_card"_s);
}

QString cardNumberHint()
{
    return tr(u"card_number_hint"_s);
}

QString cardCvcHint()
{
    return tr(u"card_cvc_hint"_s);
}

QString isPaying()
{
    return tr(u"is_paying"_s);
}

QString alertPaymentInProgressTitle()
{
    return tr(u"alert_payment_in_progress_title"_s);
}

QString alertPaymentInProgressText()
{
    return tr(u"alert_payment_in_progress_text"_s);
}

QString alertPaymentInProgressClose()
{
    return tr(u"alert_payment_in_progress_close"_s);
}

QString alertPaymentInProgressCancel()
{
    return tr(u"alert_payment_in_progress_cancel"_s);
}

QString orderPaidTitle()
{
    return tr(u"order_paid_title"_s);
}

QString orderPaidText()
{
    return tr(u"order_paid_text"_s);
}

QString orderPrepaidTitle()
{
    return tr(u"order_prepaid_title"_s);
}

QString orderPrepaidText()
{
    return tr(u"order_prepaid_text"_s);
}

QString installParvelo()
{
    // The one key in this file with a capital letter, so it cannot be derived from the function's
    // name by the pattern of the others.
    return tr(u"install_Parvelo"_s);
}

QString parveloNotAvailable()
{
    return tr(u"parvelo_not_available"_s);
}

QString errorTitle()
{
    return tr(u"error_title"_s);
}

QString errorText()
{
    return tr(u"error_text"_s);
}

QString errorTryAgain()
{
    return tr(u"error_try_again"_s);
}

QString errorCallSupport()
{
    return tr(u"error_call_support"_s);
}

/// The customer reads a code out to support whole, so a narrow screen never breaks its line at a dash.
QString commonErrorCode(const FormatArgument& code)
{
    // U+2060 has no width and forbids a line break on either side of it, which cancels the break
    // that a dash would allow after itself.
    constexpr QChar wordJoiner(0x2060);
    // The replacement edits in place, so it works on a copy. `A-1-B`, 5 characters, becomes 7 with
    // a joiner after each dash; a code without dashes stays as it is. The joiners remain in the
    // returned text, which therefore no longer compares equal to the plain code.
    return tr(u"common_error_code"_s, {QString(code.text).replace(u'-', QString(u'-') + wordJoiner)});
}

QString errorAuthTitle()
{
    return tr(u"error_auth_title"_s);
}

QString errorAuthText()
{
    return tr(u"error_auth_text"_s);
}

QString errorAuthNewNumber()
{
    return tr(u"error_auth_new_number"_s);
}

QString errorAuthLimitExceeded()
{
    return tr(u"error_auth_limit_exceeded"_s);
}

QString errorAuthNewCode()
{
    return tr(u"error_auth_new_code"_s);
}

QString errorCancelTitle()
{
    return tr(u"error_cancel_title"_s);
}

QString errorCancelText()
{
    return tr(u"error_cancel_text"_s);
}

QString errorNoMoneyTitle()
{
    return tr(u"error_no_money_title"_s);
}

QString errorNoMoneyText()
{
    return tr(u"error_no_money_text"_s);
}

QString errorEacqTitle()
{
    return tr(u"error_eacq_title"_s);
}

QString errorEacqText()
{
    return tr(u"error_eacq_text"_s);
}

QString errorNotAuthenticatedText()
{
    return tr(u"error_not_authenticated_text"_s);
}

QString errorChallengeTimedOutText()
{
    return tr(u"error_challenge_timed_out_text"_s);
}

QString errorBankPageTitle()
{
    return tr(u"error_bank_page_title"_s);
}

QString errorBankPageText()
{
    return tr(u"error_bank_page_text"_s);
}

QString errorBankPageClosedTitle()
{
    return tr(u"error_bank_page_closed_title"_s);
}

QString errorBankPageClosedText()
{
    return tr(u"error_bank_page_closed_text"_s);
}

QString withTheBankTitle()
{
    return tr(u"with_the_bank_title"_s);
}

QString withTheBankText(std::int64_t minutesLeft)
{
    // The inner lookup runs first: for 5 minutes it gives the phrase for 5, which then becomes the
    // sentence's only argument. Zero or a negative count is passed on unchanged, so the caller
    // sets the limits.
    return tr(u"with_the_bank_text"_s, {table().plural(u"with_the_bank_minutes"_s, minutesLeft)});
}

QString withTheBankUntilItAnswersText()
{
    return tr(u"with_the_bank_until_it_answers_text"_s);
}

QString paymentsUncheckedTitle()
{
    return tr(u"payments_unchecked_title"_s);
}

QString paymentsUncheckedText()
{
    return tr(u"payments_unchecked_text"_s);
}

// The address goes in unchanged, without the joiners that commonErrorCode() adds.
QString supportChatUnopened(const FormatArgument& address)
{
    return tr(u"support_chat_unopened"_s, {address});
}

QString deviceCannotPayTitle()
{
    return tr(u"device_cannot_pay_title"_s);
}

QString deviceCannotPayText()
{
    return tr(u"device_cannot_pay_text"_s);
}

QString inAnotherWindowTitle()
{
    return tr(u"in_another_window_title"_s);
}

QString inAnotherWindowText()
{
    return tr(u"in_another_window_text"_s);
}

QString paymentOpenTitle()
{
    return tr(u"payment_open_title"_s);
}

QString paymentOpenText()
{
    return tr(u"payment_open_text"_s);
}

QString errorOtherCustomerTitle()
{
    return tr(u"error_other_customer_title"_s);
}

QString errorOtherCustomerText()
{
    return tr(u"error_other_customer_text"_s);
}

QString errorPaidByOtherCustomerTitle()
{
    return tr(u"error_paid_by_other_customer_title"_s);
}

QString errorPaidByOtherCustomerText()
{
    return tr(u"error_paid_by_other_customer_text"_s);
}

QString errorChoosePaymentMethod()
{
    return tr(u"error_choose_payment_method"_s);
}

QString testBuildPaymentSuccessButton()
{
    return tr(u"test_build_payment_success_button"_s);
}

QString testBuildPaymentFailButton()
{
    return tr(u"test_build_payment_fail_button"_s);
}

QString testBuildPendingPaymentSuccessButton()
{
    return tr(u"test_build_pending_payment_success_button"_s);
}

QString testBuildPendingPaymentFailButton()
{
    return tr(u"test_build_pending_payment_fail_button"_s);
}

QString testBuildRejectedButton()
{
    return tr(u"test_build_rejected_button"_s);
}

} // namespace parvelo::L10n
