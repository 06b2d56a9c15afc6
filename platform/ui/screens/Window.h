#pragma once

#include <QObject>
#include <QSize>
#include <memory>

class QWidget;

namespace parvelo::ui {

class PresentationStack;
class ViewController;

/// Our side of one of the host's top-level windows, which owns it.
///
/// Presented controllers appear in the flow's area: a phone-proportioned panel on a dimmed backdrop,
/// or the whole window when that is no larger than a phone. When the host's window is destroyed they
/// are dismissed without animation.
class Window : public QObject {
public:
    /// The window that contains the widget; made on first use.
    [[nodiscard]] static Window& of(QWidget* widget);

    ~Window() override;

    /// Stands for the host's own content: present from it to appear over the host.
    [[nodiscard]] const std::shared_ptr<ViewController>& rootViewController() const { return m_root; }

    /// The widget of the flow's area. Overlays such as a snackbar may be its children.
    [[nodiscard]] QWidget* area() const;

    [[nodiscard]] PresentationStack& presentations() const { return *m_presentations; }

private:
    explicit Window(QWidget* hostWindow);

    void close();

    std::shared_ptr<ViewController> m_root;
    std::shared_ptr<PresentationStack> m_presentations;
};

/// The window that shows a flow (the active one, if several do), else the application's active
/// window, else none.
[[nodiscard]] Window* currentKeyWindow();

/// The size of the key window's area; a phone's when there is no key window.
[[nodiscard]] QSize screenSize();

/// Device pixels per point in the key window.
[[nodiscard]] double screenScale();

} // namespace parvelo::ui
