#include "kits/acquiring/ui/card-input/requisites/ButtonInputAccessoryView.h"

#include "kits/acquiring/ui/bundle/KorvoUILocalizable.h"
#include "platform/core/Callback.h"

#include <QVBoxLayout>

namespace parvelo::acquiring {

namespace {

struct Metrics {
    int barHeight;
    QMargins buttonMargins;
    QMargins contentInsets;
};

constexpr Metrics compactMetrics{45, {16, 4, 16, 4}, {0, 8, 0, 7}};
constexpr Metrics regularMetrics{88, {16, 16, 16, 16}, {0, 18, 0, 17}};
constexpr int buttonRadius = 16;
constexpr QColor titleColor(0x33, 0x33, 0x33);
constexpr QColor buttonColor(0xFF, 0xDD, 0x2D);

} // namespace

ButtonInputAccessoryView::ButtonInputAccessoryView()
{
    m_buttonAction->setObjectName("accessoryButton");
    m_buttonAction->setTitle(KorvoUILocalizable::buttonPayByCard());
    m_buttonAction->setCornerRadius(buttonRadius);
    m_buttonAction->setTintColor(titleColor);
    m_buttonAction->setBackgroundColor(buttonColor);
    m_buttonAction->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_buttonAction->onTap = [this] { callIfSet(onButtonTouchUpInside); };

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_buttonAction);
    updateLayout(VerticalSizeClass::regular);
}

void ButtonInputAccessoryView::updateLayout(VerticalSizeClass sizeClass)
{
    const Metrics& metrics = sizeClass == VerticalSizeClass::compact ? compactMetrics : regularMetrics;
    layout()->setContentsMargins(metrics.buttonMargins);
    m_buttonAction->setContentInsets(metrics.contentInsets);
    setFixedHeight(metrics.barHeight);
}

} // namespace parvelo::acquiring
