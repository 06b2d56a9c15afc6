#pragma once

#include "Order.h"

#include <QFontMetrics>
#include <QListView>

#include <vector>

namespace shop {

class BasketModel;

/// The lines of an order one under another, each with its sum at the right. It paints only the lines in sight, so a
/// basket of ten thousand lines scrolls as one of ten does, and the name of a line too long for a narrow window goes on
/// in the lines below.
class BasketView : public QListView {
public:
    explicit BasketView(QWidget* parent = nullptr);

    void setItems(std::vector<Order::Item> items);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    BasketModel* m_model;
};

/// How tall "Плед из шерсти мериноса × 1" is, wrapped at the words into the width.
[[nodiscard]] int nameHeight(const QFontMetrics& metrics, const QString& line, int width);

} // namespace shop
