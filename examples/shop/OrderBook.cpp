/*
 * Keeps the open orders in memory and rewrites the whole JSON file after each change. The
 * constructor loads the file through `readBook`, and every changing method ends in `save`, which
 * records in `m_isSaved` whether the write succeeded. `isSaved` tries a failed write again, so a
 * caller asks it before and after `noteStarted` to be sure that the mark reached the disk. After a
 * failed read `m_isRead` stays false and blocks all writing.
 */
#include "OrderBook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <iostream>
#include <utility>

namespace shop {

namespace {

using Outcome = parvelo::ParveloPaymentCoordinatorResult;

// `outcomeNamed` searches this list, so a result left out of it would be written by `save` but
// read back as none.
constexpr std::array outcomes{Outcome::success, Outcome::failure, Outcome::pending, Outcome::dismissed};

std::optional<Outcome> outcomeNamed(const QString& name)
{
    // Compares with the names that `nameOf` gives, so reading and writing share one spelling. A
    // missing or unknown name gives no result.
    const auto found = std::ranges::find(outcomes, name, [](Outcome outcome) { return QString(nameOf(outcome)); });
    return found == outcomes.end() ? std::nullopt : std::optional(*found);
}

/// None where the file is there but holds no book, or not all of one.
std::optional<std::vector<OpenOrder>> readBook(const QString& path)
{
    // A folder in the file's place holds no orders; the first change to the book tells that it cannot be written.
    if (!QFileInfo(path).isFile())
        return std::vector<OpenOrder>();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument book = QJsonDocument::fromJson(file.readAll());
    if (!book.isObject() || !book["orders"].isArray())
        return std::nullopt;
    std::vector<OpenOrder> orders;
    for (const QJsonValue entry : book["orders"].toArray()) {
        auto order = orderFromJson(entry["order"].toObject());
        // One bad entry rejects the whole book: if it were skipped, the next save would drop that
        // order from the file. An empty id is refused because orders are found by id.
        if (!order || order->id.isEmpty())
            return std::nullopt;
        orders.push_back({*std::move(order), outcomeNamed(entry["lastResult"].toString()), entry["underWay"].toBool()});
    }
    return orders;
}

} // namespace

const char* nameOf(Outcome result)
{
    switch (result) {
    case Outcome::success: return "success";
    case Outcome::failure: return "failure";
    case Outcome::pending: return "pending";
    case Outcome::dismissed: return "dismissed";
    }
    std::unreachable();
}

OrderBook::OrderBook(QString path)
    : m_path(std::move(path))
{
    if (auto orders = readBook(m_path)) {
        m_orders = *std::move(orders);
        return;
    }
    // With both flags down `save` returns at once and `isSaved` keeps answering false.
    m_isRead = false;
    m_isSaved = false;
    std::cerr << "The shop cannot read its orders in " << m_path.toStdString() << " and leaves the file as it is\n";
}

// The pointer leads into `m_orders`, so `add` or `remove` may leave it dangling; use it before
// either is called.
OpenOrder* OrderBook::find(const QString& id)
{
    const auto found = std::ranges::find(m_orders, id, [](const OpenOrder& open) { return open.order.id; });
    return found == m_orders.end() ? nullptr : &*found;
}

OpenOrder* OrderBook::findBasket(const Order& basket)
{
    // Where several orders hold the same basket, the one added first wins.
    const auto found =
        std::ranges::find_if(m_orders, [&](const OpenOrder& open) { return isSameBasket(open.order, basket); });
    return found == m_orders.end() ? nullptr : &*found;
}

void OrderBook::add(const Order& order)
{
    // Nothing here looks for an id already in the book; callers look first or bring a fresh id.
    m_orders.push_back({order, {}});
    save();
}

void OrderBook::noteStarted(const QString& id)
{
    if (OpenOrder* order = find(id)) {
        order->isUnderWay = true;
        save();
    }
}

void OrderBook::setLastResult(const QString& id, Outcome result)
{
    if (OpenOrder* order = find(id)) {
        order->lastResult = result;
        // The result and the end of the purchase go out in one write, so the file does not show
        // one without the other.
        order->isUnderWay = false;
        save();
    }
}

void OrderBook::remove(const QString& id)
{
    std::erase_if(m_orders, [&](const OpenOrder& open) { return open.order.id == id; });
    save();
}

bool OrderBook::isSaved()
{
    // An earlier write may have failed for a reason that has passed, such as a full disk.
    if (!m_isSaved)
        save();
    return m_isSaved;
}

void OrderBook::save()
{
    if (!m_isRead)
        return;
    QJsonArray entries;
    for (const OpenOrder& open : m_orders) {
        QJsonObject entry{{"order", toJson(open.order)}};
        if (open.lastResult)
            entry["lastResult"] = nameOf(*open.lastResult);
        if (open.isUnderWay)
            entry["underWay"] = true;
        entries.append(entry);
    }
    // `QSaveFile` replaces the old file only at `commit`. The chain stops at the first step that
    // fails, which leaves the earlier book whole.
    QSaveFile file(m_path);
    m_isSaved = QDir().mkpath(QFileInfo(m_path).path()) && file.open(QIODevice::WriteOnly)
                && file.write(QJsonDocument(QJsonObject{{"orders", entries}}).toJson()) >= 0 && file.commit();
    if (!m_isSaved)
        std::cerr << "The shop cannot keep its orders in " << m_path.toStdString() << '\n';
}

} // namespace shop
