/*
 * Records what happens to screens as strings in one list, so that a test can check the order of
 * events across several screens. The fixture owns the list, and the screens it makes write to it
 * by reference. A test acts on a screen, then calls settle() to get the events of that step and
 * start the next with an empty list.
 */
#pragma once

#include "platform/core/Callback.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/screens/ViewController.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"

#include <QVBoxLayout>
#include <gmock/gmock.h>
#include <string>
#include <utility>
#include <vector>

namespace parvelo::test {

using Events = std::vector<std::string>;

/// A screen with one button, named like the screen, that writes down what happens to it.
class ProbeScreen : public ui::ViewController {
public:
    // The list is kept by reference and must outlive the screen.
    ProbeScreen(std::string name, Events& events)
        : m_name(std::move(name))
        , m_events(events)
    {
    }

    // Null until viewDidLoad() has run.
    ui::Button* button = nullptr;
    // Called after "willAppear" is noted, so anything it notes comes later in the list.
    std::function<void()> onWillAppear;

protected:
    void viewDidLoad() override
    {
        view()->setBackgroundColor(ui::colors::systemBackground());
        button = new ui::Button(QString::fromStdString(m_name));
        button->onTap = [this] { note("tap"); };
        (new QVBoxLayout(view()))->addWidget(button);
    }

    void viewWillAppear(bool) override
    {
        note("willAppear");
        callOnce(onWillAppear);
    }

    void viewDidAppear(bool) override { note("didAppear"); }
    void viewWillDisappear(bool) override { note("willDisappear"); }
    void viewDidDisappear(bool) override { note("didDisappear"); }

private:
    // A tap on the screen "a" is written as "a.tap".
    void note(const std::string& event) { m_events.push_back(m_name + "." + event); }

    std::string m_name;
    Events& m_events;
};

class ProbeScreenTest : public testing::Test {
protected:
    std::shared_ptr<ProbeScreen> screen(const std::string& name) { return std::make_shared<ProbeScreen>(name, events); }

    std::function<void()> noting(const std::string& event)
    {
        // The event is copied into the function, which may run long after this call, but the
        // fixture must still exist then.
        return [this, event] { events.push_back(event); };
    }

    /// Lets the animations end, and returns what has happened since the last call.
    Events settle()
    {
        finishAnimations();
        return std::exchange(events, {});
    }

    // Members are destroyed from the last to the first, so the window goes while the clock is
    // still stopped and the list can still take events.
    Events events;
    ManualTime time;
    HostWindow window;
};

} // namespace parvelo::test
