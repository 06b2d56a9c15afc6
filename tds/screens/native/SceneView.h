#pragma once

#include "platform/ui/controls/View.h"
#include "tds/screens/native/SceneMetrics.h"

#include <QRect>
#include <map>
#include <vector>

namespace parvelo::tds {

/// The content of a native screen: the two logos side by side, and every other element in a column below them, with
/// the warning image beside the information text. A hidden element takes no room.
class SceneView final : public ui::View {
public:
    explicit SceneView(SceneMetrics metrics);

    /// Takes over the widget. The column is in the order of adding.
    void add(UiObject element, QWidget* widget);

    /// The height that an element has at the present width unless its maximum height holds it back.
    [[nodiscard]] int fullHeightOf(UiObject element) const;

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void layoutSubviews() override;

private:
    using Frames = std::map<UiObject, QRect>;

    [[nodiscard]] bool shows(UiObject element) const;
    [[nodiscard]] Frames framesFor(int width) const;
    [[nodiscard]] QRect logoFrame(UiObject logo, int width) const;
    [[nodiscard]] int topOf(UiObject element, const std::vector<UiObject>& above, const Frames& frames) const;
    /// Where an element's row goes across the width, without a height.
    [[nodiscard]] QRect columnFrame(UiObject element, int width) const;
    [[nodiscard]] QRect rowFrame(UiObject element, int width) const;
    [[nodiscard]] QRect warningFrame() const;

    SceneMetrics m_metrics;
    std::map<UiObject, QWidget*> m_widgets;
    std::vector<UiObject> m_column;
};

} // namespace parvelo::tds
