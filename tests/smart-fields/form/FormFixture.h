/*
 * Shows a form on a full-screen page in a host window and lets a test work it by clicks, with a
 * clock that the test moves. The modules given to the fixture become rows; the screen keeps them,
 * builds the form when its view loads, and then serves the form as data source, delegate and
 * container. What the form reports goes as words into one log, which tests take and thereby empty.
 * The rows have to be shown before any helper that reads the screen or its form is called.
 */
#pragma once

#include "kits/smart-fields/form/SmartForm.h"
#include "kits/smart-fields/form/covering/CoverView.h"
#include "kits/smart-fields/form/factories/CombinedSmartFieldFactory.h"
#include "kits/smart-fields/form/factories/DateSmartFieldFactory.h"
#include "kits/smart-fields/form/scrolling/ScrollStrategy.h"
#include "kits/smart-fields/validation/GlobalValidatorsFactory.h"
#include "platform/ui/drawing/Font.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Wait.h"

#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

namespace parvelo::fields {

/// A title and a form in a scroll view, over a bottom panel with a button.
class FormScreen : public ui::ViewController,
                   public SmartFormDataSource,
                   public SmartFormDelegate,
                   public ISmartFieldFormContainerProvider {
public:
    explicit FormScreen(std::vector<FieldLayoutType> rows)
        : m_rows(std::move(rows))
    {
        setModalPresentationStyle(ui::ModalPresentationStyle::fullScreen);
    }

    std::vector<FieldLayoutType> layoutModules() const override { return m_rows; }
    // Works only while a shared pointer owns the screen, which is how showRows makes it.
    std::shared_ptr<ui::ViewController> containerViewController() override { return shared_from_this(); }

    void smartFormDidFinish(SmartForm&) override { events << "finish"; }
    void smartFormModuleDidBecomeInactive(ISmartFieldModule&, SmartForm&) override { events << "inactive"; }

    void smartFormModuleDidChangeText(ISmartFieldModule&, const QString& text,
                                      const SmartFormUpdateCompletion&) override
    {
        // A text of iv is logged as "text iv". The completion is not called for a change of text,
        // only for a change of value.
        events << "text " + text;
    }

    void smartFormModuleDidChangeValue(ISmartFieldModule&, const SmartFormUpdateCompletion& completion) override
    {
        events << "value";
        // Answers at once, within the form's call, so a test that wants another reply has to set
        // the update before the value changes.
        completion(update);
    }

    QStringList events;
    SmartFormUpdate update;
    /// Given to the form when it is made.
    std::shared_ptr<SmartFormConfigurationDataSource> configuration;
    // Read once, when the form is made, so setting it after the screen is shown changes nothing;
    // set it in `prepare`.
    bool isSingleFieldCoveringSuitable = false;
    // These pointers are null until the view loads. The layouts then give the widgets to the
    // view's tree, which owns them, so the pointers are good only as long as that view.
    SmartForm* form = nullptr;
    ui::ScrollView* scrollView = nullptr;
    ui::Label* title = nullptr;
    design::BRMButton* doneButton = nullptr;

protected:
    void viewDidLoad() override
    {
        view()->setBackgroundColor(Qt::white);
        scrollView = new ui::ScrollView;
        title = new ui::Label("Ваши данные");
        title->setFont(ui::systemFont(30, ui::FontWeight::bold));
        // The screen holds the view and the view holds the form, so a strong reference from the
        // form back to the screen would keep both alive.
        const auto self = ui::weakRef(this);
        form = new SmartForm({.dataSource = self,
                              .configurationDataSource = configuration,
                              .delegate = self,
                              .containerProvider = self,
                              .isSingleFieldCoveringSuitable = isSingleFieldCoveringSuitable});
        form->setScrollStrategy(std::make_shared<ScrollStrategy>(scrollView));

        auto* content = new QVBoxLayout(scrollView->contentView());
        content->setContentsMargins(16, 16, 16, 12);
        content->setSpacing(32);
        content->addWidget(title);
        content->addWidget(form);

        auto* panel = new ui::View;
        doneButton = new design::BRMButton(SmartFormStyle::defaultNextButtonStyle(), {"Отправить"});
        // Shares the log with the form's own reports, so a test can tell a submit from a finish.
        doneButton->tapBlock = [this] { events << "submit"; };
        auto* panelLayout = new QVBoxLayout(panel);
        panelLayout->setContentsMargins(16, 12, 16, 80);
        panelLayout->addWidget(doneButton);

        auto* page = new QVBoxLayout(view());
        page->setContentsMargins({});
        page->addWidget(scrollView);
        page->addWidget(panel);
    }

private:
    std::vector<FieldLayoutType> m_rows;
};

class FormFixture : public testing::Test {
protected:
    // GoogleTest calls this before it destroys the test object, so the window goes while the
    // modules and sessions of a derived fixture still exist.
    void TearDown() override { host.destroy(); }

