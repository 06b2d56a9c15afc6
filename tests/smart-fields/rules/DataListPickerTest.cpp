/*
 * Opens SFDataListProvider over a screen in a host window and checks what the customer sees and
 * what the completion receives. The picker reaches the screen through the field's container
 * provider, so the fixture presents the screen first and then hands it to the field. Items come
 * from a data source, either a list from the kit or a local one that fails. Sheets open and close
 * with animations, which the tests finish by hand before they look at the screen's children or
 * texts.
 */
#include "kits/smart-fields/form/suggest/picker/SFDataListProvider.h"
#include "kits/smart-fields/suggestions/ServiceError.h"
#include "kits/smart-fields/suggestions/lists/CarDocumentSuggestDataProvider.h"
#include "kits/smart-fields/suggestions/lists/CitizenshipSuggestDataProvider.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"

#include <QString>
#include <any>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace parvelo::fields {

namespace {

struct Screen : ui::ViewController, IContainerProvider {
    // shared_from_this needs an object already owned by a shared_ptr, so a Screen has to be made
    // with make_shared, as the fixture does.
    std::shared_ptr<ui::ViewController> containerViewController() override { return shared_from_this(); }
};

/// All that a picker asks of a field is its container.
struct Field : ISmartFieldModule {
    // Gives null when no container was set or when the screen is gone.
    std::shared_ptr<IContainerProvider> containerProvider() const override { return container.lock(); }
    void setContainerProvider(std::weak_ptr<IContainerProvider> provider) override { container = std::move(provider); }

    FieldView* view() const override { return nullptr; }
    void setDelegate(std::weak_ptr<SmartFieldModuleDelegate>) override {}
    std::any anyValue() const override { return {}; }
    void setAnyValue(const std::any&) override {}
    bool validate() override { return true; }
    bool isComplete() const override { return true; }
    bool deactivate() override { return true; }
    bool isActive() const override { return true; }
    bool isDisabled() const override { return false; }
    void setDisabled(bool) override {}
    void apply(const SFTextInputViewStyle&) override {}
    int focusHeight() const override { return 0; }

    // Weak, so the field does not keep the screen alive.
    std::weak_ptr<IContainerProvider> container;
};

// Members are built in the order they are declared, so the screen and the field exist when the
// constructor body presents one and links the other. They are destroyed in reverse, which lets the
// manual time outlive the host.
class DataListPickerTest : public testing::Test {
protected:
    static constexpr int compactHeight = 320;

    DataListPickerTest()
    {
        screen->view()->setBackgroundColor(Qt::white);
        screen->setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
        host.present(screen);
        field.setContainerProvider(screen);
    }

    test::ManualTime time;
    test::HostWindow host;
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    Field field;
};

TEST_F(DataListPickerTest, PickClosesTheSheetAndCanBeRepeated)
{
    const QString title = "Какой документ на автомобиль у вас есть?";
    // One picker serves both passes, so the second one fails if a finished pick leaves it unable
    // to open again.
    SFDataListProvider<CarDocumentType> picker(std::make_shared<CarDocumentSuggestDataProvider>(title), compactHeight);
    for (const auto document : {CarDocumentType::pts, CarDocumentType::sts}) {
        std::optional<CarDocumentType> picked;
        picker.present(field, [&](std::optional<CarDocumentType> item) { picked = item; });
        host.saveScreen("data-list-picker");
        EXPECT_TRUE(host.shows(title));

        host.click(textOf(document));
        // Checked before the animations finish: the completion has to come with the click, without
        // waiting for the sheet to leave.
        EXPECT_EQ(picked, document);
        test::finishAnimations();
        // The sheet is a child of the screen until its closing animation is over, so this would be
        // too early before finishAnimations.
        EXPECT_TRUE(screen->children().empty());
    }
}

TEST_F(DataListPickerTest, OpensOnlyForAFieldOnAScreen)
{
    SFDataListProvider<CitizenshipType> picker(std::make_shared<CitizenshipSuggestDataProvider>(), compactHeight);
    // Its weak container was never set, so the picker gets null and has nowhere to open.
    Field loneField;
    picker.present(loneField, {});
    // Dismissing with no sheet open must do nothing, and must not stop the same picker from
    // opening below.
    picker.dismiss();
    EXPECT_TRUE(screen->children().empty());

    // The completion may be empty, here as in the call for the lone field.
    picker.present(field, {});
    test::finishAnimations();
    // The match is exact apart from order: the title and two items, and no other text in the
    // window.
    EXPECT_THAT(host.texts(),
                testing::UnorderedElementsAre("Гражданство", "Российская Федерация", "Другое государство"));
}

TEST_F(DataListPickerTest, FailedLoadWithoutATitleShowsNothing)
{
    // Overrides loadItems alone, so the title is whatever the base class gives, and the error
    // arrives inside the call.
    struct Failing : SFDataListProviderDataSource<QString> {
        void loadItems(Completion<std::vector<QString>> completion) override
        {
            completion(std::unexpected(ServiceError::parsing));
        }
    };
    SFDataListProvider<QString> picker(std::make_shared<Failing>(), compactHeight);
    picker.present(field, {});
    test::finishAnimations();
    // The sheet itself does open and stays after the failure; what is absent is any text on it.
    EXPECT_EQ(screen->children().size(), 1U);
    EXPECT_TRUE(host.texts().isEmpty());
}

} // namespace

} // namespace parvelo::fields
