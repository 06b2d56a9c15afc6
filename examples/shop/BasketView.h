#pragma once

#include "Order.h"

#include <QFontMetrics>
#include <QListView>

#include <cstdint>
#include <vector>

namespace shop {

class BasketModel;

/// The lines of an order one under another, each with its sum at the right. It paints only the lines in sight, so a
/// basket of ten thousand lines scrolls as one of ten does, and the name of a line too long for a narrow window is cut
/// short.
class BasketView : public QListView {
public:
    explicit BasketView(QWidget* parent = nullptr);

    void setItems(std::vector<Order::Item> items);

private:
    BasketModel* m_model;
};

/// "Плед из шерсти… × 1" in the width: the name is cut short first, so that the quantity always shows.
[[nodiscard]] QString fittedLine(const QFontMetrics& metrics, const QString& name, std::int64_t quantity, int width);

} // namespace shop