    /// `prepare` sets the screen up before its form is made.
    void show(const FieldModules& modules, const std::function<void(FormScreen&)>& prepare = {})
    {
        std::vector<FieldLayoutType> rows;
        // Each module gets a row to itself; a test that wants another arrangement builds the rows
        // and calls showRows.
        std::ranges::transform(modules, std::back_inserter(rows), &FieldLayoutType::single);
        showRows(std::move(rows), prepare);
    }

    void showRows(std::vector<FieldLayoutType> rows, const std::function<void(FormScreen&)>& prepare = {})
    {
        screen = std::make_shared<FormScreen>(std::move(rows));
        if (prepare) {
            // Has to come before the screen is presented, as the form takes its configuration when
            // the view loads.
            prepare(*screen);
        }
        host.present(screen);
        settle();
    }

    // Brings the screen to rest without moving the clock on. Animations are finished first, the
    // zero step then runs what their end has made due, and the main loop last delivers what Qt has
    // queued. Work set for later stays pending until a test advances the time.
    void settle()
    {
        test::finishAnimations();
        time.advance(Seconds(0));
        test::runMainLoop();
    }

    void click(QWidget* view)
    {
        host.click(view);
        settle();
    }

    // This is the form's own button, not the one in the panel below it.
    void pressNext() { click(&screen->form->nextButton()); }
    [[nodiscard]] QString nextTitle() const { return screen->form->nextButton().brmConfiguration().title; }
    // Hands over the log and leaves it empty. It can be const because it changes the screen that
    // the pointer leads to, not the pointer.
    [[nodiscard]] QStringList takeEvents() const { return std::exchange(screen->events, {}); }

    [[nodiscard]] int coverCount() const
    {
        const auto isCover = [](QWidget* view) { return dynamic_cast<CoverView*>(view) != nullptr; };
        // The search goes through descendants at every depth, hidden ones included, so a cover
        // counts until it has left the tree.
        return static_cast<int>(std::ranges::count_if(screen->view()->findChildren<QWidget*>(), isCover));
    }

    [[nodiscard]] static QString textOf(const std::shared_ptr<TextFieldModule>& field)
    {
        return field->view()->textView().text();
    }

    [[nodiscard]] std::shared_ptr<TextFieldModule> makeEmail(const SuggestionsSession& session = {}) const
    {
        const auto validation = EmailValidationType::email(ValidationEmptinessPolicy::cannotBeEmpty());
        return textFields->makeEmailField({"E-Mail", std::nullopt, validation, session});
    }

    [[nodiscard]] std::shared_ptr<TextFieldModule> makeDate() const
    {
        // The factory lives only for this call, while the hints and validators that it is given
        // are shared with the text fields.
        const DateSmartFieldFactory factory(std::make_shared<DateSmartFieldBaseFactory>(
            std::make_shared<FormattersFactory>(), hints, GlobalValidatorsFactory::shared()));
        return factory.baseFactory().makeDateField({
            .title = "Дата рождения",
            .hint = QString(),
            .emptinessPolicy = ValidationEmptinessPolicy::cannotBeEmpty(),
            .validations = {DateValidationType::inPast()},
        });
    }

    [[nodiscard]] std::shared_ptr<CombinedFieldModule>
    makeFullName(const FullNameFieldConfiguration& configuration = FullNameFieldConfiguration::default_({})) const
    {
        return CombinedSmartFieldFactory(hints, textFields).makeFullNameField(configuration);
    }

    // Declared first, so the clock is in place before the window and the screen are made and is
    // destroyed after them.
    test::ManualTime time;
    test::HostWindow host;
    // Has to stand before the text fields' factory, whose initialiser takes it.
    std::shared_ptr<HintViewsFactory> hints = std::make_shared<HintViewsFactory>();
    std::shared_ptr<TextSmartFieldFactory> textFields =
        std::make_shared<TextSmartFieldFactory>(GlobalValidatorsFactory::shared(), hints);
    // Null until showRows runs; showing again replaces it.
    std::shared_ptr<FormScreen> screen;
};

} // namespace parvelo::fields
