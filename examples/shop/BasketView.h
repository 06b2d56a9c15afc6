#pragma once

#include "Order.h"

#include <QListView>

#include <vector>

namespace shop {

class BasketModel;

/// The lines of an order one under another, each with its sum at the right. It paints only the lines in sight, so a
/// basket of ten thousand lines scrolls as one of ten does, and a line too long for a narrow window is cut short.
class BasketView : public QListView {
public:
    explicit BasketView(QWidget* parent = nullptr);

    void setItems(std::vector<Order::Item> items);

private:
    BasketModel* m_model;
};

} // namespace shop
