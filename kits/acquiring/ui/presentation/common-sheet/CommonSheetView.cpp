#include "kits/acquiring/ui/presentation/common-sheet/CommonSheetView.h"

#include "kits/acquiring/ui/controls/CentredLabel.h"
#include "kits/acquiring/ui/controls/KorvoColors.h"
#include "kits/acquiring/ui/images/ImageAsset.h"
#include "kits/design/layout/Pinning.h"
#include "kits/design/spinners/ActivityIndicatorView.h"
#include "platform/core/Callback.h"
#include "platform/ui/animation/Animation.h"
#include <QVBoxLayout>
#include <chrono>

namespace parvelo::acquiring {

namespace {

constexpr QMargins contentInsets(16, 24, 16, 24);
constexpr int contentSpacing = 24;
constexpr int spacingAfterStatus = 20;
constexpr int labelsSpacing = 8;
constexpr int buttonsSpacing = 12;
constexpr int buttonHeight = 56;
constexpr int titleFontSize = 20;
constexpr int descriptionFontSize = 17;
constexpr int statusDiameter = 72;
constexpr int indicatorLineWidth = 4;
constexpr std::chrono::milliseconds fadeDuration(300);

ui::View* makeActivityIndicator(QWidget* parent)
{
    design::ActivityIndicatorView::Style style;
    style.lineColor = korvo_colors::accent();
    style.diameter = statusDiameter;
    style.width = indicatorLineWidth;
    style.lineCap = Qt::RoundCap;
    return new design::ActivityIndicatorView(style, parent);
}

void showButton(Button& button, const std::optional<QString>& title, const Button::Style& style,
                const std::function<void()>& onTap)
{
    if (title) {
        button.configure({.data = {.text = {.normal = title}, .onTapAction = onTap}, .style = style});
    }
    button.setVisible(title.has_value());
}

} // namespace

CommonSheetView::CommonSheetView(CommonSheetViewDelegate delegate, QWidget* parent)
    : View(parent)
    , m_delegate(std::move(delegate))
    , m_iconView(new ui::ImageView(this))
    , m_activityIndicator(makeActivityIndicator(this))
    , m_titleLabel(
          makeCentredLabel(ui::systemFont(titleFontSize, ui::FontWeight::bold), korvo_colors::primaryText(), this))
    , m_descriptionLabel(makeCentredLabel(ui::systemFont(descriptionFontSize), korvo_colors::secondaryText(), this))
    , m_buttonsStack(new View(this))
    , m_primaryButton(new Button(m_buttonsStack))
    , m_secondaryButton(new Button(m_buttonsStack))
    , m_overlayView(new View(this))
{
    arrange();
    m_iconView->hide();
    m_buttonsStack->hide();
    m_overlayView->setBackgroundColor(korvo_colors::background());
    m_overlayView->setUserInteractionEnabled(false);
    m_overlayView->setAlpha(0);
    design::followSuperviewSize(*m_overlayView);
}

void CommonSheetView::crossFadeTo(const CommonSheetState& state)
{
    ui::animateAlpha(m_overlayView, 1, {fadeDuration, ui::Curve::easeIn()}, [this, state](bool finished) {
        // A fade that was cut short has a newer state behind it, which must not be uncovered before its time.
        if (finished) {
            apply(state);
            ui::animateAlpha(m_overlayView, 0, {fadeDuration, ui::Curve::easeOut()});
        }
    });
}

void CommonSheetView::arrange()
{
    auto* buttons = new QVBoxLayout(m_buttonsStack);
    buttons->setContentsMargins(0, contentSpacing, 0, 0);
    buttons->setSpacing(buttonsSpacing);
    for (Button* button : {m_primaryButton, m_secondaryButton}) {
        button->setFixedHeight(buttonHeight);
        buttons->addWidget(button);
    }

    m_iconView->setFixedHeight(statusDiameter);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetNoConstraint);
    column->setContentsMargins(contentInsets);
    column->setSpacing(0);
    column->addWidget(m_iconView);
    column->addWidget(m_activityIndicator, 0, Qt::AlignHCenter);
    column->addSpacing(spacingAfterStatus);
    column->addWidget(m_titleLabel);
    column->addSpacing(labelsSpacing);
    column->addWidget(m_descriptionLabel);
    column->addWidget(m_buttonsStack);
    column->addStretch();
}

void CommonSheetView::apply(const CommonSheetState& state)
{
    const bool isProcessing = state.status == CommonSheetState::Status::processing;
    const bool hasSucceeded = state.status == CommonSheetState::Status::succeeded;
    if (!isProcessing) {
        m_iconView->setImage((hasSucceeded ? asset::checkCirclePositive : asset::crossCircle).image());
    }
    m_iconView->setVisible(!isProcessing);
    m_activityIndicator->setVisible(isProcessing);
    m_titleLabel->setText(state.title);
    m_descriptionLabel->setText(state.description.value_or(QString()));

    showButton(*m_primaryButton, state.primaryButtonTitle, Button::Style::primary(), m_delegate.primaryButtonTapped);
    showButton(*m_secondaryButton, state.secondaryButtonTitle, Button::Style::secondary(),
               m_delegate.secondaryButtonTapped);
    m_buttonsStack->setVisible(state.primaryButtonTitle || state.secondaryButtonTitle);

    layoutIfNeeded();
    callIfSet(m_delegate.contentHeightChanged);
}

} // namespace parvelo::acquiring
