#pragma once

#include "kits/smart-fields/form/SmartForm.h"
#include "kits/smart-fields/form/factories/TextSmartFieldFactory.h"
#include "platform/ui/screens/ViewController.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace parvelo {

/// The base of the screens that show a large title over a smart form in the product's look.
class FormViewController : public ui::ViewController,
                           public fields::SmartFormDataSource,
                           public fields::SmartFormDelegate,
                           public fields::ISmartFieldFormContainerProvider {
public:
    [[nodiscard]] std::vector<fields::FieldLayoutType> layoutModules() const override { return m_layoutModules; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> containerViewController() override { return shared_from_this(); }

protected:
    /// Above the title and at both sides of the screen.
    static constexpr int margin = 16;

    /// A form with a row for each module. Once, in `viewDidLoad()`.
    [[nodiscard]] fields::SmartForm* makeForm(const fields::FieldModules& modules);

    /// Begins the editing where the customer has something to type, so that typing needs no click first.
    void viewDidAppear(bool animated) override;

private:
    std::vector<fields::FieldLayoutType> m_layoutModules;
    QPointer<fields::SmartForm> m_form;
};

[[nodiscard]] std::shared_ptr<fields::TextSmartFieldFactory> makeTextFieldFactory();

} // namespace parvelo
