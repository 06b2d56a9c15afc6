#pragma once

#include "platform/ui/screens/ViewController.h"

#include <QString>
#include <functional>
#include <vector>

namespace parvelo::ui {

struct AlertAction {
    enum class Style { default_, cancel, destructive };

    QString title;
    Style style = Style::default_;

    /// Runs after the alert has gone.
    std::function<void()> handler;
};

/// A question or a notice in the middle of the flow's area. Any action closes it; Esc chooses the
/// cancel action.
class AlertController : public ViewController {
public:
    AlertController(QString title, QString message);

    /// Before the alert is presented.
    void addAction(AlertAction action);

    [[nodiscard]] const QString& title() const { return m_title; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] const std::vector<AlertAction>& actions() const { return m_actions; }

protected:
    void loadView() override;
    bool handleEscape() override;

private:
    void choose(const AlertAction& action);

    QString m_title;
    QString m_message;
    std::vector<AlertAction> m_actions;
};

} // namespace parvelo::ui
