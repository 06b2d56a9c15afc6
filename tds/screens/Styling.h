#pragma once

#include "platform/core/Result.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/text/TextField.h"
#include "tds/customization/UiCustomization.h"
#include "tds/screens/controls/ChallengeButton.h"
#include "tds/screens/controls/ChallengeToolbar.h"

#include <QString>

namespace parvelo::tds {

// Each of these applies the fields that are set and leaves the rest as it is; a null customization changes nothing.
// An unknown font fails before anything is changed, and `name` only goes into that error's message.

[[nodiscard]] Result<void> applyToolbarCustomization(ChallengeToolbar& toolbar, const ToolbarCustomization* look);

[[nodiscard]] Result<void> applyButtonCustomization(ChallengeButton& button, const ButtonCustomization* look,
                                                    const QString& name);

[[nodiscard]] Result<void> applyHeadingCustomization(ui::Label& heading, const LabelCustomization* look);

[[nodiscard]] Result<void> applyLabelCustomization(ui::Label& label, const Customization* look, const QString& name);

[[nodiscard]] Result<void> applyTextFieldCustomization(ui::TextField& field, const TextBoxCustomization* look,
                                                       const QString& name);

[[nodiscard]] Result<void> applyTextViewCustomization(ui::Label& text, const CustTextCustomization* look,
                                                      const QString& name);

} // namespace parvelo::tds
