/*
 * Stacks a label above a button in the window's layout, which makes the window the parent of both.
 */
#include "benchmarks/measure/ShopFront.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace parvelo::benchmarks {

void addShopFront(QWidget& window)
{
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Плед из шерсти"));
    layout->addWidget(new QPushButton("Оплатить"));
}

} // namespace parvelo::benchmarks
