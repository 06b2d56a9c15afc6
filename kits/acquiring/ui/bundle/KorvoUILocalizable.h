/*
 * Declares a function for each text, so that a misspelled name fails to build, whereas a
 * misspelled key given to `tr` would only appear on the screen. Every function returns a string by
 * value after a lookup. A new text needs a declaration here, a definition with its exact key and
 * an entry in the table.
 */
#pragma once

#include "platform/core/text/StringFormat.h"

#include <QString>

/// The texts of the kit's screens, each named after its key in `KorvoUILocalizable.json`.
namespace parvelo::acquiring::KorvoUILocalizable {

/// The text of a key with its arguments put in; the key itself when the table lacks it.
[[nodiscard]] QString tr(const QString& key, const FormatArguments& arguments = {});

// Saved cards
[[nodiscard]] QString acquiringPaymentButtonChooseCard();
[[nodiscard]] QString cardListTitle();
[[nodiscard]] QString cardListAlertTitleDeleteCard();
// The number goes into the text as it is given, with no masking here, so the caller decides how
// much of it the customer sees.
[[nodiscard]] QString cardListAlertMessageDeleteCard(const QString& cardNumber);
[[nodiscard]] QString cardListAlertActionCancel();
[[nodiscard]] QString cardListAlertActionDelete();
[[nodiscard]] QString cardListButtonAddNewCard();
[[nodiscard]] QString cardListStatusNoCards();

// The sheet that waits for a result
[[nodiscard]] QString commonSheetProcessingTitle();
[[nodiscard]] QString commonSheetProcessingDescription();
[[nodiscard]] QString commonSheetPaidTitle();
[[nodiscard]] QString commonSheetPaidPrimaryButton();
// The sheet's failed state takes its texts from these three, as there is no failed text under the
// common prefix.
[[nodiscard]] QString yandexSheetFailedTitle();
[[nodiscard]] QString yandexSheetFailedDescription();
[[nodiscard]] QString yandexSheetFailedPrimaryButton();

// SBP
[[nodiscard]] QString sbpBanksListHeaderTitle();
[[nodiscard]] QString sbpBanksListHeaderSubtitle();
[[nodiscard]] QString sbpBanksListButtonTitle();
[[nodiscard]] QString sbpOpenApplicationError();
[[nodiscard]] QString sbpEmptyBanksTitle();
[[nodiscard]] QString sbpEmptyBanksDescription();
[[nodiscard]] QString sbpEmptyBanksConfirmationButtonTitle();
// The second of the two buttons for the empty bank list; each has its own label.
[[nodiscard]] QString sbpEmptyBanksInformationButtonTitle();
[[nodiscard]] QString sbpLoadingStatusTitle();
[[nodiscard]] QString sbpErrorTitle();
[[nodiscard]] QString sbpErrorDescription();

// The pay app
[[nodiscard]] QString bpLoadingStatusTitle();
[[nodiscard]] QString bpErrorTitle();
[[nodiscard]] QString bpErrorDescription();
[[nodiscard]] QString bpNoBrenmarBankAppTitle();
[[nodiscard]] QString bpNoBrenmarBankAppDescription();
[[nodiscard]] QString bpNoBrenmarBankAppButtonInstall();
// Defined with a key that contains a Cyrillic letter, so searching the table for the Latin
// spelling does not find it.
[[nodiscard]] QString bpNoBrenmarBankAppButtonCancel();

// Keys under "BrenmarAcquiring."
[[nodiscard]] QString alertTitleError();
[[nodiscard]] QString alertMessageAddingCardCancel();
[[nodiscard]] QString unknownErrorStatus();
[[nodiscard]] QString unknownResponseStatus();
[[nodiscard]] QString buttonClose();
[[nodiscard]] QString buttonAddCard();
[[nodiscard]] QString buttonConfirm();
// Takes no argument, so the caller has to add whatever follows the text.
[[nodiscard]] QString buttonPayBy();
[[nodiscard]] QString buttonPayByCard();
[[nodiscard]] QString buttonUpdate();
[[nodiscard]] QString buttonShare();
[[nodiscard]] QString placeholderCardNumber();
[[nodiscard]] QString placeholderSendReceiptToEmail();
[[nodiscard]] QString textAddNewCard();
[[nodiscard]] QString textOr();
[[nodiscard]] QString textStatusWaitingInitPayment();
[[nodiscard]] QString textStatusWaitingPayment();
[[nodiscard]] QString textStatusErrorEmail();
// For an address left blank, as against `textStatusErrorEmail`, which has its own text.
[[nodiscard]] QString textStatusErrorEmailEmpty();
[[nodiscard]] QString viewTitleConfimration();
[[nodiscard]] QString textLoopConfirmation();
[[nodiscard]] QString placeholderLoopAmount();
[[nodiscard]] QString hintLoopAmount();
[[nodiscard]] QString errorLoopAmount();
[[nodiscard]] QString threedsAcceptAuth();
[[nodiscard]] QString threedsCancelAuth();
// Also the text for a challenge without a transaction, so its wording has to suit both cases.
[[nodiscard]] QString threedsErrorInvalidPaymentSystem();
[[nodiscard]] QString threedsErrorTimeout();
// The bracketed list of failures is appended directly to this text, so any space or colon between
// them has to be part of the table entry.
[[nodiscard]] QString threedsErrorUpdatingCertsError();

} // namespace parvelo::acquiring::KorvoUILocalizable
