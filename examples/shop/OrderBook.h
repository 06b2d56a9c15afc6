#pragma once

#include "Order.h"

#include <ParveloSDK/ParveloPaymentCoordinator.h>

#include <QString>

#include <optional>
#include <vector>

namespace shop {

/// "success", "pending" and so on, as the shop prints a result and keeps it.
[[nodiscard]] const char* nameOf(parvelo::ParveloPaymentCoordinatorResult result);

/// A basket that has been offered and is not yet paid for, with how its last purchase ended.
struct OpenOrder {
    Order order;
    std::optional<parvelo::ParveloPaymentCoordinatorResult> lastResult;
    /// A purchase has started and not ended. Read by a later start, it tells of an app that went in the middle of a
    /// purchase, whose payment may have gone through whatever the last result says.
    bool isUnderWay = false;
};

/// The orders of the baskets that have been offered and not paid for, kept in a file, so that the app closed in the
/// middle of a payment and started again sells the same basket as the same order, which the SDK then settles instead
/// of charging again. A real shop keeps them on its server.
///
/// Every change is written at once. A book that could not write its last change says so through `isSaved`, and the
/// shop then starts no purchase: its order would be forgotten by the next start. A file that is there but cannot be
/// read as a book may hold an order whose payment is under way: the book neither takes it for an empty one nor writes
/// over it, and is never saved.
class OrderBook {
public:
    /// Reads the book that the file holds; a missing file is an empty book.
    explicit OrderBook(QString path);

    /// Whether the file, if there is one, could be read as a book.
    [[nodiscard]] bool isRead() const { return m_isRead; }

    [[nodiscard]] OpenOrder* find(const QString& id);
    [[nodiscard]] OpenOrder* findBasket(const Order& basket);

    void add(const Order& order);
    /// Written before the purchase starts; `setLastResult` ends it.
    void noteStarted(const QString& id);
    void setLastResult(const QString& id, parvelo::ParveloPaymentCoordinatorResult result);
    void remove(const QString& id);

    /// Whether the file holds the book as it is; writes it again if not.
    [[nodiscard]] bool isSaved();

private:
    void save();

    QString m_path;
    std::vector<OpenOrder> m_orders;
    bool m_isRead = true;
    bool m_isSaved = true;
};

} // namespace shop
