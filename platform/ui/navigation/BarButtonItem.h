/*
 * Describes a bar button as data, apart from the widget: a BarButton copies its look from here and
 * subscribes to its changes.
 */
#pragma once

#include "platform/core/ObserverList.h"

#include <QString>
#include <functional>
#include <memory>

namespace parvelo::ui {

/// A button of a navigation bar.
class BarButtonItem {
public:
    // `close` and `back` are shown as pictures, `plain` and `done` as text, the latter in
    // semibold.
    enum class Style { plain, done, close, back };

    explicit BarButtonItem(QString title, std::function<void()> onTap = {}, Style style = Style::plain);
    virtual ~BarButtonItem() = default;

    /// The round button with a cross.
    [[nodiscard]] static std::shared_ptr<BarButtonItem> close(std::function<void()> onTap);

    [[nodiscard]] const QString& title() const { return m_title; }
    [[nodiscard]] Style style() const { return m_style; }

    [[nodiscard]] bool isEnabled() const { return m_isEnabled; }
    void setEnabled(bool enabled);

    [[nodiscard]] Subscription observeChanges(std::function<void()> observer);

    // BarButton reads this at the moment of the tap, so replacing it needs no notification.
    std::function<void()> onTap;

private:
    QString m_title;
    Style m_style;
    bool m_isEnabled = true;
    ObserverList<> m_observers;
};

} // namespace parvelo::ui
