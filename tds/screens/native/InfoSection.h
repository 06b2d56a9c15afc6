#pragma once

#include "platform/ui/controls/Label.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "tds/screens/controls/ShowInfoButtonButton.h"
#include "tds/screens/native/SceneView.h"

#include <QObject>
#include <QString>
#include <optional>

namespace parvelo::tds {

/// A text at the end of a native screen that a toggle opens and closes. The scene owns it.
class InfoSection final : public QObject {
public:
    /// Adds the toggle and the closed text to the scene, under these two names.
    InfoSection(SceneView& scene, ui::ScrollView& scrollView, UiObject buttonElement, UiObject textElement);

    [[nodiscard]] ShowInfoButtonButton& button() const { return *m_button; }
    [[nodiscard]] ui::Label& text() const { return *m_text; }

    /// The section is hidden unless it has both.
    void fill(const std::optional<QString>& title, const std::optional<QString>& text);

    /// An absent image keeps the present one.
    void setArrows(const std::optional<ui::Image>& up, const std::optional<ui::Image>& down);

private:
    void toggle();
    /// Scrolls so that the end of the grown content comes into view.
    void open();
    void close();
    void showTextUpTo(int height);
    void updateArrow();

    SceneView& m_scene;
    ui::ScrollView& m_scrollView;
    UiObject m_textElement;
    ShowInfoButtonButton* m_button;
    ui::Label* m_text;
    ui::Image m_arrowDown;
    ui::Image m_arrowUp;
    bool m_isOpen = false;
};

} // namespace parvelo::tds
