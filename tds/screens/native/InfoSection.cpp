/*
 * Opens and closes a text under its toggle by animating the text's maximum height, where 0 means
 * closed. A tap flips m_isOpen, changes the arrow and starts the animation; opening also scrolls.
 * fill decides whether the section is shown at all, apart from whether it is open.
 */
#include "tds/screens/native/InfoSection.h"

#include "platform/ui/animation/Animation.h"
#include "platform/ui/drawing/Font.h"
#include "platform/ui/drawing/SystemColors.h"
#include "tds/screens/ChallengeImages.h"

#include <algorithm>
#include <chrono>

namespace parvelo::tds {

namespace {

const QString toggleKey = QStringLiteral("toggle");
constexpr std::chrono::milliseconds toggleDuration{300};
constexpr int fontSize = 15;
constexpr QMargins textPadding(0, 4, 0, 8);

} // namespace

// Until setArrows brings another image, both states use the same one. m_arrowDown has to be
// declared before m_arrowUp, which copies it.
InfoSection::InfoSection(SceneView& scene, ui::ScrollView& scrollView, UiObject buttonElement, UiObject textElement)
    : QObject(&scene)
    , m_scene(scene)
    , m_scrollView(scrollView)
    , m_textElement(textElement)
    , m_button(new ShowInfoButtonButton)
    , m_text(new ui::Label)
    , m_arrowDown(challengeImage("ArrowDown"))
    , m_arrowUp(m_arrowDown)
{
    m_button->onTap = [this] { toggle(); };
    m_text->setFont(ui::systemFont(fontSize));
    m_text->setTextColor(ui::colors::secondaryLabel());
    m_text->setNumberOfLines(0);
    m_text->setContentsMargins(textPadding);
    m_text->setMaximumHeight(0);
    scene.add(buttonElement, m_button);
    scene.add(textElement, m_text);
    updateArrow();
}

void InfoSection::fill(const std::optional<QString>& title, const std::optional<QString>& text)
{
    m_button->setTitle(title.value_or(QString()));
    m_text->setText(text.value_or(QString()));
    // A present but empty string counts as present.
    m_button->setVisible(title && text);
    m_text->setVisible(title && text);
}

void InfoSection::setArrows(const std::optional<ui::Image>& up, const std::optional<ui::Image>& down)
{
    m_arrowUp = up.value_or(m_arrowUp);
    m_arrowDown = down.value_or(m_arrowDown);
    updateArrow();
}

void InfoSection::toggle()
{
    m_isOpen = !m_isOpen;
    updateArrow();
    if (m_isOpen) {
        open();
    } else {
        close();
    }
}

void InfoSection::open()
{
    // The present height, not 0, so that a tap during closing reopens from where the text is.
    const int startHeight = m_text->height();
    const int endHeight = m_scene.fullHeightOf(m_textElement);
    const int startOffset = m_scrollView.contentOffset();
    // A scene of 900, a text growing from 0 to 120 and a scroll view 700 high give 900 + 120 - 0 -
    // 700 = 320. With a scene of 400 the sum is -180, so the offset is 0.
    const int endOffset = std::max(0, m_scene.height() + endHeight - startHeight - m_scrollView.height());
    ui::animate(this, toggleKey, {toggleDuration}, [=, this](double progress) {
        // Once open the text has no limit, so that it follows later changes of width.
        showTextUpTo(progress < 1 ? qRound(ui::interpolate(startHeight, endHeight, progress)) : QWIDGETSIZE_MAX);
        m_scrollView.setContentOffset(qRound(ui::interpolate(startOffset, endOffset, progress)));
    });
}

void InfoSection::close()
{
    ui::animateValue(this, toggleKey, m_text->height(), 0, {toggleDuration},
                     [this](double height) { showTextUpTo(qRound(height)); });
}

void InfoSection::showTextUpTo(int height)
{
    m_text->setMaximumHeight(height);
    // Laid out at once, so that open() sets its offset on content that already has the new height.
    m_scrollView.layoutIfNeeded();
}

void InfoSection::updateArrow()
{
    m_button->setArrow(m_isOpen ? m_arrowUp : m_arrowDown);
}

} // namespace parvelo::tds
