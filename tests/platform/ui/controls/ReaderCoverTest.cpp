#include "platform/ui/controls/Accessibility.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/View.h"
#include "tests/support/ReaderView.h"

#include <QPointer>
#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <vector>

namespace parvelo::test {
namespace {

/// A window with a title and a field above a list that stands over the rest of the field's form, over a panel of a
/// button and the terms under it, which belongs to another branch of the window, and under a button that floats
/// over the list.
class ReaderCoverTest : public testing::Test {
protected:
    ReaderCoverTest()
    {
        window.setGeometry(0, 0, 400, 600);
        place(new ui::Label("Заголовок", &window), {0, 0, 400, 50});
        place(form, {0, 50, 400, 400});
        place(new ui::Label("Поле", form), {0, 0, 400, 50});
        place(new ui::Label("Ниже", form), {0, 100, 400, 50});
        place(panel, {0, 500, 400, 100});
        place(new ui::Button("Готово", panel), {16, 0, 368, 50});
        place(new ui::Label("Условия", panel), {0, 50, 400, 50});
        cover->setBackgroundColor(Qt::white);
        place(cover, {16, 120, 368, 480});
        place(new ui::Label("Подсказка", cover), {0, 0, 368, 50});
        place(floating, {300, 550, 90, 40});
        window.show();
    }

    static void place(QWidget* widget, QRect frame)
    {
        widget->setGeometry(frame);
        widget->show();
    }

    [[nodiscard]] QStringList namesFound() const
    {
        QStringList names;
        for (const ReaderNode& node : readerView(const_cast<ui::View*>(&window))) {
            if (!node.name.isEmpty())
                names.append(node.name);
        }
        return names;
    }

    void expectCovered(const QStringList& covered, const QStringList& found) const
    {
        const QStringList names = namesFound();
        for (const QString& name : covered)
            EXPECT_FALSE(names.contains(name)) << name.toStdString() << " in " << names.join(", ").toStdString();
        for (const QString& name : found)
            EXPECT_TRUE(names.contains(name)) << name.toStdString() << " not in " << names.join(", ").toStdString();
    }

    static inline const QStringList everything{"Заголовок", "Поле",      "Ниже",       "Готово",
                                               "Условия",   "Подсказка", "Над списком"};
    static inline const QStringList underTheList{"Ниже", "Готово", "Условия"};
    static inline const QStringList besideTheList{"Заголовок", "Поле", "Подсказка", "Над списком"};

    ui::View window;
    ui::View* form = new ui::View(&window);
    ui::View* panel = new ui::View(&window);
    ui::View* cover = new ui::View(&window);
    ui::Button* floating = new ui::Button("Над списком", &window);
};

// Whatever branch of the window a widget belongs to, what lies below the list, where a click lands on it, is taken from
// readers with all inside it; what floats over the list, or sits above it, stays. As the list moves, what it then
// covers goes instead.
TEST_F(ReaderCoverTest, AReaderFindsNothingThatTheCoverHidesWhereverItIsInTheWindow)
{
    expectCovered({}, everything);

    ui::setCoversForReaders(*cover, true);
    expectCovered(underTheList, besideTheList);
    EXPECT_TRUE(ui::isHiddenFromReaders(*panel)) << "the panel, all of which lies under the list";
    EXPECT_FALSE(ui::isHiddenFromReaders(*form)) << "the form, whose field the list leaves free";

    cover->move(16, 560);
    expectCovered({"Условия"}, {"Ниже", "Готово", "Заголовок", "Поле", "Подсказка", "Над списком"});

    cover->setGeometry(16, 120, 368, 480);
    expectCovered(underTheList, besideTheList);
}

// The list gives back what it covered as it fades out, hides, is kept from readers itself, stops covering or goes, and
// takes it again as it comes back.
TEST_F(ReaderCoverTest, WhatTheCoverHidWhileItShowedComesBackAsItGoes)
{
    struct Going {
        const char* how;
        std::function<void(ui::View&)> go;
        std::function<void(ui::View&)> comeBack;
    };
    const std::vector<Going> goings{
        {"fades out", [](ui::View& list) { list.setAlpha(0); }, [](ui::View& list) { list.setAlpha(1); }},
        {"hides", [](ui::View& list) { list.hide(); }, [](ui::View& list) { list.show(); }},
        {"is kept from readers, as a screen below another",
         [](ui::View& list) { ui::setConcealedFromReaders(list, true); },
         [](ui::View& list) { ui::setConcealedFromReaders(list, false); }},
        {"stops covering", [](ui::View& list) { ui::setCoversForReaders(list, false); },
         [](ui::View& list) { ui::setCoversForReaders(list, true); }},
        {"leaves the window", [](ui::View& list) { list.setParent(nullptr); },
         [this](ui::View& list) {
             list.setParent(&window);
             list.stackUnder(floating);
             place(&list, {16, 120, 368, 480});
         }},
    };
    ui::setCoversForReaders(*cover, true);
    for (const Going& going : goings) {
        SCOPED_TRACE(going.how);
        going.go(*cover);
        expectCovered({}, {"Заголовок", "Поле", "Ниже", "Готово", "Условия", "Над списком"});
        going.comeBack(*cover);
        expectCovered(underTheList, besideTheList);
    }

    delete cover;
    expectCovered({}, {"Заголовок", "Поле", "Ниже", "Готово", "Условия", "Над списком"});
}

// A stand-in given up takes with it only the helper that tells of its focus, and leaves the control what else it
// holds.
TEST(ReaderStandInTest, AStandInGivenUpLeavesTheControlWhatElseItHolds)
{
    ui::View window;
    auto* text = new ui::Label("Поле", &window);
    auto* control = new ui::Button(&window);
    const QPointer<QObject> held = new QObject(control);
    window.show();
    ui::setStandInForReaders(*text, control);
    ui::setStandInForReaders(*text, nullptr);
    EXPECT_TRUE(held);
    EXPECT_FALSE(ui::isHiddenFromReaders(*control));
}

} // namespace
} // namespace parvelo::test
