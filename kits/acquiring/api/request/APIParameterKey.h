/*
 * Collects key texts of the acquiring API as constants, for building requests and reading answers.
 * JSON keys are case-sensitive, so the texts have to stay exactly as they are. Several differ from
 * one another only in case or in a final letter, and a mix-up still compiles, so choose a constant
 * by its text and not by its identifier.
 */
#pragma once

namespace parvelo::acquiring {

/// The names of the acquiring API's parameters and answer keys. Their mixed spelling is the API's own.
namespace APIParameterKey {

inline constexpr char amount[] = "Amount";
inline constexpr char orderId[] = "OrderId";
inline constexpr char customerKey[] = "CustomerKey";
inline constexpr char description[] = "Description";
inline constexpr char payType[] = "PayType";
inline constexpr char recurrent[] = "Recurrent";
// Differs only in case from "Data", which is qrCodeData.
inline constexpr char data[] = "DATA";
// Not to be confused with the plural "Receipts", a key of its own.
inline constexpr char receipt[] = "Receipt";
inline constexpr char shops[] = "Shops";
inline constexpr char status[] = "Status";
inline constexpr char receipts[] = "Receipts";
inline constexpr char redirectDueDate[] = "RedirectDueDate";
// AcquiringRequestAdapter sets it before the token is formed, so the token can cover it.
inline constexpr char terminalKey[] = "TerminalKey";
// GetQRRequest sends it from a string, while PaymentInvoiceQRCodeResponse keeps it as a number.
inline constexpr char paymentId[] = "PaymentId";
inline constexpr char token[] = "Token";
inline constexpr char success[] = "Success";
inline constexpr char errorCode[] = "ErrorCode";
inline constexpr char message[] = "Message";
inline constexpr char details[] = "Details";
inline constexpr char sendEmail[] = "SendEmail";
inline constexpr char infoEmail[] = "InfoEmail";
inline constexpr char ip[] = "IP";
inline constexpr char pan[] = "PAN";
inline constexpr char expDate[] = "ExpDate";
inline constexpr char cvv[] = "CVV";
inline constexpr char cardId[] = "CardId";
inline constexpr char cardData[] = "CardData";
inline constexpr char route[] = "Route";
inline constexpr char source[] = "Source";
// Close to acsTransId, whose text is "AcsTransId": both the first and the last letter differ in
// case.
inline constexpr char acsTransID[] = "acsTransID";
inline constexpr char messageVersion[] = "messageVersion";
inline constexpr char messageType[] = "messageType";
inline constexpr char version[] = "Version";
inline constexpr char requestKey[] = "RequestKey";
inline constexpr char qrCodeData[] = "Data";
// Takes the wire texts of GetQRDataType, "IMAGE" or "PAYLOAD".
inline constexpr char dataType[] = "DataType";
inline constexpr char paReq[] = "PaReq";
inline constexpr char md[] = "MD";
inline constexpr char termUrl[] = "TermUrl";
inline constexpr char creq[] = "creq";
inline constexpr char paymentSystem[] = "PaymentSystem";
inline constexpr char rebillId[] = "RebillId";
inline constexpr char checkType[] = "CheckType";
inline constexpr char acsTransId[] = "AcsTransId";
inline constexpr char successURL[] = "SuccessURL";
inline constexpr char failURL[] = "FailURL";
inline constexpr char params[] = "Params";
// Spelled "Url", unlike "SuccessURL" and "FailURL".
inline constexpr char redirectUrl[] = "RedirectUrl";
inline constexpr char allowed[] = "Allowed";
inline constexpr char language[] = "Language";

// Values of "Route" and "Source".
inline constexpr char acq[] = "ACQ";
inline constexpr char applePay[] = "ApplePay";
// Also the wire text of TerminalPayMethod::MethodType::yandexPay, so changing it changes which
// terminal methods are recognised.
inline constexpr char yandexPay[] = "YandexPay";

} // namespace APIParameterKey

} // namespace parvelo::acquiring
