/*
 * Looks up the texts of the kit's screens by key. The named functions each hold one key and pass
 * it to `tr`, which reads one table shared by all of them. Since a key that the table lacks comes
 * back as the text itself, a wrong key here raises no error and shows up only on the screen. Keys
 * have to match the table letter for letter, including case.
 */
#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"

#include "kits/acquiring/ui/bundle/KorvoUIBundle.h"
#include "platform/core/text/StringTable.h"

namespace parvelo::acquiring::KorvoUILocalizable {

QString tr(const QString& key, const FormatArguments& arguments)
{
    // Built on the first call and kept until the program ends, so later calls only look up. The
    // language makes this first construction happen once, even if several threads arrive together.
    static const StringTable table(korvoUIBundle(), "KorvoUILocalizable");
    return table.format(key, arguments);
}

QString acquiringPaymentButtonChooseCard()
{
    return tr("AcquiringPayment.button.chooseCard");
}

QString cardListTitle()
{
    return tr("CardList.title");
}

QString cardListAlertTitleDeleteCard()
{
    return tr("CardList.alert.title.deleteCard");
}

// The only named text with an argument; the others call `tr` with an empty list.
QString cardListAlertMessageDeleteCard(const QString& cardNumber)
{
    return tr("CardList.alert.message.deleteCard", {cardNumber});
}

QString cardListAlertActionCancel()
{
    return tr("CardList.alert.action.cancel");
}

QString cardListAlertActionDelete()
{
    return tr("CardList.alert.action.delete");
}

QString cardListButtonAddNewCard()
{
    return tr("CardList.button.addNewCard");
}

QString cardListStatusNoCards()
{
    return tr("CardList.status.noCards");
}

// The last parts of the keys in this group begin with capitals, unlike "CardList.title" above, so
// the style of one group cannot be carried over to another.
QString commonSheetProcessingTitle()
{
    return tr("CommonSheet.Processing.Title");
}

QString commonSheetProcessingDescription()
{
    return tr("CommonSheet.Processing.Description");
}

QString commonSheetPaidTitle()
{
    return tr("CommonSheet.Paid.Title");
}

QString commonSheetPaidPrimaryButton()
{
    return tr("CommonSheet.Paid.PrimaryButton");
}

// The failure texts have a prefix of their own, while the processing and paid texts share
// "CommonSheet".
QString yandexSheetFailedTitle()
{
    return tr("YandexSheet.Failed.Title");
}

QString yandexSheetFailedDescription()
{
    return tr("YandexSheet.Failed.Description");
}

QString yandexSheetFailedPrimaryButton()
{
    return tr("YandexSheet.Failed.PrimaryButton");
}

QString sbpBanksListHeaderTitle()
{
    return tr("SBP.BanksList.Header.Title");
}

QString sbpBanksListHeaderSubtitle()
{
    return tr("SBP.BanksList.Header.Subtitle");
}

QString sbpBanksListButtonTitle()
{
    return tr("SBP.BanksList.Button.Title");
}

// A separate key from the "SBP.Error" title and description below, so editing those leaves this
// text as it is.
QString sbpOpenApplicationError()
{
    return tr("SBP.OpenApplication.Error");
}

QString sbpEmptyBanksTitle()
{
    return tr("SBP.EmptyBanks.Title");
}

QString sbpEmptyBanksDescription()
{
    return tr("SBP.EmptyBanks.Description");
}

QString sbpEmptyBanksConfirmationButtonTitle()
{
    return tr("SBP.EmptyBanks.ConfirmationButton.Title");
}

QString sbpEmptyBanksInformationButtonTitle()
{
    return tr("SBP.EmptyBanks.InformationButton.Title");
}

QString sbpLoadingStatusTitle()
{
    return tr("SBP.LoadingStatus.Title");
}

QString sbpErrorTitle()
{
    return tr("SBP.Error.Title");
}

QString sbpErrorDescription()
{
    return tr("SBP.Error.Description");
}

// The loading and error texts mirror those under "SBP" but are separate entries, so a change of
// wording has to be made in both.
QString bpLoadingStatusTitle()
{
    return tr("BP.LoadingStatus.Title");
}

QString bpErrorTitle()
{
    return tr("BP.Error.Title");
}

QString bpErrorDescription()
{
    return tr("BP.Error.Description");
}

QString bpNoBrenmarBankAppTitle()
{
    return tr("BP.NoBrenmarBankApp.Title");
}

QString bpNoBrenmarBankAppDescription()
{
    return tr("BP.NoBrenmarBankApp.Description");
}

QString bpNoBrenmarBankAppButtonInstall()
{
    return tr("BP.NoBrenmarBankApp.Button.Install");
}

// A key typed with a Latin "C" looks the same but is a different key. The escape keeps the
// difference visible in the source.
QString bpNoBrenmarBankAppButtonCancel()
{
    // The last word of the key begins with a Cyrillic letter.
    return tr("BP.NoBrenmarBankApp.Button.\u0421ancel");
}

// From here on the function names leave out the "BrenmarAcquiring" prefix, but the keys need it.
QString alertTitleError()
{
    return tr("BrenmarAcquiring.alert.title.error");
}

QString alertMessageAddingCardCancel()
{
    return tr("BrenmarAcquiring.alert.message.addingCardCancel");
}

QString unknownErrorStatus()
{
    return tr("BrenmarAcquiring.unknown.error.status");
}

QString unknownResponseStatus()
{
    return tr("BrenmarAcquiring.unknown.response.status");
}

QString buttonClose()
{
    return tr("BrenmarAcquiring.button.close");
}

QString buttonAddCard()
{
    return tr("BrenmarAcquiring.button.addCard");
}

QString buttonConfirm()
{
    return tr("BrenmarAcquiring.button.confirm");
}

QString buttonPayBy()
{
    return tr("BrenmarAcquiring.button.payBy");
}

// A whole text of its own, not `buttonPayBy` with a word added, so the two are worded
// independently.
QString buttonPayByCard()
{
    return tr("BrenmarAcquiring.button.payByCard");
}

QString buttonUpdate()
{
    return tr("BrenmarAcquiring.button.update");
}

QString buttonShare()
{
    return tr("BrenmarAcquiring.button.share");
}

QString placeholderCardNumber()
{
    return tr("BrenmarAcquiring.placeholder.cardNumber");
}

QString placeholderSendReceiptToEmail()
{
    return tr("BrenmarAcquiring.placeholder.sendReceiptToEmail");
}

QString textAddNewCard()
{
    return tr("BrenmarAcquiring.text.addNewCard");
}

QString textOr()
{
    return tr("BrenmarAcquiring.text.or");
}

QString textStatusWaitingInitPayment()
{
    return tr("BrenmarAcquiring.text.status.waitingInitPayment");
}

QString textStatusWaitingPayment()
{
    return tr("BrenmarAcquiring.text.status.waitingPayment");
}

// The key for the empty case is "error.emailEmpty", a sibling of this one and not nested under it.
QString textStatusErrorEmail()
{
    return tr("BrenmarAcquiring.text.status.error.email");
}

QString textStatusErrorEmailEmpty()
{
    return tr("BrenmarAcquiring.text.status.error.emailEmpty");
}

// The key has the same spelling as the function name. Changing it here alone would make `tr` look
// for a different entry.
QString viewTitleConfimration()
{
    return tr("BrenmarAcquiring.view.title.confimration");
}

QString textLoopConfirmation()
{
    return tr("BrenmarAcquiring.text.loopConfirmation");
}

// The placeholder, the hint and the error of the loop amount are three keys that differ only in
// their middle part.
QString placeholderLoopAmount()
{
    return tr("BrenmarAcquiring.placeholder.loopAmount");
}

QString hintLoopAmount()
{
    return tr("BrenmarAcquiring.hint.loopAmount");
}

QString errorLoopAmount()
{
    return tr("BrenmarAcquiring.error.loopAmount");
}

// The header text of the challenge screen's toolbar; `threedsCancelAuth` labels the button on the
// same toolbar.
QString threedsAcceptAuth()
{
    return tr("BrenmarAcquiring.threeds.acceptAuth");
}

QString threedsCancelAuth()
{
    return tr("BrenmarAcquiring.threeds.cancelAuth");
}

QString threedsErrorInvalidPaymentSystem()
{
    return tr("BrenmarAcquiring.threeds.error.invalidPaymentSystem");
}

// Shown when the challenge runs out of time; the limit itself is not passed in, so the text cannot
// state it through an argument.
QString threedsErrorTimeout()
{
    return tr("BrenmarAcquiring.threeds.error.timeout");
}

QString threedsErrorUpdatingCertsError()
{
    return tr("BrenmarAcquiring.threeds.error.updatingCertsError");
}

} // namespace parvelo::acquiring::KorvoUILocalizable
