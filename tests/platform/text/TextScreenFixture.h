#pragma once

#include "platform/ui/controls/View.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

namespace parvelo::test {

/// An empty presented screen on which a test stacks its views.
class TextScreenFixture : public ::testing::Test {
protected:
    TextScreenFixture()
    {
        page->setFixedHeight(600);
        host.showView(page);
    }

    /// Closing the window ends the editing, which the members of a derived fixture must live to hear of.
    void TearDown() override
    {
        host.destroy();
        settle();
    }

    template <class Widget>
    Widget* add(int height = 44)
    {
        auto* widget = new Widget;
        widget->setParent(page);
        widget->setGeometry(16, m_top, 300, height);
        widget->show();
        m_top += height + 16;
        return widget;
    }

    /// Runs what was left for the next turn of the main queue.
    void settle()
    {
        time.advance({});
        runMainLoop();
    }

    ManualTime time;
    HostWindow host;
    ui::View* page = new ui::View;

private:
    int m_top = 16;
};

} // namespace parvelo::test
