/*
 * Checks that changes to views reach the screen without needless painting and without stale
 * results. The first test edits a field on a presented sheet, counts the paints of a view beneath
 * it and compares the screen with a fresh rendering. The second applies the same change to a label
 * already painted and to a new one, and expects both to look and measure alike.
 */
#include "platform/ui/controls/Label.h"
#include "platform/ui/text/TextField.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"

#include <QScreen>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace parvelo::ui {
namespace {

class PaintCounter : public View {
public:
    using View::View;

    int count = 0;

protected:
    void draw(QPainter&) override { ++count; }
};

TEST(RepaintTest, TypingOnASheetReachesTheWindowAndSparesWhatTheSheetCovers)
{
    test::ManualTime time;
    test::HostWindow host;
    auto* covered = new PaintCounter(host.widget());
    covered->resize(host.widget()->size());
    covered->show();
    const auto sheet = std::make_shared<ViewController>();
    auto* field = new TextField(sheet->view());
    field->setGeometry(16, 200, 300, 44);
    host.present(sheet);
    host.click(field);
    host.type("1234");
    test::finishAnimations();

    // Presenting and typing may paint the covered view too, so the count starts again once the
    // animations are over.
    covered->count = 0;
    host.press(Qt::Key_Backspace);
    host.press(Qt::Key_A, Qt::ControlModifier);

    EXPECT_EQ(covered->count, 0);
    // The screen shows what was really repainted, while grab() draws the widget anew. An area that
    // was not refreshed after the edits makes the two differ.
    const QImage onScreen = host.widget()->screen()->grabWindow(host.widget()->winId()).toImage();
    const QImage redrawn = host.widget()->grab().toImage();
    // Images of different formats do not compare equal, so both are brought to one format first.
    EXPECT_TRUE(onScreen.convertToFormat(QImage::Format_RGB32) == redrawn.convertToFormat(QImage::Format_RGB32));
}

TEST(RepaintTest, ALabelChangedAfterPaintingIsLikeOneThatWasMadeSo)
{
    const std::vector<std::function<void(Label&)>> changes{
        [](Label& label) { label.setText("Другой, гораздо более длинный текст"); },
        [](Label& label) { label.setFont(systemFont(24)); },
        [](Label& label) { label.setTextColor(Qt::red); },
        [](Label& label) { label.setTextAlignment(TextAlignment::right); },
        [](Label& label) { label.setLineSpacing(6); },
        [](Label& label) { label.setNumberOfLines(1); },
        [](Label& label) { label.resize(200, 80); },
        [](Label& label) { overrideAppearance(label, Appearance::dark); },
    };
    const auto makeLabel = [] {
        auto label = std::make_unique<Label>("Оплата частями без переплат");
        label->setNumberOfLines(0);
        label->resize(120, 80);
        return label;
    };
    // Measuring and painting together let the comparison catch a stale size as well as a stale
    // picture.
    const auto observe = [](Label& label) {
        return std::tuple(label.sizeHint(), label.heightForWidth(label.width()), label.grab().toImage());
    };

    for (std::size_t index = 0; index < changes.size(); ++index) {
        const auto painted = makeLabel();
        // This first observation must come before the change, since it gives the label a chance to
        // keep a layout or picture that the change then has to discard.
        const auto before = observe(*painted);
        const auto fresh = makeLabel();
        changes[index](*painted);
        changes[index](*fresh);
        EXPECT_TRUE(observe(*painted) == observe(*fresh)) << "change " << index;
        // Without this check, a setter that did nothing would pass, because both labels would stay
        // alike.
        EXPECT_FALSE(observe(*painted) == before) << "change " << index;
    }
}

} // namespace
} // namespace parvelo::ui
