#include "tds/screens/native/SceneView.h"

#include <algorithm>
#include <utility>

namespace parvelo::tds {

namespace {

using enum UiObject;

/// A logo is never wider than this share of the screen, so the two cannot meet.
constexpr double widestLogoShare = 0.4;
/// Added to the information text when no label follows it.
constexpr int roomOfMissingLabel = 20;

int endOf(const QRect& frame)
{
    return frame.y() + frame.height();
}

} // namespace

SceneView::SceneView(SceneMetrics metrics)
    : m_metrics(std::move(metrics))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SceneView::add(UiObject element, QWidget* widget)
{
    widget->setParent(this);
    // Shown in a parent without a layout, a widget that has never been resized is first given its natural size, which
    // measures a text on one line that is never drawn; the column gives every widget its frame itself.
    widget->setAttribute(Qt::WA_Resized);
    m_widgets[element] = widget;
    if (element != bankLogo && element != psLogo && element != warningImage) {
        m_column.push_back(element);
    }
}

int SceneView::fullHeightOf(UiObject element) const
{
    return rowFrame(element, width()).height();
}

int SceneView::heightForWidth(int width) const
{
    int height = 0;
    for (const auto& [element, frame] : framesFor(width)) {
        height = std::max(height, endOf(frame));
    }
    return height + m_metrics.bottom(extInfo);
}

void SceneView::layoutSubviews()
{
    for (const auto& [element, frame] : framesFor(width())) {
        m_widgets.at(element)->setGeometry(frame);
    }
    if (heightForWidth(width()) != height()) {
        updateGeometry();
    }
}

bool SceneView::shows(UiObject element) const
{
    const auto found = m_widgets.find(element);
    return found != m_widgets.end() && found->second->isVisibleTo(this);
}

SceneView::Frames SceneView::framesFor(int width) const
{
    Frames frames;
    std::vector<UiObject> above;
    for (const UiObject logo : {bankLogo, psLogo}) {
        if (shows(logo)) {
            frames[logo] = logoFrame(logo, width);
            above.push_back(logo);
        }
    }
    for (const UiObject element : m_column) {
        if (shows(element)) {
            // A collapsed element takes no room, and what it holds is measured only as it opens.
            const int heightLimit = m_widgets.at(element)->maximumHeight();
            QRect frame = heightLimit > 0 ? rowFrame(element, width) : columnFrame(element, width);
            frame.moveTop(topOf(element, above, frames));
            frame.setHeight(std::min(frame.height(), heightLimit));
            frames[element] = frame;
            above = {element};
        }
    }
    if (shows(warningImage)) {
        const QRect text = frames[challengeInfoText];
        frames[warningImage] = warningFrame().translated(0, text.y() + (text.height() - warningFrame().height()) / 2);
    }
    return frames;
}

QRect SceneView::logoFrame(UiObject logo, int width) const
{
    const int height = m_metrics.height(logo).value_or(0);
    const QSize room(qRound(width * widestLogoShare), height);
    const int fittingWidth = m_widgets.at(logo)->sizeHint().scaled(room, Qt::KeepAspectRatio).width();
    const int logoWidth = m_metrics.width(logo).value_or(fittingWidth);
    const int left = logo == bankLogo ? m_metrics.leading(logo) : width - m_metrics.trailing(logo) - logoWidth;
    return {left, m_metrics.top(logo), logoWidth, height};
}

int SceneView::topOf(UiObject element, const std::vector<UiObject>& above, const Frames& frames) const
{
    int top = above.empty() ? m_metrics.top(element) : 0;
    for (const UiObject neighbour : above) {
        top = std::max(top, endOf(frames.at(neighbour)) + m_metrics.spacing(neighbour, element));
    }
    return top;
}

/// An element narrower than the room between its margins stands in the middle of it.
QRect SceneView::columnFrame(UiObject element, int width) const
{
    const bool isText = element == challengeInfoText;
    const int left = isText && shows(warningImage)
                         ? warningFrame().x() + warningFrame().width() + m_metrics.spacingAfterWarning()
                         : m_metrics.leading(element);
    const int room = std::max(0, width - left - m_metrics.trailing(element));
    const int rowWidth = m_metrics.width(element).value_or(room);
    return {left + (room - rowWidth) / 2, 0, rowWidth, 0};
}

QRect SceneView::rowFrame(UiObject element, int width) const
{
    const bool isText = element == challengeInfoText;
    QRect frame = columnFrame(element, width);
    const int rowWidth = frame.width();

    const QWidget* widget = m_widgets.at(element);
    const int contentHeight =
        widget->hasHeightForWidth() ? widget->heightForWidth(rowWidth) : widget->sizeHint().height();
    const int extraHeight = isText && !shows(challengeInfoLabel) ? roomOfMissingLabel : 0;
    const auto setHeight = m_metrics.height(element);
    const int rowHeight = !setHeight                         ? contentHeight + extraHeight
                          : m_metrics.isLeastHeight(element) ? std::max(*setHeight, contentHeight)
                                                             : *setHeight;
    frame.setHeight(rowHeight);
    return frame;
}

QRect SceneView::warningFrame() const
{
    const QSize size(m_metrics.width(warningImage).value_or(0), m_metrics.height(warningImage).value_or(0));
    return {QPoint(m_metrics.leading(warningImage), 0), size};
}

} // namespace parvelo::tds
